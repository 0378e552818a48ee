/*
 * Finds the topmost UI object under a screen point by searching in reverse draw order. RaycastUi
 * takes the sorted canvases from the last one back and converts the point to each one's
 * coordinates. HitIn then walks that canvas's tree, handing each child its space and the blocked
 * state on the way down, and the first hit ends the search.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

// A canvas draws on its own when it is on, on an active object, and no
// enabled canvas above it takes it in as an ordinary element.
bool DrawsOnItsOwn(const Canvas& canvas) {
    return canvas.Enabled() && canvas.GameObject().ActiveInHierarchy() && Canvas::Of(canvas.GameObject()) == &canvas;
}

bool HasRaycastTarget(const SceneObject& object) {
    for (UIGraphic* graphic : object.GetComponents<UIGraphic>()) {
        if (graphic->IsRaycastTarget()) return true;
    }
    return false;
}

bool ClipsChildren(const SceneObject& object) {
    const ScrollView* view = object.GetComponent<ScrollView>();
    return view && view->clipContent && view->Enabled();
}

SceneObject* HitIn(SceneObject& object, const UISpace& space, const Vec2& point, bool blocked) {
    for (AlphaGroup* group : object.GetComponents<AlphaGroup>()) {
        if (!group->Enabled()) continue;
        // A group that ignores its parents starts afresh and can make its subtree hittable under a
        // blocked parent. For other groups blocking adds up: one with blocksRaycasts on does not
        // lift a block from above.
        blocked = group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
    }
    // The point is taken into the object's own space, so turned and scaled rectangles are tested
    // exactly. A squashed object cannot be hit itself.
    const bool inside = space.toCanvas.Invertible() && space.rect.Contains(space.toCanvas.Inverse().Apply(point));
    // Children may stick out of their parent's rectangle, so a miss on the parent skips them only
    // when it clips its content.
    if (inside || !ClipsChildren(object)) {
        const std::vector<Transform*>& children = object.transform.Children();
        for (size_t i = children.size(); i-- > 0;) {
            SceneObject& child = children[i]->Object();
            if (!child.ActiveSelf()) continue;
            if (SceneObject* hit = HitIn(child, ChildUISpace(space, child), point, blocked)) return hit;
        }
    }
    // Tested after the children, which draw on top of it. A block is applied here and not before
    // the descent, because a group further down may lift it.
    return !blocked && inside && HasRaycastTarget(object) ? &object : nullptr;
}

}  // namespace

std::vector<Canvas*> CanvasesInDrawOrder(const World& world) {
    // The world keeps the list: a tap costs the same whatever the scene's size.
    std::vector<Canvas*> canvases;
    for (Component* c : world.ComponentsOfType<Canvas>()) {
        Canvas* canvas = static_cast<Canvas*>(c);
        if (DrawsOnItsOwn(*canvas)) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

SceneObject* RaycastUi(const World& world, const Vec2& screen) {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder(world);
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas& canvas = *canvases[i];
        UISpace space;
        space.rect = canvas.LocalRect();
        space.toCanvas = canvas.LocalToCanvas();
        space.canvas = &canvas;
        // Groups above the canvas object count too.
        const Transform* parent = canvas.GetTransform().Parent();
        const bool blocked = parent && !GroupsBlockRaycasts(parent->Object());
        if (SceneObject* hit = HitIn(canvas.GameObject(), space, canvas.ScreenToCanvas(screen), blocked)) return hit;
    }
    return nullptr;
}

}  // namespace engine
