/*
 * Covers a volume's weight twice: forced writes through the relative and multiplier flags, then a
 * timed fade using the component's default value and duration.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/render/PostProcessVolume.h"
#include "tween/TweenPPVWeight.h"

namespace {

TEST(TweenPPVWeight_Target, WeightsFadeAndRelativeWinsOverMultiplier) {
    // The volume starts at 0.25 and valueIn is 0.5: plain writes 0.5, relative adds up to 0.75,
    // multiplier gives 0.25 * 0.5 = 0.125, and with both flags the sum is used.
    const struct {
        bool relative;
        bool multiplier;
        float weight;
    } cases[] = {{false, false, 0.5f}, {true, false, 0.75f}, {false, true, 0.125f}, {true, true, 0.75f}};
    for (const auto& c : cases) {
        engine::World world;
        engine::SceneObject* object = world.CreateObject("Grade");
        auto* volume = object->AddComponent<engine::PostProcessVolume>();
        volume->weight = 0.25f;
        auto* tween = object->AddComponent<TweenPPVWeight>();
        tween->relative = c.relative;
        tween->multiplier = c.multiplier;
        tween->valueIn = 0.5f;
        tween->ForceSetState(true);
        EXPECT_FLOAT_EQ(volume->weight, c.weight) << c.relative << c.multiplier;
    }

    TweenTestScene<TweenPPVWeight> scene(false);
    auto* volume = scene.object->AddComponent<engine::PostProcessVolume>();
    scene.object->SetActive(true);
    EXPECT_FLOAT_EQ(scene.tween->valueIn, 1);
    EXPECT_FLOAT_EQ(scene.tween->TimeIn(), 1);
    scene.Linear();
    scene.Frame();
    scene.tween->In();
    scene.Seconds(0.5f);
    EXPECT_NEAR(volume->weight, 0.5f, 1e-5) << "halfway through its second";
    // Five frames in all, one more than the fade needs, and the in event is still raised once.
    scene.Seconds(0.75f);
    EXPECT_FLOAT_EQ(volume->weight, 1);
    EXPECT_EQ(scene.ins, 1);
}

}  // namespace
