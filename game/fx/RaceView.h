#pragma once
// What the camera and label effects read of the race in play: the race's
// camera and the racers. The level controller is the view; effects sit below
// the level folder and read the race only through this.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
}

class RaceView {
public:
    // The race's virtual camera (unset when the level has none).
    virtual engine::ObjectRef RaceCamera() const = 0;
    // Every racer: the player first, then the rivals in their order.
    virtual std::vector<engine::ObjectRef> Racers() const = 0;

    // The view of the level in play; nullptr before one opens or once its owner is gone.
    static const RaceView* Current();
    // `owner` is the component the view lives on; the view lasts while it does.
    static void Open(engine::Component& owner, const RaceView& view);
    // Closes `view` if it is the current one.
    static void Close(const RaceView& view);

protected:
    ~RaceView() = default;
};
