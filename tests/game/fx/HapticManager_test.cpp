#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/services/Haptics.h"
#include "fx/HapticManager.h"

namespace {

class HapticManager_test : public ::testing::Test {
protected:
    HapticManager_test() { engine::Haptics::ClearRecorded(); }
    ~HapticManager_test() override { engine::Haptics::ClearRecorded(); }
    engine::World world;
};

}  // namespace

// The pointer must stay the same through a level load, and the count over the scene's roots
// catches a second manager that the pointer comparison alone would miss. The loader gives the same
// small level for whatever index is asked.
TEST_F(HapticManager_test, OneManagerForTheRunAcrossLevelLoads) {
    world.SetSceneLoader([](int) { return [](engine::World& w) { w.CreateObject("level"); }; });
    HapticManager* first = HapticManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(HapticManager::Instance(), first);
    ASSERT_TRUE(world.LoadSceneNow(3));
    world.Frame(0.1f);
    EXPECT_EQ(HapticManager::Instance(), first);
    int managers = 0;
    for (engine::SceneObject* root : world.Roots()) managers += root->GetComponent<HapticManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

// Requests are recorded in call order, one for each trigger. None is not filtered out: it goes on
// like other kinds, with its own value of 9. The size is asserted first because the loop indexes
// kinds by position in the record.
TEST_F(HapticManager_test, TriggerPassesTheKindWithNoFallbackAndNoController) {
    HapticManager* manager = HapticManager::Instance();
    ASSERT_TRUE(manager);
    const HapticKind kinds[] = {HapticKind::Selection, HapticKind::LightImpact, HapticKind::None};
    for (HapticKind kind : kinds) manager->Trigger(kind);
    const std::vector<engine::HapticRequest>& played = engine::Haptics::Recorded();
    ASSERT_EQ(played.size(), 3u);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i].kind, kinds[i]);
        EXPECT_FALSE(played[i].fallbackToVibration);
        EXPECT_FALSE(played[i].controllerRumble);
        EXPECT_EQ(played[i].controllerId, -1);
    }
    EXPECT_EQ(static_cast<int>(played[2].kind), 9) << "none is passed on as pattern 9";
}

// A trigger made while disabled is dropped and not saved up: after enabling, one new trigger
// brings the count to 1, not 2.
TEST_F(HapticManager_test, ADisabledManagerPlaysNothing) {
    HapticManager* manager = HapticManager::Instance();
    ASSERT_TRUE(manager);
    manager->SetEnabled(false);
    manager->Trigger(HapticKind::HeavyImpact);
    EXPECT_EQ(engine::Haptics::RecordedCount(), 0);
    manager->SetEnabled(true);
    manager->Trigger(HapticKind::HeavyImpact);
    EXPECT_EQ(engine::Haptics::RecordedCount(), 1);
}

TEST_F(HapticManager_test, ADeviceTakesTheRequestsInsteadOfTheRecord) {
    std::vector<HapticKind> vibrated;
    // The callback holds a reference to the local vector, so it has to be removed before the test
    // returns. Otherwise a later request would write to a vector that no longer exists.
    engine::Haptics::SetDevice([&](const engine::HapticRequest& r) { vibrated.push_back(r.kind); });
    HapticManager::Instance()->Trigger(HapticKind::Success);
    engine::Haptics::SetDevice({});
    EXPECT_EQ(vibrated, std::vector<HapticKind>{HapticKind::Success});
    EXPECT_EQ(engine::Haptics::RecordedCount(), 0);
}

// The list is capped and loses its oldest entries, while RecordedCount goes on counting all
// requests. The last i is RECORD_LIMIT + 9, which is odd for an even limit, so the newest entry is
// Success.
TEST_F(HapticManager_test, TheRecordKeepsTheLatestRequests) {
    for (size_t i = 0; i < engine::Haptics::RECORD_LIMIT + 10; ++i) {
        engine::HapticRequest request;
        request.kind = i % 2 ? HapticKind::Success : HapticKind::Failure;
        engine::Haptics::Play(request);
    }
    EXPECT_EQ(engine::Haptics::Recorded().size(), engine::Haptics::RECORD_LIMIT);
    EXPECT_EQ(engine::Haptics::RecordedCount(), static_cast<int64_t>(engine::Haptics::RECORD_LIMIT + 10));
    EXPECT_EQ(engine::Haptics::Recorded().back().kind, HapticKind::Success);
}
