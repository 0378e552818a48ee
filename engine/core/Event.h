#pragma once
// Events a component exposes (a button's onClick, a timer's onDone). Two kinds
// of listeners, called in this order on Invoke:
//   - scene listeners, set in scene data: a target object, a component type
//     name and a registered method name, with an optional fixed argument;
//   - code listeners, added at run time with AddListener.
// A scene listener whose target is gone is skipped. Scene listeners may also
// name the pseudo component "SceneObject" with the method "SetActive" (bool)
// to switch an object on or off without a component of its own.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// The ArgKind matching a method or event argument type.
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, ObjectRef>) return ArgKind::Object;
    else static_assert(std::is_same_v<D, void>, "arguments are bool, int, float, std::string or ObjectRef");
}

// A listener set in scene data.
struct EventListener {
    ObjectRef target;
    // Registered type name of the component on `target` ("SceneObject" for the object itself).
    std::string component;
    std::string method;
    // The fixed argument; unused when `dynamic`.
    MethodArg arg;
    // Receives the value passed to EventT::Invoke instead of `arg`.
    bool dynamic = false;
};

// The scene listeners shared by Event and EventT.
class EventBase {
public:
    // Appends a scene listener (loaders; tests).
    void AddSceneListener(EventListener listener) { sceneListeners.push_back(std::move(listener)); }
    const std::vector<EventListener>& SceneListeners() const { return sceneListeners; }
    // Loaders fill the listeners in place, so references can be bound into them later.
    std::vector<EventListener>& EditSceneListeners() { return sceneListeners; }
    void ClearSceneListeners() { sceneListeners.clear(); }

protected:
    // Calls each scene listener; `dynamicArg` goes to the dynamic ones (none when null).
    void InvokeSceneListeners(const MethodArg* dynamicArg) const;

private:
    std::vector<EventListener> sceneListeners;
};

// An event without argument.
class Event : public EventBase {
public:
    // Scene listeners first, then code listeners, each in the order added.
    void Invoke();
    void AddListener(std::function<void()> listener) { codeListeners.push_back(std::move(listener)); }
    // Removes the code listeners; the scene listeners stay.
    void RemoveAllListeners() { codeListeners.clear(); }
    // Scene and code listeners.
    size_t ListenerCount() const { return SceneListeners().size() + codeListeners.size(); }

private:
    std::vector<std::function<void()>> codeListeners;
};

// An event passing a value (a toggle's bool, a slider's float) to its code
// listeners and to its dynamic scene listeners.
template <class A>
class EventT : public EventBase {
public:
    static constexpr ArgKind ARG_KIND = ArgKindOf<A>();

    // Scene listeners first, then code listeners, each in the order added.
    void Invoke(A value) {
        const MethodArg arg(value);
        InvokeSceneListeners(&arg);
        // A listener may add or remove listeners; this call goes to those present now.
        const auto listeners = codeListeners;
        for (const auto& listener : listeners) listener(value);
    }
    void AddListener(std::function<void(A)> listener) { codeListeners.push_back(std::move(listener)); }
    // Removes the code listeners; the scene listeners stay.
    void RemoveAllListeners() { codeListeners.clear(); }
    size_t ListenerCount() const { return SceneListeners().size() + codeListeners.size(); }

private:
    std::vector<std::function<void(A)>> codeListeners;
};

}  // namespace engine
