#pragma once
// Where each racer stands in the race, read from the characters as the
// level controller lists them (the player first, then the rivals): its name
// and colour as its label over its head shows them, its plank total, how far
// along the course it is, and whether it is down. The widgets that tell the
// player where everyone stands share this view.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class GameManager;

struct RacerStanding {
    engine::ObjectRef character;
    // The name label over its head (a scene text), if it has one.
    engine::ObjectRef nameLabel;
    std::string name;
    engine::Color colour{1, 1, 1, 1};
    int total = 0;
    // 0 at the start, 1 past the last plank of the last part.
    float progress = 0;
    bool isPlayer = false;
    // Knocked down: its name is hidden until it stands again.
    bool down = false;
};

// The player, then every rival of the level controller; characters that are
// gone are left out.
std::vector<RacerStanding> StandingsOf(const GameManager& game);

// Planks laid so far over all planks of the course, for a character on
// `part` whose next plank to light is `index`; the part's count caps the
// index, and a part beyond the last is the end.
float CourseProgress(const std::vector<int>& partSlots, int part, int index);

// 1 + the racers strictly further along than the player (a tie keeps the
// better place); 0 when no player stands in the list.
int PlayerPlace(const std::vector<RacerStanding>& standings);

// "1ST", "2ND", "3RD", "4TH", ... "11TH", "12TH", "13TH", "21ST".
std::string Ordinal(int place);
// "2ND / 5".
std::string PlaceText(int place, int racers);
