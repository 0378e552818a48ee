/*
 * Checks how the manager hands out playing units and takes them back. A play takes the oldest idle
 * unit or makes a new one, and a finish puts the unit into the idle queue, or destroys it when
 * recycling is off. Other tests cover the single instance, the timed play queue and the master
 * volumes written to the mixer. The fixture's frames are 1/16 s, so a 1 s clip ends after 16 of
 * them; the last test uses its own world with the shipped assets.
 */
#include "tests/game/audio/AudioTestScene.h"

#include "engine/scene/Resources.h"

using AudioManager_test = AudioScene;

TEST_F(AudioManager_test, OneManagerMadeOnFirstUseAndKeptAcrossLoads) {
    // Whatever scene number is asked for, the loader builds a level of one plain object, so a
    // manager found after the load is not one the level brought.
    world.SetSceneLoader([](int) { return [](engine::World& w) { w.CreateObject("level"); }; });
    AudioManager* first = AudioManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(AudioManager::Instance(), first);
    ASSERT_TRUE(world.LoadSceneNow(1));
    EXPECT_EQ(AudioManager::Instance(), first);
    // Instance would hide a duplicate, so the roots are counted as well.
    int managers = 0;
    for (engine::SceneObject* root : world.Roots()) managers += root->GetComponent<AudioManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(AudioManager_test, NothingToPlayTakesNoUnit) {
    AudioManager& manager = Manager();
    manager.category = std::make_shared<AudioCategory>();
    manager.category->audioDataDictionary["Click"] = Sound(1);
    EXPECT_EQ(manager.Play(std::shared_ptr<AudioData>()), nullptr);
    EXPECT_EQ(manager.Play("Missing"), nullptr);
    EXPECT_TRUE(manager.audioUnits.empty());
    EXPECT_NE(manager.Play("Click"), nullptr);
    EXPECT_EQ(manager.audioUnits.size(), 1u);
}

TEST_F(AudioManager_test, AFinishedUnitIsReusedWithoutANewObject) {
    AudioManager& manager = Manager();
    AudioUnit* first = manager.Play(Sound(1));
    // Counted after the first play, so the unit's own object is included and an object added by
    // the second play would show. The 32 frames are 2 s, well past the 1 s clip.
    const size_t objects = world.ObjectCount();
    Frames(32);
    AudioUnit* second = manager.Play(Sound(1));
    EXPECT_EQ(second, first);
    EXPECT_EQ(manager.audioUnits.size(), 1u);
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(&second->GetTransform().Parent()->Object(), manager.playingArea.Get());
}

// The longer sound starts first but ends second: after 16 frames (1 s) only the shorter is idle,
// after 32 both are. The idle queue is first in, first out, so the shorter is handed out first.
TEST_F(AudioManager_test, OverlappingSoundsReturnInTheOrderTheyFinished) {
    AudioManager& manager = Manager();
    AudioUnit* longer = manager.Play(Sound(2));
    AudioUnit* shorter = manager.Play(Sound(1));
    ASSERT_NE(longer, shorter);
    Frames(16);
    EXPECT_TRUE(IsIdle(shorter));
    EXPECT_FALSE(IsIdle(longer));
    Frames(16);
    ASSERT_EQ(manager.idleAudioUnits.Count(), 2u);
    EXPECT_EQ(&shorter->GetTransform().Parent()->Object(), manager.idleArea.Get());
    EXPECT_FALSE(shorter->AudioSource()->Enabled());
    EXPECT_EQ(manager.Play(Sound(1)), shorter);
    EXPECT_EQ(manager.Play(Sound(1)), longer);
    EXPECT_EQ(manager.audioUnits.size(), 2u);
}

TEST_F(AudioManager_test, WithoutRecyclingEveryPlayMakesAUnitAndEveryFinishDestroysIt) {
    AudioManager& manager = Manager();
    manager.enableRecycle = false;
    const size_t objects = world.ObjectCount();
    AudioUnit* first = manager.Play(Sound(0.5f));
    // This reference turns false once its object is destroyed; the plain unit pointer must not be
    // used after that.
    engine::ObjectRef firstObject = &first->GameObject();
    Frames(8);
    EXPECT_FALSE(firstObject) << "destroyed at the end of its finishing frame";
    EXPECT_EQ(world.ObjectCount(), objects);
    AudioUnit* second = manager.Play(Sound(0.5f));
    EXPECT_TRUE(manager.idleAudioUnits.Empty());
    EXPECT_EQ(manager.audioUnits.size(), 2u);
    // The destroyed unit leaves an empty entry in audioUnits, so code walking the list has to
    // check each reference.
    EXPECT_FALSE(manager.audioUnits[0]);
    EXPECT_EQ(manager.audioUnits[1], second);
}

TEST_F(AudioManager_test, StoppingTwiceQueuesTheUnitOnce) {
    AudioManager& manager = Manager();
    AudioUnit* unit = manager.Play(Sound(1));
    unit->Stop();
    unit->Stop();
    EXPECT_EQ(manager.idleAudioUnits.Count(), 1u);
    EXPECT_EQ(manager.Play(Sound(1)), unit);
    // Had the second Stop queued the unit again, this play would get the unit that is already
    // sounding.
    EXPECT_NE(manager.Play(Sound(1)), unit);
}

TEST_F(AudioManager_test, TheQueueKeepsItsLimitPlusOneAndSpacesThemOut) {
    AudioManager& manager = Manager();
    std::shared_ptr<AudioData> sounds[5];
    for (int i = 0; i < 5; ++i) {
        // At 4 s, no sound ends during the test, so each play needs a unit of its own and the
        // index in audioUnits gives the order.
        sounds[i] = Sound(4);
        manager.PlayQueued(engine::Vec3(i, 2 * i, 9), sounds[i], 0.5f);
    }
    // A request is dropped when more than 2 are already waiting: the third finds 2 and is kept,
    // the fourth and fifth find 3.
    ASSERT_EQ(manager.playQueue.Count(), 3u) << "more than playQueueMaxLength (2) held: dropped";
    // Each play waits a full gap of 1/8 s: two frames.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_EQ(manager.audioUnits.size(), static_cast<size_t>(i)) << "not yet after " << 2 * i + 1 << " frames";
        Frames(1);
        ASSERT_EQ(manager.audioUnits.size(), static_cast<size_t>(i + 1));
        AudioUnit* unit = manager.audioUnits[static_cast<size_t>(i)].Get();
        EXPECT_EQ(unit->GetAudioData(), sounds[i]);
        EXPECT_EQ(unit->volume, 0.5f);
        EXPECT_EQ(unit->Position(), engine::Vec3(i, 2 * i, 0)) << "z is not kept";
    }
    Frames(8);
    EXPECT_EQ(manager.audioUnits.size(), 3u);
    // With the queue empty the timer kept its 0 from the last play: a new
    // request still waits a whole gap.
    manager.PlayQueued(engine::Vec3(0, 0, 0), sounds[0], 1);
    Frames(1);
    EXPECT_EQ(manager.playQueue.Count(), 1u);
    Frames(1);
    EXPECT_TRUE(manager.playQueue.Empty());
}

