#pragma once
// A quiz panel that slides between two local positions and, on request, also
// scales between two scales. The last call wins: each move stops the panel's
// move (and a scale its scale) still running, so a slide-in right after a
// slower slide-out ends in, and the tip bar's last request is what shows.
// With reduced motion the panel does not slide: it fades in and out on its
// alpha group, in place.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tweening/Tween.h"

namespace engine {
class UIText;
}

class TestUIPage : public engine::Component {
public:
    float inTime = 0;
    float outTime = 0;
    engine::Vec3 inPos{0, 0, 0};
    engine::Vec3 outPos{0, 0, 0};
    engine::Vec3 scaleInVal{0, 0, 0};
    engine::Vec3 scaleOutVal{0, 0, 0};
    engine::Ref<engine::UIText> contentText;

    void PageIn();
    void PageOut();
    void PageScaleIn();
    void PageScaleOut();
    // Authoring aids: keep the panel's current local position as its in or out position.
    void RecordInPos();
    void RecordOutPos();

private:
    void MoveTo(const engine::Vec3& position, float duration);
    void ScaleTo(const engine::Vec3& scale, float duration);
    void FadeTo(float alpha, float duration);
    void FadeIn();
    void FadeOut();

    // The running move (a slide, or the jump out at the end of a fade), scale and fade.
    engine::Tween moveTween;
    engine::Tween scaleTween;
    engine::Tween alphaTween;
};
