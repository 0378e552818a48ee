/*
 * Settles bumps between characters and carries out their results. A Contender is a snapshot taken
 * from the live scene, so it must be read before any plank is knocked off. Knocking a rival down
 * switches off its collision volume and animator, lets its spine fall and drops its planks;
 * RestoreRival later puts it back at its start and stands it up. The spine's pose is kept in a
 * component on the spine between the two, and isDead guards against a second knock in the
 * meantime.
 */
#include "planks/Contest.h"

#include "audio/AudioManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxVolume.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"
#include "race/EnemyController.h"
#include "race/Finish.h"
#include "race/RaceCharacter.h"

namespace {

int ChildCount(const engine::ObjectRef& object) {
    const engine::SceneObject* o = object.Get();
    return o ? o->transform.ChildCount() : 0;
}

// Where a spine sat in its character before a knock let it fall, so a reset can put it back.
class SpineRest : public engine::Component {
public:
    engine::Vec3 position{0, 0, 0};
    engine::Quat rotation{1, 0, 0, 0};
};

void SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

Contender ContenderOf(engine::SceneObject& character) {
    const RaceCharacter* c = character.GetComponent<RaceCharacter>();
    // An object without a RaceCharacter contends with zero planks, zero totals and off the
    // platform.
    if (!c) return Contender{};
    return Contender{ChildCount(c->CarryPoint()), c->totalBridge, c->lastRollBridgeCount, c->isInPlatForm};
}

ContestCounts CountsOf(engine::SceneObject& self, engine::SceneObject& other) {
    const Contender s = ContenderOf(self);
    const Contender o = ContenderOf(other);
    return ContestCounts{s.carried, o.carried, s.total, o.total};
}

// Only self's platform flag picks the rule; the other's is ignored. On the track the last roll
// merely breaks ties: totals 12 and 12 with rolls 3 and 5 lose for self, rolls 5 and 5 win, and a
// total of 13 against 12 wins whatever the rolls.
bool SelfWins(const Contender& self, const Contender& other, bool strictOnPlatform) {
    if (self.inPlatForm) return strictOnPlatform ? self.carried > other.carried : self.carried >= other.carried;
    if (self.total > other.total) return true;
    return self.total == other.total && self.lastRoll >= other.lastRoll;
}

void KnockOffCarried(const engine::ObjectRef& carryPoint, std::vector<engine::ObjectRef>& working) {
    engine::SceneObject* carry = carryPoint.Get();
    if (!carry) return;
    // All the planks are collected before the first is knocked off, so a plank leaving the carry
    // point cannot disturb the loop over its children.
    for (engine::Transform* child : carry->transform.Children()) working.emplace_back(&child->Object());
    for (const engine::ObjectRef& plank : working) {
        engine::SceneObject* object = plank.Get();
        if (Bridge* bridge = object ? object->GetComponent<Bridge>() : nullptr) bridge->KnockOffByCharacter();
    }
    // The list belongs to the caller and is used again, so planks left in it would be knocked off
    // a second time by the next call.
    working.clear();
}

void SetCharacterBodyActive(engine::SceneObject& character, bool active) {
    if (engine::BoxVolume* box = character.GetComponent<engine::BoxVolume>()) box->SetEnabled(active);
    if (engine::Animator* animator = character.GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(active);
}

void ThrowSpine(engine::SceneObject& character, const engine::ObjectRef& spine) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("KnockDown");
    // The sound and the lift come before the checks below, so they happen even when there is no
    // spine body to push.
    character.transform.SetPosition(character.transform.Position() + engine::Vec3(0, 0.1f, 0));
    const GameManager* game = GameManager::instance.Get();
    engine::SceneObject* bone = spine.Get();
    engine::Body* body = bone ? bone->GetComponent<engine::Body>() : nullptr;
    if (!body || !game) return;
    // The spine rides along kinematically until the knock lets it fall limp.
    if (!bone->GetComponent<SpineRest>()) {
        // The pose is saved on the first throw only. Later throws find the component and keep that
        // first pose, so a spine that has since moved cannot replace it.
        SpineRest* rest = bone->AddComponent<SpineRest>();
        rest->position = bone->transform.LocalPosition();
        rest->rotation = bone->transform.LocalRotation();
    }
    // A kinematic body does not respond to forces, so the flag must be cleared before the push.
    body->isKinematic = false;
    body->AddForce(engine::Vec3(0, 1, -1) * game->tForce, engine::ForceMode::Force);
}

bool ContestsCount() {
    const GameManager* game = GameManager::instance.Get();
    return game && !game->isRaceOver;
}

bool KnockRivalDown(EnemyController& rival, std::vector<engine::ObjectRef>& working) {
    if (rival.isDead) return false;
    // Set before anything else changes, so a further knock during this one returns false at the
    // check above.
    rival.isDead = true;
    SetShown(rival.enemyName, false);
    SetShown(rival.enemyNationalFlag, false);
    rival.DropPendingRun();
    rival.SetRandomIdleAni();
    SetCharacterBodyActive(rival.GameObject(), false);
    ThrowSpine(rival.GameObject(), rival.enemySpine);
    KnockOffCarried(rival.enemyCarryBridgePos, working);
    // The flag is raised before the game manager judges the runs, so the fallen rival already
    // counts as finished there.
    rival.isCompleteRun = true;
    if (GameManager* game = GameManager::instance.Get()) game->JudgeCharecterIsCompleteRun(&rival.GameObject());
    return true;
}

void StandUp(engine::SceneObject& character) {
    SetCharacterBodyActive(character, true);
    RaceCharacter* racer = character.GetComponent<RaceCharacter>();
    if (!racer) return;
    if (engine::SceneObject* spine = racer->Spine().Get()) {
        if (engine::Body* body = spine->GetComponent<engine::Body>()) {
            // The body goes back to kinematic and loses its speed before the pose is restored, so
            // no motion from the fall carries over.
            body->isKinematic = true;
            body->velocity = engine::Vec3(0, 0, 0);
            body->angularVelocity = engine::Vec3(0, 0, 0);
        }
        // A spine that was never thrown has no saved pose and stays as it is.
        if (const SpineRest* rest = spine->GetComponent<SpineRest>()) {
            spine->transform.SetLocalPosition(rest->position);
            spine->transform.SetLocalRotation(rest->rotation);
        }
    }
    SetShown(racer->NameLabel(), true);
    SetShown(racer->Flag(), true);
    racer->isDead = false;
}

void RestoreRival(EnemyController& rival) {
    if (IsPlaced(rival.GameObject())) return;
    engine::SceneObject& object = rival.GameObject();
    rival.DropPendingRun();
    if (engine::SceneObject* origin = rival.enemyOriginStartPos.Get()) {
        object.transform.SetParent(origin->transform.Parent(), false);
        // The world position is set after the parent changes, so the change of parent cannot shift
        // where the rival ends up.
        object.transform.SetPosition(origin->transform.Position());
    }
    rival.currentPart = 0;
    rival.currnetBridgeIndex = 0;
    rival.targetBridgeIndex = 0;
    rival.totalBridge = 0;
    rival.enemyBridgeStartPos = rival.enemyOriginBridgeStartPos;
    rival.isInPlatForm = false;
    // Standing up comes last: isDead is cleared only when position and counters are back at their
    // starting values.
    StandUp(object);
}
