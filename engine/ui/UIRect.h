#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle (the next
// object up: another UIRect, or the canvas).
//
// The anchors mark two points of the parent's rectangle as fractions of it
// (0,0 its lower-left, 1,1 its upper-right); the element's size is the span
// between them plus `sizeDelta`, so equal anchors give a fixed size and
// spread anchors stretch with the parent. The pivot is the element's own
// origin, as a fraction of its size; `anchoredPosition` places the pivot
// relative to the anchors' reference point (the anchors blended by the pivot).
//
// The object's Transform stays in charge of what it always meant: its local
// position, rotation and scale apply on top of the anchored layout, about the
// pivot. So a panel that slides by tweening its local position, or pops by
// tweening its scale, moves and scales its whole subtree, while a tween of the
// anchored position moves it within the layout; the two never overwrite each
// other. For an element anchored at its parent's pivot with anchoredPosition
// (0, 0), the local position is the pivot's position in the parent's space,
// exactly as for a plain object. The transform's z is ignored.
#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;
class SceneObject;

// Where an object sits on its canvas.
struct UISpace {
    // The object's rectangle in its own space (origin at its pivot).
    RectF rect;
    // From the object's own space to canvas coordinates.
    Affine2 toCanvas;
    // nullptr when the object is on no canvas; toCanvas then chains its local transforms only.
    Canvas* canvas = nullptr;
};

class UIRect : public Component {
public:
    // --- Layout values (scene data) ---
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // Canvas units from the anchors' reference point to the pivot.
    Vec2 anchoredPosition{0, 0};
    // Canvas units added to the span between the anchors.
    Vec2 sizeDelta{100, 100};

    // --- Size ---
    // The rectangle in the element's own space (origin at the pivot). On the
    // canvas object itself it is the canvas, whatever the values above say.
    RectF LocalRect() const;
    // The rectangle in the parent's space where the layout puts it, before the
    // transform's local position, rotation and scale.
    RectF RectInParent() const;
    Vec2 Size() const { return LocalRect().size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Places the pivot at `local` in the parent's space, as setting a plain
    // object's local position would: the anchored position takes the whole
    // offset and the transform's own x and y go back to 0, so a later tween of
    // the anchored position starts from where the element stands.
    void SetLocalPosition(const Vec3& local);
    // Changes sizeDelta so that the element is `width` wide with its current
    // anchors and parent; the height is kept. Ignored on the canvas object.
    void SetWidth(float width);
    void SetHeight(float height);

    // --- Given the parent's rectangle (layout code that walks a tree) ---
    RectF LocalRectIn(const RectF& parentRect) const;
    // The pivot's position in the parent's space from the layout alone,
    // before the transform's local position is added.
    Vec2 LayoutPositionIn(const RectF& parentRect) const;

    // --- Canvas ---
    UISpace Space() const;
    // The rectangle's corners in canvas coordinates: lower-left, upper-left,
    // upper-right, lower-right (turned and scaled with the transforms above).
    void GetWorldCorners(Vec2 corners[4]) const;
    // The screen point in this element's own space (origin at the pivot).
    // False when the element is on no canvas or is squashed to nothing (scale 0).
    bool ScreenPointToLocalPoint(const Vec2& screen, Vec2& local) const;
    bool ContainsScreenPoint(const Vec2& screen) const;

private:
    // The parent's rectangle, or an empty one at the origin for a root.
    RectF ParentRect() const;
    bool IsCanvasRoot() const;
};

// --- Spaces of any object (an element, a plain object between elements, the canvas) ---

// The object's rectangle and its map to canvas coordinates. A plain object
// without UIRect has an empty rectangle at its origin.
UISpace UISpaceOf(const SceneObject& object);
// The space of `child` given its parent's; walking down a tree this way costs
// one step per object instead of a walk to the root.
UISpace ChildUISpace(const UISpace& parent, const SceneObject& child);
// As UIRect::ScreenPointToLocalPoint, for any object on a canvas.
bool ScreenPointToLocalPoint(const SceneObject& object, const Vec2& screen, Vec2& local);
// The screen point of the object's rectangle centre (its canvas's units scaled
// to the screen); false when the object is on no canvas.
bool RectCenterOnScreen(const SceneObject& object, Vec2& screen);
// The object's rectangle on screen in pixels (lower-left origin, y up): the
// bounds of its four corners, so turned or scaled rectangles are covered;
// false when the object is on no canvas.
bool RectOnScreen(const SceneObject& object, RectF& screen);

}  // namespace engine
