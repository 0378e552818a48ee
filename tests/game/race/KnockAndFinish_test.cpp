// How a knock-down and the finish stop what is under way.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxVolume.h"
#include "planks/Bridge.h"
#include "planks/EnemyCollider.h"
#include "planks/PlayerCollider.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

// A level whose rivals always answer right, started and waiting for the first answer.
struct Race : LevelFixture {
    // The bank goes in before the first frame, which shuffles it, and the success rates are forced
    // before START is tapped, so the first prompt already runs under both.
    Race() {
        UseBank(Bank{{"a pet", {"cat"}}, {"a dog", {"dog"}}, {"a bird", {"owl"}}, {"a fish", {"eel"}}});
        Frames(1);
        for (auto& entry : Game().randomAnswerSuccessRate) entry.second = true;
        Tap("StartButton");
        Seconds(0.5f);
    }
    PlayerController& Player() { return *Game().player->GetComponent<PlayerController>(); }
    // i counts from 0 while the scene names count from 1, so Rival(2) is the object named Rival 3.
    EnemyController& Rival(int i) { return *Game().enemyList[i]->GetComponent<EnemyController>(); }
    // Each key tap runs one frame, so a three-letter word with its ConfirmKey moves the race on by
    // four frames before this returns.
    void Answer(const std::string& word) {
        Type(word);
        Tap("ConfirmKey");
    }
    // The judgement panel's wait: 0.6 s of mask sweep and 1.2 s more.
    void UntilTheRun() { Seconds(1.9f); }
    // The player, holding more planks in all, knocks rival i down.
    void Knock(int i) {
        // The total stays at 100 after the knock, so a test that ranks totals has to set the
        // player's again afterwards.
        Player().totalBridge = 100;
        // The trigger is called directly with the rival's object, so the two need not overlap in
        // the scene.
        Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(*Game().enemyList[i]);
    }
    int Carried(const EnemyController& rival) const { return rival.enemyCarryBridgePos->transform.ChildCount(); }
    static std::string Shown(engine::SceneObject& character) {
        return character.GetComponentInChildren<engine::Animator>(true)->ShownState();
    }
    engine::SceneObject& Character(const std::string& name) {
        if (Game().player->name == name) return *Game().player;
        for (const engine::ObjectRef& rival : Game().enemyList) {
            if (rival->name == name) return *rival;
        }
        return *Game().player;
    }
};

TEST(KnockAndFinish, ARivalKnockedDuringItsWalkIsRestoredStandingStillWithNothingCarried) {
    Race level;
    GameManager& game = level.Game();
    EnemyController& rival = level.Rival(0);
    engine::SceneObject& object = rival.GameObject();
    const engine::Vec3 start = rival.enemyOriginStartPos->transform.Position();
    // No bank entry accepts ZZZ, while the rivals still answer right and build.
    level.Answer("ZZZ");
    level.UntilTheRun();
    // The knock has to land in the middle of a walk; otherwise the check that it drops the walk
    // would pass with nothing to drop.
    ASSERT_TRUE(rival.twee.IsActive()) << "the rival walks over its planks";
    level.Knock(0);
    EXPECT_FALSE(rival.twee.IsActive()) << "its walk is dropped at the knock";
    EXPECT_EQ(level.Carried(rival), 0);
    EXPECT_TRUE(game.HasReportedRun(object)) << "counted as done for the prompt";

    // The others end their walks, the prompt comes back while the rival is still down.
    level.Seconds(1.5f);
    ASSERT_FALSE(game.isAnswerRuning);
    // Only 1.5 s have passed since the knock, half of the 3 s the rival stays down, so this second
    // prompt opened without it.
    level.Answer("ZZZ");
    EXPECT_TRUE(game.HasReportedRun(object)) << "a prompt that opens while it is down counts it at once";
    EXPECT_EQ(rival.contentStr, "") << "it answers nothing";
    level.UntilTheRun();
    EXPECT_EQ(level.Carried(rival), 0) << "and builds nothing";

    level.Seconds(0.5f);
    // 1.5 s, four tap frames, 1.9 s and 0.5 s add up to almost 4 s since the knock, which is past
    // the 3 s restore.
    ASSERT_FALSE(rival.isDead) << "restored 3 s after the knock";
    EXPECT_NEAR(glm::distance(object.transform.Position(), start), 0, 1e-3);
    EXPECT_FALSE(rival.twee.IsActive());
    EXPECT_EQ(level.Carried(rival), 0);
    // A leftover step of the dropped walk would show in this second as a move away from the start.
    level.Seconds(1);
    EXPECT_NEAR(glm::distance(object.transform.Position(), start), 0, 1e-3) << "nothing moves it after the restore";

    // Its next build starts from its first track's first place.
    level.Seconds(2);
    ASSERT_FALSE(game.isAnswerRuning);
    level.Answer("ZZZ");
    level.UntilTheRun();
    // Every answer in the bank has three letters, so a build from the first place ends at 3
    // whichever prompt is up. An index or total kept from the build before the knock would give 6.
    EXPECT_EQ(rival.currnetBridgeIndex, 3);
    EXPECT_EQ(rival.targetBridgeIndex, 3);
    EXPECT_EQ(rival.enemyBridgeStartPos, rival.enemyOriginBridgeStartPos);
    EXPECT_EQ(rival.totalBridge, 3);
}

