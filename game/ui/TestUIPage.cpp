/*
 * Shows and hides a panel with three independent tweens, for position, scale and alpha. The page
 * methods choose which of them to run, and MoveTo, ScaleTo and FadeTo each stop their own running
 * tween before starting the next, so two tweens never pull at the same value. PageIn and PageOut
 * switch to fading when reduced motion is on. For the panel tagged "TipUI", the scaling pair also
 * attaches the tip text to its scroll view and detaches it again.
 */
#include "ui/TestUIPage.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "ui/GameOptions.h"
#include "ui/UIManager.h"

namespace {

// The scroll view on the tip bar's first child.
engine::ScrollView* TipScroll(engine::SceneObject& panel) {
    engine::Transform* frame = panel.transform.GetChild(0);
    return frame ? frame->Object().GetComponent<engine::ScrollView>() : nullptr;
}

// The player's reduced-motion option, kept by the options on the panel's canvas.
bool ReducedMotion(const engine::SceneObject& panel) {
    const engine::Canvas* canvas = engine::Canvas::Of(panel);
    const GameOptions* options = canvas ? canvas->GameObject().GetComponent<GameOptions>() : nullptr;
    // Without a canvas or options on it, the answer is false and the panel slides.
    return options && options->Current().reducedMotion;
}

}  // namespace

void TestUIPage::MoveTo(const engine::Vec3& position, float duration) {
    moveTween.Kill();
    moveTween = engine::TweenLocalMove(GetTransform(), position, duration);
}

void TestUIPage::ScaleTo(const engine::Vec3& scale, float duration) {
    scaleTween.Kill();
    scaleTween = engine::TweenScale(GetTransform(), scale, duration);
}

void TestUIPage::FadeTo(float alpha, float duration) {
    // The old fade is stopped even when the panel has no alpha group; then no new one starts and
    // only the position changes.
    alphaTween.Kill();
    if (engine::AlphaGroup* group = GameObject().GetComponent<engine::AlphaGroup>()) {
        alphaTween = engine::TweenGroupAlpha(*group, alpha, duration);
    }
}

void TestUIPage::PageIn() {
    if (ReducedMotion(GameObject())) return FadeIn();
    MoveTo(inPos, inTime);
}

void TestUIPage::PageOut() {
    if (ReducedMotion(GameObject())) return FadeOut();
    MoveTo(outPos, outTime);
}

// In its place at once, then from clear to opaque.
void TestUIPage::FadeIn() {
    // This also cancels the jump a FadeOut may still have waiting, which would otherwise carry the
    // panel away after it had come back in.
    moveTween.Kill();
    GetTransform().SetLocalPosition(inPos);
    // Starts from clear even if a fade out was cut short halfway, so the panel always fades in
    // over the full range.
    if (engine::AlphaGroup* group = GameObject().GetComponent<engine::AlphaGroup>()) group->alpha = 0;
    FadeTo(1, inTime);
}

// Clear, then away to its out place (opaque again there); a later FadeIn keeps it where it is.
void TestUIPage::FadeOut() {
    FadeTo(0, outTime);
    moveTween.Kill();
    // The group is held by a Ref and looked up again when the jump completes, since it may be gone
    // by then.
    const engine::Ref<engine::AlphaGroup> faded(GameObject().GetComponent<engine::AlphaGroup>());
    // A move of no duration, delayed by the fade's length: with an outTime of 0.5 the panel fades
    // for 0.5 seconds in place, then jumps. Alpha returns to 1 only after the jump, so the panel
    // does not flash up in its in place, and a later slide finds it visible.
    moveTween = engine::TweenLocalMove(GetTransform(), outPos, 0).SetDelay(outTime).OnComplete([faded] {
        if (engine::AlphaGroup* g = faded.Get()) g->alpha = 1;
    });
}

void TestUIPage::PageScaleIn() {
    if (GameObject().CompareTag("TipUI")) {
        UIManager* ui = UIManager::instance.Get();
        engine::ScrollView* scroll = TipScroll(GameObject());
        engine::UIRect* content = ui ? ui->tipContentText.Get() : nullptr;
        // Without a UIManager or a tip text this clears the scroll view's content instead of
        // leaving an old one attached.
        if (scroll) scroll->content = content;
        // The tween has no duration, so the text does not glide to its starting height; it begins
        // there each time the tip opens.
        if (content) engine::TweenAnchorPosY(*content, 50, 0);
    }
    MoveTo(inPos, inTime);
    ScaleTo(scaleInVal, inTime);
}

void TestUIPage::PageScaleOut() {
    if (GameObject().CompareTag("TipUI")) {
        // Lets go of the shared tip text, so this scroll view no longer holds it while the panel
        // is out.
        if (engine::ScrollView* scroll = TipScroll(GameObject())) scroll->content.Reset();
    }
    MoveTo(outPos, outTime);
    ScaleTo(scaleOutVal, outTime);
}

// Put the panel where it should rest before calling this; the recorded value is what the next move
// in aims at.
void TestUIPage::RecordInPos() {
    engine::Log(GameObject().name + ":In");
    inPos = GetTransform().LocalPosition();
}

void TestUIPage::RecordOutPos() {
    engine::Log(GameObject().name + ":Out");
    outPos = GetTransform().LocalPosition();
}

ENGINE_REGISTER_COMPONENT(TestUIPage) {
    type.Field("inTime", &TestUIPage::inTime)
        .Field("outTime", &TestUIPage::outTime)
        .Field("inPos", &TestUIPage::inPos)
        .Field("outPos", &TestUIPage::outPos)
        .Field("scaleInVal", &TestUIPage::scaleInVal)
        .Field("scaleOutVal", &TestUIPage::scaleOutVal)
        .Field("contentText", &TestUIPage::contentText)
        .Method("PageIn", &TestUIPage::PageIn)
        .Method("PageOut", &TestUIPage::PageOut)
        .Method("PageScaleIn", &TestUIPage::PageScaleIn)
        .Method("PageScaleOut", &TestUIPage::PageScaleOut)
        .Method("RecordInPos", &TestUIPage::RecordInPos)
        .Method("RecordOutPos", &TestUIPage::RecordOutPos);
}
