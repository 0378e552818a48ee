#pragma once
// How often the rivals answer right: the player's choice on the options page.
// It changes nothing but the rivals' success table.
#include <map>
#include <string>

enum class Difficulty { Easy, Normal, Hard };

// "Easy", "Normal" or "Hard", as stored and shown.
const char* DifficultyName(Difficulty difficulty);
// Reads a name written by DifficultyName; false for anything else.
bool ParseDifficulty(const std::string& text, Difficulty& difficulty);
// The rivals' success table: keys 0 to n - 1, true for a right answer.
// Normal holds five true and one false (5/6), Easy two of three, Hard 11 of 12.
std::map<int, bool> RivalSuccessTable(Difficulty difficulty);
