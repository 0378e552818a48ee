#pragma once
// On the succeeded page: as it comes on, the player's place in this race
// goes into the level map's records when it beats the best so far.
#include "engine/core/Component.h"

class UILevelRecord : public engine::Component {
public:
    void OnEnable() override;
};
