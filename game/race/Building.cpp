/*
 * Turns an answer or a carried load into planks laid on a track. New planks are stacked on the
 * carry point, PlanBuild pairs them with places in reverse order, and the character's indices and
 * walk points are set from the plan. The stack must exist before the plan is made, because the
 * plan picks its planks from the carry point's children. LightPlank then runs once per pair, after
 * a delay that grows with the pair's index, colouring the place and sending the carried plank to
 * it.
 */
#include "race/Building.h"

#include "audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"
#include "race/Characters.h"
#include "race/RaceCharacter.h"

namespace {

int ChildCount(const engine::ObjectRef& object) {
    const engine::SceneObject* o = object.Get();
    return o ? o->transform.ChildCount() : 0;
}

void TweenColourOf(engine::SceneObject* object, const engine::Color& colour, float duration) {
    engine::MeshRenderer* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer) engine::TweenMaterialColor(*renderer, colour, duration);
}

// The carried plank takes the character's colour (both parts of a "WoodBridge" one).
void ColourCarried(Bridge& bridge) {
    engine::SceneObject* body = bridge.bridgeObj.Get();
    if (!body) return;
    if (bridge.GameObject().CompareTag("WoodBridge")) {
        engine::Transform* inner = body->transform.GetChild(1);
        engine::Transform* outer = body->transform.GetChild(0);
        if (inner) TweenColourOf(&inner->Object(), bridge.bridgeColor, 0.1f);
        // BuildCarriedStack sets only bridgeColor, so this part takes the outsideColor the plank
        // already has.
        if (outer) TweenColourOf(&outer->Object(), bridge.outsideColor, 0.1f);
    } else {
        TweenColourOf(body, bridge.bridgeColor, 0.1f);
    }
}

}  // namespace

void BuildCarriedStack(const CarriedStackDef& def) {
    GameManager* game = GameManager::instance.Get();
    engine::SceneObject* carry = def.carryPoint.Get();
    if (!game || !carry) return;
    // Counts characters, not bytes, so an accented letter stored in two bytes still gets one
    // plank.
    const int n = engine::Utf8Length(def.letters);
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* plank = engine::Instantiate(game->bridgePrefab, carry);
        Bridge* bridge = plank ? plank->GetComponent<Bridge>() : nullptr;
        if (!bridge) continue;
        bridge->bridgeColor = def.colour;
        plank->transform.SetLocalPosition({0, 0, 0});
        // Plank 0 sits on the carry point itself, and plank 3 is three intervals away from it.
        plank->transform.SetLocalPosition(static_cast<float>(i) * game->carryBridgeInterval);
        ColourCarried(*bridge);
        // Letters go on in reverse because laying starts with the last child. For "CAT" children
        // 0, 1 and 2 bear T, A and C, so the places read C, A, T.
        bridge->SetLetter(engine::Utf8At(def.letters, n - 1 - i));
        engine::SceneObject* letter = bridge->textLetter.Get();
        engine::TextMesh* text = letter ? letter->GetComponent<engine::TextMesh>() : nullptr;
        // Alpha 255 on the 0-1 scale: opaque from the tween's first update.
        if (text) engine::TweenTextColor(*text, engine::Color{0, 0, 0, 255}, 0.2f);
    }
}

BuildPlan PlanBuild(const BuildDef& def) {
    BuildPlan plan;
    plan.start = def.start;
    plan.count = def.count;
    // With 10 slots, start 8 and count 4, the overstep is 2, so 2 planks are laid and End() is 10.
    // If start is already past the slots, as with start 12 and count 3, the overstep is 5 and
    // Laid() is -2: the loop below does not run and End() is still 10.
    if (def.slots < def.start + def.count) plan.overstep = def.start + def.count - def.slots;
    const int laid = plan.Laid();
    for (int s = 0; s < laid; ++s) {
        engine::SceneObject* place = ChildAt(def.holder, def.start + s);
        // With count 4, place 0 takes child 3 and place 1 takes child 2; with an overstep of 2,
        // children 0 and 1 are left over. Children are numbered from 0, so the pairing expects the
        // carry point to hold exactly count planks.
        const engine::ObjectRef carried = ChildAt(def.carryPoint, def.count - 1 - s);
        // A missing place or plank is stored as an empty reference, not skipped, so index s means
        // the same pair in all four lists.
        plan.places.emplace_back(place);
        plan.carried.push_back(carried);
        if (!def.letters.empty()) {
            plan.letters.push_back(engine::Utf8At(def.letters, s));
        } else {
            const Bridge* bridge = BridgeOf(carried);
            plan.letters.push_back(bridge ? bridge->Letter() : std::string());
        }
        plan.walkPoints.push_back(place ? WalkPoint(*place) : engine::Vec3(0, 0, 0));
    }
    return plan;
}

