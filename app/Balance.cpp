#include "Balance.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

#include "ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/services/Analytics.h"
#include "level/GameManager.h"
#include "ui/GameOptions.h"
#include "fx/CameraFitRacers.h"
#include "fx/LookAtCamera.h"
#include "fx/NameOnScreen.h"
#include "ui/UIRaceProgress.h"
#include "ui/UITotalsOverHeads.h"

namespace {

// A person's time to read a prompt, type the answer and confirm it.
constexpr double HUMAN_SECONDS_PER_ANSWER = 8;
// A level the bot has not ended within this much game time counts as stuck.
constexpr double PLAY_LIMIT_SECONDS = 10 * 60;
constexpr int LEVELS = LEVEL_SCENE_COUNT;
// The balance bot's pause before each answer; a person's 8 s are added to the estimate instead.
constexpr float QUICK_THINK_SECONDS = 0.25f;

BalanceProfile Profile(const std::string& name, float accuracy, AnswerChoice choice, Difficulty difficulty) {
    BalanceProfile profile;
    profile.name = name;
    profile.bot.rightChance = accuracy;
    profile.bot.choice = choice;
    // Answers come quickly, never past a rival's restore (see BotProfile),
    // and never in the very frames the prompt opens, whose keys may still
    // land in the answer before.
    profile.bot.thinkMin = profile.bot.thinkMax = QUICK_THINK_SECONDS;
    profile.bot.waitForRestores = true;
    profile.bot.linger = 0;
    profile.difficulty = difficulty;
    return profile;
}

// The kinds and lengths of a level's parts, as "5x9 3x10/ 1x10o": tracks x
// planks per track, "/" when the part's tracks lead on to chosen tracks of
// the next, "o" when they are circular.
std::string CourseShape(const GameManager& game) {
    std::string shape;
    for (const GameManager::CurrentLevelWithPart& part : game.partWithLevelList) {
        int planks = 0;
        if (!part.partWithTarcks.empty()) {
            const engine::SceneObject* track = part.partWithTarcks.front().Get();
            const engine::Transform* holder = track ? track->transform.GetChild(1) : nullptr;
            planks = holder ? static_cast<int>(holder->Children().size()) : 0;
        }
        if (!shape.empty()) shape += " ";
        shape += std::to_string(part.partWithTarcks.size()) + "x" + std::to_string(planks);
        if (part.separateRoad) shape += "/";
        if (part.circleRoad) shape += "o";
    }
    return shape;
}

struct Tally {
    int plays = 0, first = 0, prize = 0, knocked = 0, rivalFirst = 0, stuck = 0;
    // Over the plays whose race was run to its finish (a knock-out cuts a level short).
    int raced = 0;
    double humanSeconds = 0;

    void Add(const BalancePlay& play) {
        plays += 1;
        if (!play.first && !play.rivalFirst) {
            stuck += play.stuck;
            knocked += play.knocked;
            return;
        }
        raced += 1;
        first += play.first;
        prize += play.prize;
        rivalFirst += play.rivalFirst;
        humanSeconds += play.humanSeconds;
    }
    void Add(const Tally& other) {
        plays += other.plays;
        raced += other.raced;
        first += other.first;
        prize += other.prize;
        knocked += other.knocked;
        rivalFirst += other.rivalFirst;
        stuck += other.stuck;
        humanSeconds += other.humanSeconds;
    }
    double Rate(int count) const { return plays ? 100.0 * count / plays : 0; }
    double Minutes() const { return raced ? humanSeconds / raced / 60 : 0; }
};

struct LevelResult {
    std::string shape;
    std::vector<Tally> rows;
};

// A share of the run one process plays: one level with one profile.
struct Unit {
    int level = 0;
    size_t profile = 0;
};

// Every level with every profile, the longest levels first, so that the
// processes finish close together.
std::vector<Unit> Units(size_t profiles) {
    std::vector<Unit> units;
    for (int level = LEVELS - 1; level >= 0; --level) {
        for (size_t p = 0; p < profiles; ++p) units.push_back(Unit{level, p});
    }
    return units;
}

// The kinds and lengths of the parts of `level`, as CourseShape gives them.
std::string ShapeOf(int level) {
    engine::Settings::SetIntForRun("Level", level);
    engine::World world;
    engine::InstallSceneLoader(world);
    if (world.LoadSceneNow(level)) world.Frame(1.0f / 60);
    const GameManager* game = GameManager::instance.Get();
    return game ? CourseShape(*game) : std::string("?");
}

// Plays one unit for every seed; its results as text lines, with the level's
// shape from the unit of its first profile.
std::string PlayUnitRows(const Unit& unit, const std::vector<BalanceProfile>& profiles, int seeds) {
    std::ostringstream out;
    if (unit.profile == 0) out << "shape " << unit.level << " " << ShapeOf(unit.level) << "\n";
    for (int s = 0; s < seeds; ++s) {
        const BalancePlay play = PlayBalanceLevel(unit.level, profiles[unit.profile], static_cast<unsigned long long>(s + 1));
        out << "play " << unit.level << " " << unit.profile << " " << play.first << " " << play.prize << " " << play.knocked
            << " " << play.rivalFirst << " " << play.stuck << " " << play.answers << " " << play.humanSeconds << "\n";
    }
    return out.str();
}

void ReadRows(std::istream& in, std::vector<LevelResult>& results) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        int level = -1;
        words >> kind >> level;
        if (level < 0 || level >= static_cast<int>(results.size())) continue;
        if (kind == "shape") {
            words >> std::ws;
            std::getline(words, results[level].shape);
        } else if (kind == "play") {
            size_t profile = 0;
            BalancePlay play;
            words >> profile >> play.first >> play.prize >> play.knocked >> play.rivalFirst >> play.stuck >> play.answers >>
                play.humanSeconds;
            if (words && profile < results[level].rows.size()) results[level].rows[profile].Add(play);
        }
    }
}

