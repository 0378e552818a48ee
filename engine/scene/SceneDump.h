#pragma once
// A JSON summary of the world for the headless runner's --dump-state and for
// scenario tests: the scene index, the frame, and every object with its tag,
// activity, world position and components, children nested.
#include <nlohmann/json.hpp>

namespace engine {

class World;

nlohmann::ordered_json DumpWorld(const World& world);

}  // namespace engine
