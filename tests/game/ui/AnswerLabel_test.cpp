/*
 * Checks the answer label's coloured sweep, the tip bar's scaling in and out, and the manager's
 * reset, in a small world built by hand. The fixture wires a label and a manager under one canvas
 * and runs a frame, in which the label measures its letters and folds its mask to zero width. A
 * sweep then needs the answer text and the verdict set before GoMaskImg, and frames after it to
 * grow the mask. The page and manager tests reuse the same canvas and hang their own objects under
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

// The rectangle goes on before T, so T finds its size already set when it is added. The world owns
// the object; the returned pointer is good while that world lives.
template <class T>
T* Add(engine::World& world, const std::string& name, engine::SceneObject* parent, engine::Vec2 size = {100, 100}) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    object->AddComponent<engine::UIRect>()->sizeDelta = size;
    return object->AddComponent<T>();
}

// The label's parts are wired before the constructor's frame, because that frame measures the
// answer field and hides the mask. The pointers refer to objects owned by the world member.
struct LabelFixture {
    LabelFixture() {
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UIRect>();
        manager = canvas->AddComponent<UIManager>();
        manager->goMaskImgTime = 0.5f;
        label = Add<UIAnswerLabel>(world, "Label", canvas, {900, 100});
        label->answerContentText = Add<engine::UIText>(world, "Answer", &label->GameObject(), {750, 100});
        label->judgeText = Add<engine::UIText>(world, "Count", &label->GameObject());
        label->maskImg = Add<engine::UIImage>(world, "Mask", &label->GameObject(), {300, 80});
        label->markText = Add<engine::UIText>(world, "Mark", &label->GameObject());
        world.Frame(FRAME);
    }
    float MaskWidth() const { return label->maskImg->GameObject().GetComponent<engine::UIRect>()->Width(); }
    // Runs a sweep to its end: 120 frames are two seconds, well past the 51 steps that a
    // half-second sweep takes at one step a frame.
    void Sweep(const std::string& answer, bool right) {
        label->answerContentText->text = answer;
        label->answerIsRight = right;
        label->GoMaskImg();
        for (int i = 0; i < 120; ++i) world.Frame(FRAME);
    }
    engine::World world;
    engine::SceneObject* canvas = nullptr;
    UIManager* manager = nullptr;
    UIAnswerLabel* label = nullptr;
};

TEST(UIAnswerLabel, FirstFrameMeasuresLettersAndHidesTheMask) {
    LabelFixture f;
    // A letter size of 50 fits 15 letters into the 750 wide answer field, which is where the width
    // cases below change their rule.
    EXPECT_FLOAT_EQ(f.label->letterSize, 50);
    EXPECT_FLOAT_EQ(f.MaskWidth(), 0);
    // The mask folds in width alone and keeps its authored height.
    EXPECT_FLOAT_EQ(f.label->maskImg->GameObject().GetComponent<engine::UIRect>()->Height(), 80);
}

TEST(UIAnswerLabel, SweepWidthAndColour) {
    // T = 0.5 s in float steps of 0.01 s: as many steps as the float sum takes
    // to reach T (51, since fifty 0.01s sum to just under 0.5), one a frame.
    int steps = 0;
    for (float t = 0; t < 0.5f; t += 0.01f) ++steps;
    const float n = static_cast<float>(steps);
    // The mask grows by a fixed width in each of the 51 steps. CAT gives 50 * 3 / 50 + 0.3 = 3.3 a
    // step, 168.3 in the end; no letters still give 0.3 a step, 15.3. Fifteen letters give 15.3 a
    // step, but sixteen are held to the field's 750 / 50 = 15, without the extra 0.3.
    const struct {
        std::string answer;
        bool right;
        float width;
    } cases[] = {
        {"", false, 0.3f * n},
        {"CAT", true, (50 * 3 / 50.0f + 0.3f) * n},
        {std::string(15, 'A'), true, (50 * 15 / 50.0f + 0.3f) * n},
        {std::string(16, 'A'), false, 750 / 50.0f * n},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so no width, colour or mark carries over from the last one.
        LabelFixture f;
        f.Sweep(c.answer, c.right);
        EXPECT_NEAR(f.MaskWidth(), c.width, 0.01f) << c.answer.size() << " letters";
        EXPECT_EQ(f.label->maskImg->color, c.right ? f.label->rightColor : f.label->wrongColor);
        EXPECT_EQ(f.label->markText->text, c.right ? "\u2713" : "\u2717") << c.answer.size() << " letters";
    }
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
float Luminance(engine::Color c) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
    // about 0.214. The weights count green most and blue least; alpha plays no part.
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

TEST(UIAnswerLabel, RightAndWrongDifferInLightnessNotOnlyInHue) {
    // Needs no world, as it reads the colours the class itself starts with.
    const UIAnswerLabel label;
    const float right = Luminance(label.rightColor);
    const float wrong = Luminance(label.wrongColor);
    // A red- or green-blind eye still tells them apart: at least 2:1 in contrast.
    EXPECT_GE((right + 0.05f) / (wrong + 0.05f), 2.0f);
    // The dark answer text stays readable on either (3:1 or more).
    const float ink = Luminance({0.12f, 0.12f, 0.16f, 1});
    // Checking the wrong colour is enough: the first check makes the right colour the lighter of
    // the two, so its contrast with the ink is higher still.
    EXPECT_GE((wrong + 0.05f) / (ink + 0.05f), 3.0f);
}

TEST(UIAnswerLabel, ColourIsChosenWhenTheSweepStarts) {
    LabelFixture f;
    f.label->answerContentText->text = "CAT";
    f.label->answerIsRight = true;
    f.label->GoMaskImg();
    // Turning the verdict round before a single frame has run shows that the sweep does not read
    // it again later. The 60 frames outlast the 51 steps.
    f.label->answerIsRight = false;
    for (int i = 0; i < 60; ++i) f.world.Frame(FRAME);
    EXPECT_EQ(f.label->maskImg->color, f.label->rightColor);
}

TEST(TestUIPage, ScaleInThenOutEndsOutWithAnEmptyTipView) {
    LabelFixture f;
    TestUIPage* tip = Add<TestUIPage>(f.world, "TipBar", f.canvas, {420, 100});
    // The tag marks this page as the tip bar; the panel further down goes without it.
    tip->GameObject().SetTag("TipUI");
    tip->inTime = 0.15f;
    tip->outTime = 0.2f;
    tip->inPos = {0, 300, 0};
    tip->outPos = {0, 330, 0};
    tip->scaleInVal = {1, 1, 1};
    tip->scaleOutVal = {0, 0, 1};
    engine::ScrollView* view = Add<engine::ScrollView>(f.world, "Frame", &tip->GameObject(), {400, 90});
    engine::UIRect* content = f.world.CreateObject("Content", &view->GameObject())->AddComponent<engine::UIRect>();
    f.manager->tipContentText = content;

    tip->PageScaleIn();
    // The view gets its content during the call itself, with no frame in between.
    EXPECT_EQ(view->content.Get(), content);
    // Sent out while the scale-in has not yet run a frame, so the scale-out has to win. The 30
    // frames are half a second against an outTime of 0.2.
    tip->PageScaleOut();
    EXPECT_FALSE(view->content) << "the tip bar's view scrolls nothing once it is away";
    for (int i = 0; i < 30; ++i) f.world.Frame(FRAME);
    EXPECT_EQ(tip->GetTransform().LocalPosition(), tip->outPos);
    EXPECT_EQ(tip->GetTransform().LocalScale(), tip->scaleOutVal);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 50) << "the content jumps to y 50 at the tween update";

    TestUIPage* panel = Add<TestUIPage>(f.world, "Panel", f.canvas);
    panel->inPos = {0, 5, 0};
    panel->scaleInVal = {2, 2, 2};
    panel->inTime = 0.1f;
    // Empties the view and gives the manager its content again, so a panel that wrongly handed it
    // on would be caught.
    view->content.Reset();
    f.manager->tipContentText = content;
    panel->PageScaleIn();
    EXPECT_FALSE(view->content) << "only the tip bar touches the scroll view";
}

TEST(UIManager, InitUIClearsTheLabels) {
    LabelFixture f;
    TestUIPage* input = Add<TestUIPage>(f.world, "Input", f.canvas);
    UIAnswerLabel* own = input->GameObject().AddComponent<UIAnswerLabel>();
    own->answerContentText = Add<engine::UIText>(f.world, "Answer", &input->GameObject());
    own->judgeText = Add<engine::UIText>(f.world, "Count", &input->GameObject());
    own->answerContentText->text = "OLD";
    own->judgeText->text = "3";
    f.label->answerContentText->text = "RIVAL";
    f.label->judgeText->text = "X";
    f.manager->inputObjUI = input;
    // The fixture's label plays the rival. Its answer is cleared like the player's own, but its X
    // stays, while the player's count goes back to 0.
    f.manager->judgeAnswerList = {f.label};
    f.manager->InitUI();
    EXPECT_EQ(own->answerContentText->text, "");
    EXPECT_EQ(own->judgeText->text, "0");
    EXPECT_EQ(f.label->answerContentText->text, "");
    EXPECT_EQ(f.label->judgeText->text, "X") << "a rival's verdict is left alone";
}

}  // namespace
