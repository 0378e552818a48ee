#pragma once
// A JSON summary of the world for the headless runner's --dump-state and for
// scenario tests: the scene index, the frame, and every object with its tag,
// activity, world position and components, children nested.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;

nlohmann::ordered_json DumpWorld(const World& world);

// Adds a named section to every summary (the game's prompt, labels and pages),
// written after the objects; a later section of the same name replaces it.
using DumpSection = std::function<nlohmann::ordered_json(const World& world)>;
void AddDumpSection(std::string name, DumpSection section);

}  // namespace engine
