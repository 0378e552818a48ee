// Where a racer stands: how far along the course, its place, and the words for it.
#include <gtest/gtest.h>

#include "ui/RacerStanding.h"

namespace {

TEST(RacerStanding, CourseProgressCountsThePlanksLaidOverAllParts) {
    const std::vector<int> parts{8, 10, 2};  // 20 planks in all
    struct Case {
        int part, index;
        float progress;
    } cases[] = {
        {0, 0, 0},        // at the start
        {0, 4, 0.2f},     // half way along the first part
        {0, 8, 0.4f},     // its last plank, before the part change
        {1, 0, 0.4f},     // the same place seen from the next part
        {0, 11, 0.4f},    // an answer longer than the part counts only its planks
        {1, 10, 0.9f},
        {2, 2, 1},        // past the last plank
        {3, 0, 1},        // beyond the last part
        {0, -2, 0},       // never behind the start
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CourseProgress(parts, c.part, c.index), c.progress) << c.part << " " << c.index;
    }
    EXPECT_EQ(CourseProgress({}, 0, 3), 0) << "a course with no planks";
}

TEST(RacerStanding, ThePlayersPlaceCountsOnlyTheRacersAhead) {
    auto racers = [](float player, std::vector<float> rivals) {
        std::vector<RacerStanding> list(1);
        list[0].isPlayer = true;
        list[0].progress = player;
        for (float p : rivals) {
            RacerStanding r;
            r.progress = p;
            list.push_back(r);
        }
        return list;
    };
    EXPECT_EQ(PlayerPlace(racers(0, {0, 0, 0, 0})), 1) << "level at the start: a tie keeps the better place";
    EXPECT_EQ(PlayerPlace(racers(0.3f, {0.5f, 0.3f, 0.1f, 0})), 2);
    EXPECT_EQ(PlayerPlace(racers(0.1f, {0.5f, 0.3f, 0.2f, 0.9f})), 5);
    EXPECT_EQ(PlayerPlace({RacerStanding{}}), 0) << "no player in the race";
}

TEST(RacerStanding, PlacesReadAsOrdinals) {
    const std::pair<int, const char*> cases[] = {{1, "1ST"},   {2, "2ND"},   {3, "3RD"},   {4, "4TH"},  {5, "5TH"},
                                                 {11, "11TH"}, {12, "12TH"}, {13, "13TH"}, {21, "21ST"}, {22, "22ND"},
                                                 {111, "111TH"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(Ordinal(place), text);
    EXPECT_EQ(PlaceText(2, 5), "2ND / 5");
}

}  // namespace
