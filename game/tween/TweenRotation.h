#pragma once
// Turns its object between an out and an in local rotation, given as Euler
// angles in degrees and tweened angle by angle (no shortest-path rule).
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "tween/TweenValue.h"

class TweenRotation : public TweenValue<TweenRotation, engine::Vec3> {
public:
    TweenRotation();

    bool x = true;
    bool y = true;
    bool z = true;
    // Values are offsets from the origin angles.
    bool relative = false;
    bool ignoreTimeScale = true;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // The object's own transform, looked up once.
    engine::Transform& Trans();
    // The local Euler angles, captured once at first use.
    engine::Vec3 OriginRot();

    void Start() override;
    void SetState(bool value);
    void SetValue(const engine::Vec3& value);
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Vec3 originRot{0, 0, 0};
    bool originRotSetted = false;
    engine::Transform* trans = nullptr;
};
