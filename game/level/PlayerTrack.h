#pragma once
// The colour of the planks the player lays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PlayerTrack : public engine::Component {
public:
    engine::Color playerBridgeColor;
    engine::ObjectRef playerBrigeStartPos;
};
