/*
 * Refreshes the map from LevelRecords whenever it is enabled, first the cell colours, then the
 * best places.
 */
#include "ui/UILevelMap.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/LevelRecords.h"
#include "ui/RacerStanding.h"

std::string UILevelMap::BestText(int level) const {
    const int best = LevelRecords::BestPlace(level);
    // Zero or less stands for no place yet.
    return best > 0 ? Ordinal(best) : noPlaceText;
}

void UILevelMap::OnEnable() {
    const int current = LevelRecords::CurrentMapLevel();
    // The two lists are walked separately, so their lengths may differ; an unset entry is skipped
    // but keeps its index.
    for (size_t i = 0; i < cells.size(); ++i) {
        // Both numbers count from 0, so a current level of 2 highlights the third cell.
        if (engine::UIImage* cell = cells[i].Get()) cell->color = static_cast<int>(i) == current ? currentColor : otherColor;
    }
    for (size_t i = 0; i < bestLabels.size(); ++i) {
        if (engine::UIText* best = bestLabels[i].Get()) best->SetText(BestText(static_cast<int>(i)));
    }
}

ENGINE_REGISTER_COMPONENT(UILevelMap) {
    type.Field("cells", &UILevelMap::cells)
        .Field("bestLabels", &UILevelMap::bestLabels)
        .Field("currentColor", &UILevelMap::currentColor)
        .Field("otherColor", &UILevelMap::otherColor)
        .Field("noPlaceText", &UILevelMap::noPlaceText);
}
