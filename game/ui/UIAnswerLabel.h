#pragma once
// One character's answer during judging: the answer text, the verdict (the
// letter count or "X") and a mask bar that sweeps across the answer, green
// for a right answer and red for a wrong one.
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

    void Start() override;
    // Resets the mask and sweeps it; a sweep already running goes on beside it.
    void GoMaskImg();
    engine::Routine GoMaskImgThread();

private:
    int judgeTextCount = 0;
    float runTimeInterval = 0.01f;
    float currentTime = 0;
};
