#pragma once
// Which UI object a screen point falls on. Canvases draw in ascending
// sortingOrder (ties in the order the canvases were made, which for a
// loaded scene is scene order), each depth first: an object before its
// children, children in sibling order. The last drawn is on top, so the
// search runs backwards and the first raycast target that contains the
// point wins.
//
// A raycast target is an active object with an enabled UIImage or UIText
// whose raycastTarget is set; it is skipped below an AlphaGroup with
// blocksRaycasts off, and outside the viewport of a clipping ScrollView.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class SceneObject;
class World;

// The active, enabled root canvases (none nested in another), first drawn first.
std::vector<Canvas*> CanvasesInDrawOrder(const World& world);
// The topmost raycast target under `screen` (pixels), or nullptr.
SceneObject* RaycastUi(const World& world, const Vec2& screen);

}  // namespace engine
