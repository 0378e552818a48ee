// Registration of the small render components, and the property block's lookups.
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Outline.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Reflect.h"

namespace engine {

// Uses find because operator[] would insert a missing name and cannot be called on a const map.
float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    const auto it = floats.find(name);
    return it == floats.end() ? 0.0f : it->second;
}

// Transparent black can also be a value that was set, so HasColor is what tells the cases apart,
// as MeshRenderer::DrawnColor does.
Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    const auto it = colors.find(name);
    return it == colors.end() ? Color{0, 0, 0, 0} : it->second;
}

ENGINE_REGISTER_COMPONENT(PostProcessVolume) { type.Field("weight", &PostProcessVolume::weight); }

ENGINE_REGISTER_COMPONENT(Outline) { type.Field("width", &Outline::width).Field("color", &Outline::color); }

}  // namespace engine
