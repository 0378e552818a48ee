/*
 * Moves an object between two positions, through the anchored position when it has a UI rectangle
 * and through the local position otherwise. SetState starts the tween and SetValue places the
 * object, axis by axis. With relative set, values are offsets from an origin captured once, before
 * the first such write, so SetValue must keep its order of rectangle, origin, then write.
 */
#include "tween/TweenPosition.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenPosition) {
    TweenPosition::DescribeCommon(type);
    type.Field("activeWhenIn", &TweenPosition::activeWhenIn)
        .Field("disactiveWhenOut", &TweenPosition::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenPosition::destroyWhenOut)
        .Field("x", &TweenPosition::x)
        .Field("y", &TweenPosition::y)
        .Field("z", &TweenPosition::z)
        .Field("relative", &TweenPosition::relative)
        .Field("ignoreTimeScale", &TweenPosition::ignoreTimeScale)
        .Field("triggerOutWhenInComplete", &TweenPosition::triggerOutWhenInComplete);
}

// A missing rectangle is remembered too, so a plain scene object is searched only once.
engine::UIRect* TweenPosition::RectTrans() {
    if (!rectLookedUp) {
        rectLookedUp = true;
        rectTrans = GameObject().GetComponent<engine::UIRect>();
    }
    return rectTrans.Get();
}

// Captured once so that offsets don't add up: from an origin x of 100, values 20 and then 30 give
// 120 and 130, not 150.
engine::Vec3 TweenPosition::OriginPos() {
    if (!originPosSetted) {
        originPosSetted = true;
        // Only a rectangle already looked up counts; SetValue looks it up first.
        if (engine::UIRect* rect = rectTrans.Get()) {
            originPos = engine::Vec3(rect->anchoredPosition, 0);
        } else {
            originPos = GetTransform().LocalPosition();
        }
    }
    return originPos;
}

void TweenPosition::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenPosition::SetState(bool value) {
    // Set even when the call changes nothing, which is enough to keep Start from moving the
    // object.
    ignoreStartState = true;
    if (value == state) return;
    if (activeWhenIn) GameObject().SetActive(true);
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

void TweenPosition::SetValue(const engine::Vec3& value) {
    // Keeps the value as given: with relative set this is the offset, not the place the object
    // ends on.
    curValue = value;
    engine::UIRect* rect = RectTrans();
    // A zero origin makes absolute values pass through the same sums unchanged.
    const engine::Vec3 origin = relative ? OriginPos() : engine::Vec3(0, 0, 0);
    if (rect) {
        // The layout has no depth: z of the value is never used.
        engine::Vec2 pos = rect->anchoredPosition;
        if (x) pos.x = value.x + origin.x;
        if (y) pos.y = value.y + origin.y;
        rect->anchoredPosition = pos;
        return;
    }
    // Starts from the present position, so an axis switched off keeps whatever other code last
    // gave it.
    engine::Vec3 pos = GetTransform().LocalPosition();
    if (x) pos.x = value.x + origin.x;
    if (y) pos.y = value.y + origin.y;
    if (z) pos.z = value.z + origin.z;
    GetTransform().SetLocalPosition(pos);
}

void TweenPosition::OnInComplete() {
    state = true;
    onInComplete.Invoke();
    if (triggerOutWhenInComplete) Out();
}

void TweenPosition::OnOutComplete() {
    state = false;
    // Listeners are told before the object is destroyed or deactivated here.
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
