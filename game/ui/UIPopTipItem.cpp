/*
 * Drives one message through the poses of the list it belongs to. Reset puts it at step 0, Step
 * tweens it to the next pose, and Update times its rest on the current one. When the rest runs
 * out, Out fades it and the list takes it back for reuse. The text comes from a JSON record read
 * according to the message type.
 */
#include "ui/UIPopTipItem.h"

#include "audio/AudioData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "tween/TweenAlpha.h"
#include "tween/TweenPosition.h"
#include "tween/TweenScale.h"
#include "ui/UIPopTip.h"

namespace {

engine::Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace

void UIPopTipItem::Awake() {
    // The list is sought only on the direct parent, so an item has to be created under it; without
    // a list, Update, Reset, Step and Out all return early.
    if (engine::Transform* parent = GetTransform().Parent()) popTip = parent->Object().GetComponent<UIPopTip>();
    tweenAlpha = GameObject().GetComponent<TweenAlpha>();
    tweenScale = GameObject().GetComponent<TweenScale>();
    tweenPosition = GameObject().GetComponent<TweenPosition>();
}

void UIPopTipItem::Update() {
    if (!isActive) return;
    const UIPopTip* list = popTip.Get();
    // `step` is an index into the list's authored poses and is checked against their number before
    // each use.
    if (!list || step < 0 || step >= static_cast<int>(list->stepInfos.size())) return;
    stayTimer += engine::GetTime().deltaTime;
    // Step sets this timer back to 0, so every new message that moves the item also renews its
    // rest.
    if (stayTimer <= list->stepInfos[step].stayTime) return;
    Out();
    // Cleared so that the next Update does not send the item out and retire from the list a second
    // time.
    isActive = false;
    if (UIPopTip* owner = popTip.Get()) owner->RetireOldest();
}

void UIPopTipItem::SetValue(nlohmann::json v) {
    value = std::move(v);
    UpdateContent();
}

void UIPopTipItem::SetType(PopTipType t) {
    type = t;
    UpdateContent();
}

void UIPopTipItem::UpdateContent() {
    engine::UIText* label = text.Get();
    if (!label) return;
    // Types other than these two leave the label as it was, including text from an item's earlier
    // use.
    if (type == PopTipType::Level) {
        // A missing or non-numeric level shows as "LEVEL 0 STARTS"; a fraction such as 3.7 is cut
        // to 3.
        const int level = value.is_object() && value.contains("level") && value["level"].is_number() ? value["level"].get<int>() : 0;
        label->SetText("LEVEL " + std::to_string(level) + " STARTS");
    } else if (type == PopTipType::PureText) {
        const bool has = value.is_object() && value.contains("text");
        // A value that is not a string is shown as its JSON, so the number 5 reads "5"; a record
        // without "text" empties the label.
        label->SetText(!has ? std::string() : value["text"].is_string() ? value["text"].get<std::string>() : value["text"].dump());
    }
}

void UIPopTipItem::Reset() {
    const UIPopTip* list = popTip.Get();
    if (!list || list->stepInfos.empty()) return;
    const UIPopTip::StepInfo& first = list->stepInfos[0];
    if (TweenAlpha* alpha = tweenAlpha.Get()) {
        alpha->valueOut = first.alpha;
        alpha->ForceSetState(false);
    }
    if (TweenPosition* position = tweenPosition.Get()) {
        position->valueOut = engine::Vec3(first.offset, 0);
        position->ForceSetState(false);
    }
    if (TweenScale* scale = tweenScale.Get()) {
        // The item starts at size 0, not at the first pose's scale; that scale serves only as the
        // start of the first Step.
        scale->valueOut = Uniform(0);
        scale->ForceSetState(false);
    }
    step = 0;
}

void UIPopTipItem::Step() {
    const UIPopTip* list = popTip.Get();
    // The last pose is the end: with 4 step infos an item at step 3 stays there, and its timer is
    // not reset.
    if (!list || step + 1 >= static_cast<int>(list->stepInfos.size())) return;
    const UIPopTip::StepInfo& from = list->stepInfos[step];
    const UIPopTip::StepInfo& to = list->stepInfos[step + 1];
    // Both ends of each tween come from the step infos, not from the item's present values, so
    // `step` must name the pose it is leaving.
    if (TweenAlpha* alpha = tweenAlpha.Get()) alpha->InBetween(from.alpha, to.alpha, list->timeStep);
    if (TweenPosition* position = tweenPosition.Get()) {
        position->InBetween(engine::Vec3(from.offset, 0), engine::Vec3(to.offset, 0), list->timeStep);
    }
    if (TweenScale* scale = tweenScale.Get()) scale->InBetween(Uniform(from.scale), Uniform(to.scale), list->timeStep);
    stayTimer = 0;
    step += 1;
}

void UIPopTipItem::Out() {
    const UIPopTip* list = popTip.Get();
    if (!list || step < 0 || step >= static_cast<int>(list->stepInfos.size())) return;
    const UIPopTip::StepInfo& now = list->stepInfos[step];
    if (TweenAlpha* alpha = tweenAlpha.Get()) alpha->OutBetween(now.alpha, 0, list->timeStep);
    // Shrinks to half the current pose's scale, 0.8 to 0.4 for example, while the position is left
    // alone.
    if (TweenScale* scale = tweenScale.Get()) scale->OutBetween(Uniform(now.scale), Uniform(now.scale / 2), list->timeStep);
    // Set last, since the pose above is read through the old index. With 5 step infos this gives
    // 3, one Step short of the index at which MoveAll retires an item.
    step = static_cast<int>(list->stepInfos.size()) - 2;
}

ENGINE_REGISTER_ENUM(PopTipType, {{"None", PopTipType::None}, {"PureText", PopTipType::PureText}, {"Level", PopTipType::Level}});

ENGINE_REGISTER_COMPONENT(UIPopTipItem) {
    type.Field("text", &UIPopTipItem::text)
        .Field("audioIn", &UIPopTipItem::audioIn)
        .Field("step", &UIPopTipItem::step)
        .Field("isActive", &UIPopTipItem::isActive)
        .Method("UpdateContent", &UIPopTipItem::UpdateContent)
        .Method("Reset", &UIPopTipItem::Reset)
        .Method("Step", &UIPopTipItem::Step)
        .Method("Out", &UIPopTipItem::Out);
}
