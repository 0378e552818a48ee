// The way through the levels: only a prize place goes on, TRY AGAIN replays
// the level at once, and the twelfth level of a round leads to the final page
// and the next round.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/scene/Settings.h"
#include "engine/ui/UIText.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UILevelLabel.h"
#include "ui/UIPage.h"

namespace {

// An empty reference counts as a page that is not in.
bool PageIn(const engine::Ref<UIPage>& page) { return page.Get() && page->State(); }

// A name that is not found counts as not shown, and so does an object hidden through one of its
// parents.
bool Shown(LevelFixture& level, const std::string& name) {
    const engine::SceneObject* object = level.world.Find(name);
    return object && object->ActiveInHierarchy();
}

// Typing makes sense only when nobody is running, the prompt is visible and the confirm key can be
// tapped, so all three are required.
bool PromptOpen(LevelFixture& level) {
    return !level.Game().isAnswerRuning && level.Game().TitleLabel()->GameObject().ActiveInHierarchy() && Shown(level, "ConfirmKey");
}

TEST(Progression, WrongAnswersEndOnTryAgainWhichReplaysTheLevelAtOnce) {
    LevelFixture level;
    level.Frames(2);
    level.Tap("StartButton");
    const UIGame& pages = *UIGame::instance.Get();
    int answers = 0;
    // The loop ends when either result page comes in and gives up after 36000 frames. A wrong
    // answer is tried on every 30th frame at most, and only while a prompt is open.
    for (int frame = 0; frame < 60 * 60 * 10 && !PageIn(pages.pageSucceeded) && !PageIn(pages.pageFailed); ++frame) {
        if (PromptOpen(level) && frame % 30 == 0) {
            level.Type("ZQX");
            level.Tap("ConfirmKey");
            answers += 1;
        }
        level.Frames(1);
    }
    // This page also comes in when a rival finishes, so it does not mean that the player has won.
    // The checks below tell the two apart.
    ASSERT_TRUE(PageIn(pages.pageSucceeded)) << "a rival finishes while the player stands still";
    EXPECT_GT(answers, 0);
    level.Seconds(0.5f);
    EXPECT_FALSE(level.Game().PlayerPlaced());
    EXPECT_FALSE(Shown(level, "NextButton")) << "no way on without a prize place";
    ASSERT_TRUE(Shown(level, "TryAgainButton"));
    EXPECT_TRUE(Shown(level, "HomeButton"));
    level.Game().AdvanceLevel();
    level.Frames(2);
    // The fallback -1 shows that no level was stored at all.
    EXPECT_EQ(engine::Settings::GetInt("Level", -1), -1) << "advancing off the podium does nothing";

    level.Tap("TryAgainButton");
    level.Seconds(0.5f);
    EXPECT_EQ(level.world.ActiveSceneIndex(), 0);
    EXPECT_EQ(level.Game().currentTitleNumber, 1) << "a fresh level";
    // The replay loaded the scene again, so the pages are taken from the new instance and not
    // through the old reference.
    const UIGame& again = *UIGame::instance.Get();
    EXPECT_TRUE(PageIn(again.pageGame)) << "play starts without the menu";
    EXPECT_FALSE(PageIn(again.pageMenu));
    EXPECT_TRUE(PromptOpen(level));
    // One start came from the START button and one from the replay.
    EXPECT_EQ(level.CountLogged("pop tip: LEVEL 1 STARTS"), 2);
    // The flag is static and survives the load. It has to be cleared once used, or the next load
    // would skip the menu too.
    EXPECT_FALSE(GameManager::startOnLoad);
}

TEST(Progression, TheTwelfthLevelLeadsToTheFinalPageThenRoundTwo) {
    LevelFixture level(11, 11);
    level.Frames(2);
    const engine::SceneObject* player = level.Game().player.Get();
    // Writing the player into the second prize place lets the level advance without running a
    // race.
    level.Game().prizeNames = {"Rival 1", player->name, "Rival 2"};
    level.Game().AdvanceLevel();
    level.Seconds(0.5f);
    EXPECT_TRUE(PageIn(UIGame::instance->pageFinal));
    EXPECT_EQ(engine::Settings::GetInt("Level", 0), 11) << "the final page comes before the next round";
    level.Tap("NextRoundButton");
    level.Frames(3);
    // Stored level 12 is the first of round two, and 12 mod 12 plays scene 0.
    EXPECT_EQ(engine::Settings::GetInt("Level", 0), 12);
    EXPECT_EQ(level.world.ActiveSceneIndex(), 0);
    const UILevelLabel* caption = level.Object("MenuPage").GetComponentInChildren<UILevelLabel>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GameObject().GetComponent<engine::UIText>()->text, "ROUND 2 - LEVEL 1");
}

TEST(Progression, LevelCaptionNamesTheRoundFromTheSecondOn) {
    // Stored 30 is 2 * 12 + 6, hence round 3, level 7. The -1 wraps round to the twelfth level and
    // gets no round in front.
    const struct {
        int stored;
        const char* caption;
    } cases[] = {{0, "LEVEL 1"}, {11, "LEVEL 12"}, {12, "ROUND 2 - LEVEL 1"}, {30, "ROUND 3 - LEVEL 7"}, {-1, "LEVEL 12"}};
    for (const auto& c : cases) EXPECT_EQ(LevelCaption(c.stored), c.caption) << c.stored;
}

}  // namespace
