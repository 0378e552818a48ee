/*
 * Small helpers shared by the racing characters: safe lookups of planks and slots, animator
 * access, and two looping routines. The lookups answer a missing object with null, zero or a
 * fallback, so callers can chain them without checking each step. The routines write to variables
 * owned by the caller, which must outlive them.
 */
#include "race/Characters.h"

#include "engine/anim/Animator.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"

engine::Vec3 WalkPoint(engine::SceneObject& plank) {
    Bridge* bridge = plank.GetComponent<Bridge>();
    engine::SceneObject* point = bridge ? bridge->destinationObj.Get() : nullptr;
    // A plank without a destination object is walked over at its own position.
    return point ? point->transform.Position() : plank.transform.Position();
}

int SlotCount(int part) {
    const GameManager* game = GameManager::instance.Get();
    // An unknown part has 0 slots, so a plan for it lays nothing: start 0 and count 3 give an
    // overstep of 3.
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

void PlayRandomIdle(engine::SceneObject& character, int& tempRandomIdle) {
    const GameManager* game = GameManager::instance.Get();
    if (!game || game->randomIdleArr.empty()) return;
    // The result is used directly as an index, so the upper bound must be exclusive.
    tempRandomIdle = engine::Random().Range(0, static_cast<int>(game->randomIdleArr.size()));
    PlayAnimatorState(character, game->randomIdleArr[tempRandomIdle]);
}

engine::Routine IdleCycle(engine::SceneObject& character, int& tempRandomIdle, int& ttttt, float& waitTime, float& playTime) {
    // The counter lives with the caller, so a restarted cycle continues towards 1000 from where it
    // stood.
    while (ttttt < 1000) {
        waitTime = engine::Random().Range(2.0f, 4.0f);
        co_await engine::WaitSeconds(waitTime);
        // The flag is off for the 4 to 6 second stretch and on again as a new idle is picked, so a
        // full round lasts about 6 to 10 seconds.
        SetAnimatorBool(character, "IsRandomIdle", false);
        playTime = engine::Random().Range(4.0f, 6.0f);
        co_await engine::WaitSeconds(playTime);
        SetAnimatorBool(character, "IsRandomIdle", true);
        PlayRandomIdle(character, tempRandomIdle);
        ttttt += 1;
    }
    co_await engine::NextFrame();
}

engine::Routine RunClock(float& reckonTimeValue) {
    // The manager is looked up on each pass, so the clock stops when it disappears as well as when
    // isReckonTime is cleared.
    while (GameManager::instance && GameManager::instance->isReckonTime) {
        reckonTimeValue += 0.01f;
        co_await engine::WaitSeconds(0.1f);
    }
    co_await engine::NextFrame();
}
