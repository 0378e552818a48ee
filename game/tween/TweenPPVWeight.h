#pragma once
// Blends its object's post-processing volume between an out and an in weight.
// Values are absolute, offsets from the origin (relative) or factors of it
// (multiplier); relative wins when both are set.
#include "engine/render/PostProcessVolume.h"
#include "tween/TweenTargetValue.h"

class TweenPPVWeight : public TweenTargetValue<TweenPPVWeight, engine::PostProcessVolume> {
public:
    TweenPPVWeight() {
        valueIn = 1;
        valueOut = 0;
        timeIn = 1;
        timeOut = 1;
    }

    static float ReadTarget(const engine::PostProcessVolume& t) { return t.weight; }
    static void WriteTarget(engine::PostProcessVolume& t, float value) { t.weight = value; }
};
