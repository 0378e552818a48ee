#pragma once
// A sound definition: alternative clips and the ranges each playback draws
// its volume, pitch and start delay from, with the mixer group it goes
// through, looping, a random start point, fades and how far it is placed in
// 3D. Shared, read-only data; components hold it and call Play.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

class AudioUnit;

class AudioData : public engine::Asset, public std::enable_shared_from_this<AudioData> {
public:
    // The output groups of the audio manager.
    enum class MixerGroup { SoundFX = 0, Music = 1, UI = 2, Env = 3, OverlayMusic = 4 };

    // Alternatives, one picked per playback; must hold at least one.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float volume = 1;
    float volumeVariant = 0;
    float pitch = 1;
    float pitchVariant = 0;
    MixerGroup mixerGroup = MixerGroup::SoundFX;
    bool loop = false;
    bool randomStartPos = false;
    // Seconds: x = shortest, y = longest start delay.
    engine::Vec2 delay{0, 0};
    // Seconds: x = fade-in, y = fade-out; 0 = none on that side.
    engine::Vec2 fade{0, 0};
    // 0 = plain stereo, 1 = fully positioned.
    float spatialBlend = 1;

    // Each read draws anew.
    // One of `clips`, uniformly (null when there are none).
    const std::shared_ptr<engine::AudioClip>& Clip() const;
    // volume +- volumeVariant, clamped to 0..1.
    float Volume() const;
    // pitch +- pitchVariant, not clamped.
    float Pitch() const;
    // Seconds between delay.x and delay.y.
    float Delay() const;

    // Plays through the audio manager at (0, 0, 0) with volume 1; the unit
    // playing it, or nullptr when nothing plays (no manager, or a definition
    // not held by a shared pointer, as every loaded asset is).
    AudioUnit* Play();
    // The same, with the unit placed at `position`.
    AudioUnit* Play(const engine::Vec3& position);
};
