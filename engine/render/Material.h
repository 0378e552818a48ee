#pragma once
// A material: a main colour and an optional texture for a shader the renderer
// knows by name. Authored materials are data assets shared by name; a
// renderer that is recoloured gets its own copy first (MeshRenderer::GetMaterial),
// so one plank's colour never leaks into another's.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

class Texture3D;

class Material : public Asset {
public:
    // "Lit" (default), "Unlit", "Transparent".
    std::string shader = "Lit";
    Color color{1, 1, 1, 1};
    // Resource name of a texture; "" for none.
    std::string texture;
    // Drawn after the opaque objects, back to front.
    bool transparent = false;
    // Textures made in code, by shader property name ("_Noise").
    std::map<std::string, std::shared_ptr<Texture3D>> textures3D;

    void SetTexture(const std::string& property, std::shared_ptr<Texture3D> value) { textures3D[property] = std::move(value); }
    // nullptr when none is set.
    Texture3D* GetTexture3D(const std::string& property) const;
};

}  // namespace engine
