#include "ui/UITotalsOverHeads.h"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "engine/camera/CameraSnapshot.h"
#include "level/GameManager.h"
#include "ui/RacerStanding.h"
#include "ui/UIGame.h"

namespace {

// A capital letter of the font the scene's names are drawn with is this
// many ems tall; a name's letters are its characterSize tall.
constexpr float CAP_HEIGHT_EM = 0.73f;
// A name's box reaches this far above and below its middle, in capital heights (its halo too).
constexpr float NAME_HALF_HEIGHT = 0.6f;

engine::RectF Bounds(const engine::Vec2* points, int count) {
    engine::Vec2 low = points[0], high = points[0];
    for (int i = 1; i < count; ++i) {
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    return engine::RectF{low, high - low};
}

struct Head {
    engine::SceneObject* shown = nullptr;
    engine::RectF name;
    engine::RectF total;
};

// What every name of a frame is mapped with: the camera and the canvas size, read once.
struct CanvasView {
    engine::CameraSnapshot camera;
    engine::Vec2 size;
    engine::Vec2 ToCanvas(const engine::Vec3& position) const { return UIGame::WorldToCanvas(camera, size, position); }
};

// Where a name label `width` scene units wide lies on the canvas, as the
// camera sees it; false when it is behind the camera.
bool NameOnCanvas(const CanvasView& view, const engine::SceneObject& name, float width, engine::RectF& out) {
    const engine::Vec3 centre = name.transform.Position();
    if (view.camera.WorldToViewportPoint(centre).z <= 0) return false;
    const engine::TextMesh* text = name.GetComponent<engine::TextMesh>();
    const float size = text ? text->characterSize : 0;
    const engine::Transform& eye = view.camera.Source().GameObject().transform;
    const engine::Vec3 across = eye.Right() * (width * 0.5f);
    const engine::Vec3 up = eye.Up() * (size * NAME_HALF_HEIGHT);
    const engine::Vec2 corners[4] = {view.ToCanvas(centre - across - up), view.ToCanvas(centre - across + up),
                                     view.ToCanvas(centre + across + up), view.ToCanvas(centre + across - up)};
    out = Bounds(corners, 4);
    return true;
}

void Show(engine::SceneObject& total, bool shown) {
    if (total.ActiveSelf() != shown) total.SetActive(shown);
}

}  // namespace

float UITotalsOverHeads::NameWidth::Of(const engine::SceneObject& name) {
    const engine::TextMesh* mesh = name.GetComponent<engine::TextMesh>();
    if (!mesh) return 0;
    if (!measured || mesh->text != text || mesh->characterSize != characterSize) {
        text = mesh->text;
        characterSize = mesh->characterSize;
        width = engine::DefaultFont().TextWidth(text, 1) * characterSize / CAP_HEIGHT_EM;
        measured = true;
    }
    return width;
}

bool UITotalsOverHeads::Overlap(const engine::RectF& a, const engine::RectF& b) {
    const engine::Vec2 aMax = a.Max(), bMax = b.Max();
    return a.min.x < bMax.x && b.min.x < aMax.x && a.min.y < bMax.y && b.min.y < aMax.y;
}

void UITotalsOverHeads::SpreadUp(std::vector<engine::RectF>& wanted, const std::vector<engine::RectF>& fixed, float gap) {
    for (size_t i = 0; i < wanted.size(); ++i) {
        engine::RectF& rect = wanted[i];
        // Each climb clears one rectangle and ends above it, so a pass over all
        // the others that climbs nothing ends the search; at most one climb a rectangle.
        for (size_t climbs = 0; climbs <= fixed.size() + i; ++climbs) {
            bool climbed = false;
            auto clear = [&](const engine::RectF& other) {
                if (!Overlap(rect, other)) return;
                rect.min.y = other.Max().y + gap;
                climbed = true;
            };
            for (const engine::RectF& other : fixed) clear(other);
            for (size_t j = 0; j < i; ++j) clear(wanted[j]);
            if (!climbed) break;
        }
    }
}

void UITotalsOverHeads::Update() {
    const GameManager* game = GameManager::instance.Get();
    const UIGame* pages = UIGame::instance.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!game || !pages || !camera) return;
    const std::vector<RacerStanding> standings = StandingsOf(*game);
    const CanvasView view{engine::CameraSnapshot(*camera), pages->CanvasSize()};
    nameWidths.resize(totals.size());
    std::vector<Head> heads;
    for (size_t i = 0; i < totals.size(); ++i) {
        engine::SceneObject* total = totals[i].Get();
        if (!total) continue;
        const RacerStanding* racer = i < standings.size() ? &standings[i] : nullptr;
        const engine::SceneObject* name = racer ? racer->nameLabel.Get() : nullptr;
        Head head;
        head.shown = total;
        if (!name || racer->down || !NameOnCanvas(view, *name, nameWidths[i].Of(*name), head.name)) {
            Show(*total, false);
            continue;
        }
        Show(*total, true);
        if (engine::UIText* label = total->GetComponentInChildren<engine::UIText>()) {
            label->SetText(std::to_string(racer->total));
            label->color = racer->colour;
        }
        const engine::UIRect* rect = total->GetComponent<engine::UIRect>();
        const engine::Vec2 size = rect ? rect->Size() : engine::Vec2(0, 0);
        head.total = engine::RectF{{head.name.Center().x - size.x * 0.5f, head.name.Max().y + gap}, size};
        heads.push_back(head);
    }
    // The lowest on screen (most often the nearest) keeps its place; the ones above give way.
    std::stable_sort(heads.begin(), heads.end(), [](const Head& a, const Head& b) { return a.total.min.y < b.total.min.y; });
    std::vector<engine::RectF> names, totals;
    for (const Head& head : heads) {
        names.push_back(head.name);
        totals.push_back(head.total);
    }
    SpreadUp(totals, names, gap);
    for (size_t i = 0; i < heads.size(); ++i) {
        if (engine::UIRect* rect = heads[i].shown->GetComponent<engine::UIRect>()) {
            rect->anchoredPosition = totals[i].Center();
        }
    }
}

ENGINE_REGISTER_COMPONENT(UITotalsOverHeads) {
    type.Field("totals", &UITotalsOverHeads::totals).Field("gap", &UITotalsOverHeads::gap);
}
