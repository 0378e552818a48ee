#pragma once
// The player's options: music and effects volume through the audio manager,
// haptics on or off through the haptic manager, and the difficulty through
// the level controller's rivals' success table. Kept between runs in
// ConfigDir()/options.json, written at each change; applied as the level
// starts, whether or not the options page is ever opened. A missing file
// gives full volume with haptics on; a broken one the same, after one log
// line, and it is left alone until the player changes an option.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/Difficulty.h"

namespace engine {
class UIImage;
class Slider;
class UIText;
}  // namespace engine
class UIButtonSwitch;

class GameOptions : public engine::Component {
public:
    struct Values {
        float musicVolume = 1;
        float effectsVolume = 1;
        bool haptics = true;
        // The rivals' success rate; stored as its name ("Easy", "Normal", "Hard").
        Difficulty difficulty = Difficulty::Normal;
    };

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectsSlider;
    engine::Ref<UIButtonSwitch> hapticsSwitch;
    // Shows "ON" or "OFF".
    engine::Ref<engine::UIText> hapticsLabel;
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
    void ShowDifficulty() const;

    Values values;
};
