/*
 * Turns a tweened triple of angles into the object's local rotation. Start shows the start side;
 * after that SetState starts a tween whose steps come back through SetValue and whose end raises
 * one of the two events. curValue keeps the value without the origin offset, which is where the
 * next tween starts from.
 */
#include "tween/TweenRotation.h"

#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenRotation) {
    TweenRotation::DescribeCommon(type);
    type.Field("x", &TweenRotation::x)
        .Field("y", &TweenRotation::y)
        .Field("z", &TweenRotation::z)
        .Field("relative", &TweenRotation::relative)
        .Field("ignoreTimeScale", &TweenRotation::ignoreTimeScale);
}

TweenRotation::TweenRotation() { startState = true; }

engine::Transform& TweenRotation::Trans() {
    if (!trans) trans = &GetTransform();
    return *trans;
}

engine::Vec3 TweenRotation::OriginRot() {
    if (!originRotSetted) {
        originRotSetted = true;
        originRot = Trans().LocalEulerAngles();
    }
    return originRot;
}

// No guard: the start state wins over anything written before the first frame.
void TweenRotation::Start() { ApplyStartState(); }

void TweenRotation::SetState(bool value) {
    if (value == state) return;
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

void TweenRotation::SetValue(const engine::Vec3& value) {
    curValue = value;
    // A relative write captures the origin before it changes the angles: with y at 30, a value of
    // 90 gives 120, and later writes still add 30.
    const engine::Vec3 origin = relative ? OriginRot() : engine::Vec3(0, 0, 0);
    engine::Vec3 angles = Trans().LocalEulerAngles();
    if (x) angles.x = value.x + origin.x;
    if (y) angles.y = value.y + origin.y;
    if (z) angles.z = value.z + origin.z;
    Trans().SetLocalEulerAngles(angles);
}

// The state was already stored when the tween began.
void TweenRotation::OnInComplete() { onInComplete.Invoke(); }

void TweenRotation::OnOutComplete() { onOutComplete.Invoke(); }