TEST(KnockAndFinish, AKnockedOutPlayerNeverMovesAgainAndNobodyFinishes) {
    Race level;
    PlayerController& player = level.Player();
    level.Answer("CAT");
    level.UntilTheRun();
    // Built, waiting the 0.5 s before its walk, when a rival holding more knocks it out.
    const engine::Vec3 at = player.GetTransform().Position();
    EnemyController& rival = level.Rival(1);
    // The higher total decides who falls, so the rival needs more planks than the player before
    // the two meet.
    rival.totalBridge = 100;
    rival.GameObject().GetComponent<EnemyCollider>()->OnTriggerEnter(player.GameObject());
    ASSERT_TRUE(player.isDead);
    // Three seconds outlast the 0.5 s wait before the walk, so a walk still pending would have
    // started by now and carried the player off.
    level.Seconds(3);
    EXPECT_LT(glm::distance(player.GetTransform().Position(), at), 0.2f) << "the pending walk never starts";
    EXPECT_FALSE(player.twee.IsActive());

    // A rival arriving after the player is out must not rank anybody or replace the failed page
    // with the succeeded one.
    level.Rival(2).ArrivedAcceptPrize();
    level.Seconds(1);
    EXPECT_TRUE(level.Game().prizeNames.empty()) << "no finish after the failed page";
    EXPECT_FALSE(UIGame::instance->pageSucceeded->State());
    EXPECT_TRUE(UIGame::instance->pageFailed->State());
}

TEST(KnockAndFinish, TheFirstFinishIsFinalAndItsPlacedCharactersCheerWhereTheyStand) {
    Race level;
    GameManager& game = level.Game();
    // Rival 3, the highest total, lies knocked down as the player finishes.
    level.Knock(2);
    ASSERT_TRUE(level.Rival(2).isDead);
    const int totals[] = {4, 9, 12, 1};
    for (int i = 0; i < 4; ++i) level.Rival(i).totalBridge = totals[i];
    level.Player().totalBridge = 9;
    game.ArrivedAcceptPrize();
    // The race is already decided by the player's arrival, so this second arrival must neither log
    // the ranking again nor change the places.
    level.Rival(0).ArrivedAcceptPrize();
    EXPECT_EQ(level.CountLogged("Player:9"), 1) << "ranked once";
    // The finisher comes first whatever its total. The rest follow from the highest total down:
    // Rival 3 with 12, then Rival 2 with 9, ahead of Rival 1 with 4 and Rival 4 with 1.
    EXPECT_EQ(game.prizeNames, (std::vector<std::string>{"Player", "Rival 3", "Rival 2"}));
    EXPECT_FALSE(level.Rival(2).isDead) << "stood up as it is placed";
    EXPECT_TRUE(level.Rival(2).GameObject().GetComponent<engine::BoxVolume>()->Enabled());

    level.Seconds(1.5f);
    for (size_t k = 0; k < 3; ++k) {
        engine::SceneObject& placed = level.Character(game.prizeNames[k]);
        EXPECT_EQ(Race::Shown(placed), "Excited") << placed.name;
        EXPECT_NEAR(glm::distance(placed.transform.Position(), game.acceptPrizeList[k]->transform.Position()), 0, 1e-3);
    }
    // Together with the 1.5 s above this makes 4.5 s since the knock. A restore still scheduled
    // for 3 s would have taken Rival 3 off its prize place by now.
    level.Seconds(3);
    engine::SceneObject& second = level.Character("Rival 3");
    EXPECT_NEAR(glm::distance(second.transform.Position(), game.acceptPrizeList[1]->transform.Position()), 0, 1e-3)
        << "its pending restore was cancelled";
    EXPECT_EQ(Race::Shown(second), "Excited");
}

}  // namespace
