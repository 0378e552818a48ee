#pragma once
// One HUD item: "+ n" that plays its sound, floats, fades and scales through
// its steps in real time, then destroys itself. Move i -> i + 1 takes step i's
// time and easing; the last step's are not used.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sched/Routine.h"
#include "engine/tweening/Ease.h"

namespace engine {
class UIText;
}
class AudioData;

class UIHudItem : public engine::Component {
public:
    struct StepInfo {
        float alpha = 1;
        float scale = 1;
        // Anchored position.
        engine::Vec2 offset{0, 0};
        engine::Ease ease = engine::Ease::Linear;
        // Seconds of the move from this step to the next.
        float time = 0;
    };

    engine::Ref<engine::UIText> text;
    std::shared_ptr<AudioData> audio;
    std::vector<StepInfo> stepInfos;

    int Point() const { return point; }
    // Shows "+ " and the value.
    void SetPoint(int value);
    // Plays the sound, then starts PlayAnimation, whose first move begins at once.
    void In();
    engine::Routine PlayAnimation();

private:
    int point = 0;
};
