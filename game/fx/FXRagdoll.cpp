/*
 * Moves a character's bodies between animated and simulated states by walking the rigidbodies
 * list, which FindObjects can fill or the scene data can supply. SetEnableRagdoll is the main
 * switch: it drives the kinematic and trigger setters, turns the animator and rig the opposite
 * way, then drops or restores the loose parts. References that have gone null are skipped
 * throughout, so a partly dismantled character can still be switched.
 */
#include "fx/FXRagdoll.h"

#include "engine/anim/Animator.h"
#include "engine/anim/RigBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "fx/FXUtils.h"

void FXRagdoll::SetIsKinematic(bool value) {
    isKinematic = value;
    for (const engine::Ref<engine::Body>& body : rigidbodies) {
        if (engine::Body* b = body.Get()) b->isKinematic = value;
    }
}

void FXRagdoll::SetIsTrigger(bool value) {
    isTrigger = value;
    for (const engine::Ref<engine::Body>& body : rigidbodies) {
        engine::Body* b = body.Get();
        // Reaches one collider per body, the one GetComponent returns for the body's own object.
        if (engine::Volume* volume = b ? b->GameObject().GetComponent<engine::Volume>() : nullptr) volume->isTrigger = value;
    }
}

void FXRagdoll::SetCollisionDetecionMode(engine::CollisionDetection value) {
    collisionDetecionMode = value;
    for (const engine::Ref<engine::Body>& body : rigidbodies) {
        if (engine::Body* b = body.Get()) b->collisionDetection = value;
    }
}

void FXRagdoll::SetEnableRagdoll(bool value) {
    enableRagdoll = value;
    SetIsKinematic(!value);
    SetIsTrigger(!value);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(!value);
    if (engine::RigBuilder* r = rig.Get()) r->SetEnabled(!value);
    // Parts are dropped after the setters above have run, so one whose body is in rigidbodies is
    // copied with its collider already solid.
    if (value) {
        DetachLooseParts();
        return;
    }
    for (const engine::ObjectRef& part : detachableObjects) {
        if (engine::SceneObject* object = part.Get()) object->SetActive(true);
    }
}

// Stops at the first part that is not active: a second switch-on finds the
// first part already gone and drops nothing more.
void FXRagdoll::DetachLooseParts() {
    for (const engine::ObjectRef& part : detachableObjects) {
        engine::SceneObject* original = part.Get();
        if (!original || !original->ActiveSelf()) return;
        engine::SceneObject* copy = engine::Instantiate(*original, nullptr);
        if (!copy) return;
        // The copy loses its effect component at once, so no timed removal, spin or curve acts on
        // the dropped part.
        if (FXUtils* effect = copy->GetComponent<FXUtils>()) GetWorld().DestroyImmediate(effect);
        // The copy is not in rigidbodies, so SetIsKinematic does not reach it and it has to be
        // made dynamic here.
        if (engine::Body* body = copy->GetComponent<engine::Body>()) body->isKinematic = false;
        // The copy has no parent, so it takes its world pose from the original, which still hangs
        // on the character.
        copy->transform.SetPosition(original->transform.Position());
        copy->transform.SetRotation(original->transform.Rotation());
        // Hiding the original also marks it as dropped. Switching the ragdoll off shows it again,
        // which readies it for the next drop.
        original->SetActive(false);
    }
}

void FXRagdoll::FindObjects() {
    engine::SceneObject* root = rigRoot.Get();
    if (!root) return;
    // Cleared first so that repeated calls do not list a body twice. Without a rigRoot the old
    // list is left as it was.
    rigidbodies.clear();
    for (engine::Body* body : root->GetComponentsInChildren<engine::Body>()) rigidbodies.emplace_back(body);
    if (!animator) animator = GameObject().GetComponent<engine::Animator>();
}

void FXRagdoll::RemoveAll() {
    engine::World& world = GetWorld();
    for (const engine::Ref<engine::Body>& body : rigidbodies) {
        engine::Body* b = body.Get();
        if (!b) continue;
        // The object is taken from the body before anything is destroyed, and the body goes last
        // because it is the way to the other two.
        engine::SceneObject& object = b->GameObject();
        world.DestroyImmediate(object.GetComponent<engine::Volume>());
        world.DestroyImmediate(object.GetComponent<engine::Joint>());
        world.DestroyImmediate(b);
    }
}

ENGINE_REGISTER_COMPONENT(FXRagdoll) {
    type.Field("animator", &FXRagdoll::animator)
        .Field("rig", &FXRagdoll::rig)
        .Field("rigidbodies", &FXRagdoll::rigidbodies)
        .Field("detachableObjects", &FXRagdoll::detachableObjects)
        .Field("rigRoot", &FXRagdoll::rigRoot)
        .Method("SetEnableRagdoll", &FXRagdoll::SetEnableRagdoll)
        .Method("SetIsKinematic", &FXRagdoll::SetIsKinematic)
        .Method("SetIsTrigger", &FXRagdoll::SetIsTrigger)
        .Method("FindObjects", &FXRagdoll::FindObjects)
        .Method("RemoveAll", &FXRagdoll::RemoveAll);
}
