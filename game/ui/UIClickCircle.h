#pragma once
// A circle that fades and scales in from its out values every time it shows.
#include "engine/core/Component.h"

class TweenAlpha;
class TweenScale;

class UIClickCircle : public engine::Component {
public:
    engine::Ref<TweenAlpha> tweenAlpha;
    engine::Ref<TweenScale> tweenScale;

    void Show();
};
