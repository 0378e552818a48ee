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
#include "ui/GameOptions.h"
#include "ui/UIPage.h"

namespace {

// Reads the file anew on each call. Parsing throws on an empty or broken text, so call this once
// an option has been changed and written.
nlohmann::json StoredOptions(const LevelFixture& level) { return nlohmann::json::parse(level.data.Read("options.json")); }

// What the mixer plays a parameter at now, in decibels.
float MixerDecibels(const char* parameter) {
    // Starts at 1, a level that no test here expects, so a parameter that could not be read does
    // not pass for silence or full volume.
    float decibels = 1;
    EXPECT_TRUE(AudioManager::Instance()->audioMixer->GetFloat(parameter, decibels)) << parameter;
    return decibels;
}

// The level the audio manager is given for a slider at `position` over a group trimmed by `trim` dB.
float LevelFor(float position, float trim) { return AudioManager::DecibelsToLevel(trim + GameOptions::SliderDecibels(position)); }

// Follows one player's changes from the slider to the mixer and the file. A slider at 0.25 is 20
// dB under full, which on the music's trim of -6 makes -26; the effects have no trim, so 0.5 gives
// -10.
TEST(GameOptions, DefaultsUntilThePlayerChangesThemThenKeptInTheFile) {
    LevelFixture level;
    level.Frames(1);
    EXPECT_FLOAT_EQ(MixerDecibels("Music Volume"), -6) << "full volume keeps the music's authored trim";
    EXPECT_FLOAT_EQ(MixerDecibels("Sound FX Volume"), 0);
    EXPECT_TRUE(HapticManager::Instance()->Enabled());
    EXPECT_TRUE(level.data.Read("options.json").empty()) << "nothing written before a change";

    level.Tap("OptionsButton");
    level.Seconds(0.5f);
    level.Object("MusicSlider").GetComponent<engine::Slider>()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(MixerDecibels("Music Volume"), -26);
    EXPECT_FLOAT_EQ(StoredOptions(level)["musicVolume"].get<float>(), 0.25f) << "the file keeps the slider's position";
    // Each change is written as it is made, and the later writes keep the earlier values.
    level.Object("EffectsSlider").GetComponent<engine::Slider>()->SetValue(0.5f);
    EXPECT_FLOAT_EQ(MixerDecibels("Sound FX Volume"), -10);

    level.Tap("HapticsSwitch");
    EXPECT_FALSE(HapticManager::Instance()->Enabled());
    EXPECT_EQ(level.Object("HapticsSwitch").GetComponentInChildren<engine::UIText>(true)->text, "OFF");
    const nlohmann::json stored = StoredOptions(level);
    EXPECT_EQ(stored["haptics"], false);
    EXPECT_FLOAT_EQ(stored["effectsVolume"].get<float>(), 0.5f);
    // Options live in a file of their own, beside settings.json.
    EXPECT_EQ(engine::Settings::FilePath(), level.data.path + "/settings.json") << "the stored level stays where it is";
}

TEST(GameOptions, StoredOptionsApplyAsTheLevelStarts) {
    // Two kinds of bad input. A readable object with a value out of range is clamped, 7 to 1 and
    // -1e300 to 0, and one of the wrong type keeps its default, both without complaint. A text
    // that does not parse, a list in place of an object, or 1e400, which no double can hold, gives
    // up the whole file: defaults for everything and a line in the log.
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
        // Written before the first frame, since that is when the level reads its options.
        level.data.Write("options.json", c.file);
        level.Frames(1);
        // The manager holds a level with the trim worked in, while the slider further down must
        // show the bare stored position.
        EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), LevelFor(c.music, -6)) << c.file;
        EXPECT_FLOAT_EQ(AudioManager::Instance()->SfxVolume(), LevelFor(c.effects, 0)) << c.file;
        EXPECT_EQ(HapticManager::Instance()->Enabled(), c.haptics) << c.file;
        EXPECT_FLOAT_EQ(level.Object("MusicSlider").GetComponent<engine::Slider>()->Value(), c.music) << c.file;
        bool complained = false;
        // rfind with position 0 matches at the start of the line only, so it asks whether the line
        // begins with "options: ".
        for (const std::string& line : level.log) complained |= line.rfind("options: ", 0) == 0;
        EXPECT_EQ(complained, c.complains) << c.file;
        // Both ways the player's text must survive unchanged: a broken file under the .corrupt
        // name, a readable one in place, which also shows that loading writes nothing back.
        EXPECT_EQ(level.data.Read(c.complains ? "options.json.corrupt" : "options.json"), c.file)
            << "a broken file is set aside, never overwritten";
    }
}

