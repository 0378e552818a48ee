/*
 * Plays the step list as a chain of moves. Each pass of the routine starts up to three tweens, for
 * alpha, position and scale, with one shared duration and easing, and waits that long before the
 * next pair of steps. SetPoint only writes the text, so it can be called before In.
 */
#include "ui/UIHudItem.h"

#include <string>

#include "audio/AudioData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "tween/TweenAlpha.h"
#include "tween/TweenPosition.h"
#include "tween/TweenScale.h"

namespace {

engine::Vec3 Uniform(float s) { return {s, s, s}; }

// Tweens `tween` from `from` to `to` over the move's time and easing, from the out end.
template <class Tween, class V>
void Move(Tween* tween, const V& from, const V& to, const UIHudItem::StepInfo& step) {
    // A template without one of the tweens simply keeps that property still; the other moves run.
    if (!tween) return;
    tween->easeIn = step.ease;
    tween->InBetween(from, to, step.time);
}

}  // namespace

void UIHudItem::SetPoint(int value) {
    point = value;
    if (engine::UIText* label = text.Get()) label->SetText("+ " + std::to_string(value));
}

void UIHudItem::In() {
    if (audio) audio->Play();
    StartRoutine(PlayAnimation(), "PlayAnimation");
}

engine::Routine UIHudItem::PlayAnimation() {
    // Written as i + 1 < size because the size is unsigned and 0 - 1 would wrap round. Three steps
    // make two moves; one step or none makes no move, and the item is destroyed without waiting.
    for (std::size_t i = 0; i + 1 < stepInfos.size(); ++i) {
        const StepInfo& from = stepInfos[i];
        const StepInfo& to = stepInfos[i + 1];
        Move(GameObject().GetComponent<TweenAlpha>(), from.alpha, to.alpha, from);
        Move(GameObject().GetComponent<TweenPosition>(), engine::Vec3(from.offset, 0), engine::Vec3(to.offset, 0), from);
        Move(GameObject().GetComponent<TweenScale>(), Uniform(from.scale), Uniform(to.scale), from);
        const float wait = from.time;
        // Waits as long as the tweens last, so moves follow end to end: step times of 0.2, 0.5 and
        // 0 keep the item for about 0.7 seconds.
        co_await engine::WaitRealSeconds(wait);
    }
    engine::Destroy(&GameObject());
}

using HudStepInfo = UIHudItem::StepInfo;
ENGINE_REGISTER_RECORD(HudStepInfo) {
    type.Field("alpha", &UIHudItem::StepInfo::alpha)
        .Field("scale", &UIHudItem::StepInfo::scale)
        .Field("offset", &UIHudItem::StepInfo::offset)
        .Field("ease", &UIHudItem::StepInfo::ease)
        .Field("time", &UIHudItem::StepInfo::time);
}

ENGINE_REGISTER_COMPONENT(UIHudItem) {
    type.Field("text", &UIHudItem::text)
        .Field("audio", &UIHudItem::audio)
        .Field("stepInfos", &UIHudItem::stepInfos)
        .Method("In", &UIHudItem::In);
}
