/*
 * Runs several independent effects from one per-frame update: timed start, timed removal, spin,
 * and scale and alpha curves, each behind its own enable flag. Start applies the first curve
 * values and saves the authored alpha or intensity, which later frames scale. Timers add up frame
 * time, and one-shot features clear their own flag when they finish. Destroy works in two stages:
 * it stops playback at once and removes the object after a delay.
 */
#include "fx/FXUtils.h"

#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"

void FXUtils::SetIsPlaying(bool playing) {
    // A repeated request changes nothing. Since isPlaying begins as true, a delayed start has an
    // effect only if the flag was false beforehand.
    if (playing == isPlaying) return;
    isPlaying = playing;
    for (const engine::ObjectRef& object : objects) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(playing);
    }
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (engine::ParticleSystem* p = system.Get()) p->SetEmission(playing);
    }
}

void FXUtils::Destroy() {
    SetIsPlaying(false);
    // RemoveSelf is called by name, so renaming the method means changing this string too. The
    // delay leaves time for what is already on screen to finish.
    Invoke("RemoveSelf", autoDestroyDelay);
}

void FXUtils::RemoveSelf() { engine::Destroy(&GameObject()); }

// Restarts the emitters without touching isPlaying or the object group.
void FXUtils::PlayOnce() {
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (engine::ParticleSystem* p = system.Get()) p->Play();
    }
}

void FXUtils::Start() {
    if (enableScaleCurve) {
        // The draw is in the timer's own unit, seconds, so a curve lasting 4 seconds begins
        // somewhere in its first quarter.
        if (scaleCurveRandomStartPos) scaleCurveTimer = engine::Random().Range(0.0f, 1.0f);
        // Evaluated at the timer itself on the first frame, not at timer / duration.
        const float s = scaleCurve.Evaluate(scaleCurveTimer);
        GetTransform().SetLocalScale({s, s, s});
    }
    // The targets below are looked up only here, so an alpha curve switched on after Start finds
    // nothing to drive.
    if (!enableAlphaCurve) return;
    spriteRenderer = GameObject().GetComponent<engine::SpriteRenderer>();
    image = GameObject().GetComponent<engine::UIImage>();
    lightSource = GameObject().GetComponent<engine::Light>();
    const float a = alphaCurve.Evaluate(0);
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        // The authored alpha is saved before it is overwritten, because ApplyAlpha multiplies
        // later curve values by it: an authored 0.5 and a curve value of 0.8 give 0.4. With the
        // multiplier off, the curve value is used directly.
        alphaCurveOriginValue = sprite->color.a;
        curColor = sprite->color;
        curColor.a = alphaCurveMutiplier ? a * alphaCurveOriginValue : a;
        sprite->color = curColor;
    }
    if (engine::UIImage* ui = image.Get()) {
        alphaCurveOriginValue = ui->color.a;
        curColor = ui->color;
        curColor.a = alphaCurveMutiplier ? a * alphaCurveOriginValue : a;
        ui->color = curColor;
    }
    // A light has no alpha here, so its intensity takes that role.
    if (engine::Light* light = lightSource.Get()) {
        alphaCurveOriginValue = light->intensity;
        light->intensity = alphaCurveMutiplier ? a * alphaCurveOriginValue : a;
    }
}

// A loop restarts at exactly 0 and drops the overshoot: with a duration of 2, a timer reaching
// 2.01 becomes 0, not 0.01. A single pass is pinned to the duration, so the caller's division
// gives 1 and the curve's end value is applied before the cleared flag stops further updates.
void FXUtils::Advance(float& timer, float duration, bool loop, bool& enabled, float dt) {
    timer += dt;
    if (timer < duration) return;
    if (loop) {
        timer = 0;
    } else {
        timer = duration;
        enabled = false;
    }
}

