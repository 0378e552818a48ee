/*
 * Checks how position turns into gain and pan, first through the mixing function alone and then
 * through a running world. The second test reads the result back from the simulated backend, so it
 * also covers the path from transforms and listener through the frame update to the voice.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;

// At blend 1 the gain is 1 / distance, held at 1 when nearer than 1 and at 1/500 = 0.002 far away.
// Lower blends interpolate from gain 1 and pan 0: at distance 4 and blend 0.5, 1 + (0.25 - 1) *
// 0.5 = 0.625.
TEST(Spatial, BlendFadesDistanceAndPanIn) {
    const Quat facingBack = QuatFromEuler(Vec3(0, 180, 0));
    const struct {
        Vec3 source;
        float blend;
        Quat listenerRotation;
        float gain, pan;
    } cases[] = {
        {{4, 0, 0}, 0, {1, 0, 0, 0}, 1, 0},        // plain stereo ignores where it is
        {{4, 0, 0}, 1, {1, 0, 0, 0}, 0.25f, 1},    // inverse distance, hard right
        {{4, 0, 0}, 0.5f, {1, 0, 0, 0}, 0.625f, 0.5f},
        {{0, 0, 0.5f}, 1, {1, 0, 0, 0}, 1, 0},     // within the minimum distance: full, centred ahead
        {{-2, 0, 0}, 1, {1, 0, 0, 0}, 0.5f, -1},
        {{4, 0, 0}, 1, facingBack, 0.25f, -1},     // turned round, right becomes left
        {{0, 0, 1000}, 1, {1, 0, 0, 0}, 0.002f, 0}, // held at the maximum distance
        {{0, 0, 0}, 1, {1, 0, 0, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.x << "," << c.source.z << " blend " << c.blend);
        Listener listener;
        listener.rotation = c.listenerRotation;
        const SpatialMix mix = ComputeSpatialMix(listener, c.source, c.blend);
        EXPECT_NEAR(mix.gain, c.gain, 1e-5f);
        EXPECT_NEAR(mix.pan, c.pan, 1e-5f);
    }
}

TEST(Spatial, TheListenerComponentAndMovingPlayersAreFollowedEachFrame) {
    World world;
    SceneObject* camera = world.CreateObject("camera");
    camera->AddComponent<AudioListener>();
    AudioPlayer* player = world.CreateObject("source")->AddComponent<AudioPlayer>();
    // Ten seconds of clip, so the voice outlasts the three 0.1 s frames.
    player->SetClip(AudioClip::Create("tone", 10000, 1, 1000));
    player->SetSpatialBlend(1);
    player->GetTransform().SetPosition(Vec3(4, 0, 0));
    player->Play();
    SimulatedAudioBackend& backend = audiotest::Simulated(world);
    EXPECT_FLOAT_EQ(backend.HeardGain(player->Voice()), 0.25f) << "placed where it is at the start";

    camera->transform.SetPosition(Vec3(2, 0, 0));
    // Moved transforms reach the voice in the frame update: the listener at x = 2 is now 2 from
    // the source, giving 1/2.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(backend.HeardGain(player->Voice()), 0.5f);
    // One unit directly behind the listener: full gain, and centred because there is no sideways
    // offset.
    player->GetTransform().SetPosition(Vec3(2, 0, -1));
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(backend.HeardGain(player->Voice()), 1.0f);
    EXPECT_NEAR(backend.Mix(player->Voice()).pan, 0, 1e-6f);

    // Without a listener component the last pose set stays.
    camera->GetComponent<AudioListener>()->SetEnabled(false);
    // Four units from the source at z = -1, hence 0.25. Had the disabled component still set the
    // pose, the distance would be 1 and the gain 1.
    AudioSystem::Of(world).SetListener(Vec3(2, 0, 3), Quat(1, 0, 0, 0));
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(backend.HeardGain(player->Voice()), 0.25f);
}
