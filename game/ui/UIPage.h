#pragma once
// A full-screen page with an in/out state, a delay before each change, a
// sound and an event at each change, and optional activation of its object
// when it comes in and deactivation some time after it has gone out. Every
// In or Out cancels whatever was pending on the page, so only the latest
// request completes. A looping `audioIn` (the race music) is the page's own
// while it is in: one copy at most, faded out when the page goes out or is
// destroyed with its scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/sched/Routine.h"

class AudioData;
class AudioUnit;

class UIPage : public engine::Component {
public:
    bool triggerInOnStart = false;
    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    float delayDisactive = 1;
    float delayIn = 0;
    float delayOut = 0;
    // The delays run on real time, untouched by the time scale: set on the
    // pages shown while the game is paused (time scale 0), so they still
    // come in and go out.
    bool ignoreTimeScale = false;
    std::shared_ptr<AudioData> audioIn;
    std::shared_ptr<AudioData> audioOut;
    engine::Event onIn;
    engine::Event onOut;

    void Start() override;
    void OnDestroy() override;

    void In();
    void Out();
    bool State() const { return state; }
    // Stores the value at once, then brings the page in or out.
    void SetState(bool value);

    engine::Routine In_Internal();
    engine::Routine Out_Internal();
    engine::Routine Disactive();

private:
    engine::WaitAwaiter Wait(float seconds) const;
    void PlayAudioIn();
    void FadeOutLoopingIn();

    bool state = false;
    // The unit playing the looping audioIn, and the id it was given then
    // (a unit back in the pool may play something else by now).
    engine::Ref<AudioUnit> loopingIn;
    int loopingInId = -1;
};
