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
    ignoreStartState = true;
    if (value == state) return;
    // Switched on whichever way it goes, so a shrinking outline is seen shrinking.
    if (enableWhenIn) {
        if (engine::Outline* effect = OutlineEffect()) effect->SetEnabled(true);
    }
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), false);
}

void TweenOutlineWidth::SetValue(float value) {
    curValue = value;
    if (engine::Outline* effect = OutlineEffect()) effect->width = value;
}

void TweenOutlineWidth::OnInComplete() {
    state = true;
    if (triggerOutWhenInComplete) Out();
    onInComplete.Invoke();
}

void TweenOutlineWidth::OnOutComplete() {
    state = false;
    onOutComplete.Invoke();
    if (disableWhenOut) {
        if (engine::Outline* effect = OutlineEffect()) effect->SetEnabled(false);
    }
    if (disactiveWhenOut) GameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(TweenOutlineWidth) {
    type.Field("valueIn", &TweenOutlineWidth::valueIn)
        .Field("valueOut", &TweenOutlineWidth::valueOut)
        .Field("timeIn", &TweenOutlineWidth::timeIn)
        .Field("timeOut", &TweenOutlineWidth::timeOut)
        .Field("easeIn", &TweenOutlineWidth::easeIn)
        .Field("easeOut", &TweenOutlineWidth::easeOut)
        .Field("delayIn", &TweenOutlineWidth::delayIn)
        .Field("delayOut", &TweenOutlineWidth::delayOut)
        .Field("startState", &TweenOutlineWidth::startState)
        .Field("enableWhenIn", &TweenOutlineWidth::enableWhenIn)
        .Field("disableWhenOut", &TweenOutlineWidth::disableWhenOut)
        .Field("disactiveWhenOut", &TweenOutlineWidth::disactiveWhenOut)
        .Field("triggerOutWhenInComplete", &TweenOutlineWidth::triggerOutWhenInComplete)
        .Field("onInComplete", &TweenOutlineWidth::onInComplete)
        .Field("onOutComplete", &TweenOutlineWidth::onOutComplete)
        .Method("In", &TweenOutlineWidth::In)
        .Method("Out", &TweenOutlineWidth::Out)
        .Method("ForceIn", &TweenOutlineWidth::ForceIn)
        .Method("ForceOut", &TweenOutlineWidth::ForceOut)
        .Method("ForceSetState", &TweenOutlineWidth::ForceSetState)
        .Method("SetState", &TweenOutlineWidth::SetState)
        .Method("SetTimeIn", &TweenOutlineWidth::SetTimeIn)
        .Method("SetTimeOut", &TweenOutlineWidth::SetTimeOut)
        .Method("OnInComplete", &TweenOutlineWidth::OnInComplete)
        .Method("OnOutComplete", &TweenOutlineWidth::OnOutComplete);
}
