// The build plan the player's and the rivals' builds share.
#include <gtest/gtest.h>

#include "planks/Bridge.h"
#include "race/Building.h"
#include "race/Characters.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"

namespace {

// Each row's overstep is what start + count exceeds slots by: 7 + 4 on 9 slots gives 11 - 9 = 2,
// so End() is 9 and only P and E are laid. The row starting at 9 finds the track already full, so
// both planks overstep, the plan is empty and the loop below never runs.
TEST(Building, ThePlanPutsTheLastCarriedPlankOnTheFirstPlaceAndStopsAtTheSlots) {
    const struct {
        int start, count, slots;
        const char* letters;
        int overstep;
        const char* shown;
    } cases[] = {
        {0, 3, 9, "CAT", 0, "CAT"},
        {7, 4, 9, "PEAR", 2, "PE"},
        {9, 2, 9, "NO", 2, ""},
        // No letters given: each place shows the plank flying onto it.
        {0, 4, 9, "", 0, "LION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        LevelFixture level;
        level.StartRaceOn({{"a pet", {"cat"}}});
        PlayerController& player = *level.Game().player->GetComponent<PlayerController>();
        const std::string stacked = *c.letters ? c.letters : "LION";
        // The stack must exist before the plan is made, because the plan picks its planks from the
        // holder's children.
        BuildCarriedStack(CarriedStackDef{player.playerCarryBridgePos, stacked, engine::Color{1, 0, 0, 1}});
        const BuildPlan plan = PlanBuild(BuildDef{player.playerBridgeStartPos, player.playerCarryBridgePos, c.start, c.count, c.slots, c.letters});
        EXPECT_EQ(plan.overstep, c.overstep);
        EXPECT_EQ(plan.End(), c.start + c.count - c.overstep);
        ASSERT_EQ(static_cast<int>(plan.places.size()), plan.Laid());
        std::string shown;
        for (int s = 0; s < plan.Laid(); ++s) {
            EXPECT_EQ(plan.places[s].Get(), ChildAt(player.playerBridgeStartPos, c.start + s)) << s;
            // Planks leave the stack from its end: with count 4, step 0 takes child 3 and step 3
            // takes child 0.
            EXPECT_EQ(plan.carried[s].Get(), ChildAt(player.playerCarryBridgePos, c.count - 1 - s)) << s;
            EXPECT_EQ(plan.walkPoints[s], WalkPoint(*plan.places[s].Get())) << s;
            shown += plan.letters[s];
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(Building, MarkingWritesTheLettersAndNumbersOnlyWhenAsked) {
    LevelFixture level;
    level.StartRaceOn({{"a pet", {"cat"}}});
    PlayerController& player = *level.Game().player->GetComponent<PlayerController>();
    BuildCarriedStack(CarriedStackDef{player.playerCarryBridgePos, "OWL", engine::Color{1, 0, 0, 1}});
    const BuildPlan plan = PlanBuild(BuildDef{player.playerBridgeStartPos, player.playerCarryBridgePos, 2, 3, 9, "OWL"});
    // No place in this plan has index -1, so a write by the unasked marking would show.
    for (int s = 0; s < 3; ++s) BridgeOf(plan.places[s])->bridgeIndex = -1;
    MarkPlaces(plan, false);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(BridgeOf(plan.places[s])->bridgeIndex, -1);
    MarkPlaces(plan, true);
    std::string letters;
    for (int s = 0; s < 3; ++s) {
        // The plan starts at place 2, so the indices written are 2, 3 and 4, not positions within
        // the plan.
        EXPECT_EQ(BridgeOf(plan.places[s])->bridgeIndex, 2 + s);
        letters += BridgeOf(plan.places[s])->Letter();
    }
    EXPECT_EQ(letters, "OWL");
}

}  // namespace
