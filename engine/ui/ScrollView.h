#pragma once
// A viewport (the scroll view's own rectangle) over a content rectangle that
// the pointer drags. While dragged, the content is held so that it covers
// the viewport when larger, and stays inside it, where its pivot puts it,
// when smaller. Code and tweens may place the content anywhere; only drags
// and SetNormalizedPosition clamp. Without content (unset or destroyed) the
// view scrolls nothing, so the content can be switched at any time.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class UIRect;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // What scrolls; any descendant of the scroll view.
    Ref<UIRect> content;
    bool horizontal = true;
    bool vertical = true;
    // Pointer hits outside the viewport miss the content (drawing clips it too).
    bool clipContent = true;

    bool IsDragging() const { return dragging; }
    // Per axis, 0 with the content's low edge (left, bottom) at the viewport's
    // and 1 with its high edge at the viewport's; 0 on an axis where the
    // content is no larger than the viewport, and (0, 0) without content.
    Vec2 NormalizedPosition() const;
    // Moves the content on the enabled axes; each value is clamped to 0..1.
    void SetNormalizedPosition(const Vec2& position);
    // The content's rectangle in the viewport's own space; false without content.
    bool ContentBounds(RectF& bounds) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override { dragging = false; }

private:
    // Moves the content by `offset` in viewport units on the enabled axes.
    void MoveContent(Vec2 offset);
    // The move that brings the dragged content back within bounds.
    Vec2 ClampOffset() const;
    bool PointerInContentParent(const Vec2& screen, Vec2& local) const;

    bool dragging = false;
    // The content the drag began on; a drag ends when the content is switched.
    Ref<UIRect> dragContent;
    Vec2 dragStartPointer{0, 0};
    Vec2 dragStartPosition{0, 0};
};

}  // namespace engine
