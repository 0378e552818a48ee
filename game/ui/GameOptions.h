#pragma once
// The player's options: music and effects volume through the audio manager,
// haptics on or off through the haptic manager. Kept between runs in
// ConfigDir()/options.json, written at each change; applied as the level
// starts, whether or not the options page is ever opened. A missing file
// gives full volume with haptics on; a broken one the same, after one log
// line, and it is left alone until the player changes an option.
//
// A slider's position is a loudness: SliderDecibels maps it onto a curve on
// which every 10 dB down sounds half as loud, and that level is added to the
// mixer's authored trim of the group (music sits 6 dB under the effects)
// before it goes to the audio manager's linear -70..0 dB setters.
#include <string>

#include "engine/core/Component.h"

namespace engine {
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
    };

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> effectsSlider;
    engine::Ref<UIButtonSwitch> hapticsSwitch;
    // Shows "ON" or "OFF".
    engine::Ref<engine::UIText> hapticsLabel;

    void Start() override;

    const Values& Current() const { return values; }
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);
    void SetHaptics(bool on);

    // Decibels relative to full for a slider position 0..1: 0 at 1, -10 half
    // way, -20 at a quarter, silence (-70) at 0.
    static float SliderDecibels(float position);
    // The audio manager's level for a slider position over the group whose
    // mixer parameter is `parameter`: its authored trim plus SliderDecibels.
    static float MixerLevel(const AudioManager& audio, const char* parameter, float position);

    static std::string FilePath();
    static Values Load();
    static bool Save(const Values& values);

private:
    void Apply() const;
    void ShowHaptics() const;

    Values values;
};
