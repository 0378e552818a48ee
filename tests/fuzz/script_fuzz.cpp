// A headless input script: parsed as the runner does.
#include "tests/fuzz/FuzzKit.h"

#include <vector>

#include "engine/input/InputScript.h"

FUZZ_TARGET(script) {
    std::vector<engine::ScriptStep> steps;
    std::string error;
    engine::InputScript::Parse(input, "script.txt", 60, steps, error);
}