TEST_F(AudioManager_test, MasterLevelsMapLinearlyOntoDecibels) {
    using Setter = void (AudioManager::*)(float);
    using Getter = float (AudioManager::*)() const;
    // The level is the value held to 0..1, less 1, times 70 dB: 0.9 gives -7 and 0.25 gives -52.5.
    // The limits apply only to what the mixer gets; the getter returns 1.5 or -1 unchanged.
    const struct {
        Setter set;
        Getter get;
        float value;
        std::vector<const char*> written;
        float decibels;
    } cases[] = {
        {&AudioManager::SetMusicVolume, &AudioManager::MusicVolume, 0.5f, {"Music Volume", "Overlay Music Volume"}, -35},
        {&AudioManager::SetMusicVolume, &AudioManager::MusicVolume, 1.5f, {"Music Volume", "Overlay Music Volume"}, 0},
        {&AudioManager::SetSfxVolume, &AudioManager::SfxVolume, 0, {"Sound FX Volume", "UI Volume"}, -70},
        {&AudioManager::SetSfxVolume, &AudioManager::SfxVolume, 0.9f, {"Sound FX Volume", "UI Volume"}, -7},
        {&AudioManager::SetEnvVolume, &AudioManager::EnvVolume, 0.25f, {"Env Volume"}, -52.5f},
        {&AudioManager::SetEnvVolume, &AudioManager::EnvVolume, -1, {"Env Volume"}, -70},
    };
    const char* all[] = {"Music Volume", "Overlay Music Volume", "Sound FX Volume", "UI Volume", "Env Volume"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.written[0] << " " << c.value);
        AudioManager& manager = Manager();
        // No case results in -1 dB, so a parameter still at -1 was not written.
        for (const char* p : all) manager.audioMixer->SetFloat(p, -1);
        EXPECT_EQ((manager.*c.get)(), 1.0f) << "1 until set";
        (manager.*c.set)(c.value);
        EXPECT_EQ((manager.*c.get)(), c.value) << "stored as given";
        for (const char* p : all) {
            float db = 0;
            manager.audioMixer->GetFloat(p, db);
            const bool written = std::find_if(c.written.begin(), c.written.end(),
                                              [&](const char* w) { return std::string(w) == p; }) != c.written.end();
            EXPECT_NEAR(db, written ? c.decibels : -1, 1e-4f) << p;
        }
        // The next case needs a manager whose volumes are unset; Manager() makes one once this is
        // gone.
        engine::World::Current()->DestroyImmediate(&manager.GameObject());
    }
}

TEST_F(AudioManager_test, AudioIdsCountFromOne) {
    AudioManager& manager = Manager();
    EXPECT_EQ(manager.NextAudioID(), 1);
    EXPECT_EQ(manager.NextAudioID(), 2);
    EXPECT_EQ(manager.NextAudioID(), 3);
}

TEST_F(AudioManager_test, AManagerInASceneTakesTheRole) {
    // Placed before the first call to Instance, which then returns this one.
    engine::SceneObject* placed = engine::InstantiateResource("SYS Audio Manager");
    ASSERT_TRUE(placed);
    EXPECT_EQ(AudioManager::Instance(), placed->GetComponent<AudioManager>());
}

// The shipped template, mixer, catalogue and sounds load cleanly and play on their groups.
TEST(AudioManagerShipped, EverySoundOfTheCataloguePlays) {
    // Started before the world, so messages logged while the assets load are caught too.
    audiotest::LogCapture log;
    engine::World world;
    AudioManager* manager = AudioManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->category);
    ASSERT_FALSE(manager->category->audioDataList.empty());
    for (const auto& [name, data] : manager->category->audioDataDictionary) {
        SCOPED_TRACE(name);
        AudioUnit* unit = manager->Play(name);
        ASSERT_TRUE(unit);
        EXPECT_TRUE(unit->IsPlaying());
        EXPECT_GT(unit->AudioSource()->Clip()->Length(), 0.0f);
        EXPECT_TRUE(unit->AudioSource()->Output().IsSet());
    }
    EXPECT_EQ((*manager->category)["RaceMusic"]->mixerGroup, AudioData::MixerGroup::Music);
    EXPECT_EQ(manager->MixerGroupFor(AudioData::MixerGroup::Music)->Name(), "Music");
    for (int i = 0; i < 100; ++i) world.Frame(0.05f);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}
