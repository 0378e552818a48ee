#pragma once
// The haptics package: plays a pattern on the phone's motor. The desktop and
// headless builds have no motor and record each request instead (tests read
// the record); the browser build will give it a device that vibrates.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The package's patterns; their numbers belong to its interface.
enum class HapticKind {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

struct HapticRequest {
    HapticKind kind = HapticKind::None;
    // Buzz plainly on a phone that has no haptic engine.
    bool fallbackToVibration = false;
    // Also rumble a game controller.
    bool controllerRumble = false;
    // The controller to rumble; -1 = none chosen.
    int controllerId = -1;
};

class Haptics {
public:
    // What plays a request on a real device.
    using Device = std::function<void(const HapticRequest&)>;

    // Plays the request on the device, or records it when there is none.
    static void Play(const HapticRequest& request);
    // Installs a device (empty = back to recording).
    static void SetDevice(Device device);

    // --- Record (desktop, headless, tests) ---
    // The latest recorded requests, oldest first (at most RECORD_LIMIT).
    static const std::vector<HapticRequest>& Recorded();
    // Requests recorded since the last clear, including those no longer kept.
    static int64_t RecordedCount();
    static void ClearRecorded();

    static constexpr size_t RECORD_LIMIT = 256;
};

}  // namespace engine
