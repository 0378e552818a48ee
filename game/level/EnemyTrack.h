#pragma once
// The colour of the planks a rival lays.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class EnemyTrack : public engine::Component {
public:
    engine::Color enemyBridgeColor;
    engine::ObjectRef enemyBrigeStartPos;
};
