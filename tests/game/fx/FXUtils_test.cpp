/*
 * Runs one effect object through play, stop, automatic removal and curve animation, then checks
 * the curve type those animations sample. The helper wires an effect to a child object and a
 * particle emitter, and the tests step its world frame by frame. Expected values come from frame
 * counts at sixty frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/FXUtils.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

struct Effect {
    Effect() {
        object = world.CreateObject("Effect");
        part = world.CreateObject("Glow", object);
        emitter = object->AddComponent<engine::ParticleSystem>();
        // With a rate of 0 the burst is the sole source of particles, so a count of 10 means one
        // release.
        emitter->burst = 10;
        emitter->rate = 0;
        fx = object->AddComponent<FXUtils>();
        fx->objects = {part};
        fx->particleSystems = {emitter};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(FRAME);
    }
    engine::World world;
    engine::SceneObject* object = nullptr;
    engine::SceneObject* part = nullptr;
    engine::ParticleSystem* emitter = nullptr;
    FXUtils* fx = nullptr;
};

TEST(FXUtils, PlayingSwitchesObjectsAndEmission) {
    Effect e;
    e.fx->PlayOnce();
    e.Frames(1);
    EXPECT_EQ(e.emitter->Particles().size(), 10u) << "a play releases the burst";
    // Turning the part off by hand makes a repeated switch visible: had the second play call
    // acted, the part would be on again. It comes back only after a real stop and start.
    e.part->SetActive(false);
    e.fx->SetIsPlaying(true);
    EXPECT_FALSE(e.part->ActiveSelf()) << "already playing: nothing is switched again";
    e.fx->SetIsPlaying(false);
    EXPECT_FALSE(e.emitter->IsEmitting());
    e.fx->SetIsPlaying(true);
    EXPECT_TRUE(e.part->ActiveSelf());
    EXPECT_TRUE(e.emitter->IsEmitting());
    e.Frames(60 * 4);
    EXPECT_TRUE(e.emitter->Particles().empty()) << "particles live out their lifetime";
}

// At 60 frames a second, 1.5 s is 90 frames, so after 91 the effect has stopped but still exists.
// The 0.5 s delay adds 30 frames, and 32 more carry it past removal. A time of 0 turns the
// countdown off even with the flag set.
TEST(FXUtils, AutoDestroyStopsThenRemoves) {
    const struct {
        float time;
        bool removed;
    } cases[] = {{1.5f, true}, {0, false}};
    for (const auto& c : cases) {
        Effect e;
        e.fx->enableAutoDestroy = true;
        e.fx->autoDestroyTime = c.time;
        e.fx->autoDestroyDelay = 0.5f;
        // The reference turns false once the object is destroyed, so it can be tested after
        // removal, when e.fx may no longer be read.
        const engine::ObjectRef effect = e.object;
        e.Frames(91);
        EXPECT_EQ(e.fx->IsPlaying(), !c.removed) << c.time;
        e.Frames(32);
        EXPECT_EQ(static_cast<bool>(effect), !c.removed) << c.time;
    }
}

TEST(FXUtils, CurvesAndSpin) {
    Effect e;
    e.fx->enableScaleCurve = true;
    e.fx->scaleCurve = engine::Curve::Linear(1, 3);
    e.fx->scaleCurveDuration = 1;
    e.fx->enableRotation = true;
    e.fx->rotationSpeed = {0, 90, 0};
    engine::SpriteRenderer* sprite = e.object->AddComponent<engine::SpriteRenderer>();
    sprite->color.a = 0.5f;
    e.fx->enableAlphaCurve = true;
    e.fx->alphaCurve = engine::Curve({{0, 1}, {1, 0.5f}});
    e.fx->alphaCurveDuration = 2;
    e.fx->alphaCurveLoop = false;
    e.Frames(1);
    EXPECT_NEAR(sprite->color.a, 0.5f * 1, 0.01f) << "curve value 1 times the alpha it had";
    float previous = 0;
    int frames = 1;
    // Runs until the scale drops, which marks the start of a new pass: the curve climbs from 1 to
    // 3 over 60 frames, then returns to 1. The cap of 200 ends the loop if it does not restart.
    while (e.object->transform.LocalScale().x >= previous && frames < 200) {
        previous = e.object->transform.LocalScale().x;
        e.Frames(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(e.object->transform.LocalScale().x, 1) << "a looping pass starts over at 0, the overshoot dropped";
    EXPECT_NEAR(frames, 61, 1);
    EXPECT_NEAR(e.object->transform.LocalEulerAngles().y, 90, 2) << "a quarter turn a second";
    e.Frames(62);
    // About 123 frames have passed, more than the curve's 2 s. The curve ends at 0.5 and
    // multiplies the starting alpha of 0.5, giving 0.25. Multiplying the current alpha every frame
    // would have faded it far lower.
    EXPECT_NEAR(sprite->color.a, 0.25f, 1e-3) << "the end of a one-pass curve holds";
    EXPECT_FALSE(e.fx->enableAlphaCurve);
}

// Times before the first key or after the last give that key's value, and a curve without keys
// gives 0. Linear(1, 3) at half time is 1 + 2 * 0.5 = 2.
TEST(Curve, HoldsItsEndsAndPassesItsKeys) {
    const engine::Curve c({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_EQ(c.Evaluate(-1), 0);
    EXPECT_EQ(c.Evaluate(0.5f), 1);
    EXPECT_EQ(c.Evaluate(2), 0);
    EXPECT_GT(c.Evaluate(0.25f), 0.4f);
    EXPECT_EQ(engine::Curve().Evaluate(0.3f), 0);
    EXPECT_NEAR(engine::Curve::Linear(1, 3).Evaluate(0.5f), 2, 1e-5);
}

}  // namespace
