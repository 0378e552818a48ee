/*
 * Finds a graphic's rectangle on its own object at each call and fades its colour by the groups'
 * alpha.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIRect.h"

namespace engine {

UIRect* UIGraphic::Rect() const { return GameObject().GetComponent<UIRect>(); }

Color UIGraphic::DrawColor() const {
    Color c = color;
    c.a *= EffectiveAlpha(GameObject());
    return c;
}

}  // namespace engine
