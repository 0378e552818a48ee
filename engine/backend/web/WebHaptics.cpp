/*
 * Turns a haptic request into a list of durations and hands it to the browser, through the device
 * callback that InstallWebHaptics() registers.
 */
#include "engine/backend/web/WebHaptics.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, plank_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    var steps = [];
    for (var i = 0; i < count; ++i) steps.push(HEAP32[(pattern >> 2) + i]);
    navigator.vibrate(steps);
});
// clang-format on

namespace engine {

std::vector<int> VibrationPattern(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return {8};
        // Entries alternate buzz and pause: 14 ms on, 60 ms off, 24 ms on, 98 ms in all.
        case HapticKind::Success: return {14, 60, 24};
        case HapticKind::Warning: return {24, 80, 24};
        case HapticKind::Failure: return {30, 50, 30, 50, 40};
        case HapticKind::LightImpact: return {12};
        case HapticKind::MediumImpact: return {22};
        case HapticKind::HeavyImpact: return {36};
        case HapticKind::RigidImpact: return {16};
        case HapticKind::SoftImpact: return {28};
        case HapticKind::None: return {};
    }
    return {};
}

void InstallWebHaptics() {
    Haptics::SetDevice([](const HapticRequest& request) {
        const std::vector<int> pattern = VibrationPattern(request.kind);
        // An empty list is not sent, since navigator.vibrate([]) would cancel a vibration still
        // running. The script copies the numbers before returning, so the local vector lives long
        // enough.
        if (!pattern.empty()) plank_vibrate(pattern.data(), static_cast<int>(pattern.size()));
    });
}

}  // namespace engine
