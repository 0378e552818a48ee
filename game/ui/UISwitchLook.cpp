/*
 * Once a frame, and on enabling, a switch's state is read and written straight into one image
 * colour and two x positions. Nothing is stored between calls, and without a switch the look stays
 * as it was.
 */
#include "ui/UISwitchLook.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "ui/UIButtonSwitch.h"

namespace {

void PlaceAt(engine::UIRect* rect, float x) {
    if (rect) rect->anchoredPosition.x = x;
}

}  // namespace

// A page that opens shows its switches right from its first frame.
void UISwitchLook::OnEnable() { Update(); }

void UISwitchLook::Update() {
    const UIButtonSwitch* button = target.Get();
    // The fallback is looked up on each call and never saved into target.
    if (!button) button = GameObject().GetComponent<UIButtonSwitch>();
    if (button) Show(button->State());
}

void UISwitchLook::Show(bool on) {
    engine::UIImage* background = track.Get();
    if (!background) background = GameObject().GetComponent<engine::UIImage>();
    if (background) background->color = on ? onColor : offColor;
    // With the default travels, on puts the knob at 60 and the caption at -40; off gives -60 and
    // 40.
    PlaceAt(knob.Get(), on ? knobTravel : -knobTravel);
    PlaceAt(caption.Get(), on ? -captionTravel : captionTravel);
}

ENGINE_REGISTER_COMPONENT(UISwitchLook) {
    type.Field("target", &UISwitchLook::target)
        .Field("track", &UISwitchLook::track)
        .Field("knob", &UISwitchLook::knob)
        .Field("onColor", &UISwitchLook::onColor)
        .Field("offColor", &UISwitchLook::offColor)
        .Field("caption", &UISwitchLook::caption)
        .Field("knobTravel", &UISwitchLook::knobTravel)
        .Field("captionTravel", &UISwitchLook::captionTravel);
}
