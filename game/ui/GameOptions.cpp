#include "ui/GameOptions.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StoredFile.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "fx/HapticManager.h"
#include "level/GameManager.h"
#include "ui/UIButtonSwitch.h"

namespace {

float Volume(const nlohmann::json& root, const char* key, float fallback) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_number()) return fallback;
    return std::clamp(found->get<float>(), 0.0f, 1.0f);
}

}  // namespace

std::string GameOptions::FilePath() { return engine::ConfigDir() + "/options.json"; }

GameOptions::Values GameOptions::Load() {
    Values loaded;
    std::error_code ec;
    if (!std::filesystem::exists(FilePath(), ec)) return loaded;
    std::string error;
    const std::shared_ptr<const engine::JsonFile> file = engine::ReadJsonFile(FilePath(), error);
    if (!file || !file->root.is_object()) {
        engine::Log("options: " + (file ? FilePath() + ": expected an object" : error) + "; using the defaults");
        return loaded;
    }
    loaded.musicVolume = Volume(file->root, "musicVolume", loaded.musicVolume);
    loaded.effectsVolume = Volume(file->root, "effectsVolume", loaded.effectsVolume);
    const auto haptics = file->root.find("haptics");
    if (haptics != file->root.end() && haptics->is_boolean()) loaded.haptics = haptics->get<bool>();
    const auto difficulty = file->root.find("difficulty");
    if (difficulty != file->root.end() && difficulty->is_string()) ParseDifficulty(difficulty->get<std::string>(), loaded.difficulty);
    return loaded;
}

bool GameOptions::Save(const Values& v) {
    const nlohmann::json root = {{"musicVolume", v.musicVolume}, {"effectsVolume", v.effectsVolume}, {"haptics", v.haptics},
                                {"difficulty", DifficultyName(v.difficulty)}};
    std::string error;
    if (engine::WriteStoredFile(FilePath(), root.dump(2) + "\n", error)) return true;
    engine::Log("options: " + error);
    return false;
}

void GameOptions::Start() {
    values = Load();
    Apply();
    engine::Ref<GameOptions> self(this);
    if (engine::Slider* music = musicSlider.Get()) {
        music->SetValueWithoutNotify(values.musicVolume);
        music->onValueChanged.AddListener([self](float v) {
            if (GameOptions* options = self.Get()) options->SetMusicVolume(v);
        });
    }
    if (engine::Slider* effects = effectsSlider.Get()) {
        effects->SetValueWithoutNotify(values.effectsVolume);
        effects->onValueChanged.AddListener([self](float v) {
            if (GameOptions* options = self.Get()) options->SetEffectsVolume(v);
        });
    }
    if (UIButtonSwitch* haptics = hapticsSwitch.Get()) {
        haptics->StartValue = [self] { return self ? self->values.haptics : true; };
        haptics->On.AddListener([self] {
            if (GameOptions* options = self.Get()) options->SetHaptics(true);
        });
        haptics->Off.AddListener([self] {
            if (GameOptions* options = self.Get()) options->SetHaptics(false);
        });
    }
    ShowHaptics();
    ShowDifficulty();
}

void GameOptions::SetMusicVolume(float value) {
    values.musicVolume = std::clamp(value, 0.0f, 1.0f);
    Apply();
    Save(values);
}

void GameOptions::SetEffectsVolume(float value) {
    values.effectsVolume = std::clamp(value, 0.0f, 1.0f);
    Apply();
    Save(values);
}

void GameOptions::SetHaptics(bool on) {
    if (values.haptics == on) return ShowHaptics();
    values.haptics = on;
    Apply();
    ShowHaptics();
    Save(values);
}

void GameOptions::SetDifficulty(Difficulty difficulty) {
    const bool changed = values.difficulty != difficulty;
    values.difficulty = difficulty;
    Apply();
    ShowDifficulty();
    if (changed) Save(values);
}

void GameOptions::Apply() const {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolume(values.musicVolume);
        audio->SetSfxVolume(values.effectsVolume);
    }
    if (HapticManager* haptics = HapticManager::Instance()) haptics->SetEnabled(values.haptics);
    if (GameManager* game = GameManager::instance.Get()) game->SetDifficulty(values.difficulty);
}

void GameOptions::ShowHaptics() const {
    if (engine::UIText* label = hapticsLabel.Get()) label->SetText(values.haptics ? "ON" : "OFF");
}

void GameOptions::ShowDifficulty() const {
    const std::pair<const engine::Ref<engine::UIImage>*, Difficulty> buttons[] = {
        {&easyButton, Difficulty::Easy}, {&normalButton, Difficulty::Normal}, {&hardButton, Difficulty::Hard}};
    for (const auto& [button, difficulty] : buttons) {
        if (engine::UIImage* image = button->Get()) image->color = difficulty == values.difficulty ? chosenColor : otherColor;
    }
}

ENGINE_REGISTER_COMPONENT(GameOptions) {
    type.Field("musicSlider", &GameOptions::musicSlider)
        .Field("effectsSlider", &GameOptions::effectsSlider)
        .Field("hapticsSwitch", &GameOptions::hapticsSwitch)
        .Field("hapticsLabel", &GameOptions::hapticsLabel)
        .Field("easyButton", &GameOptions::easyButton)
        .Field("normalButton", &GameOptions::normalButton)
        .Field("hardButton", &GameOptions::hardButton)
        .Field("chosenColor", &GameOptions::chosenColor)
        .Field("otherColor", &GameOptions::otherColor)
        .Method("SetDifficultyEasy", &GameOptions::SetDifficultyEasy)
        .Method("SetDifficultyNormal", &GameOptions::SetDifficultyNormal)
        .Method("SetDifficultyHard", &GameOptions::SetDifficultyHard);
}
