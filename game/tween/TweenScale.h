#pragma once
// Scales its object between an out and an in local scale. Unlike its
// siblings it applies its start state at creation, and its completion
// handlers leave the state alone.
#include "engine/core/Math.h"
#include "tween/TweenValue.h"

class TweenScale : public TweenValue<TweenScale, engine::Vec3> {
public:
    TweenScale();

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool x = true;
    bool y = true;
    bool z = true;
    // Values are offsets from the origin scale.
    bool relative = false;
    bool ignoreTimeScale = true;
    bool triggerOutWhenInComplete = false;

    // The local scale, captured once at first use.
    engine::Vec3 OriginScale();

    void Awake() override;
    void SetState(bool value);
    void SetValue(const engine::Vec3& value);
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Vec3 originScale{0, 0, 0};
    bool originScaleSetted = false;
};
