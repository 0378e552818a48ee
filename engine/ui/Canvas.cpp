/*
 * Works out how many screen pixels one canvas unit covers, and derives the canvas size and its
 * centred rectangle from that. Both are computed from the current screen size at each call, so a
 * changed screen or setting takes effect without any refresh.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIInput.h"

namespace engine {

float CanvasScaleFactor(const Vec2& screen, const Vec2& reference, float matchWidthOrHeight) {
    // A scale of 1 keeps zero and negative sizes out of the divisions and logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space makes a screen twice as wide and half as tall come
    // out at scale 1 for t = 0.5, as a plain average would not.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    // A 2160 x 1920 screen against 1080 x 1920 has byWidth 1 and byHeight 0: t = 0 gives 2, t = 1
    // gives 1 and t = 0.5 about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

float CanvasScaleFactor(const Vec2& screen, const Vec2& reference, CanvasScaleMode mode, float matchWidthOrHeight) {
    if (mode == CanvasScaleMode::MatchWidthOrHeight) return CanvasScaleFactor(screen, reference, matchWidthOrHeight);
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // The same 2160 x 1920 screen gives min(2, 1) = 1, so the canvas grows to 2160 units across.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::ScaleFactor() const {
    return CanvasScaleFactor(UIInputOf(GetWorld()).ScreenSize(), referenceResolution, scaleMode, matchWidthOrHeight);
}

void Canvas::Awake() { DefaultFont(); }

Vec2 Canvas::Size() const {
    // The screen looked up once (a system lookup), for the size and its scale alike.
    const Vec2 screen = UIInputOf(GetWorld()).ScreenSize();
    return screen / CanvasScaleFactor(screen, referenceResolution, scaleMode, matchWidthOrHeight);
}

RectF Canvas::LocalRect() const {
    const Vec2 size = Size();
    return RectF{-size * 0.5f, size};
}

Canvas* Canvas::Of(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform; t; t = t->Parent()) {
        // The climb goes on after a hit, so that a higher enabled canvas replaces a nested one.
        if (Canvas* c = t->Object().GetComponent<Canvas>(); c && c->Enabled()) found = c;
    }
    return found;
}

ENGINE_REGISTER_ENUM(CanvasScaleMode, {{"MatchWidthOrHeight", CanvasScaleMode::MatchWidthOrHeight},
                                        {"Expand", CanvasScaleMode::Expand}});

ENGINE_REGISTER_COMPONENT(Canvas) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
