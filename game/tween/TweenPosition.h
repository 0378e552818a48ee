#pragma once
// Moves its object between an out and an in position: the anchored position
// (x, y) on a UI rectangle, the local position otherwise.
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"
#include "tween/TweenValue.h"

class TweenPosition : public TweenValue<TweenPosition, engine::Vec3> {
public:
    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    // The axes SetValue writes; an axis that is off keeps its current value.
    bool x = true;
    bool y = true;
    bool z = true;
    // Values are offsets from the origin position.
    bool relative = false;
    bool ignoreTimeScale = true;
    bool triggerOutWhenInComplete = false;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // Captured once, at first use: the anchored position (z 0) when the UI
    // rectangle has been looked up, else the local position.
    engine::Vec3 OriginPos();
    // The object's UI rectangle, looked up on first use; nullptr for a plain object.
    engine::UIRect* RectTrans();
    float TimeIn() const { return timeIn; }
    void SetTimeIn(float value) { timeIn = value; }
    float TimeOut() const { return timeOut; }
    void SetTimeOut(float value) { timeOut = value; }

    void Start() override;
    void SetState(bool value);
    void SetValue(const engine::Vec3& value);
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Vec3 originPos{0, 0, 0};
    bool originPosSetted = false;
    engine::Ref<engine::UIRect> rectTrans;
    bool rectLookedUp = false;
    bool ignoreStartState = false;
};
