#pragma once
// Tweens one named value of its object's renderer's property block (a float,
// or a colour or vector as four floats) between an out and an in value,
// leaving the block's other values as the renderer had them.
#include <string>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "tween/TweenValue.h"

class TweenMPB : public TweenValue<TweenMPB, engine::Vec4> {
public:
    enum class ValueType { Float = 0, Color = 1, Vector = 2 };

    ValueType valueType = ValueType::Float;
    std::string valueName;
    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool triggerOutWhenInComplete = false;
    bool ignoreTimeScale = true;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    float TimeIn() const { return timeIn; }
    void SetTimeIn(float value) { timeIn = value; }
    float TimeOut() const { return timeOut; }
    void SetTimeOut(float value) { timeOut = value; }

    void Awake() override;
    void Start() override;
    void SetState(bool value);
    void SetValue(const engine::Vec4& value);
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPropertyBlock mpb;
    bool ignoreStartState = false;
};
