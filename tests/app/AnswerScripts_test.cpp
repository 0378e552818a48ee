// Scripted plays of the answer entry, the pause and the level-flow controls
// through the headless runner, one row a case: what the player does, and
// what must hold once the script has run.
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Every case plays on a bank of its own, so the shipped bank may grow: each
// prompt takes SANDWICH. Seed 5 is any seed; seed SEED_ALL_WRONG makes every
// rival wrong on its first prompt; with seed SEED_BOT_WINS the bot that always
// answers right wins.
constexpr const char* START = "frames 2\npress StartButton\nwait 0.5\n";
// What a seed brings about hangs on the order of the game's random draws, so a change in that
// order can call for another number here.
constexpr int SEED_ALL_WRONG = 14;
constexpr int SEED_BOT_WINS = 1;
// The bank size for each row that does not set onePromptBank.
constexpr int PROMPTS = 40;

struct Outcome {
    json game;
    std::string log;
    // Refers to the test's own TempDir, so an Outcome must not be kept after the check returns.
    // The checks read files the run left there, such as the analytics.
    const TempDir& data;
};

// Rows fill these fields by position, so a new field belongs at the end with a default. A row that
// needs onePromptBank must also spell out flags, even when empty.
struct ScriptCase {
    const char* name;
    int seed;
    std::string script;
    // Runs after the game has exited, so it sees the final state and the whole log, not moments in
    // between. An ASSERT inside it leaves only the check itself.
    std::function<void(const Outcome&)> check;
    // Extra flags: the bot.
    std::string flags = "";
    // A bank of one prompt, used up after the first answer.
    bool onePromptBank = false;
};

// The search moves on by one character after a match, so overlapping matches count too: "AA" is
// found twice in "AAA". The part must not be empty.
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The letters of the answer the log says was judged right.
size_t JudgedLength(const std::string& log) {
    // Looks at the first right answer in the log only, and gives 0 when there is none. A log with
    // "judged: SANDWICH right" gives 8.
    std::smatch match;
    return std::regex_search(log, match, std::regex("judged: ([A-Z]+) right")) ? match[1].length() : 0;
}

// The player is the first character in the dump. The JSON is const here, so a lookup cannot add a
// missing key: the array and its first entry must exist.
const json& Player(const Outcome& o) { return o.game["characters"][0]; }

// The game's assets with a bank of `prompts` prompts, each taking SANDWICH, in place of the real one.
std::string SandwichAssets(const TempDir& dir, int prompts) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(dir.path) / "assets";
    const fs::path real = engine::AssetDir();
    // A real directory, not a link, because the test's bank is written into it; through a link to
    // the real resources the write would land among the game's own assets.
    fs::create_directories(assets / "resources");
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        if (entry.path().filename() != "resources") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(real / "resources")) {
        // The real bank must not be linked: writing the test's bank under the same name would
        // follow the link and overwrite the real file.
        if (entry.path().filename() == "TitleAndAnswerJS.json") continue;
        fs::create_symlink(entry.path(), assets / "resources" / entry.path().filename());
    }
    json bank = {{"titleAndAnswerList", json::array()}};
    for (int i = 0; i < prompts; ++i) {
        // The number at the end keeps the titles distinct, from "lunch between bread 1" up. The
        // inner braces around "sandwich" make a JSON array of one answer, not a plain string.
        bank["titleAndAnswerList"].push_back({{"title", "lunch between bread " + std::to_string(i + 1)}, {"answerArr", {"sandwich"}}});
    }
    // This path is relative to the temporary directory and must name the same folder as assets
    // above, which is the one handed to the game.
    dir.Write("assets/resources/TitleAndAnswerJS.json", bank.dump());
    return assets.string();
}

