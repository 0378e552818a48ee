#pragma once
// Tints its object between an out and an in colour: the full colour of its
// canvas label, its scene label and its image, each where present.
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tween/TweenValue.h"

class TweenColor : public TweenValue<TweenColor, engine::Color> {
public:
    TweenColor();

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool ignoreTimeScale = true;

    // The targets, each looked up once; nullptr where the object has none.
    engine::UIText* Text();
    engine::TextMesh* TextMeshLabel();
    engine::UIImage* Image();

    void Start() override;
    void Switch();
    void SetState(bool value);
    void SetValue(const engine::Color& value);
    // Shows valueIn / valueOut without touching the state or any tween.
    void SetValueIn() { SetValue(valueIn); }
    void SetValueOut() { SetValue(valueOut); }
    void OnInComplete();
    void OnOutComplete();

private:
    engine::Ref<engine::UIText> text;
    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::UIImage> image;
    bool textLookedUp = false;
    bool textMeshLookedUp = false;
    bool imageLookedUp = false;
};
