#pragma once
// Hands haptic requests from the user interface to the haptics package. One
// for the run: made on first use from the template resource "SYS Haptic
// Manager" and kept across scene loads. Switching the component off mutes it.
#include "engine/core/Component.h"
#include "fx/HapticKind.h"

class HapticManager : public engine::Component {
public:
    // The manager, made when there is none (nullptr after a log line when
    // the template cannot be copied).
    static HapticManager* Instance();

    // Plays `type` when the component is enabled: no plain vibration on a
    // phone without haptics, no controller rumble, no controller (-1).
    void Trigger(HapticKind type);

private:
    static engine::Ref<HapticManager> instance;
};
