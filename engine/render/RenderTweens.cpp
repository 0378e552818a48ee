/*
 * Builds colour tweens from a getter, a setter, an end colour and a duration. The callbacks hold a
 * Ref and test it before each use, so once it is empty they read a default colour and write
 * nothing.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tweening/TweenSystem.h"

namespace engine {

// Going through GetMaterial gives the renderer its own copy, so others sharing the authored
// material keep their colour.
Tween TweenMaterialColor(MeshRenderer& renderer, const Color& end, float duration) {
    Ref<MeshRenderer> ref(&renderer);
    return TweenTo([ref] { return ref ? ref->GetMaterial().color : Color{}; },
                   [ref](const Color& c) {
                       if (ref) ref->GetMaterial().color = c;
                   },
                   end, duration)
        .SetTarget(&renderer.GameObject());
}

Tween TweenTextColor(TextMesh& text, const Color& end, float duration) {
    Ref<TextMesh> ref(&text);
    return TweenTo([ref] { return ref ? ref->color : Color{}; },
                   [ref](const Color& c) {
                       if (ref) ref->color = c;
                   },
                   end, duration)
        .SetTarget(&text.GameObject());
}

}  // namespace engine
