/*
 * Approximates a circle with evenly spaced points handed to a line drawer. Enabling the component
 * and each setter lead to Rebuild, which recomputes width and points from the stored values, so
 * there is no partial update to keep in step.
 */
#include "fx/FXLineRendererCircle.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Reflect.h"

void FXLineRendererCircle::OnEnable() {
    // The points stop one step short of a full turn, so the loop flag is what draws the closing
    // segment. Local space makes the circle move and turn with its object.
    if (engine::LineRenderer* drawer = Line()) {
        drawer->loop = true;
        drawer->useWorldSpace = false;
    }
    Rebuild();
}

void FXLineRendererCircle::SetVertexCount(int value) {
    vertexCount = value;
    Rebuild();
}

void FXLineRendererCircle::SetLineWitdh(float value) {
    lineWidth = value;
    Rebuild();
}

void FXLineRendererCircle::SetRadius(float value) {
    radius = value;
    Rebuild();
}

engine::LineRenderer* FXLineRendererCircle::Line() {
    // A failed lookup is not remembered: the search repeats on the next call until a drawer is
    // found.
    if (!line) line = GameObject().GetComponent<engine::LineRenderer>();
    return line.Get();
}

void FXLineRendererCircle::Rebuild() {
    engine::LineRenderer* drawer = Line();
    if (!drawer) return;
    drawer->widthMultiplier = lineWidth;
    drawer->SetPositionCount(vertexCount);
    // Spacing in radians: 40 points give about 0.157, and the last one (i = 39) stands near 6.126,
    // just before the first point comes round again.
    const float step = 6.2831855f / static_cast<float>(vertexCount);
    float theta = 0;
    for (int i = 0; i < drawer->PositionCount(); ++i) {
        drawer->SetPosition(i, engine::Vec3(radius * std::cos(theta), 0, radius * std::sin(theta)));
        theta += step;
    }
}

struct FXLineRendererCircleFields {
    static auto VertexCount() { return &FXLineRendererCircle::vertexCount; }
    static auto LineWidth() { return &FXLineRendererCircle::lineWidth; }
    static auto Radius() { return &FXLineRendererCircle::radius; }
};

ENGINE_REGISTER_COMPONENT(FXLineRendererCircle) {
    type.Field("vertexCount", FXLineRendererCircleFields::VertexCount())
        .Field("lineWidth", FXLineRendererCircleFields::LineWidth())
        .Field("radius", FXLineRendererCircleFields::Radius())
        .Method("SetVertexCount", &FXLineRendererCircle::SetVertexCount)
        .Method("SetLineWitdh", &FXLineRendererCircle::SetLineWitdh)
        .Method("SetRadius", &FXLineRendererCircle::SetRadius);
}
