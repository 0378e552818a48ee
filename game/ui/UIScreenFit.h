#pragma once
// Fits the level's canvas to the screen it is on, frame by frame:
// - while the phone's own keyboard stands over the lower screen, the
//   on-screen keys hide (the phone's keys replace them) and the canvas fits
//   only the upper part, so the prompt, the answer and the tips stay above
//   the phone's keyboard; the keys come back when it goes;
// - a handheld screen turned sideways and too short for the layout shows the
//   turn page over everything, pausing a race under way (the pause page waits
//   behind it, so the player resumes once the phone is upright again).
// Lives on the canvas, whose reference resolution it adjusts.
#include "engine/core/Component.h"

class UIPage;

class UIScreenFit : public engine::Component {
public:
    // The on-screen keyboard; hidden (invisible, untouchable) while the phone's keyboard is up.
    engine::ObjectRef onScreenKeys;
    // The "TURN YOUR PHONE" page.
    engine::Ref<UIPage> turnPage;
    // Canvas units of height the canvas must show while the phone's keyboard is up (the upper part only).
    float coveredReferenceHeight = 1150;
    // CSS pixels: a sideways handheld screen shorter than this shows the turn page.
    float sidewaysMinHeight = 500;

    void Start() override;
    void Update() override;

    bool KeysHidden() const { return keysHidden; }
    bool Sideways() const { return sideways; }

private:
    void ShowKeys(bool shown);
    void TurnSideways(bool on);

    float fullReferenceHeight = 0;
    bool keysHidden = false;
    bool sideways = false;
};
