// The contest between two characters that bump: what each brings, who wins,
// and what the two collision handlers do about it.
#include <gtest/gtest.h>

#include "engine/physics/BoxVolume.h"
#include "level/GameManager.h"
#include "planks/Contest.h"
#include "planks/EnemyCollider.h"
#include "planks/PlayerCollider.h"
#include "race/Building.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

// The race under way, the rivals answering nothing.
struct Bumping : LevelFixture {
    Bumping() { StartRaceOn(Bank{{"a pet", {"cat"}}}); }
    PlayerController& Player() { return *Game().player->GetComponent<PlayerController>(); }
    engine::SceneObject& RivalObject(int i) { return *Game().enemyList[i]; }
    EnemyController& Rival(int i) { return *RivalObject(i).GetComponent<EnemyController>(); }
    void Carry(const engine::ObjectRef& carryPoint, const std::string& letters) {
        BuildCarriedStack(CarriedStackDef{carryPoint, letters, engine::Color{1, 0, 0, 1}});
    }
};

TEST(Contest, ContestRules) {
    const struct {
        Contender self, other;
        bool strict;
        bool wins;
    } cases[] = {
        {{0, 10, 0, false}, {0, 8, 0, false}, false, true},
        {{0, 8, 0, false}, {0, 10, 0, false}, false, false},
        {{0, 5, 5, false}, {0, 5, 5, false}, false, true},
        {{0, 5, 4, false}, {0, 5, 5, false}, false, false},
        {{3, 0, 0, true}, {3, 9, 0, false}, false, true},
        {{3, 0, 0, true}, {3, 0, 0, false}, true, false},
        {{4, 0, 0, true}, {3, 0, 0, false}, true, true},
    };
    for (const auto& c : cases) EXPECT_EQ(SelfWins(c.self, c.other, c.strict), c.wins);
}

// Each side's planks carried are counted on its own carry point, whichever controller it has.
TEST(Contest, EachSideBringsItsOwnCarriedPlanksTotalAndLastRoll) {
    Bumping level;
    PlayerController& player = level.Player();
    EnemyController& rival = level.Rival(1);
    level.Carry(player.playerCarryBridgePos, "AB");
    level.Carry(rival.enemyCarryBridgePos, "XYZ");
    player.totalBridge = 7;
    player.lastRollBridgeCount = 2;
    player.isInPlatForm = true;
    rival.totalBridge = 4;
    rival.lastRollBridgeCount = 5;
    const Contender p = ContenderOf(*level.Game().player);
    const Contender r = ContenderOf(level.RivalObject(1));
    EXPECT_EQ(p.carried, 2);
    EXPECT_EQ(p.total, 7);
    EXPECT_EQ(p.lastRoll, 2);
    EXPECT_TRUE(p.inPlatForm);
    EXPECT_EQ(r.carried, 3);
    EXPECT_EQ(r.total, 4);
    EXPECT_EQ(r.lastRoll, 5);
    EXPECT_FALSE(r.inPlatForm);
    const ContestCounts counts = CountsOf(*level.Game().player, level.RivalObject(1));
    EXPECT_EQ(counts.selfCarryBridgeCount, 2);
    EXPECT_EQ(counts.targetCarryBridgeCount, 3);
    EXPECT_EQ(counts.selfTotalBridgeCount, 7);
    EXPECT_EQ(counts.targetTotalBridgeCount, 4);
}

TEST(Contest, KnockDownsAndTheRivalsReset) {
    Bumping level;
    engine::SceneObject& rival = level.RivalObject(0);
    EnemyController& enemy = level.Rival(0);
    const engine::Vec3 start = enemy.enemyOriginStartPos->transform.Position();
    enemy.totalBridge = 4;
    level.Player().totalBridge = 10;
    rival.transform.SetPosition(start + engine::Vec3(0, 0, 3));
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(rival);
    EXPECT_FALSE(rival.GetComponent<engine::BoxVolume>()->Enabled()) << "a knocked rival falls limp";
    EXPECT_FALSE(enemy.enemyName->ActiveSelf());
    level.Seconds(3.1f);
    EXPECT_FALSE(enemy.isDead);
    EXPECT_EQ(enemy.totalBridge, 0);
    EXPECT_EQ(enemy.currentPart, 0);
    EXPECT_NEAR(glm::distance(rival.transform.Position(), start), 0, 1e-3) << "back at its start";
    EXPECT_TRUE(rival.GetComponent<engine::BoxVolume>()->Enabled());

    // The rival with fewer planks in total does nothing to the player...
    rival.GetComponent<EnemyCollider>()->OnTriggerEnter(level.Object("Player"));
    EXPECT_FALSE(level.Player().isDead);
    // ... one with more knocks the player out of the level.
    enemy.totalBridge = 11;
    rival.GetComponent<EnemyCollider>()->OnTriggerEnter(level.Object("Player"));
    level.Frames(2);
    EXPECT_TRUE(level.Player().isDead);
    EXPECT_FALSE(level.Object("Player").GetComponent<engine::BoxVolume>()->Enabled());
    EXPECT_TRUE(UIGame::instance->pageFailed->State());
    EXPECT_FALSE(level.Ui().inputObjUI->GameObject().ActiveSelf());
}

// On a platform the load decides: an equal load is enough for the player and
// for a rival bumping a rival, but a rival needs more than the player carries.
TEST(Contest, OnAPlatformARivalNeedsMoreThanThePlayerCarries) {
    Bumping level;
    PlayerController& player = level.Player();
    EnemyController& rival = level.Rival(0);
    player.isInPlatForm = true;
    rival.isInPlatForm = true;
    level.Carry(player.playerCarryBridgePos, "AB");
    level.Carry(rival.enemyCarryBridgePos, "XY");
    level.Carry(level.Rival(1).enemyCarryBridgePos, "UV");
    level.RivalObject(0).GetComponent<EnemyCollider>()->OnTriggerEnter(level.Object("Player"));
    EXPECT_FALSE(player.isDead) << "an equal load does not knock the player out";
    level.RivalObject(0).GetComponent<EnemyCollider>()->OnTriggerEnter(level.RivalObject(1));
    EXPECT_TRUE(level.Rival(1).isDead) << "an equal load is enough against another rival";
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(level.RivalObject(0));
    EXPECT_TRUE(rival.isDead) << "the player's equal load knocks the rival down";
}

// Two knocks of one rival before it is up again are one: counted once, restored once.
TEST(Contest, ARivalAlreadyDownIgnoresASecondKnock) {
    Bumping level;
    EnemyController& rival = level.Rival(2);
    std::vector<engine::ObjectRef> working;
    const int before = level.Game().completeCount;
    EXPECT_TRUE(KnockRivalDown(rival, working));
    EXPECT_EQ(level.Game().completeCount, before + 1);
    EXPECT_FALSE(KnockRivalDown(rival, working)) << "already down";
    EXPECT_EQ(level.Game().completeCount, before + 1) << "the run barrier counts it once";
    RestoreRival(rival);
    EXPECT_FALSE(rival.isDead);
    EXPECT_TRUE(rival.enemyName->ActiveSelf());
}

}  // namespace
