// The failed page says who knocked the player out and with how many planks.
#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/UIDump.h"
#include "planks/Contest.h"
#include "planks/EnemyCollider.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIKnockOutLabel.h"
#include "ui/UIPage.h"

namespace {

TEST(UIKnockOutLabel, TheReasonNamesTheRuleThatDecided) {
    // carried, total, lastRoll, inPlatForm
    struct Case {
        Contender winner, player;
        const char* reason;
    } cases[] = {
        {{0, 9, 4, false}, {0, 7, 5, false}, "KAI HAD 9 PLANKS, YOU HAD 7"},
        {{0, 1, 1, false}, {0, 0, 0, false}, "KAI HAD 1 PLANK, YOU HAD 0"},
        {{0, 6, 5, false}, {0, 6, 3, false}, "KAI HAD 6 PLANKS, YOU HAD 6\nA TIE GOES TO THE LONGER LAST ANSWER"},
        // At a platform the planks carried decide, whatever the totals.
        {{4, 2, 4, true}, {3, 12, 3, false}, "KAI CARRIED 4 PLANKS, YOU CARRIED 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIKnockOutLabel::ReasonFor("KAI", c.winner, c.player), c.reason);
}

struct Racing : LevelFixture {
    Racing() { StartRaceOn({{"a pet", {"cat"}}}); }
    std::string FailedPageText() const { return engine::DescribeUi(UIGame::instance->pageFailed->GameObject()); }
};

TEST(UIKnockOutLabel, AKnockOutNamesTheRivalAndBothTotals) {
    Racing level;
    engine::SceneObject& kai = *level.Game().enemyList[2];
    kai.GetComponent<EnemyController>()->totalBridge = 9;
    level.Game().player->GetComponent<PlayerController>()->totalBridge = 7;
    kai.GetComponent<EnemyCollider>()->OnTriggerEnter(level.Object("Player"));
    // The failed page fades in once the keys and the pop tips have gone.
    level.Seconds(1);
    ASSERT_TRUE(UIGame::instance->pageFailed->State());
    EXPECT_NE(level.FailedPageText().find("FailedPage/Reason \"KAI HAD 9 PLANKS, YOU HAD 7\""), std::string::npos)
        << level.FailedPageText();
}

TEST(UIKnockOutLabel, APlatformKnockOutCountsThePlanksCarriedBeforeTheyFell) {
    Racing level;
    PlayerController& player = *level.Game().player->GetComponent<PlayerController>();
    engine::SceneObject& luna = *level.Game().enemyList[1];
    EnemyController& rival = *luna.GetComponent<EnemyController>();
    // At its platform, the rival carries 4 planks, one more than the player; the player has more in total.
    for (int i = 0; i < 3; ++i) engine::Instantiate(engine::TemplateRef{"Bridge"}, player.playerCarryBridgePos.Get());
    for (int i = 0; i < 4; ++i) engine::Instantiate(engine::TemplateRef{"Bridge"}, rival.enemyCarryBridgePos.Get());
    player.totalBridge = 12;
    rival.isInPlatForm = true;
    luna.GetComponent<EnemyCollider>()->OnTriggerEnter(level.Object("Player"));
    level.Frames(2);
    EXPECT_EQ(player.playerCarryBridgePos->transform.ChildCount(), 0) << "the player's planks fell";
    level.Seconds(1);
    EXPECT_NE(level.FailedPageText().find("FailedPage/Reason \"LUNA CARRIED 4 PLANKS, YOU CARRIED 3\""), std::string::npos)
        << level.FailedPageText();
}

}  // namespace
