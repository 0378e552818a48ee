/*
 * Types into a running level and checks the bar that suggests answers beginning with the typed
 * letters. The helper loads a bank of prompts, passes the start button and reads back the bar's
 * entries. Contents are checked after a single frame, but the bar's visibility needs a longer wait
 * because it opens and closes by scaling.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/TestUIPage.h"

namespace {

using Bank = std::vector<TitleAndAnswer::TestClass>;

struct Tipping : LevelFixture {
    // The bank is put in place before the first frame, so the level starts with it. The half
    // second after the tap lets the start finish before a test types.
    explicit Tipping(Bank bank) {
        UseBank(std::move(bank));
        Frames(1);
        Tap("StartButton");
        Seconds(0.5f);
    }
    engine::UIRect& Content() { return *Ui().tipContentText; }
    // The texts of the bar's entries and commas now standing, in order.
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (engine::Transform* child : Content().GetTransform().Children()) {
            // Removed entries can remain as children until they are really destroyed, so they are
            // skipped. Without this, old tips would appear next to new ones.
            if (child->Object().IsDestroying()) continue;
            items.push_back(child->Object().GetComponent<engine::UIText>()->text);
        }
        return items;
    }
    bool BarShown() { return Ui().tipUI->GetTransform().LocalScale().x > 0.99f; }
};

// Matching is by prefix and starts at three letters: AP gives nothing, APR gives APRICOT and APP
// gives APPLE. Deleting back to two letters closes the bar again. Answers are stored in lower case
// and shown in upper case.
TEST(KeyboardTips, OfferAnswersFromTheThirdLetter) {
    Tipping level(Bank{{"a fruit", {"apple", "apricot", "banana"}}});
    level.Type("AP");
    level.Seconds(0.4f);
    EXPECT_FALSE(level.BarShown());
    EXPECT_EQ(level.Items(), std::vector<std::string>{});
    level.Key('R');
    level.Seconds(0.4f);
    EXPECT_TRUE(level.BarShown());
    EXPECT_EQ(level.Items(), std::vector<std::string>{"APRICOT"});
    EXPECT_TRUE(level.Logged("apricot")) << "each tip is logged as stored";
    level.Tap("DeleteKey");
    level.Seconds(0.4f);
    EXPECT_FALSE(level.BarShown());
    level.Key('P');
    level.Frames(1);
    EXPECT_EQ(level.Items(), std::vector<std::string>{"APPLE"});

    // The tip is tapped after the opening has had time to finish.
    level.Seconds(0.4f);
    level.Tap("TipEntry");
    EXPECT_TRUE(level.Logged("judged: APPLE right")) << "a picked tip confirms at once";
    EXPECT_TRUE(level.Game().isSystemRuning);
}

TEST(KeyboardTips, EntriesAndCommasLineUpByWidth) {
    Tipping level(Bank{{"a thing in a car", {"carpet", "car", "carburettor", "cardigan", "bus"}}});
    level.Type("CAR");
    level.Frames(1);
    EXPECT_EQ(level.Items(), (std::vector<std::string>{"CARPET", ",", "CAR", ",", "CARBURETTOR", ",", "CARDIGAN"}))
        << "an answer equal to the typed text is a tip too";
    // Each item's x is the sum of widths up to and including its own, plus 10 before the first.
    // With widths 50 and 8, the positions would be 60 and 68. Commas count as items, and the
    // content is as wide as the last sum.
    float running = 0;
    bool first = true;
    for (engine::Transform* child : level.Content().GetTransform().Children()) {
        engine::UIRect* item = child->Object().GetComponent<engine::UIRect>();
        running += item->Width() + (first ? 10 : 0);
        first = false;
        EXPECT_FLOAT_EQ(item->anchoredPosition.x, running) << child->Object().name;
    }
    EXPECT_FLOAT_EQ(level.Content().Width(), running);
    engine::UIRect& frame = *level.Ui().tipUI->GetTransform().GetChild(0)->Object().GetComponent<engine::UIRect>();
    // The frame adds 20 to the content up to a limit: content of 200 gives 220, and content over
    // 400 gives 400. Beyond that the content is wider than its frame.
    EXPECT_FLOAT_EQ(frame.Width(), running > 400 ? 400 : running + 20);
    EXPECT_GT(running, 400) << "this bank is wide enough to scroll";

    // The system keyboard's text changes a letter between two refreshes.
    level.Game().systemKeyboard->SetText("CAT");
    std::cerr << "before " << level.Items().size() << " kb " << level.Game().systemKeyboard.get() << " " << level.Game().tempLastContentCount << "\n";
    level.Frames(1);
    std::cerr << "after " << level.Items().size() << " " << level.Content().GetTransform().ChildCount() << "\n";
    // No answer in the bank begins with CAT, so a rebuilt bar would be empty. The old entries
    // still standing show that the refresh goes by text length, 3 before and after, while the
    // answer itself does follow the change.
    EXPECT_EQ(level.Answer(), "CAT");
    EXPECT_EQ(level.Items(), (std::vector<std::string>{"CARPET", ",", "CAR", ",", "CARBURETTOR", ",", "CARDIGAN"}))
        << "a change that keeps the length leaves the bar as it was";
}

TEST(KeyboardTips, NarrowBarAndNoTip) {
    Tipping level(Bank{{"a pet", {"cat", "cow"}}});
    level.Type("CAT");
    level.Frames(1);
    ASSERT_EQ(level.Items(), std::vector<std::string>{"CAT"});
    engine::UIRect& entry = *level.Content().GetTransform().GetChild(0)->Object().GetComponent<engine::UIRect>();
    engine::UIRect& frame = *level.Ui().tipUI->GetTransform().GetChild(0)->Object().GetComponent<engine::UIRect>();
    // A single entry has the leading 10 and the frame's 20: an entry 60 wide gives a frame of 90.
    EXPECT_FLOAT_EQ(frame.Width(), entry.Width() + 10 + 20);

    // CATS is longer than the one matching answer, so the match is lost and the bar must close.
    level.Key('S');
    level.Seconds(0.4f);
    EXPECT_EQ(level.Items(), std::vector<std::string>{});
    EXPECT_FALSE(level.BarShown()) << "no tip, no bar";
}

}  // namespace
