// The first-level guide: three tips at their moments, once, skippable.
#include <gtest/gtest.h>

#include "engine/physics/BoxVolume.h"
#include "engine/scene/Settings.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIFirstLevelGuide.h"
#include "ui/UIPopTip.h"
#include "ui/UIPopTipItem.h"

namespace {

// These are log lines, with the "guide: " prefix; the tip on screen carries the text without it,
// as OnShow returns it.
const std::string HOW = "guide: TYPE AN ANSWER AND PRESS OK";
const std::string LONGER = "guide: LONGER ANSWERS GIVE MORE PLANKS";
const std::string BUMP = "guide: MORE PLANKS WIN A BUMP";

// The first argument to LevelFixture picks the scene, the second the player's level counted from
// 0. The bank holds three questions, so a test can answer more than once, and everything is set
// before Start runs the first frame.
struct Guided : LevelFixture {
    explicit Guided(int level = -1) : LevelFixture(0, level) {
        UseBank({{"a pet", {"cat"}}, {"a fruit", {"pear"}}, {"a colour", {"red"}}});
        Game().isAi = false;
    }
    void Start() {
        Frames(1);
        Tap("StartButton");
    }
    void Answer(const std::string& word) {
        Type(word);
        Tap("ConfirmKey");
    }
    // Dereferences the component unchecked, so the Canvas object must carry the guide.
    UIFirstLevelGuide& Guide() const { return *Object("Canvas").GetComponent<UIFirstLevelGuide>(); }
    std::vector<std::string> OnShow() const {
        std::vector<std::string> texts;
        for (const engine::Ref<UIPopTipItem>& item : Guide().guideList->activeItems) texts.push_back(item->text->text);
        return texts;
    }
    // Adds up how often each tip was logged, so a repeated tip raises the sum just as an
    // unexpected one does.
    int Tips() const { return CountLogged(HOW) + CountLogged(LONGER) + CountLogged(BUMP); }
};

TEST(UIFirstLevelGuide, ANewPlayerGetsEachTipAtItsMoment) {
    Guided level;
    level.Start();
    level.Seconds(0.8f);
    EXPECT_EQ(level.Tips(), 0) << "the level's announcement comes first";
    // The first tip falls between 0.8 s and 1.3 s after the start; the other tests rely on this
    // when they wait 1.5 s to be after it or 0.3 s to be before it.
    level.Seconds(0.5f);
    EXPECT_TRUE(level.Logged(HOW));
    // The setting is written when the first tip shows, not when the guide ends, so leaving halfway
    // still counts as having seen it.
    EXPECT_EQ(engine::Settings::GetInt(UIFirstLevelGuide::SETTING_KEY, 0), 1) << "remembered as it shows";
    EXPECT_EQ(level.OnShow(), std::vector<std::string>{"TYPE AN ANSWER AND PRESS OK"});

    level.Seconds(2);
    level.Answer("CAT");
    level.Frames(1);
    EXPECT_TRUE(level.OnShow().empty()) << "the judgement panel takes the tip's place";
    EXPECT_FALSE(level.Logged(LONGER)) << "not before the planks come";
    level.Seconds(3);
    EXPECT_TRUE(level.Logged(LONGER));
    EXPECT_FALSE(level.Logged(BUMP));

    // A rival within a bump of the player.
    engine::SceneObject& rival = *level.Game().enemyList[1];
    // With its volume off, the rival can stand 1.5 units from the player without the two boxes
    // meeting, so closeness alone has to bring the tip.
    rival.GetComponent<engine::BoxVolume>()->SetEnabled(false);
    rival.transform.SetPosition(level.Game().player->transform.Position() + engine::Vec3(0, 0, 1.5f));
    level.Seconds(3.5f);
    EXPECT_TRUE(level.Logged(BUMP));
    EXPECT_EQ(level.Tips(), 3) << "each tip once";
    level.Seconds(6);
    EXPECT_FALSE(level.Guide().Running()) << "done once the last tip has gone";
    EXPECT_FALSE(level.Object("Guide").ActiveSelf());
}

TEST(UIFirstLevelGuide, TheSecondAnswerBringsTheLastTipWithoutABump) {
    Guided level;
    level.Start();
    level.Seconds(1.5f);
    level.Answer("CAT");
    level.Seconds(8);
    ASSERT_TRUE(level.Logged(LONGER));
    EXPECT_FALSE(level.Logged(BUMP)) << "the rivals stay on their lanes";
    // No rival has come near, so the second answer is what brings the last tip.
    level.Answer("PEAR");
    level.Seconds(8);
    EXPECT_TRUE(level.Logged(BUMP));
}

TEST(UIFirstLevelGuide, AnAnswerBeforeTheFirstTipLeavesItOut) {
    Guided level;
    level.Start();
    level.Seconds(0.3f);
    level.Answer("CAT");
    level.Seconds(6);
    EXPECT_FALSE(level.Logged(HOW));
    EXPECT_TRUE(level.Logged(LONGER));
    // The guide is remembered even though its first tip was left out.
    EXPECT_EQ(engine::Settings::GetInt(UIFirstLevelGuide::SETTING_KEY, 0), 1);
}

TEST(UIFirstLevelGuide, ATapOnATipSkipsTheGuide) {
    Guided level;
    level.Start();
    level.Seconds(1.5f);
    ASSERT_TRUE(level.Logged(HOW));
    level.Tap("Guide");
    EXPECT_TRUE(level.Logged("guide: skipped"));
    EXPECT_TRUE(level.OnShow().empty());
    EXPECT_FALSE(level.Object("Guide").ActiveSelf());
    // Two answers would otherwise bring both remaining tips, so the total of 1 is the first tip
    // alone.
    level.Answer("CAT");
    level.Seconds(8);
    level.Answer("PEAR");
    level.Seconds(8);
    EXPECT_EQ(level.Tips(), 1) << "no tip after the skip";
    EXPECT_EQ(engine::Settings::GetInt(UIFirstLevelGuide::SETTING_KEY, 0), 1);
}

TEST(UIFirstLevelGuide, NoGuideOnceSeenOrPastTheFirstLevel) {
    {
        Guided level;
        // Must come before Start, whose first frame sets the level going.
        engine::Settings::SetInt(UIFirstLevelGuide::SETTING_KEY, 1);
        level.Start();
        level.Seconds(2);
        EXPECT_EQ(level.Tips(), 0) << "seen on an earlier run";
    }
    {
        Guided level(1);
        level.Start();
        level.Seconds(2);
        EXPECT_EQ(level.Tips(), 0) << "a player past the first level";
        // Shows that the guide wrote nothing here, and also that the 1 stored in the block above
        // did not carry over into this fixture.
        EXPECT_FALSE(engine::Settings::HasKey(UIFirstLevelGuide::SETTING_KEY));
    }
}

}  // namespace
