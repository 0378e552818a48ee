#pragma once
// Swaps its object's mesh renderer material at once between an out and an in
// material. No tween, no events: every operation comes down to writing State.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class TweenMaterial : public engine::Component {
public:
    std::shared_ptr<engine::Material> valueIn;
    std::shared_ptr<engine::Material> valueOut;
    bool startState = true;

    // The object's mesh renderer, looked up once; nullptr without one.
    engine::MeshRenderer* MeshRenderer();
    bool State() const { return state; }
    void SetState(bool value);

    void Start() override;
    void In() { SetState(true); }
    void Out() { SetState(false); }
    void ForceIn();
    void ForceOut();
    void ForceSetState(bool value) { SetState(value); }
    void Switch() { SetState(!state); }

private:
    void Apply();

    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool meshRendererLookedUp = false;
    bool state = false;
};
