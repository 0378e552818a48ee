#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// world-space views computed through the parent chain. Children are ordered
// and addressed by index.
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *owner; }

    // --- Local values ---
    // Setting the value a transform already holds, bit for bit, changes
    // nothing: its subtree's world values stay cached and the physics sees
    // no move (a name set back to its place every frame costs nothing).
    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vec3& p) { Replace(localPosition, p); }
    const Quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& q) { Replace(localRotation, glm::normalize(q)); }
    // Euler degrees, each read back in [0, 360).
    Vec3 LocalEulerAngles() const { return EulerFromQuat(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { Replace(localRotation, QuatFromEuler(degrees)); }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vec3& s) { Replace(localScale, s); }

    // --- World values ---
    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    // World scale as the product of the chain's scales (exact without skew).
    Vec3 LossyScale() const;
    // Kept from the last read until this transform or an ancestor changes.
    Mat4 LocalToWorld() const { return WorldMatrix(); }
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    // Turns so that Forward() points at `target` (world), with `up` as up.
    void LookAt(const Vec3& target, const Vec3& up = Vec3(0, 1, 0));

    // --- Hierarchy ---
    Transform* Parent() const { return parent; }
    // Re-parents (nullptr = root). keepWorld keeps the world position,
    // rotation and scale; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    // nullptr when the index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by name or slash-separated path ("Holder/Plank 3").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    // --- For the physics, which reads the poses of only the objects that moved ---
    // Whether this transform or an ancestor may have changed since MarkSeen
    // (a new transform has).
    bool MovedSinceSeen() const { return movedSinceSeen; }
    // The physics has read the world pose as it stands, and with it the poses
    // of the ancestors.
    void MarkSeen() const {
        for (const Transform* t = this; t && t->movedSinceSeen; t = t->parent) t->movedSinceSeen = false;
    }

private:
    friend class SceneObject;
    friend class World;
    void Detach();
    const Mat4& WorldMatrix() const;
    // Sets a local value and marks the subtree moved, unless `field` already
    // holds `value` bit for bit (a plain == would take -0 for 0 and never
    // take a NaN for itself).
    template <class T>
    void Replace(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        MarkWorldDirty();
    }
    // The cached world matrix and rotation of this subtree are out of date,
    // and it has moved. A dirty (or moved) transform's descendants are all
    // dirty (or moved) too, so the walk stops at the first one with all three
    // set unless `force` (a subtree that moved under another parent).
    void MarkWorldDirty(bool force = false) {
        if (worldDirty && rotationDirty && movedSinceSeen && !force) return;
        worldDirty = rotationDirty = movedSinceSeen = true;
        for (Transform* child : children) child->MarkWorldDirty(force);
    }

    SceneObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition{0, 0, 0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1, 1, 1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable bool worldDirty = true;
    mutable bool rotationDirty = true;
    mutable bool movedSinceSeen = true;
};

}  // namespace engine
