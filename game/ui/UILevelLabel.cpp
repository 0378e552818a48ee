/*
 * Reads the stored level afresh each time it is enabled, 0 when none is stored, and shows the
 * caption LevelCaption makes of it.
 */
#include "ui/UILevelLabel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "engine/ui/UIText.h"
#include "level/GameManager.h"

void UILevelLabel::OnEnable() {
    if (engine::UIText* label = GameObject().GetComponent<engine::UIText>()) {
        label->SetText(LevelCaption(engine::Settings::GetInt("Level", 0)));
    }
}

ENGINE_REGISTER_COMPONENT(UILevelLabel) {}