// One child process per unit, at most `jobs` at a time: the engine keeps one
// world's state in process-wide singletons, so worlds cannot share a process
// at once. Each child writes its lines to a file in `dir`. Returns 0, 1 when
// a unit's run failed, or -1 when this platform makes no processes.
int PlayInProcesses(const std::vector<BalanceProfile>& profiles, int seeds, int jobs, const std::string& dir,
                    std::vector<LevelResult>& results) {
    const std::vector<Unit> units = Units(profiles.size());
    std::map<pid_t, size_t> running;
    size_t next = 0;
    int failed = 0;
    while (next < units.size() || !running.empty()) {
        while (next < units.size() && static_cast<int>(running.size()) < jobs) {
            const size_t index = next++;
            std::cout.flush();
            const pid_t child = fork();
            if (child < 0 && next == 1) return -1;
            if (child < 0) return 1;
            if (child == 0) {
                // Its own folder for the options and settings it stores: the
                // units run at once, with different difficulties.
                const std::string own = dir + "/run" + std::to_string(index);
                std::error_code ec;
                std::filesystem::create_directory(own, ec);
                setenv("PLANKQUIZ_DATA_DIR", own.c_str(), 1);
                setenv("PLANKQUIZ_CONFIG_DIR", own.c_str(), 1);
                engine::Settings::Reload();
                std::ofstream file(dir + "/unit" + std::to_string(index) + ".txt");
                file << PlayUnitRows(units[index], profiles, seeds);
                file.close();
                std::_Exit(file ? 0 : 1);
            }
            running[child] = index;
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) return 1;
        const auto found = running.find(done);
        if (found == running.end()) continue;
        const size_t index = found->second;
        running.erase(found);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "plankquiz: the balance run of scene " << units[index].level << " with profile '"
                      << profiles[units[index].profile].name << "' failed\n";
            failed = 1;
            continue;
        }
        std::ifstream file(dir + "/unit" + std::to_string(index) + ".txt");
        ReadRows(file, results);
    }
    return failed;
}

std::string Percent(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", value);
    return text;
}

std::string Fixed(double value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

void PrintTable(std::ostream& out, const std::vector<BalanceProfile>& profiles, const std::vector<LevelResult>& results,
                int seeds) {
    out << "# Balance\n\n"
        << "Made by `plankquiz --balance " << seeds << "`: the bot plays every level " << seeds
        << " times (seeds 1 to " << seeds << ") with each profile. Rates are the player's share of those plays; "
        << "minutes estimate a person's time for the level, over the plays whose race reached its finish: "
        << "8 s per answer plus the game's own time (judging, walking, part changes).\n\n"
        << "| level | profile | first | prize | knocked out | rival first | stuck | minutes |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (size_t level = 0; level < results.size(); ++level) {
        for (size_t p = 0; p < profiles.size(); ++p) {
            const Tally& t = results[level].rows[p];
            out << "| " << level + 1 << " | " << profiles[p].name << " | " << Percent(t.Rate(t.first)) << " | "
                << Percent(t.Rate(t.prize)) << " | " << Percent(t.Rate(t.knocked)) << " | " << Percent(t.Rate(t.rivalFirst))
                << " | " << t.stuck << " | " << Fixed(t.Minutes(), 1) << " |\n";
        }
    }
    out << "\n## Courses\n\nParts in running order: tracks x planks per track; \"/\" a part whose tracks each lead "
        << "on to chosen tracks of the next, \"o\" a circular part.\n\n| level | parts |\n|---|---|\n";
    for (size_t level = 0; level < results.size(); ++level) out << "| " << level + 1 << " | " << results[level].shape << " |\n";
}

