#pragma once
// Blends its object's post-processing volume between an out and an in weight.
// Values are absolute, offsets from the origin (relative) or factors of it
// (multiplier); relative wins when both are set.
#include "engine/render/PostProcessVolume.h"
#include "tween/TweenValue.h"

class TweenPPVWeight : public TweenValue<TweenPPVWeight, float> {
public:
    TweenPPVWeight();

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool relative = false;
    bool multiplier = false;
    bool ignoreTimeScale = true;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // The volume's weight when first needed, captured once; 0 without a volume.
    float OriginValue();
    float TimeIn() const { return timeIn; }
    void SetTimeIn(float value) { timeIn = value; }
    float TimeOut() const { return timeOut; }
    void SetTimeOut(float value) { timeOut = value; }

    void Awake() override;
    void Start() override;
    void SetState(bool value);
    void SetValue(float value);
    void OnInComplete();
    void OnOutComplete();

private:
    float originValue = 0;
    bool originValueSetted = false;
    engine::Ref<engine::PostProcessVolume> volume;
    bool ignoreStartState = false;
};
