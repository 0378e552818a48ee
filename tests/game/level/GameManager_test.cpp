/*
 * Boots whole levels in a fixture and checks how the level manager picks its scene, deals out
 * prompts, starts, advances and restarts, and what it does when saving or the social SDK fails.
 * Most tests build a fixture, run a frame so that the level sets itself up, call the manager or
 * tap a button, and run more frames before looking at the result. Results are read from the
 * manager's fields, the log, the stored settings and the analytics file. A scene load replaces the
 * manager, so it is fetched again through the fixture after each load.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/services/Analytics.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/TestUIPage.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

// Prompts in the shipped bank file, counted apart from the game's loader.
size_t ShippedPromptCount() {
    // The path is fixed when the tests are built, so the count does not depend on the working
    // directory. A missing file or key makes the parse or the lookup throw, which fails the test.
    std::ifstream in(std::string(PLANKQUIZ_ASSET_DIR) + "/resources/TitleAndAnswerJS.json");
    return nlohmann::json::parse(in).at("titleAndAnswerList").size();
}

// The file holds one JSON object per line, oldest first. If it does not exist yet the result is
// empty, while a malformed line throws.
std::vector<nlohmann::json> AnalyticsEvents(const TempDir& data) {
    std::ifstream in(data.path + "/analytics.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

TEST(GameManager, BootsOnTheStoredLevelsScene) {
    {
        LevelFixture level(0);
        level.Frames(2);
        EXPECT_EQ(level.world.ActiveSceneIndex(), 0) << "no stored level plays scene 0";
        EXPECT_TRUE(level.Logged("current level:0"));
        EXPECT_TRUE(level.Logged("tta count : " + std::to_string(ShippedPromptCount())));
        EXPECT_TRUE(level.Logged("part count:" + std::to_string(level.Game().partWithLevelList.size())));
    }
    {
        LevelFixture level(0, 13);
        // The reference turns false once its object is destroyed, which tells a scene that was
        // loaded anew from one that was left standing.
        const engine::ObjectRef first = &level.Game().GameObject();
        level.Frames(1);
        EXPECT_EQ(level.world.ActiveSceneIndex(), 1) << "level 13 plays scene 13 mod 12";
        EXPECT_FALSE(first);
        EXPECT_TRUE(level.Logged("current level:13"));
    }
    {
        LevelFixture level(1, 13);
        const engine::ObjectRef first = &level.Game().GameObject();
        level.Frames(2);
        EXPECT_EQ(level.world.ActiveSceneIndex(), 1);
        EXPECT_TRUE(first) << "the right scene is not loaded again";
    }
}

TEST(GameManager, PromptsComeOnceEachThenEmpty) {
    LevelFixture level;
    // The bank has to be in place before the first frame, since that frame already shows the first
    // prompt.
    level.UseBank({{"a pet", {"cat"}}, {"A FRUIT", {"apple"}}, {"a colour", {"red"}}});
    level.Frames(1);
    std::vector<std::string> shown{level.Prompt()};
    level.Game().ChangeTitle();
    shown.push_back(level.Prompt());
    level.Game().ChangeTitle();
    shown.push_back(level.Prompt());
    // The prompts come in random order, so they are sorted before the comparison.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"A COLOUR", "A FRUIT", "A PET"})) << "upper case, no prompt twice";
    // Once the bank is used up only the label changes to Empty: the current title and its number,
    // 3, stay those of the last prompt.
    const std::string third = level.Game().currentTitle.title;
    level.Game().ChangeTitle();
    EXPECT_EQ(level.Prompt(), "Empty");
    EXPECT_EQ(level.Game().currentTitle.title, third);
    EXPECT_EQ(level.Game().currentTitleNumber, 3);
    const std::string answer = level.Game().currentTitle.answerArr.front();
    EXPECT_TRUE(answer == "cat" || answer == "apple" || answer == "red") << "answers are kept as stored: " << answer;
}

TEST(GameManager, TitleOrderIsAUniformPermutation) {
    // The order depends only on the size of the list, so a manager without a scene is enough here.
    GameManager manager;
    manager.titleAndAnswerList.resize(4);
    // A fixed seed gives the same counts on each run, so the tolerance below cannot fail by
    // chance.
    engine::Random().Seed(11);
    std::map<std::vector<int>, int> counts;
    const int runs = 24000;
    for (int i = 0; i < runs; ++i) {
        manager.BuildTitleOrder();
        counts[manager.titleOrder]++;
    }
    ASSERT_EQ(counts.size(), 24u) << "every permutation of four appears";
    // Each order is expected 24000 / 24 = 1000 times with a standard deviation of about 31, so 120
    // allows nearly four deviations.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, runs / 24, 120);

    manager.titleAndAnswerList.clear();
    manager.BuildTitleOrder();
    EXPECT_EQ(manager.titleOrder, std::vector<int>{0}) << "an empty bank keeps one unused entry";
}

TEST(GameManager, FirstFrameFillsTheSuccessTableAndIdles) {
    LevelFixture level;
    level.Frames(1);
    const std::map<int, bool> expected{{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, false}};
    EXPECT_EQ(level.Game().randomAnswerSuccessRate, expected);
    // The player and the four rivals.
    EXPECT_EQ(level.Game().characterCount, 5);

    engine::Animator* animator = level.Object("Player").GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("IsRandomIdle"));
    std::map<std::string, int> draws;
    for (int i = 0; i < 12000; ++i) {
        level.Game().SetRandomIdleForCharacter();
        draws[animator->CurrentState()]++;
    }
    // The draw has twelve equal shares over eleven states: ten states get one share, 1000 of
    // 12000, and Idle10 gets two, 2000.
    EXPECT_EQ(draws.size(), 11u);
    for (const auto& [state, count] : draws) EXPECT_NEAR(count, state == "Idle10" ? 2000 : 1000, 150) << state;
}

TEST(GameManager, StartSendsTheLevelAndHidesTheTips) {
    // With -1 stored the level counts as level 0, which is sent as level_name 1.
    LevelFixture level(0, -1);
    level.Frames(1);
    level.Tap("StartButton");
    std::vector<nlohmann::json> events = AnalyticsEvents(level.data);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "level_start");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"level_name", 1}}));
    ASSERT_NE(level.Game().systemKeyboard, nullptr);
    EXPECT_TRUE(level.Game().systemKeyboard->Active()) << "the system keyboard shows";

    TestUIPage& tip = *level.Ui().tipUI;
    tip.PageScaleIn();
    // Half a second covers the 0.2 s delay and leaves time for the page to scale out.
    level.Seconds(0.5f);
    EXPECT_EQ(tip.GetTransform().LocalScale(), tip.scaleOutVal) << "0.2 s after the start the tips go away";

    level.Game().StartGame();
    events = AnalyticsEvents(level.data);
    EXPECT_EQ(events.size(), 1u) << "a level starts once: a second START sends nothing";
}

TEST(GameManager, NextAndRestartStoreAndLoad) {
    // Level 11 goes on to 12, which is scene 0 again. The last row is the ceiling: 1000000 is not
    // raised any further, and 1000000 mod 12 is scene 4.
    const struct {
        int stored;
        int nextStored;
        int nextScene;
    } cases[] = {{-1, 1, 1}, {0, 1, 1}, {11, 12, 0}, {23, 24, 0}, {1000000, 1000000, 4}};
    for (const auto& c : cases) {
        // A negative stored level would give a negative remainder, so it is mapped to scene 0 by
        // hand.
        LevelFixture level(c.stored < 0 ? 0 : c.stored % 12, c.stored);
        level.Frames(1);
        level.Game().NextGame();
        level.Frames(1);
        EXPECT_EQ(engine::Settings::GetInt("Level", -1), c.nextStored);
        EXPECT_EQ(level.world.ActiveSceneIndex(), c.nextScene);
        // One frame performs the load; this second one lets the new scene run before it is
        // started.
        level.Frames(1);
        level.Game().StartGame();
        const std::vector<nlohmann::json> events = AnalyticsEvents(level.data);
        // The name sent counts from 1, so stored level 12 is reported as 13.
        EXPECT_EQ(events.back()["parameters"]["level_name"], c.nextStored + 1);
    }
    LevelFixture level(3, 3);
    level.Frames(1);
    const engine::ObjectRef before = &level.Game().GameObject();
    level.Game().ReStartGame();
    level.Frames(1);
    EXPECT_FALSE(before) << "the scene is loaded again";
    EXPECT_EQ(level.world.ActiveSceneIndex(), 3);
    EXPECT_EQ(engine::Settings::GetInt("Level", -1), 3);
}

// A disk that cannot take the stored level: the player hears of it once, as
// the next level starts, and plays on.
TEST(GameManager, ProgressThatCannotBeSavedIsToldOnce) {
    LevelFixture level;
    level.data.Write("blocker", "a file where the data folder should be");
    // The data folder would have to lie beneath a plain file, so it cannot be created and saving
    // fails. The variable is set before the first frame.
    setenv("PLANKQUIZ_DATA_DIR", (level.data.path + "/blocker/data").c_str(), 1);
    level.Frames(1);
    level.Game().StartGame();
    EXPECT_FALSE(level.Logged("pop tip: PROGRESS IS NOT BEING SAVED")) << "nothing failed yet";
    level.Game().NextGame();
    level.Frames(2);
    EXPECT_TRUE(engine::Settings::SaveFailing());
    // The warning belongs to the start of a level, and the second call shows that it is not
    // repeated.
    level.Game().StartGame();
    level.Game().StartGame();
    EXPECT_EQ(level.CountLogged("pop tip: PROGRESS IS NOT BEING SAVED"), 1);
    EXPECT_EQ(level.world.ActiveSceneIndex(), 1) << "the next level plays all the same";
}

TEST(GameManager, SocialSdkCallbacks) {
    LevelFixture level;
    level.Frames(1);
    EXPECT_EQ(engine::SocialSdk::ActivationCount(), 1) << "initialised at boot, then activated";
    engine::SocialSdk::NotifyGameShown(false);
    // Hiding the game stops game time by setting its scale to 0, and showing it again restores 1.
    EXPECT_EQ(engine::GetTime().timeScale, 0);
    engine::SocialSdk::NotifyGameShown(true);
    EXPECT_EQ(engine::GetTime().timeScale, 1);

    // The SDK's state is shared by the whole process and outlives a scene. It is cleared here so
    // that the reload initialises it again, now with a failure, and once more at the end so that
    // the failure does not reach later tests.
    engine::SocialSdk::Reset();
    engine::SocialSdk::SetFailInit(true);
    level.Game().ReStartGame();
    level.Frames(1);
    EXPECT_TRUE(level.Logged("Failed to initialise the social SDK"));
    engine::SocialSdk::Reset();
}

}  // namespace
