#pragma once
// A world with an audio manager made from a test "SYS Audio Manager" (its
// own mixer, a play queue of 2 past the first with 1/8 s gaps), and sound
// definitions made in code with clips of exact lengths.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "audio/AudioUnit.h"
#include "engine/audio/Audio.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

// Frames of 1/16 s add up exactly.
constexpr float DT = 0.0625f;

class AudioScene : public ::testing::Test {
protected:
    AudioScene() {
        engine::Random().Seed(7);
        assets.Write("resources/Test Mixer.json", R"({"type": "AudioMixer", "fields": {
            "parameters": [{"name": "Music Volume", "value": 0}, {"name": "Overlay Music Volume", "value": 0},
                           {"name": "Sound FX Volume", "value": 0}, {"name": "UI Volume", "value": 0},
                           {"name": "Env Volume", "value": 0}],
            "groups": [{"name": "FX", "volumeParameter": "Sound FX Volume"}, {"name": "Music", "volumeParameter": "Music Volume"},
                       {"name": "UI", "volumeParameter": "UI Volume"}, {"name": "Env", "volumeParameter": "Env Volume"},
                       {"name": "Overlay", "volumeParameter": "Overlay Music Volume"}]}})");
        assets.Write("resources/SYS Audio Manager.json", R"({"object": {"id": 1, "name": "SYS Audio Manager",
            "components": [{"type": "AudioManager", "fields": {
                "playingArea": {"ref": 2}, "idleArea": {"ref": 3}, "audioUnitPrefab": {"ref": 4},
                "audioMixer": "Test Mixer",
                "soundFxMixerGroup": {"mixer": "Test Mixer", "group": "FX"},
                "uiMixerGroup": {"mixer": "Test Mixer", "group": "UI"},
                "bgmMixerGroup": {"mixer": "Test Mixer", "group": "Music"},
                "overlayBgmMixerGroup": {"mixer": "Test Mixer", "group": "Overlay"},
                "envMixerGroup": {"mixer": "Test Mixer", "group": "Env"},
                "playQueueGap": 0.125, "playQueueMaxLength": 2}}],
            "children": [{"id": 2, "name": "Playing", "position": [0, 10, 0]}, {"id": 3, "name": "Idle"},
                         {"id": 4, "name": "Unit", "active": false,
                          "components": [{"type": "AudioPlayer"}, {"type": "AudioUnit"}]}]}})");
    }

    AudioManager& Manager() {
        AudioManager* manager = AudioManager::Instance();
        EXPECT_TRUE(manager);
        return *manager;
    }

    // A definition of one clip of `seconds` at 1000 samples a second.
    static std::shared_ptr<AudioData> Sound(float seconds) {
        auto data = std::make_shared<AudioData>();
        data->clips = {engine::AudioClip::Create("clip", static_cast<int>(std::lround(seconds * 1000)), 1, 1000)};
        return data;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(DT);
    }

    // Frames until `unit` is back in the pool (or `limit` seconds have passed); the seconds it took.
    double SecondsUntilIdle(AudioUnit* unit, double limit = 20) {
        const double start = world.GetTime().time;
        while (!IsIdle(unit) && world.GetTime().time - start < limit) world.Frame(DT);
        return world.GetTime().time - start;
    }

    bool IsIdle(AudioUnit* unit) {
        const AudioQueue<engine::Ref<AudioUnit>>& idle = Manager().idleAudioUnits;
        for (size_t i = 0; i < idle.Count(); ++i) {
            if (idle[i] == unit) return true;
        }
        return false;
    }

    TempAssets assets;
    engine::World world;
};
