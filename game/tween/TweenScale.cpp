/*
 * Turns a tweened triple into the object's local scale. The start side is written in Awake;
 * SetState then starts a tween that steps through SetValue and ends in a completion handler, which
 * may chain the out tween, or destroy or deactivate the object.
 */
#include "tween/TweenScale.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenScale) {
    TweenScale::DescribeCommon(type);
    type.Field("activeWhenIn", &TweenScale::activeWhenIn)
        .Field("disactiveWhenOut", &TweenScale::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenScale::destroyWhenOut)
        .Field("x", &TweenScale::x)
        .Field("y", &TweenScale::y)
        .Field("z", &TweenScale::z)
        .Field("relative", &TweenScale::relative)
        .Field("ignoreTimeScale", &TweenScale::ignoreTimeScale)
        .Field("triggerOutWhenInComplete", &TweenScale::triggerOutWhenInComplete);
}

// A scale left at its defaults is flat in z when in: kept as authored data expects.
TweenScale::TweenScale() { valueIn = engine::Vec3(1, 1, 0); }

engine::Vec3 TweenScale::OriginScale() {
    if (!originScaleSetted) {
        originScaleSetted = true;
        originScale = GetTransform().LocalScale();
    }
    return originScale;
}

void TweenScale::Awake() { ApplyStartState(); }

void TweenScale::SetState(bool value) {
    if (value == state) return;
    // Only the way in wakes the object, and it does so before the tween is created.
    if (activeWhenIn && value) GameObject().SetActive(true);
    state = value;
    StartTween(value, value ? timeIn : timeOut, ignoreTimeScale);
}

void TweenScale::SetValue(const engine::Vec3& value) {
    curValue = value;
    // The offset is added, not multiplied: an origin of 2 with a value of 1 gives 3.
    const engine::Vec3 origin = relative ? OriginScale() : engine::Vec3(0, 0, 0);
    engine::Vec3 scale = GetTransform().LocalScale();
    if (x) scale.x = value.x + origin.x;
    if (y) scale.y = value.y + origin.y;
    if (z) scale.z = value.z + origin.z;
    GetTransform().SetLocalScale(scale);
}

void TweenScale::OnInComplete() {
    onInComplete.Invoke();
    // SetState has already stored true, so Out passes its guard and plays from valueIn. If a
    // listener has just called Out itself, the state is false and this does nothing.
    if (triggerOutWhenInComplete) Out();
}

void TweenScale::OnOutComplete() {
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
