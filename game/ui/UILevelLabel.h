#pragma once
// Shows the level about to be played ("LEVEL 3", or "ROUND 2 - LEVEL 3" from the second round on) on its label whenever it comes on.
#include "engine/core/Component.h"

class UILevelLabel : public engine::Component {
public:
    void OnEnable() override;
};
