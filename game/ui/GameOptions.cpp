/*
 * Keeps one set of option values in step with the options file, the running game and the page's
 * controls. Start loads the values, applies them and then wires the controls, so the options take
 * effect even where a control is absent. From then on a change goes through a setter, which stores
 * it, pushes it to the components it concerns and saves the whole set. The Apply methods write to
 * the game and the Show methods only to the page, so either can be repeated freely.
 */
#include "ui/GameOptions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StoredFile.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "fx/HapticManager.h"
#include "level/GameManager.h"
#include "race/RacerPalette.h"
#include "ui/UIButtonSwitch.h"
#include "ui/UIContrastColor.h"
#include "ui/UITextScaler.h"

namespace {

// A missing key or a value that is not a number gives the fallback; a number out of range is
// clamped instead, so 3 reads as 1.
float Volume(const nlohmann::json& root, const char* key, float fallback) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_number()) return fallback;
    // Clamped as a double: a huge number does not fit a float.
    return static_cast<float>(std::clamp(found->get<double>(), 0.0, 1.0));
}

// Only a JSON true or false counts: 1 or "true" gives the fallback.
bool Flag(const nlohmann::json& root, const char* key, bool fallback) {
    const auto found = root.find(key);
    return found != root.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

// The nearest of the offered text sizes.
float NearestTextScale(float wanted) {
    // The strict comparison keeps the earlier size on a tie, so 1.125 gives 1 and 1.375 gives
    // 1.25. The result is an exact table entry, which NextTextScale relies on to find its place.
    float best = GameOptions::TEXT_SCALES[0];
    for (float scale : GameOptions::TEXT_SCALES) {
        if (std::abs(scale - wanted) < std::abs(best - wanted)) best = scale;
    }
    return best;
}

float TextScale(const nlohmann::json& root, float fallback) {
    const auto found = root.find("textScale");
    return found != root.end() && found->is_number() ? NearestTextScale(found->get<float>()) : fallback;
}

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

// Each halving of the position takes off 10 dB: 1/8 gives log2 = -3 and so -30. The outer max
// stops the curve at the mixer's minimum, since the logarithm falls without limit towards 0.
float GameOptions::SliderDecibels(float position) {
    constexpr float SILENT = engine::AudioMixer::MIN_DB;
    // Written as a negated test so that a NaN is silent too, and the logarithm below never sees 0
    // or less.
    if (!(position > 0)) return SILENT;
    return std::max(SILENT, 10.0f * std::log2(std::min(position, 1.0f)));
}

// The trim and the slider's loss add up in decibels: a trim of -6 with the slider half way gives
// -16 dB, which is then converted to the level the volume setters take. Without a mixer the trim
// is 0.
float GameOptions::MixerLevel(const AudioManager& audio, const char* parameter, float position) {
    float trim = 0;
    if (audio.audioMixer) audio.audioMixer->GetAuthoredFloat(parameter, trim);
    // Silence stays silence whatever the trim.
    if (!(position > 0)) return 0;
    return AudioManager::DecibelsToLevel(trim + SliderDecibels(position));
}

std::string GameOptions::FilePath() { return engine::ConfigDir() + "/options.json"; }

GameOptions::Values GameOptions::Load() {
    Values loaded;
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be checked counts as missing and
    // gives the defaults.
    if (!std::filesystem::exists(FilePath(), ec)) return loaded;
    std::string error;
    const std::shared_ptr<const engine::JsonFile> file = engine::ReadJsonFile(FilePath(), error);
    if (!file || !file->root.is_object()) {
        // Set aside like a bad settings file, so the next save does not lose it.
        std::string why;
        const std::string kept = engine::SetAsideFile(FilePath(), why);
        // A non-null file was read but holds something other than an object, such as an array, so
        // the message is made here; otherwise the reader's own error is logged. An empty `kept`
        // means the move failed and `why` has the reason.
        engine::Log("options: " + (file ? FilePath() + ": expected an object" : error) + "; " +
                    (kept.empty() ? "it could not be moved aside (" + why + ")" : "kept as " + kept) + ", using the defaults");
        return loaded;
    }
    // Each default is passed as its own fallback, so a bad entry costs only itself: a musicVolume
    // of "loud" beside an effectsVolume of 0.4 loads as 1 and 0.4.
    loaded.musicVolume = Volume(file->root, "musicVolume", loaded.musicVolume);
    loaded.effectsVolume = Volume(file->root, "effectsVolume", loaded.effectsVolume);
    const auto haptics = file->root.find("haptics");
    if (haptics != file->root.end() && haptics->is_boolean()) loaded.haptics = haptics->get<bool>();
    loaded.textScale = TextScale(file->root, loaded.textScale);
    loaded.reducedMotion = Flag(file->root, "reducedMotion", loaded.reducedMotion);
    loaded.safePalette = Flag(file->root, "safePalette", loaded.safePalette);
    loaded.highContrast = Flag(file->root, "highContrast", loaded.highContrast);
    const auto difficulty = file->root.find("difficulty");
    if (difficulty != file->root.end() && difficulty->is_string()) ParseDifficulty(difficulty->get<std::string>(), loaded.difficulty);
    return loaded;
}

// Writes every option each time, under the same keys that Load reads; a key changed here must
// change there too. A failure is logged and returned, and the setters carry on with the new value
// in memory.
bool GameOptions::Save(const Values& v) {
    const nlohmann::json root = {{"musicVolume", v.musicVolume}, {"effectsVolume", v.effectsVolume}, {"haptics", v.haptics},
                                {"textScale", v.textScale}, {"reducedMotion", v.reducedMotion},
                                {"safePalette", v.safePalette}, {"highContrast", v.highContrast},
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
        // Set without notifying, so that showing the loaded volume does not come back through the
        // listener and save the file again. The listeners hold a Ref and check it, because the
        // slider may outlive this component.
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
        // Bound by hand rather than through BindSwitch, whose StartValue answers false once the
        // component is gone; haptics answer true, their default.
        haptics->StartValue = [self] { return self ? self->values.haptics : true; };
        haptics->On.AddListener([self] {
            if (GameOptions* options = self.Get()) options->SetHaptics(true);
        });
        haptics->Off.AddListener([self] {
            if (GameOptions* options = self.Get()) options->SetHaptics(false);
        });
    }
    ShowHaptics();
    if (const GameManager* game = GameManager::instance.Get()) {
        if (engine::SceneObject* burst = game->confettiArr.Get()) {
            for (engine::ParticleSystem* particles : burst->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                // The authored amounts must be recorded before ApplyMotion runs below; taken
                // afterwards, they would already be thinned and full confetti could not be
                // restored.
                confetti.push_back({engine::Ref<engine::ParticleSystem>(particles), particles->burst, particles->rate});
            }
        }
    }
    BindSwitch(motionSwitch.Get(), &Values::reducedMotion, &GameOptions::SetReducedMotion);
    BindSwitch(paletteSwitch.Get(), &Values::safePalette, &GameOptions::SetSafePalette);
    BindSwitch(contrastSwitch.Get(), &Values::highContrast, &GameOptions::SetHighContrast);
    ApplyLooks();
    ApplyMotion();
    ShowLooks();
    ShowDifficulty();
}

// Ties one switch to one flag: `option` says which member of Values the switch starts from, `set`
// which setter its On and Off events call. StartValue reads the flag when it is asked, not when it
// is bound. A null control is skipped.
void GameOptions::BindSwitch(UIButtonSwitch* control, bool Values::*option, void (GameOptions::*set)(bool)) {
    if (!control) return;
    engine::Ref<GameOptions> self(this);
    control->StartValue = [self, option] { return self ? self->values.*option : false; };
    control->On.AddListener([self, set] {
        if (GameOptions* options = self.Get()) (options->*set)(true);
    });
    control->Off.AddListener([self, set] {
        if (GameOptions* options = self.Get()) (options->*set)(false);
    });
}

// Clamped before it is stored, so the saved number is one that Volume reads back unchanged.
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
    // A switch that reports the stored value again only refreshes the label; nothing is applied or
    // written.
    if (values.haptics == on) return ShowHaptics();
    values.haptics = on;
    Apply();
    ShowHaptics();
    Save(values);
}

