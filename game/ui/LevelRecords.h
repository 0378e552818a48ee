#pragma once
// The best place the player has reached on each of the twelve levels, kept
// as stored settings, one key a level ("BestPlace1" .. "BestPlace12"; 0 or no
// key: no place yet). Level L of the stored "Level" is map level L modulo 12.
#include <string>
#include <vector>

namespace LevelRecords {

// The key of map level `mapLevel` (0 to 11).
std::string Key(int mapLevel);
// The best place on `mapLevel`, 0 when there is none.
int BestPlace(int mapLevel);
// Stores `place` (1 and up) when it is better than the best so far; true when it was.
bool NotePlace(int mapLevel, int place);
// The map level the stored level plays.
int CurrentMapLevel();

// The player's place at a finish: its prize place when it stands on the
// podium (`podium`: names, first place first), else the places after it, by
// plank totals among the racers off the podium. `totals` names every racer
// with its total; 0 when the player is not among them.
int FinishPlace(const std::string& player, const std::vector<std::string>& podium,
                const std::vector<std::pair<std::string, int>>& totals);

}  // namespace LevelRecords
