/*
 * Works out from the game clock where each voice would be in its clip, without producing sound.
 * Play sets an anchor (clock, clip position and delay left) and an end time, and positions are
 * derived from these when asked for. A change of pitch or loop first calls Rebase under the old
 * setting, then stores the new one and computes the end again. Advance moves the clock and stops
 * the voices that have ended. A voice's id is its slot index plus one, and destroyed slots are
 * used again.
 */
#include "engine/audio/SimulatedAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// The same slack as the scheduler's: an end that lands within it of the
// clock counts as reached, so that timed finishes and the voice agree.
constexpr double END_SLACK = 1e-6;

namespace {

// Without a clip the length is 0, so a voice that does not loop ends as soon as its delay is over.
double ClipLength(const SimulatedVoice& v) { return v.clip ? static_cast<double>(v.clip->Length()) : 0.0; }

}  // namespace

// --- Voices ---

VoiceId SimulatedAudioBackend::CreateVoice() {
    VoiceId id;
    if (!freeVoices.empty()) {
        id = freeVoices.back();
        freeVoices.pop_back();
    } else {
        voices.emplace_back();
        id = static_cast<VoiceId>(voices.size());
    }
    // Wipes what a slot's former voice left behind. Since ids are used again, an id kept after
    // DestroyVoice may later name another voice.
    voices[id - 1] = SimulatedVoice{};
    voices[id - 1].alive = true;
    return id;
}

void SimulatedAudioBackend::DestroyVoice(VoiceId voice) {
    // Get rejects a slot that is no longer alive, so destroying a voice twice cannot put its id on
    // the free list twice.
    if (SimulatedVoice* v = Get(voice)) {
        v->alive = false;
        freeVoices.push_back(voice);
    }
}

// The pointer holds only until the next CreateVoice, which may grow the vector and move the
// voices.
SimulatedVoice* SimulatedAudioBackend::Get(VoiceId voice) {
    if (voice == NO_VOICE || voice > voices.size() || !voices[voice - 1].alive) return nullptr;
    return &voices[voice - 1];
}

const SimulatedVoice* SimulatedAudioBackend::Find(VoiceId voice) const {
    if (voice == NO_VOICE || voice > voices.size() || !voices[voice - 1].alive) return nullptr;
    return &voices[voice - 1];
}

// --- Timeline ---

double SimulatedAudioBackend::RawPosition(const SimulatedVoice& v) const {
    // Zero or less while the delay runs, when the position rests at the anchor. Anchored at clock
    // 10 and position 1 with delay 2 and pitch 1.5, clock 14 gives 1 + 2 * 1.5 = 4.
    const double elapsed = clock - v.anchorClock - v.delayLeft;
    if (elapsed <= 0) return v.anchorPosition;
    return v.anchorPosition + elapsed * std::fabs(static_cast<double>(v.pitch));
}

bool SimulatedAudioBackend::Ended(const SimulatedVoice& v) const { return !v.loop && clock + END_SLACK >= v.endClock; }

void SimulatedAudioBackend::ComputeEnd(SimulatedVoice& v) const {
    const double speed = std::fabs(static_cast<double>(v.pitch));
    const double left = std::max(0.0, ClipLength(v) - v.anchorPosition);
    // A pitch of 0 never reaches the end while some clip is left; with none left the division
    // below is skipped, which avoids 0 / 0. A 6 s clip anchored at clock 10 and position 2, with
    // delay 1 and pitch 2, ends at 10 + 1 + 4 / 2 = 13.
    if (v.loop || (speed == 0 && left > 0)) {
        v.endClock = std::numeric_limits<double>::infinity();
    } else {
        v.endClock = v.anchorClock + v.delayLeft + (left > 0 ? left / speed : 0.0);
    }
}

// Must run before the new pitch or loop is stored, because the time since the anchor was played
// under the old one. Delay not yet used carries over: 1 s into a delay of 3, 2 remain.
void SimulatedAudioBackend::Rebase(SimulatedVoice& v) {
    if (!v.playing) return;
    double position = RawPosition(v);
    const double length = ClipLength(v);
    // A looping voice may have passed the end several times. Position 7 in a 3 s clip becomes 1,
    // so if looping is then turned off, ComputeEnd counts the 2 s left of this pass.
    if (length > 0 && position >= length) position = std::fmod(position, length);
    v.delayLeft = std::max(0.0, v.anchorClock + v.delayLeft - clock);
    v.anchorClock = clock;
    v.anchorPosition = position;
}

// --- Settings ---

