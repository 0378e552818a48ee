#pragma once
// Fades its object between an out and an in alpha: the alpha group alone when
// the object has one, else the alpha of its image and of its sprite.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIImage.h"
#include "tween/TweenValue.h"

class TweenAlpha : public TweenValue<TweenAlpha, float> {
public:
    TweenAlpha();

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool ignoreTimeScale = true;
    bool triggerOutWhenInComplete = false;

    void Awake() override;
    void Start() override;
    void Switch();
    void SetState(bool value);
    void SetValue(float value);
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Ref<engine::AlphaGroup> canvasGroup;
    engine::Ref<engine::UIImage> image;
    engine::Ref<engine::SpriteRenderer> sprite;
};
