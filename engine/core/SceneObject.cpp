/*
 * Keeps a scene object's tag, components and active flags in step with its world. Activity changes
 * run in two passes: the first walks the subtree, refreshing cached flags and collecting the
 * objects that flipped; the second reports the components of those objects to the world. SetActive
 * starts this, and so does Transform when an object gets a new parent.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& owner, std::string objectName) : name(std::move(objectName)), world(&owner) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string newTag) {
    if (newTag == tag) return;
    // Runs while `tag` still holds the old value and before newTag is moved from, since Retag is
    // given both.
    world->Retag(this, tag, newTag);
    tag = std::move(newTag);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and concrete type are filled in before Register sees the component, which must not be
    // null.
    raw->owner = this;
    raw->dynamicType = &typeid(*raw);
    raw->RefreshActiveAndEnabled();
    components.push_back(std::move(component));
    world->Register(raw);
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    HierarchyActiveChanged();
}

void SceneObject::CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = activeSelf && parentActive;
    if (now != activeInHierarchy) {
        activeInHierarchy = now;
        for (const auto& c : components) c->RefreshActiveAndEnabled();
        // Parents land before their children, so callbacks run from the top down.
        changed.push_back(this);
    }
    for (Transform* child : transform.Children()) child->Object().CollectActivityChanges(now, changed);
}

void SceneObject::HierarchyActiveChanged() {
    const Transform* parent = transform.Parent();
    const bool parentActive = parent ? parent->Object().ActiveInHierarchy() : true;
    // Flags first, for the whole subtree, so that callbacks see the final state.
    std::vector<SceneObject*> changed;
    CollectActivityChanges(parentActive, changed);
    for (SceneObject* object : changed) {
        // Callbacks may add components; only those present now take part.
        const size_t count = object->components.size();
        // An index stays usable if a callback attaches a component and the vector reallocates.
        for (size_t i = 0; i < count; ++i) {
            Component* c = object->components[i].get();
            if (object->activeInHierarchy) {
                world->ComponentActivated(c);
            } else {
                world->ComponentDeactivated(c);
            }
        }
    }
}

}  // namespace engine
