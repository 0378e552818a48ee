/*
 * Swaps a renderer's shared material by state and checks what is drawn right after each call, with
 * no frame run in between, so a change that waited for an update would fail. The one frame at the
 * start lets the component settle in its in state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenTestScene.h"
#include "engine/render/MeshRenderer.h"
#include "tween/TweenMaterial.h"

namespace {

TEST(TweenMaterial_Model, SwapsTheSharedMaterialAtOnceOnEveryChange) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Plank");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Touching the colour through GetMaterial gives the renderer a material of its own, which the
    // swap then has to displace.
    renderer->GetMaterial().color = {1, 0, 0, 1};
    auto* swap = object->AddComponent<TweenMaterial>();
    swap->valueIn = std::make_shared<engine::Material>();
    swap->valueOut = std::make_shared<engine::Material>();
    world.Frame(TWEEN_FRAME);
    EXPECT_TRUE(swap->State());
    EXPECT_EQ(renderer->DrawnMaterial(), swap->valueIn.get()) << "the renderer's own copy goes too";
    swap->Switch();
    EXPECT_EQ(renderer->DrawnMaterial(), swap->valueOut.get());
    swap->ForceIn();
    EXPECT_EQ(renderer->DrawnMaterial(), swap->valueIn.get());
    swap->Out();
    swap->In();
    EXPECT_EQ(renderer->DrawnMaterial(), swap->valueIn.get());

    // Without a renderer the state still changes.
    engine::SceneObject* bare = world.CreateObject("Bare");
    auto* lone = bare->AddComponent<TweenMaterial>();
    world.Frame(TWEEN_FRAME);
    lone->Switch();
    EXPECT_FALSE(lone->State());
}

}  // namespace
