#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Probe : Object {
    int id = 0;
};

}  // namespace

// A destroyed object's slot goes to the next object made; the old handle's
// generation no longer matches, so it reads as gone rather than as the newcomer.
TEST(Object_test, ReusedSlotDoesNotResolveAnOldHandle) {
    auto first = std::make_unique<Probe>();
    const uint32_t slot = first->HandleIndex();
    const Ref<Probe> old(first.get());
    first.reset();
    auto second = std::make_unique<Probe>();
    ASSERT_EQ(second->HandleIndex(), slot);
    const Ref<Probe> fresh(second.get());
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_FALSE(old);
    EXPECT_TRUE(old.IsSet());
    EXPECT_NE(old, fresh);
    EXPECT_EQ(fresh.Get(), second.get());
}

// The same through the world: a plank's handle held by a tween or a timed
// sequence must not reach the object that took its slot.
TEST(Object_test, ReusedSlotInTheWorld) {
    World world;
    SceneObject* plank = world.CreateObject("plank");
    const ObjectRef plankRef(plank);
    const Ref<Component> bodyRef(plank->AddComponent<Component>());
    world.DestroyImmediate(plank);
    SceneObject* next = world.CreateObject("next");
    Component* nextComponent = next->AddComponent<Component>();
    EXPECT_FALSE(plankRef);
    EXPECT_FALSE(bodyRef);
    EXPECT_NE(ObjectRef(next), plankRef);
    EXPECT_NE(Ref<Component>(nextComponent), bodyRef);
    // Destroyed at the end of a frame, the same.
    const ObjectRef nextRef(next);
    world.Destroy(next);
    world.Frame(0.02f);
    world.CreateObject("third");
    EXPECT_FALSE(nextRef);
}

// Seeded churn against a model: after any order of making and destroying,
// each handle ever taken resolves exactly when its own object still lives.
TEST(Object_test, HandlesSurviveChurn) {
    Rng rng(99);
    std::vector<std::unique_ptr<Probe>> alive;
    struct Taken {
        Ref<Probe> ref;
        int id;
    };
    std::vector<Taken> taken;
    std::vector<bool> living;
    for (int step = 0; step < 3000; ++step) {
        if (alive.empty() || rng.Range(0, 3) != 0) {
            auto probe = std::make_unique<Probe>();
            probe->id = static_cast<int>(living.size());
            living.push_back(true);
            taken.push_back({Ref<Probe>(probe.get()), probe->id});
            alive.push_back(std::move(probe));
        }
        if (!alive.empty() && rng.Range(0, 2) == 0) {
            const int victim = rng.Range(0, static_cast<int>(alive.size()));
            living[alive[victim]->id] = false;
            alive.erase(alive.begin() + victim);
        }
    }
    for (const Taken& t : taken) {
        Probe* target = t.ref.Get();
        if (living[t.id]) {
            ASSERT_NE(target, nullptr) << "probe " << t.id;
            EXPECT_EQ(target->id, t.id);
        } else {
            EXPECT_EQ(target, nullptr) << "probe " << t.id;
        }
    }
}
