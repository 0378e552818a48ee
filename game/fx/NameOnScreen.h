#pragma once
// A racer's floating name stays whole on screen: while its racer is in view
// the name slides sideways just enough to keep both ends inside the screen's
// edges, and once the racer itself is out of view the name is hidden, so a
// name is never cut in half at an edge. Works on the TextMesh of its object;
// its racer is the object's parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class NameOnScreen : public engine::Component {
public:
    // Fraction of the screen's width kept free between a name's end and the edge.
    float edgeMargin = 0.02f;
    // Width of the text in scene units per letter, for a capital height of 1.
    float letterWidth = 0.75f;
    // Scene units above the racer's origin that must be in view for its name to show.
    float racerHeight = 1;

    void Start() override;
    void Update() override;

private:
    engine::Vec3 authoredLocal{0, 0, 0};
};
