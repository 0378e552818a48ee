/*
 * Scales a virtual camera's follow offset so that nearby racers fit across the screen. Start keeps
 * the offset as authored; each Update asks NeededPullBack for the multiple that fits the racers
 * now, eases pullBack towards it and writes the scaled offset back. Until Start has found a
 * camera, Update does nothing.
 */
#include "fx/CameraFitRacers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "fx/RaceView.h"

namespace {

// Empty when there is no current race; racers whose objects are gone are skipped.
std::vector<engine::Vec3> RacerPositions() {
    std::vector<engine::Vec3> positions;
    const RaceView* race = RaceView::Current();
    if (!race) return positions;
    for (const engine::ObjectRef& racer : race->Racers()) {
        if (const engine::SceneObject* r = racer.Get()) positions.push_back(r->transform.Position());
    }
    return positions;
}

}  // namespace

engine::VirtualCamera* CameraFitRacers::Camera() const { return GameObject().GetComponent<engine::VirtualCamera>(); }

void CameraFitRacers::Start() {
    if (const engine::VirtualCamera* camera = Camera()) {
        // Update scales from this copy, not from the camera's current offset, so the pull-back
        // cannot compound from frame to frame.
        authoredOffset = camera->followOffset;
        started = true;
    }
}

float CameraFitRacers::NeededPullBack() const {
    const engine::VirtualCamera* camera = Camera();
    const engine::SceneObject* centre = camera ? camera->lookAt.Get() : nullptr;
    const float reach = glm::length(authoredOffset);
    if (!centre || reach <= 0) return 1;
    // Half the screen's width as a slope: sideways units per unit of depth.
    const float halfWidth = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * engine::Camera::Aspect();
    // The view direction is taken as running from the camera's offset back to the followed point.
    const engine::Vec3 forward = -authoredOffset / reach;
    engine::Vec3 right = glm::cross(engine::Vec3(0, 1, 0), forward);
    // An offset straight up or down leaves no sideways direction to measure, so the framing stays
    // as authored.
    if (glm::length(right) < 1e-4f) return 1;
    right = glm::normalize(right);
    const engine::Vec3 middle = centre->transform.Position();
    // Starting from 1 means that racers already in view never draw the camera closer than
    // authored.
    float needed = 1;
    for (const engine::Vec3& racer : RacerPositions()) {
        const engine::Vec3 away = racer - middle;
        if (std::hypot(away.x, away.z) > fitRadius) continue;
        // The absolute value treats left and right alike, since the view is symmetrical.
        const float sideways = std::abs(glm::dot(away, right)) + margin;
        // In view when sideways <= halfWidth * (pullBack * reach + depth beyond the centre).
        const float depth = glm::dot(away, forward);
        // Half-width slope 0.5, sideways 6, depth 2 and reach 8 give (6 / 0.5 - 2) / 8 = 1.25.
        needed = std::max(needed, (sideways / halfWidth - depth) / reach);
    }
    return std::min(needed, maxPullBack);
}

void CameraFitRacers::Update() {
    engine::VirtualCamera* camera = Camera();
    if (!started || !camera) return;
    const float target = NeededPullBack();
    // Unscaled time keeps the easing at its normal pace when the game's time scale changes.
    const float dt = engine::GetTime().unscaledDeltaTime;
    // Most of the way (about 86%) in smoothTime, whatever the frame rate.
    const float follow = smoothTime > 0 ? 1 - std::exp(-2 * dt / smoothTime) : 1;
    // The first framing is taken at once: the level opens with every racer in view.
    pullBack = snapped ? pullBack + (target - pullBack) * follow : target;
    snapped = true;
    camera->followOffset = authoredOffset * pullBack;
}

ENGINE_REGISTER_COMPONENT(CameraFitRacers) {
    type.Field("fitRadius", &CameraFitRacers::fitRadius)
        .Field("margin", &CameraFitRacers::margin)
        .Field("maxPullBack", &CameraFitRacers::maxPullBack)
        .Field("smoothTime", &CameraFitRacers::smoothTime);
}
