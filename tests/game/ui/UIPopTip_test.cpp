#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "ui/UIPopTip.h"
#include "ui/UIPopTipItem.h"

namespace {

constexpr float FRAME = 0.25f;

struct PopTips {
    explicit PopTips(int steps) {
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UIRect>();
        engine::SceneObject* object = world.CreateObject("PopTips", canvas);
        object->AddComponent<engine::UIRect>();
        list = object->AddComponent<UIPopTip>();
        list->addTime = 2;
        list->timeStep = 0.5f;
        list->popTipItemPrefab.name = "PopTipItem";
        for (int i = 0; i < steps; ++i) list->stepInfos.push_back({1.0f - 0.3f * i, 1, {0, 60.0f * i}, 10});
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) world.Frame(FRAME);
    }
    std::string TextOf(const engine::Ref<UIPopTipItem>& item) { return item->text->text; }
    engine::World world;
    UIPopTip* list = nullptr;
};

TEST(UIPopTip, MessagesComeUpOneAtATimeAndStepOn) {
    PopTips tips(3);
    tips.list->AddPureText("RIGHT!");
    tips.list->Add(PopTipType::Level, {{"level", 3}});
    tips.list->AddPureText("+5 PLANKS");
    tips.Seconds(1.75f);
    EXPECT_TRUE(tips.list->activeItems.empty()) << "the first waits addTime";
    tips.Seconds(0.25f);
    ASSERT_EQ(tips.list->activeItems.size(), 1u);
    EXPECT_EQ(tips.TextOf(tips.list->activeItems.front()), "RIGHT!");
    EXPECT_EQ(tips.list->activeItems.front()->step, 1) << "it steps from 0 to 1 as it comes up";
    tips.Seconds(2);
    ASSERT_EQ(tips.list->activeItems.size(), 1u) << "with three steps the first retires when the second comes up";
    EXPECT_EQ(tips.TextOf(tips.list->activeItems.front()), "LEVEL 3 STARTS");
    EXPECT_EQ(tips.list->idleItems.size(), 1u);
    tips.Seconds(2);
    EXPECT_EQ(tips.TextOf(tips.list->activeItems.front()), "+5 PLANKS") << "the idle message is reused";
    EXPECT_EQ(tips.list->idleItems.size(), 1u);

    tips.list->AddPureText("KNOCKED DOWN!");
    tips.list->Clear();
    EXPECT_TRUE(tips.list->activeItems.empty());
    tips.Seconds(3);
    EXPECT_TRUE(tips.list->activeItems.empty()) << "waiting requests are dropped";
}

TEST(UIPopTip, AMessageThatRestsTooLongFadesOut) {
    PopTips tips(4);
    tips.list->stepInfos[1].stayTime = 1;
    tips.list->AddPureText("RIGHT!");
    tips.Seconds(2);
    ASSERT_EQ(tips.list->activeItems.size(), 1u);
    engine::Ref<UIPopTipItem> item = tips.list->activeItems.front();
    tips.Seconds(1.25f);
    EXPECT_TRUE(tips.list->activeItems.empty());
    EXPECT_FALSE(item->isActive);
    tips.Seconds(0.75f);
    EXPECT_FLOAT_EQ(item->GameObject().GetComponent<engine::AlphaGroup>()->alpha, 0);
    EXPECT_NEAR(item->GetTransform().LocalScale().x, 0.5f, 1e-4) << "half its scale, where it stood";
    EXPECT_EQ(item->step, 2);
}

}  // namespace
