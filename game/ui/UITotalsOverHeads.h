#pragma once
// Each racer's plank total over its name, in its colour: total i of
// `totals` (a rectangle with its label on it or under it) belongs to racer i
// (the player, then the rivals). The labels
// follow the racers' heads on the canvas and show every change of a total at
// once, planks gained or lost. A label never covers another: where a racer's
// total would lie over another total or name, it climbs until it is clear.
// A racer that is down, or behind the camera, shows no total.
//
// The labels sit under an area that covers the canvas (as the HUD does), each
// anchored at the middle, so canvas positions from the middle place them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIGeometry.h"

class UITotalsOverHeads : public engine::Component {
public:
    std::vector<engine::ObjectRef> totals;
    // Canvas units between a total and the name under it, or any label it climbs over.
    float gap = 6;

    void Update() override;

    // Moves each of `wanted` up, in the order given, until it overlaps none
    // of `fixed` and none placed before it, keeping `gap` to what it climbed
    // over. Rectangles that merely touch do not overlap.
    static void SpreadUp(std::vector<engine::RectF>& wanted, const std::vector<engine::RectF>& fixed, float gap);
    static bool Overlap(const engine::RectF& a, const engine::RectF& b);

private:
    // A name's width in scene units, measured again only when its text or size changes.
    struct NameWidth {
        std::string text;
        float characterSize = 0;
        float width = 0;
        bool measured = false;
        float Of(const engine::SceneObject& name);
    };
    // One per total, for the name of the racer it belongs to.
    std::vector<NameWidth> nameWidths;
};
