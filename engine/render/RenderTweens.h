#pragma once
// Colour tweens of a renderer's own material and of a scene text label; each
// targets the component's object, so it ends quietly when the object goes.
#include "engine/core/Math.h"
#include "engine/tweening/Tween.h"

namespace engine {

class MeshRenderer;
class TextMesh;

Tween TweenMaterialColor(MeshRenderer& renderer, const Color& end, float duration);
Tween TweenTextColor(TextMesh& text, const Color& end, float duration);

}  // namespace engine