// Where the profile called `name` stands in `profiles`; profiles.size() when absent.
size_t IndexOf(const std::vector<BalanceProfile>& profiles, const std::string& name) {
    size_t at = 0;
    while (at < profiles.size() && profiles[at].name != name) ++at;
    return at;
}

// The profiles named in `names`, in the table's order (every profile when
// `names` is empty); false, after a line on stderr, for a name not in the table.
bool ChooseProfiles(const std::vector<std::string>& names, std::vector<BalanceProfile>& chosen) {
    const std::vector<BalanceProfile> all = BalanceProfiles();
    for (const std::string& name : names) {
        if (IndexOf(all, name) == all.size()) {
            std::cerr << "plankquiz: --profiles: no balance profile is called '" << name << "'\n";
            return false;
        }
    }
    for (const BalanceProfile& profile : all) {
        if (names.empty() || std::find(names.begin(), names.end(), profile.name) != names.end()) chosen.push_back(profile);
    }
    return true;
}

// The figures the courses are tuned to, for accuracy 1 with random answers at
// Normal unless named otherwise; only when the run played that profile and 0.5.
void PrintTargets(std::ostream& out, const std::vector<BalanceProfile>& profiles, const std::vector<LevelResult>& results) {
    const size_t best = IndexOf(profiles, "1.0 random"), half = IndexOf(profiles, "0.5 random");
    if (best == profiles.size() || half == profiles.size()) return;
    const auto sum = [&](size_t profile, int from, int to) {
        Tally t;
        for (int level = from; level <= to && level < static_cast<int>(results.size()); ++level) t.Add(results[level].rows[profile]);
        return t;
    };
    const Tally early = sum(best, 0, 3), late = sum(best, 8, 11), all = sum(best, 0, LEVELS - 1), weak = sum(half, 0, LEVELS - 1);
    std::string minutes;
    bool rising = true;
    for (size_t level = 0; level < results.size(); ++level) {
        const double m = results[level].rows[best].Minutes();
        if (!minutes.empty()) minutes += " ";
        minutes += Fixed(m, 1);
        if (level > 0 && m < results[level - 1].rows[best].Minutes() * 0.9) rising = false;
    }
    std::string same;
    for (size_t a = 0; a < results.size(); ++a) {
        for (size_t b = a + 1; b < results.size(); ++b) {
            if (results[a].shape != results[b].shape) continue;
            if (!same.empty()) same += ", ";
            same += std::to_string(a + 1);
            same += "=";
            same += std::to_string(b + 1);
        }
    }
    const auto row = [&](const std::string& what, const std::string& value, const std::string& goal, bool met) {
        out << "| " << what << " | " << value << " | " << goal << " | " << (met ? "yes" : "no") << " |\n";
    };
    out << "\n## Targets\n\n| target | value | goal | met |\n|---|---|---|---|\n";
    row("1.0 random first, levels 1-4", Percent(early.Rate(early.first)), ">= 60%", early.Rate(early.first) >= 60);
    row("1.0 random first, levels 9-12", Percent(late.Rate(late.first)), ">= 40%", late.Rate(late.first) >= 40);
    row("1.0 random knocked out, all levels", Percent(all.Rate(all.knocked)), "<= 20%", all.Rate(all.knocked) <= 20);
    row("0.5 random first, all levels", Percent(weak.Rate(weak.first)), "<= 15%", weak.Rate(weak.first) <= 15);
    const double firstMinutes = results.empty() ? 0 : results.front().rows[best].Minutes();
    const double lastMinutes = results.empty() ? 0 : results.back().rows[best].Minutes();
    row("minutes, levels 1 to 12", minutes, "about 2 rising to about 4, none below the one before - 10%",
        rising && firstMinutes >= 1.5 && firstMinutes <= 2.5 && lastMinutes >= 3.3 && lastMinutes <= 4.7);
    row("levels with the same course", same.empty() ? "none" : same, "none", same.empty());
}

template <class T>
void SwitchOff(engine::World& world) {
    for (engine::Component* c : world.ComponentsOfType<T>()) c->SetEnabled(false);
}

}  // namespace

