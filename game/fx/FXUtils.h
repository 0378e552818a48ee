#pragma once
// A visual effect on its object: switches a group of objects and particle
// emitters on and off as one, can start after a delay and remove itself after
// a time, spins the object, and animates its uniform scale and its
// transparency (or a light's intensity) along curves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace engine {
class Light;
class ParticleSystem;
class SpriteRenderer;
class UIImage;
}

class FXUtils : public engine::Component {
public:
    std::vector<engine::ObjectRef> objects;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    bool isPlaying = true;
    bool enableAutoDestroy = false;
    float autoDestroyTime = 0;
    float autoDestroyDelay = 0;
    bool enableAutoEnable = false;
    float autoEnableTime = 0;
    bool enableRotation = false;
    engine::Vec3 rotationSpeed{0, 0, 0};
    bool enableScaleCurve = false;
    engine::Curve scaleCurve;
    float scaleCurveDuration = 0;
    bool scaleCurveLoop = true;
    bool scaleCurveRandomStartPos = false;
    bool enableAlphaCurve = false;
    engine::Curve alphaCurve;
    float alphaCurveDuration = 0;
    bool alphaCurveLoop = true;
    bool alphaCurveMutiplier = true;

    void Start() override;
    void Update() override;

    bool IsPlaying() const { return isPlaying; }
    void SetIsPlaying(bool playing);
    void Destroy();
    void PlayOnce();
    // The end of Destroy: the effect's object goes, with everything under it.
    void RemoveSelf();

private:
    // Advances a curve's timer; a one-pass curve stops at its end and clears its flag.
    static void Advance(float& timer, float duration, bool loop, bool& enabled, float dt);
    void ApplyAlpha(float a);

    float autoDestroyTimer = 0;
    float autoEnableTimer = 0;
    float scaleCurveTimer = 0;
    float alphaCurveTimer = 0;
    engine::Color curColor;
    float alphaCurveOriginValue = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Light> lightSource;
    engine::Ref<engine::UIImage> image;
};
