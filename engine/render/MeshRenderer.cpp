/*
 * Decides which material and colour a mesh is drawn with. The renderer's own copy comes before the
 * shared material, and colours in the property block override both. GetMaterial makes the copy on
 * its first call, after which edits to the shared material no longer show on this renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Reflect.h"

namespace engine {

Material& MeshRenderer::GetMaterial() {
    if (!ownMaterial) {
        ownMaterial = std::make_shared<Material>();
        if (sharedMaterial) {
            // Copied field by field, so a field added to Material must be added here too. The
            // texture map is copied, but its textures stay shared.
            ownMaterial->shader = sharedMaterial->shader;
            ownMaterial->color = sharedMaterial->color;
            ownMaterial->texture = sharedMaterial->texture;
            ownMaterial->transparent = sharedMaterial->transparent;
            ownMaterial->textures3D = sharedMaterial->textures3D;
        }
    }
    return *ownMaterial;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    // Without this, DrawnMaterial would keep returning the old copy. References from GetMaterial
    // end here.
    ownMaterial.reset();
}

const Material* MeshRenderer::DrawnMaterial() const { return ownMaterial ? ownMaterial.get() : sharedMaterial.get(); }

Color MeshRenderer::DrawnColor() const {
    // "_Color" is tried first, so it wins when the block holds both.
    for (const char* name : {"_Color", "_BaseColor"}) {
        if (propertyBlock.HasColor(name)) return propertyBlock.GetColor(name);
    }
    const Material* material = DrawnMaterial();
    return material ? material->color : Color::White();
}

Texture3D* Material::GetTexture3D(const std::string& property) const {
    const auto found = textures3D.find(property);
    return found == textures3D.end() ? nullptr : found->second.get();
}

ENGINE_REGISTER_ASSET(Material) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("transparent", &Material::transparent);
}

ENGINE_REGISTER_COMPONENT(MeshRenderer) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("sharedMaterial", &MeshRenderer::sharedMaterial)
        .Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
