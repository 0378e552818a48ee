/*
 * Turns changes in the racers' state into messages, HUD numbers and ragdoll switches. It polls:
 * Update first collects the characters once a GameManager exists, then compares each one's plank
 * total and spine body with what was seen last. Only differences produce feedback, so the
 * remembered values in Watched must be brought up to date on each pass. AnnounceLevel stands apart
 * from this and is called by name through its registration.
 */
#include "ui/RaceFeedback.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "fx/FXRagdoll.h"
#include "level/GameManager.h"
#include "race/PlayerController.h"
#include "race/RaceCharacter.h"
#include "ui/UIGame.h"
#include "ui/UIHudArea.h"
#include "ui/UIPopTip.h"

namespace {

engine::Body* BodyOf(const engine::ObjectRef& bone) {
    const engine::SceneObject* object = bone.Get();
    return object ? object->GetComponent<engine::Body>() : nullptr;
}

}  // namespace

int RaceFeedback::Watched::Planks() const {
    const RaceCharacter* c = racer.Get();
    return c ? c->totalBridge : 0;
}

void RaceFeedback::AnnounceLevel() {
    const UIGame* pages = UIGame::instance.Get();
    if (UIPopTip* list = pages ? pages->popTipNotification.Get() : nullptr) {
        // The stored level counts from 0 and the message from 1, so a stored 4 is announced as
        // level 5.
        const int level = engine::Settings::GetInt("Level", 0) + 1;
        list->Add(PopTipType::Level, nlohmann::json{{"level", level}});
        engine::Log("pop tip: LEVEL " + std::to_string(level) + " STARTS");
    }
}

void RaceFeedback::Update() {
    // Tried again each frame until a GameManager is there; after that the list is not rebuilt.
    if (!watching) Watch();
    for (Watched& w : watched) Follow(w);
}

void RaceFeedback::Watch() {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // Set before the characters are looked at, so one that is missing now, or has no
    // RaceCharacter, is left out for good.
    watching = true;
    std::vector<engine::ObjectRef> characters{game->player};
    characters.insert(characters.end(), game->enemyList.begin(), game->enemyList.end());
    for (const engine::ObjectRef& character : characters) {
        engine::SceneObject* object = character.Get();
        if (!object) continue;
        Watched w;
        w.character = character;
        RaceCharacter* racer = object->GetComponent<RaceCharacter>();
        if (!racer) continue;
        w.racer = racer;
        w.isPlayer = object->GetComponent<PlayerController>() != nullptr;
        w.spine = BodyOf(racer->Spine());
        w.ragdoll = object->GetComponent<FXRagdoll>();
        // The total at first sight is the baseline, so planks a character already has are not
        // announced as a gain.
        w.planks = w.Planks();
        watched.push_back(w);
    }
}

void RaceFeedback::Follow(Watched& w) {
    engine::SceneObject* character = w.character.Get();
    if (!character) return;
    const int planks = w.Planks();
    // Only a rise is shown. Going from 8 to 3 is silent but still lowers the baseline below, so a
    // following 5 shows as a gain of 2.
    if (planks > w.planks) {
        const int gained = planks - w.planks;
        const UIGame* pages = UIGame::instance.Get();
        if (UIHudArea* hud = pages ? pages->areaHud.Get() : nullptr) {
            hud->Add(gained, character->transform.Position() + engine::Vec3(0, hudHeight, 0), UIHudArea::Type::AddPoint);
            engine::Log("hud: + " + std::to_string(gained) + " over " + character->name);
        }
        if (w.isPlayer) {
            Say("RIGHT!");
            std::string planksLine = "+";
            planksLine += std::to_string(gained);
            planksLine += " PLANKS";
            Say(planksLine);
        }
    }
    // Must run on every pass, before the ragdoll check can return early; otherwise the same gain
    // would be announced again next frame.
    w.planks = planks;
    FXRagdoll* ragdoll = w.ragdoll.Get();
    if (!ragdoll) return;
    // A knocked character's spine is let go to fall; a standing one rides kinematically.
    const engine::Body* spine = w.spine.Get();
    // A character without a spine body counts as standing, so it is never made limp here.
    const bool down = spine && !spine->isKinematic;
    // Comparing with the ragdoll's own state makes each fall and each recovery act once, not on
    // every frame it lasts. The message comes up for rivals too, not just for the player.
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
    // Without a list there is no log line either, so a logged tip is one that was handed to a
    // list.
    if (!list) return;
    list->AddPureText(text);
    engine::Log("pop tip: " + text);
}

ENGINE_REGISTER_COMPONENT(RaceFeedback) {
    type.Field("hudHeight", &RaceFeedback::hudHeight).Method("AnnounceLevel", &RaceFeedback::AnnounceLevel);
}
