// Planks knocked off a character: they fall, land and go.
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "planks/Bridge.h"
#include "planks/PlayerCollider.h"
#include "race/Building.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "tests/game/support/LevelFixture.h"

namespace {

TEST(Bridge, KnockedOffPlanksLandAndGoHatsLandAndStay) {
    LevelFixture level;
    level.UseBank({{"a pet", {"cat"}}, {"a dog", {"dog"}}, {"a bird", {"owl"}}, {"a fish", {"eel"}}});
    level.Frames(1);
    // With each entry set to true, the rivals have no failing entry to draw.
    for (auto& entry : level.Game().randomAnswerSuccessRate) entry.second = true;
    level.Tap("StartButton");
    level.Seconds(0.5f);
    EnemyController& rival = *level.Game().enemyList[0]->GetComponent<EnemyController>();
    BuildCarriedStack(CarriedStackDef{rival.enemyCarryBridgePos, "PLANKS", engine::Color{1, 0, 0, 1}});
    level.Frames(1);
    // The planks are noted before the knock, while they still hang on the carry point. Each
    // reference turns false when its plank is removed.
    std::vector<engine::ObjectRef> planks;
    for (engine::Transform* child : rival.enemyCarryBridgePos->transform.Children()) planks.emplace_back(&child->Object());
    // The player, holding more planks in all, knocks the rival down.
    level.Game().player->GetComponent<PlayerController>()->totalBridge = 100;
    // The handler is called directly, so the two need not actually meet. The player's total of 100
    // decides the contest.
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(*level.Game().enemyList[0]);
    // The checks at 2.5 s and at 3.1 s lie on either side of the removal at 3 s.
    level.Seconds(2.5f);
    for (const engine::ObjectRef& plank : planks) {
        ASSERT_TRUE(plank) << "still there before 3 s";
        // The falling body is the object held in bridgeObj, so height and speed are read there and
        // not from the plank itself.
        const engine::SceneObject& body = *plank->GetComponent<Bridge>()->bridgeObj;
        EXPECT_GT(body.transform.Position().y, -2.5f) << "landed on a deck or the sea, not fallen through";
        EXPECT_LT(std::abs(body.GetComponent<engine::Body>()->velocity.y), 0.2f) << "lying on it, at most sliding";
    }
    level.Seconds(0.6f);
    for (const engine::ObjectRef& plank : planks) EXPECT_FALSE(plank) << "removed 3 s after the knock-off";

    engine::SceneObject* hat = nullptr;
    // A hat that has come loose has no parent any more, so it is looked for among the roots of the
    // world.
    for (engine::SceneObject* root : level.world.Roots()) {
        if (root->name == "Hat") hat = root;
    }
    ASSERT_NE(hat, nullptr) << "the rival's hat fell free";
    level.Seconds(5);
    EXPECT_GT(hat->transform.Position().y, -2.5f);
    // After 5 s to settle, the place is noted and compared 2 s later, so a hat that is still
    // sliding or sinking would be noticed.
    const engine::Vec3 fell = hat->transform.Position();
    level.Seconds(2);
    EXPECT_LT(glm::distance(hat->transform.Position(), fell), 0.05f) << "it lies where it fell";
    EXPECT_FALSE(rival.isDead) << "the rival was restored meanwhile";
}

}  // namespace
