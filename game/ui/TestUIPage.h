#pragma once
// A quiz panel that slides between two local positions and, on request, also
// scales between two scales. Nothing stops a move still running: the move
// started last prevails until the earlier one ends. With reduced motion the
// panel does not slide: it fades in and out on its alpha group, in place.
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
    void FadeIn();
    void FadeOut();

    // The jump out at the end of a fade, dropped when the panel comes back first.
    engine::Tween pendingJump;
};
