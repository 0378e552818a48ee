#include "race/Characters.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"

engine::Vec3 WalkPoint(engine::SceneObject& plank) {
    Bridge* bridge = plank.GetComponent<Bridge>();
    engine::SceneObject* point = bridge ? bridge->destinationObj.Get() : nullptr;
    return point ? point->transform.Position() : plank.transform.Position();
}

int SlotCount(int part) {
    const GameManager* game = GameManager::instance.Get();
    if (!game || part < 0 || part >= static_cast<int>(game->partBridgeCountToDestination.size())) return 0;
    return game->partBridgeCountToDestination[part];
}

engine::SceneObject* ChildAt(const engine::ObjectRef& parent, int index) {
    engine::SceneObject* holder = parent.Get();
    engine::Transform* child = holder ? holder->transform.GetChild(index) : nullptr;
    return child ? &child->Object() : nullptr;
}

Bridge* BridgeOf(engine::SceneObject* plank) { return plank ? plank->GetComponent<Bridge>() : nullptr; }

void SetAnimatorBool(engine::SceneObject& character, const std::string& name, bool value) {
    if (engine::Animator* animator = character.GetComponentInChildren<engine::Animator>(true)) animator->SetBool(name, value);
}

void PlayAnimatorState(engine::SceneObject& character, const std::string& state) {
    if (engine::Animator* animator = character.GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
}
