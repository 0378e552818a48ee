#pragma once
// A filled rectangle, plain or showing a sprite, tinted by its colour. How a
// sprite is drawn (stretched, sliced, the rounded panels of the game's look)
// is the renderer's business; the UI only keeps the name.
#include <string>

#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public UIGraphic {
public:
    // Resource name of the sprite; empty draws a plain rectangle in `color`.
    std::string sprite;
};

}  // namespace engine
