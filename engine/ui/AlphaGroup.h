#pragma once
// Fades and gates a whole UI subtree at once: every graphic below draws with
// its alpha multiplied by the group's (and by the groups above it), and the
// group can make the subtree ignore the pointer or refuse interaction.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class AlphaGroup : public Component {
public:
    // 0 (invisible) to 1; multiplies down the hierarchy.
    float alpha = 1;
    // Buttons, sliders and other controls below react only while true.
    bool interactable = true;
    // False lets pointer events pass through the graphics below to what lies under them.
    bool blocksRaycasts = true;
    // The groups above stop counting from this group down.
    bool ignoreParentGroups = false;
};

// --- Effective values for an object: every enabled group on it and above ---

// The product of the alphas (1 without groups).
float EffectiveAlpha(const SceneObject& object);
// False when any group says not interactable.
bool GroupsAllowInteraction(const SceneObject& object);
// False when any group lets pointer events through.
bool GroupsBlockRaycasts(const SceneObject& object);

}  // namespace engine