BuildPlan PlanAnswerBuild(RaceCharacter& character, int count, const std::string& letters, const engine::Color& colour) {
    const int start = character.currnetBridgeIndex;
    const int slots = SlotCount(character.currentPart);
    // The total grows by the whole count, overstep included, since contests compare planks won and
    // not planks laid.
    character.totalBridge += count;
    if (slots < start + count) engine::Log("overstepBrigeCount:" + std::to_string(start + count - slots));
    BuildCarriedStack(CarriedStackDef{character.CarryPoint(), letters, colour});
    const BuildPlan plan = PlanBuild(BuildDef{character.PlankHolder(), character.CarryPoint(), start, count, slots, letters});
    MarkPlaces(plan, true);
    // The walk stops at the last slot while the next free index does not: with start 8, count 4
    // and 10 slots, this is 10 and currnetBridgeIndex becomes 12.
    character.targetBridgeIndex = plan.End();
    character.doPathPointArr = plan.walkPoints;
    character.currnetBridgeIndex = start + count;
    return plan;
}

BuildPlan PlanCarriedLaying(RaceCharacter& character) {
    const int carried = ChildCount(character.CarryPoint());
    const int places = ChildCount(character.PlankHolder());
    // The holder's own child count serves as the slot limit here, not the part's table. The empty
    // letters make each place take the letter of its plank.
    const BuildPlan plan = PlanBuild(BuildDef{character.PlankHolder(), character.CarryPoint(), 0, carried, places, std::string()});
    MarkPlaces(plan, false);
    character.targetBridgeIndex = carried;
    character.doPathPointArr = plan.walkPoints;
    character.currnetBridgeIndex = carried;
    return plan;
}

void MarkPlaces(const BuildPlan& plan, bool numbered) {
    for (size_t s = 0; s < plan.places.size(); ++s) {
        Bridge* bridge = BridgeOf(plan.places[s]);
        if (!bridge) continue;
        bridge->SetLetter(plan.letters[s]);
        // Numbers continue from the build's start, so with start 8 the second place gets 9.
        if (numbered) bridge->bridgeIndex = plan.start + static_cast<int>(s);
    }
}

LightDef MakeLight(engine::ObjectRef place, engine::ObjectRef carried, int delayIndex, float moveSpeed,
                   const engine::Color& colour, const std::string& owner) {
    LightDef def;
    def.place = place;
    def.carried = carried;
    def.delayIndex = delayIndex;
    def.moveSpeed = moveSpeed;
    def.colour = colour;
    def.owner = owner;
    return def;
}

// The definition is taken by value so that the routine keeps its own copy across the waits, after
// the caller's has gone.
engine::Routine LightPlank(LightDef def) {
    // Index 0 does not wait for a set time; index 3 at a moveSpeed of 0.2 waits 0.6 seconds, so
    // the places light one after another.
    co_await engine::WaitSeconds(static_cast<float>(def.delayIndex) * def.moveSpeed);
    if (Bridge* place = BridgeOf(def.place)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play("PlankLaid");
        // Colour and owner are stored before the change is started, so it runs with the new
        // values.
        place->bridgeColor = def.colour;
        place->whosProssess = def.owner;
        place->BridgeChangeColor();
    }
    // Looked up only after the delay, since a knock-off may have removed the plank by then; the
    // place is lit either way.
    Bridge* carried = BridgeOf(def.carried);
    if (!carried) co_return;
    carried->flyTarget = def.place;
    carried->FlyAndDisappear();
    co_await engine::NextFrame();
}
