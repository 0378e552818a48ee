/*
 * Follows a volume level from a mixer parameter to what a playing voice is heard at. A group names
 * the parameter that holds its level in decibels, and a player routed to the group has its own
 * volume multiplied by the resulting gain. The tests cover the range of the parameters, the
 * authored level that outlives later writes, the gain heard in the simulated backend, and group
 * references read from scene data.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Holds a group reference the way a scene sets one.
class GroupHolder : public Component {
public:
    AudioMixerGroupRef output;
};

// Music and FX each have a parameter to turn them down, both starting at 0 dB. Plain has none and
// is there to show that such a group stays at full level.
std::shared_ptr<AudioMixer> TwoGroupMixer() {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->parameters = {{"Music Volume", 0}, {"FX Volume", 0}};
    mixer->groups = {{"Music", "Music Volume"}, {"FX", "FX Volume"}, {"Plain", ""}};
    return mixer;
}

}  // namespace

// Lets scene data create the component by this name and fill its output field, which the last test
// depends on.
ENGINE_REGISTER_COMPONENT(GroupHolder) { type.Field("output", &GroupHolder::output); }

// The gain is 10 to the power of dB / 20, so -20 gives 0.1 and -6.0206 gives 0.5. Values are
// clamped first: 12 is stored as 0 and -100 as -70. The floor is a true zero, while -69.9 just
// above it still gives 0.00032.
TEST(AudioMixer, ParametersAreDecibelsFromMinus70ToZero) {
    const struct {
        float set, stored, gain;
    } cases[] = {
        {0, 0, 1},     {-20, -20, 0.1f}, {-6.0206f, -6.0206f, 0.5f}, {-70, -70, 0},
        {-100, -70, 0}, {12, 0, 1},      {-69.9f, -69.9f, 0.000319890f},
    };
    std::shared_ptr<AudioMixer> mixer = TwoGroupMixer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(mixer->SetFloat("Music Volume", c.set));
        // Starts at a value no case stores, so a read that wrote nothing would be caught.
        float stored = 1;
        ASSERT_TRUE(mixer->GetFloat("Music Volume", stored));
        EXPECT_FLOAT_EQ(stored, c.stored);
        EXPECT_NEAR(mixer->GroupLevel(mixer->FindGroup("Music")), c.gain, 1e-6f);
        EXPECT_FLOAT_EQ(mixer->GroupLevel(mixer->FindGroup("FX")), 1) << "other groups keep their level";
    }
    // A failed read has to leave the caller's variable alone.
    float untouched = 5;
    EXPECT_FALSE(mixer->SetFloat("Nope", -3));
    EXPECT_FALSE(mixer->GetFloat("Nope", untouched));
    EXPECT_EQ(untouched, 5);
    EXPECT_EQ(mixer->GroupLevel(mixer->FindGroup("Plain")), 1) << "a group without parameter";
    EXPECT_EQ(mixer->FindGroup("Nope"), -1);
}

TEST(AudioMixer, KeepsEachParametersAuthoredLevelWhateverIsSetLater) {
    std::shared_ptr<AudioMixer> mixer = TwoGroupMixer();
    // Set on the field itself rather than through SetFloat, the way loaded data would arrive, so
    // it counts as the authored level.
    mixer->parameters[0].value = -6;
    float authored = 1;
    ASSERT_TRUE(mixer->GetAuthoredFloat("Music Volume", authored));
    EXPECT_EQ(authored, -6) << "before any write, the value itself";
    // Two writes are needed: if each write saved the value before it, the second would replace the
    // authored -6 with -30.
    mixer->SetFloat("Music Volume", -30);
    mixer->SetFloat("Music Volume", 0);
    ASSERT_TRUE(mixer->GetAuthoredFloat("Music Volume", authored));
    EXPECT_EQ(authored, -6);
    ASSERT_TRUE(mixer->GetAuthoredFloat("FX Volume", authored));
    EXPECT_EQ(authored, 0);
    EXPECT_FALSE(mixer->GetAuthoredFloat("Nope", authored));
}

TEST(AudioMixer, AGroupsLevelMultipliesEveryPlayerRoutedToIt) {
    World world;
    std::shared_ptr<AudioMixer> mixer = TwoGroupMixer();
    // Starts a player on the named group and returns its voice, by which the backend is asked for
    // the gain. The clip lasts 10 s, 10000 samples at 1000 a second, so it is still playing after
    // the frames below.
    auto makePlayer = [&](const char* group, float volume) {
        AudioPlayer* p = world.CreateObject(group)->AddComponent<AudioPlayer>();
        p->SetClip(AudioClip::Create("tone", 10000, 1, 1000));
        p->SetOutput(AudioMixerGroupRef{mixer, mixer->FindGroup(group)});
        p->SetVolume(volume);
        p->Play();
        return p->Voice();
    };
    const VoiceId music1 = makePlayer("Music", 1);
    const VoiceId music2 = makePlayer("Music", 0.5f);
    const VoiceId fx = makePlayer("FX", 0.8f);
    SimulatedAudioBackend& backend = audiotest::Simulated(world);
    EXPECT_FLOAT_EQ(backend.HeardGain(music2), 0.5f);

    mixer->SetFloat("Music Volume", -20);
    // The gains are read after a frame has run with the new level. At -20 dB the group gain is
    // 0.1, so the player at 0.5 is heard at 0.05, and the FX player keeps its 0.8.
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(backend.HeardGain(music1), 0.1f);
    EXPECT_FLOAT_EQ(backend.HeardGain(music2), 0.05f);
    EXPECT_FLOAT_EQ(backend.HeardGain(fx), 0.8f);
    mixer->SetFloat("Music Volume", -70);
    world.Frame(0.1f);
    EXPECT_EQ(backend.HeardGain(music1), 0.0f) << "the floor is silence";
}

TEST(AudioMixer, SceneDataNamesTheMixerAndTheGroup) {
    TempAssets assets;
    assets.Write("resources/Mix.json", R"({"type": "AudioMixer", "fields": {
        "parameters": [{"name": "Music Volume", "value": -6}],
        "groups": [{"name": "Music", "volumeParameter": "Music Volume"}]}})");
    assets.Write("resources/Good.json",
                 R"({"object": {"name": "Good", "components": [{"type": "GroupHolder", "fields": {"output": {"mixer": "Mix", "group": "Music"}}}]}})");
    // Differs from the good resource in its group name only, so the failure below can come from
    // nothing else.
    assets.Write("resources/Bad.json",
                 R"({"object": {"name": "Bad", "components": [{"type": "GroupHolder", "fields": {"output": {"mixer": "Mix", "group": "Drums"}}}]}})");
    World world;
    SceneObject* good = InstantiateResource("Good");
    ASSERT_TRUE(good);
    const AudioMixerGroupRef& ref = good->GetComponent<GroupHolder>()->output;
    EXPECT_EQ(ref.Name(), "Music");
    // The authored -6 dB as a gain: 10 to the power of -0.3.
    EXPECT_NEAR(ref.Level(), 0.501187f, 1e-5f);

    SceneObject* copy = Instantiate(*good);
    EXPECT_EQ(copy->GetComponent<GroupHolder>()->output, ref) << "copies keep the same group";

    audiotest::LogCapture log;
    // One bad reference fails the whole object; it is not created with the field left unset. The
    // log line gives the path to the field.
    EXPECT_EQ(InstantiateResource("Bad"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("GroupHolder.output.group: the mixer Mix has no group Drums"), std::string::npos)
        << log.lines[0];
}
