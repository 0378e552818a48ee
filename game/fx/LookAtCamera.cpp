/*
 * On each fixed step, turns the object to the race camera's present position through a zero-length
 * tween, and leaves its rotation alone without a race or camera.
 */
#include "fx/LookAtCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "fx/RaceView.h"

void LookAtCamera::FixedUpdate() {
    const RaceView* race = RaceView::Current();
    const engine::SceneObject* camera = race ? race->RaceCamera().Get() : nullptr;
    if (camera) engine::TweenLookAt(GetTransform(), camera->transform.Position(), 0);
}

ENGINE_REGISTER_COMPONENT(LookAtCamera) {}
