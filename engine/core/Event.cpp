/*
 * Delivers an event by resolving each scene listener's target, component and method at the moment
 * of the call, then running the code listeners. Each list is copied just before it is walked, so a
 * code listener added by a scene listener still runs in the same Invoke, while one added by a code
 * listener waits for the next.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

bool AsBool(const MethodArg& arg) {
    if (const bool* b = std::get_if<bool>(&arg)) return *b;
    if (const int* i = std::get_if<int>(&arg)) return *i != 0;
    if (const float* f = std::get_if<float>(&arg)) return *f != 0;
    // Any other kind of argument reads as false, so SetActive with a text argument switches the
    // target off.
    return false;
}

void CallListener(const EventListener& listener, const MethodArg& arg) {
    SceneObject* target = listener.target.Get();
    if (!target) return;
    if (listener.component == "SceneObject") {
        if (listener.method == "SetActive") {
            target->SetActive(AsBool(arg));
        } else {
            Log("event listener: no method " + listener.method + " on SceneObject " + target->name);
        }
        return;
    }
    for (const auto& c : target->Components()) {
        // The first component of that type takes the call, even when the object has several.
        // Returning right after it also means the list is not walked further once the method may
        // have changed it.
        if (c->TypeName() == listener.component) {
            CallMethod(*c, listener.method, arg);
            return;
        }
    }
    Log("event listener: no " + listener.component + " on " + target->name);
}

}  // namespace

void EventBase::InvokeSceneListeners(const MethodArg* dynamicArg) const {
    // A listener may change this event (or destroy its owner); call those present now.
    const std::vector<EventListener> listeners = sceneListeners;
    static const MethodArg NONE;
    for (const EventListener& listener : listeners) {
        CallListener(listener, listener.dynamic ? (dynamicArg ? *dynamicArg : NONE) : listener.arg);
    }
}

void Event::Invoke() {
    InvokeSceneListeners(nullptr);
    const auto listeners = codeListeners;
    for (const auto& listener : listeners) listener();
}

}  // namespace engine
