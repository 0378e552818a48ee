/*
 * Lays out a subtree depth first: the recursion finishes the active children before the object's
 * own controllers run. Both passes collect handles first and resolve each one just before use, so
 * a RebuildLayout call that destroys something further down the list leaves an empty handle to
 * skip.
 */
#include "engine/ui/Layout.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace engine {

void RebuildLayoutImmediate(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    // A controller may add or remove children; walk the ones present now, by handle.
    std::vector<ObjectRef> children;
    for (Transform* child : root.transform.Children()) children.emplace_back(&child->Object());
    for (const ObjectRef& child : children) {
        if (SceneObject* c = child.Get()) RebuildLayoutImmediate(*c);
    }
    // Collected before the first rebuild, since running a controller inside the loop over
    // Components() could change that list.
    std::vector<Ref<Component>> controllers;
    for (const auto& c : root.Components()) {
        if (dynamic_cast<ILayoutController*>(c.get())) controllers.emplace_back(c.get());
    }
    for (const Ref<Component>& c : controllers) {
        Component* component = c.Get();
        if (component && component->IsActiveAndEnabled()) dynamic_cast<ILayoutController*>(component)->RebuildLayout();
    }
}

void RebuildLayoutImmediate(UIRect& root) { RebuildLayoutImmediate(root.GameObject()); }

}  // namespace engine
