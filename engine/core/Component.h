#pragma once
// Base of every component. The world calls the lifecycle hooks in the frame
// order documented in World.h; a component overrides the ones it needs.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/sched/Scheduler.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GameObject() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    // Runs OnEnable / OnDisable when the effective state changes.
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // --- Lifecycle hooks ---
    // At creation (or at the object's first activation).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update and the first FixedUpdate.
    virtual void Start() {}
    virtual void Update() {}
    // Each physics step, before the simulation advances.
    virtual void FixedUpdate() {}
    // Another volume entered a trigger on this object (or this one entered another's).
    virtual void OnTriggerEnter(SceneObject& other) { (void)other; }
    virtual void OnDisable() {}
    // Before the component goes; only if Awake ran.
    virtual void OnDestroy() {}

    // --- Timed sequences ---
    // Runs at once up to the first wait; refused (returns 0) on an inactive object.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    // Starts the sequence registered under `method` for this component's type.
    RoutineId StartRoutine(std::string_view method);
    void StopRoutine(RoutineId id);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // --- Delayed calls ---
    // Calls the registered method `method` after `delay` game seconds.
    void Invoke(std::string_view method, float delay);
    bool IsInvoking(std::string_view method = {}) const;
    // Cancels the delayed calls of `method`, or all of them when empty.
    void CancelInvoke(std::string_view method = {});

    // The registered type name ("" for an unregistered type).
    std::string_view TypeName() const;

private:
    friend class World;
    friend class SceneObject;

    SceneObject* owner = nullptr;
    size_t worldIndex = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
    bool destroying = false;
};

template <class T>
using ComponentRef = Ref<T>;

}  // namespace engine
