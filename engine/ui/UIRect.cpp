/*
 * Lays out UI elements from their anchors and maps points between their own space, the canvas and
 * the screen. UISpaceOf climbs to the canvas object and comes back down, and at each step
 * ChildUISpace combines the layout, the transform and the parent's map. The size, position and hit
 * queries build on that result. No space is kept between calls, so each query walks the ancestors
 * again and follows changes to the layout values at once.
 */
#include "engine/ui/UIRect.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"

namespace engine {

// --- Spaces ---

UISpace ChildUISpace(const UISpace& parent, const SceneObject& child) {
    UISpace space;
    space.canvas = parent.canvas;
    const Vec3& local = child.transform.LocalPosition();
    Vec2 origin(local.x, local.y);
    if (const UIRect* rect = child.GetComponent<UIRect>()) {
        space.rect = rect->LocalRectIn(parent.rect);
        // Layout and transform offsets add up: a pivot laid out at (0, -40) with a local position
        // of (10, 0) ends at (10, -40).
        origin += rect->LayoutPositionIn(parent.rect);
    }
    // The child's own map applies first and the parent's after it, so a parent's scale and turn
    // also act on the child's offset.
    space.toCanvas = parent.toCanvas * Affine2::FromTransform(child.transform, origin);
    return space;
}

namespace {

// The space of `object` walked down from `top` (the canvas object, whose
// space is `topSpace`), or from the root when there is no canvas; one step
// per object and nothing kept on the heap.
UISpace SpaceBelow(const SceneObject& object, const SceneObject* top, const UISpace& topSpace) {
    if (&object == top) return topSpace;
    const Transform* parent = object.transform.Parent();
    // The recursion ends at the canvas object. Without a canvas it runs past the root, which is
    // then laid out in the empty rectangle of the default space.
    return ChildUISpace(parent ? SpaceBelow(parent->Object(), top, topSpace) : topSpace, object);
}

}  // namespace

UISpace UISpaceOf(const SceneObject& object) {
    Canvas* canvas = Canvas::Of(object);
    if (!canvas) return SpaceBelow(object, nullptr, UISpace{});
    // A screen canvas covers the screen wherever its object's transform says it is.
    // Its rectangle and map as LocalRect() and LocalToCanvas() give them, from one read of its size.
    const Vec2 size = canvas->Size();
    UISpace top;
    // The rectangle is centred on the origin and the map shifts it by half its size, so canvas
    // coordinates start at the lower-left corner: for 1080 x 1920, (-540, -960) maps to (0, 0).
    top.rect = RectF{-size * 0.5f, size};
    top.toCanvas = Affine2::Translation(size * 0.5f);
    top.canvas = canvas;
    return SpaceBelow(object, &canvas->GameObject(), top);
}

bool ScreenPointToLocalPoint(const SceneObject& object, const Vec2& screen, Vec2& local) {
    const UISpace space = UISpaceOf(object);
    // On failure the output is left untouched, so callers must test the result before reading it.
    if (!space.canvas || !space.toCanvas.Invertible()) return false;
    local = space.toCanvas.Inverse().Apply(space.canvas->ScreenToCanvas(screen));
    return true;
}

bool RectCenterOnScreen(const SceneObject& object, Vec2& screen) {
    const UISpace space = UISpaceOf(object);
    if (!space.canvas) return false;
    screen = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.rect.Center()));
    return true;
}

