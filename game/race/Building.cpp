#include "race/Building.h"

#include "audio/AudioManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"
#include "race/Characters.h"

namespace {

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
    const int n = engine::Utf8Length(def.letters);
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* plank = engine::Instantiate(game->bridgePrefab, carry);
        Bridge* bridge = plank ? plank->GetComponent<Bridge>() : nullptr;
        if (!bridge) continue;
        bridge->bridgeColor = def.colour;
        plank->transform.SetLocalPosition({0, 0, 0});
        plank->transform.SetLocalPosition(static_cast<float>(i) * game->carryBridgeInterval);
        ColourCarried(*bridge);
        bridge->SetLetter(engine::Utf8At(def.letters, n - 1 - i));
        engine::SceneObject* letter = bridge->textLetter.Get();
        engine::TextMesh* text = letter ? letter->GetComponent<engine::TextMesh>() : nullptr;
        // Alpha 255 on the 0-1 scale: opaque from the tween's first update.
        if (text) engine::TweenTextColor(*text, engine::Color{0, 0, 0, 255}, 0.2f);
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

engine::Routine LightPlank(LightDef def) {
    co_await engine::WaitSeconds(static_cast<float>(def.delayIndex) * def.moveSpeed);
    if (Bridge* place = BridgeOf(def.place)) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play("PlankLaid");
        place->bridgeColor = def.colour;
        place->whosProssess = def.owner;
        place->BridgeChangeColor();
    }
    Bridge* carried = BridgeOf(def.carried);
    if (!carried) co_return;
    carried->flyTarget = def.place;
    carried->FlyAndDisappear();
    co_await engine::NextFrame();
}
