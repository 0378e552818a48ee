/*
 * Computes world poses from local values through the parent chain and edits the tree of
 * transforms. The world matrix and world rotation are cached separately and rebuilt on read when
 * their dirty flag is set, climbing only as far as the first ancestor with a valid cache. World
 * setters convert into the parent's space and store a local value through Replace, which marks the
 * subtree dirty. Parent pointers and child lists mirror each other, so Detach and SetParent change
 * both.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

const Mat4& Transform::WorldMatrix() const {
    if (worldDirty) {
        // Scale applies first, then rotation, then translation, so the offset is neither scaled
        // nor turned by this transform's own values.
        const Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1), localScale);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

// The parent's matrix is enough here, as an object's own rotation and scale don't move its origin.
Vec3 Transform::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vec3& p) { Replace(localPosition, parent ? parent->InverseTransformPoint(p) : p); }

Quat Transform::Rotation() const {
    if (rotationDirty) {
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        rotationDirty = false;
    }
    return worldRotation;
}

void Transform::SetRotation(const Quat& q) {
    // Takes the parent's turn off the front: under a parent turned 90 degrees about Y, a world
    // turn of 120 about Y is stored as 30.
    Replace(localRotation, glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q));
}

Vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - Position();
    // A target at practically the same point gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

void Transform::Detach() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
    // Forced, because parts of the subtree may already be flagged and would otherwise stop the
    // walk.
    MarkWorldDirty(true);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    // A transform cannot become its own descendant.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // The world pose must be read before Detach, while the old parent chain still defines it.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    Detach();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkWorldDirty(true);
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Divides out the parent's scale per axis: world 6 under a parent of 2 is stored as 3. A
        // zero parent axis can't be divided out, so the world value is stored unchanged.
        localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        // localScale was assigned directly, without Replace, so the caches are marked here.
        MarkWorldDirty();
    }
    // The new ancestors may be active or inactive where the old ones were not. This comes last
    // because it runs callbacks, which then see the finished pose.
    owner->HierarchyActiveChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the size is the last valid slot: among 4 siblings, index 9
    // becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so if this one lacks the rest of the path the loop goes on to
        // the next match.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the parent, so a transform is not a child of itself.
    for (const Transform* t = parent; t; t = t->parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

}  // namespace engine
