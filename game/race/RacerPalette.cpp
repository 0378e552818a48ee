/*
 * Paints one colour set onto everything that shows a racer's colour. Apply walks the set once and
 * hands each colour to the helpers below or to a track component's field; a target that isn't
 * there is skipped and the rest go on. No target is remembered between calls, so a later Apply
 * reaches whatever the level and the panel hold by then.
 */
#include "race/RacerPalette.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UIText.h"
#include "level/EnemyTrack.h"
#include "level/GameManager.h"
#include "level/PlayerTrack.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"

namespace {

void ColourName(const engine::ObjectRef& name, const engine::Color& colour) {
    if (engine::SceneObject* object = name.Get()) {
        if (engine::TextMesh* text = object->GetComponent<engine::TextMesh>()) text->color = colour;
    }
}

// The flag and the body share the racer's material.
void ColourMaterial(int racer, const engine::Color& colour) {
    std::string error;
    // The racer number is part of the path, so racer 2 recolours Materials/Character2. A material
    // that doesn't load is passed over.
    if (auto material = engine::LoadAsset<engine::Material>("Materials/Character" + std::to_string(racer), error)) {
        material->color = colour;
    }
}

// Takes the rival's number, counted from 0 without the player. The panel may have fewer rows than
// the set has colours, hence the range check before the row is read.
void ColourCaption(int rival, const engine::Color& colour) {
    const UIManager* ui = UIManager::instance.Get();
    if (!ui || rival >= static_cast<int>(ui->judgeAnswerList.size())) return;
    const UIAnswerLabel* row = ui->judgeAnswerList[static_cast<size_t>(rival)].Get();
    engine::Transform* caption = row ? row->GetTransform().Find("Name") : nullptr;
    if (engine::UIText* text = caption ? caption->Object().GetComponent<engine::UIText>() : nullptr) text->color = colour;
}

}  // namespace

void RacerPalette::Apply(bool safe) const {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return;
    const std::vector<engine::Color>& colours = safe ? safeColors : standardColors;
    for (size_t i = 0; i < colours.size(); ++i) {
        const engine::Color& colour = colours[i];
        ColourMaterial(static_cast<int>(i), colour);
        // Racer 0 is the player and must leave the loop body here: further down its rival number
        // would be -1.
        if (i == 0) {
            engine::SceneObject* player = game->player.Get();
            if (!player) continue;
            if (PlayerTrack* track = player->GetComponent<PlayerTrack>()) track->playerBridgeColor = colour;
            if (PlayerController* c = player->GetComponent<PlayerController>()) ColourName(c->playerName, colour);
            continue;
        }
        // Rivals sit one place lower in their lists than in the set: colour 3 goes to
        // Materials/Character3, but to caption row 2 and enemyList[2].
        const int rival = static_cast<int>(i) - 1;
        ColourCaption(rival, colour);
        // Checked only after the caption is coloured, so a caption gets its colour even when no
        // rival object stands behind it.
        if (rival >= static_cast<int>(game->enemyList.size())) continue;
        engine::SceneObject* enemy = game->enemyList[static_cast<size_t>(rival)].Get();
        if (!enemy) continue;
        if (EnemyTrack* track = enemy->GetComponent<EnemyTrack>()) track->enemyBridgeColor = colour;
        if (EnemyController* c = enemy->GetComponent<EnemyController>()) ColourName(c->enemyName, colour);
    }
}

ENGINE_REGISTER_COMPONENT(RacerPalette) {
    type.Field("standardColors", &RacerPalette::standardColors).Field("safeColors", &RacerPalette::safeColors);
}
