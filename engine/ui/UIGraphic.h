#pragma once
// What images and labels share: a colour and whether pointer events may hit
// them. A graphic needs a UIRect on its object; its rectangle is what it
// covers on screen and what the pointer hit test checks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class UIRect;

class UIGraphic : public Component {
public:
    Color color = Color::White();
    // Pointer events stop at this graphic (its object or the first handler
    // above it gets them); false lets them through to whatever lies below.
    bool raycastTarget = true;

    // The UIRect on the same object, or nullptr.
    UIRect* Rect() const;
    // The colour as drawn: its alpha times the alpha of every group above (AlphaGroup.h).
    Color DrawColor() const;
    // Enabled, on an active object, and a raycast target.
    bool IsRaycastTarget() const { return raycastTarget && IsActiveAndEnabled(); }
};

}  // namespace engine
