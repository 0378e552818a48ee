// The progress strip: a dot for every racer along the course and the player's place.
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "planks/PlayerCollider.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/RacerStanding.h"
#include "ui/UIRaceProgress.h"

namespace {

struct Racing : LevelFixture {
    Racing() { StartRaceOn({{"a pet", {"cat"}}, {"a fruit", {"pear"}}}); }
    UIRaceProgress& Strip() const { return *Object("Progress").GetComponent<UIRaceProgress>(); }
    std::string Place() const { return Strip().placeText->text; }
    // How far along the line dot i stands, 0 to 1.
    float Dot(int i) const {
        return Strip().dots[i]->GameObject().GetComponent<engine::UIRect>()->anchoredPosition.x / Strip().course->Width();
    }
    EnemyController& Rival(int i) const { return *Game().enemyList[i]->GetComponent<EnemyController>(); }
};

TEST(UIRaceProgress, DotsAndThePlaceFollowTheRace) {
    Racing level;
    EXPECT_EQ(level.Place(), "1ST / 5") << "all level at the start";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(level.Dot(i), 0) << i;
    EXPECT_EQ(level.Strip().dots[2]->color, level.Rival(1).enemyName->GetComponent<engine::TextMesh>()->color);

    level.Type("CAT");
    level.Tap("ConfirmKey");
    level.Seconds(4);
    const float course = CourseProgress(level.Game().partBridgeCountToDestination, 0, 3);
    EXPECT_NEAR(level.Dot(0), course, 1e-3) << "the player's dot has glided to its three planks";
    EXPECT_EQ(level.Place(), "1ST / 5");

    // Two rivals further along: the player is third.
    for (int i : {1, 3}) {
        level.Rival(i).currentPart = 1;
        level.Rival(i).currnetBridgeIndex = 2;
    }
    level.Frames(1);
    EXPECT_EQ(level.Place(), "3RD / 5");
    EXPECT_LT(level.Dot(2), CourseProgress(level.Game().partBridgeCountToDestination, 1, 2)) << "a dot glides, it does not jump";
    level.Seconds(1);
    EXPECT_GT(level.Dot(2), level.Dot(0));
    // One of them knocked down goes back to its start, and behind the player.
    level.Rival(1).totalBridge = 1;
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(*level.Game().enemyList[1]);
    level.Seconds(3.5f);
    EXPECT_EQ(level.Place(), "2ND / 5");
    EXPECT_NEAR(level.Dot(2), 0, 0.01f);
}

}  // namespace
