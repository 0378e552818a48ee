/*
 * Checks which alpha TweenAlpha writes and how its state moves through a fade. With an AlphaGroup
 * on the object only the group is written; without one the image and the sprite each get the
 * alpha. The other tests step time through whole fades and read the state, the alpha and the
 * completion counts.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIImage.h"
#include "tween/TweenAlpha.h"

namespace {

TEST(TweenAlpha_Target, AlphaGroupAloneElseImageAndSpriteAlphaKeepingTheirColour) {
    TweenTestScene<TweenAlpha> grouped(false);
    auto* group = grouped.object->AddComponent<engine::AlphaGroup>();
    auto* groupedImage = grouped.object->AddComponent<engine::UIImage>();
    // The targets are added before the object is switched on, so they are in place when it becomes
    // active.
    grouped.object->SetActive(true);
    grouped.tween->ForceSetState(false);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(groupedImage->color.a, 1) << "the group already fades the image";

    TweenTestScene<TweenAlpha> plain(false);
    auto* image = plain.object->AddComponent<engine::UIImage>();
    auto* sprite = plain.object->AddComponent<engine::SpriteRenderer>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    sprite->color = {0.1f, 0.3f, 0.5f, 1};
    plain.object->SetActive(true);
    plain.tween->ForceSetState(false);
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(sprite->color, engine::Color(0.1f, 0.3f, 0.5f, 0));
}

TEST(TweenAlpha_Model, DefaultsFadeInOverOneSecondFromTheStartStateIn) {
    TweenTestScene<TweenAlpha> s(false);
    auto* group = s.object->AddComponent<engine::AlphaGroup>();
    // 0.3 is neither end value, so the 1 read after the first frame must have been written by the
    // tween.
    group->alpha = 0.3f;
    s.object->SetActive(true);
    s.Frame();
    EXPECT_TRUE(s.tween->State());
    EXPECT_EQ(group->alpha, 1) << "startState true shows valueIn 1";
    s.tween->Switch();
    s.Seconds(0.5f);
    EXPECT_GT(group->alpha, 0);
    // Out-cubic at half time has covered 1 - 0.5^3 = 0.875 of the way, which leaves the alpha near
    // 0.125.
    EXPECT_LT(group->alpha, 0.5f) << "out-cubic is past half way at half time";
    s.Seconds(0.5f);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(s.outs, 1);
    s.tween->Switch();
    EXPECT_TRUE(s.tween->State());
}

TEST(TweenAlpha_Model, TriggerOutWhenInCompleteRunsAfterTheInEvent) {
    TweenTestScene<TweenAlpha> s;
    s.tween->startState = false;
    s.tween->triggerOutWhenInComplete = true;
    bool stateAtInEvent = false;
    // Sampled inside the event, where the state must still be in: the automatic out begins only
    // after the listeners have run.
    s.tween->onInComplete.AddListener([&] { stateAtInEvent = s.tween->State(); });
    s.Frame();
    s.tween->In();
    s.Seconds(1);
    EXPECT_TRUE(stateAtInEvent);
    EXPECT_FALSE(s.tween->State());
    s.Seconds(1);
    EXPECT_EQ(s.ins, 1);
    EXPECT_EQ(s.outs, 1);
}

}  // namespace
