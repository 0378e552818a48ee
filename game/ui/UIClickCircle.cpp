/*
 * Sends the fade and the scale in together on each Show; either reference may be unset and the
 * other still plays.
 */
#include "ui/UIClickCircle.h"

#include "engine/scene/Reflect.h"
#include "tween/TweenAlpha.h"
#include "tween/TweenScale.h"

void UIClickCircle::Show() {
    if (TweenAlpha* alpha = tweenAlpha.Get()) alpha->ForceIn();
    if (TweenScale* scale = tweenScale.Get()) scale->ForceIn();
}

ENGINE_REGISTER_COMPONENT(UIClickCircle) {
    type.Field("tweenAlpha", &UIClickCircle::tweenAlpha).Field("tweenScale", &UIClickCircle::tweenScale).Method("Show", &UIClickCircle::Show);
}
