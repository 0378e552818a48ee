#pragma once
// A scene object: name, tag, layer, active flag, a transform with ordered
// children, and components. The world owns it; hold it through ObjectRef.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    std::string name;
    int layer = 0;
    Transform transform{*this};

    World& GetWorld() const { return *world; }

    // --- Activity ---
    bool ActiveSelf() const { return activeSelf; }
    // Place in the world's creation order (smaller = created earlier).
    size_t CreationOrder() const { return worldIndex; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivating ends the timed sequences of every component below.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    const std::string& Tag() const { return tag; }
    // Keeps the world's tag index current.
    void SetTag(std::string newTag);
    // Destroy() was called; the object goes at the end of the frame.
    bool IsDestroying() const { return destroying; }

    // --- Components ---
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (T* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components) {
            if (T* t = ComponentAs<T>(c.get())) found.push_back(t);
        }
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform.Children()) {
            if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent()) {
            if (T* found = t->Object().GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components) {
            if (T* t = ComponentAs<T>(c.get())) found.push_back(t);
        }
        for (Transform* child : transform.Children()) child->Object().CollectInChildren(found, includeInactive);
    }
    // Brings the cached hierarchy flags of this subtree up to date and runs
    // the enable/disable callbacks of the objects whose flag changed.
    void HierarchyActiveChanged();
    void CollectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed);

    World* world;
    std::string tag = "Untagged";
    size_t worldIndex = 0;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    bool keepAcrossLoads = false;
};

}  // namespace engine
