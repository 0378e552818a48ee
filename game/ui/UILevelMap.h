#pragma once
// On the menu: the twelve levels, each with the best place reached on it
// ("1ST", or `noPlaceText` before any), the level the stored level plays
// highlighted. Cell i of the lists is level i + 1; it fills itself each time
// it comes on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
class UIText;
}

class UILevelMap : public engine::Component {
public:
    std::vector<engine::Ref<engine::UIImage>> cells;
    std::vector<engine::Ref<engine::UIText>> bestLabels;
    engine::Color currentColor{1, 0.62f, 0.16f, 1};
    engine::Color otherColor{0, 0, 0, 0.55f};
    std::string noPlaceText = "-";

    void OnEnable() override;
    // What cell `level` says of its best place.
    std::string BestText(int level) const;
};
