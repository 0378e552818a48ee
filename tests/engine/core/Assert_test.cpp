#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Collects the log while alive.
class LogCapture {
public:
    LogCapture() : previous(SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { SetLogSink(previous); }
    std::vector<std::string> lines;

private:
    LogSink previous;
};

// Runs `breach` and checks that it fails an assertion whose message starts
// with `message` (plain text, no regex characters): the process dies where
// assertions abort (Debug, sanitizers), else one log line names it and the
// program goes on.
void ExpectAssertion(const std::function<void()>& breach, const std::string& message) {
    if constexpr (ASSERTS_ABORT) {
        EXPECT_DEATH(breach(), "assertion failed: " + message);
    } else {
        LogCapture log;
        breach();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].rfind("assertion failed: " + message, 0), 0u) << log.lines[0];
    }
}

// Calls `action` from its own Update, once.
class OnUpdate : public Component {
public:
    std::function<void(OnUpdate&)> action;
    void Update() override {
        if (auto run = std::exchange(action, nullptr)) run(*this);
    }
};

// Notes its Awake.
class Awakened : public Component {
public:
    bool awake = false;
    void Awake() override { awake = true; }
};

}  // namespace

TEST(Assert_DeathTest, AbortingModeLogsThenAborts) {
    EXPECT_DEATH(AssertFailed("x > 0", "x is positive", "/src/engine/core/Thing.cpp", 12, true),
                 "assertion failed: x is positive \\(x > 0, engine/core/Thing.cpp:12\\)");
}

TEST(Assert_test, LoggingModeLogsOneLineAndGoesOn) {
    LogCapture log;
    EXPECT_FALSE(AssertFailed("x > 0", "x is positive", "/work/tree/build/include-roots/engine/engine/core/Thing.h", 7, false));
    EXPECT_EQ(log.lines, std::vector<std::string>{"assertion failed: x is positive (x > 0, engine/core/Thing.h:7)"});
}

TEST(Assert_test, HoldingConditionIsQuietAndTrue) {
    LogCapture log;
    int evaluated = 0;
    EXPECT_TRUE(PQ_ASSERT(++evaluated == 1, "evaluated once"));
    EXPECT_EQ(evaluated, 1);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Assert_test, FailingConditionFollowsTheBuildsMode) {
    ExpectAssertion([] { EXPECT_FALSE(PQ_ASSERT(1 + 1 == 3, "arithmetic")); }, "arithmetic");
}

// The engine's stated preconditions, each broken once.
TEST(Assert_test, BrokenPreconditionsAreReported) {
    struct Case {
        const char* name;
        std::function<void(World&)> breach;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"handle to a destroyed object",
         [](World& world) {
             ObjectRef gone(world.CreateObject("gone"));
             world.DestroyImmediate(gone.Get());
             // Only the arrow itself: what it points to is not there.
             EXPECT_EQ(gone.operator->(), nullptr);
         },
         "handle used while its target is destroyed or unset"},
        {"unset handle", [](World&) { EXPECT_EQ(Ref<Component>().operator->(), nullptr); }, "handle used while its target"},
        {"component removed from its own Update",
         [](World& world) {
             world.CreateObject("self")->AddComponent<OnUpdate>()->action = [&world](OnUpdate& c) { world.DestroyImmediate(&c); };
             world.Frame(0.02f);
         },
         "DestroyImmediate of the component whose hook is running"},
        {"parent removed from a child's Update",
         [](World& world) {
             SceneObject* parent = world.CreateObject("parent");
             world.CreateObject("child", parent)->AddComponent<OnUpdate>()->action = [&world, parent](OnUpdate&) {
                 world.DestroyImmediate(parent);
             };
             world.Frame(0.02f);
         },
         "DestroyImmediate of an object whose component's hook is running"},
        {"EndLoad without BeginLoad", [](World& world) { world.EndLoad(); }, "EndLoad without a BeginLoad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAssertion(
            [&c] {
                World world;
                c.breach(world);
            },
            c.message);
    }
}

// What the release build does after the report: a stray EndLoad leaves the
// next load intact, and a removal from a hook still removes, as before.
TEST(Assert_test, ReleaseModeGoesOnSafely) {
    if constexpr (ASSERTS_ABORT) GTEST_SKIP() << "assertions abort in this build";
    LogCapture log;
    World world;
    world.EndLoad();
    world.BeginLoad();
    Awakened* waiting = world.CreateObject("loaded")->AddComponent<Awakened>();
    EXPECT_FALSE(waiting->awake);
    world.EndLoad();
    EXPECT_TRUE(waiting->awake);

    SceneObject* parent = world.CreateObject("parent");
    world.CreateObject("child", parent)->AddComponent<OnUpdate>()->action = [&world, parent](OnUpdate&) {
        world.DestroyImmediate(parent);
    };
    world.Frame(0.02f);
    EXPECT_EQ(world.Find("parent"), nullptr);
    EXPECT_EQ(world.Find("child"), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

// A component that removes another object (not its own) from its hook reports nothing.
TEST(Assert_test, RemovingOthersFromAHookIsQuiet) {
    LogCapture log;
    World world;
    SceneObject* other = world.CreateObject("other");
    world.CreateObject("self")->AddComponent<OnUpdate>()->action = [&world, other](OnUpdate&) { world.DestroyImmediate(other); };
    world.Frame(0.02f);
    EXPECT_EQ(world.Find("other"), nullptr);
    EXPECT_TRUE(log.lines.empty());
}
