/*
 * Plays sounds through reusable units and sets the mixer's master levels. The Play overloads end
 * in one that takes a unit from GetIdleAudioUnit, sets it up and starts it; PlayQueued stores
 * requests that Update passes to it, spaced out in time. audioUnits lists the units this manager
 * has made, for counting and stopping, while idleAudioUnits holds those ready for reuse. Both hold
 * weak handles, so an entry can turn null when its unit is destroyed.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

// A weak handle: once the manager is destroyed it reads as null, and the next Instance() call
// creates another.
engine::Ref<AudioManager> AudioManager::instance;

AudioManager* AudioManager::Instance() {
    if (AudioManager* manager = instance.Get()) return manager;
    engine::SceneObject* object = engine::InstantiateResource("SYS Audio Manager");
    if (!object) return nullptr;
    AudioManager* manager = object->GetComponent<AudioManager>();
    if (!manager) {
        engine::Log("SYS Audio Manager has no AudioManager");
        // Removes the useless copy; otherwise every further call would leave one more behind.
        engine::Destroy(object);
        return nullptr;
    }
    // Only a manager created here is kept across scene loads.
    object->GetWorld().KeepAcrossLoads(object);
    instance = manager;
    return manager;
}

// When several managers wake, the latest one replaces the earlier as the result of Instance().
void AudioManager::Awake() {
    // A manager placed in a scene takes the role too, without surviving loads.
    instance = this;
    idleAudioUnits.Clear();
}

// --- Playing ---

AudioUnit* AudioManager::Play(const std::shared_ptr<AudioData>& audioData, const engine::Vec3& position, float volume) {
    // Checked before a unit is fetched, so a null definition neither uses up an idle unit nor
    // creates one.
    if (!audioData) return nullptr;
    AudioUnit* unit = GetIdleAudioUnit();
    if (!unit) return nullptr;
    // The definition, volume and position are all in place before the unit is told to play.
    unit->SetAudioData(audioData);
    unit->SetVolume(volume);
    unit->SetPosition(position);
    unit->SetIsPlaying(true);
    return unit;
}

AudioUnit* AudioManager::Play(const std::shared_ptr<AudioData>& audioData, float volume) {
    return Play(audioData, engine::Vec3(0, 0, 0), volume);
}

AudioUnit* AudioManager::Play(const std::shared_ptr<AudioData>& audioData) { return Play(audioData, engine::Vec3(0, 0, 0), 1); }

AudioUnit* AudioManager::Play(std::string_view name) {
    if (!category) return nullptr;
    // An unknown name yields a null definition, which Play turns into nullptr.
    return Play((*category)[name], engine::Vec3(0, 0, 0), 1);
}

// Ends the units now playing this definition, then starts it afresh, so that it does not overlap
// itself. Definitions are compared by pointer: two assets with equal contents count as different
// sounds.
AudioUnit* AudioManager::PlaySole(const std::shared_ptr<AudioData>& audioData) {
    if (!audioData) return nullptr;
    for (const engine::Ref<AudioUnit>& made : audioUnits) {
        AudioUnit* unit = made.Get();
        if (!unit || unit->GetAudioData() != audioData || !unit->IsPlaying()) continue;
        unit->OnAudioFinishPlaying();
        if (engine::AudioPlayer* player = unit->AudioSource()) player->Stop();
    }
    // Called after the loop because Play may append to audioUnits, which would invalidate the
    // iteration.
    return Play(audioData);
}

int AudioManager::PlayingUnits(AudioData::MixerGroup group) const {
    int playing = 0;
    for (const engine::Ref<AudioUnit>& made : audioUnits) {
        AudioUnit* unit = made.Get();
        // A unit may be alive without a definition, so that is tested before its mixerGroup is
        // read.
        if (unit && unit->GetAudioData() && unit->GetAudioData()->mixerGroup == group && unit->IsPlaying()) ++playing;
    }
    return playing;
}

int AudioManager::PlayingUnitsOf(const AudioData& data) const {
    int playing = 0;
    for (const engine::Ref<AudioUnit>& made : audioUnits) {
        AudioUnit* unit = made.Get();
        if (unit && unit->GetAudioData().get() == &data && unit->IsPlaying()) ++playing;
    }
    return playing;
}

void AudioManager::PlayQueued(const engine::Vec3& position, const std::shared_ptr<AudioData>& audioData, float volume) {
    if (static_cast<int>(playQueue.Count()) > playQueueMaxLength) return;
    PlayQueueInfo info;
    // Only x and y are stored, and Update plays at z = 0: a request at (3, 4, 5) sounds at (3, 4,
    // 0).
    info.pos = engine::Vec2(position.x, position.y);
    info.audioData = audioData;
    info.volume = volume;
    playQueue.Push(std::move(info));
}

// Plays at most one queued request per call. The timer runs only while something is queued, so
// even the first request after a quiet spell waits for the gap. With a gap of 0.1 and frames of
// 0.04 the timer reads 0.04, 0.08, 0.12, and the third call plays.
void AudioManager::Update() {
    if (playQueue.Empty()) return;
    playQueueTimer += engine::GetTime().deltaTime;
    if (playQueueTimer < playQueueGap) return;
    // The excess over the gap is dropped, not carried over to the next request.
    playQueueTimer = 0;
    const PlayQueueInfo info = playQueue.Pop();
    Play(info.audioData, engine::Vec3(info.pos.x, info.pos.y, 0), info.volume);
}

// --- Master levels ---

float AudioManager::LevelToDecibels(float value) { return -70.0f + 70.0f * std::clamp(value, 0.0f, 1.0f); }

// Inverse of LevelToDecibels within -70 to 0 dB: -35 dB gives 0.5. Values outside that range end
// at 0 or 1.
float AudioManager::DecibelsToLevel(float decibels) { return std::clamp((decibels + 70.0f) / 70.0f, 0.0f, 1.0f); }

void AudioManager::SetMusicVolume(float value) {
    // Stored even without a mixer, and before LevelToDecibels clamps it. A level of 0.5 sends -35
    // dB to both music groups.
    musicVolume = value;
    if (!audioMixer) return;
    audioMixer->SetFloat("Music Volume", LevelToDecibels(value));
    audioMixer->SetFloat("Overlay Music Volume", LevelToDecibels(value));
}

void AudioManager::SetSfxVolume(float value) {
    sfxVolume = value;
    if (!audioMixer) return;
    audioMixer->SetFloat("Sound FX Volume", LevelToDecibels(value));
    // Interface sounds have no level of their own; they follow the effects level.
    audioMixer->SetFloat("UI Volume", LevelToDecibels(value));
}

void AudioManager::SetEnvVolume(float value) {
    envVolume = value;
    if (audioMixer) audioMixer->SetFloat("Env Volume", LevelToDecibels(value));
}

// --- Units ---

int AudioManager::NextAudioID() { return ++audioID; }

// Returns a unit ready to be set up, reusing an idle one if possible and otherwise copying the
// prefab. Null means that no usable copy could be made, and Play then returns null as well.
AudioUnit* AudioManager::GetIdleAudioUnit() {
    // With recycling off the idle queue is ignored and each request makes a new unit.
    if (enableRecycle) {
        while (!idleAudioUnits.Empty()) {
            // A unit someone else destroyed meanwhile is skipped.
            if (AudioUnit* unit = idleAudioUnits.Pop().Get()) {
                // Cleared as the unit leaves the queue, so the flag matches its state.
                unit->isIdle = false;
                return unit;
            }
        }
    }
    engine::SceneObject* model = audioUnitPrefab.Get();
    if (!model) {
        engine::Log("AudioManager on " + GameObject().name + " has no audioUnitPrefab");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(*model, idleArea.Get());
    if (!copy) return nullptr;
    AudioUnit* unit = copy->GetComponent<AudioUnit>();
    // Both components are required before the copy is activated or listed, so a faulty prefab
    // leaves nothing in audioUnits.
    if (!unit || !copy->GetComponent<engine::AudioPlayer>()) {
        engine::Log("the audioUnitPrefab " + model->name + " needs an AudioPlayer and an AudioUnit");
        engine::Destroy(copy);
        return nullptr;
    }
    // The model is kept inactive so that it never plays itself.
    copy->SetActive(true);
    unit->manager = this;
    // PlaySole and the two counting methods find units only through this list.
    audioUnits.push_back(unit);
    return unit;
}

// Maps a definition's group to the manager's own field. The pointer refers to a member, so it is
// valid only while the manager lives.
const engine::AudioMixerGroupRef* AudioManager::MixerGroupFor(AudioData::MixerGroup group) const {
    switch (group) {
        case AudioData::MixerGroup::SoundFX: return &soundFxMixerGroup;
        case AudioData::MixerGroup::UI: return &uiMixerGroup;
        case AudioData::MixerGroup::Music: return &bgmMixerGroup;
        case AudioData::MixerGroup::Env: return &envMixerGroup;
        case AudioData::MixerGroup::OverlayMusic: return &overlayBgmMixerGroup;
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return nullptr;
}

ENGINE_REGISTER_COMPONENT(AudioManager) {
    type.Field("category", &AudioManager::category)
        .Field("enableRecycle", &AudioManager::enableRecycle)
        .Field("playingArea", &AudioManager::playingArea)
        .Field("idleArea", &AudioManager::idleArea)
        .Field("audioMixer", &AudioManager::audioMixer)
        .Field("soundFxMixerGroup", &AudioManager::soundFxMixerGroup)
        .Field("uiMixerGroup", &AudioManager::uiMixerGroup)
        .Field("bgmMixerGroup", &AudioManager::bgmMixerGroup)
        .Field("overlayBgmMixerGroup", &AudioManager::overlayBgmMixerGroup)
        .Field("envMixerGroup", &AudioManager::envMixerGroup)
        .Field("audioUnitPrefab", &AudioManager::audioUnitPrefab)
        .Field("playQueueGap", &AudioManager::playQueueGap)
        .Field("playQueueMaxLength", &AudioManager::playQueueMaxLength);
}
