/*
 * Checks that a HUD area turns each Add into an item that appears over a scene point, moves
 * through its steps and then goes away. The fixture writes the sound and the item template, builds
 * a main camera, a canvas and the area, ties the template to the AddPoint kind and runs one frame
 * before a test begins. Tests call Add and read the results back from the area's children,
 * stepping frames of 1/16 s to reach a known moment in the animation.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UI.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/ui/UiTestKit.h"
#include "tests/game/audio/AudioTestScene.h"
#include "ui/UIGame.h"
#include "ui/UIHudArea.h"
#include "ui/UIHudItem.h"

namespace {

// A game canvas seen by a main camera, with a HUD area whose item template
// steps through (alpha, scale, offset, time): 0 0.5 (0, 0) 0.3 -> 1 1 (0, 40)
// 0.5 -> 0 2 (0, 100) 9, and plays a short pop.
class UIHudAreaTest : public AudioScene {
protected:
    UIHudAreaTest() {
        audiotest::WavDef pop;
        pop.samples.assign(50, 1000);
        assets.Write("sounds/Pop.wav", audiotest::WavBytes(pop));
        assets.Write("resources/Audio/Pop.json", R"({"type": "AudioData", "fields": {"clips": ["Pop"], "mixerGroup": "UI"}})");
        // A step's time is the length of the move from it to the next step: 0.3 s from the first
        // to the second, 0.5 s from the second to the third. The last step has no move after it,
        // so its 9 s should have no effect, and the large value makes any wait for it obvious.
        assets.Write("templates/Hud.json", R"({"object": {"name": "Hud", "components": [
            {"type": "UIRect", "fields": {"sizeDelta": [200, 80]}}, {"type": "AlphaGroup"},
            {"type": "UIHudItem", "fields": {"text": {"ref": "label"}, "audio": "Audio/Pop", "stepInfos": [
                {"alpha": 0, "scale": 0.5, "offset": [0, 0], "ease": "Linear", "time": 0.3},
                {"alpha": 1, "scale": 1, "offset": [0, 40], "ease": "Linear", "time": 0.5},
                {"alpha": 0, "scale": 2, "offset": [0, 100], "ease": "Linear", "time": 9}]}},
            {"type": "TweenAlpha"}, {"type": "TweenPosition", "fields": {"relative": true}}, {"type": "TweenScale"}],
            "children": [{"id": "label", "name": "Label", "components": [{"type": "UIRect"}, {"type": "UIText"}]}]}})");
        engine::SceneObject* camera = world.CreateObject("Main Camera");
        // WorldToCanvas needs a camera to project through; this one stands 10 units in front of
        // the plane z = 0 that holds the points.
        camera->SetTag("MainCamera");
        camera->transform.SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        engine::SceneObject* canvas = uitest::MakeCanvas(world);
        game = canvas->AddComponent<UIGame>();
        area = uitest::AddRect(world, "Hud", canvas, uitest::Stretch())->AddComponent<UIHudArea>();
        area->prefabInfos.push_back({UIHudArea::Type::AddPoint, engine::TemplateRef{"Hud"}});
        Manager();
        world.Frame(DT);
    }

    // Searches the children anew on each call, so an item that has been removed drops out and no
    // stale pointer is kept between checks.
    std::vector<UIHudItem*> Items() const { return area->GameObject().GetComponentsInChildren<UIHudItem>(); }
    int Playing() { return audiotest::Simulated(world).PlayingCount(); }

    UIGame* game = nullptr;
    UIHudArea* area = nullptr;
};

TEST_F(UIHudAreaTest, AnItemShowsItsPointOverTheScenePointAndPlaysOnce) {
    const engine::Vec2 point{2, 1};
    const engine::Vec2 spawn = game->WorldToCanvas(engine::Vec3(point, 0));
    // Guards the position check below: if the point fell on the centre, an item simply left in the
    // middle could pass as well placed.
    ASSERT_GT(spawn.x, 0) << "the point is right of the camera's centre";
    const int before = Playing();
    area->Add(5, point, UIHudArea::Type::AddPoint);
    const std::vector<UIHudItem*> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Point(), 5);
    EXPECT_EQ(items[0]->text->text, "+ 5");
    EXPECT_EQ(Playing(), before + 1);
    const engine::UIRect* rect = items[0]->GameObject().GetComponent<engine::UIRect>();
    EXPECT_EQ(rect->anchoredPosition, spawn) << "the first step's offset is 0 from the spawn point";
    EXPECT_NEAR(items[0]->GameObject().GetComponent<engine::AlphaGroup>()->alpha, 0, 1e-6);
    // 0.5 s: the second move began in the frame ending at 0.3125 s, whose time it takes too.
    Frames(8);
    // The second move counts from 0.25 s, so at 0.5 s it has had 0.25 of its 0.5 s. Halfway from
    // offset 40 to 100 is 70 above the spawn point.
    EXPECT_NEAR(rect->anchoredPosition.y, spawn.y + 40 + 60 * 0.25f / 0.5f, 0.5f) << "offsets are measured from the spawn point";
    EXPECT_EQ(rect->anchoredPosition.x, spawn.x);
}

TEST_F(UIHudAreaTest, AnItemGoesAfterItsMovesInRealTimeWhateverTheTimeScale) {
    // Stops scaled time altogether; if the items followed it, they would stay at their first step
    // for good.
    world.GetTime().timeScale = 0;
    area->Add(3, engine::Vec2{0, 0}, UIHudArea::Type::AddPoint);
    area->Add(4, engine::Vec2{1, 0}, UIHudArea::Type::AddPoint);
    ASSERT_EQ(Items().size(), 2u) << "two adds in one frame, two items";
    EXPECT_EQ(Items()[1]->text->text, "+ 4");
    // The second move began at 0.25 s and lasts 0.5 s, so its time is just used up at 0.75 s. The
    // items are still there on this frame and are gone on the next.
    Frames(12);  // 0.75 s
    EXPECT_EQ(Items().size(), 2u);
    Frames(1);  // 0.8125 s: the second move has had its 0.5 s
    EXPECT_TRUE(Items().empty()) << "the last step's 9 s are not waited for";
}

TEST_F(UIHudAreaTest, KindsWithoutATemplateSpawnNothing) {
    // Two separate cases: first the kind has an entry whose template is empty, then it has no
    // entry at all.
    area->prefabInfos[0].prefab = {};
    area->Add(5, engine::Vec2{0, 0}, UIHudArea::Type::AddPoint);
    EXPECT_TRUE(Items().empty());
    area->prefabInfos.clear();
    area->Add(5, engine::Vec2{0, 0}, UIHudArea::Type::AddPoint);
    EXPECT_TRUE(Items().empty());
}

}  // namespace
