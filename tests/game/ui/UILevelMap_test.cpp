// The level map: the best place reached on each level, kept between runs.
#include <gtest/gtest.h>

#include "engine/scene/Settings.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/LevelRecords.h"
#include "ui/UILevelMap.h"

namespace {

TEST(LevelRecords, AFinishPlaceIsThePodiumPlaceElseTheRankByTotalsAfterIt) {
    const std::vector<std::pair<std::string, int>> totals{
        {"Player", 6}, {"Rival 1", 9}, {"Rival 2", 3}, {"Rival 3", 6}, {"Rival 4", 8}};
    // A name on the podium takes its position there, even if its total is lower than others'. A
    // name off it starts at place 4 and drops one for each other name off the podium with a larger
    // total: with Rival 1 (9) off as well, the player's 6 gives 4 + 1 = 5.
    struct Case {
        std::vector<std::string> podium;
        int place;
    } cases[] = {
        {{"Player", "Rival 1", "Rival 4"}, 1},
        {{"Rival 1", "Rival 4", "Player"}, 3},
        {{"Rival 1", "Rival 4", "Rival 2"}, 4},  // Rival 3's equal total does not put it ahead
        {{"Rival 2", "Rival 3", "Rival 4"}, 5},  // Rival 1 off the podium has more
        {{"Rival 1", "Player", "Player"}, 2},    // a name twice counts at its better place
    };
    for (const Case& c : cases) EXPECT_EQ(LevelRecords::FinishPlace("Player", c.podium, totals), c.place) << c.place;
    // 0 stands for no place, for a name found neither on the podium nor among the totals.
    EXPECT_EQ(LevelRecords::FinishPlace("Nobody", {"Player"}, totals), 0);
}

TEST(LevelRecords, OnlyABetterPlaceIsKept) {
    LevelFixture level;
    EXPECT_EQ(LevelRecords::BestPlace(4), 0);
    // NotePlace returns whether it stored the place. A smaller number is better, so 5 and an equal
    // 3 are refused after 3, and 0 has to be refused as well although it is smaller.
    EXPECT_TRUE(LevelRecords::NotePlace(4, 3));
    EXPECT_FALSE(LevelRecords::NotePlace(4, 5));
    EXPECT_FALSE(LevelRecords::NotePlace(4, 3));
    EXPECT_FALSE(LevelRecords::NotePlace(4, 0)) << "no place";
    // Levels count from 0 in the calls but from 1 in the stored key, so level 4 is kept under
    // "BestPlace5".
    EXPECT_EQ(engine::Settings::GetInt("BestPlace5", 0), 3);
    EXPECT_TRUE(LevelRecords::NotePlace(4, 1));
    EXPECT_EQ(LevelRecords::BestPlace(4), 1);
}

TEST(UILevelMap, TheMenuShowsTheBestPlacesAndTheCurrentLevel) {
    LevelFixture level(2, 14);  // level 15 plays the third level's scene
    engine::Settings::SetInt("BestPlace1", 1);
    engine::Settings::SetInt("BestPlace2", 4);
    // The records were written after the level was built; switching the page off and on makes the
    // map read them again.
    level.Object("MenuPage").SetActive(false);
    level.Object("MenuPage").SetActive(true);
    const UILevelMap& map = *level.Object("LevelMap").GetComponent<UILevelMap>();
    // Stops here on a wrong size, since the checks below index both lists up to 11.
    ASSERT_EQ(map.cells.size(), 12u);
    ASSERT_EQ(map.bestLabels.size(), 12u);
    EXPECT_EQ(map.bestLabels[0]->text, "1ST");
    EXPECT_EQ(map.bestLabels[1]->text, "4TH");
    EXPECT_EQ(map.bestLabels[2]->text, "-");
    // Compares two truth values, so it demands the current colour on cell 2 and its absence on the
    // others. Level index 14 lands there, 12 cells on.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(map.cells[i]->color == map.currentColor, i == 2) << i;
}

TEST(UILevelMap, AFinishOnThePodiumIsRecordedAKnockOutIsNot) {
    // The second pass expects no record after the first has stored one, so it depends on the new
    // fixture starting with empty records.
    for (const bool knockedOut : {false, true}) {
        LevelFixture level(1, 1);
        level.UseBank({{"a pet", {"cat"}}});
        level.Game().isAi = false;
        level.Frames(1);
        level.Tap("StartButton");
        level.Seconds(0.5f);
        PlayerController& player = *level.Game().player->GetComponent<PlayerController>();
        player.totalBridge = 5;
        player.isDead = knockedOut;
        // Rival 2 finishes first with the most planks; the player's 5 come next.
        EnemyController& winner = *level.Game().enemyList[1]->GetComponent<EnemyController>();
        winner.totalBridge = 9;
        // The rival's arrival ends the race, so the player is placed by total: 5 planks come after
        // the winner's 9, which gives place 2.
        winner.ArrivedAcceptPrize();
        level.Seconds(1);
        EXPECT_EQ(LevelRecords::BestPlace(1), knockedOut ? 0 : 2) << knockedOut;
    }
}

}  // namespace
