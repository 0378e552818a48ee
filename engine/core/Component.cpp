/*
 * Turns a component's requests into state changes and into work for the world it lives in, reached
 * through its owner object. Timed sequences and delayed calls are kept by the world's scheduler
 * under the component that asked, so stopping one by name leaves another component's sequence of
 * that name alone. Methods given by name are looked up in the type registry first, and an unknown
 * one is logged and dropped.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return GameObject().transform; }

World& Component::GetWorld() const { return GameObject().GetWorld(); }

void Component::RefreshActiveAndEnabled() {
    const bool was = activeAndEnabled;
    // The flag is a stored answer, so it goes stale unless this runs after each change to
    // `enabled`, the owner or the owner's active state.
    activeAndEnabled = enabled && owner && owner->ActiveInHierarchy();
    // One waiting for its first frame may start now.
    if (activeAndEnabled && !was && !started) owner->GetWorld().startsDue = true;
}

void Component::SetEnabled(bool on) {
    if (on == enabled) return;
    enabled = on;
    RefreshActiveAndEnabled();
    // On an inactive object, or before Awake, only the flags change; no hook runs.
    if (!owner || !owner->ActiveInHierarchy() || !awoken) return;
    if (on) {
        GetWorld().ComponentActivated(this);
    } else if (enabledCalled) {
        // Cleared before the hook, so code called from OnDisable already finds the component
        // marked as disabled.
        enabledCalled = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    if (!owner->ActiveInHierarchy()) {
        Log("a timed sequence cannot start on the inactive object " + owner->name);
        return 0;
    }
    return GetWorld().GetScheduler().Start(this, std::move(routine), std::move(name));
}

RoutineId Component::StartRoutine(std::string_view method) {
    const ComponentType* type = TypeRegistry::Of(*this);
    const MethodBinding* binding = type ? type->FindMethod(method) : nullptr;
    if (!binding || !binding->routine) {
        Log("no timed sequence " + std::string(method) + " on " + owner->name);
        return 0;
    }
    return StartRoutine(binding->routine(*this, {}), std::string(method));
}

void Component::StopRoutine(RoutineId id) { GetWorld().GetScheduler().Stop(id); }

void Component::StopRoutine(std::string_view name) { GetWorld().GetScheduler().Stop(this, name); }

void Component::StopAllRoutines() { GetWorld().GetScheduler().StopAll(this); }

void Component::Invoke(std::string_view method, float delay) {
    const ComponentType* type = TypeRegistry::Of(*this);
    // This lookup only refuses an unknown name at once; the delayed call finds the method by name
    // again.
    const MethodBinding* binding = type ? type->FindMethod(method) : nullptr;
    if (!binding) {
        Log("no method " + std::string(method) + " to invoke on " + owner->name);
        return;
    }
    // The call may outlive both the component and the caller's text, so it holds a weak handle and
    // its own copy of the name. If the component is gone when the delay ends, nothing happens.
    Ref<Component> self(this);
    std::string name(method);
    GetWorld().GetScheduler().Invoke(this, name, delay, [self, name] {
        if (Component* c = self.Get()) CallMethod(*c, name);
    });
}

bool Component::IsInvoking(std::string_view method) const { return GetWorld().GetScheduler().IsInvoking(this, method); }

void Component::CancelInvoke(std::string_view method) { GetWorld().GetScheduler().CancelInvoke(this, method); }

std::string_view Component::TypeName() const {
    const ComponentType* type = TypeRegistry::Of(*this);
    return type ? std::string_view(type->name) : std::string_view();
}

}  // namespace engine
