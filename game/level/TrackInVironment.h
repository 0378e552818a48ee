#pragma once
// The circle of a circular track: its centre (in the plank holder's local
// space), its sweep and the angle between planks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TrackInVironment : public engine::Component {
public:
    engine::ObjectRef circleCenterPos;
    float radius = 3;
    float angle = 0;
    float totalAngle = 360;
    float angleInterval = 18;
    engine::Vec3 bridgeCircleInterval{0, 0, 0};
};
