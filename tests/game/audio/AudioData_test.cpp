/*
 * Checks a sound definition and the catalogue that holds many of them. Random volume, pitch, clip
 * and delay are drawn repeatedly and held to their ranges, with the fixture's fixed seed behind
 * the draws. Playing a definition is followed through to the manager's unit, and the catalogue is
 * tried both built in code and loaded from files written into the temporary assets.
 */
#include "tests/game/audio/AudioTestScene.h"

#include <set>

#include "audio/AudioCategory.h"

using AudioData_test = AudioScene;

TEST_F(AudioData_test, VolumeIsClampedPitchIsNot) {
    AudioData data;
    data.volume = 0.9f;
    data.volumeVariant = 0.3f;
    data.pitch = 0.2f;
    data.pitchVariant = 0.5f;
    float lowest = 1;
    int atOne = 0;
    bool pitchAtOrBelowZero = false;
    for (int i = 0; i < 1000; ++i) {
        const float v = data.Volume();
        ASSERT_GE(v, 0.6f - 1e-6f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        atOne += v == 1.0f;
        const float p = data.Pitch();
        ASSERT_GE(p, -0.3f - 1e-6f);
        ASSERT_LE(p, 0.7f + 1e-6f);
        pitchAtOrBelowZero = pitchAtOrBelowZero || p <= 0;
    }
    EXPECT_LT(lowest, 0.62f);
    // A third of the spread lies above 1 and lands on exactly 1.
    EXPECT_GT(atOne, 250);
    // The share is (1.2 - 1) / 0.6, so about 333 of 1000 draws; the bounds leave room for chance.
    EXPECT_LT(atOne, 420);
    EXPECT_TRUE(pitchAtOrBelowZero);
}

TEST_F(AudioData_test, ClipsArePickedIndependently) {
    AudioData one;
    one.clips = {engine::AudioClip::Create("a", 1)};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(one.Clip(), one.clips[0]);

    AudioData three;
    three.clips = {engine::AudioClip::Create("a", 1), engine::AudioClip::Create("b", 1), engine::AudioClip::Create("c", 1)};
    std::set<engine::AudioClip*> seen;
    bool repeated = false;
    const engine::AudioClip* last = nullptr;
    for (int i = 0; i < 60; ++i) {
        engine::AudioClip* clip = three.Clip().get();
        seen.insert(clip);
        repeated = repeated || clip == last;
        last = clip;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(repeated) << "the same clip may come twice running";
    EXPECT_EQ(AudioData().Clip(), nullptr) << "no clips: nothing, not a crash";
}

// x is the low end and y the high one; equal ends give that exact value, and the default is no
// delay.
TEST_F(AudioData_test, DelayIsDrawnBetweenItsEnds) {
    AudioData data;
    EXPECT_EQ(data.Delay(), 0.0f);
    data.delay = engine::Vec2(0.2f, 0.2f);
    EXPECT_EQ(data.Delay(), 0.2f);
    data.delay = engine::Vec2(0.1f, 0.3f);
    for (int i = 0; i < 100; ++i) {
        const float d = data.Delay();
        ASSERT_GE(d, 0.1f);
        ASSERT_LE(d, 0.3f);
    }
}

TEST_F(AudioData_test, PlayGoesThroughTheManager) {
    std::shared_ptr<AudioData> data = Sound(1);
    AudioUnit* unit = data->Play(engine::Vec3(3, 0, 0));
    ASSERT_TRUE(unit);
    EXPECT_EQ(AudioManager::Instance()->audioUnits.size(), 1u);
    EXPECT_EQ(unit->GetAudioData(), data);
    EXPECT_EQ(unit->Position(), engine::Vec3(3, 0, 0));
    EXPECT_EQ(unit->volume, 1.0f);
    // Play hands the manager a shared pointer to the definition itself, which an object on the
    // stack cannot supply, so it returns null.
    AudioData onTheStack;
    EXPECT_EQ(onTheStack.Play(), nullptr) << "not held by a shared pointer";
}

// Names match by case, and an index outside the list, here -1 or 1 with one entry, gives null.
TEST_F(AudioData_test, CatalogueLooksUpByNameAndIndexSeparately) {
    AudioCategory category;
    std::shared_ptr<AudioData> listed = Sound(1);
    std::shared_ptr<AudioData> named = Sound(1);
    category.audioDataList = {listed};
    category.audioDataDictionary["Click"] = named;
    EXPECT_EQ(category["Click"], named);
    EXPECT_EQ(category["click"], nullptr);
    EXPECT_EQ(category[0], listed);
    EXPECT_EQ(category[-1], nullptr);
    EXPECT_EQ(category[1], nullptr);
}

TEST_F(AudioData_test, CatalogueLoadsItsClipsOnce) {
    audiotest::WavDef wav;
    wav.samples = {1, 2, 3};
    assets.Write("sounds/A.wav", audiotest::WavBytes(wav));
    assets.Write("sounds/B.wav", audiotest::WavBytes(wav));
    // The clip names resolve under sounds and the catalogue's names under resources, so A can be
    // both a clip and the definition that uses it.
    assets.Write("resources/A.json", R"({"type": "AudioData", "fields": {"clips": ["A", "B"], "mixerGroup": "UI"}})");
    assets.Write("resources/Cat.json", R"({"type": "AudioCategory", "fields": {
        "audioDataList": ["A"], "audioDataDictionary": {"Tap": "A"}, "hitMarker": "A"}})");
    engine::ClearClipCache();
    std::string error;
    std::shared_ptr<AudioCategory> category = engine::LoadAsset<AudioCategory>("Cat", error);
    ASSERT_TRUE(category) << error;
    ASSERT_EQ(category->audioDataList.size(), 1u);
    EXPECT_EQ(category->audioDataList[0], (*category)["Tap"]) << "one asset, shared";
    EXPECT_EQ(category->hitMarker, (*category)["Tap"]);
    const std::shared_ptr<AudioData> data = category->audioDataList[0];
    EXPECT_EQ(data->mixerGroup, AudioData::MixerGroup::UI);
    ASSERT_EQ(data->clips.size(), 2u);
    EXPECT_FALSE(data->clips[0]->IsDataLoaded());
    category->Load();
    EXPECT_TRUE(data->clips[0]->IsDataLoaded());
    EXPECT_TRUE(data->clips[1]->IsDataLoaded());
    // Unloading one clip by hand makes a repeated load visible: had Load run again, this clip
    // would be back.
    data->clips[0]->UnloadAudioData();
    category->Load();
    EXPECT_FALSE(data->clips[0]->IsDataLoaded()) << "a second Load does nothing";
    engine::ClearClipCache();
}
