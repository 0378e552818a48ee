#pragma once
// Shows a UIButtonSwitch's state at a glance, not only by its label: the
// track takes its on or off colour and the knob slides to the right (on) or
// the left (off). It follows the switch each frame, so every way of setting
// the state (a press, the options loading, a script) shows the same.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
class UIRect;
}
class UIButtonSwitch;

class UISwitchLook : public engine::Component {
public:
    // The switch whose state is shown; none = the one on this object.
    engine::Ref<UIButtonSwitch> target;
    // The switch's background; none = the image on this object.
    engine::Ref<engine::UIImage> track;
    engine::Ref<engine::UIRect> knob;
    // The switch's "ON" / "OFF" caption, which moves to the side the knob leaves free; none = stays.
    engine::Ref<engine::UIRect> caption;
    engine::Color onColor{0.2f, 0.7f, 0.3f, 1};
    engine::Color offColor{0.45f, 0.45f, 0.5f, 1};
    // Canvas units from the track's centre to the knob's centre, right when on, left when off.
    float knobTravel = 60;
    // Canvas units from the track's centre to the caption's centre, on the knob's other side.
    float captionTravel = 40;

    void OnEnable() override;
    void Update() override;
    // Puts the look in step with `on` at once.
    void Show(bool on);
};
