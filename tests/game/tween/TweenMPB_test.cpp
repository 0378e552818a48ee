/*
 * Forces the in state once for each value type and reads the renderer's property block back to see
 * which names changed. The block already holds an unrelated value before the object wakes, so a
 * write that replaced the whole block would show.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "tween/TweenMPB.h"

namespace {

TEST(TweenMPB_Target, WritesOneNamedValueAndKeepsTheRest) {
    const struct {
        TweenMPB::ValueType type;
        float glow;
        engine::Color tint;
    } cases[] = {
        {TweenMPB::ValueType::Float, 0.5f, {0, 0, 0, 0}},
        {TweenMPB::ValueType::Color, 0, {0.5f, 0.25f, 1, 1}},
        {TweenMPB::ValueType::Vector, 0, {0.5f, 0.25f, 1, 1}},
    };
    for (const auto& c : cases) {
        TweenTestScene<TweenMPB> scene(false);
        auto* renderer = scene.object->AddComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock block;
        block.SetFloat("_Other", 7);
        renderer->SetPropertyBlock(block);
        scene.tween->valueType = c.type;
        scene.tween->valueName = c.type == TweenMPB::ValueType::Float ? "_Glow" : "_Tint";
        // All three types read this one value: the float case takes its first component, 0.5, and
        // the others show 0.25 as green.
        scene.tween->valueIn = {0.5f, 0.25f, 1, 1};
        scene.object->SetActive(true);
        scene.tween->ForceSetState(true);
        engine::MaterialPropertyBlock drawn;
        renderer->GetPropertyBlock(drawn);
        EXPECT_FLOAT_EQ(drawn.GetFloat("_Glow"), c.glow);
        EXPECT_FLOAT_EQ(drawn.GetColor("_Tint").g, c.tint.g);
        EXPECT_FLOAT_EQ(drawn.GetFloat("_Other"), 7) << "the block's other values stay";
    }
}

}  // namespace