void SimulatedAudioBackend::SetClip(VoiceId voice, AudioClip* clip) {
    if (SimulatedVoice* v = Get(voice)) {
        // A new clip starts only with the next Play.
        if (v->clip != clip) v->playing = false;
        v->clip = clip;
    }
}

void SimulatedAudioBackend::SetGain(VoiceId voice, float gain) {
    if (SimulatedVoice* v = Get(voice)) v->gain = gain;
}

void SimulatedAudioBackend::SetPitch(VoiceId voice, float pitch) {
    SimulatedVoice* v = Get(voice);
    if (!v || v->pitch == pitch) return;
    Rebase(*v);
    v->pitch = pitch;
    // A stopped voice has no timeline to correct; the next Play computes its end with the new
    // pitch.
    if (v->playing) ComputeEnd(*v);
}

void SimulatedAudioBackend::SetLoop(VoiceId voice, bool loop) {
    SimulatedVoice* v = Get(voice);
    if (!v || v->loop == loop) return;
    Rebase(*v);
    v->loop = loop;
    if (v->playing) ComputeEnd(*v);
}

void SimulatedAudioBackend::SetSpatial(VoiceId voice, const Vec3& position, float spatialBlend) {
    if (SimulatedVoice* v = Get(voice)) {
        v->position = position;
        v->spatialBlend = spatialBlend;
    }
}

// --- Playback ---

void SimulatedAudioBackend::Play(VoiceId voice, const VoiceStart& start) {
    SimulatedVoice* v = Get(voice);
    if (!v) return;
    const double length = ClipLength(*v);
    const double rate = v->clip ? static_cast<double>(v->clip->Frequency()) : 1.0;
    v->playing = true;
    v->anchorClock = clock;
    v->delayLeft = std::max(0.0, static_cast<double>(start.delay));
    // Sample frames become seconds at the clip's own rate: 22050 at 44100 Hz is 0.5. A start past
    // the end is held at the length, which leaves nothing to play. Without a clip, the rate of 1
    // keeps the division valid and the length of 0 makes the position 0.
    v->anchorPosition = std::clamp(static_cast<double>(std::max(start.startSample, 0)) / rate, 0.0, length);
    ComputeEnd(*v);
}

void SimulatedAudioBackend::Stop(VoiceId voice) {
    if (SimulatedVoice* v = Get(voice)) v->playing = false;
}

bool SimulatedAudioBackend::IsPlaying(VoiceId voice) const {
    const SimulatedVoice* v = Find(voice);
    // The flag alone is not enough, as it stays set until the next Advance: a voice without clip,
    // loop or delay has already ended when Play returns.
    return v && v->playing && !Ended(*v);
}

float SimulatedAudioBackend::PlayTime(VoiceId voice) const {
    const SimulatedVoice* v = Find(voice);
    if (!v || !v->playing || Ended(*v)) return 0;
    double position = RawPosition(*v);
    const double length = ClipLength(*v);
    // RawPosition keeps counting across repeats, so 5 s into a 2 s loop reads as 1.
    if (length > 0 && position >= length) position = v->loop ? std::fmod(position, length) : length;
    return static_cast<float>(position);
}

// --- Listener and clock ---

void SimulatedAudioBackend::SetListener(const Vec3& position, const Quat& rotation) {
    listener.position = position;
    listener.rotation = rotation;
}

void SimulatedAudioBackend::Advance(double gameTime) {
    clock = gameTime;
    for (SimulatedVoice& v : voices) {
        // Clearing the flag makes the end final: turning the loop on afterwards does not bring the
        // voice back, since only playing voices are rebased.
        if (v.alive && v.playing && Ended(v)) v.playing = false;
    }
}

// --- Inspection ---

SpatialMix SimulatedAudioBackend::Mix(VoiceId voice) const {
    const SimulatedVoice* v = Find(voice);
    return v ? ComputeSpatialMix(listener, v->position, v->spatialBlend) : SpatialMix{};
}

float SimulatedAudioBackend::HeardGain(VoiceId voice) const {
    const SimulatedVoice* v = Find(voice);
    // A voice waiting out its delay counts as playing but is not heard yet.
    if (!v || !IsPlaying(voice) || clock < v->anchorClock + v->delayLeft) return 0;
    return v->gain * Mix(voice).gain;
}

int SimulatedAudioBackend::PlayingCount() const {
    int count = 0;
    // Ids start at 1, and destroyed slots add nothing because Find returns null for them.
    for (VoiceId id = 1; id <= voices.size(); ++id) count += IsPlaying(id) ? 1 : 0;
    return count;
}

}  // namespace engine
