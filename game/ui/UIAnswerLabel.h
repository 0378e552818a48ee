#pragma once
// One character's answer during judging: the answer text, the verdict (the
// letter count or "X") and a mask bar that sweeps across the answer, a light
// green for a right answer and a darker red for a wrong one, so the two part
// by lightness too, with a tick or a cross beside the verdict.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sched/Routine.h"

namespace engine {
class UIImage;
class UIText;
}

class UIAnswerLabel : public engine::Component {
public:
    engine::Vec2 increaseSize{0, 0};
    engine::Vec2 changeIncreaseSize{0, 0};
    float letterSize = 0;
    bool answerIsRight = false;
    engine::Ref<engine::UIText> answerContentText;
    engine::Ref<engine::UIText> judgeText;
    engine::Ref<engine::UIImage> maskImg;
    // Shows "✓" or "✗" as the sweep starts; none = no mark.
    engine::Ref<engine::UIText> markText;
    engine::Color rightColor{0.45f, 0.92f, 0.45f, 1};
    engine::Color wrongColor{0.86f, 0.12f, 0.12f, 1};

    void Start() override;
    // Resets the mask and sweeps it; a sweep already running goes on beside it.
    void GoMaskImg();
    engine::Routine GoMaskImgThread();

private:
    int judgeTextCount = 0;
    float runTimeInterval = 0.01f;
    float currentTime = 0;
};
