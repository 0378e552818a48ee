/*
 * Works out, for one object, what the enabled groups on it and its ancestors add up to. One upward
 * walk serves three queries: the alpha query multiplies its way along the chain, while the two
 * yes/no queries end at the first group that says no. Nothing is cached, so each call walks the
 * hierarchy again.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace {

// Calls `visit` with each enabled group from `object` upwards until a group
// that ignores its parents; `visit` returns false to stop early.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform; t; t = t->Parent()) {
        bool stop = false;
        for (AlphaGroup* group : t->Object().GetComponents<AlphaGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, because the other groups on this same object still count: alphas
            // 0.5 and 0.8 side by side give 0.4 even when the first ignores its parents.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const AlphaGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const AlphaGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const AlphaGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

ENGINE_REGISTER_COMPONENT(AlphaGroup) {
    type.Field("alpha", &AlphaGroup::alpha)
        .Field("interactable", &AlphaGroup::interactable)
        .Field("blocksRaycasts", &AlphaGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &AlphaGroup::ignoreParentGroups);
}

}  // namespace engine
