/*
 * Writes a count into a text label and forces the icon's tween in when the count falls.
 */
#include "ui/UILifeCounter.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "tween/TweenScale.h"

void UILifeCounter::SetCount(int value) {
    // Compared before `count` is overwritten: 3 to 2 pops, while 0 to 3 or an unchanged value only
    // rewrites the text.
    if (value < count) {
        if (TweenScale* pop = icon.Get()) pop->ForceIn();
    }
    count = value;
    if (engine::UIText* label = text.Get()) label->SetText(std::to_string(value));
}

ENGINE_REGISTER_COMPONENT(UILifeCounter) {
    type.Field("text", &UILifeCounter::text).Field("icon", &UILifeCounter::icon).Method("SetCount", &UILifeCounter::SetCount);
}
