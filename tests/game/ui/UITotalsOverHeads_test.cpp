// Each racer's total floats over its name, follows its planks, and never
// covers another total or a name.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxVolume.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIText.h"
#include "planks/PlayerCollider.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UITotalsOverHeads.h"

namespace {

using engine::RectF;

TEST(UITotalsOverHeads, SpreadingClimbsClearOfWhatIsInTheWay) {
    const float GAP = 5;
    struct Case {
        const char* what;
        std::vector<RectF> wanted;
        std::vector<RectF> fixed;
        std::vector<float> bottoms;
    } cases[] = {
        {"apart: nothing moves", {{{0, 0}, {10, 10}}, {{20, 0}, {10, 10}}}, {}, {0, 0}},
        {"touching is not covering", {{{0, 0}, {10, 10}}, {{10, 0}, {10, 10}}}, {}, {0, 0}},
        {"the later climbs over the earlier", {{{0, 0}, {10, 10}}, {{5, 4}, {10, 10}}}, {}, {0, 15}},
        {"a stack of three", {{{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}, {{0, 0}, {10, 10}}}, {}, {0, 15, 30}},
        {"over a fixed name, then over the total that climbed there first",
         {{{0, 0}, {10, 10}}, {{2, 0}, {10, 10}}}, {{{0, 8}, {12, 4}}}, {17, 32}},
        // Clearing the second name lands it on the first, which it then clears too.
        {"one climb leads into the next", {{{0, 0}, {10, 10}}}, {{{0, 22}, {10, 10}}, {{0, 5}, {10, 10}}}, {37}},
    };
    for (Case& c : cases) {
        UITotalsOverHeads::SpreadUp(c.wanted, c.fixed, GAP);
        ASSERT_EQ(c.wanted.size(), c.bottoms.size()) << c.what;
        for (size_t i = 0; i < c.wanted.size(); ++i) EXPECT_FLOAT_EQ(c.wanted[i].min.y, c.bottoms[i]) << c.what << " #" << i;
    }
}

struct Racing : LevelFixture {
    Racing() { StartRaceOn({{"a pet", {"cat"}}, {"a fruit", {"pear"}}}); }
    engine::SceneObject& Total(const std::string& racer) const { return Object("Total " + racer); }
    std::string TotalText(const std::string& racer) const {
        return Total(racer).GetComponentInChildren<engine::UIText>()->text;
    }
    static RectF OnScreen(const engine::SceneObject& object) {
        RectF r;
        EXPECT_TRUE(engine::RectOnScreen(object, r)) << object.name;
        return r;
    }
    EnemyController& Rival(int i) const { return *Game().enemyList[i]->GetComponent<EnemyController>(); }
    PlayerController& Player() const { return *Game().player->GetComponent<PlayerController>(); }
};

TEST(UITotalsOverHeads, TotalsFollowThePlanksGainedAndLost) {
    Racing level;
    EXPECT_EQ(level.TotalText("Player"), "0");
    level.Type("CAT");
    level.Tap("ConfirmKey");
    level.Seconds(2.5f);
    EXPECT_EQ(level.TotalText("Player"), "3");
    // Its colour is the racer's, as its name shows it.
    const engine::TextMesh& name = *level.Rival(2).enemyName->GetComponent<engine::TextMesh>();
    EXPECT_EQ(level.Total("Rival 3").GetComponentInChildren<engine::UIText>()->color, name.color);

    level.Rival(0).totalBridge = 2;
    level.Frames(1);
    EXPECT_EQ(level.TotalText("Rival 1"), "2");
    // Knocked down by the player (3 planks against 2), the rival shows no total
    // until it is back at its start, with nothing counted.
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(*level.Game().enemyList[0]);
    level.Frames(1);
    EXPECT_FALSE(level.Total("Rival 1").ActiveSelf());
    level.Seconds(3.1f);
    EXPECT_TRUE(level.Total("Rival 1").ActiveSelf());
    EXPECT_EQ(level.TotalText("Rival 1"), "0");
}

TEST(UITotalsOverHeads, ATotalSitsOverItsNameAndNeverOnAnotherLabel) {
    Racing level;
    const engine::Camera& camera = *engine::Camera::Main();
    // Every rival close ahead of the player, so their names crowd together on
    // screen; without their collision volumes they do not bump.
    const engine::Vec3 at = level.Game().player->transform.Position();
    level.Game().player->GetComponent<engine::BoxVolume>()->SetEnabled(false);
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& rival = *level.Game().enemyList[i];
        rival.GetComponent<engine::BoxVolume>()->SetEnabled(false);
        rival.transform.SetPosition(at + engine::Vec3(0.3f * i, 0, 0.5f + 0.4f * i));
    }
    level.Frames(2);
    const std::vector<std::string> racers{"Player", "Rival 1", "Rival 2", "Rival 3", "Rival 4"};
    std::vector<RectF> totals;
    std::vector<engine::Vec2> names;
    for (size_t i = 0; i < racers.size(); ++i) {
        const engine::ObjectRef& nameLabel = i == 0 ? level.Player().playerName : level.Rival(static_cast<int>(i) - 1).enemyName;
        totals.push_back(Racing::OnScreen(level.Total(racers[i])));
        names.push_back(engine::Vec2(camera.WorldToScreenPoint(nameLabel->transform.Position())));
        EXPECT_GT(totals[i].min.y, names[i].y) << racers[i] << ": above its name";
        EXPECT_TRUE(totals[i].min.x < names[i].x && names[i].x < totals[i].Max().x) << racers[i] << ": over its name";
    }
    for (size_t i = 0; i < totals.size(); ++i) {
        for (size_t j = 0; j < totals.size(); ++j) {
            if (i == j) continue;
            EXPECT_FALSE(UITotalsOverHeads::Overlap(totals[i], totals[j])) << racers[i] << " and " << racers[j];
            EXPECT_FALSE(totals[i].Contains(names[j])) << racers[i] << "'s total on " << racers[j] << "'s name";
        }
    }
}

}  // namespace
