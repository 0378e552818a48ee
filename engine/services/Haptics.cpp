/*
 * Sends each request to the installed device or, while none is set, appends it to a bounded
 * record; device and record live in one process-wide state.
 */
#include "engine/services/Haptics.h"

namespace engine {

namespace {

struct HapticsState {
    Haptics::Device device;
    std::vector<HapticRequest> recorded;
    int64_t count = 0;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Play(const HapticRequest& request) {
    HapticsState& state = State();
    if (state.device) {
        state.device(request);
        return;
    }
    // A long run taps thousands of keys; only the latest requests are kept.
    if (state.recorded.size() >= RECORD_LIMIT) state.recorded.erase(state.recorded.begin());
    state.recorded.push_back(request);
    // Not lowered when old requests are dropped: after 300 requests the record holds 256 and the
    // count is 300.
    ++state.count;
}

void Haptics::SetDevice(Device device) { State().device = std::move(device); }

const std::vector<HapticRequest>& Haptics::Recorded() { return State().recorded; }

int64_t Haptics::RecordedCount() { return State().count; }

void Haptics::ClearRecorded() {
    State().recorded.clear();
    State().count = 0;
}

}  // namespace engine
