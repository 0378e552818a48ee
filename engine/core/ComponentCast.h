#pragma once
// What GetComponent<T> asks of each component: "is it a T?". The answer
// depends only on the component's own type, so it is worked out once per type
// (with dynamic_cast) and then read from a short table keyed by the type's
// identity; the exact type matches without either.
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        // An interface a component may also implement.
        return dynamic_cast<T*>(component);
    } else {
        const std::type_info* type = component->DynamicType();
        if (type == &typeid(T)) return static_cast<T*>(component);
        // Per T: the component types met so far and whether each is a T.
        static std::vector<std::pair<const std::type_info*, bool>> known;
        for (const auto& [seen, isT] : known) {
            if (seen == type) return isT ? static_cast<T*>(component) : nullptr;
        }
        T* cast = dynamic_cast<T*>(component);
        known.emplace_back(type, cast != nullptr);
        return cast;
    }
}

}  // namespace engine
