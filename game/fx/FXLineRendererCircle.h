#pragma once
// A flat circle in the object's local x-z plane, drawn by the poly-line
// drawer on the same object as a closed loop.
#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

class FXLineRendererCircle : public engine::Component {
public:
    void OnEnable() override;

    int VertexCount() const { return vertexCount; }
    void SetVertexCount(int value);
    float LineWitdh() const { return lineWidth; }
    void SetLineWitdh(float value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    // The drawer on the same object, looked up on first use.
    engine::LineRenderer* Line();

private:
    friend struct FXLineRendererCircleFields;
    void Rebuild();

    int vertexCount = 40;
    float lineWidth = 0.2f;
    float radius = 2;
    engine::Ref<engine::LineRenderer> line;
};
