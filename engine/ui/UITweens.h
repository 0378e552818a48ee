#pragma once
// Tween shortcuts for UI components, on the world's tween pool (Tweening.h).
// Each targets the component's object, so it is discarded silently once the
// object is gone, and it does nothing once the component alone is destroyed.
// One-axis tweens read the other axis afresh at every update and leave it to
// whoever else moves it. Chain settings on the returned handle as usual.
#include "engine/core/Math.h"
#include "engine/tweening/Tween.h"

namespace engine {

class AlphaGroup;
class UIImage;
class UIRect;
class UIText;

// anchoredPosition to `end`, canvas units.
Tween TweenAnchorPos(UIRect& rect, const Vec2& end, float duration);
Tween TweenAnchorPosX(UIRect& rect, float endX, float duration);
Tween TweenAnchorPosY(UIRect& rect, float endY, float duration);
// sizeDelta to `end`.
Tween TweenSizeDelta(UIRect& rect, const Vec2& end, float duration);
Tween TweenImageColor(UIImage& image, const Color& end, float duration);
// The colour's alpha alone to `endAlpha`.
Tween TweenImageFade(UIImage& image, float endAlpha, float duration);
Tween TweenTextColor(UIText& text, const Color& end, float duration);
Tween TweenTextFade(UIText& text, float endAlpha, float duration);
Tween TweenGroupAlpha(AlphaGroup& group, float endAlpha, float duration);

}  // namespace engine