std::vector<ScriptCase> Cases() {
    return {
        {"keys typed while the verdict shows build nothing extra", 5,
         std::string(START) + "answer right\nframes 3\ntype AB\nwindow-type XY\nwait 14\n",
         [](const Outcome& o) {
             // SANDWICH has eight letters. This is an ASSERT so that an answer judged otherwise
             // stops the check before the plank total is compared.
             ASSERT_EQ(JudgedLength(o.log), 8u) << o.log;
             EXPECT_EQ(Player(o)["totalBridge"], 8);
         }},
        {"deletes while the verdict shows take no plank away", 5,
         std::string(START) + "answer right\nframes 3\n" + "key DELETE\nkey DELETE\nkey DELETE\nkey DELETE\n" +
             "key DELETE\nkey DELETE\nkey DELETE\nwait 14\n",
         [](const Outcome& o) { EXPECT_EQ(Player(o)["totalBridge"], 8); }},
        {"done on an empty answer judges nothing and the next key types", 5,
         std::string(START) + "syskb-done\nframes 2\nkey A\nframes 3\n",
         [](const Outcome& o) {
             EXPECT_EQ(Count(o.log, "judged:"), 0u);
             EXPECT_EQ(o.game["answer"], "A");
             EXPECT_EQ(o.game["keyboardOpen"], true);
         }},
        {"everyone wrong at once: the next prompt shows both panels", SEED_ALL_WRONG, std::string(START) + "answer wrong\nwait 4\n",
         [](const Outcome& o) {
             // Tests the row's own premise: if a rival is right with this seed, the panels below
             // prove nothing about everyone being wrong.
             EXPECT_EQ(Count(o.log, "hud: + "), 0u) << "the seed must make every rival wrong";
             EXPECT_EQ(o.game["completeCount"], 0);
             // Compares the whole object, so a missing or additional panel fails as well as a
             // wrong value.
             EXPECT_EQ(o.game["panelsIn"], json({{"title", true}, {"input", true}}));
         }},
        {"fast typing: the tip bar shows after its last request", 5,
         std::string(START) + "type SAN\nframes 1\nkey DELETE\nframes 1\nkey N\nkey D\nwait 0.5\n",
         [](const Outcome& o) {
             // SAN loses its N to the delete, then N and D make SAND.
             EXPECT_EQ(o.game["answer"], "SAND");
             EXPECT_EQ(o.game["tipShown"], true);
         }},
        {"a cancelled or unfocused keyboard comes back with its text", 5,
         std::string(START) + "syskb AB\nframes 1\nsyskb-cancel\nframes 2\npress InputPanel\nframes 1\nwindow-type C\n" +
             "frames 2\nfocus-lost\nframes 2\nfocus-gained\nframes 1\nwindow-type D\nframes 2\n",
         [](const Outcome& o) {
             // AB comes before the cancel, C after the panel is pressed again and D after the
             // focus returns, so a text lost at either break would show as missing letters.
             EXPECT_EQ(o.game["answer"], "ABCD");
             EXPECT_EQ(o.game["keyboardOpen"], true);
         }},
        {"options opened from the pause page close, and resume restarts time", 5,
         std::string(START) + "press PauseButton\nframes 3\npress PauseOptionsButton\nframes 3\npress BackButton\n" +
             "wait 1\npress ResumeButton\nwait 1\n",
         [](const Outcome& o) {
             EXPECT_EQ(o.game["pages"]["options"]["active"], false);
             EXPECT_EQ(o.game["pages"]["pause"]["active"], false);
             EXPECT_EQ(o.game["timeScale"], 1.0);
         }},
        {"focus lost and regained behind the pause page keeps the game paused", 5,
         std::string(START) + "press PauseButton\nframes 2\nfocus-lost\nframes 2\nfocus-gained\nwait 1\n",
         [](const Outcome& o) {
             EXPECT_EQ(o.game["timeScale"], 0.0);
             EXPECT_EQ(o.game["pages"]["pause"]["state"], true);
         }},
        {"the physical keyboard types nothing while paused, and again after", 5,
         std::string(START) + "press PauseButton\nframes 2\nwindow-type CAT\nwindow-key Return\nframes 3\n" +
             "press ResumeButton\nwait 1\nwindow-type AB\nframes 2\n",
         [](const Outcome& o) {
             // CAT and Return are sent while paused: a judged line would mean Return got through,
             // and an answer other than AB that the letters did.
             EXPECT_EQ(Count(o.log, "judged:"), 0u);
             EXPECT_EQ(o.game["answer"], "AB");
         }},
        {"home from the pause page opens the menu with time running", 5,
         std::string(START) + "press PauseButton\nframes 2\npress PauseHomeButton\nframes 4\n",
         [](const Outcome& o) {
             EXPECT_EQ(o.game["pages"]["menu"]["state"], true);
             EXPECT_EQ(o.game["timeScale"], 1.0);
         }},
        {"START pressed on two frames starts the level once", 5, "frames 2\npress StartButton\nframes 1\npress StartButton\nwait 1\n",
         [](const Outcome& o) {
             // The second press is counted in two places, since a repeated start could show in the
             // log, in the analytics or in both.
             EXPECT_EQ(Count(o.log, "pop tip: LEVEL 1 STARTS"), 1u);
             EXPECT_EQ(Count(o.data.Read("analytics.jsonl"), "level_start"), 1u);
         }},
        {"NEXT tapped twice in one frame advances one level", SEED_BOT_WINS,
         "wait-for autoplay: the level ended on the succeeded page\nwait 1\npress NextButton\npress NextButton\nframes 3\n",
         [](const Outcome& o) {
             // Both counts are needed: the first shows that the level advanced, the second that
             // the other tap did not carry it one further.
             EXPECT_EQ(Count(o.log, "current level:1"), 1u) << o.log;
             EXPECT_EQ(Count(o.log, "current level:2"), 0u);
         },
         "--autoplay 1"},
        {"a used-up bank says so, and restart plays the level again at once", 1,
         std::string(START) + "answer right\nwait-for no more questions\nframes 3\npress NoQuestionsRestartButton\nframes 6\n",
         [](const Outcome& o) {
             EXPECT_EQ(Count(o.log, "no more questions"), 1u);
             EXPECT_EQ(o.game["pages"]["menu"]["active"], false);
             EXPECT_EQ(o.game["pages"]["game"]["state"], true);
             // One level_start comes from START and one from the restart; with the menu inactive,
             // this shows that the level was played again without passing through it.
             EXPECT_EQ(Count(o.data.Read("analytics.jsonl"), "level_start"), 2u);
         },
         "", true},
    };
}

