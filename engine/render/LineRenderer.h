#pragma once
// A poly-line drawer: a ribbon of `widthMultiplier` world units through its
// points, facing the camera. Points are in the object's own space unless
// `useWorldSpace`; `loop` joins the last point back to the first.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer : public Component {
public:
    bool loop = false;
    bool useWorldSpace = true;
    float widthMultiplier = 1;
    Color color{1, 1, 1, 1};

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin, or drops points from the end; a negative count empties the line.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored on writes and read as the origin.
    void SetPosition(int index, const Vec3& point);
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& Positions() const { return positions; }

private:
    std::vector<Vec3> positions;
    friend struct LineRendererFields;
};

}  // namespace engine
