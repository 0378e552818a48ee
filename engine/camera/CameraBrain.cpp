/*
 * On each Draw tick, picks the live virtual camera from a registered list and copies its position,
 * rotation and field of view to the main camera. Live() chooses anew on every call, so a changed
 * priority or enabled state takes effect without notice to the brain. AddImpulse() only stores the
 * shake's strength and time; Tick() turns them into an offset and counts the time down.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"

namespace engine {

void CameraBrain::Add(VirtualCamera* camera) {
    // Keeps a camera from being listed twice; the same pass drops references that have gone null.
    Remove(camera);
    cameras.emplace_back(camera);
}

void CameraBrain::Remove(VirtualCamera* camera) {
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(),
                                 [camera](const Ref<VirtualCamera>& c) { return !c || c.Get() == camera; }),
                  cameras.end());
}

VirtualCamera* CameraBrain::Live() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // The highest priority wins, and a tie goes to the camera enabled last: with priorities 10
        // and 10 and activations 3 and 5, the second is live.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->ActivationOrder() > best->ActivationOrder())) {
            best = c;
        }
    }
    return best;
}

void CameraBrain::AddImpulse(float amplitude, float duration) {
    if (impulsesMuted) return;
    // A weaker impulse doesn't soften a running shake: 0.2 arriving during 0.5 keeps 0.5, though
    // the timer restarts with the new duration. A finished shake counts as 0.
    shakeAmplitude = std::max(shakeLeft > 0 ? shakeAmplitude : 0.0f, amplitude);
    // Tick() divides by this, so it must stay above zero.
    shakeDuration = std::max(duration, 1e-3f);
    shakeLeft = shakeDuration;
}

void CameraBrain::SetImpulsesMuted(bool muted) {
    impulsesMuted = muted;
    if (muted) shakeLeft = 0;
}

void CameraBrain::Tick(FramePhase phase, float dt) {
    if (phase != FramePhase::Draw) return;
    Camera* main = Camera::Main();
    VirtualCamera* live = Live();
    if (!main || !live) return;
    Vec3 position = live->CameraPosition();
    // The live camera stands where it puts the main camera, so what looks at it
    // (name labels turned to the camera) sees the right place.
    if (live->follow) live->GetTransform().SetPosition(position);
    if (live->lookAt) live->GetTransform().SetRotation(live->CameraRotation());
    if (shakeLeft > 0) {
        // A fading wobble; no random draws, so the game's random sequence is untouched.
        const float t = shakeDuration - shakeLeft;
        // Fades linearly: amplitude 0.4 with 0.25 s left of 0.5 s gives 0.2.
        const float fade = shakeAmplitude * (shakeLeft / shakeDuration);
        // Only the main camera gets the offset. Stored in a virtual camera without a follow
        // target, it would be read back next frame and add up.
        position += Vec3(std::sin(t * 71.0f), std::sin(t * 53.0f + 1.3f), 0) * fade;
        shakeLeft -= dt;
    }
    main->GetTransform().SetPosition(position);
    main->GetTransform().SetRotation(live->CameraRotation());
    main->fieldOfView = live->fieldOfView;
}

void CameraBrain::OnSceneUnload() {
    cameras.clear();
    shakeLeft = 0;
}

CameraBrain& Brain(World* world) {
    World& w = world ? *world : *World::Current();
    if (CameraBrain* brain = w.FindSystem<CameraBrain>()) return *brain;
    return w.Own(std::make_unique<CameraBrain>(), {FramePhase::Draw});
}

}  // namespace engine
