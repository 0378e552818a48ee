/*
 * Checks how the pitch and volume tweens combine their value with the player's original one, what
 * they do without a player, and where their durations come from.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/audio/AudioPlayer.h"
#include "tween/TweenAudioPitch.h"
#include "tween/TweenAudioVolume.h"

namespace {

// Relative adds the value to the origin: 1.5 + 0.5 = 2 for pitch and 0.25 + 0.5 = 0.75 for volume.
// Multiplier scales it: 1.5 * 0.5 = 0.75 and 0.25 * 0.5 = 0.125. With both set the sum is
// expected, not the product.
TEST(TweenAudio_Target, RelativeWinsOverMultiplier) {
    struct Case {
        bool relative;
        bool multiplier;
        float pitch;
        float volume;
    };
    // Origin pitch 1.5 and volume 0.25; the value written is 0.5.
    const Case cases[] = {
        {false, false, 0.5f, 0.5f},
        {true, false, 2.0f, 0.75f},
        {false, true, 0.75f, 0.125f},
        {true, true, 2.0f, 0.75f},
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::SceneObject* object = world.CreateObject("Voice");
        auto* player = object->AddComponent<engine::AudioPlayer>();
        player->SetPitch(1.5f);
        player->SetVolume(0.25f);
        auto* pitch = object->AddComponent<TweenAudioPitch>();
        auto* volume = object->AddComponent<TweenAudioVolume>();
        pitch->relative = volume->relative = c.relative;
        pitch->multiplier = volume->multiplier = c.multiplier;
        pitch->valueIn = volume->valueIn = 0.5f;
        pitch->ForceSetState(true);
        volume->ForceSetState(true);
        EXPECT_FLOAT_EQ(player->Pitch(), c.pitch) << c.relative << c.multiplier;
        EXPECT_FLOAT_EQ(player->Volume(), c.volume) << c.relative << c.multiplier;
    }
}

// A missing player must not stop the state from changing; only the write is left out.
TEST(TweenAudio_Target, WithoutAPlayerNothingIsWrittenAndTheOriginIsZero) {
    TweenTestScene<TweenAudioPitch> s;
    s.tween->relative = true;
    s.Frame();
    s.tween->In();
    s.Frame();
    EXPECT_EQ(s.tween->OriginValue(), 0);
    EXPECT_TRUE(s.tween->State());
}

TEST(TweenAudio_Model, ExternalDurationsReplaceTheFields) {
    TweenTestScene<TweenAudioPitch> s(false);
    auto* player = s.object->AddComponent<engine::AudioPlayer>();
    s.object->SetActive(true);
    s.Linear();
    s.tween->SetTimeIn(10);
    // This 0.5 s has to win over the 10 s just set. One frame then covers half the way, from 1 to
    // 1.5, and the second completes; over 10 s the pitch would hardly have moved.
    s.tween->externalTimeIn = [] { return 0.5f; };
    s.tween->externalTimeOut = [] { return 1.0f; };
    s.Frame();
    EXPECT_FLOAT_EQ(player->Pitch(), 1) << "out by default, at valueOut 1";
    s.tween->In();
    s.Frame();
    EXPECT_FLOAT_EQ(player->Pitch(), 1.5f);
    s.Frame();
    EXPECT_EQ(s.ins, 1);
    s.tween->Out();
    // Half of the external 1 s, so the pitch is midway again, this time going out.
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(player->Pitch(), 1.5f);
    s.Seconds(0.5f);
    EXPECT_EQ(s.outs, 1);
}

}  // namespace
