/*
 * Builds tweens that animate one value of a UI component, such as a position, a size, a colour or
 * an alpha. Each public function passes a getter and a setter to TweenField, which wraps them
 * around a weak handle and hands them to the tween system. The component is thus looked up anew at
 * every read and write, not held by pointer.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tweening/TweenSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

// A tween of one value of component C reached through `field`, held by a
// weak handle so that a destroyed component is skipped, not touched.
template <class C, class V, class Get, class Set>
Tween TweenField(C& component, const V& end, float duration, Get get, Set set) {
    // Both lambdas copy this handle because they outlive the call; capturing the component by
    // reference would leave them dangling once it is destroyed.
    const Ref<C> ref(&component);
    // With the component gone the getter yields a default V, which never reaches a field because
    // the setter tests the same handle.
    return Tweens()
        .To([ref, get]() -> V { return ref ? get(*ref) : V{}; },
            [ref, set](const V& v) {
                if (C* c = ref.Get()) set(*c, v);
            },
            end, duration)
        .SetTarget(&component.GameObject());
}

}  // namespace

Tween TweenAnchorPos(UIRect& rect, const Vec2& end, float duration) {
    // Writes both axes at each update, so it overwrites whatever an X or Y tween on the same
    // rectangle has set.
    return TweenField(rect, end, duration, [](UIRect& r) { return r.anchoredPosition; },
                      [](UIRect& r, const Vec2& v) { r.anchoredPosition = v; });
}

Tween TweenAnchorPosX(UIRect& rect, float endX, float duration) {
    // The value type is float here, deduced from endX. Only x is assigned, so this can run beside
    // TweenAnchorPosY without either undoing the other.
    return TweenField(rect, endX, duration, [](UIRect& r) { return r.anchoredPosition.x; },
                      [](UIRect& r, const float& v) { r.anchoredPosition.x = v; });
}

Tween TweenAnchorPosY(UIRect& rect, float endY, float duration) {
    return TweenField(rect, endY, duration, [](UIRect& r) { return r.anchoredPosition.y; },
                      [](UIRect& r, const float& v) { r.anchoredPosition.y = v; });
}

Tween TweenSizeDelta(UIRect& rect, const Vec2& end, float duration) {
    return TweenField(rect, end, duration, [](UIRect& r) { return r.sizeDelta; },
                      [](UIRect& r, const Vec2& v) { r.sizeDelta = v; });
}

Tween TweenImageColor(UIImage& image, const Color& end, float duration) {
    // The whole colour is written, alpha included; a fade running on the same image would compete
    // for that alpha.
    return TweenField(image, end, duration, [](UIImage& i) { return i.color; },
                      [](UIImage& i, const Color& v) { i.color = v; });
}

Tween TweenImageFade(UIImage& image, float endAlpha, float duration) {
    return TweenField(image, endAlpha, duration, [](UIImage& i) { return i.color.a; },
                      [](UIImage& i, const float& v) { i.color.a = v; });
}

Tween TweenTextColor(UIText& text, const Color& end, float duration) {
    return TweenField(text, end, duration, [](UIText& t) { return t.color; },
                      [](UIText& t, const Color& v) { t.color = v; });
}

Tween TweenTextFade(UIText& text, float endAlpha, float duration) {
    // Leaves red, green and blue alone, so code that changes only those can act during the fade.
    return TweenField(text, endAlpha, duration, [](UIText& t) { return t.color.a; },
                      [](UIText& t, const float& v) { t.color.a = v; });
}

Tween TweenGroupAlpha(AlphaGroup& group, float endAlpha, float duration) {
    return TweenField(group, endAlpha, duration, [](AlphaGroup& g) { return g.alpha; },
                      [](AlphaGroup& g, const float& v) { g.alpha = v; });
}

}  // namespace engine
