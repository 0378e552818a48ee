#pragma once
// Bends the pitch of its object's audio player between an out and an in value.
// Values are absolute, offsets from the origin (relative) or factors of it
// (multiplier); relative wins when both are set.
#include "engine/audio/AudioPlayer.h"
#include "tween/TweenValue.h"

class TweenAudioPitch : public TweenValue<TweenAudioPitch, float> {
public:
    TweenAudioPitch();

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool relative = false;
    bool multiplier = false;
    bool ignoreTimeScale = true;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // The player's pitch when first needed, captured once; 0 without a player.
    float OriginValue();
    float TimeIn() const { return timeIn; }
    void SetTimeIn(float value) { timeIn = value; }
    float TimeOut() const { return timeOut; }
    void SetTimeOut(float value) { timeOut = value; }

    void Awake() override;
    void Start() override;
    void SetState(bool value);
    void SetValue(float value);
    void OnInComplete();
    void OnOutComplete();

private:
    float originValue = 0;
    bool originValueSetted = false;
    engine::Ref<engine::AudioPlayer> audioSource;
    bool ignoreStartState = false;
};
