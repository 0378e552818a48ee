#pragma once
// The player's options: music and effects volume through the audio manager,
// haptics on or off through the haptic manager, and the difficulty through
// the level controller's rivals' success table. Kept between runs in
// ConfigDir()/options.json, written at each change; applied as the level
// starts, whether or not the options page is ever opened. A missing file
// gives full volume with haptics on; a broken one the same, after one log
// line, and it is left alone until the player changes an option.
//
// A slider's position is a loudness: SliderDecibels maps it onto a curve on
// which every 10 dB down sounds half as loud, and that level is added to the
// mixer's authored trim of the group (music sits 6 dB under the effects)
// before it goes to the audio manager's linear -70..0 dB setters.
// The options that make the game playable by more people (text size, reduced
// motion, the colour-blind-safe palette, high contrast) are kept and applied
// the same way, each through the component that does the work.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/Difficulty.h"

namespace engine {
class ParticleSystem;
class UIImage;
class Slider;
class UIText;
}  // namespace engine
class UIButtonSwitch;
class AudioManager;

class GameOptions : public engine::Component {
public:
    struct Values {
        float musicVolume = 1;
        float effectsVolume = 1;
        bool haptics = true;
        // Of the UI's text: 1, 1.25 or 1.5.
        float textScale = 1;
        // No camera shake, fewer confetti, quiz panels fade instead of sliding.
        bool reducedMotion = false;
        // Racer colours told apart by lightness too.
        bool safePalette = false;
        // The prompt, the answer and the keys at 7:1 contrast or more.
        bool highContrast = false;
        // The rivals' success rate; stored as its name ("Easy", "Normal", "Hard").
        Difficulty difficulty = Difficulty::Normal;
    };
    // The text sizes the text-size button steps through.
    static constexpr float TEXT_SCALES[] = {1, 1.25f, 1.5f};
    // Share of the confetti kept with reduced motion.
    static constexpr float REDUCED_CONFETTI = 0.25f;

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectsSlider;
    engine::Ref<UIButtonSwitch> hapticsSwitch;
    // Shows "ON" or "OFF".
    engine::Ref<engine::UIText> hapticsLabel;
    // Shows "100%", "125%" or "150%"; the text-size button calls NextTextScale.
    engine::Ref<engine::UIText> textSizeLabel;
    engine::Ref<UIButtonSwitch> motionSwitch;
    engine::Ref<engine::UIText> motionLabel;
    engine::Ref<UIButtonSwitch> paletteSwitch;
    engine::Ref<engine::UIText> paletteLabel;
    engine::Ref<UIButtonSwitch> contrastSwitch;
    engine::Ref<engine::UIText> contrastLabel;
    // The difficulty buttons; the chosen one is drawn in `chosenColor`, the others in `otherColor`.
    engine::Ref<engine::UIImage> easyButton;
    engine::Ref<engine::UIImage> normalButton;
    engine::Ref<engine::UIImage> hardButton;
    engine::Color chosenColor{0.3f, 0.8f, 0.35f, 1};
    engine::Color otherColor{1, 1, 1, 0.25f};

    void Start() override;

    const Values& Current() const { return values; }
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);
    void SetHaptics(bool on);
    void SetTextScale(float scale);
    // 100% to 125% to 150% and round again.
    void NextTextScale();
    void SetReducedMotion(bool on);
    void SetSafePalette(bool on);
    void SetHighContrast(bool on);

    // Decibels relative to full for a slider position 0..1: 0 at 1, -10 half
    // way, -20 at a quarter, silence (-70) at 0.
    static float SliderDecibels(float position);
    // The audio manager's level for a slider position over the group whose
    // mixer parameter is `parameter`: its authored trim plus SliderDecibels.
    static float MixerLevel(const AudioManager& audio, const char* parameter, float position);

    void SetDifficulty(Difficulty difficulty);
    // For the options page's buttons.
    void SetDifficultyEasy() { SetDifficulty(Difficulty::Easy); }
    void SetDifficultyNormal() { SetDifficulty(Difficulty::Normal); }
    void SetDifficultyHard() { SetDifficulty(Difficulty::Hard); }

    static std::string FilePath();
    static Values Load();
    static bool Save(const Values& values);

private:
    void Apply() const;
    void ShowHaptics() const;
    void ApplyLooks();
    void ApplyMotion();
    void ShowLooks() const;
    void BindSwitch(UIButtonSwitch* control, bool Values::*option, void (GameOptions::*set)(bool));
    void ShowDifficulty() const;

    Values values;
    // The confetti as authored, before reduced motion thins it.
    struct Emission {
        engine::Ref<engine::ParticleSystem> particles;
        int burst = 0;
        float rate = 0;
    };
    std::vector<Emission> confetti;
};
