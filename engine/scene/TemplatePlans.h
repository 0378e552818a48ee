#pragma once
// Template files, and the scene file read last, used again and again are read
// into a plan once, then copied for each use: the plan's objects are copied as they stand and each component is
// made afresh with the values its file gave it read again, so no copy walks
// the file, checks its keys or looks up its ids and inner templates again.
// References are bound to the copy's own objects as the file bound them.
#include <string>

#include "engine/scene/ObjectPlan.h"

namespace engine {

// A fresh plan of template NAME (assets/templates/NAME.json). The first two
// calls read the file (the first builds from that reading, so a template
// placed once is never copied); later ones copy what the second read while the
// file stays cached (see ClearResourceCache). Throws LoadError, as
// ReadTemplatePlan does, and a broken template is read (and reported) again at
// the next call.
Plan TemplatePlanCopy(const std::string& name);

// A fresh plan of the scene file at PATH. The scene read last is kept as a
// template is (its file, and its plan from its second use on), so a level
// played again (a retry, the balance plays) is not read again; any other
// scene replaces it. Throws LoadError with the reason the file cannot be read
// or is broken.
Plan ScenePlanCopy(const std::string& path);
// Drops the scene kept by ScenePlanCopy (ClearResourceCache calls it).
void ForgetLastScene();

// A copy of `plan`, which came from ReadTemplatePlan or ReadScenePlan and has
// not been built.
Plan CopyPlan(const Plan& plan);

}  // namespace engine
