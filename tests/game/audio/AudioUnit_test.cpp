/*
 * Checks one playback from set-up to finish: fades, the scheduled end, routing to a mixer group
 * and following a target. A unit gets its definition first, which draws the random values, and is
 * then started; frames move its fade and position until it ends or is stopped. Its return to the
 * manager's idle queue is what the tests time as the finish. The manager and its units live on
 * through a test's loop of cases, so settings carry over unless a case puts them back.
 */
#include "tests/game/audio/AudioTestScene.h"

using AudioUnit_test = AudioScene;

TEST_F(AudioUnit_test, FadeInRisesWithThePlayingTimeThenHolds) {
    AudioManager& manager = Manager();
    std::shared_ptr<AudioData> data = Sound(4);
    // x is the fade-in and y the fade-out, in seconds.
    data->fade = engine::Vec2(0.5f, 0);
    AudioUnit* unit = manager.GetIdleAudioUnit();
    unit->SetAudioData(data);
    EXPECT_EQ(unit->fadeVolumeMultiplier, 0.0f);
    unit->SetVolume(1);
    unit->SetIsPlaying(true);
    EXPECT_EQ(unit->fadeVolumeMultiplier, 1.0f) << "the start puts it back";
    // Frames of 1/16 s: 1/8, 2/8, ... of the half second, frozen once it is reached.
    const float expected[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 0.875f, 0.875f};
    for (float e : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(unit->fadeVolumeMultiplier, e);
        EXPECT_FLOAT_EQ(unit->Volume(), e) << "the player hears the product";
    }
}

TEST_F(AudioUnit_test, FadeOutStartsWhenTheEndIsWithinReach) {
    AudioManager& manager = Manager();
    std::shared_ptr<AudioData> data = Sound(3);
    data->fade = engine::Vec2(0, 1);
    AudioUnit* unit = manager.Play(data);
    Frames(31);  // 1.9375 s: more than 1 s of the clip left
    EXPECT_FALSE(unit->isFadingOut);
    EXPECT_EQ(unit->fadeVolumeMultiplier, 1.0f);
    Frames(1);  // 2 s: 1 s left
    EXPECT_TRUE(unit->isFadingOut);
    // The frame that starts the fade already counts: 1 - 0.0625 / 1. Fifteen more frames, 0.9375
    // s, complete it, so the unit finishes at 2.9375 s.
    EXPECT_FLOAT_EQ(unit->fadeVolumeMultiplier, 0.9375f);
    // The fade counts its own frames: finished 1 s of frames after it began,
    // ahead of the scheduled finish at 3 s.
    EXPECT_DOUBLE_EQ(SecondsUntilIdle(unit), 0.9375);
    EXPECT_FALSE(unit->isFadingOut);
    EXPECT_EQ(unit->fadingOutTimer, 0.0f);
    EXPECT_FALSE(unit->IsPlaying());
}

TEST_F(AudioUnit_test, StopFinishesAtOnceOrAfterTheFadeOut) {
    // A fade-out ends on a whole frame: 0.2 s is 3.2 frames of 1/16 s, so it takes 4, which is
    // 0.25 s. The looping clip has no end of its own, so Stop alone brings the finish.
    const struct {
        float fadeOut;
        double seconds;
    } cases[] = {{0, 0}, {0.25f, 0.25}, {0.2f, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fadeOut);
        AudioManager& manager = Manager();
        std::shared_ptr<AudioData> data = Sound(10);
        data->fade = engine::Vec2(0, c.fadeOut);
        data->loop = true;
        AudioUnit* unit = manager.Play(data);
        Frames(4);
        unit->Stop();
        EXPECT_DOUBLE_EQ(SecondsUntilIdle(unit), c.seconds);
        EXPECT_FALSE(unit->IsPlaying());
    }
}

// The finish comes after the delay plus the clip's length over the speed:
// a slowed sound is not cut off halfway, a sped-up one frees its unit in time.
TEST_F(AudioUnit_test, ScheduledFinishIsDelayPlusLengthOverSpeed) {
    // The speed is the size of pitch times callerPitch, sign dropped: pitch -2 gives 1 / 2 = 0.5
    // s, and 0.5 x 4 after a 0.3 s delay gives 0.3 + 1 / 2 = 0.8 s.
    const struct {
        float delay, pitch, callerPitch;
        double seconds;
    } cases[] = {
        {0.3f, 1, 1, 1.3}, {0.3f, 0.5f, 1, 2.3}, {0.3f, 2, 1, 0.8}, {0, -2, 1, 0.5}, {0, 1, 0.25f, 4}, {0.3f, 0.5f, 4, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " pitch " << c.pitch << " x " << c.callerPitch);
        AudioManager& manager = Manager();
        std::shared_ptr<AudioData> data = Sound(1);
        data->delay = engine::Vec2(c.delay, c.delay);
        data->pitch = c.pitch;
        AudioUnit* unit = manager.GetIdleAudioUnit();
        unit->SetPitch(c.callerPitch);
        unit->SetAudioData(data);
        unit->SetIsPlaying(true);
        EXPECT_EQ(unit->curDelay, c.delay);
        // Frames of 0.05 s land on every case's end within the scheduler's slack.
        const double start = world.GetTime().time;
        int frames = 0;
        // The longest case takes 80 frames; the cap of 200 ends the loop if a unit does not
        // finish. The delay counts as playing too.
        while (!IsIdle(unit) && frames < 200) {
            EXPECT_TRUE(unit->IsPlaying()) << "still sounding at " << world.GetTime().time - start;
            world.Frame(0.05f);
            ++frames;
        }
        EXPECT_NEAR(world.GetTime().time - start, c.seconds, 1e-5);
        EXPECT_EQ(frames, static_cast<int>(std::lround(c.seconds / 0.05)));
        unit->SetPitch(1);
    }
}

