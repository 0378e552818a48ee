#include "ui/UILevelLabel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "engine/ui/UIText.h"

void UILevelLabel::OnEnable() {
    if (engine::UIText* label = GameObject().GetComponent<engine::UIText>()) {
        label->SetText("LEVEL " + std::to_string(engine::Settings::GetInt("Level", 0) + 1));
    }
}

ENGINE_REGISTER_COMPONENT(UILevelLabel) {}
