/*
 * Scrolls by shifting the content's anchoredPosition. Bounds and corrections are worked out in the
 * viewport's space, and MoveContent converts them through canvas units into the space of the
 * content's parent, where anchoredPosition is measured. A drag records the pointer and the content
 * position at its start, places the content from those two on each move, then adds the correction
 * from ClampOffset. The content is looked up anew on each call, and nothing moves when it is gone.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"

namespace engine {

bool ScrollView::ContentBounds(RectF& bounds) const {
    const UIRect* rect = content.Get();
    if (!rect) return false;
    const UISpace view = UISpaceOf(GameObject());
    if (!view.toCanvas.Invertible()) return false;
    const Affine2 toView = view.toCanvas.Inverse();
    // The content may be turned or scaled against the viewport, so the result is the upright box
    // around its four transformed corners.
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    Vec2 lo = toView.Apply(corners[0]);
    Vec2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = toView.Apply(corners[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = RectF{lo, hi - lo};
    return true;
}

Vec2 ScrollView::NormalizedPosition() const {
    RectF bounds;
    if (!ContentBounds(bounds)) return Vec2(0, 0);
    const RectF view = UISpaceOf(GameObject()).rect;
    Vec2 out(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.size[axis] - view.size[axis];
        // With a viewport from 0 to 100 and content from -50 to 250, room is 200 and the position
        // is (0 - -50) / 200 = 0.25.
        if (room > 0) out[axis] = (view.min[axis] - bounds.min[axis]) / room;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(const Vec2& position) {
    RectF bounds;
    if (!ContentBounds(bounds)) return;
    const RectF view = UISpaceOf(GameObject()).rect;
    Vec2 offset(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = bounds.size[axis] - view.size[axis];
        if (room <= 0) continue;
        // The reverse of NormalizedPosition: for the same 300-long content, 0.25 wants the low
        // edge at 0 - 0.25 * 200 = -50.
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
        offset[axis] = wantedMin - bounds.min[axis];
    }
    MoveContent(offset);
}

void ScrollView::MoveContent(Vec2 offset) {
    UIRect* rect = content.Get();
    if (!rect) return;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    if (offset == Vec2(0, 0)) return;
    const Transform* parent = rect->GetTransform().Parent();
    if (!parent) return;
    const UISpace parentSpace = UISpaceOf(parent->Object());
    if (!parentSpace.toCanvas.Invertible()) return;
    // The offset is a displacement, so it goes through ApplyVector in both conversions; applying
    // it as a point would add the spaces' origins to the move.
    const Vec2 inCanvas = UISpaceOf(GameObject()).toCanvas.ApplyVector(offset);
    rect->anchoredPosition += parentSpace.toCanvas.Inverse().ApplyVector(inCanvas);
}

Vec2 ScrollView::ClampOffset() const {
    RectF bounds;
    const UIRect* rect = content.Get();
    if (!rect || !ContentBounds(bounds)) return Vec2(0, 0);
    const RectF view = UISpaceOf(GameObject()).rect;
    Vec2 offset(0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        float lo = bounds.min[axis];
        float hi = bounds.Max()[axis];
        const float room = view.size[axis] - bounds.size[axis];
        // Smaller content counts as viewport-sized around its pivot, so it
        // rests where its pivot puts it instead of at an edge.
        if (room > 0) {
            // A viewport from 0 to 100 and content from 10 to 50 with pivot 0.5 leave room 60, so
            // the span widens to -20..80. Its high edge then lacks 20, and the move by 20 centres
            // the content at 30..70.
            lo -= room * rect->pivot[axis];
            hi += room * (1 - rect->pivot[axis]);
        }
        // The span is at least as long as the viewport by now, so at most one of its edges can
        // leave a gap.
        if (lo > view.min[axis]) {
            offset[axis] = view.min[axis] - lo;
        } else if (hi < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - hi;
        }
    }
    return offset;
}

bool ScrollView::PointerInContentParent(const Vec2& screen, Vec2& local) const {
    const UIRect* rect = content.Get();
    const Transform* parent = rect ? rect->GetTransform().Parent() : nullptr;
    return parent && ScreenPointToLocalPoint(parent->Object(), screen, local);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = false;
    // From where the press began, so the content stays under the finger
    // instead of losing the distance the drag threshold took.
    if (!content || !PointerInContentParent(event.pressPosition, dragStartPointer)) return;
    dragStartPosition = content->anchoredPosition;
    dragContent = content;
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    UIRect* rect = content.Get();
    Vec2 pointer;
    // The recorded start belongs to the content the drag began on; applied to another rectangle it
    // would make that one jump.
    if (!dragging || !rect || content != dragContent || !PointerInContentParent(event.position, pointer)) return;
    // Measured from the drag's start rather than summed from small moves, so distance cut off by
    // clamping does not build up and the content meets the pointer again on the way back.
    const Vec2 wanted = dragStartPosition + (pointer - dragStartPointer);
    if (horizontal) rect->anchoredPosition.x = wanted.x;
    if (vertical) rect->anchoredPosition.y = wanted.y;
    // Has to follow the writes above, because ClampOffset measures the content where it now lies.
    MoveContent(ClampOffset());
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

ENGINE_REGISTER_COMPONENT(ScrollView) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("clipContent", &ScrollView::clipContent);
}

}  // namespace engine
