/*
 * Looks the player's name up among the prize names on each enable and shows the matching title.
 */
#include "ui/UIPlaceLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIText.h"
#include "level/GameManager.h"

std::string UIPlaceLabel::TitleFor(const std::string& player, const std::vector<std::string>& podium) {
    static const char* const TITLES[] = {"YOU WIN!", "2ND PLACE!", "3RD PLACE!"};
    for (std::size_t place = 0; place < podium.size() && place < 3; ++place) {
        // Places count from 0, so a name found at index 1 reads "2ND PLACE!". An empty name
        // matches nothing, which gives a missing player object "RACE OVER" even if a podium entry
        // is empty.
        if (!player.empty() && podium[place] == player) return TITLES[place];
    }
    return "RACE OVER";
}

void UIPlaceLabel::OnEnable() {
    const GameManager* game = GameManager::instance.Get();
    engine::UIText* label = GameObject().GetComponent<engine::UIText>();
    if (!game || !label) return;
    const engine::SceneObject* player = game->player.Get();
    label->SetText(TitleFor(player ? player->name : std::string(), game->prizeNames));
}

ENGINE_REGISTER_COMPONENT(UIPlaceLabel) {}
