/*
 * Checks how the player's answers turn into planks, steps and places, and how the finish ranks
 * everybody. Most tests load a level whose rivals do not build, type an answer key by key, let
 * time run past the judgement and the walk, and then read the player's indices, the letters on the
 * track and the captured log. Track choice is tested apart, on a bare GameManager with hand-filled
 * parts, and the ranking by writing totals directly and calling the finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Rng.h"
#include "planks/Bridge.h"
#include "race/EnemyController.h"
#include "race/Finish.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

struct Racing : LevelFixture {
    explicit Racing(Bank bank) {
        UseBank(std::move(bank));
        // Rivals that never build keep the track to the player.
        Game().isAi = false;
        // The first frame shuffles the bank, so the bank is replaced before it and START is tapped
        // after it.
        Frames(1);
        Tap("StartButton");
        Seconds(0.5f);
    }
    PlayerController& Player() { return *Game().player->GetComponent<PlayerController>(); }
    // Reads the holder's first count children in order; the holder needs at least that many, each
    // with a Bridge, as nothing here checks for it.
    std::string LettersOn(const engine::ObjectRef& holder, int count) {
        std::string letters;
        for (int i = 0; i < count; ++i) letters += holder->transform.GetChild(i)->Object().GetComponent<Bridge>()->Letter();
        return letters;
    }
    void Answer(const std::string& word) {
        Type(word);
        Tap("ConfirmKey");
    }
};

TEST(Race, ARightAnswerLightsItsPlanksAndWalksOverThem) {
    Racing level(Bank{{"a pet", {"cat"}}, {"a fruit", {"pear"}}});
    PlayerController& player = level.Player();
    const engine::ObjectRef holder = player.playerBridgeStartPos;
    level.Answer("CAT");
    // The judgement takes 0.6 s of mask sweep and 1.2 s more; the last 0.1 s is margin, so the
    // planks are planned but the walk is not yet over.
    level.Seconds(0.6f + 1.2f + 0.1f);
    EXPECT_EQ(player.totalBridge, 3);
    EXPECT_EQ(player.currnetBridgeIndex, 3);
    EXPECT_EQ(player.targetBridgeIndex, 3);
    EXPECT_EQ(level.LettersOn(holder, 3), "CAT") << "the places read the answer in order";
    level.Seconds(3);
    EXPECT_EQ(player.playerCarryBridgePos->transform.ChildCount(), 0) << "every carried plank flew onto its place";
    const engine::Vec3 end = holder->transform.GetChild(2)->Object().GetComponent<Bridge>()->destinationObj->transform.Position();
    EXPECT_NEAR(glm::distance(player.GetTransform().Position(), end), 0, 1e-3) << "the walk ends on the last lit plank";
    EXPECT_TRUE(player.isCompleteRun);
    EXPECT_EQ(player.lastRollBridgeCount, 3);
    EXPECT_EQ(level.Game().completeCount, 0) << "with the rivals counted at once, the barrier released";
}

// Eleven letters on 9 free places leave 11 - 9 = 2 over. The current index still counts all 11
// while the target stops at 9, the last place the player can walk to.
TEST(Race, AnOverstepCarriesTheLastLettersOnToTheNextPart) {
    // The first part of the first level holds 9 places a track.
    Racing level(Bank{{"a fruit", {"watermelons"}}, {"a pet", {"cat"}}});
    PlayerController& player = level.Player();
    // Kept now because the player's start holder is replaced once it moves on to the next part.
    const engine::ObjectRef firstHolder = player.playerBridgeStartPos;
    level.Answer("WATERMELONS");
    level.Seconds(1.9f);
    EXPECT_TRUE(level.Logged("overstepBrigeCount:2"));
    EXPECT_EQ(player.currnetBridgeIndex, 11);
    EXPECT_EQ(player.targetBridgeIndex, 9);
    EXPECT_EQ(level.LettersOn(firstHolder, 9), "WATERMELO");
    level.Seconds(8);
    EXPECT_EQ(player.currentPart, 1);
    EXPECT_TRUE(level.Logged("carry bridge count:2"));
    EXPECT_NE(player.playerBridgeStartPos, firstHolder);
    EXPECT_EQ(level.LettersOn(player.playerBridgeStartPos, 2), "NS") << "the answer goes on in reading order";
    // The index starts again on the new part and counts only the two carried planks, while the
    // total counts each letter once: 9 + 2 = 11.
    EXPECT_EQ(player.currnetBridgeIndex, 2);
    EXPECT_EQ(player.totalBridge, 11);
}

TEST(Race, TrackChoiceFollowsTheRoadsAssigned) {
    engine::World world;
    GameManager game;
    std::vector<engine::ObjectRef> next;
    for (int t = 0; t < 4; ++t) next.emplace_back(world.CreateObject("Next " + std::to_string(t)));
    game.partWithLevelList.resize(2);
    game.partWithLevelList[0].partWithTarcks.resize(3);
    // The split roads are set on part 0, the part being left, yet they decide the choice made for
    // part 1.
    game.partWithLevelList[0].separateRoad = true;
    game.partWithLevelList[0].assignTrancksCount.resize(3);
    game.partWithLevelList[0].assignTrancksCount[2].currentAssignTracksArr.resize(2);
    game.partWithLevelList[1].partWithTarcks = next;
    // A fixed seed makes the counts the same on each run.
    engine::Random().Seed(5);
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) counts[ChooseTrack(game, 1, 2).index]++;
    EXPECT_EQ(counts[0] + counts[1], 0);
    // For 4000 even draws between two tracks the standard deviation is about 32, so 150 allows
    // nearly five of them; for four tracks it is about 27, against the 120 allowed below.
    EXPECT_NEAR(counts[2], 2000, 150) << "track 2 leads on to tracks 2 and 3, each half the time";
    EXPECT_NEAR(counts[3], 2000, 150);

    game.partWithLevelList[0].separateRoad = false;
    int open[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4000; ++i) open[ChooseTrack(game, 1, 2).index]++;
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(open[t], 1000, 120) << "without split roads any track, alike";
}

// ENGINEERS has nine letters for the nine places of the first part, the border case between
// stopping short and overstepping.
TEST(Race, AnAnswerThatFillsThePartMovesOnWithNothingCarried) {
    Racing level(Bank{{"a job", {"engineers"}}, {"a pet", {"cat"}}});
    PlayerController& player = level.Player();
    level.Answer("ENGINEERS");
    level.Seconds(12);
    for (const std::string& line : level.log) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // rejects the prefix whatever number follows it.
        EXPECT_NE(line.rfind("overstepBrigeCount:", 0), 0u) << "the answer fits the part exactly";
        EXPECT_NE(line.rfind("carry bridge count:", 0), 0u) << "nothing is carried over";
    }
    EXPECT_EQ(player.currentPart, 1);
    // With nothing carried over the new part starts at 0, where the overstepping answer above
    // starts it at 2.
    EXPECT_EQ(player.currnetBridgeIndex, 0);
    EXPECT_EQ(player.targetBridgeIndex, 0);
    EXPECT_TRUE(player.isCompleteRun) << "standing on the next track, the run for the prompt is over";
    EXPECT_NEAR(player.GetTransform().LocalEulerAngles().y, 180, 0.5f) << "in random idle it faces backwards";
}

TEST(Race, FinishRanksByTotalsWithTiesInInsertionOrder) {
    Racing level(Bank{{"a pet", {"cat"}}});
    GameManager& game = level.Game();
    // The player and Rival 2 tie at 9, which makes the order among equals visible in both the log
    // and the places.
    level.Player().totalBridge = 9;
    const int totals[] = {4, 9, 12, 1};
    for (int i = 0; i < 4; ++i) game.enemyList[i]->GetComponent<EnemyController>()->totalBridge = totals[i];
    game.ArrivedAcceptPrize();
    level.Seconds(1);
    // Sorted: Rival 4 (1), Rival 1 (4), Player (9), Rival 2 (9, added later), Rival 3 (12).
    const std::vector<std::string> expected{"Rival 4:1", "Rival 1:4", "Player:9", "Rival 2:9", "Rival 3:12"};
    size_t at = 0;
    for (const std::string& line : level.log) {
        // Moves on only when the next expected line turns up, so the five must appear in this
        // order but other lines may stand between them.
        if (at < expected.size() && line == expected[at]) ++at;
    }
    EXPECT_EQ(at, expected.size());
    EXPECT_EQ(game.prizeNames, (std::vector<std::string>{"Player", "Rival 3", "Rival 2"}))
        << "places 2 and 3 go to the two highest totals among the others, the later of equals first";
    EXPECT_TRUE(game.isArrivedDestination);
    EXPECT_TRUE(level.Ui().titleUI->GameObject().ActiveSelf() == false);
    EXPECT_TRUE(game.vCam2->ActiveSelf());
    EXPECT_FALSE(game.vCam->ActiveSelf());
}

}  // namespace
