/*
 * Checks the on-screen keyboard service, the per-frame key states, and the bridge that feeds
 * physical keys into an open keyboard. A keyboard is opened from a definition, takes typing while
 * it is active, and is closed by a status that then stays. The first tests use services of their
 * own, while the bridge works on the shared one. Key states follow the world's frames, so a press
 * shows only after Frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchKeyboard.h"

namespace {

TEST(TouchKeyboard, LimitAndStatuses) {
    engine::TouchKeyboardService service;
    engine::TouchKeyboardDef def;
    def.characterLimit = 3;
    def.text = "héllo";
    auto keyboard = service.Open(def);
    // The é takes two bytes in UTF-8, so a limit of three bytes would have kept only "hé".
    EXPECT_EQ(keyboard->Text(), "hél") << "the limit counts characters, not bytes";
    keyboard->Type("x");
    EXPECT_EQ(keyboard->Text(), "hél");
    keyboard->Backspace();
    EXPECT_EQ(keyboard->Text(), "hé");
    // Removes both bytes of the é together; dropping one would leave broken text.
    keyboard->Backspace();
    EXPECT_EQ(keyboard->Text(), "h");
    EXPECT_EQ(service.Focused(), keyboard.get());

    keyboard->Finish(engine::KeyboardStatus::LostFocus);
    EXPECT_EQ(keyboard->Status(), engine::KeyboardStatus::LostFocus);
    EXPECT_FALSE(keyboard->Active());
    EXPECT_EQ(service.Focused(), nullptr);
    keyboard->Type("z");
    EXPECT_EQ(keyboard->Text(), "h") << "a closed keyboard takes no typing";
    keyboard->Finish(engine::KeyboardStatus::Done);
    EXPECT_EQ(keyboard->Status(), engine::KeyboardStatus::LostFocus) << "a closed keyboard keeps its last status";

    engine::TouchKeyboardDef reopen;
    // A new keyboard starts from its definition, so the old text has to be handed over to be kept.
    reopen.text = keyboard->Text();
    auto again = service.Open(reopen);
    EXPECT_EQ(again->Text(), "h");
    EXPECT_EQ(again->Status(), engine::KeyboardStatus::Visible);
    EXPECT_EQ(service.Current(), again);
    EXPECT_STREQ(engine::KeyboardStatusName(engine::KeyboardStatus::Canceled), "Canceled");
}

// How each way of closing a keyboard answers Reopen, and what a hold does.
TEST(TouchKeyboard, ReopenBringsBackOnlyWhatThePlayerDismissed) {
    // Done means the player accepted the text, so there is nothing to bring back; the other two
    // closings can be undone.
    const struct {
        engine::KeyboardStatus closedBy;
        bool reopens;
    } cases[] = {{engine::KeyboardStatus::LostFocus, true},
                 {engine::KeyboardStatus::Canceled, true},
                 {engine::KeyboardStatus::Done, false}};
    for (const auto& c : cases) {
        engine::TouchKeyboardService service;
        auto keyboard = service.Open({});
        keyboard->Type("ab");
        keyboard->Finish(c.closedBy);
        service.inputHeld = true;
        // The refused call must not use up the chance to reopen, as the same keyboard is expected
        // back once the hold ends.
        EXPECT_EQ(service.Reopen(), nullptr) << "nothing opens while input is held";
        service.inputHeld = false;
        EXPECT_EQ(service.Reopen(), c.reopens ? keyboard.get() : nullptr) << engine::KeyboardStatusName(c.closedBy);
        EXPECT_EQ(keyboard->Text(), "ab");
    }
    engine::TouchKeyboardService service;
    auto open = service.Open({});
    // Holding input hides the focus without closing the keyboard, so the focus returns as soon as
    // the hold is lifted.
    service.inputHeld = true;
    EXPECT_EQ(service.Focused(), nullptr) << "a held keyboard takes no typing from the platform";
    service.inputHeld = false;
    EXPECT_EQ(service.Focused(), open.get());
}

TEST(Keys, DownAndUpLastOneFrame) {
    engine::World world;
    engine::KeyInput& keys = engine::Keys(&world);
    keys.Press(engine::Key::A);
    EXPECT_FALSE(keys.GetKeyDown(engine::Key::A)) << "presses count from the next frame's input step";
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(keys.GetKeyDown(engine::Key::A));
    EXPECT_TRUE(keys.GetKey(engine::Key::A));
    // With no new event the key stays held, but the down edge is over after its single frame.
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(keys.GetKeyDown(engine::Key::A));
    EXPECT_TRUE(keys.GetKey(engine::Key::A));
    keys.Release(engine::Key::A);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(keys.GetKeyUp(engine::Key::A));
    EXPECT_FALSE(keys.GetKey(engine::Key::A));

    // Both events fall between two frames, so a plain sample of the key's state would miss the
    // tap. Both edges are reported in the same frame, while GetKey gives the final state, up.
    keys.Press(engine::Key::Return);
    keys.Release(engine::Key::Return);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(keys.GetKeyDown(engine::Key::Return)) << "a tap between two frames is still seen";
    EXPECT_TRUE(keys.GetKeyUp(engine::Key::Return));
    EXPECT_FALSE(keys.GetKey(engine::Key::Return));
    EXPECT_EQ(engine::KeyFromName("F11"), engine::Key::F11);
    EXPECT_EQ(engine::KeyFromName("Nope"), engine::Key::None);
}

}  // namespace

#include "engine/input/KeyboardBridge.h"

namespace {

TEST(KeyboardBridge, PhysicalKeysDriveTheOpenKeyboard) {
    // The bridge takes no service argument and reaches the shared one, so the test resets it here
    // and again at the end to keep state from leaking between tests.
    engine::TouchKeyboards().Reset();
    engine::KeyboardBridge::Character("x");
    EXPECT_EQ(engine::TouchKeyboards().Current(), nullptr) << "nothing open, nothing typed";
    auto keyboard = engine::TouchKeyboards().Open({});
    engine::KeyboardBridge::Character("c");
    engine::KeyboardBridge::Character("a");
    // Takes back the "a", so the text goes c, ca, c, ct.
    engine::KeyboardBridge::KeyPressed(engine::Key::Backspace);
    engine::KeyboardBridge::Character("t");
    EXPECT_EQ(keyboard->Text(), "ct");
    engine::KeyboardBridge::KeyPressed(engine::Key::Return);
    EXPECT_EQ(keyboard->Status(), engine::KeyboardStatus::Done);
    // The previous keyboard is closed for good by Return, so each way of closing needs a freshly
    // opened one.
    keyboard = engine::TouchKeyboards().Open({});
    engine::KeyboardBridge::KeyPressed(engine::Key::Escape);
    EXPECT_EQ(keyboard->Status(), engine::KeyboardStatus::Canceled);
    keyboard = engine::TouchKeyboards().Open({});
    engine::KeyboardBridge::FocusLost();
    EXPECT_EQ(keyboard->Status(), engine::KeyboardStatus::LostFocus);
    engine::TouchKeyboards().Reset();
}

}  // namespace
