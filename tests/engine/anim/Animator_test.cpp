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

    EXPECT_EQ(animator->CurrentClip(), "idle");
    animator->SetBool("IsRandomIdle", true);
    animator->Play("Idle3");
    EXPECT_EQ(animator->CurrentClip(), "idle-wave");
    animator->SetBool("IsRandomIdle", false);
    animator->SetBool("IsCarry", true);
    EXPECT_EQ(animator->CurrentClip(), "carry") << "moving takes over from any idle";
    animator->SetBool("IsCarry", false);
    animator->Play("Excited");
    EXPECT_EQ(animator->CurrentClip(), "excited");

    std::vector<std::string> lines;
    const engine::LogSink previous = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    animator->Play("Dance");
    animator->Play("Dance");
    animator->SetBool("IsFlying", true);
    engine::SetLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"animator of Runner has no state Dance", "animator of Runner has no parameter IsFlying"}));
    EXPECT_EQ(animator->CurrentState(), "Dance") << "an unknown state still plays, as a plain idle";
}

}  // namespace
