#pragma once
// Pulls the race camera back along its authored offset until every racer
// near the one it follows fits across the screen, whatever the screen's
// shape: on a tall phone the start's five lanes are all in view. Racers
// farther than `fitRadius` from the followed point are let go, so one
// runaway rival does not zoom the camera out for the whole race.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class VirtualCamera;
}

class CameraFitRacers : public engine::Component {
public:
    // Scene units on the ground from the followed point within which a racer is kept in view.
    float fitRadius = 12;
    // Scene units kept free beside the outermost racer on either side.
    float margin = 1.6f;
    // The farthest pull-back, as a multiple of the authored offset (1 = none).
    float maxPullBack = 2.2f;
    // Seconds for the camera to go most of the way to a new pull-back.
    float smoothTime = 0.5f;

    void Start() override;
    void Update() override;

    // The pull-back that fits the racers now (1 when they already fit).
    float NeededPullBack() const;
    float PullBack() const { return pullBack; }

private:
    engine::VirtualCamera* Camera() const;

    engine::Vec3 authoredOffset{0, 0, 0};
    float pullBack = 1;
    bool started = false;
    bool snapped = false;
};
