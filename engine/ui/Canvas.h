#pragma once
// The root of a UI tree, drawn over the whole screen. Everything below it is
// laid out in canvas units: the reference resolution scaled to the screen.
//
// Canvas coordinates run from (0, 0) at the screen's lower-left corner to
// Size() at its upper-right, y up; screen coordinates are pixels the same way
// round (the desktop backend flips the window system's top-left y). The
// canvas object's own space has its origin at the canvas centre, so children
// anchored at the middle sit at the middle of the screen.
#include "engine/core/Component.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

// Portrait phones: the resolution every scene is laid out for.
inline const Vec2 REFERENCE_RESOLUTION{1080, 1920};

// How the reference resolution meets a screen of another shape.
enum class CanvasScaleMode {
    // Scales by width, by height or a blend of the two (matchWidthOrHeight).
    MatchWidthOrHeight,
    // The smaller of the width and height scales: the whole reference stays
    // on screen whatever its shape, and the other axis gets the extra room.
    Expand,
};

class Canvas : public Component {
public:
    // The canvas units scenes are laid out in; the screen shows this much when its aspect matches.
    Vec2 referenceResolution = REFERENCE_RESOLUTION;
    // 0 scales by width, 1 by height, between blends the two logarithmically.
    // Width by default: on a taller phone the extra room goes to the height
    // and rows laid out across the screen (a keyboard, a bar of entries) still fit.
    float matchWidthOrHeight = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    // Canvases draw in ascending order (ties: the order they were made in); the last drawn gets pointer events first.
    int sortingOrder = 0;

    // Reads the label font while the scene loads, so the first frame that
    // measures a label does not pay for it.
    void Awake() override;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units: the screen size over ScaleFactor().
    Vec2 Size() const;
    Vec2 ScreenToCanvas(const Vec2& screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(const Vec2& canvas) const { return canvas * ScaleFactor(); }
    // The canvas rectangle in the canvas object's own space (origin at the centre).
    RectF LocalRect() const;
    // From the canvas object's own space to canvas coordinates.
    Affine2 LocalToCanvas() const { return Affine2::Translation(Size() * 0.5f); }

    // The canvas `object` is drawn on: the top-most enabled canvas among the
    // object and its ancestors, or nullptr. A canvas nested in another is
    // laid out as an ordinary element of the outer one.
    static Canvas* Of(const SceneObject& object);
};

// Screen pixels per canvas unit for a screen and a canvas's settings.
float CanvasScaleFactor(const Vec2& screen, const Vec2& reference, float matchWidthOrHeight);
float CanvasScaleFactor(const Vec2& screen, const Vec2& reference, CanvasScaleMode mode, float matchWidthOrHeight);

}  // namespace engine
