#pragma once
// A list of short messages that come up one at a time, at least `addTime`
// apart, and climb, fade and shrink through fixed steps; every new message
// moves the ones on show one step on. Message objects are recycled.
#include <deque>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/TemplateRef.h"
#include "ui/PopTipType.h"

namespace engine {
class UIRect;
}
class UIPopTipItem;

class UIPopTip : public engine::Component {
public:
    struct Info {
        PopTipType type = PopTipType::None;
        nlohmann::json value;
    };
    struct StepInfo {
        float alpha = 1;
        float scale = 1;
        engine::Vec2 offset{0, 0};
        float stayTime = 0;
    };

    float addTime = 0;
    float stayTime = 0;
    float timeStep = 0;
    std::vector<StepInfo> stepInfos;
    engine::TemplateRef popTipItemPrefab;
    std::deque<engine::Ref<UIPopTipItem>> activeItems;
    std::deque<engine::Ref<UIPopTipItem>> idleItems;

    void Awake() override;
    void Update() override;

    void Add(PopTipType type, nlohmann::json value);
    void AddPureText(std::string text);
    void Clear();
    void MoveAll();
    // A message faded out after its rest: the oldest on show retires.
    void RetireOldest();

private:
    float addTimer = 0;
    engine::Ref<engine::UIRect> rect;
    std::deque<Info> infos;
};
