#pragma once
// A quiz panel that slides between two local positions and, on request, also
// scales between two scales. Nothing stops a move still running: the move
// started last prevails until the earlier one ends.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
};
