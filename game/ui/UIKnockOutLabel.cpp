/*
 * Explains the player's knock-out when the label comes on: it follows the player to its
 * KnockOutRecord, takes the knocker's shown name and lets ReasonFor build the sentence from the
 * two recorded contenders. ReasonFor is static and uses only its arguments.
 */
#include "ui/UIKnockOutLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "level/GameManager.h"
#include "planks/KnockOutRecord.h"
#include "race/EnemyController.h"
#include "util/TextUtils.h"

namespace {

// Only 1 is singular, so zero reads "0 PLANKS".
std::string Planks(int count) { return std::to_string(count) + (count == 1 ? " PLANK" : " PLANKS"); }

// The name over the rival's head, as the player knows it.
std::string ShownName(const engine::SceneObject& character) {
    const EnemyController* rival = character.GetComponent<EnemyController>();
    const engine::SceneObject* label = rival ? rival->enemyName.Get() : nullptr;
    const engine::TextMesh* text = label ? label->GetComponent<engine::TextMesh>() : nullptr;
    // Falls back to the object's own name in capitals when the character is no rival, has no name
    // label, or the label is empty.
    return text && !text->text.empty() ? text->text : TextUtils::ToUpper(character.name);
}

}  // namespace

std::string UIKnockOutLabel::ReasonFor(const std::string& knocker, const Contender& winner, const Contender& player) {
    // Returns here, so the tie line below belongs to totals alone. With 3 against 2 carried it
    // reads "KAI CARRIED 3 PLANKS, YOU CARRIED 2".
    if (winner.inPlatForm) return knocker + " CARRIED " + Planks(winner.carried) + ", YOU CARRIED " + std::to_string(player.carried);
    std::string reason = knocker + " HAD " + Planks(winner.total) + ", YOU HAD " + std::to_string(player.total);
    if (winner.total == player.total) reason += "\nA TIE GOES TO THE LONGER LAST ANSWER";
    return reason;
}

void UIKnockOutLabel::OnEnable() {
    engine::UIText* label = GameObject().GetComponent<engine::UIText>();
    const GameManager* game = GameManager::instance.Get();
    if (!label || !game) return;
    const engine::SceneObject* player = game->player.Get();
    const KnockOutRecord* record = player ? player->GetComponent<KnockOutRecord>() : nullptr;
    const engine::SceneObject* knocker = record ? record->knocker.Get() : nullptr;
    // The empty text is set on purpose, to wipe a reason left from an earlier showing. A knocker
    // implies a record, so reading the record here is sound.
    label->SetText(knocker ? ReasonFor(ShownName(*knocker), record->winner, record->player) : std::string());
}

ENGINE_REGISTER_COMPONENT(UIKnockOutLabel) {}
