#pragma once
// The one audio manager of the run: turns sound definitions into playing
// pooled units, routes each to one of five mixer groups, sets the mixer's
// master levels, and spaces out bursts of queued plays. Made on first use
// from the template resource "SYS Audio Manager" and kept across scene loads.
//
// Playing a sound with an idle unit in the pool creates no object and
// allocates nothing: units are reused oldest-idle first and, while
// recycling is on, never destroyed.
#include <memory>
#include <string_view>
#include <vector>

#include "audio/AudioCategory.h"
#include "audio/AudioData.h"
#include "audio/AudioQueue.h"
#include "audio/AudioUnit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AudioManager : public engine::Component {
public:
    // A play waiting in the play queue; the position keeps x and y only.
    struct PlayQueueInfo {
        engine::Vec2 pos{0, 0};
        std::shared_ptr<AudioData> audioData;
        float volume = 1;
    };

    // Audible range in world units; nothing reads it yet.
    static constexpr float AUDIO_RANGE_MAX = 40;
    static constexpr float AUDIO_RANGE_MAX_SQUARE = 1600;

private:
    static engine::Ref<AudioManager> instance;

public:
    // Used by Play with a name.
    std::shared_ptr<AudioCategory> category;
    // Finished units are pooled (true) or destroyed (false).
    bool enableRecycle = true;
    // Parents of the playing and of the idle units.
    engine::ObjectRef playingArea;
    engine::ObjectRef idleArea;
    std::shared_ptr<engine::AudioMixer> audioMixer;
    engine::AudioMixerGroupRef soundFxMixerGroup;
    engine::AudioMixerGroupRef uiMixerGroup;
    engine::AudioMixerGroupRef bgmMixerGroup;
    engine::AudioMixerGroupRef overlayBgmMixerGroup;
    engine::AudioMixerGroupRef envMixerGroup;

private:
    float musicVolume = 1;
    float sfxVolume = 1;
    float envVolume = 1;

public:
    // The model of one unit (an inactive object with an AudioPlayer and an
    // AudioUnit), copied whenever the pool has no idle unit.
    engine::ObjectRef audioUnitPrefab;
    // Every unit ever made, in order; entries are never removed.
    std::vector<engine::Ref<AudioUnit>> audioUnits;
    // Finished units waiting for reuse, oldest first.
    AudioQueue<engine::Ref<AudioUnit>> idleAudioUnits;
    // Least seconds between two plays taken from the play queue.
    float playQueueGap = 0;
    // The queue takes a request while it holds at most this many.
    int playQueueMaxLength = 0;
    AudioQueue<PlayQueueInfo> playQueue;

private:
    float playQueueTimer = 0;
    int audioID = 0;

public:
    // The manager, made from "SYS Audio Manager" when there is none (nullptr
    // after a log line when the template cannot be copied).
    static AudioManager* Instance();
    // The manager if one was made, without making one.
    static AudioManager* Existing() { return instance.Get(); }

    // --- Playing ---
    // Sets up an idle unit for `audioData` and starts it at `position`; the
    // unit, borrowed until it finishes, or nullptr for a null definition.
    AudioUnit* Play(const std::shared_ptr<AudioData>& audioData, const engine::Vec3& position, float volume);
    AudioUnit* Play(const std::shared_ptr<AudioData>& audioData, float volume);
    AudioUnit* Play(const std::shared_ptr<AudioData>& audioData);
    // The catalogue's sound of that name; nullptr when it has none.
    AudioUnit* Play(std::string_view name);
    // Plays `audioData` as the only copy of it: any unit still playing it
    // (a copy fading out, say) stops at once first.
    AudioUnit* PlaySole(const std::shared_ptr<AudioData>& audioData);
    // Units playing now whose sound goes through `group`, fading ones included.
    int PlayingUnits(AudioData::MixerGroup group) const;
    // Units playing `data` now (a fading copy counts).
    int PlayingUnitsOf(const AudioData& data) const;
    // Plays later, one request per playQueueGap, at (x, y, 0); dropped when
    // the queue already holds more than playQueueMaxLength.
    void PlayQueued(const engine::Vec3& position, const std::shared_ptr<AudioData>& audioData, float volume);

    // --- Master levels, 0 to 1 (stored as given, clamped for the mixer) ---
    float MusicVolume() const { return musicVolume; }
    // Writes "Music Volume" and "Overlay Music Volume".
    void SetMusicVolume(float value);
    float SfxVolume() const { return sfxVolume; }
    // Writes "Sound FX Volume" and "UI Volume".
    void SetSfxVolume(float value);
    float EnvVolume() const { return envVolume; }
    // Writes "Env Volume".
    void SetEnvVolume(float value);
    // Decibels a level is written as: -70 + 70 x the level clamped to 0..1.
    static float LevelToDecibels(float value);
    // The level that LevelToDecibels writes as `decibels` (clamped to 0..1).
    static float DecibelsToLevel(float decibels);

    // The next free number: 1, 2, 3, ...
    int NextAudioID();
    // An idle unit, or a new one when the pool has none (or recycling is off).
    AudioUnit* GetIdleAudioUnit();
    // The output group of a definition's group; nullptr for an unknown value.
    const engine::AudioMixerGroupRef* MixerGroupFor(AudioData::MixerGroup group) const;

    void Awake() override;
    // The play queue's frame step.
    void Update() override;
};
