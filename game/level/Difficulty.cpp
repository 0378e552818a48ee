/*
 * Turns a difficulty into its name and back, and into the table the rivals' answers are drawn
 * from.
 */
#include "level/Difficulty.h"

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Normal: break;
    }
    // Placed after the switch, so a value outside the enum also reads "Normal".
    return "Normal";
}

// The match is exact, including case; on false the caller's difficulty keeps its value.
bool ParseDifficulty(const std::string& text, Difficulty& difficulty) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        if (text == DifficultyName(d)) {
            difficulty = d;
            return true;
        }
    }
    return false;
}

std::map<int, bool> RivalSuccessTable(Difficulty difficulty) {
    // Easy, for instance, gives keys 0 and 1 true and key 2 false.
    const int size = difficulty == Difficulty::Easy ? 3 : difficulty == Difficulty::Hard ? 12 : 6;
    std::map<int, bool> table;
    // The last key is the one wrong answer, as in the table every level starts with.
    for (int key = 0; key < size; ++key) table[key] = key < size - 1;
    return table;
}
