/*
 * Steps audio players through a simulated world one fixed frame at a time and checks how long they
 * stay playing and what clip position they report. Each test makes a player with a generated clip,
 * starts it, and lets world.Frame advance the clock, so no real time passes. Clip lengths, delays
 * and expected times are whole numbers of frames, which is why durations can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;

namespace {

// Frames of 1/16 s add up exactly, so the timeline is checked to the frame.
constexpr float DT = 0.0625f;

class AudioPlayer_test : public ::testing::Test {
protected:
    // The sample count is seconds times rate, so at the default rate one sample is a millisecond
    // and start sample 500 means 0.5 s into the clip.
    AudioPlayer* MakePlayer(float seconds, int rate = 1000) {
        AudioPlayer* player = world.CreateObject("player")->AddComponent<AudioPlayer>();
        player->SetClip(AudioClip::Create("tone", static_cast<int>(std::lround(seconds * rate)), 1, rate));
        return player;
    }
    // Frames run until the player stops, at most `limit` seconds.
    double SecondsUntilSilent(AudioPlayer* player, double limit = 10) {
        // Measured from the call, so it also works after frames have run or when several players
        // take turns in one world. A player that is already silent gives 0.
        const double start = world.GetTime().time;
        while (player->IsPlaying() && world.GetTime().time - start < limit) world.Frame(DT);
        // A player that never stops gives about `limit` here, so the caller's comparison fails
        // instead of the loop hanging.
        return world.GetTime().time - start;
    }
    World world;
};

}  // namespace

// Expected time is delay + (length - start) / |pitch|. For the last case that is 0.25 + (1 - 0.75)
// / 0.5 = 0.75 s. The delay is not scaled by pitch, and a negative pitch lasts as long as its
// positive counterpart.
TEST_F(AudioPlayer_test, PlaysForItsDelayPlusLengthOverSpeed) {
    const struct {
        float length, pitch, delay;
        int startSample;
        double seconds;
    } cases[] = {
        {1, 1, 0, 0, 1},       {1, 0.5f, 0, 0, 2},  {1, 2, 0, 0, 0.5},      {1, -2, 0, 0, 0.5},
        {1, 1, 0.25f, 0, 1.25}, {2, 4, 0.5f, 0, 1}, {1, 1, 0, 500, 0.5},    {1, 0.5f, 0.25f, 750, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch << " delay " << c.delay
                                        << " start " << c.startSample);
        AudioPlayer* player = MakePlayer(c.length);
        player->SetPitch(c.pitch);
        player->SetStartSample(c.startSample);
        player->PlayDelayed(c.delay);
        EXPECT_TRUE(player->IsPlaying()) << "playing from the call on, through its delay";
        EXPECT_DOUBLE_EQ(SecondsUntilSilent(player), c.seconds);
        // Once finished, the position reads 0 and not the start sample, even where one was set.
        EXPECT_EQ(player->Time(), 0.0f);
    }
}

TEST_F(AudioPlayer_test, PlayTimeHoldsThroughTheDelayThenRunsAtSpeed) {
    AudioPlayer* player = MakePlayer(2);
    player->SetPitch(2);
    player->SetStartSample(250);
    player->PlayDelayed(0.125f);
    // Frames at 0, 1/16, 2/16 (the delay ends), 3/16, 4/16 s.
    const float expected[] = {0.25f, 0.25f, 0.25f, 0.375f, 0.5f};
    for (float e : expected) {
        // Read before the frame runs, so the first value is the position straight after
        // PlayDelayed. From the third frame on, each adds 1/16 s * 2 = 0.125 s of clip.
        EXPECT_FLOAT_EQ(player->Time(), e);
        world.Frame(DT);
    }
}

TEST_F(AudioPlayer_test, ChangingSpeedMidwayStretchesWhatIsLeft) {
    AudioPlayer* player = MakePlayer(1);
    player->Play();
    for (int i = 0; i < 8; ++i) world.Frame(DT);
    EXPECT_FLOAT_EQ(player->Time(), 0.5f);
    // The remaining half second of clip at half speed takes a whole second.
    player->SetPitch(0.5f);
    EXPECT_DOUBLE_EQ(SecondsUntilSilent(player), 1.0);
}

TEST_F(AudioPlayer_test, LoopingPlaysUntilStoppedAndWrapsItsTime) {
    AudioPlayer* player = MakePlayer(0.5f);
    player->SetLoop(true);
    player->Play();
    // Nine frames are 0.5625 s, one full round of 0.5 s plus 0.0625 s.
    for (int i = 0; i < 9; ++i) world.Frame(DT);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 0.0625f);
    // Turning the loop off lets the current round finish.
    player->SetLoop(false);
    // What is left of the round is 0.5 - 0.0625 = 0.4375 s, seven frames.
    EXPECT_DOUBLE_EQ(SecondsUntilSilent(player), 0.4375);
}

TEST_F(AudioPlayer_test, ADisabledPlayerIsSilent) {
    AudioPlayer* player = MakePlayer(1);
    player->Play();
    player->SetEnabled(false);
    EXPECT_FALSE(player->IsPlaying());
    player->Play();
    EXPECT_FALSE(player->IsPlaying()) << "a disabled player does not start";
    player->SetEnabled(true);
    EXPECT_FALSE(player->IsPlaying()) << "enabling does not resume";
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioPlayer_test, ASilentClipEndsWithItsDelay) {
    AudioPlayer* player = world.CreateObject("player")->AddComponent<AudioPlayer>();
    player->SetClip(AudioClip::Create("nothing", 0));
    player->PlayDelayed(0.25f);
    EXPECT_DOUBLE_EQ(SecondsUntilSilent(player), 0.25);
    // With no clip there is nothing to start, so Play leaves the player silent.
    player->SetClip(nullptr);
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioPlayer_test, DestroyingAPlayerFreesItsVoice) {
    AudioPlayer* player = MakePlayer(1);
    player->Play();
    // Taken while the player still exists, because the backend is asked about this voice after the
    // player is gone.
    const VoiceId voice = player->Voice();
    SimulatedAudioBackend& backend = audiotest::Simulated(world);
    // Without this the null check below would also pass for a voice that never existed.
    ASSERT_NE(backend.Find(voice), nullptr);
    world.DestroyImmediate(&player->GameObject());
    EXPECT_EQ(backend.Find(voice), nullptr);
    EXPECT_EQ(backend.PlayingCount(), 0);
}