void GameOptions::SetTextScale(float scale) {
    // Snapped to an offered size first, so the value applied, shown and saved is the same one: 1.3
    // becomes 1.25.
    values.textScale = NearestTextScale(scale);
    ApplyLooks();
    ShowLooks();
    Save(values);
}

void GameOptions::NextTextScale() {
    const float* first = std::begin(TEXT_SCALES);
    const float* at = std::find(first, std::end(TEXT_SCALES), values.textScale);
    // Steps to the next entry, and back to the first from the last or from a value not in the
    // table: 1.25 goes to 1.5, and 1.5 to 1. The exact comparison in find works because stored
    // sizes come from the table.
    const float* next = at == std::end(TEXT_SCALES) || at + 1 == std::end(TEXT_SCALES) ? first : at + 1;
    SetTextScale(*next);
}

void GameOptions::SetReducedMotion(bool on) {
    if (values.reducedMotion == on) return ShowLooks();
    values.reducedMotion = on;
    ApplyMotion();
    ShowLooks();
    Save(values);
}

void GameOptions::SetSafePalette(bool on) {
    if (values.safePalette == on) return ShowLooks();
    values.safePalette = on;
    ApplyLooks();
    ShowLooks();
    Save(values);
}

void GameOptions::SetHighContrast(bool on) {
    if (values.highContrast == on) return ShowLooks();
    values.highContrast = on;
    ApplyLooks();
    ShowLooks();
    Save(values);
}

// Sends text size, contrast and palette together, whichever of them changed. The scaler is looked
// for on this object and the palette on the game manager's; a missing one is skipped.
void GameOptions::ApplyLooks() {
    if (UITextScaler* scaler = GameObject().GetComponent<UITextScaler>()) scaler->SetScale(values.textScale);
    UIContrastColor::ApplyAll(GameObject(), values.highContrast);
    if (const GameManager* game = GameManager::instance.Get()) {
        if (RacerPalette* palette = game->GameObject().GetComponent<RacerPalette>()) palette->Apply(values.safePalette);
    }
}

