#pragma once
// plankquiz --balance [SEEDS]: the bot plays every level with every profile
// (answer accuracy and choice, difficulty) for SEEDS seeds, one process per
// level and profile on as many cores as there are, and prints a Markdown table per level
// and profile: how often the player finishes first, takes a prize place, is
// knocked out, and how often a rival finishes first, with the level's
// estimated duration for a person (8 s per answer plus the simulated walking),
// then the targets the table is tuned to.
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "CommandLine.h"
#include "level/Difficulty.h"

struct BalanceProfile {
    std::string name;
    BotProfile bot;
    Difficulty difficulty = Difficulty::Normal;
};

// Accuracy 1, 0.8, 0.5 and 0 with random answers, 1 with the longest and with
// the shortest answer, all at Normal; then accuracy 1 random at Easy and Hard.
std::vector<BalanceProfile> BalanceProfiles();

// The outcome of one level played by one profile.
struct BalancePlay {
    bool first = false;
    bool prize = false;
    bool knocked = false;
    bool rivalFirst = false;
    // Neither end page came within the time limit.
    bool stuck = false;
    int answers = 0;
    // A person's time for the level: 8 s per answer plus the game's own time.
    double humanSeconds = 0;
};

namespace engine {
class World;
}
// Switches off the work in a loaded level that only shows the race and cannot
// change its outcome (it draws no random numbers and moves nothing the race reads).
void QuietDisplay(engine::World& world);

// Plays scene `level` once, headless and seeded, in this process; `quiet`
// without the display work (QuietDisplay), to the same result.
BalancePlay PlayBalanceLevel(int level, const BalanceProfile& profile, unsigned long long seed, bool quiet = true);

// Returns the process exit code: 0, 1 when a level's runs failed, 2 when none can be made.
int RunBalance(const Options& options);
