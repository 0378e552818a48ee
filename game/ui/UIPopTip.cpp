/*
 * Feeds queued messages into a moving list. Add only appends to `infos`; Update takes one out at a
 * time, fits it into a recycled or new item, puts it at the back of `activeItems` and calls
 * MoveAll. The oldest item is therefore at the front, and both ways of retiring take it from there
 * into `idleItems`.
 */
#include "ui/UIPopTip.h"

#include "audio/AudioData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "ui/UIPopTipItem.h"

void UIPopTip::Awake() { rect = GameObject().GetComponent<engine::UIRect>(); }

void UIPopTip::Update() {
    // The timer runs only while something is queued, so even a first message waits up to `addTime`
    // after it is added.
    if (infos.empty()) return;
    addTimer += engine::GetTime().deltaTime;
    if (addTimer < addTime) return;
    addTimer = 0;
    Info info = std::move(infos.front());
    infos.pop_front();
    UIPopTipItem* item = nullptr;
    // An idle reference may point to an item destroyed since; dead ones are dropped until a live
    // one turns up.
    while (!item && !idleItems.empty()) {
        item = idleItems.front().Get();
        idleItems.pop_front();
    }
    if (!item) {
        engine::SceneObject* object = engine::Instantiate(popTipItemPrefab, &GameObject());
        item = object ? object->GetComponent<UIPopTipItem>() : nullptr;
        // The message has already left the queue, so it is dropped when the template yields no
        // item.
        if (!item) return;
    }
    if (item->audioIn) item->audioIn->Play();
    // Each setter rebuilds the text, so a recycled item passes briefly through its old type;
    // SetType then settles it within the same call.
    item->SetValue(std::move(info.value));
    item->SetType(info.type);
    item->Reset();
    item->isActive = true;
    activeItems.emplace_back(item);
    // The new item joins in before the move, so it goes from step 0 to step 1 at once; step 0 is
    // just its starting pose.
    MoveAll();
}

void UIPopTip::Add(PopTipType type, nlohmann::json value) { infos.push_back(Info{type, std::move(value)}); }

void UIPopTip::AddPureText(std::string text) { Add(PopTipType::PureText, nlohmann::json{{"text", std::move(text)}}); }

// Items on show are destroyed, not recycled, while the idle ones stay for later messages.
void UIPopTip::Clear() {
    for (const engine::Ref<UIPopTipItem>& item : activeItems) {
        if (UIPopTipItem* i = item.Get()) engine::Destroy(&i->GameObject());
    }
    activeItems.clear();
    infos.clear();
}

void UIPopTip::MoveAll() {
    for (const engine::Ref<UIPopTipItem>& item : activeItems) {
        if (UIPopTipItem* i = item.Get()) i->Step();
    }
    UIPopTipItem* oldest = activeItems.empty() ? nullptr : activeItems.front().Get();
    // With 5 step infos an item retires on reaching step 4, so the last entry is the pose it
    // leaves with.
    if (oldest && oldest->step == static_cast<int>(stepInfos.size()) - 1) {
        activeItems.pop_front();
        oldest->isActive = false;
        idleItems.emplace_back(oldest);
    }
}

// Called by an item whose rest is over. The reference is copied before the pop, and goes over even
// if its item is gone, as Update sorts out dead ones.
void UIPopTip::RetireOldest() {
    if (activeItems.empty()) return;
    idleItems.push_back(activeItems.front());
    activeItems.pop_front();
}

using PopTipStepInfo = UIPopTip::StepInfo;
ENGINE_REGISTER_RECORD(PopTipStepInfo) {
    type.Field("alpha", &UIPopTip::StepInfo::alpha)
        .Field("scale", &UIPopTip::StepInfo::scale)
        .Field("offset", &UIPopTip::StepInfo::offset)
        .Field("stayTime", &UIPopTip::StepInfo::stayTime);
}

ENGINE_REGISTER_COMPONENT(UIPopTip) {
    type.Field("addTime", &UIPopTip::addTime)
        .Field("stayTime", &UIPopTip::stayTime)
        .Field("timeStep", &UIPopTip::timeStep)
        .Field("stepInfos", &UIPopTip::stepInfos)
        .Field("popTipItemPrefab", &UIPopTip::popTipItemPrefab)
        .Method("AddPureText", &UIPopTip::AddPureText)
        .Method("Clear", &UIPopTip::Clear)
        .Method("MoveAll", &UIPopTip::MoveAll);
}
