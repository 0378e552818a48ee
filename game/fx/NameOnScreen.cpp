/*
 * Each frame, puts the name back at its authored place, hides it if its racer is out of view, and
 * otherwise shifts it along the camera's right until its estimated width fits the screen.
 * Measurements are in viewport units, where the screen runs from 0 to 1.
 */
#include "fx/NameOnScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/core/Utf8.h"
#include "engine/camera/CameraSnapshot.h"

namespace {

bool InView(const engine::Vec3& viewport) {
    // A point behind the camera can still project into the 0 to 1 range, hence the depth test.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

void NameOnScreen::Start() { authoredLocal = GetTransform().LocalPosition(); }

void NameOnScreen::Update() {
    engine::TextMesh* name = GameObject().GetComponent<engine::TextMesh>();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Transform& own = GetTransform();
    const engine::Transform* racer = own.Parent();
    if (!name || !camera || !racer) return;
    // Undoes the last frame's shift, so shifts do not add up and the name returns once there is
    // room.
    own.SetLocalPosition(authoredLocal);
    const engine::CameraSnapshot view(*camera);
    const engine::Vec3 body = racer->Position() + engine::Vec3(0, racerHeight, 0);
    const bool racerShown = InView(view.WorldToViewportPoint(body));
    name->SetEnabled(racerShown);
    if (!racerShown) return;
    const engine::Vec3 centre = own.Position();
    const engine::Vec3 viewport = view.WorldToViewportPoint(centre);
    const engine::Vec3 right = camera->GetTransform().Right();
    // Viewport width per scene unit along the camera's right, at the name's depth.
    const float perUnit = view.WorldToViewportPoint(centre + right).x - viewport.x;
    if (viewport.z <= 0 || std::abs(perUnit) < 1e-6f) return;
    // Eight letters at size 1 and 0.75 each span 6 units; at 0.05 per unit, half is 0.15. With a
    // margin of 0.02 the centre must lie between 0.17 and 0.83, so one at 0.1 moves by 0.07, or
    // 1.4 units.
    const float half = 0.5f * letterWidth * name->characterSize * static_cast<float>(engine::Utf8Length(name->text)) * std::abs(perUnit);
    const float lowest = edgeMargin + half, highest = 1 - edgeMargin - half;
    // A name wider than the free space stays at its authored place; std::clamp also requires
    // ordered bounds.
    if (lowest > highest) return;
    const float shift = std::clamp(viewport.x, lowest, highest) - viewport.x;
    if (shift != 0) own.SetPosition(centre + right * (shift / perUnit));
}

ENGINE_REGISTER_COMPONENT(NameOnScreen) {
    type.Field("edgeMargin", &NameOnScreen::edgeMargin)
        .Field("letterWidth", &NameOnScreen::letterWidth)
        .Field("racerHeight", &NameOnScreen::racerHeight);
}
