#include "ui/RaceFeedback.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "fx/FXRagdoll.h"
#include "level/GameManager.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "ui/UIGame.h"
#include "ui/UIHudArea.h"
#include "ui/UIPopTip.h"

namespace {

int PlanksOf(const engine::SceneObject& character) {
    if (const PlayerController* player = character.GetComponent<PlayerController>()) return player->totalBridge;
    if (const EnemyController* rival = character.GetComponent<EnemyController>()) return rival->totalBridge;
    return 0;
}

// A knocked character's spine is let go to fall; a standing one rides kinematically.
bool IsDown(const engine::ObjectRef& spine) {
    const engine::SceneObject* bone = spine.Get();
    const engine::Body* body = bone ? bone->GetComponent<engine::Body>() : nullptr;
    return body && !body->isKinematic;
}

}  // namespace

void RaceFeedback::AnnounceLevel() {
    const UIGame* pages = UIGame::instance.Get();
    if (UIPopTip* list = pages ? pages->popTipNotification.Get() : nullptr) {
        const int level = engine::Settings::GetInt("Level", 0) + 1;
        list->Add(PopTipType::Level, nlohmann::json{{"level", level}});
        engine::Log("pop tip: LEVEL " + std::to_string(level) + " STARTS");
    }
}

void RaceFeedback::Update() {
    if (!watching) Watch();
    for (Watched& w : watched) Follow(w);
}

void RaceFeedback::Watch() {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return;
    watching = true;
    if (const engine::SceneObject* player = game->player.Get()) {
        const PlayerController* controller = player->GetComponent<PlayerController>();
        watched.push_back({game->player, controller ? controller->playerSpine : engine::ObjectRef(), true, PlanksOf(*player)});
    }
    for (const engine::ObjectRef& rival : game->enemyList) {
        const engine::SceneObject* object = rival.Get();
        const EnemyController* controller = object ? object->GetComponent<EnemyController>() : nullptr;
        if (controller) watched.push_back({rival, controller->enemySpine, false, PlanksOf(*object)});
    }
}

void RaceFeedback::Follow(Watched& w) {
    engine::SceneObject* character = w.character.Get();
    if (!character) return;
    const int planks = PlanksOf(*character);
    if (planks > w.planks) {
        const int gained = planks - w.planks;
        const UIGame* pages = UIGame::instance.Get();
        if (UIHudArea* hud = pages ? pages->areaHud.Get() : nullptr) {
            hud->Add(gained, character->transform.Position() + engine::Vec3(0, hudHeight, 0), UIHudArea::Type::AddPoint);
            engine::Log("hud: + " + std::to_string(gained) + " over " + character->name);
        }
        if (w.isPlayer) {
            Say("RIGHT!");
            Say("+" + std::to_string(gained) + " PLANKS");
        }
    }
    w.planks = planks;
    FXRagdoll* ragdoll = character->GetComponent<FXRagdoll>();
    if (!ragdoll) return;
    const bool down = IsDown(w.spine);
    if (down && !ragdoll->EnableRagdoll()) {
        ragdoll->SetEnableRagdoll(true);
        engine::Log("ragdoll: " + character->name + " limp");
        Say("KNOCKED DOWN!");
    } else if (!down && ragdoll->EnableRagdoll()) {
        ragdoll->SetEnableRagdoll(false);
        engine::Log("ragdoll: " + character->name + " back on its feet");
    }
}

void RaceFeedback::Say(const std::string& text) const {
    const UIGame* pages = UIGame::instance.Get();
    UIPopTip* list = pages ? pages->popTipGeneral.Get() : nullptr;
    if (!list) return;
    list->AddPureText(text);
    engine::Log("pop tip: " + text);
}

ENGINE_REGISTER_COMPONENT(RaceFeedback) {
    type.Field("hudHeight", &RaceFeedback::hudHeight).Method("AnnounceLevel", &RaceFeedback::AnnounceLevel);
}
