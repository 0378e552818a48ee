// The shipped level's feedback over the race: announcements, "+ n" over the
// characters, the short messages and the ragdolls of knocked characters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/ui/UIText.h"
#include "fx/FXRagdoll.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIHudArea.h"
#include "ui/UIHudItem.h"
#include "ui/UIPopTip.h"
#include "ui/UIPopTipItem.h"

namespace {

// Starts a race without waiting after the tap, so each test runs its own first half second. The
// bank and isAi come before the first frame, as the level starts with them.
struct Playing : LevelFixture {
    Playing() {
        UseBank({{"a pet", {"cat"}}, {"a fruit", {"pear"}}});
        Game().isAi = false;
        Frames(1);
        Tap("StartButton");
    }
    UIGame& Pages() const { return *UIGame::instance.Get(); }
    // The texts in list order, so a test can compare the whole list and catch a message too many
    // as well as a missing one.
    static std::vector<std::string> Shown(const UIPopTip& list) {
        std::vector<std::string> texts;
        for (const engine::Ref<UIPopTipItem>& item : list.activeItems) texts.push_back(item->text->text);
        return texts;
    }
    // Searches anew on each call. Items leave after their moves, so keep no pointer from it across
    // frames.
    std::vector<UIHudItem*> HudItems() const { return Pages().areaHud->GameObject().GetComponentsInChildren<UIHudItem>(); }
};

// CAT has three letters, so the item over the player reads "+ 3" and the message "+3 PLANKS", each
// with its own spacing.
TEST(RaceFeedback, TheLevelIsAnnouncedAndARightAnswerShowsItsPlanks) {
    Playing level;
    level.Seconds(0.5f);
    EXPECT_EQ(Playing::Shown(*level.Pages().popTipNotification), std::vector<std::string>{"LEVEL 1 STARTS"});
    level.Type("CAT");
    level.Tap("ConfirmKey");
    level.Seconds(2);
    ASSERT_EQ(level.HudItems().size(), 1u);
    EXPECT_EQ(level.HudItems()[0]->text->text, "+ 3");
    EXPECT_TRUE(level.Logged("hud: + 3 over Player"));
    level.Seconds(0.5f);
    EXPECT_EQ(Playing::Shown(*level.Pages().popTipGeneral), (std::vector<std::string>{"RIGHT!", "+3 PLANKS"}));
    level.Seconds(2);
    EXPECT_TRUE(level.HudItems().empty()) << "the item goes after its moves";
}

TEST(RaceFeedback, AKnockedCharacterGoesLimpAndDropsItsHatOnce) {
    Playing level;
    level.Seconds(0.5f);
    engine::SceneObject& player = *level.Game().player;
    FXRagdoll& ragdoll = *player.GetComponent<FXRagdoll>();
    engine::Body& spine = *player.GetComponent<PlayerController>()->playerSpine->GetComponent<engine::Body>();
    engine::SceneObject& hat = *ragdoll.detachableObjects[0];
    // Counted before the knock-down, because the fallen hat appears as a new root object while the
    // worn one is merely switched off.
    const size_t roots = level.world.Roots().size();

    spine.isKinematic = false;  // what a knock-down does to the spine
    level.Frames(2);
    EXPECT_TRUE(ragdoll.EnableRagdoll());
    EXPECT_FALSE(hat.ActiveSelf());
    EXPECT_EQ(level.world.Roots().size(), roots + 1) << "one hat falls free";
    EXPECT_TRUE(level.Logged("ragdoll: Player limp"));
    // A second of further limp frames, in which a hat dropped once per frame would show up in the
    // root count.
    level.Seconds(1);
    EXPECT_EQ(Playing::Shown(*level.Pages().popTipGeneral), std::vector<std::string>{"KNOCKED DOWN!"});
    EXPECT_EQ(level.world.Roots().size(), roots + 1) << "and only one";

    spine.isKinematic = true;  // put back on its feet
    // The ragdoll follows the spine's isKinematic from frame to frame, so setting it back is
    // enough to end the limpness and bring the worn hat back.
    level.Frames(1);
    EXPECT_FALSE(ragdoll.EnableRagdoll());
    EXPECT_TRUE(hat.ActiveSelf());
}

}  // namespace
