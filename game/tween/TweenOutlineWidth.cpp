/*
 * Drives the width of an outline and switches the outline itself on and off around the change.
 * SetState enables it before the tween starts, SetValue writes each width, and OnOutComplete
 * disables it once the shrinking is over. The outline is looked up on first use and the result
 * kept, so an object without one still runs through its states and events with nothing to show.
 */
#include "tween/TweenOutlineWidth.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

TweenOutlineWidth::TweenOutlineWidth() { valueIn = 1; }

engine::Outline* TweenOutlineWidth::OutlineEffect() {
    if (!outlineLooked) {
        outlineLooked = true;
        outline = GameObject().GetComponent<engine::Outline>();
    }
    return outline.Get();
}

// Reads the live width on the first call only, so that call has to come before SetValue changes
// it. Read at 3, it stays 3 after SetValue(1); first read after that, it would be 1.
float TweenOutlineWidth::OriginValue() {
    if (!originValueSetted) {
        originValueSetted = true;
        const engine::Outline* effect = OutlineEffect();
        originValue = effect ? effect->width : 0.0f;
    }
    return originValue;
}

void TweenOutlineWidth::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenOutlineWidth::SetState(bool value) {
    // Comes before the early return, so a call for the side already held also stops Start from
    // applying the start state.
    ignoreStartState = true;
    if (value == state) return;
    // Switched on whichever way it goes, so a shrinking outline is seen shrinking.
    if (enableWhenIn) {
        if (engine::Outline* effect = OutlineEffect()) effect->SetEnabled(true);
    }
    state = value;
    // The fixed false stands where the other tweens pass their ignoreTimeScale option.
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), false);
}

void TweenOutlineWidth::SetValue(float value) {
    curValue = value;
    if (engine::Outline* effect = OutlineEffect()) effect->width = value;
}

void TweenOutlineWidth::OnInComplete() {
    state = true;
    // The way out is requested before the event here, the reverse of TweenMPB, so listeners run
    // after that request.
    if (triggerOutWhenInComplete) Out();
    onInComplete.Invoke();
}

void TweenOutlineWidth::OnOutComplete() {
    state = false;
    onOutComplete.Invoke();
    // Left until the end of the way out, since disabling any earlier would hide the shrinking.
    if (disableWhenOut) {
        if (engine::Outline* effect = OutlineEffect()) effect->SetEnabled(false);
    }
    if (disactiveWhenOut) GameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(TweenOutlineWidth) {
    TweenOutlineWidth::DescribeCommon(type);
    type.Field("enableWhenIn", &TweenOutlineWidth::enableWhenIn)
        .Field("disableWhenOut", &TweenOutlineWidth::disableWhenOut)
        .Field("disactiveWhenOut", &TweenOutlineWidth::disactiveWhenOut)
        .Field("triggerOutWhenInComplete", &TweenOutlineWidth::triggerOutWhenInComplete)
        .Method("SetTimeIn", &TweenOutlineWidth::SetTimeIn)
        .Method("SetTimeOut", &TweenOutlineWidth::SetTimeOut);
}
