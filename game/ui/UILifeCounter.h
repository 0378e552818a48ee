#pragma once
// A number with an icon that pops whenever the number drops.
#include "engine/core/Component.h"

namespace engine {
class UIText;
}
class TweenScale;

class UILifeCounter : public engine::Component {
public:
    engine::Ref<engine::UIText> text;
    engine::Ref<TweenScale> icon;

    int Count() const { return count; }
    void SetCount(int value);

private:
    int count = 0;
};
