#pragma once
// Fades the volume of its object's audio player between an out and an in value
// (the player keeps its volume within 0..1).
// Values are absolute, offsets from the origin (relative) or factors of it
// (multiplier); relative wins when both are set.
#include "engine/audio/AudioPlayer.h"
#include "tween/TweenTargetValue.h"

class TweenAudioVolume : public TweenTargetValue<TweenAudioVolume, engine::AudioPlayer> {
public:
    TweenAudioVolume() {
        valueIn = 2;
        valueOut = 1;
    }

    static float ReadTarget(const engine::AudioPlayer& t) { return t.Volume(); }
    static void WriteTarget(engine::AudioPlayer& t, float value) { t.SetVolume(value); }
};
