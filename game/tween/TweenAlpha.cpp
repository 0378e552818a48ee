#include "tween/TweenAlpha.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenAlpha) {
    TweenAlpha::DescribeCommon(type);
    type.Field("activeWhenIn", &TweenAlpha::activeWhenIn)
        .Field("disactiveWhenOut", &TweenAlpha::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenAlpha::destroyWhenOut)
        .Field("ignoreTimeScale", &TweenAlpha::ignoreTimeScale)
        .Field("triggerOutWhenInComplete", &TweenAlpha::triggerOutWhenInComplete)
        .Method("Switch", &TweenAlpha::Switch);
}

TweenAlpha::TweenAlpha() {
    valueIn = 1;
    timeIn = 1;
    timeOut = 1;
    startState = true;
}

void TweenAlpha::Awake() {
    canvasGroup = GameObject().GetComponent<engine::AlphaGroup>();
    image = GameObject().GetComponent<engine::UIImage>();
    sprite = GameObject().GetComponent<engine::SpriteRenderer>();
}

// No guard: the start state is shown on the first frame even if the
// component was driven earlier; a tween already running writes again next step.
void TweenAlpha::Start() { ApplyStartState(); }

void TweenAlpha::Switch() {
    if (state) {
        Out();
    } else {
        In();
    }
}

void TweenAlpha::SetState(bool value) {
    if (value == state) return;
    if (activeWhenIn && value) GameObject().SetActive(true);
    state = value;
    StartTween(value, value ? timeIn : timeOut, ignoreTimeScale);
}

void TweenAlpha::SetValue(float value) {
    curValue = value;
    // A group fades the whole subtree, the image included: touching both would fade it twice.
    if (engine::AlphaGroup* group = canvasGroup.Get()) {
        group->alpha = value;
        return;
    }
    if (engine::UIImage* img = image.Get()) img->color.a = value;
    if (engine::SpriteRenderer* spr = sprite.Get()) spr->color.a = value;
}

void TweenAlpha::OnInComplete() {
    state = true;
    onInComplete.Invoke();
    if (triggerOutWhenInComplete) Out();
}

void TweenAlpha::OnOutComplete() {
    state = false;
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
    onOutComplete.Invoke();
}
