#include <gtest/gtest.h>

#include "ui/UIPlaceLabel.h"

TEST(UIPlaceLabel, TheTitleNamesThePlaceThePlayerReached) {
    const std::vector<std::string> podium = {"Rival 2", "Player", "Rival 1"};
    EXPECT_EQ(UIPlaceLabel::TitleFor("Player", {"Player", "Rival 1", "Rival 3"}), "YOU WIN!");
    EXPECT_EQ(UIPlaceLabel::TitleFor("Player", podium), "2ND PLACE!");
    EXPECT_EQ(UIPlaceLabel::TitleFor("Player", {"Rival 2", "Rival 1", "Player"}), "3RD PLACE!");
    EXPECT_EQ(UIPlaceLabel::TitleFor("Player", {"Rival 2", "Rival 1", "Rival 4"}), "RACE OVER");
    EXPECT_EQ(UIPlaceLabel::TitleFor("Player", {}), "RACE OVER");
    EXPECT_EQ(UIPlaceLabel::TitleFor("", {"", "", ""}), "RACE OVER") << "empty places name nobody";
}
