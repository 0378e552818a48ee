#pragma once
// One pop-tip message: its text, and its own alpha, position and scale tweens
// that carry it through the list's steps.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "ui/PopTipType.h"

namespace engine {
class UIText;
}
class AudioData;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UIPopTip;

class UIPopTipItem : public engine::Component {
public:
    engine::Ref<engine::UIText> text;
    std::shared_ptr<AudioData> audioIn;
    int step = 0;
    bool isActive = false;

    void Awake() override;
    void Update() override;

    // A record read by property name ("text", "level").
    virtual const nlohmann::json& Value() const { return value; }
    virtual void SetValue(nlohmann::json v);
    virtual PopTipType Type() const { return type; }
    virtual void SetType(PopTipType t);

    void UpdateContent();
    void Reset();
    void Step();
    void Out();

protected:
    nlohmann::json value;

private:
    engine::Ref<UIPopTip> popTip;
    engine::Ref<TweenAlpha> tweenAlpha;
    engine::Ref<TweenScale> tweenScale;
    engine::Ref<TweenPosition> tweenPosition;
    float stayTimer = 0;
    PopTipType type = PopTipType::None;
};
