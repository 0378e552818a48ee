/*
 * Checks that TweenColor writes all four channels to each label or image on its object, and that
 * showing the out value by hand does not count as going out.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tween/TweenColor.h"

namespace {

using engine::Color;

TEST(TweenColor_Target, EveryTargetPresentGetsTheFullColour) {
    TweenTestScene<TweenColor> s;
    auto* label = s.object->AddComponent<engine::UIText>();
    auto* sceneLabel = s.object->AddComponent<engine::TextMesh>();
    s.Linear();
    s.tween->valueOut = Color(0, 0.5f, 1, 0);
    s.Frame();
    EXPECT_EQ(label->color, Color::White()) << "startState in";
    EXPECT_EQ(sceneLabel->color, Color::White());
    s.tween->Out();
    s.Seconds(0.5f);
    // Halfway from white to (0, 0.5, 1, 0): red 0.5, green 0.75, blue unchanged at 1, alpha 0.5.
    EXPECT_EQ(label->color, Color(0.5f, 0.75f, 1, 0.5f)) << "channel by channel";
    EXPECT_EQ(sceneLabel->color, label->color);

    TweenTestScene<TweenColor> image(false);
    auto* img = image.object->AddComponent<engine::UIImage>();
    image.object->SetActive(true);
    image.Frame();
    image.tween->SetValueOut();
    EXPECT_EQ(img->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(image.tween->State()) << "SetValueOut leaves the state alone";
    // The state is still in, so this goes out, and its start replaces the grey at once with white.
    image.tween->Switch();
    EXPECT_EQ(img->color, Color::White()) << "going out starts from valueIn";
}

}  // namespace
