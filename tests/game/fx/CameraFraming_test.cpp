// The race camera and the racers' names on screens of every shape: the start
// shows all five racers, and a name is whole on screen or hidden.
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "fx/CameraFitRacers.h"
#include "fx/NameOnScreen.h"
#include "tests/game/support/LevelFixture.h"

namespace {

// A level started on a screen of `width` x `height` pixels.
struct OnScreen : LevelFixture {
    OnScreen(float width, float height) {
        engine::Camera::SetScreenSize(width, height);
        engine::UIInputOf(world).SetScreenSize({width, height});
        Frames(2);
        Tap("StartButton");
        Seconds(1);
    }
    ~OnScreen() { engine::Camera::SetScreenSize(1080, 1920); }
    engine::Vec3 Seen(const engine::Vec3& world) const { return engine::Camera::Main()->WorldToViewportPoint(world); }
    std::vector<engine::SceneObject*> Racers() const {
        std::vector<engine::SceneObject*> racers{Game().player.Get()};
        for (const engine::ObjectRef& rival : Game().enemyList) racers.push_back(rival.Get());
        return racers;
    }
    static engine::SceneObject& Name(engine::SceneObject& racer) { return racer.transform.Find("Name")->Object(); }
};

TEST(CameraFraming, TheStartShowsAllFiveRacersOnEveryScreen) {
    const struct {
        float width, height;
        bool pulledBack;
    } screens[] = {{390, 844, true}, {360, 640, true}, {768, 1024, true}, {1280, 720, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        OnScreen level(screen.width, screen.height);
        for (engine::SceneObject* racer : level.Racers()) {
            const engine::Vec3 body = level.Seen(racer->transform.Position() + engine::Vec3(0, 1, 0));
            EXPECT_GT(body.x, 0.02f) << racer->name;
            EXPECT_LT(body.x, 0.98f) << racer->name;
            EXPECT_GT(body.z, 0) << racer->name;
        }
        const CameraFitRacers& fit = *level.Object("Race Camera").GetComponent<CameraFitRacers>();
        EXPECT_EQ(fit.PullBack() > 1.001f, screen.pulledBack) << "a wide screen keeps the authored framing";
    }
}

// A camera at the origin looking along +z and a racer with its name above it.
struct NameScene {
    NameScene() {
        engine::Camera::SetScreenSize(390, 844);
        engine::SceneObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->fieldOfView = 50;
        racer = world.CreateObject("Rival");
        engine::SceneObject* label = world.CreateObject("Name", racer);
        label->transform.SetLocalPosition({0, 2.6f, 0});
        name = label->AddComponent<engine::TextMesh>();
        name->text = "LUNA";
        name->characterSize = 0.5f;
        label->AddComponent<NameOnScreen>();
        world.Frame(1 / 60.0f);
    }
    ~NameScene() { engine::Camera::SetScreenSize(1080, 1920); }
    engine::Vec3 Seen(const engine::Vec3& point) const { return engine::Camera::Main()->WorldToViewportPoint(point); }
    engine::World world;
    engine::SceneObject* racer = nullptr;
    engine::TextMesh* name = nullptr;
};

TEST(CameraFraming, ANameIsWholeOnScreenOrHidden) {
    NameScene scene;
    const engine::Transform& label = scene.name->GetTransform();
    int inView = 0, slid = 0;
    // The racer walks sideways from the middle of the view out past its right edge.
    for (float x = 0; x < 12; x += 0.1f) {
        scene.racer->transform.SetPosition({x, -1, 14});
        scene.world.Frame(1 / 60.0f);
        const engine::Vec3 body = scene.Seen(scene.racer->transform.Position() + engine::Vec3(0, 1, 0));
        if (body.x > 1) {
            EXPECT_FALSE(scene.name->Enabled()) << x << ": the racer is out of view, so is its name";
            continue;
        }
        ++inView;
        ASSERT_TRUE(scene.name->Enabled()) << x;
        // The name's right end (half of 4 letters of 0.75 x 0.5 units) stays inside the screen.
        const engine::Vec3 end = scene.Seen(label.Position() + engine::Vec3(0.75f, 0, 0));
        EXPECT_LE(end.x, 1.0f) << x;
        slid += label.LocalPosition().x < -0.01f;
    }
    EXPECT_GT(inView, 10);
    EXPECT_GT(slid, 0) << "near the edge the name slid back in";
}

}  // namespace
