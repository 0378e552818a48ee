// The options page and the pause button of the shipped level.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "fx/HapticManager.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/UIPage.h"

namespace {

nlohmann::json StoredOptions(const LevelFixture& level) { return nlohmann::json::parse(level.data.Read("options.json")); }

TEST(GameOptions, DefaultsUntilThePlayerChangesThemThenKeptInTheFile) {
    LevelFixture level;
    level.Frames(1);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 1);
    EXPECT_TRUE(HapticManager::Instance()->Enabled());
    EXPECT_TRUE(level.data.Read("options.json").empty()) << "nothing written before a change";

    level.Tap("OptionsButton");
    level.Seconds(0.5f);
    level.Object("MusicSlider").GetComponent<engine::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(StoredOptions(level)["musicVolume"].get<float>(), 0.25f);
    level.Object("EffectsSlider").GetComponent<engine::Slider>()->SetValue(0.5f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SfxVolume(), 0.5f);

    level.Tap("HapticsSwitch");
    EXPECT_FALSE(HapticManager::Instance()->Enabled());
    EXPECT_EQ(level.Object("HapticsSwitch").GetComponentInChildren<engine::UIText>()->text, "OFF");
    const nlohmann::json stored = StoredOptions(level);
    EXPECT_EQ(stored["haptics"], false);
    EXPECT_FLOAT_EQ(stored["effectsVolume"].get<float>(), 0.5f);
    EXPECT_EQ(engine::Settings::FilePath(), level.data.path + "/settings.json") << "the stored level stays where it is";
}

TEST(GameOptions, StoredOptionsApplyAsTheLevelStarts) {
    const struct {
        const char* file;
        float music, effects;
        bool haptics;
        bool complains;
    } cases[] = {
        {R"({"musicVolume": 0.2, "effectsVolume": 0.6, "haptics": false})", 0.2f, 0.6f, false, false},
        {R"({"musicVolume": 7, "haptics": "yes"})", 1, 1, true, false},
        {R"({"musicVolume": 0.2,)", 1, 1, true, true},
        {R"([1, 2])", 1, 1, true, true},
        {R"({"musicVolume": 1e400})", 1, 1, true, true},
        {R"({"musicVolume": -1e300, "effectsVolume": 1e300})", 0, 1, true, false},
    };
    for (const auto& c : cases) {
        LevelFixture level;
        level.data.Write("options.json", c.file);
        level.Frames(1);
        EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), c.music) << c.file;
        EXPECT_FLOAT_EQ(AudioManager::Instance()->SfxVolume(), c.effects) << c.file;
        EXPECT_EQ(HapticManager::Instance()->Enabled(), c.haptics) << c.file;
        EXPECT_FLOAT_EQ(level.Object("MusicSlider").GetComponent<engine::Slider>()->Value(), c.music) << c.file;
        bool complained = false;
        for (const std::string& line : level.log) complained |= line.rfind("options: ", 0) == 0;
        EXPECT_EQ(complained, c.complains) << c.file;
        EXPECT_EQ(level.data.Read(c.complains ? "options.json.corrupt" : "options.json"), c.file)
            << "a broken file is set aside, never overwritten";
    }
}

TEST(PauseControl, ThePauseButtonStopsTheGameUntilResumed) {
    LevelFixture level;
    level.Frames(1);
    level.Tap("StartButton");
    level.Seconds(1);
    level.Tap("PauseButton");
    EXPECT_EQ(engine::GetTime().timeScale, 0);
    level.Seconds(0.5f);
    EXPECT_TRUE(level.Object("PausePage").ActiveSelf());
    level.Tap("ResumeButton");
    EXPECT_EQ(engine::GetTime().timeScale, 1);
    level.Seconds(1);
    EXPECT_FALSE(level.Object("PausePage").ActiveSelf());
}

}  // namespace
