// What volumes cost the broadphase: a level-like frame in which characters
// carry trigger and solid volumes along the course, and the first step and
// the teardown of a scene of many volumes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <ctime>

#include "AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Bullet allocates through its own allocator, which operator new never sees;
// counted here by routing it through a counting malloc.
long bulletAllocations = 0;

void* CountedBulletAlloc(size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}

void CountedBulletFree(void* block) { std::free(block); }

[[maybe_unused]] const bool bulletCounted = [] {
    btAlignedAllocSetCustom(CountedBulletAlloc, CountedBulletFree);
    return true;
}();

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int CHARACTERS = 5;
constexpr float PLANK_GAP = 1.2f;
constexpr float LANE_WIDTH = 2.0f;

// Counts what the characters bump into, as a contest would look.
class Bumps : public Component {
public:
    long count = 0;
    void OnTriggerEnter(SceneObject&) override { ++count; }
};

// A static plank of the course.
void Plank(World& world, SceneObject* holder, const Vec3& at) {
    SceneObject* plank = world.CreateObject("Plank", holder);
    plank->transform.SetLocalPosition(at);
    BoxVolumeDef box;
    box.size = Vec3(1.0f, 0.2f, 1.1f);
    AddBoxVolume(*plank, box);
}

// Planks laid in lanes of `perLane`, under one holder per lane, as a course lays them.
float LayCourse(World& world, int planks) {
    const int perLane = std::max(planks / CHARACTERS, 1);
    SceneObject* course = world.CreateObject("Course");
    for (int lane = 0; lane < CHARACTERS; ++lane) {
        SceneObject* holder = world.CreateObject("Lane " + std::to_string(lane), course);
        holder->transform.SetLocalPosition(Vec3(LANE_WIDTH * lane, 0, 0));
        for (int i = 0; i < perLane; ++i) Plank(world, holder, Vec3(0, 0, PLANK_GAP * i));
    }
    return perLane * PLANK_GAP;
}

// A character as the levels build it: a kinematic body with a trigger box,
// a spine below it with a trigger of its own, and a solid hat on the spine.
SceneObject* Character(World& world, int index) {
    SceneObject* character = world.CreateObject("Character " + std::to_string(index));
    BoxVolumeDef trigger;
    trigger.size = Vec3(0.6f, 1.8f, 0.6f);
    trigger.center = Vec3(0, 0.9f, 0);
    trigger.isTrigger = true;
    AddBoxVolume(*character, trigger);
    BodyDef kinematic;
    kinematic.isKinematic = true;
    AddBody(*character, kinematic);
    character->AddComponent<Bumps>();

    SceneObject* spine = world.CreateObject("Spine", character);
    spine->transform.SetLocalPosition(Vec3(0, 1.0f, 0));
    BoxVolumeDef spineBox;
    spineBox.size = Vec3(0.4f, 0.8f, 0.4f);
    spineBox.isTrigger = true;
    AddBoxVolume(*spine, spineBox);
    AddBody(*spine, kinematic);

    SceneObject* hat = world.CreateObject("Hat", spine);
    hat->transform.SetLocalPosition(Vec3(0, 0.6f, 0));
    BoxVolumeDef hatBox;
    hatBox.size = Vec3(0.3f, 0.2f, 0.3f);
    AddBoxVolume(*hat, hatBox);
    AddBody(*hat, kinematic);
    return character;
}

// A world with a course of `planks` static planks and the characters standing
// at its start, one a lane; nothing stepped yet.
std::unique_ptr<World> CourseWithCharacters(int planks) {
    auto world = std::make_unique<World>();
    Physics(*world);
    LayCourse(*world, planks);
    for (int c = 0; c < CHARACTERS; ++c) Character(*world, c)->transform.SetPosition(Vec3(LANE_WIDTH * c, 0.1f, 0));
    return world;
}

}  // namespace

