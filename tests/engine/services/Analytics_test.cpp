/*
 * Checks two services whose state is static and so outlives a test. Analytics events go to a file
 * in a temporary data folder and are read back as one JSON document per line; the social SDK is
 * driven through start-up, success and failure, and its callbacks are recorded. Each test puts the
 * shared switches back at its end.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"
#include "engine/services/SocialSdk.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Analytics, OneJsonLinePerEventUnlessSwitchedOff) {
    TempDir data("analytics");
    // Has to be set before the first event, so that the lines land in the temporary folder.
    setenv("PLANKQUIZ_DATA_DIR", data.path.c_str(), 1);
    engine::Analytics::LogEvent("level_start", {{"level_name", 1}});
    engine::Analytics::LogEvent("level_finish", {{"level_name", 2}, {"who", std::string("me")}});
    engine::Analytics::SetEnabled(false);
    engine::Analytics::LogEvent("ignored", {});
    engine::Analytics::SetEnabled(true);
    unsetenv("PLANKQUIZ_DATA_DIR");

    std::istringstream lines(data.Read("analytics.jsonl"));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    // Three calls but two lines; a fatal check, because both entries are indexed below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "level_start");
    EXPECT_EQ(events[0]["parameters"], nlohmann::json({{"level_name", 1}}));
    EXPECT_TRUE(events[0]["timestamp"].is_number_integer());
    EXPECT_EQ(events[1]["parameters"]["who"], "me");
}

TEST(SocialSdk, InitCallbacksAndHideReports) {
    engine::SocialSdk::Reset();
    std::vector<bool> shown;
    bool completed = false;
    // Reading IsInitialized inside the callback shows that the state is already set when the
    // callback runs, and that this happens before Init returns.
    engine::SocialSdk::Init([&] { completed = engine::SocialSdk::IsInitialized(); },
                            [&](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_TRUE(completed);
    engine::SocialSdk::NotifyGameShown(false);
    engine::SocialSdk::NotifyGameShown(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    engine::SocialSdk::Reset();
    engine::SocialSdk::SetFailInit(true);
    // completed is still true from the first Init, so it turns false just if the callback runs on
    // failure too and finds the SDK uninitialized.
    engine::SocialSdk::Init([&] { completed = engine::SocialSdk::IsInitialized(); }, nullptr);
    EXPECT_FALSE(completed);
    // With a null shown-callback this call has nothing to report to and must simply return.
    engine::SocialSdk::NotifyGameShown(false);
    engine::SocialSdk::Reset();
}

}  // namespace