void GameOptions::ApplyMotion() {
    engine::Brain(&GetWorld()).SetImpulsesMuted(values.reducedMotion);
    // Scaled from the authored amounts, not the current ones, so repeated switching does not
    // compound. With reduced motion a burst of 30 becomes 7.5, rounded to 8, and a rate of 10
    // becomes 2.5; switching back restores both exactly.
    const float share = values.reducedMotion ? REDUCED_CONFETTI : 1.0f;
    for (const Emission& authored : confetti) {
        engine::ParticleSystem* particles = authored.particles.Get();
        if (!particles) continue;
        particles->burst = static_cast<int>(std::lround(static_cast<float>(authored.burst) * share));
        particles->rate = authored.rate * share;
    }
}

void GameOptions::ShowLooks() const {
    if (engine::UIText* label = textSizeLabel.Get()) {
        label->SetText(std::to_string(static_cast<int>(std::lround(values.textScale * 100))) + "%");
    }
    if (engine::UIText* label = motionLabel.Get()) label->SetText(OnOff(values.reducedMotion));
    if (engine::UIText* label = paletteLabel.Get()) label->SetText(OnOff(values.safePalette));
    if (engine::UIText* label = contrastLabel.Get()) label->SetText(OnOff(values.highContrast));
}

// Unlike the switch setters, this applies the difficulty even when it is unchanged; only the file
// write depends on a real change.
void GameOptions::SetDifficulty(Difficulty difficulty) {
    const bool changed = values.difficulty != difficulty;
    values.difficulty = difficulty;
    Apply();
    ShowDifficulty();
    if (changed) Save(values);
}

// Pushes volumes, haptics and difficulty together, so a change to one also sends the others again.
// Each manager may be absent, and its part is then skipped.
void GameOptions::Apply() const {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolume(MixerLevel(*audio, "Music Volume", values.musicVolume));
        audio->SetSfxVolume(MixerLevel(*audio, "Sound FX Volume", values.effectsVolume));
    }
    if (HapticManager* haptics = HapticManager::Instance()) haptics->SetEnabled(values.haptics);
    if (GameManager* game = GameManager::instance.Get()) game->SetDifficulty(values.difficulty);
}

void GameOptions::ShowHaptics() const {
    if (engine::UIText* label = hapticsLabel.Get()) label->SetText(values.haptics ? "ON" : "OFF");
}

void GameOptions::ShowDifficulty() const {
    // The table holds pointers to the Ref members, so no Ref is copied. All three buttons are
    // recoloured on each call, which also clears the previous choice.
    const std::pair<const engine::Ref<engine::UIImage>*, Difficulty> buttons[] = {
        {&easyButton, Difficulty::Easy}, {&normalButton, Difficulty::Normal}, {&hardButton, Difficulty::Hard}};
    for (const auto& [button, difficulty] : buttons) {
        if (engine::UIImage* image = button->Get()) image->color = difficulty == values.difficulty ? chosenColor : otherColor;
    }
}

// The strings are the names by which scene data reaches these fields and methods, so renaming one
// breaks scenes that use it. The volume and haptics setters have no entry because Start connects
// them in code.
ENGINE_REGISTER_COMPONENT(GameOptions) {
    type.Field("musicSlider", &GameOptions::musicSlider)
        .Field("effectsSlider", &GameOptions::effectsSlider)
        .Field("hapticsSwitch", &GameOptions::hapticsSwitch)
        .Field("hapticsLabel", &GameOptions::hapticsLabel)
        .Field("textSizeLabel", &GameOptions::textSizeLabel)
        .Field("motionSwitch", &GameOptions::motionSwitch)
        .Field("motionLabel", &GameOptions::motionLabel)
        .Field("paletteSwitch", &GameOptions::paletteSwitch)
        .Field("paletteLabel", &GameOptions::paletteLabel)
        .Field("contrastSwitch", &GameOptions::contrastSwitch)
        .Field("contrastLabel", &GameOptions::contrastLabel)
        .Method("NextTextScale", &GameOptions::NextTextScale)
        .Method("SetReducedMotion", &GameOptions::SetReducedMotion)
        .Method("SetSafePalette", &GameOptions::SetSafePalette)
        .Method("SetHighContrast", &GameOptions::SetHighContrast)
        .Field("easyButton", &GameOptions::easyButton)
        .Field("normalButton", &GameOptions::normalButton)
        .Field("hardButton", &GameOptions::hardButton)
        .Field("chosenColor", &GameOptions::chosenColor)
        .Field("otherColor", &GameOptions::otherColor)
        .Method("SetDifficultyEasy", &GameOptions::SetDifficultyEasy)
        .Method("SetDifficultyNormal", &GameOptions::SetDifficultyNormal)
        .Method("SetDifficultyHard", &GameOptions::SetDifficultyHard);
}
