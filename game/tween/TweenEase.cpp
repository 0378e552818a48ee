// Scene data names the easing of a tween field the way EaseName writes it
// ("OutCubic"); integers keep working for older data.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Reflect.h"
#include "engine/tweening/Ease.h"

namespace {

std::vector<std::pair<std::string, engine::Ease>> EaseNames() {
    std::vector<std::pair<std::string, engine::Ease>> names;
    for (int i = 0; i < engine::EASE_COUNT; ++i) {
        const auto ease = static_cast<engine::Ease>(i);
        names.emplace_back(std::string(engine::EaseName(ease)), ease);
    }
    return names;
}

[[maybe_unused]] const bool easeNamesRegistered = engine::RegisterEnum<engine::Ease>("Ease", EaseNames());

}  // namespace
