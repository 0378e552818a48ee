/*
 * Works out the player's finishing place when it is enabled and offers it to LevelRecords. The
 * place comes from the prize names together with each racer's name and total, so it needs a
 * GameManager with a player and at least one prize name.
 */
#include "ui/UILevelRecord.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "level/GameManager.h"
#include "race/PlayerController.h"
#include "ui/LevelRecords.h"
#include "ui/RacerStanding.h"

void UILevelRecord::OnEnable() {
    const GameManager* game = GameManager::instance.Get();
    const engine::SceneObject* player = game ? game->player.Get() : nullptr;
    if (!player || game->prizeNames.empty()) return;
    // Knocked out before the race ended: no place on this level.
    if (const PlayerController* own = player->GetComponent<PlayerController>(); own && own->isDead) return;
    std::vector<std::pair<std::string, int>> totals;
    for (const RacerStanding& racer : StandingsOf(*game)) {
        // Racers whose character object is gone have no name to match and are left out.
        if (const engine::SceneObject* character = racer.character.Get()) totals.emplace_back(character->name, racer.total);
    }
    const int place = LevelRecords::FinishPlace(player->name, game->prizeNames, totals);
    const int level = LevelRecords::CurrentMapLevel();
    // Logged only when NotePlace returns true; the level counts from 0, so 2 is logged as level 3.
    if (LevelRecords::NotePlace(level, place)) {
        engine::Log("best place on level " + std::to_string(level + 1) + ": " + Ordinal(place));
    }
}

ENGINE_REGISTER_COMPONENT(UILevelRecord) {}
