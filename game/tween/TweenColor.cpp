/*
 * Moves a colour between valueOut and valueIn and shows it on the object's labels and image.
 * SetState records the wanted side and starts the tween, SetValue writes one colour to the
 * targets, and the completion methods settle the state and tell the listeners. Targets are looked
 * up on first use, so no Awake has to run before a colour can be set.
 */
#include "tween/TweenColor.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenColor) {
    TweenColor::DescribeCommon(type);
    type.Field("activeWhenIn", &TweenColor::activeWhenIn)
        .Field("disactiveWhenOut", &TweenColor::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenColor::destroyWhenOut)
        .Field("ignoreTimeScale", &TweenColor::ignoreTimeScale)
        .Method("Switch", &TweenColor::Switch)
        .Method("SetValueIn", &TweenColor::SetValueIn)
        .Method("SetValueOut", &TweenColor::SetValueOut);
}

TweenColor::TweenColor() {
    valueIn = engine::Color(1, 1, 1, 1);
    valueOut = engine::Color(0.5f, 0.5f, 0.5f, 1);
    timeIn = 1;
    timeOut = 1;
    startState = true;
}

// The flag, not the pointer, records that the search was made, so an object without a label isn't
// searched again on each colour written. A label added after the first call is not found. The two
// lookups below work the same way.
engine::UIText* TweenColor::Text() {
    if (!textLookedUp) {
        textLookedUp = true;
        text = GameObject().GetComponent<engine::UIText>();
    }
    return text.Get();
}

engine::TextMesh* TweenColor::TextMeshLabel() {
    if (!textMeshLookedUp) {
        textMeshLookedUp = true;
        textMesh = GameObject().GetComponent<engine::TextMesh>();
    }
    return textMesh.Get();
}

engine::UIImage* TweenColor::Image() {
    if (!imageLookedUp) {
        imageLookedUp = true;
        image = GameObject().GetComponent<engine::UIImage>();
    }
    return image.Get();
}

// No guard: the start colour is shown on the first frame whatever came before.
void TweenColor::Start() { ApplyStartState(); }

void TweenColor::Switch() {
    if (state) {
        Out();
    } else {
        In();
    }
}

void TweenColor::SetState(bool value) {
    if (value == state) return;
    // Done for both directions, where TweenAlpha activates its object only on the way in.
    if (activeWhenIn) GameObject().SetActive(true);
    // Set as the tween starts, not when it ends, so asking for the same side again midway returns
    // above and doesn't restart it.
    state = value;
    StartTween(value, value ? timeIn : timeOut, ignoreTimeScale);
}

// Writes alpha along with the colour, to each target present rather than to the first one found.
void TweenColor::SetValue(const engine::Color& value) {
    curValue = value;
    if (engine::UIText* label = Text()) label->color = value;
    if (engine::TextMesh* label = TextMeshLabel()) label->color = value;
    if (engine::UIImage* img = Image()) img->color = value;
}

void TweenColor::OnInComplete() {
    state = true;
    onInComplete.Invoke();
}

void TweenColor::OnOutComplete() {
    state = false;
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
    onOutComplete.Invoke();
}
