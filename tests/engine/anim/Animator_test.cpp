/*
 * Pins down which state and clip an animator shows as flags are set and states are played by name,
 * using the controller asset Anim/Character. Both kinds of call compete for what shows: a played
 * state holds until a flag really changes value, and from then on the flags decide. The first test
 * follows this through to clip names and to the log for unknown names. The second runs scripted
 * steps, each script on an animator of its own, and compares the shown state after every step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"

namespace {

TEST(Animator, ControllerDataNamesStatesAndClips) {
    engine::World world;
    engine::Animator* animator = world.CreateObject("Runner")->AddComponent<engine::Animator>();
    std::string error;
    animator->controller = engine::LoadAsset<engine::AnimatorController>("Anim/Character", error);
    ASSERT_NE(animator->controller, nullptr) << error;
    for (const char* state : {"Idle1", "Idle10", "Idle11", "Excited"}) EXPECT_NE(animator->controller->FindState(state), nullptr);
    for (const char* parameter : {"IsCarry", "IsWalking", "IsRandomIdle"}) EXPECT_TRUE(animator->controller->HasParameter(parameter));

    // Nothing has been played or set yet, so this is the clip a fresh animator starts with.
    EXPECT_EQ(animator->CurrentClip(), "idle");
    // The flag goes up before the state is played, because a flag that changes afterwards would
    // end a played state.
    animator->SetBool("IsRandomIdle", true);
    animator->Play("Idle3");
    EXPECT_EQ(animator->CurrentClip(), "idle-wave");
    animator->SetBool("IsRandomIdle", false);
    animator->SetBool("IsCarry", true);
    EXPECT_EQ(animator->CurrentClip(), "carry") << "moving takes over from any idle";
    animator->SetBool("IsCarry", false);
    animator->Play("Excited");
    EXPECT_EQ(animator->CurrentClip(), "excited");

    // The sink writes into this local vector, so the previous sink has to be restored before the
    // vector goes out of scope.
    std::vector<std::string> lines;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    animator->Play("Dance");
    // Played a second time on purpose: the expected list holds one line for Dance, so a repeated
    // unknown name must not log again.
    animator->Play("Dance");
    animator->SetBool("IsFlying", true);
    engine::SetLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"animator of Runner has no state Dance", "animator of Runner has no parameter IsFlying"}));
    EXPECT_EQ(animator->CurrentState(), "Dance") << "an unknown state still plays, as a plain idle";
}

// A state played by name shows until a flag changes value after it was played.
TEST(Animator, APlayedStateShowsUntilAFlagChanges) {
    // One call on the animator and the state expected right after it. When a flag is given,
    // `state` is not read; when a state is played, `value` is not read.
    struct Step {
        const char* flag;  // nullptr: play `state` by name instead
        bool value;
        const char* state;
        const char* shown;
    };
    // In the random idle case Idle4 is played, the flag goes down and Idle shows, then the flag
    // goes up and Idle4 is back. The name played last is therefore remembered while the flags hide
    // it.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"played over a carry", {{"IsCarry", true, nullptr, "Carry"}, {nullptr, false, "Excited", "Excited"}}},
        {"a flag written to its own value changes nothing",
         {{"IsWalking", true, nullptr, "Walk"}, {nullptr, false, "Excited", "Excited"}, {"IsWalking", true, nullptr, "Excited"},
          {"IsCarry", false, nullptr, "Excited"}}},
        {"a flag that changes ends it",
         {{nullptr, false, "Excited", "Excited"}, {"IsWalking", true, nullptr, "Walk"}, {"IsWalking", false, nullptr, "Idle"}}},
        {"random idle shows the state played last",
         {{"IsRandomIdle", true, nullptr, "Idle"}, {nullptr, false, "Idle4", "Idle4"}, {"IsRandomIdle", false, nullptr, "Idle"},
          {"IsRandomIdle", true, nullptr, "Idle4"}}},
        {"played again after the flags moved", {{"IsCarry", true, nullptr, "Carry"}, {nullptr, false, "Excited", "Excited"},
                                                  {"IsCarry", false, nullptr, "Idle"}, {nullptr, false, "Excited", "Excited"}}},
    };
    std::string error;
    const auto controller = engine::LoadAsset<engine::AnimatorController>("Anim/Character", error);
    ASSERT_NE(controller, nullptr) << error;
    for (const auto& c : cases) {
        // A new world for each case, so flags and played states left by one script cannot colour
        // the next. Only the controller is shared.
        engine::World world;
        engine::Animator* animator = world.CreateObject("Runner")->AddComponent<engine::Animator>();
        animator->controller = controller;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            if (step.flag) {
                animator->SetBool(step.flag, step.value);
            } else {
                animator->Play(step.state);
            }
            EXPECT_EQ(animator->ShownState(), step.shown) << c.name << ", step " << i;
        }
    }
    // The cases above look at states only; this one checks that the clip follows the played state
    // too, although IsCarry is still up.
    engine::World world;
    engine::Animator* animator = world.CreateObject("Runner")->AddComponent<engine::Animator>();
    animator->controller = controller;
    animator->SetBool("IsCarry", true);
    animator->Play("Excited");
    EXPECT_EQ(animator->CurrentClip(), "excited") << "the renderer poses what shows";
}

}  // namespace
