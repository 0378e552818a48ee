#pragma once
// A plank: a pre-placed one on a track (invisible until a character lays a
// plank on it) or a carried one on a character's back (it flies onto its
// place when laid, or falls away when knocked off).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Bridge : public engine::Component {
public:
    int bridgeIndex = 0;
    float delayTime = 0;
    float delayChangeColorTime = 0;
    float delayFlyTime = 0;
    engine::Color bridgeColor;
    engine::Color outsideColor;
    std::string whosProssess;
    engine::ObjectRef bridgeObj;
    engine::ObjectRef destinationObj;
    engine::ObjectRef textLetter;
    engine::ObjectRef confettiObj;
    int currenBridgeCountInParent = 0;
    engine::ObjectRef flyTarget;

    // First frame: the plank hides, body and letter.
    void Start() override;

    void BridgeChangeColor();
    void FlyAndDisappear();
    void KnockOffByCharacter();
    void BridgeDestorySelf();
    void BridgeDisapear();
    void BridgeDown();
    engine::Routine BridgeDestorySelfThread();

    // The letter's text, or "" without a letter.
    std::string Letter() const;
    void SetLetter(const std::string& letter);

private:
    // Tweens the body's colour: both parts of a "WoodBridge" plank, else the body itself.
    void TweenBody(const engine::Color& inner, const engine::Color& outer, float duration);

    engine::Vec3 downHeight{0, 0, 0};
};