bool RectOnScreen(const SceneObject& object, RectF& screen) {
    const UISpace space = UISpaceOf(object);
    if (!space.canvas) return false;
    const RectF& r = space.rect;
    const Vec2 corners[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
    // The bounds start inside out, so the first corner sets both. At scale 1, a 100 x 100 square
    // turned by 45 degrees gives bounds about 141 wide.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : corners) {
        const Vec2 p = space.canvas->CanvasToScreen(space.toCanvas.Apply(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    screen = RectF{lo, hi - lo};
    return true;
}

// --- UIRect ---

RectF UIRect::LocalRectIn(const RectF& parentRect) const {
    const Vec2 lower = parentRect.min + parentRect.size * anchorMin;
    const Vec2 upper = parentRect.min + parentRect.size * anchorMax;
    // In a parent 400 wide, anchors at 0 and 1 with a sizeDelta of -20 give a width of 380; a
    // pivot of 0.5 then puts the left edge at -190.
    const Vec2 size = upper - lower + sizeDelta;
    return RectF{-size * pivot, size};
}

Vec2 UIRect::LayoutPositionIn(const RectF& parentRect) const {
    const Vec2 lower = parentRect.min + parentRect.size * anchorMin;
    const Vec2 upper = parentRect.min + parentRect.size * anchorMax;
    // With a parent spanning -200 to 200, anchors at 0 and 1 and a pivot of 0.25, the reference
    // point is at -100 before anchoredPosition is added.
    return lower + (upper - lower) * pivot + anchoredPosition;
}

bool UIRect::IsCanvasRoot() const {
    const Canvas* canvas = Canvas::Of(GameObject());
    return canvas && &canvas->GameObject() == &GameObject();
}

RectF UIRect::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    return parent ? UISpaceOf(parent->Object()).rect : RectF{};
}

RectF UIRect::LocalRect() const {
    // Tested first because the canvas object takes its size from the canvas, not from its anchors.
    if (IsCanvasRoot()) return Canvas::Of(GameObject())->LocalRect();
    return LocalRectIn(ParentRect());
}

RectF UIRect::RectInParent() const {
    if (IsCanvasRoot()) return LocalRect();
    const RectF parent = ParentRect();
    RectF rect = LocalRectIn(parent);
    rect.min += LayoutPositionIn(parent);
    return rect;
}

void UIRect::SetLocalPosition(const Vec3& local) {
    const RectF parent = IsCanvasRoot() ? RectF{} : ParentRect();
    // Adds only the difference from the present layout position: with the pivot laid out at x 30
    // and 50 asked for, anchoredPosition.x grows by 20. The anchors stay as they are.
    anchoredPosition += Vec2(local) - LayoutPositionIn(parent);
    GetTransform().SetLocalPosition(Vec3(0, 0, local.z));
}

void UIRect::SetWidth(float width) {
    if (IsCanvasRoot()) return;
    // Solves the size formula of LocalRectIn for sizeDelta: a width of 300 in a parent 400 wide
    // gives -100 with anchors at 0 and 1, and 300 with equal anchors.
    sizeDelta.x = width - ParentRect().size.x * (anchorMax.x - anchorMin.x);
}

void UIRect::SetHeight(float height) {
    if (IsCanvasRoot()) return;
    sizeDelta.y = height - ParentRect().size.y * (anchorMax.y - anchorMin.y);
}

UISpace UIRect::Space() const { return UISpaceOf(GameObject()); }

void UIRect::GetWorldCorners(Vec2 corners[4]) const {
    const UISpace space = Space();
    const Vec2 lo = space.rect.min;
    const Vec2 hi = space.rect.Max();
    corners[0] = space.toCanvas.Apply(lo);
    corners[1] = space.toCanvas.Apply(Vec2(lo.x, hi.y));
    corners[2] = space.toCanvas.Apply(hi);
    corners[3] = space.toCanvas.Apply(Vec2(hi.x, lo.y));
}

bool UIRect::ScreenPointToLocalPoint(const Vec2& screen, Vec2& local) const {
    return engine::ScreenPointToLocalPoint(GameObject(), screen, local);
}

bool UIRect::ContainsScreenPoint(const Vec2& screen) const {
    Vec2 local;
    // The order of the tests matters: the local point has no value until the conversion has
    // succeeded.
    return ScreenPointToLocalPoint(screen, local) && LocalRect().Contains(local);
}

ENGINE_REGISTER_COMPONENT(UIRect) {
    type.Field("anchorMin", &UIRect::anchorMin)
        .Field("anchorMax", &UIRect::anchorMax)
        .Field("pivot", &UIRect::pivot)
        .Field("anchoredPosition", &UIRect::anchoredPosition)
        .Field("sizeDelta", &UIRect::sizeDelta);
}

}  // namespace engine
