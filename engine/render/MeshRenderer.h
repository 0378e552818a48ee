#pragma once
// Draws a mesh with a material. Meshes are made in code by name ("Box",
// "Sphere", "Capsule", "Cylinder", "Plane") or come from a model file.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::string mesh = "Box";
    // The material as authored, shared with every renderer that names it.
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;

    // This renderer's own material, copied from the shared one on first use
    // (a plain white one when none is set).
    Material& GetMaterial();
    // Shares `material` again, dropping the renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // What the renderer draws with: its own copy when it has one.
    const Material* DrawnMaterial() const;

    // Values drawn on top of the material, for this renderer alone.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }
    // What the renderer draws: the block's "_Color" (or "_BaseColor") when it
    // has one, else the drawn material's colour (white without a material).
    Color DrawnColor() const;

private:
    std::shared_ptr<Material> ownMaterial;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace engine
