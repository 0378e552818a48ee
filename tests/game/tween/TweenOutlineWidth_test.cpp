/*
 * Takes an outline's width from 0 to 1 and back, checking when the outline itself is enabled and
 * disabled around that. The steps build on one another: the frozen clock comes first, then the
 * same In tween finishes once time runs again.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/render/Outline.h"
#include "tween/TweenOutlineWidth.h"

namespace {

TEST(TweenOutlineWidth_Model, SwitchesTheOutlineAndRunsInGameTime) {
    TweenTestScene<TweenOutlineWidth> scene(false);
    auto* outline = scene.object->AddComponent<engine::Outline>();
    outline->SetEnabled(false);
    scene.object->SetActive(true);
    scene.Linear();
    scene.tween->timeIn = 1;
    scene.tween->timeOut = 1;
    scene.Frame();
    EXPECT_FLOAT_EQ(outline->width, 0) << "the out value shows from the first frame";

    scene.world.GetTime().timeScale = 0;
    scene.tween->In();
    EXPECT_TRUE(outline->Enabled()) << "switched on as it starts to change";
    scene.Seconds(1);
    EXPECT_FLOAT_EQ(outline->width, 0) << "frozen with the game";
    scene.world.GetTime().timeScale = 1;
    scene.Seconds(1.25f);
    EXPECT_FLOAT_EQ(outline->width, 1);
    EXPECT_EQ(scene.ins, 1);

    bool enabledAtEvent = false;
    // Enabled is sampled inside the event, because by the time Seconds returns the outline is
    // already off.
    scene.tween->onOutComplete.AddListener([&] { enabledAtEvent = outline->Enabled(); });
    scene.tween->Out();
    scene.Seconds(1.25f);
    EXPECT_EQ(scene.outs, 1);
    EXPECT_TRUE(enabledAtEvent) << "the out event comes before the outline goes off";
    EXPECT_FALSE(outline->Enabled());
}

}  // namespace
