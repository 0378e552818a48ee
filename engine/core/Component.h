#pragma once
// Base of every component. The world calls the lifecycle hooks in the frame
// order documented in World.h; a component overrides the ones it needs.
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Assert.h"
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

    // Needs an attached component (IsAttached).
    SceneObject& GameObject() const {
        PQ_ASSERT(owner, "GameObject() of a component not attached to an object");
        return *owner;
    }
    // On an object (a component is made first and attached after).
    bool IsAttached() const { return owner != nullptr; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled; }
    // Runs OnEnable / OnDisable when the effective state changes.
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy (kept as a flag, so the
    // frame loop reads it without a call).
    bool IsActiveAndEnabled() const { return activeAndEnabled; }

    // --- Lifecycle hooks ---
    // At creation (or at the object's first activation).
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update and the first FixedUpdate.
    virtual void Start() {}
    // A type that does not override Update or FixedUpdate leaves the frame's
    // lists at its first call, so the frame visits only components with work.
    virtual void Update() { noUpdate = true; }
    // Each physics step, before the simulation advances.
    virtual void FixedUpdate() { noFixedUpdate = true; }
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
    // typeid of the component's own type, kept when it joins its object.
    const std::type_info* DynamicType() const { return dynamicType; }

private:
    friend class World;
    friend class SceneObject;

    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);
    void RefreshActiveAndEnabled();

    SceneObject* owner = nullptr;
    const std::type_info* dynamicType = nullptr;
    size_t worldIndex = 0;
    // Places in the world's lists of per-frame and per-step work (NOT_LISTED when out).
    size_t updateIndex = NOT_LISTED;
    size_t fixedUpdateIndex = NOT_LISTED;
    bool enabled = true;
    bool activeAndEnabled = false;
    bool noUpdate = false;
    bool noFixedUpdate = false;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;
    bool destroying = false;
};

template <class T>
using ComponentRef = Ref<T>;

}  // namespace engine
