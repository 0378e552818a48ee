/*
 * Drives the look and the end of one plank. Start makes it transparent, BridgeChangeColor brings
 * in its colours and letter, and the other methods hide it, lower it, fly it to a target or knock
 * it off with physics. Body colours mostly go through TweenBody, which knows the two kinds of
 * plank. Work that finishes later holds a reference and looks the plank up again, since it may
 * have been destroyed meanwhile.
 */
#include "planks/Bridge.h"

#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "level/GameManager.h"

namespace {

constexpr engine::Color CLEAR{0, 0, 0, 0};
// Alpha 255 on a 0-1 scale: the letter is opaque within the first 1/255 of the tween; kept on purpose.
constexpr engine::Color LETTER_BLACK{0, 0, 0, 255};

// A missing object or renderer is passed over, so callers need not test for either.
void TweenRenderer(engine::SceneObject* object, const engine::Color& colour, float duration) {
    engine::MeshRenderer* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer) engine::TweenMaterialColor(*renderer, colour, duration);
}

engine::TextMesh* LetterOf(const engine::ObjectRef& letter) {
    engine::SceneObject* object = letter.Get();
    return object ? object->GetComponent<engine::TextMesh>() : nullptr;
}

}  // namespace

void Bridge::TweenBody(const engine::Color& inner, const engine::Color& outer, float duration) {
    engine::SceneObject* body = bridgeObj.Get();
    if (!body) return;
    // A plank tagged WoodBridge is coloured through two children of its body, child 0 outside and
    // child 1 inside, so their order matters. Any other plank has one renderer on the body itself,
    // and the outer colour goes unused.
    if (GameObject().CompareTag("WoodBridge")) {
        engine::Transform* outside = body->transform.GetChild(0);
        engine::Transform* inside = body->transform.GetChild(1);
        if (inside) TweenRenderer(&inside->Object(), inner, duration);
        if (outside) TweenRenderer(&outside->Object(), outer, duration);
    } else {
        TweenRenderer(body, inner, duration);
    }
}

void Bridge::Start() {
    // Duration 0, unlike the timed fades elsewhere.
    TweenBody(CLEAR, CLEAR, 0);
    if (engine::TextMesh* letter = LetterOf(textLetter)) engine::TweenTextColor(*letter, CLEAR, 0);
}

void Bridge::BridgeChangeColor() {
    TweenBody(bridgeColor, outsideColor, delayChangeColorTime);
    if (engine::TextMesh* letter = LetterOf(textLetter)) engine::TweenTextColor(*letter, LETTER_BLACK, delayChangeColorTime);
}

void Bridge::FlyAndDisappear() {
    engine::SceneObject* target = flyTarget.Get();
    // Without a target nothing starts, and the plank is not destroyed either.
    if (!target) return;
    const GameManager* game = GameManager::instance.Get();
    // Scale, colour and move share delayFlyTime, so they end together; the end of the move is what
    // destroys the plank.
    engine::TweenScale(GetTransform(), game ? game->carryBridgeScaleBack : engine::Vec3(1, 1, 1), delayFlyTime);
    TweenBody(CLEAR, CLEAR, delayFlyTime);
    engine::ObjectRef self(&GameObject());
    engine::TweenMove(GetTransform(), target->transform.Position(), delayFlyTime).OnComplete([self] {
        if (engine::SceneObject* plank = self.Get()) engine::Destroy(plank);
    });
}

