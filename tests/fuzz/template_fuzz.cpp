// A template file, read into a plan as copying a template does.
#include "tests/fuzz/FuzzKit.h"

#include "engine/scene/ObjectPlan.h"

FUZZ_TARGET(template) {
    std::string error;
    const auto file = engine::ParseJsonText("template.json", input, error);
    if (!file) return;
    try {
        engine::ReadTemplatePlan(*file);
    } catch (const engine::LoadError&) {
    }
}
