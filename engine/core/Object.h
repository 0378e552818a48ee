#pragma once
// Base of everything the scene owns (objects and components), and the weak,
// generation-checked handles everyone else holds. A handle to something that
// has been destroyed answers "gone" instead of dangling.
#include <cstdint>
#include <type_traits>

#include "engine/core/Assert.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return handleIndex; }
    uint32_t HandleGeneration() const { return handleGeneration; }

    // The live object behind a handle, or nullptr once it is gone.
    static Object* Lookup(uint32_t index, uint32_t generation);

private:
    uint32_t handleIndex = 0;
    uint32_t handleGeneration = 0;
};

// A weak handle to a scene object or a component.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            index = target->HandleIndex();
            generation = target->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr when unset or destroyed.
    T* Get() const { return index ? static_cast<T*>(Object::Lookup(index, generation)) : nullptr; }
    // Reaching through a handle needs a live target: ask Get() or bool first
    // when it may be gone.
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when set to something, alive or not.
    bool IsSet() const { return index != 0; }
    void Reset() { index = generation = 0; }

    bool operator==(const Ref& o) const { return index == o.index && generation == o.generation; }
    bool operator!=(const Ref& o) const { return !(*this == o); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* Live() const {
        T* target = Get();
        PQ_ASSERT(target, "handle used while its target is destroyed or unset");
        return target;
    }

    uint32_t index = 0;
    uint32_t generation = 0;
};

class SceneObject;
using ObjectRef = Ref<SceneObject>;

}  // namespace engine
