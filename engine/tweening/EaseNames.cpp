// Scene data names an easing the way EaseName writes it ("OutCubic");
// integers keep working for older data.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Reflect.h"
#include "engine/tweening/Ease.h"

namespace engine {

namespace {

std::vector<std::pair<std::string, Ease>> EaseNames() {
    std::vector<std::pair<std::string, Ease>> names;
    for (int i = 0; i < EASE_COUNT; ++i) {
        const auto ease = static_cast<Ease>(i);
        names.emplace_back(std::string(EaseName(ease)), ease);
    }
    return names;
}

[[maybe_unused]] const bool easeNamesRegistered = RegisterEnum<Ease>("Ease", EaseNames());

}  // namespace

}  // namespace engine
