#pragma once
// A bar showing a value in 0..1 through the slider on the same object.
#include "engine/core/Component.h"

namespace engine {
class Slider;
}

class UIHealthBar : public engine::Component {
public:
    float Value() const { return value; }
    // Clamped to 0..1; the bar follows.
    void SetValue(float v);

private:
    engine::Ref<engine::Slider> slider;
    float value = 0;
};
