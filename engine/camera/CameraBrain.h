#pragma once
// Places the main camera through the live virtual camera once per frame,
// before drawing, and adds the shake of camera impulses.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public FrameSystem {
public:
    void Tick(FramePhase phase, float dt) override;
    void OnSceneUnload() override;

    // The virtual camera that drives the main camera now (nullptr for none).
    VirtualCamera* Live() const;
    void AddImpulse(float amplitude, float duration);
    // While muted (reduced motion) impulses are dropped and a running shake stops; kept across scene loads.
    void SetImpulsesMuted(bool muted);
    bool ImpulsesMuted() const { return impulsesMuted; }

    // Enabled virtual cameras report themselves.
    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);

private:
    std::vector<Ref<VirtualCamera>> cameras;
    float shakeAmplitude = 0;
    float shakeDuration = 0;
    float shakeLeft = 0;
    bool impulsesMuted = false;
};

// The brain of `world` (of the current world when omitted), made on first use.
CameraBrain& Brain(World* world = nullptr);

}  // namespace engine