// Every slider sounds as loud as its position says: half way about half as
// loud (-10 dB under full), on top of the group's authored trim, which no
// level start or slider overwrites; the far left is silent.
TEST(GameOptions, SlidersFollowALoudnessCurveOnTopOfTheAuthoredTrims) {
    // The curve loses 10 dB with each halving: 10 * log2(0.1) is -33.219281, and the music's trim
    // of -6 brings that to -39.219281. Position 0 has no logarithm and reads -70 in the four
    // groups, with no trim added.
    const struct {
        float position;
        float music, overlay, effects, ui;
    } cases[] = {
        {1, -6, -6, 0, 0},
        {0.5f, -16, -16, -10, -10},
        {0.25f, -26, -26, -20, -20},
        {0.1f, -39.219281f, -39.219281f, -33.219281f, -33.219281f},
        {0, -70, -70, -70, -70},
    };
    LevelFixture level;
    level.Frames(1);
    GameOptions* options = level.Object("Canvas").GetComponent<GameOptions>();
    ASSERT_NE(options, nullptr);
    // The second pass goes from silence back to full. If the trims were taken from what the mixer
    // plays at the time, they would be lost or add up by then.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.position);
            // One slider drives two groups: the music and its overlay here, the effects and the UI
            // sounds in the next call.
            options->SetMusicVolume(c.position);
            options->SetEffectsVolume(c.position);
            EXPECT_NEAR(MixerDecibels("Music Volume"), c.music, 1e-3f);
            EXPECT_NEAR(MixerDecibels("Overlay Music Volume"), c.overlay, 1e-3f);
            EXPECT_NEAR(MixerDecibels("Sound FX Volume"), c.effects, 1e-3f);
            EXPECT_NEAR(MixerDecibels("UI Volume"), c.ui, 1e-3f);
        }
    }
    EXPECT_NEAR(GameOptions::SliderDecibels(0.5f) - GameOptions::SliderDecibels(1), -10, 1e-4f) << "half way is half as loud";
}

TEST(GameOptions, StoredLooksAndMotionApplyAsTheLevelStartsAndShowOnThePage) {
    // The text scale is held between 1 and 1.5, so 3 becomes 1.5 and 0.5 becomes 1. A switch takes
    // a JSON true or false and nothing else: the number 1 and the word "on" leave it off. The page
    // shows the clamped scale as a percentage, 1.25 as 125%.
    const struct {
        const char* file;
        float textScale;
        bool motion, palette, contrast;
        const char* sizeShown;
    } cases[] = {
        {R"({"textScale": 1.25, "reducedMotion": true, "safePalette": true, "highContrast": true})", 1.25f, true, true,
         true, "125%"},
        {R"({"textScale": 3, "reducedMotion": 1, "highContrast": "on"})", 1.5f, false, false, false, "150%"},
        {R"({"textScale": 0.5})", 1, false, false, false, "100%"},
        {R"({"musicVolume": 0.5})", 1, false, false, false, "100%"},
    };
    for (const auto& c : cases) {
        LevelFixture level;
        level.data.Write("options.json", c.file);
        level.Frames(1);
        const GameOptions::Values& v = level.Object("Canvas").GetComponent<GameOptions>()->Current();
        EXPECT_FLOAT_EQ(v.textScale, c.textScale) << c.file;
        EXPECT_EQ(v.reducedMotion, c.motion) << c.file;
        EXPECT_EQ(v.safePalette, c.palette) << c.file;
        EXPECT_EQ(v.highContrast, c.contrast) << c.file;
        EXPECT_EQ(level.Object("TextSizeButton").GetComponentInChildren<engine::UIText>(true)->text, c.sizeShown) << c.file;
        EXPECT_EQ(level.Object("MotionSwitch").GetComponentInChildren<engine::UIText>(true)->text, c.motion ? "ON" : "OFF");
        EXPECT_EQ(level.Object("ContrastSwitch").GetComponentInChildren<engine::UIText>(true)->text, c.contrast ? "ON" : "OFF");
    }
}

TEST(GameOptions, TheSwitchesOfTheOptionsPageKeepTheirOptions) {
    LevelFixture level;
    level.Frames(1);
    level.Tap("OptionsButton");
    level.Seconds(0.5f);
    // These options start off, so one tap turns each on. One tap on the text size goes up a step,
    // from 1 to 1.25.
    for (const char* name : {"MotionSwitch", "PaletteSwitch", "ContrastSwitch"}) level.Tap(name);
    level.Tap("TextSizeButton");
    const nlohmann::json stored = StoredOptions(level);
    EXPECT_EQ(stored["reducedMotion"], true);
    EXPECT_EQ(stored["safePalette"], true);
    EXPECT_EQ(stored["highContrast"], true);
    EXPECT_FLOAT_EQ(stored["textScale"].get<float>(), 1.25f);
    EXPECT_EQ(level.Object("PaletteSwitch").GetComponentInChildren<engine::UIText>(true)->text, "ON");
    // A second tap turns the option off again and writes that too, so the file does not just
    // collect what was switched on.
    level.Tap("MotionSwitch");
    EXPECT_EQ(StoredOptions(level)["reducedMotion"], false);
}

TEST(PauseControl, ThePauseButtonStopsTheGameUntilResumed) {
    LevelFixture level;
    level.Frames(1);
    level.Tap("StartButton");
    level.Seconds(1);
    level.Tap("PauseButton");
    // Time stops with the tap itself, before the pause page has had its half second.
    EXPECT_EQ(engine::GetTime().timeScale, 0);
    level.Seconds(0.5f);
    // The page has to be up although the time scale is 0, so bringing it in cannot wait for game
    // time.
    EXPECT_TRUE(level.Object("PausePage").ActiveSelf());
    level.Tap("ResumeButton");
    EXPECT_EQ(engine::GetTime().timeScale, 1);
    level.Seconds(1);
    // Resuming restores the time scale at once, but the page gets a second to leave before it must
    // be inactive.
    EXPECT_FALSE(level.Object("PausePage").ActiveSelf());
}

}  // namespace