void QuietDisplay(engine::World& world) {
    // Labels over the heads and along the progress strip, names kept on
    // screen and turned to the camera, the camera's pull-back.
    SwitchOff<UITotalsOverHeads>(world);
    SwitchOff<UIRaceProgress>(world);
    SwitchOff<NameOnScreen>(world);
    SwitchOff<LookAtCamera>(world);
    SwitchOff<CameraFitRacers>(world);
}

std::vector<BalanceProfile> BalanceProfiles() {
    return {Profile("1.0 random", 1.0f, AnswerChoice::Random, Difficulty::Normal),
            Profile("0.8 random", 0.8f, AnswerChoice::Random, Difficulty::Normal),
            Profile("0.5 random", 0.5f, AnswerChoice::Random, Difficulty::Normal),
            Profile("0", 0.0f, AnswerChoice::Random, Difficulty::Normal),
            Profile("1.0 longest", 1.0f, AnswerChoice::Longest, Difficulty::Normal),
            Profile("1.0 shortest", 1.0f, AnswerChoice::Shortest, Difficulty::Normal),
            Profile("1.0 random Easy", 1.0f, AnswerChoice::Random, Difficulty::Easy),
            Profile("1.0 random Hard", 1.0f, AnswerChoice::Random, Difficulty::Hard)};
}

BalancePlay PlayBalanceLevel(int level, const BalanceProfile& profile, unsigned long long seed, bool quiet) {
    engine::Settings::SetIntForRun("Level", level);
    GameOptions::Values options;
    options.difficulty = profile.difficulty;
    GameOptions::Save(options);
    StartFreshPlay(seed);
    BalancePlay play;
    engine::World world;
    engine::InstallSceneLoader(world);
    if (!world.LoadSceneNow(level)) {
        play.stuck = true;
        return play;
    }
    if (quiet) QuietDisplay(world);
    AutoPlayer& bot = world.Own(std::make_unique<AutoPlayer>(world, profile.bot, seed), {engine::FramePhase::Input});
    // The game's own frame rate: the race's outcome depends on it.
    constexpr float FRAME = 1.0f / 60;
    const long limit = std::lround(PLAY_LIMIT_SECONDS / FRAME);
    for (long frame = 0; frame < limit && !bot.Finished(); ++frame) world.Frame(FRAME);
    play.answers = bot.Answers();
    play.humanSeconds = HUMAN_SECONDS_PER_ANSWER * bot.Answers() + bot.PlaySeconds() - bot.WaitSeconds();
    if (!bot.Finished()) {
        play.stuck = true;
        return play;
    }
    play.knocked = bot.KnockedOut();
    const GameManager* game = GameManager::instance.Get();
    const engine::SceneObject* player = game ? game->player.Get() : nullptr;
    if (bot.Succeeded() && game && player && !game->prizeNames.empty()) {
        const std::vector<std::string>& podium = game->prizeNames;
        play.first = podium.front() == player->name;
        play.rivalFirst = !play.first;
        play.prize = std::find(podium.begin(), podium.end(), player->name) != podium.end();
    }
    return play;
}

int RunBalance(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
    std::vector<BalanceProfile> profiles;
    if (!ChooseProfiles(o.balanceProfiles, profiles)) return 2;
    std::vector<LevelResult> results(LEVELS);
    for (LevelResult& r : results) r.rows.resize(profiles.size());

    // The runs keep their settings and options in a folder of their own, never the player's.
    std::string pattern = (std::filesystem::temp_directory_path() / "plankquiz-balance-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "plankquiz: cannot make a folder for the balance runs\n";
        return 2;
    }
    const std::string dir = pattern;
    setenv("PLANKQUIZ_DATA_DIR", dir.c_str(), 1);
    setenv("PLANKQUIZ_CONFIG_DIR", dir.c_str(), 1);
    engine::Settings::Reload();
    engine::Analytics::SetEnabled(false);
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});

    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int jobs = std::clamp(o.jobs > 0 ? o.jobs : cores, 1, static_cast<int>(Units(profiles.size()).size()));
    const int played = PlayInProcesses(profiles, o.balanceSeeds, jobs, dir, results);
    if (played < 0) {
        // No processes (the browser build): one level after the other, here.
        for (const Unit& unit : Units(profiles.size())) {
            std::istringstream rows(PlayUnitRows(unit, profiles, o.balanceSeeds));
            ReadRows(rows, results);
        }
    }
    engine::SetLogSink(previous);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (played > 0) return 1;

    PrintTable(std::cout, profiles, results, o.balanceSeeds);
    PrintTargets(std::cout, profiles, results);
    return 0;
}
