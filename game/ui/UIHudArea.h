#pragma once
// A HUD area on the game's canvas: spawns short-lived items ("+ 5") over a
// point of the scene, from one template per kind of item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/TemplateRef.h"

class UIHudArea : public engine::Component {
public:
    enum class Type { AddPoint = 0 };
    struct PrefabInfo {
        Type type = Type::AddPoint;
        // A UI rectangle with UIHudItem, TweenAlpha, TweenPosition and TweenScale.
        engine::TemplateRef prefab;
    };

    std::vector<PrefabInfo> prefabInfos;

    // An item of `type` showing `value` over the scene point (worldPos, 0).
    void Add(int value, engine::Vec2 worldPos, Type type);
    // The same over any scene point, for items that float over characters.
    void Add(int value, const engine::Vec3& worldPos, Type type);
};
