/*
 * Drives UIButton and UIButtonSwitch with pointer taps and key presses and compares the exact
 * order of what they give off. The fixture routes haptic requests and button events into one log,
 * and some lines carry the number of sounds playing at that moment, which fixes where the sound
 * falls in the order. A test queues input, runs at least one frame so that the button sees it,
 * then takes the log, which also empties it for the next step. Scene data and key input get the
 * same treatment as the pointer. The last test leaves the fixture for the shipped level and checks
 * sound counts and recorded haptics there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Keys.h"
#include "engine/scene/Resources.h"
#include "engine/services/Haptics.h"
#include "engine/ui/UI.h"
#include "fx/HapticManager.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/game/audio/AudioTestScene.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIButton.h"
#include "ui/UIButtonSwitch.h"

namespace {

using Lines = std::vector<std::string>;

// A canvas with one 200 x 200 button in the middle of the screen whose face
// (a child image, as on the on-screen keys) takes the pointer. Haptic
// requests, sounds and events go into one log in the order they happen.
class UIButtonTest : public AudioScene {
protected:
    UIButtonTest() : input(engine::UIInputOf(world)) {
        assets.Write("resources/SYS Haptic Manager.json",
                     R"({"object": {"name": "SYS Haptic Manager", "components": [{"type": "HapticManager"}]}})");
        // The haptic record and device are reached without an instance, so they outlast a single
        // test; both are reset here and again in the destructor.
        engine::Haptics::ClearRecorded();
        // The playing count is read while the request is being made, so "playing 0" followed by
        // "down, playing 1" proves that the haptic came before the sound.
        engine::Haptics::SetDevice([this](const engine::HapticRequest& r) {
            log.push_back("haptic " + std::to_string(static_cast<int>(r.kind)) + ", playing " + std::to_string(Playing()));
        });
        canvas = uitest::MakeCanvas(world);
    }
    ~UIButtonTest() override {
        // The device callback captures this fixture, so it must be dropped before the log it
        // writes to is destroyed.
        engine::Haptics::SetDevice({});
        engine::Haptics::ClearRecorded();
    }

    // Without an object this builds the centred button; a caller that needs the object prepared
    // first, for instance inactive, passes its own. The listeners go on after the component is
    // added, so events fired during the adding itself are not logged.
    template <class B>
    B* MakeButton(engine::SceneObject* object = nullptr) {
        if (!object) object = uitest::AddRect(world, "Button", canvas, uitest::At({0, 0}, {200, 200}, false));
        uitest::AddRect(world, "Face", object, uitest::Stretch())->AddComponent<engine::UIImage>();
        return Observe(object->AddComponent<B>());
    }
    // Separate from MakeButton so that a button loaded from scene data can be logged in the same
    // way.
    template <class B>
    B* Observe(B* button) {
        Note(button->PointerEnter, "enter");
        Note(button->PointerExit, "exit");
        Note(button->PointerUp, "up");
        Note(button->PointerClick, "click");
        Note(button->PointerClickDouble, "double");
        button->PointerDown.AddListener([this] { log.push_back("down, playing " + std::to_string(Playing())); });
        return button;
    }
    // The line is captured by value because the listener is called long after this function's
    // argument has gone.
    void Note(engine::Event& event, std::string line) {
        event.AddListener([this, line] { log.push_back(line); });
    }
    int Playing() { return engine::AudioSystem::Of(world).Simulated()->PlayingCount(); }
    // Press and release both arrive within the one frame, so a single Tap yields the whole run
    // from enter to exit.
    void Tap() {
        input.Tap(uitest::CenterOf(canvas));
        world.Frame(DT);
    }
    // Takes the log so far.
    Lines Take() {
        Lines taken;
        // Swapping with an empty list hands over the lines and clears the log in one step, so each
        // comparison covers just what happened since the last one.
        taken.swap(log);
        return taken;
    }

    engine::UIInput& input;
    engine::SceneObject* canvas = nullptr;
    Lines log;
};

}  // namespace

TEST_F(UIButtonTest, APressGivesTheHapticThenTheSoundThenPointerDown) {
    UIButton* button = MakeButton<UIButton>();
    button->hapticType = HapticKind::LightImpact;
    button->audioClick = Sound(0.5f);
    const engine::Vec2 centre = uitest::CenterOf(canvas);
    input.PointerDown(centre);
    Frames(1);
    // Kind 4 is LightImpact as a number. The count goes from 0 to 1 between the two lines, so the
    // sound starts after the haptic and before the PointerDown listeners run.
    EXPECT_EQ(Take(), (Lines{"enter", "haptic 4, playing 0", "down, playing 1"}))
        << "the press on the face reaches the button above it";
    input.PointerUp(centre);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"up", "click", "exit"}));

    // Without a sound and with the default pattern: the manager still gets
    // pattern 9 (none), and a disabled manager passes nothing on.
    button->audioClick = nullptr;
    button->hapticType = HapticKind::None;
    // 16 frames are one second: the 0.5 s sound from the first press has ended, so the count is
    // back at 0, and the next tap is too late to make a double click.
    Frames(16);
    Tap();
    EXPECT_EQ(Take(), (Lines{"enter", "haptic 9, playing 0", "down, playing 0", "up", "click", "exit"}));
    // Only the haptic line disappears from the log; the sound and the events do not depend on the
    // manager.
    HapticManager::Instance()->SetEnabled(false);
    button->audioClick = Sound(0.5f);
    Frames(16);
    Tap();
    EXPECT_EQ(Take(), (Lines{"enter", "down, playing 1", "up", "click", "exit"}));
}

TEST_F(UIButtonTest, DoubleAndTripleClicks) {
    UIButton* button = MakeButton<UIButton>();
    // With these listeners and the haptic device gone, the log holds nothing but "click" and
    // "double".
    button->PointerEnter.RemoveAllListeners();
    button->PointerExit.RemoveAllListeners();
    button->PointerUp.RemoveAllListeners();
    button->PointerDown.RemoveAllListeners();
    engine::Haptics::SetDevice({});
    // Taps one frame (1/16 s) apart are presses in a row; a pause of more
    // than the multi-click time starts a new row.
    const struct {
        // Each press in a row gives a click, and the second also gives a double right after its
        // own click. The third and fourth add plain clicks, so four taps hold one double, not two.
        int taps;
        Lines clicks;
    } rows[] = {
        {1, {"click"}},
        {2, {"click", "click", "double"}},
        {3, {"click", "click", "double", "click"}},
        {4, {"click", "click", "double", "click", "click"}},
    };
    for (const auto& row : rows) {
        for (int i = 0; i < row.taps; ++i) Tap();
        EXPECT_EQ(Take(), row.clicks) << row.taps << " taps";
        // 6 frames are 0.375 s, long enough to end the row; otherwise the next row's first tap
        // would count on from this one.
        Frames(6);
    }
}

TEST_F(UIButtonTest, AltKeyFromSceneDataPressesAndReleasesButNeverClicks) {
    assets.Write("resources/Key Button.json", R"({"object": {"name": "Button", "components": [
        {"type": "UIRect", "fields": {"sizeDelta": [200, 200]}},
        {"type": "UIButton", "fields": {"altKey": "Space", "hapticType": "MediumImpact"}}]}})");
    engine::SceneObject* object = engine::InstantiateResource("Key Button", canvas);
    ASSERT_TRUE(object);
    UIButton* button = object->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    // The key is written by name in the data, so this checks that the name was turned into the key
    // code.
    EXPECT_EQ(button->altKey, engine::KeyFromName("Space"));
    Observe(button);
    engine::KeyInput& keys = engine::Keys(&world);

    keys.Press(engine::Key::Return);
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "another key";
    keys.Press(engine::Key::Space);
    Frames(1);
    // A key press gives the same feedback as a pointer press, with kind 5 for MediumImpact, but no
    // "enter", since no pointer is involved.
    EXPECT_EQ(Take(), (Lines{"haptic 5, playing 0", "down, playing 0"}));
    Frames(4);
    EXPECT_TRUE(Take().empty()) << "holding the key presses once";
    keys.Release(engine::Key::Space);
    Frames(1);
    // The release gives "up" without the "click" that a pointer release on the button would add.
    EXPECT_EQ(Take(), Lines{"up"});
    // Down and up between two frames: both on the next frame, down first.
    keys.Press(engine::Key::Space);
    keys.Release(engine::Key::Space);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"haptic 5, playing 0", "down, playing 0", "up"}));
}

TEST_F(UIButtonTest, ASwitchTogglesAfterItsPressFeedbackByPointerAndKey) {
    UIButtonSwitch* toggle = MakeButton<UIButtonSwitch>();
    toggle->PointerEnter.RemoveAllListeners();
    toggle->PointerExit.RemoveAllListeners();
    toggle->PointerClick.RemoveAllListeners();
    toggle->audioClick = Sound(0.25f);
    toggle->altKey = engine::Key::Tab;
    Note(toggle->On, "on");
    Note(toggle->Off, "off");
    Frames(1);
    EXPECT_FALSE(toggle->State());
    EXPECT_TRUE(Take().empty()) << "a switch starts off and fires nothing by itself";

    Tap();
    // "on" stands between "down" and "up": the switch flips as part of the press, after its
    // listeners have run, and does not wait for the release or the click.
    EXPECT_EQ(Take(), (Lines{"haptic 9, playing 0", "down, playing 1", "on", "up"}));
    EXPECT_TRUE(toggle->State());
    // Half a second lets the 0.25 s sound end, so the next press again counts 1 playing and not 2.
    Frames(8);
    engine::Keys(&world).Press(engine::Key::Tab);
    Frames(1);
    // There is no "up" here because Tab is still held.
    EXPECT_EQ(Take(), (Lines{"haptic 9, playing 0", "down, playing 1", "off"})) << "the key presses the switch too";
    EXPECT_FALSE(toggle->State());
}

TEST_F(UIButtonTest, WritingTheSwitchState) {
    UIButtonSwitch* toggle = MakeButton<UIButtonSwitch>();
    toggle->SetState(true);
    EXPECT_TRUE(Take().empty()) << "On without listeners fires nothing";
    EXPECT_TRUE(toggle->State());

    Note(toggle->On, "on");
    Note(toggle->Off, "off");
    toggle->SetState(true);
    toggle->SetState(false);
    toggle->SetState(false);
    EXPECT_EQ(Take(), (Lines{"on", "off", "off"})) << "writing the same value fires again";

    // An On listener that switches the switch off: its own write fires Off,
    // and the outer write, reading the state again, fires Off once more.
    bool once = true;
    // The trace: the outer write stores true and logs "on", this listener stores false and logs
    // the first "off", then the outer write finds false and logs the second.
    toggle->On.AddListener([&] {
        if (once) {
            once = false;
            toggle->SetState(false);
        }
    });
    toggle->SetState(true);
    EXPECT_EQ(Take(), (Lines{"on", "off", "off"}));
    EXPECT_FALSE(toggle->State());
}

TEST_F(UIButtonTest, StartValueOnTheFirstFrameAndOnEveryEnable) {
    engine::SceneObject* object = uitest::AddRect(world, "Switch", canvas, uitest::At({0, 0}, {200, 200}, false));
    // The object is inactive while the component is added, so that StartValue and the listeners
    // are in place before the switch is first enabled.
    object->SetActive(false);
    UIButtonSwitch* toggle = MakeButton<UIButtonSwitch>(object);
    Note(toggle->On, "on");
    Note(toggle->Off, "off");
    bool start = true;
    // Captures start by reference, so changing the variable later changes what the next enable
    // reads.
    toggle->StartValue = [&] { return start; };
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"on", "on"})) << "enabled, then the first frame";
    start = false;
    toggle->SetEnabled(false);
    toggle->SetEnabled(true);
    Frames(1);
    // One "off" this time: the first frame has passed, so only the enable applies the start value.
    EXPECT_EQ(Take(), Lines{"off"});

    toggle->StartValue = nullptr;
    object->SetActive(false);
    object->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "without StartValue the state stays";
    EXPECT_FALSE(toggle->State());
}

// The shipped level: each key and button gives a light haptic and its click
// while the engine Button beside it still takes the click; pages swish.
TEST(UIButtonInTheLevel, KeysAndButtonsGiveFeedbackAndStillWork) {
    LevelFixture level;
    level.UseBank({{"a pet", {"cat"}}});
    level.Frames(1);
    // Drops whatever was recorded while the level started, so the running count below can begin at
    // 0.
    engine::Haptics::ClearRecorded();
    // Units playing the shipped sound `name` now.
    auto playing = [](const std::string& name) {
        std::string error;
        const std::shared_ptr<AudioData> sound = engine::LoadAsset<AudioData>(name, error);
        EXPECT_TRUE(sound) << error;
        // A sound that fails to load is reported above and counts as 0, so the test goes on
        // without using a null pointer.
        return sound ? AudioManager::Instance()->PlayingUnitsOf(*sound) : 0;
    };
    // The answer column is the text on show after the press: C, then CA, then C again once the
    // delete key takes off the A. It is left empty for StartButton, where it is not compared.
    const struct {
        const char* object;
        const char* sound;
        const char* answer;
    } presses[] = {
        {"StartButton", "Audio/ConfirmKey", ""},
        {"Key C", "Audio/KeyClick", "C"},
        {"Key A", "Audio/KeyClick", "CA"},
        {"DeleteKey", "Audio/KeyClick", "C"},
        {"ConfirmKey", "Audio/ConfirmKey", "C"},
    };
    int64_t haptics = 0;
    for (const auto& press : presses) {
        level.Seconds(0.5f);
        // Counted just before the tap, so the check is on the difference and an older sound still
        // playing does no harm.
        const int before = playing(press.sound);
        level.Tap(press.object);
        EXPECT_EQ(playing(press.sound), before + 1) << press.object;
        // Stops the test on a mismatch, because the next line reads the last recorded entry. Each
        // press must add exactly one.
        ASSERT_EQ(engine::Haptics::RecordedCount(), ++haptics) << press.object;
        EXPECT_EQ(engine::Haptics::Recorded().back().kind, HapticKind::LightImpact) << press.object;
        // Making one side a std::string compares the characters; two plain char pointers would
        // compare addresses.
        if (press.object == std::string("StartButton")) {
            level.Frames(1);
            EXPECT_EQ(playing("Audio/PageOut"), 1) << "the menu goes out";
            EXPECT_EQ(playing("Audio/RaceMusic"), 1) << "the game page comes in with the race music";
        } else {
            EXPECT_EQ(level.Answer(), press.answer) << press.object;
        }
    }
    // The confirm key was pressed with only C typed, and the bank accepts just "cat".
    EXPECT_TRUE(level.Logged("judged: C wrong"));
}
