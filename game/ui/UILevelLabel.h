#pragma once
// Shows the level about to be played ("LEVEL 3") on its label whenever it comes on.
#include "engine/core/Component.h"

class UILevelLabel : public engine::Component {
public:
    void OnEnable() override;
};
