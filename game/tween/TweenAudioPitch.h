#pragma once
// Bends the pitch of its object's audio player between an out and an in value.
// Values are absolute, offsets from the origin (relative) or factors of it
// (multiplier); relative wins when both are set.
#include "engine/audio/AudioPlayer.h"
#include "tween/TweenTargetValue.h"

class TweenAudioPitch : public TweenTargetValue<TweenAudioPitch, engine::AudioPlayer> {
public:
    TweenAudioPitch() {
        valueIn = 2;
        valueOut = 1;
    }

    static float ReadTarget(const engine::AudioPlayer& t) { return t.Pitch(); }
    static void WriteTarget(engine::AudioPlayer& t, float value) { t.SetPitch(value); }
};
