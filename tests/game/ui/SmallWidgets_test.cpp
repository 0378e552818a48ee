/*
 * Checks four small widgets, a health bar, a life counter, a press circle and a label that follows
 * a scene object, each on a bare canvas in its own world. The tests wire the widgets by hand, run
 * frames of a sixteenth of a second and read the results from the rectangles, sliders and tweens
 * beside them. Recorded haptics are shared by the whole process, so the fixture clears them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/services/Haptics.h"
#include "engine/ui/UI.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/support/TempDir.h"
#include "tween/TweenAlpha.h"
#include "tween/TweenScale.h"
#include "ui/UIClickCircle.h"
#include "ui/UIClickCircleArea.h"
#include "ui/UIGame.h"
#include "ui/UIHealthBar.h"
#include "ui/UILifeCounter.h"
#include "ui/UISceneAnchor.h"

namespace {

// A power of two, so frame times add up without rounding: four frames are exactly a quarter of a
// second.
constexpr float FRAME = 0.0625f;

struct Widgets {
    Widgets() {
        // The haptic manager's description must be on disk before a widget first needs the
        // manager.
        assets.Write("resources/SYS Haptic Manager.json",
                     R"({"object": {"name": "SYS Haptic Manager", "components": [{"type": "HapticManager"}]}})");
        engine::Haptics::ClearRecorded();
        canvas = uitest::MakeCanvas(world);
    }
    ~Widgets() { engine::Haptics::ClearRecorded(); }
    // Declared before the world and so destroyed after it: the files outlast the objects that may
    // have been loaded from them.
    TempAssets assets;
    engine::World world;
    engine::SceneObject* canvas = nullptr;
};

TEST(UIHealthBar, ValuesAreClampedAndTheBarFollows) {
    Widgets w;
    engine::SceneObject* object = uitest::AddRect(w.world, "Bar", w.canvas, uitest::At({0, 0}, {400, 40}));
    auto* slider = object->AddComponent<engine::Slider>();
    auto* bar = object->AddComponent<UIHealthBar>();
    // Values past either end stop at 0 or 1. The last case climbs back from 0, so a bar stuck at
    // the bottom would fail. Bar and slider agree straight after SetValue, with no frame between.
    const struct {
        float written, read;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}};
    for (const auto& c : cases) {
        bar->SetValue(c.written);
        EXPECT_FLOAT_EQ(bar->Value(), c.read) << c.written;
        EXPECT_FLOAT_EQ(slider->Value(), c.read) << c.written;
    }
}

TEST(UILifeCounter, TheIconPopsOnlyWhenTheCountDrops) {
    Widgets w;
    engine::SceneObject* object = uitest::AddRect(w.world, "Lives", w.canvas, uitest::At({0, 0}, {200, 80}, false));
    auto* counter = object->AddComponent<UILifeCounter>();
    counter->text = uitest::AddRect(w.world, "Text", object, uitest::Stretch())->AddComponent<engine::UIText>();
    auto* icon = uitest::AddRect(w.world, "Icon", object, uitest::At({-60, 0}, {60, 60}))->AddComponent<TweenScale>();
    icon->valueOut = {1.5f, 1.5f, 1.5f};
    icon->timeIn = 0.2f;
    counter->icon = icon;
    w.world.Frame(FRAME);
    const struct {
        int count;
        bool pops;
    } steps[] = {{3, false}, {2, true}, {3, false}, {3, false}, {0, true}};
    for (const auto& step : steps) {
        // Puts the icon back to rest before each count, so its state afterwards tells of this step
        // alone. From 3 to 2 and from 3 to 0 it pops; the first count, a rise and an unchanged
        // count leave it still.
        icon->ForceSetState(false);
        counter->SetCount(step.count);
        EXPECT_EQ(counter->text->text, std::to_string(step.count));
        EXPECT_EQ(icon->State(), step.pops) << "to " << step.count;
        EXPECT_EQ(counter->Count(), step.count);
    }
}

TEST(UIClickCircleArea, APressBringsTheCircleUpUnderTheFingerEveryTime) {
    Widgets w;
    engine::UIInput& input = engine::UIInputOf(w.world);
    engine::SceneObject* areaObject = uitest::AddRect(w.world, "Area", w.canvas, uitest::At({0, 0}, {600, 600}));
    auto* area = areaObject->AddComponent<UIClickCircleArea>();
    area->hapticType = HapticKind::LightImpact;
    // Starts off centre at (200, 200), so finding it at (0, 0) after a press in the middle proves
    // that it was moved.
    engine::SceneObject* circleObject = uitest::AddRect(w.world, "Circle", areaObject, uitest::At({200, 200}, {80, 80}));
    // The circle comes to lie under the finger, and as a raycast target it could take the next
    // press from the area.
    circleObject->GetComponent<engine::UIImage>()->raycastTarget = false;
    circleObject->AddComponent<engine::AlphaGroup>();
    auto* alpha = circleObject->AddComponent<TweenAlpha>();
    alpha->valueIn = 1;
    alpha->timeIn = 0.5f;
    auto* scale = circleObject->AddComponent<TweenScale>();
    scale->valueOut = {0.2f, 0.2f, 0.2f};
    scale->timeIn = 0.5f;
    auto* circle = circleObject->AddComponent<UIClickCircle>();
    circle->tweenAlpha = alpha;
    circle->tweenScale = scale;
    area->clickCircle = circle;
    w.world.Frame(FRAME);

    input.PointerDown(uitest::CenterOf(areaObject));
    w.world.Frame(FRAME);
    input.PointerUp(uitest::CenterOf(areaObject));
    w.world.Frame(FRAME);
    const engine::UIRect* circleRect = circleObject->GetComponent<engine::UIRect>();
    EXPECT_NEAR(circleRect->anchoredPosition.x, 0, 1e-3);
    EXPECT_NEAR(circleRect->anchoredPosition.y, 0, 1e-3);
    // One pulse after a press and a release, so letting go adds none.
    ASSERT_EQ(engine::Haptics::RecordedCount(), 1);
    EXPECT_EQ(engine::Haptics::Recorded().back().kind, HapticKind::LightImpact);
    for (int i = 0; i < 4; ++i) w.world.Frame(FRAME);
    // Taken part way through the half-second fade. Being above 0.3 makes it a useful mark: after
    // the second press the alpha must fall below it.
    const float halfway = circleObject->GetComponent<engine::AlphaGroup>()->alpha;
    EXPECT_GT(halfway, 0.3f);

    const engine::Vec2 second = uitest::CenterOf(areaObject) + engine::Vec2(40, -30);
    input.PointerDown(second);
    w.world.Frame(FRAME);
    engine::Vec2 expected{0, 0};
    // The expected place is worked out in the area's own space, which the circle's anchored
    // position is measured in.
    ASSERT_TRUE(areaObject->GetComponent<engine::UIRect>()->ScreenPointToLocalPoint(second, expected));
    EXPECT_NEAR(circleRect->anchoredPosition.x, expected.x, 1e-3);
    EXPECT_NEAR(circleRect->anchoredPosition.y, expected.y, 1e-3);
    // Guards against a conversion that gives the centre again, which would let a circle that
    // stayed put pass.
    EXPECT_GT(expected.x, 0);
    EXPECT_LT(circleObject->GetComponent<engine::AlphaGroup>()->alpha, halfway) << "the fade starts over from its out value";
    // One frame after restarting from 0.2 the scale is still under 0.5, well short of where the
    // first press had brought it.
    EXPECT_LT(circleObject->transform.LocalScale().x, 0.5f) << "and so does the scale";
    EXPECT_EQ(engine::Haptics::RecordedCount(), 2);
}

TEST(UISceneAnchor, FollowsItsTargetAndStaysWithoutOne) {
    Widgets w;
    engine::SceneObject* camera = w.world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform.SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    // Supplies WorldToCanvas, which projects through the camera tagged MainCamera above.
    auto* game = w.canvas->AddComponent<UIGame>();
    engine::SceneObject* label = uitest::AddRect(w.world, "Label", w.canvas, uitest::At({123, 45}, {100, 40}, false));
    auto* anchor = label->AddComponent<UISceneAnchor>();
    anchor->sceneOffset = {0, 1, 0};
    anchor->uiOffset = {10, 0};
    w.world.Frame(FRAME);
    EXPECT_EQ(label->GetComponent<engine::UIRect>()->anchoredPosition, engine::Vec2(123, 45)) << "no target, no move";

    engine::SceneObject* target = w.world.CreateObject("Target");
    target->transform.SetPosition({2, 0, 0});
    anchor->target = target;
    w.world.Frame(FRAME);
    // The two offsets apply in different spaces: sceneOffset before the projection, turning (2, 0,
    // 0) into (2, 1, 0), and uiOffset after it, as 10 canvas units to the right.
    const engine::Vec2 expected = game->WorldToCanvas({2, 1, 0}) + engine::Vec2(10, 0);
    EXPECT_EQ(anchor->UiPos(), expected);
    EXPECT_EQ(label->GetComponent<engine::UIRect>()->anchoredPosition, expected);
    target->transform.SetPosition({-2, 0, 0});
    w.world.Frame(FRAME);
    // The target is now left of the camera's axis, and the label must follow it across the middle
    // in spite of the 10 units added to the right.
    EXPECT_LT(anchor->UiPos().x, 0);
}

}  // namespace
