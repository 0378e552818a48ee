#include "tween/TweenMaterial.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenMaterial) {
    type.Field("valueIn", &TweenMaterial::valueIn)
        .Field("valueOut", &TweenMaterial::valueOut)
        .Field("startState", &TweenMaterial::startState)
        .Method("In", &TweenMaterial::In)
        .Method("Out", &TweenMaterial::Out)
        .Method("ForceIn", &TweenMaterial::ForceIn)
        .Method("ForceOut", &TweenMaterial::ForceOut)
        .Method("ForceSetState", &TweenMaterial::ForceSetState)
        .Method("Switch", &TweenMaterial::Switch)
        .Method("SetState", &TweenMaterial::SetState);
}

engine::MeshRenderer* TweenMaterial::MeshRenderer() {
    if (!meshRendererLookedUp) {
        meshRendererLookedUp = true;
        meshRenderer = GameObject().GetComponent<engine::MeshRenderer>();
    }
    return meshRenderer.Get();
}

// The start material is put on even when the state already matches it.
void TweenMaterial::Start() {
    state = startState;
    Apply();
}

void TweenMaterial::SetState(bool value) {
    if (value == state) return;
    state = value;
    Apply();
}

// With nothing in between to replay, forcing ends on the same material as a plain change.
void TweenMaterial::ForceIn() {
    ForceSetState(false);
    In();
}

void TweenMaterial::ForceOut() {
    ForceSetState(true);
    Out();
}

void TweenMaterial::Apply() {
    if (engine::MeshRenderer* renderer = MeshRenderer()) renderer->SetSharedMaterial(state ? valueIn : valueOut);
}
