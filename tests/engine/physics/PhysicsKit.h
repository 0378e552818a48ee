#pragma once
// Shared by the physics tests: a world stepped one fixed step per frame, and
// a few ways to put boxes, floors and listeners in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace physics_kit {

using namespace engine;

// Every OnTriggerEnter heard by a Listener, as "listener<-other".
inline std::vector<std::string> heard;

class Listener : public Component {
public:
    std::string label;
    void OnTriggerEnter(SceneObject& other) override { heard.push_back(label + "<-" + other.name); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }

    // One frame of exactly one physics step.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(FIXED_STEP);
    }

    SceneObject* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1), bool trigger = false) {
        SceneObject* object = world.CreateObject(name);
        object->transform.SetPosition(position);
        BoxVolumeDef def;
        def.size = size;
        def.isTrigger = trigger;
        AddBoxVolume(*object, def);
        return object;
    }

    // A static slab whose top face is at y = 0.
    SceneObject* Floor() { return Box("Floor", Vec3(0, -0.5f, 0), Vec3(40, 1, 40)); }

    static Body* Dynamic(SceneObject* object, float mass = 1, bool gravity = true) {
        BodyDef def;
        def.mass = mass;
        def.useGravity = gravity;
        return AddBody(*object, def);
    }

    static Body* Kinematic(SceneObject* object) {
        BodyDef def;
        def.isKinematic = true;
        return AddBody(*object, def);
    }

    static Listener* Listen(SceneObject* object, const std::string& label) {
        auto* listener = object->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }

    World world;
    PhysicsWorld& physics = Physics(world);
};

}  // namespace physics_kit
