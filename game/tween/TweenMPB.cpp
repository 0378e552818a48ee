/*
 * Tweens one named property of a renderer through a property block kept in this component. Awake
 * fills the block, SetState picks the side and starts the tween, and SetValue changes the one
 * entry and puts the block back on the renderer. The value travels as four floats whatever its
 * type, and valueType decides how many of them are used.
 */
#include "tween/TweenMPB.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

void TweenMPB::Awake() {
    meshRenderer = GameObject().GetComponent<engine::MeshRenderer>();
    // Filled from the renderer's own block, so values others set there stay.
    if (const engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->GetPropertyBlock(mpb);
}

void TweenMPB::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenMPB::SetState(bool value) {
    // Set before the early return, so even a call that changes nothing keeps Start from applying
    // the start state.
    ignoreStartState = true;
    if (value == state) return;
    if (activeWhenIn) GameObject().SetActive(true);
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

// Without a renderer the value is still kept in curValue, but nothing is shown.
void TweenMPB::SetValue(const engine::Vec4& value) {
    curValue = value;
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    if (valueType == ValueType::Float) {
        // Only x counts for a float: (0.5, 9, 9, 9) writes 0.5.
        mpb.SetFloat(valueName, value.x);
    } else {
        // A vector is kept as a colour of its four components.
        mpb.SetColor(valueName, engine::Color{value.x, value.y, value.z, value.w});
    }
    // The change above is only in this component's copy; the renderer gets it here.
    renderer->SetPropertyBlock(mpb);
}

void TweenMPB::OnInComplete() {
    state = true;
    // Listeners run before the way back is asked for, so they still find the state in.
    onInComplete.Invoke();
    if (triggerOutWhenInComplete) Out();
}

void TweenMPB::OnOutComplete() {
    state = false;
    // Listeners come first, while this method has not yet destroyed or deactivated the object.
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}

using TweenMPBValueType = TweenMPB::ValueType;
ENGINE_REGISTER_ENUM(TweenMPBValueType, {{"Float", TweenMPB::ValueType::Float},
                                         {"Color", TweenMPB::ValueType::Color},
                                         {"Vector", TweenMPB::ValueType::Vector}});

ENGINE_REGISTER_COMPONENT(TweenMPB) {
    TweenMPB::DescribeCommon(type);
    type.Field("valueType", &TweenMPB::valueType)
        .Field("valueName", &TweenMPB::valueName)
        .Field("activeWhenIn", &TweenMPB::activeWhenIn)
        .Field("disactiveWhenOut", &TweenMPB::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenMPB::destroyWhenOut)
        .Field("triggerOutWhenInComplete", &TweenMPB::triggerOutWhenInComplete)
        .Field("ignoreTimeScale", &TweenMPB::ignoreTimeScale)
        .Method("SetTimeIn", &TweenMPB::SetTimeIn)
        .Method("SetTimeOut", &TweenMPB::SetTimeOut);
}