// One test a row, so the runs go side by side under ctest -j.
class AnswerScripts : public testing::TestWithParam<size_t> {};

TEST_P(AnswerScripts, HoldsAtTheEnd) {
    // Copied on purpose: Cases() returns a temporary vector, and a reference to its element would
    // dangle after this line.
    const ScriptCase c = Cases()[GetParam()];
    // The tests are numbered by row, so this puts the row's name into the failure messages.
    SCOPED_TRACE(c.name);
    TempDir data("answer-scripts");
    const std::string script = data.Write("play.txt", c.script);
    std::string flags = c.flags;
    flags += " --assets '" + SandwichAssets(data, c.onePromptBank ? 1 : PROMPTS) + "'";
    const GameRun run = RunGame("--headless --scene 0 --seed " + std::to_string(c.seed) + " --dump-state " + flags +
                                    " --script '" + script + "'",
                                data.path);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The state dump starts at the first line that holds only an opening brace. The match begins
    // at the newline before it, so the log is cut there and the JSON starts one character later.
    // The parse takes the rest of the output, so nothing may follow the dump.
    const size_t dump = run.output.find("\n{\n");
    ASSERT_NE(dump, std::string::npos) << run.output;
    const json state = json::parse(run.output.substr(dump + 1));
    c.check(Outcome{state["game"], run.output.substr(0, dump), data});
}

// The end of the range is exclusive and comes from the table, so a new row gets its test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Table, AnswerScripts, testing::Range<size_t>(0, Cases().size()));

}  // namespace
