/*
 * Follows one renderer's drawn colour as a material and then a property block are set on it: the
 * block's colour wins over the material's, which wins over white. Later steps build on the earlier
 * ones.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

TEST(MeshRenderer, ThePropertyBlockColourIsDrawnOverTheMaterial) {
    engine::World world;
    auto* renderer = world.CreateObject("Crate")->AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->DrawnColor(), engine::Color::White()) << "no material draws white";
    auto material = std::make_shared<engine::Material>();
    material->color = {0.2f, 0.4f, 0.6f, 1};
    renderer->SetSharedMaterial(material);
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Glow", 3);
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(renderer->DrawnColor(), material->color) << "a block without a colour leaves the material's";
    block.SetColor("_BaseColor", {1, 0, 0, 1});
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(renderer->DrawnColor(), engine::Color(1, 0, 0, 1));
    // The red _BaseColor is still in the block here, so drawing green shows that _Color wins when
    // both are present.
    block.SetColor("_Color", {0, 1, 0, 0.5f});
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(renderer->DrawnColor(), engine::Color(0, 1, 0, 0.5f)) << "_Color comes first";
    EXPECT_EQ(material->color, engine::Color(0.2f, 0.4f, 0.6f, 1)) << "the shared material is untouched";
}
