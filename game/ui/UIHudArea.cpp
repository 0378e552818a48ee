/*
 * Finds the template for the wanted kind, creates a copy under this area, and gives it its number
 * and position before starting its animation. The item destroys itself at the end, so no reference
 * to it is kept here.
 */
#include "ui/UIHudArea.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "ui/UIGame.h"
#include "ui/UIHudItem.h"

void UIHudArea::Add(int value, engine::Vec2 worldPos, Type type) { Add(value, engine::Vec3(worldPos, 0), type); }

void UIHudArea::Add(int value, const engine::Vec3& worldPos, Type type) {
    const UIGame* game = UIGame::instance.Get();
    // Without a UIGame the item is still created, with the canvas centre as its position.
    const engine::Vec2 canvasPos = game ? game->WorldToCanvas(worldPos) : engine::Vec2(0, 0);
    for (const PrefabInfo& info : prefabInfos) {
        if (info.type != type) continue;
        // The first entry of the type settles the matter: if its template is unset, later entries
        // of the same type are not tried and nothing appears.
        if (!info.prefab.IsSet()) return;
        engine::SceneObject* object = engine::Instantiate(info.prefab, &GameObject());
        UIHudItem* item = object ? object->GetComponent<UIHudItem>() : nullptr;
        if (!item) return;
        item->SetPoint(value);
        if (engine::UIRect* rect = object->GetComponent<engine::UIRect>()) rect->anchoredPosition = canvasPos;
        item->In();
        return;
    }
}

using UIHudAreaType = UIHudArea::Type;
ENGINE_REGISTER_ENUM(UIHudAreaType, {{"AddPoint", UIHudArea::Type::AddPoint}});

using UIHudAreaPrefabInfo = UIHudArea::PrefabInfo;
ENGINE_REGISTER_RECORD(UIHudAreaPrefabInfo) {
    type.Field("type", &UIHudArea::PrefabInfo::type).Field("prefab", &UIHudArea::PrefabInfo::prefab);
}

ENGINE_REGISTER_COMPONENT(UIHudArea) { type.Field("prefabInfos", &UIHudArea::prefabInfos); }