void FXUtils::ApplyAlpha(float a) {
    const float alpha = alphaCurveMutiplier ? a * alphaCurveOriginValue : a;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        // The colour is read afresh each time, so a tint changed elsewhere survives and just the
        // alpha is replaced.
        curColor = sprite->color;
        curColor.a = alpha;
        sprite->color = curColor;
    }
    if (engine::UIImage* ui = image.Get()) {
        curColor = ui->color;
        curColor.a = alpha;
        ui->color = curColor;
    }
    if (engine::Light* light = lightSource.Get()) light->intensity = alpha;
}

void FXUtils::Update() {
    const float dt = engine::GetTime().deltaTime;
    // A time of zero or less means no automatic removal, even with the flag set. Clearing the flag
    // keeps Destroy from being scheduled again on later frames while the delay runs.
    if (enableAutoDestroy && autoDestroyTime > 0) {
        autoDestroyTimer += dt;
        if (autoDestroyTimer >= autoDestroyTime) {
            Destroy();
            enableAutoDestroy = false;
        }
    }
    if (enableAutoEnable && autoEnableTime > 0) {
        autoEnableTimer += dt;
        if (autoEnableTimer >= autoEnableTime) {
            SetIsPlaying(true);
            enableAutoEnable = false;
        }
    }
    if (enableRotation) {
        engine::Transform& t = GetTransform();
        // Scaled by frame time, so rotationSpeed is a rate per second whatever the frame rate.
        t.SetLocalRotation(t.LocalRotation() * engine::QuatFromEuler(rotationSpeed * dt));
    }
    if (enableScaleCurve) {
        Advance(scaleCurveTimer, scaleCurveDuration, scaleCurveLoop, enableScaleCurve, dt);
        // A curve without a positive duration is held at its end, which also avoids dividing by
        // zero.
        const float s = scaleCurve.Evaluate(scaleCurveDuration > 0 ? scaleCurveTimer / scaleCurveDuration : 1);
        GetTransform().SetLocalScale({s, s, s});
    }
    if (enableAlphaCurve) {
        Advance(alphaCurveTimer, alphaCurveDuration, alphaCurveLoop, enableAlphaCurve, dt);
        ApplyAlpha(alphaCurve.Evaluate(alphaCurveDuration > 0 ? alphaCurveTimer / alphaCurveDuration : 1));
    }
}

ENGINE_REGISTER_COMPONENT(FXUtils) {
    type.Field("objects", &FXUtils::objects)
        .Field("particleSystems", &FXUtils::particleSystems)
        .Field("isPlaying", &FXUtils::isPlaying)
        .Field("enableAutoDestroy", &FXUtils::enableAutoDestroy)
        .Field("autoDestroyTime", &FXUtils::autoDestroyTime)
        .Field("autoDestroyDelay", &FXUtils::autoDestroyDelay)
        .Field("enableAutoEnable", &FXUtils::enableAutoEnable)
        .Field("autoEnableTime", &FXUtils::autoEnableTime)
        .Field("enableRotation", &FXUtils::enableRotation)
        .Field("rotationSpeed", &FXUtils::rotationSpeed)
        .Field("enableScaleCurve", &FXUtils::enableScaleCurve)
        .Field("scaleCurve", &FXUtils::scaleCurve)
        .Field("scaleCurveDuration", &FXUtils::scaleCurveDuration)
        .Field("scaleCurveLoop", &FXUtils::scaleCurveLoop)
        .Field("scaleCurveRandomStartPos", &FXUtils::scaleCurveRandomStartPos)
        .Field("enableAlphaCurve", &FXUtils::enableAlphaCurve)
        .Field("alphaCurve", &FXUtils::alphaCurve)
        .Field("alphaCurveDuration", &FXUtils::alphaCurveDuration)
        .Field("alphaCurveLoop", &FXUtils::alphaCurveLoop)
        .Field("alphaCurveMutiplier", &FXUtils::alphaCurveMutiplier)
        .Method("SetIsPlaying", &FXUtils::SetIsPlaying)
        .Method("Destroy", &FXUtils::Destroy)
        .Method("PlayOnce", &FXUtils::PlayOnce)
        .Method("RemoveSelf", &FXUtils::RemoveSelf);
}
