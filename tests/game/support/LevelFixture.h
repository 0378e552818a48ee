#pragma once
// A level scene loaded from the shipped assets, with stored settings in a
// fresh folder, the log captured and the random numbers seeded; tests step
// it frame by frame and tap through its UI as a player would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "tests/support/TempDir.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"

class LevelFixture {
public:
    static constexpr float FRAME = 1 / 60.0f;

    // Loads `scene` with the stored level `level` (none stored when negative).
    explicit LevelFixture(int scene = 0, int level = -1) : data("level") {
        setenv("PLANKQUIZ_DATA_DIR", data.path.c_str(), 1);
        engine::Settings::Reload();
        engine::SocialSdk::Reset();
        engine::TouchKeyboards().Reset();
        if (level >= 0) engine::Settings::SetInt("Level", level);
        previousSink = engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
        engine::Random().Seed(7);
        engine::InstallSceneLoader(world);
        world.LoadSceneNow(scene);
    }
    ~LevelFixture() {
        engine::SetLogSink(previousSink);
        unsetenv("PLANKQUIZ_DATA_DIR");
        engine::Settings::Reload();
        engine::TouchKeyboards().Reset();
    }
    LevelFixture(const LevelFixture&) = delete;
    LevelFixture& operator=(const LevelFixture&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    GameManager& Game() const { return *GameManager::instance.Get(); }
    UIManager& Ui() const { return *UIManager::instance.Get(); }
    engine::SceneObject& Object(const std::string& name) const { return *world.Find(name); }

    // Taps an object's centre and runs the frame that handles the tap.
    void Tap(const std::string& name) {
        engine::Vec2 screen;
        ASSERT_TRUE(engine::RectCenterOnScreen(Object(name), screen)) << name;
        engine::UIInputOf(world).Tap(screen);
        Frames(1);
    }
    void Key(char letter) { Tap(std::string("Key ") + letter); }
    void Type(const std::string& word) {
        for (char c : word) Key(c);
    }
    // Replaces the bank before the first frame shuffles it.
    void UseBank(std::vector<TitleAndAnswer::TestClass> bank) { Game().titleAndAnswerList = std::move(bank); }
    // The race under way on `bank`, the rivals answering nothing (no AI), half a second after START.
    void StartRaceOn(std::vector<TitleAndAnswer::TestClass> bank) {
        UseBank(std::move(bank));
        Game().isAi = false;
        Frames(1);
        Tap("StartButton");
        Seconds(0.5f);
    }

    std::string Answer() const { return Ui().inputObjUI->contentText->text; }
    std::string LetterCount() const {
        const UIAnswerLabel* label = Ui().inputObjUI->GameObject().GetComponent<UIAnswerLabel>();
        return label->judgeText->text;
    }
    std::string Prompt() const { return Game().TitleLabel()->text; }
    bool Logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l == line) return true;
        }
        return false;
    }
    int CountLogged(const std::string& line) const {
        int n = 0;
        for (const std::string& l : log) n += l == line;
        return n;
    }

    TempDir data;
    engine::World world;
    std::vector<std::string> log;

private:
    engine::LogSink previousSink;
};
