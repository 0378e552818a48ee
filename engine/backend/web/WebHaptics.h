#pragma once
// The haptics package in a browser: each HapticKind plays a short pattern
// through navigator.vibrate where the browser has it (Android's browsers;
// iPhones and desktops have none, and requests are then dropped). The phone's
// vibration motor is the only device a page can reach, so the request's
// fallback and controller fields change nothing here.
#include <vector>

#include "engine/services/Haptics.h"

namespace engine {

// Milliseconds on, off, on...; empty for HapticKind::None.
std::vector<int> VibrationPattern(HapticKind kind);

// Makes Haptics::Play vibrate the phone.
void InstallWebHaptics();

}  // namespace engine