void Bridge::KnockOffByCharacter() {
    engine::Rng& rng = engine::Random();
    // Each axis draws its own force between -300 and 300, so planks scatter in different
    // directions.
    const float a = static_cast<float>(rng.Range(-300, 300));
    const float b = static_cast<float>(rng.Range(-300, 300));
    const float c = static_cast<float>(rng.Range(-300, 300));
    const GameManager* game = GameManager::instance.Get();
    engine::SceneObject* heap = game ? game->tempBridgeParentEnv.Get() : nullptr;
    // Leaves its old parent for the shared heap, or for no parent when there is no manager or
    // heap.
    GetTransform().SetParent(heap ? &heap->transform : nullptr, true);
    if (engine::SceneObject* body = bridgeObj.Get()) {
        if (engine::BoxVolume* box = body->GetComponent<engine::BoxVolume>()) box->SetEnabled(true);
        engine::Body* rigid = engine::AddBody(*body);
        if (rigid) rigid->AddForce({a, b, c}, engine::ForceMode::Force);
    }
    if (engine::TextMesh* letter = LetterOf(textLetter)) engine::TweenTextColor(*letter, CLEAR, delayChangeColorTime);
    // Looked up by name: the string must match the one registered at the end of the file, odd
    // spelling included.
    Invoke("BridgeDestorySelf", 3);
}

void Bridge::BridgeDestorySelf() { engine::Destroy(&GameObject()); }

// Only hides the body; the object lives on and its letter is not touched.
void Bridge::BridgeDisapear() { TweenBody(CLEAR, CLEAR, delayChangeColorTime); }

void Bridge::BridgeDown() {
    engine::SceneObject* body = bridgeObj.Get();
    if (!body) return;
    const GameManager* game = GameManager::instance.Get();
    // Despite its name the value is used as a duration, so a larger one lowers the plank more
    // slowly. Without a manager it is 0.
    const float duration = game ? game->bridgeDownSpeed : 0;
    engine::Ref<Bridge> self(this);
    // Only the y of downHeight counts, taken off the current height: from 1 with 0.4 the plank
    // ends at 0.6. A second call lowers it further.
    engine::TweenLocalMoveY(body->transform, body->transform.LocalPosition().y - downHeight.y, duration).OnComplete([self] {
        Bridge* plank = self.Get();
        if (plank) TweenRenderer(plank->bridgeObj.Get(), plank->bridgeColor, 0.8f);
    });
}

engine::Routine Bridge::BridgeDestorySelfThread() {
    // Asked for before the first wait; the co_await after it is what makes this function a
    // coroutine.
    engine::Destroy(&GameObject());
    co_await engine::NextFrame();
}

std::string Bridge::Letter() const {
    const engine::TextMesh* letter = LetterOf(textLetter);
    // An empty result can mean a plank without a letter object or one whose text is empty.
    return letter ? letter->text : std::string();
}

void Bridge::SetLetter(const std::string& text) {
    if (engine::TextMesh* letter = LetterOf(textLetter)) letter->text = text;
}

// Fields and methods are reachable by these strings; Invoke in KnockOffByCharacter relies on one
// of them.
ENGINE_REGISTER_COMPONENT(Bridge) {
    type.Field("bridgeIndex", &Bridge::bridgeIndex)
        .Field("delayTime", &Bridge::delayTime)
        .Field("delayChangeColorTime", &Bridge::delayChangeColorTime)
        .Field("delayFlyTime", &Bridge::delayFlyTime)
        .Field("bridgeColor", &Bridge::bridgeColor)
        .Field("outsideColor", &Bridge::outsideColor)
        .Field("whosProssess", &Bridge::whosProssess)
        .Field("bridgeObj", &Bridge::bridgeObj)
        .Field("destinationObj", &Bridge::destinationObj)
        .Field("textLetter", &Bridge::textLetter)
        .Field("confettiObj", &Bridge::confettiObj)
        .Field("currenBridgeCountInParent", &Bridge::currenBridgeCountInParent)
        .Method("BridgeChangeColor", &Bridge::BridgeChangeColor)
        .Method("FlyAndDisappear", &Bridge::FlyAndDisappear)
        .Method("KnockOffByCharacter", &Bridge::KnockOffByCharacter)
        .Method("BridgeDestorySelf", &Bridge::BridgeDestorySelf)
        .Method("BridgeDisapear", &Bridge::BridgeDisapear)
        .Method("BridgeDown", &Bridge::BridgeDown)
        .Method("BridgeDestorySelfThread", &Bridge::BridgeDestorySelfThread);
}
