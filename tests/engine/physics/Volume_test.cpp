/*
 * Lets dynamic bodies settle on a floor and reads off their height, which shows what shape and
 * size the physics step gave each volume. One test drops differently shaped and scaled objects;
 * the other waits for a crate to rest, edits the floor under it and lets more frames run. The
 * cases of a test share one world, so each case destroys what it dropped before the next begins.
 */
#include <functional>

#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;

namespace {

class PhysicsVolume : public PhysicsTest {};

}  // namespace

TEST_F(PhysicsVolume, ShapesFollowTheirObjectsScaleAndCentre) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> shape;
        Vec3 scale;
        // Height of the object's origin at rest, not of its lowest point. With the floor's top at
        // 0, a raised box of half height 0.5 and centre 0.5 rests at 0; at scale 2 both become 1,
        // which again gives 0.
        float restHeight;
    };
    const Case cases[] = {
        {"box", [](SceneObject& o) { AddBoxVolume(o); }, Vec3(1), 0.5f},
        {"tall box", [](SceneObject& o) { AddBoxVolume(o); }, Vec3(1, 2, 1), 1.0f},
        {"sphere", [](SceneObject& o) { AddSphereVolume(o); }, Vec3(1), 0.5f},
        // A sphere takes the largest scale axis.
        {"stretched sphere", [](SceneObject& o) { AddSphereVolume(o); }, Vec3(1, 3, 1), 1.5f},
        {"raised box",
         [](SceneObject& o) {
             BoxVolumeDef def;
             def.center = Vec3(0, 0.5f, 0);
             AddBoxVolume(o, def);
         },
         Vec3(1), 0.0f},
        {"raised box scaled",
         [](SceneObject& o) {
             BoxVolumeDef def;
             def.center = Vec3(0, 0.5f, 0);
             AddBoxVolume(o, def);
         },
         Vec3(2), 0.0f},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* thing = world.CreateObject(c.name);
        thing->transform.SetPosition(Vec3(0, 4, 0));
        thing->transform.SetLocalScale(c.scale);
        c.shape(*thing);
        Dynamic(thing);
        Frames(120);
        EXPECT_NEAR(thing->transform.Position().y, c.restHeight, 0.02f);
        world.DestroyImmediate(thing);
    }
}

TEST_F(PhysicsVolume, SettingsEditedAtRunTimeTakeEffectAtTheNextStep) {
    struct Case {
        const char* name;
        // The floor's 40 x 1 x 40 comes from its scale instead of its size.
        bool scaledFloor;
        std::function<void(BoxVolume& floor)> edit;
        // Where the floor's top ends up; below 0, the crate falls through.
        float floorTop;
    };
    // The floor starts centred on 0 with height 1, so its top is at 0.5. Size 3 raises it to 3 / 2
    // = 1.5; a centre or position of 0.5 gives 0.5 + 0.5 = 1, as does a scale of 2.
    const Case cases[] = {
        {"isTrigger", false, [](BoxVolume& f) { f.isTrigger = true; }, -1},
        {"size", false, [](BoxVolume& f) { f.size.y = 3; }, 1.5f},
        {"center", false, [](BoxVolume& f) { f.center.y = 0.5f; }, 1},
        {"object scale", true, [](BoxVolume& f) { f.GameObject().transform.SetLocalScale(Vec3(40, 2, 40)); }, 1},
        {"object moved", false, [](BoxVolume& f) { f.GameObject().transform.SetPosition(Vec3(0, 0.5f, 0)); }, 1},
        {"switched off", false, [](BoxVolume& f) { f.SetEnabled(false); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* floor = world.CreateObject("Floor");
        BoxVolume* box = AddBoxVolume(*floor);
        if (c.scaledFloor) {
            floor->transform.SetLocalScale(Vec3(40, 1, 40));
        } else {
            box->size = Vec3(40, 1, 40);
        }
        SceneObject* crate = Box("Crate", Vec3(0, 1, 0));
        Dynamic(crate);
        // Long enough for the resting crate to fall asleep: edits must wake it.
        Frames(200);
        ASSERT_NEAR(crate->transform.Position().y, 1, 0.02f);
        c.edit(*box);
        Frames(100);
        // A negative top stands for no floor at all, so the crate need only be below it; otherwise
        // its centre rests half its height above the top.
        if (c.floorTop < 0) {
            EXPECT_LT(crate->transform.Position().y, c.floorTop);
        } else {
            EXPECT_NEAR(crate->transform.Position().y, c.floorTop + 0.5f, 0.05f);
        }
        world.DestroyImmediate(crate);
        world.DestroyImmediate(floor);
    }
}
