#pragma once
// Grows or shrinks the width of its object's outline between an out and an
// in value, switching the outline on as it changes and, if asked, off once
// it has gone out. Always in game time.
#include "engine/render/Outline.h"
#include "tween/TweenValue.h"

class TweenOutlineWidth : public TweenValue<TweenOutlineWidth, float> {
public:
    TweenOutlineWidth();

    bool enableWhenIn = true;
    bool disableWhenOut = true;
    bool disactiveWhenOut = false;
    bool triggerOutWhenInComplete = false;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // The outline's width when first needed, captured once; 0 without an outline.
    float OriginValue();
    float TimeIn() const { return timeIn; }
    void SetTimeIn(float value) { timeIn = value; }
    float TimeOut() const { return timeOut; }
    void SetTimeOut(float value) { timeOut = value; }

    void Start() override;
    void SetState(bool value);
    void SetValue(float value);
    void OnInComplete();
    void OnOutComplete();

private:
    // Looked up once, on first use.
    engine::Outline* OutlineEffect();

    float originValue = 0;
    bool originValueSetted = false;
    engine::Ref<engine::Outline> outline;
    bool outlineLooked = false;
    bool ignoreStartState = false;
};
