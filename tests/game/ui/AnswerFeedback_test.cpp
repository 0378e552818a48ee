// What the shipped level tells a player about each answer and touch: the
// note after a wrong answer, the verdict's marks, keys that look pressed
// while held, tip chips a finger can hit, switches that show their state and
// result pages that come in over a cleared screen.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIImage.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIButtonSwitch.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"
#include "ui/UIPopTip.h"
#include "ui/UISwitchLook.h"

namespace {

// Puts the shipped level into a running race for one test. The screen size, the bank and isAi are
// set before the first frame, so the level starts with them; the half second after the tap gives
// the run time to open before a test types.
struct Playing : LevelFixture {
    explicit Playing(engine::Vec2 screen = {540, 960}) {
        engine::UIInputOf(world).SetScreenSize(screen);
        UseBank({{"a fruit", {"pear", "apple"}}, {"a pet", {"cat"}}});
        Game().isAi = false;
        Frames(1);
        Tap("StartButton");
        Seconds(0.5f);
    }
    std::string Dump() const { return engine::DescribeUi(world); }
    // EXPECT_TRUE lets the test run on after a failed lookup, so a hidden object is reported by
    // name and the comparisons after it work on an unset rectangle.
    engine::RectF OnScreen(const std::string& name) const {
        engine::RectF rect;
        EXPECT_TRUE(engine::RectOnScreen(Object(name), rect)) << name;
        return rect;
    }
};

// Matches anywhere in the dump. Quotes inside the text pin a whole label, so "WRONG: PEAR" in
// quotes would not match a longer note, while a bare WRONG finds any leftover of it.
bool Shows(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

TEST(AnswerFeedback, AWrongAnswerNamesTheFirstAcceptedAnswerBesideTheX) {
    Playing level;
    // PLUM is in no answer list, and pear stands first for the fruit, so the note must read PEAR
    // and not APPLE.
    level.Type("PLUM");
    level.Tap("ConfirmKey");
    level.Seconds(0.8f);
    const std::string dump = level.Dump();
    EXPECT_TRUE(Shows(dump, "\"WRONG: PEAR\"")) << dump;
    EXPECT_EQ(level.LetterCount(), "X");
    EXPECT_TRUE(Shows(dump, "\"\u2717\"")) << "the cross beside the verdict";
    // Once the panels go for the run, the note goes with them, and the next
    // answer starts without the last one's cross.
    level.Seconds(2.5f);
    // By now about 3.3 seconds have passed since ConfirmKey.
    EXPECT_FALSE(Shows(level.Dump(), "WRONG"));
    level.Seconds(4);
    const UIAnswerLabel& input = *level.Ui().inputObjUI->GameObject().GetComponent<UIAnswerLabel>();
    EXPECT_EQ(input.markText->text, "");
    EXPECT_EQ(level.LetterCount(), "0");
}

// APPLE is the second answer in the bank's list, so being right does not depend on matching the
// one that a wrong note would name. The count stays at its five letters where a wrong answer shows
// X.
TEST(AnswerFeedback, ARightAnswerGetsATickAndNoNote) {
    Playing level;
    level.Type("APPLE");
    level.Tap("ConfirmKey");
    level.Seconds(0.8f);
    const std::string dump = level.Dump();
    EXPECT_FALSE(Shows(dump, "WRONG")) << dump;
    EXPECT_TRUE(Shows(dump, "\"\u2713\"")) << dump;
    EXPECT_EQ(level.LetterCount(), "5");
}

TEST(AnswerFeedback, AKeyLooksPressedFromTouchDownAndTypesOnRelease) {
    Playing level;
    // The face is the key's first child. It is held by reference and so shows later changes, while
    // the released colour is a copy to compare with.
    const engine::UIImage& face = *level.Object("Key Q").transform.GetChild(0)->Object().GetComponent<engine::UIImage>();
    const engine::Color released = face.color;
    engine::Vec2 centre;
    ASSERT_TRUE(engine::RectCenterOnScreen(level.Object("Key Q"), centre));
    // PointerDown and PointerUp are sent apart, with a frame after each, because Tap would leave
    // no moment to look at the held key.
    engine::UIInputOf(level.world).PointerDown(centre);
    level.Frames(1);
    EXPECT_NE(face.color, released) << "pressed look while held";
    EXPECT_EQ(level.Answer(), "") << "nothing typed before the release";
    engine::UIInputOf(level.world).PointerUp(centre);
    level.Frames(1);
    EXPECT_EQ(level.Answer(), "Q");
    level.Seconds(0.5f);
    EXPECT_EQ(face.color, released) << "the release flash ends on the key's own colour";
}

TEST(AnswerFeedback, TipChipsAreFingerSizedRightUnderTheAnswer) {
    // 390 x 844 CSS pixels, the narrowest phone the layout is made for.
    Playing level({390, 844});
    // The start of an accepted answer, so that the bar has at least one chip to measure.
    level.Type("PEA");
    level.Seconds(0.4f);
    const engine::RectF answer = level.OnScreen("InputPanel");
    const engine::RectF tips = level.OnScreen("TipBar");
    // Screen y grows upwards here: the bar's top edge meets the answer field's bottom edge, within
    // 2 pixels.
    EXPECT_NEAR(tips.Max().y, answer.min.y, 2) << "the bar touches the answer field's lower edge";
    const engine::SceneObject& content = level.Object("Content");
    // Stops the test before GetChild(0) when no chip was made.
    ASSERT_GT(content.transform.ChildCount(), 0);
    engine::RectF chip;
    ASSERT_TRUE(engine::RectOnScreen(content.transform.GetChild(0)->Object(), chip));
    EXPECT_GE(chip.size.y, 44.0f);
}

TEST(AnswerFeedback, TheHapticsSwitchShowsItsStateByColourAndKnob) {
    Playing level;
    level.Object("OptionsPage").GetComponent<UIPage>()->In();
    level.Seconds(0.2f);
    engine::SceneObject& switchObject = level.Object("HapticsSwitch");
    UIButtonSwitch& haptics = *switchObject.GetComponent<UIButtonSwitch>();
    const UISwitchLook& look = *switchObject.GetComponent<UISwitchLook>();
    const engine::UIImage& track = *switchObject.GetComponent<engine::UIImage>();
    const engine::UIRect& knob = *look.knob.Get();
    // Going off and then on makes the second step a real change whatever state the switch began
    // in.
    for (bool on : {false, true}) {
        haptics.SetState(on);
        level.Frames(1);
        EXPECT_EQ(track.color, on ? look.onColor : look.offColor) << on;
        // Compares two truths: when on, x must be above 0; when off, it must be 0 or less.
        EXPECT_EQ(knob.anchoredPosition.x > 0, on) << "the knob stands right when on";
    }
}

TEST(AnswerFeedback, AResultPageComesInAfterTheKeysAndMessagesAreGone) {
    Playing level;
    UIGame& pages = *UIGame::instance.Get();
    // Puts a message up first and makes sure it is there, since an empty list would pass the check
    // after In() without anything having been cleared.
    pages.popTipGeneral->AddPureText("RIGHT!");
    level.Seconds(0.5f);
    ASSERT_FALSE(pages.popTipGeneral->activeItems.empty());
    pages.pageSucceeded->In();
    level.Frames(1);
    EXPECT_FALSE(level.Object("KeyboardPanel").ActiveInHierarchy());
    EXPECT_TRUE(pages.popTipGeneral->activeItems.empty());
    const engine::AlphaGroup& page = *pages.pageSucceeded->GameObject().GetComponent<engine::AlphaGroup>();
    EXPECT_EQ(page.alpha, 0) << "the page waits until the way is clear";
    level.Seconds(0.6f);
    EXPECT_EQ(page.alpha, 1);
}

}  // namespace
