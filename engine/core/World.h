#pragma once
// The world owns every scene object and runs the frame. One thread; each
// frame, in this order:
//   1. input is read                     (FramePhase::Input systems)
//   2. zero or more fixed physics steps of FIXED_STEP game seconds, each:
//      FixedUpdate of components, then FramePhase::PhysicsStep systems
//      (simulation, then trigger-enter callbacks)
//   3. Start of components not yet started, then Update of every component
//   4. timed sequences and delayed calls that are due
//   5. FramePhase::Animate systems (tweens: the latest started writes last)
//   6. objects marked for destruction are removed; a requested scene load happens
//   7. FramePhase::Draw systems (none when headless)
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/sched/Scheduler.h"

namespace engine {

enum class FramePhase { Input, PhysicsStep, Animate, Draw, Count };

// A subsystem the world ticks at one phase of the frame.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // For PhysicsStep `dt` is the fixed step; otherwise the frame's game time.
    virtual void Tick(FramePhase phase, float dt) = 0;
    // The world is about to remove every object that does not survive a scene load.
    virtual void OnSceneUnload() {}
};

// Reads scene `index` and returns what builds it into the world, or an empty
// function (after logging why) when it cannot be read. Reading comes before
// the current scene goes, so a broken scene file never leaves an empty world.
using SceneBuilder = std::function<void(World& world)>;
using SceneLoader = std::function<SceneBuilder(int index)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the running frame belongs to (the newest one alive).
    static World* Current();

    // --- Objects ---
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Marks the object and its children; they go at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Removes at once, with callbacks (scene unload, tests). An object of this
    // world, never one whose component is in its Start, Update or FixedUpdate
    // (nor an ancestor of it): Destroy() serves there.
    void DestroyImmediate(SceneObject* object);
    // Removes one component at once, with its callbacks; a component of this
    // world, never the one whose Start, Update or FixedUpdate is running.
    void DestroyImmediate(Component* component);
    // A root object that stays when another scene loads (re-parented to the root if needed).
    void KeepAcrossLoads(SceneObject* object);
    // Root objects in creation order.
    std::vector<SceneObject*> Roots() const;
    // First object, in creation order, with this name (active or not).
    SceneObject* Find(std::string_view name) const;
    // Objects with this tag in creation order, without those being destroyed.
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    // The same from the tag index, without a copy; it may hold objects being
    // destroyed (until the end of the frame). Not for "Untagged".
    const std::vector<SceneObject*>& Tagged(std::string_view tag) const;
    size_t ObjectCount() const { return objects.size(); }
    // The components of exact type T, in the order they were attached (active
    // or not), kept up to date as components come and go, so that a system
    // reaches them without walking the scene (the UI finds its canvases so).
    // The first call for a type collects the ones already there.
    template <class T>
    const std::vector<Component*>& ComponentsOfType() const {
        return ComponentsOfType(typeid(T));
    }
    const std::vector<Component*>& ComponentsOfType(const std::type_info& type) const;

    // While a load is open, Awake/OnEnable of new components wait until it
    // closes, so that references between the new objects are set first.
    // Loads nest; every EndLoad closes a BeginLoad.
    void BeginLoad();
    void EndLoad();

    // --- Frame ---
    // Runs steps 1-7 with `realSeconds` of real time since the last frame.
    void Frame(float realSeconds);
    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Scheduler& GetScheduler() { return scheduler; }
    void AddSystem(FramePhase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // A system the world owns and ticks at `phases`; it lives as long as the world.
    template <class T>
    T& Own(std::unique_ptr<T> system, std::initializer_list<FramePhase> phases) {
        T& raw = *system;
        for (FramePhase p : phases) AddSystem(p, &raw);
        ownedSystems.push_back(std::move(system));
        return raw;
    }
    // The owned system of type T, or nullptr.
    template <class T>
    T* FindSystem() const {
        for (const auto& owned : ownedSystems) {
            FrameSystem* system = owned.get();
            // The exact type answers without dynamic_cast's walk of the hierarchy.
            if constexpr (std::is_base_of_v<FrameSystem, T>) {
                if (&typeid(*system) == &typeid(T)) return static_cast<T*>(system);
            }
            if (auto* t = dynamic_cast<T*>(system)) return t;
        }
        return nullptr;
    }

    // --- Scenes ---
    void SetSceneLoader(SceneLoader loader) { sceneLoader = std::move(loader); }
    // Replaces the current scene after this frame.
    void LoadScene(int index) { pendingScene = index; }
    // Replaces the current scene now (boot, tests).
    bool LoadSceneNow(int index);
    int ActiveSceneIndex() const { return activeScene; }
    // Set by whoever builds a scene outside LoadScene (tests, tools).
    void SetActiveSceneIndex(int index) { activeScene = index; }

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component* component);
    void ComponentActivated(Component* component);
    void ComponentDeactivated(Component* component);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void Tick(FramePhase phase, float dt);
    void FlushDestroyed();
    void RemoveNow(SceneObject* object);
    void RemoveComponentNow(Component* component);
    void CollectSubtree(SceneObject* object, std::vector<SceneObject*>& out);
    void UnloadScene();
    // The lowest index of a list that has been emptied since its last compaction.
    struct HoleMark {
        size_t first = SIZE_MAX;
        void At(size_t index) { first = std::min(first, index); }
    };
    // Closes the gaps of every list from its first one on: what comes before
    // keeps its place, so destroying new things costs little in a big scene.
    void CompactComponents();
    template <class List, class Renumber>
    static void CloseHoles(List& list, HoleMark& holes, Renumber renumber);
    void Unindex(Component* component);
    void Retag(SceneObject* object, const std::string& from, const std::string& to);
    void Unlist(Component* component);
    // True while a Start, Update or FixedUpdate of a component on `object` or below it runs.
    bool RunsHookIn(const SceneObject* object) const;

    // Runs `hook` of the listed components present when it began, in
    // creation order; drops those whose type turned out to have no such work.
    template <class Hook>
    void RunListed(std::vector<Component*>& list, HoleMark& holes, size_t Component::*index, bool Component::*noWork,
                   std::vector<const std::type_info*>& typesWithout, Hook hook);

    Time& time;
    Scheduler scheduler;
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Objects by tag, in creation order; the many "Untagged" ones are left out.
    std::map<std::string, std::vector<SceneObject*>, std::less<>> tagIndex;
    std::vector<Component*> components;
    // Only the types someone asked for through ComponentsOfType.
    mutable std::unordered_map<std::type_index, std::vector<Component*>> componentsByType;
    // Components whose type may have per-frame / per-step work, in creation order.
    std::vector<Component*> updaters;
    std::vector<Component*> fixedUpdaters;
    // Types found without an Update / FixedUpdate of their own: their
    // components, present or to come, stay off the lists.
    std::vector<const std::type_info*> typesWithoutUpdate;
    std::vector<const std::type_info*> typesWithoutFixedUpdate;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Component>> pendingAwake;
    std::vector<ObjectRef> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<FrameSystem*> systems[static_cast<int>(FramePhase::Count)];
    std::vector<std::unique_ptr<FrameSystem>> ownedSystems;
    SceneLoader sceneLoader;
    World* previous = nullptr;
    double physicsClock = 0;
    // The component whose Start, Update or FixedUpdate is running, if any
    // (weak: a hook may remove its own component).
    Ref<Component> runningHook;
    int loadDepth = 0;
    int activeScene = -1;
    int pendingScene = -1;
    HoleMark componentHoles, updaterHoles, fixedUpdaterHoles, objectHoles;
    // Something in pendingStart may be able to start (see RunStarts).
    bool startsDue = false;
};

// Free helpers on the current world.
inline void Destroy(SceneObject* object) {
    if (object) object->GetWorld().Destroy(object);
}
inline void Destroy(Component* component) {
    if (component) component->GetWorld().Destroy(component);
}

}  // namespace engine