TEST_F(AudioUnit_test, LoopingAndPitchZeroPlayUntilStopped) {
    AudioManager& manager = Manager();
    std::shared_ptr<AudioData> loop = Sound(0.5f);
    loop->loop = true;
    std::shared_ptr<AudioData> frozen = Sound(0.5f);
    frozen->pitch = 0;
    AudioUnit* a = manager.Play(loop);
    AudioUnit* b = manager.Play(frozen);
    // 64 frames are 4 s, eight times the clip's length. Neither sound has an end to schedule: one
    // repeats and the other, at speed 0, does not advance.
    Frames(64);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_FALSE(a->IsFinishScheduled());
    EXPECT_FALSE(b->IsFinishScheduled());
    a->Stop();
    b->Stop();
    EXPECT_TRUE(IsIdle(a));
    EXPECT_TRUE(IsIdle(b));
}

TEST_F(AudioUnit_test, SetUpDrawsOncePerPlaybackAndRoutesByGroup) {
    const struct {
        AudioData::MixerGroup group;
        const char* output;
    } cases[] = {
        {AudioData::MixerGroup::SoundFX, "FX"}, {AudioData::MixerGroup::Music, "Music"},
        {AudioData::MixerGroup::UI, "UI"},      {AudioData::MixerGroup::Env, "Env"},
        {AudioData::MixerGroup::OverlayMusic, "Overlay"},
    };
    AudioManager& manager = Manager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        std::shared_ptr<AudioData> data = Sound(2);
        data->mixerGroup = c.group;
        data->volume = 0.6f;
        data->volumeVariant = 0.2f;
        data->pitchVariant = 0.5f;
        data->randomStartPos = true;
        data->loop = true;
        data->spatialBlend = 0.25f;
        AudioUnit* unit = manager.Play(data, engine::Vec3(1, 2, 3), 0.5f);
        engine::AudioPlayer* player = unit->AudioSource();
        EXPECT_EQ(player->Output().Name(), c.output);
        // Volume and pitch are compared with the values the unit stored at set-up; a second draw
        // would give other numbers.
        EXPECT_FLOAT_EQ(unit->Volume(), unit->dataVolume * 0.5f);
        EXPECT_FLOAT_EQ(player->Pitch(), unit->dataPitch);
        EXPECT_TRUE(player->Loop());
        EXPECT_EQ(player->SpatialBlend(), 0.25f);
        EXPECT_GE(player->StartSample(), 0);
        // The 2 s clip has 2000 samples at 1000 a second.
        EXPECT_LE(player->StartSample(), 2000);
        EXPECT_EQ(unit->Position(), engine::Vec3(1, 2, 3)) << "kept in the world while moved under playingArea";
        // The mixer's level comes on top of the unit's own (-35 dB), and the
        // place on top of that.
        manager.SetSfxVolume(0.5f);
        // All three masters are set because the group under test changes; overlay music follows
        // the music volume.
        manager.SetMusicVolume(0.5f);
        manager.SetEnvVolume(0.5f);
        Frames(1);
        engine::SimulatedAudioBackend& backend = audiotest::Simulated(world);
        // 0.0177828 is 10^(-35/20), the gain of -35 dB.
        EXPECT_NEAR(backend.Find(player->Voice())->gain, unit->Volume() * 0.0177828f, 1e-7f);
        EXPECT_NEAR(backend.HeardGain(player->Voice()), backend.Find(player->Voice())->gain * backend.Mix(player->Voice()).gain, 1e-7f);
        EXPECT_LT(backend.Mix(player->Voice()).gain, 1.0f);
        // Back to 1, which is 0 dB, before the next group is tried.
        manager.SetSfxVolume(1);
        manager.SetMusicVolume(1);
        manager.SetEnvVolume(1);
        unit->Stop();
    }
}

TEST_F(AudioUnit_test, FollowsItsTargetWhilePlayingAndForgetsItOnFinish) {
    AudioManager& manager = Manager();
    engine::SceneObject* target = world.CreateObject("target");
    AudioUnit* unit = manager.Play(Sound(1), engine::Vec3(0, 0, 0), 1);
    unit->SetTarget(target);
    unit->id = manager.NextAudioID();
    target->transform.SetPosition(engine::Vec3(5, 0, 0));
    Frames(1);
    EXPECT_EQ(unit->Position(), engine::Vec3(5, 0, 0));
    // The unit is not told, so its next frame has to cope with the missing target and stay where
    // it was.
    world.DestroyImmediate(target);
    Frames(1);
    EXPECT_EQ(unit->Position(), engine::Vec3(5, 0, 0)) << "a target that is gone is skipped";
    unit->Stop();
    // Cleared so that the next sound given this unit does not follow the old target or pass for
    // the old id.
    EXPECT_EQ(unit->Target(), nullptr);
    EXPECT_EQ(unit->id, -1);
}
