// Cost of one physics step on a course in mid-race: static planks laid along
// five tracks, five characters walking as kinematic bodies with trigger boxes,
// and a few knocked-off planks tumbling onto the course.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr int TRACKS = 5;
constexpr int FALLING = 6;
constexpr float PLANK_GAP = 0.5f;

// Counts what the characters bump into, as a collision handler would look.
class BumpCounter : public Component {
public:
    long bumps = 0;
    void OnTriggerEnter(SceneObject&) override { ++bumps; }
};

struct Course {
    std::vector<SceneObject*> characters;
    std::vector<SceneObject*> falling;
    float length = 0;
};

Course BuildCourse(World& world, int planks) {
    Course course;
    const int perTrack = planks / TRACKS;
    course.length = perTrack * PLANK_GAP;
    SceneObject* root = world.CreateObject("Course");
    for (int t = 0; t < TRACKS; ++t) {
        // Planks sit in a holder per track, as the layout makes them.
        SceneObject* holder = world.CreateObject("Track " + std::to_string(t), root);
        holder->transform.SetLocalPosition(Vec3(2.0f * t, 0, 0));
        for (int i = 0; i < perTrack; ++i) {
            SceneObject* plank = world.CreateObject("Plank", holder);
            plank->transform.SetLocalPosition(Vec3(0, 0, PLANK_GAP * i));
            BoxVolumeDef box;
            box.size = Vec3(1.2f, 0.1f, 0.45f);
            AddBoxVolume(*plank, box);
        }
        SceneObject* character = world.CreateObject("Character " + std::to_string(t));
        BoxVolumeDef trigger;
        trigger.size = Vec3(0.6f, 1.8f, 0.6f);
        trigger.center = Vec3(0, 0.9f, 0);
        trigger.isTrigger = true;
        AddBoxVolume(*character, trigger);
        BodyDef kinematic;
        kinematic.isKinematic = true;
        AddBody(*character, kinematic);
        character->AddComponent<BumpCounter>();
        course.characters.push_back(character);
    }
    for (int i = 0; i < FALLING; ++i) {
        SceneObject* plank = world.CreateObject("Knocked " + std::to_string(i));
        BoxVolumeDef box;
        box.size = Vec3(1.2f, 0.1f, 0.45f);
        AddBoxVolume(*plank, box);
        AddBody(*plank);
        course.falling.push_back(plank);
    }
    return course;
}

}  // namespace

// One iteration is one fixed step; the characters walk at 2 m/s, two of them
// on the same track so that they keep meeting, and every 1.5 s one knocked-off
// plank is thrown from above a character again.
static void BM_PhysicsStepMidRace(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = Physics(world);
    const Course course = BuildCourse(world, static_cast<int>(state.range(0)));
    long step = 0;
    for (auto _ : state) {
        const float t = step * FIXED_STEP;
        for (int c = 0; c < TRACKS; ++c) {
            const float lane = c == TRACKS - 1 ? 0 : 2.0f * c;
            const float z = std::fmod(2.0f * t + 1.7f * c, course.length);
            course.characters[static_cast<size_t>(c)]->transform.SetPosition(Vec3(lane, 0.04f, z));
        }
        if (step % 75 == 0) {
            SceneObject* plank = course.falling[static_cast<size_t>(step / 75 % FALLING)];
            plank->transform.SetPosition(course.characters[0]->transform.Position() + Vec3(0, 2, 0));
            Body* body = plank->GetComponent<Body>();
            body->velocity = Vec3(0);
            body->AddForce(Vec3(120, 200, -150));
        }
        physics.Step(FIXED_STEP);
        ++step;
    }
    state.counters["ns_per_step"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["volumes"] = physics.VolumeCount();
}
BENCHMARK(BM_PhysicsStepMidRace)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
