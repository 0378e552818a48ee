// The music the game ships: each track loops on the music group, fades in
// and out, and the race track runs a minute before it comes round again.
#include <string>

#include <gtest/gtest.h>

#include "audio/AudioData.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace {

TEST(ShippedMusic, LoopsOnTheMusicGroupAndTheRaceTrackLastsAMinute) {
    const struct {
        const char* definition;
        float shortestSeconds;
    } tracks[] = {{"Audio/MenuMusic", 15}, {"Audio/RaceMusic", 60}};
    for (const auto& t : tracks) {
        SCOPED_TRACE(t.definition);
        std::string error;
        const std::shared_ptr<AudioData> music = engine::LoadAsset<AudioData>(t.definition, error);
        ASSERT_TRUE(music) << error;
        EXPECT_TRUE(music->loop);
        EXPECT_EQ(music->mixerGroup, AudioData::MixerGroup::Music);
        EXPECT_GT(music->fade.x, 0);
        EXPECT_GT(music->fade.y, 0) << "a page going out fades its music";
        ASSERT_EQ(music->clips.size(), 1u);
        ASSERT_TRUE(music->clips[0]);
        EXPECT_GE(music->clips[0]->Length(), t.shortestSeconds);
    }
}

}  // namespace
