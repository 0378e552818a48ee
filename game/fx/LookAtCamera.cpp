#include "fx/LookAtCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "level/GameManager.h"

void LookAtCamera::FixedUpdate() {
    const GameManager* game = GameManager::instance.Get();
    const engine::SceneObject* camera = game ? game->vCam.Get() : nullptr;
    if (camera) engine::TweenLookAt(GetTransform(), camera->transform.Position(), 0);
}

ENGINE_REGISTER_COMPONENT(LookAtCamera) {}