// One iteration is one frame of a level: five characters walk along their
// lanes at 2 m/s (the last one on the first lane, so that two keep meeting)
// over a course of planks, and the physics steps once. Reports the heap
// allocations per frame as well, through operator new and inside Bullet.
static void BM_VolumesLevelFrame(benchmark::State& state) {
    World world;
    PhysicsWorld& physics = Physics(world);
    const float length = LayCourse(world, static_cast<int>(state.range(0)));
    std::vector<SceneObject*> characters;
    for (int c = 0; c < CHARACTERS; ++c) characters.push_back(Character(world, c));
    long frame = 0;
    auto move = [&] {
        const float t = static_cast<float>(frame) * FIXED_STEP;
        for (int c = 0; c < CHARACTERS; ++c) {
            const float lane = c == CHARACTERS - 1 ? 0 : LANE_WIDTH * static_cast<float>(c);
            const float z = std::fmod(2.0f * t + 1.7f * static_cast<float>(c), length);
            characters[static_cast<size_t>(c)]->transform.SetPosition(Vec3(lane, 0.1f, z));
        }
        ++frame;
    };
    // Settled first: the first steps build the scene.
    for (int i = 0; i < 10; ++i) {
        move();
        world.Frame(FIXED_STEP);
    }
    const long before = AllocationCount();
    const long bulletBefore = bulletAllocations;
    for (auto _ : state) {
        move();
        world.Frame(FIXED_STEP);
    }
    const long allocations = AllocationCount() - before;
    const long bulletAllocs = bulletAllocations - bulletBefore;
    state.counters["ns_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / iterations;
    state.counters["bullet_allocs_per_frame"] = static_cast<double>(bulletAllocs) / iterations;
    state.counters["volumes"] = physics.VolumeCount();
}
BENCHMARK(BM_VolumesLevelFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// One iteration builds a scene of N static planks with the characters on it
// (untimed), then times its first physics step, which brings every volume in.
static void BM_VolumesFirstStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = CourseWithCharacters(static_cast<int>(state.range(0)));
        PhysicsWorld& physics = Physics(*world);
        state.ResumeTiming();
        physics.Step(FIXED_STEP);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VolumesFirstStep)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One iteration builds and steps such a scene (untimed), then times the
// teardown of the world with every volume in the simulation.
static void BM_VolumesTeardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = CourseWithCharacters(static_cast<int>(state.range(0)));
        Physics(*world).Step(FIXED_STEP);
        state.ResumeTiming();
        world.reset();
    }
}
BENCHMARK(BM_VolumesTeardown)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The two ways volumes come into the broadphase, side by side: a scene of N
// planks laid before its first step (one batch), and the same scene laid 255
// planks a step (fewer than a batch takes, so one by one). Reports the CPU
// time per volume of each, and batch / one by one.
static void BM_VolumesBatchVsOneByOne(benchmark::State& state) {
    constexpr int CHUNK = 255;
    const int planks = static_cast<int>(state.range(0));
    double batched = 0, oneByOne = 0;
    for (auto _ : state) {
        {
            World world;
            PhysicsWorld& physics = Physics(world);
            LayCourse(world, planks);
            const double start = CpuSeconds();
            physics.Step(FIXED_STEP);
            batched += CpuSeconds() - start;
        }
        {
            World world;
            PhysicsWorld& physics = Physics(world);
            SceneObject* holder = world.CreateObject("Course");
            for (int laid = 0; laid < planks;) {
                for (int i = 0; i < CHUNK && laid < planks; ++i, ++laid) {
                    Plank(world, holder, Vec3(LANE_WIDTH * (laid % CHARACTERS), 0, PLANK_GAP * (laid / CHARACTERS)));
                }
                const double start = CpuSeconds();
                physics.Step(FIXED_STEP);
                oneByOne += CpuSeconds() - start;
            }
        }
    }
    const double volumes = static_cast<double>(state.iterations()) * planks;
    state.counters["batch_ns_per_volume"] = batched * 1e9 / volumes;
    state.counters["one_by_one_ns_per_volume"] = oneByOne * 1e9 / volumes;
    state.counters["ratio"] = oneByOne > 0 ? batched / oneByOne : 0;
}
BENCHMARK(BM_VolumesBatchVsOneByOne)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
