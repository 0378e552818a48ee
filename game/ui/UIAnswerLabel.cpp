/*
 * Reveals whether an answer is right by growing a coloured mask over its text in small timed
 * steps. Start empties the mask and measures the letter size, which the sweep depends on.
 * GoMaskImg then starts the routine, which reads answerIsRight once at its beginning, so the
 * verdict and the answer text must be set before the call. The step size is worked out up front
 * from the text length and the sweep time, and kept in increaseSize.
 */
#include "ui/UIAnswerLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "ui/UIContrastColor.h"
#include "ui/UIManager.h"

namespace {

engine::UIRect* RectOf(engine::Component* component) {
    return component ? component->GameObject().GetComponent<engine::UIRect>() : nullptr;
}

float WidthOf(engine::Component* component) {
    engine::UIRect* rect = RectOf(component);
    return rect ? rect->Width() : 0;
}

void SetMaskWidth(engine::UIImage* mask, float width) {
    if (engine::UIRect* rect = RectOf(mask)) rect->SetWidth(width);
}

// With high contrast the mask's lighter red, which the dark answer text over
// it still stands out from.
engine::Color WrongColour(const engine::UIImage& mask, engine::Color wrong) {
    const UIContrastColor* look = mask.GameObject().GetComponent<UIContrastColor>();
    // The lighter colour needs both a UIContrastColor on the mask's object and high contrast
    // switched on; otherwise the label's own wrong colour stays.
    return look && look->HighContrast() ? look->highContrastColor : wrong;
}

}  // namespace

void UIAnswerLabel::Start() {
    SetMaskWidth(maskImg.Get(), 0);
    if (engine::UIText* mark = markText.Get()) mark->SetText("");
    // Takes the answer field as fifteen letters wide: a width of 300 makes a letter 20.
    letterSize = WidthOf(answerContentText.Get()) / 15;
}

void UIAnswerLabel::GoMaskImg() {
    SetMaskWidth(maskImg.Get(), 0);
    StartRoutine(GoMaskImgThread(), "GoMaskImgThread");
}

engine::Routine UIAnswerLabel::GoMaskImgThread() {
    const UIManager* ui = UIManager::instance.Get();
    // Without a UIManager the time is 0, so the loop below is skipped: colour and mark are set,
    // but the mask stays at no width.
    const float sweepTime = ui ? ui->goMaskImgTime : 0;
    const float dt = runTimeInterval;
    currentTime = 0;
    engine::UIText* answer = answerContentText.Get();
    // Counted in UTF-8 characters, not bytes, so an accented letter does not widen the sweep.
    judgeTextCount = answer ? engine::Utf8Length(answer->text) : 0;
    engine::UIImage* mask = maskImg.Get();
    if (mask) mask->color = answerIsRight ? rightColor : WrongColour(*mask, wrongColor);
    if (engine::UIText* mark = markText.Get()) mark->SetText(answerIsRight ? "\u2713" : "\u2717");
    // A short answer is swept only as far as its letters reach, a longer one across the whole
    // field. With a sweep time of 1 and steps of 0.01 there are about 100 steps: 5 letters of size
    // 20 give 100 / 100 + 0.3 = 1.3 a step, ending near 130, while a long answer in a field of 300
    // gets 3 a step.
    if (judgeTextCount < 16) {
        increaseSize = {letterSize * judgeTextCount / (sweepTime / dt) + 0.3f, 0};
    } else {
        increaseSize = {WidthOf(answer) / (sweepTime / dt), 0};
    }
    while (currentTime < sweepTime) {
        // The mask may go with its label (a level reload): the sweep then just ends.
        engine::UIRect* rect = RectOf(maskImg.Get());
        if (!rect) co_return;
        rect->SetWidth(rect->Width() + increaseSize.x);
        // Adds the nominal step, not the time that really passed, so the number of steps and the
        // final width do not depend on the frame rate. Slow frames only make the sweep last
        // longer.
        currentTime += dt;
        co_await engine::WaitSeconds(dt);
    }
    co_await engine::NextFrame();
}

ENGINE_REGISTER_COMPONENT(UIAnswerLabel) {
    type.Field("increaseSize", &UIAnswerLabel::increaseSize)
        .Field("changeIncreaseSize", &UIAnswerLabel::changeIncreaseSize)
        .Field("letterSize", &UIAnswerLabel::letterSize)
        .Field("answerIsRight", &UIAnswerLabel::answerIsRight)
        .Field("answerContentText", &UIAnswerLabel::answerContentText)
        .Field("judgeText", &UIAnswerLabel::judgeText)
        .Field("markText", &UIAnswerLabel::markText)
        .Field("rightColor", &UIAnswerLabel::rightColor)
        .Field("wrongColor", &UIAnswerLabel::wrongColor)
        .Field("maskImg", &UIAnswerLabel::maskImg)
        .Method("GoMaskImg", &UIAnswerLabel::GoMaskImg)
        .Method("GoMaskImgThread", &UIAnswerLabel::GoMaskImgThread);
}
