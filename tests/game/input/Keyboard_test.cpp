/*
 * Drives a level's answer entry through both routes, the on-screen keys and the system keyboard,
 * and checks what gets judged. Text from either route ends in one answer, and a confirmation
 * writes a judged line to the log, which the tests count. Much of the checking is about
 * confirmations that must do nothing: with empty text, during a running answer, after the last
 * prompt, or repeated by a keyboard that stays done.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIImage.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

// A level past its start button, with the given bank.
struct Playing : LevelFixture {
    explicit Playing(std::vector<TitleAndAnswer::TestClass> bank) {
        UseBank(std::move(bank));
        Frames(1);
        Tap("StartButton");
        Seconds(0.5f);
    }
    Keyboard& KeyOf(const std::string& name) { return *Object(name).GetComponent<Keyboard>(); }
    int Judged() const {
        int n = 0;
        // rfind with position 0 can match at the start alone, so this is a prefix test, and its
        // true or false result adds 1 or 0.
        for (const std::string& l : log) n += l.rfind("judged: ", 0) == 0;
        return n;
    }
};

TEST(Keyboard, JudgesTypedTextAgainstUpperCaseAnswers) {
    Playing level(Bank{{"a pet", {"dog", "cat", "kitten"}}});
    level.Type("CAT");
    EXPECT_EQ(level.Answer(), "CAT");
    EXPECT_EQ(level.LetterCount(), "3");
    // The bridge count follows the length of the text, 3 for CAT.
    EXPECT_EQ(level.Game().bridgeCount, 3);
    level.Tap("ConfirmKey");
    EXPECT_TRUE(level.Logged("judged: CAT right"));

    // Without a system keyboard (a platform that has none) the keys' text is judged as typed.
    Playing lower(Bank{{"a pet", {"cat"}}});
    // With the system keyboard gone, the key's own caption goes into the text as it is. Changing
    // one caption to a small c gives cAT, which does not equal the upper-case CAT.
    lower.Game().systemKeyboard.reset();
    lower.KeyOf("Key C").keyText->text = "c";
    lower.Type("CAT");
    lower.Tap("ConfirmKey");
    EXPECT_TRUE(lower.Logged("judged: cAT wrong")) << "typed text is compared unchanged";
}

TEST(Keyboard, LimitDeleteAndEmptyConfirm) {
    Playing level(Bank{{"a pet", {"cat"}}});
    level.Tap("ConfirmKey");
    EXPECT_TRUE(level.Logged("return")) << "an empty answer is not judged";
    EXPECT_EQ(level.Judged(), 0);

    for (int i = 0; i < 15; ++i) level.Key('A');
    // The tween handle is kept to detect a new flash: a press that flashes would put another tween
    // in the field, so an equal handle means the press was refused. The same trick is used for the
    // delete key below.
    const engine::Tween flash = level.KeyOf("Key A").tweener;
    level.Key('A');
    EXPECT_EQ(level.Answer(), std::string(15, 'A'));
    EXPECT_EQ(level.LetterCount(), "15");
    EXPECT_TRUE(level.KeyOf("Key A").tweener == flash) << "the 16th press does not flash";

    // Of the 15 letters, 13 deletes leave AA, and two more leave nothing. A further delete must do
    // no harm on the empty text.
    for (int i = 0; i < 13; ++i) level.Tap("DeleteKey");
    EXPECT_EQ(level.Answer(), "AA");
    level.Tap("DeleteKey");
    level.Tap("DeleteKey");
    EXPECT_EQ(level.Answer(), "");
    EXPECT_EQ(level.LetterCount(), "0");
    const engine::Tween deleteFlash = level.KeyOf("DeleteKey").tweener;
    level.Tap("DeleteKey");
    EXPECT_EQ(level.Answer(), "");
    EXPECT_TRUE(level.KeyOf("DeleteKey").tweener == deleteFlash) << "a delete on nothing does not flash";
}

TEST(Keyboard, FlashEndsBackOnBlack) {
    Playing level(Bank{{"a pet", {"cat"}}});
    level.Key('Q');
    engine::UIImage* face = level.Object("Key Q").transform.GetChild(0)->Object().GetComponent<engine::UIImage>();
    level.Seconds(0.5f);
    EXPECT_NEAR(face->color.r, 0, 1e-5);
    // The face settles on black with an alpha of 240 / 255, so it is not fully opaque.
    EXPECT_NEAR(face->color.a, 0.9411765f, 1e-5);
}

TEST(Keyboard, SystemKeyboardMirrorsAndConfirmsOnce) {
    Playing level(Bank{{"a pet", {"cat"}}, {"a fruit", {"pear"}}});
    engine::TouchKeyboard& keyboard = *level.Game().systemKeyboard;
    keyboard.Finish(engine::KeyboardStatus::Done);
    level.Frames(2);
    EXPECT_EQ(level.Judged(), 0) << "done with an empty text confirms nothing";

    // Opening may put another keyboard object in the field, so the reference is fetched again and
    // the earlier one is not used after this.
    level.Game().CallSystemKeyBoard();
    engine::TouchKeyboard& open = *level.Game().systemKeyboard;
    EXPECT_EQ(open.Def().characterLimit, 15);
    EXPECT_FALSE(open.Def().autocorrection);
    // Lower-case text from the system keyboard becomes upper case in the answer, which is why cat
    // is right here.
    open.Type("cat");
    level.Frames(1);
    EXPECT_EQ(level.Answer(), "CAT");
    EXPECT_EQ(level.LetterCount(), "3");
    open.Finish(engine::KeyboardStatus::Done);
    // The keyboard reports done on all of these frames, so the level must react to the first
    // report and ignore the rest. Without that, one word would be judged several times.
    level.Frames(3);
    EXPECT_EQ(level.Judged(), 1);
    EXPECT_TRUE(level.Logged("judged: CAT right"));
    EXPECT_TRUE(level.Game().isSystemRuning);
    level.Frames(3);
    EXPECT_EQ(level.Judged(), 1) << "further done frames confirm nothing";
}

// Losing focus is not a confirmation: the text is saved as typed, still in lower case, and the
// next opening starts from it. Cancelling also confirms nothing, even with text present.
TEST(Keyboard, LostFocusKeepsTheTextForTheNextOpening) {
    Playing level(Bank{{"a pet", {"cat"}}});
    engine::TouchKeyboard& keyboard = *level.Game().systemKeyboard;
    keyboard.Type("ca");
    keyboard.Finish(engine::KeyboardStatus::LostFocus);
    level.Frames(1);
    EXPECT_EQ(level.Game().tempKeepContent, "ca");
    level.Game().CallSystemKeyBoard();
    EXPECT_EQ(level.Game().systemKeyboard->Text(), "ca");

    level.Game().systemKeyboard->Finish(engine::KeyboardStatus::Canceled);
    level.Frames(2);
    EXPECT_EQ(level.Judged(), 0) << "a cancelled keyboard confirms nothing";
}

TEST(Keyboard, ConfirmWhileAnAnswerRunsIsIgnored) {
    Playing level(Bank{{"a pet", {"cat"}}, {"a fruit", {"pear"}}});
    level.Type("CAT");
    level.Tap("ConfirmKey");
    level.Frames(5);
    // The 2 is a marker. A confirmation that got through would disturb the count, so finding 2 at
    // the end shows the barrier was left alone. Three routes are tried: the key, a direct call and
    // a done keyboard. The bank has a second prompt, so running out of prompts cannot be what
    // blocks them.
    level.Game().completeCount = 2;
    level.Tap("ConfirmKey");
    level.Game().invokeConfirmMethod->ConfirmSystemKeyboard();
    level.Game().systemKeyboard->SetText("cat");
    level.Game().systemKeyboard->Finish(engine::KeyboardStatus::Done);
    level.Frames(2);
    EXPECT_EQ(level.Judged(), 1) << "one answer is judged once";
    EXPECT_EQ(level.Game().completeCount, 2) << "an ignored confirmation leaves the run barrier alone";
}

TEST(Keyboard, AfterTheLastPromptConfirmOnlyFlashes) {
    Playing level(Bank{{"a pet", {"cat"}}});
    level.Type("CAT");
    level.Tap("ConfirmKey");
    // Three seconds let the answer finish. With isAnswerRuning false again, the next confirmation
    // can be refused only for lack of a prompt, so the judged count stays at 1.
    level.Seconds(3);
    EXPECT_EQ(level.Prompt(), "Empty");
    EXPECT_FALSE(level.Game().isAnswerRuning) << "every character reported, the barrier released";
    level.Type("CAT");
    level.Tap("ConfirmKey");
    EXPECT_EQ(level.Judged(), 1);
}

TEST(Keyboard, JudgementPanelShowsEveryRival) {
    Playing level(Bank{{"a pet", {"cat"}}, {"a fruit", {"pear"}}});
    level.Type("DOG");
    level.Tap("ConfirmKey");
    level.Frames(2);
    const UIAnswerLabel& player = *level.Ui().inputObjUI->GameObject().GetComponent<UIAnswerLabel>();
    EXPECT_EQ(player.judgeText->text, "X");
    EXPECT_FALSE(player.answerIsRight);
    // Rival results are not fixed by this test, so it checks that a label agrees with itself: a
    // right one shows CAT and 3, a wrong one shows X with some other three-character text allowed.
    // Entry i of the judge list belongs to rival i.
    for (size_t i = 0; i < level.Game().enemyList.size(); ++i) {
        const UIAnswerLabel& label = *level.Ui().judgeAnswerList[i];
        const std::string shown = label.answerContentText->text;
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_EQ(label.judgeText->text, label.answerIsRight ? "3" : "X");
        if (label.answerIsRight) {
            EXPECT_EQ(shown, "CAT");
        }
    }
}

}  // namespace
