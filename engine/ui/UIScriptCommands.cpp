// Input-script commands that drive the UI's pointer in headless runs. Points
// are screen pixels from the lower-left corner; each command queues samples
// that the next frame's input step handles.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {

bool ReadFloat(const std::string& text, float& value) {
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// X Y [POINTER]; "" on success, else the reason.
std::string ReadPoint(const std::string& command, const std::vector<std::string>& args, Vec2& point, int& pointer) {
    const std::string usage = command + " needs X Y [POINTER] in screen pixels";
    if (args.size() != 2 && args.size() != 3) return usage;
    if (!ReadFloat(args[0], point.x) || !ReadFloat(args[1], point.y)) return usage;
    pointer = 0;
    if (args.size() == 3) {
        float id = 0;
        // Checked before the cast: a float past the int range does not convert.
        if (!ReadFloat(args[2], id) || id < 0 || id != std::floor(id) || id >= 2147483648.0f) {
            return command + ": the pointer id must be a whole number from 0 to 2147483647";
        }
        pointer = static_cast<int>(id);
    }
    return "";
}

void RegisterPointerCommand(const std::string& name, PointerAction action) {
    InputScript::Register(name, name + " X Y [POINTER]", [name, action](World& world, const std::vector<std::string>& args) {
        Vec2 point;
        int pointer = 0;
        std::string error = ReadPoint(name, args, point, pointer);
        if (error.empty()) UIInputOf(world).Push({action, point, pointer});
        return error;
    });
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

bool RegisterCommands() {
    RegisterPointerCommand("pointer-down", PointerAction::Down);
    RegisterPointerCommand("pointer-move", PointerAction::Move);
    RegisterPointerCommand("pointer-up", PointerAction::Up);
    InputScript::Register("tap", "tap X Y [POINTER]", [](World& world, const std::vector<std::string>& args) {
        Vec2 point;
        int pointer = 0;
        std::string error = ReadPoint("tap", args, point, pointer);
        if (error.empty()) UIInputOf(world).Tap(point, pointer);
        return error;
    });
    // Taps the middle of a named object's rectangle, wherever the layout put it.
    InputScript::Register("tap-on", "tap-on OBJECT NAME", [](World& world, const std::vector<std::string>& args) {
        const std::string name = JoinWords(args);
        if (name.empty()) return std::string("tap-on needs an object name");
        const SceneObject* object = world.Find(name);
        if (!object) return "tap-on: no object named " + name;
        Vec2 point;
        if (!RectCenterOnScreen(*object, point)) return "tap-on: " + name + " is not on a canvas";
        UIInputOf(world).Tap(point);
        return std::string();
    });
    InputScript::Register("screen-size", "screen-size WIDTH HEIGHT", [](World& world, const std::vector<std::string>& args) {
        Vec2 size;
        if (args.size() != 2 || !ReadFloat(args[0], size.x) || !ReadFloat(args[1], size.y) || size.x <= 0 || size.y <= 0) {
            return std::string("screen-size needs WIDTH HEIGHT in pixels, both above 0");
        }
        UIInputOf(world).SetScreenSize(size);
        return std::string();
    });
    // What a phone's browser reports when its own keyboard comes up over the lower screen (or goes).
    InputScript::Register("phone-keyboard", "phone-keyboard up|down", [](World&, const std::vector<std::string>& args) {
        if (args.size() != 1 || (args[0] != "up" && args[0] != "down")) return std::string("phone-keyboard needs up or down");
        TouchKeyboards().SetCoversScreen(args[0] == "up");
        return std::string();
    });
    // Writes the labels on screen to the log, so that a script can expect them.
    InputScript::Register("ui-dump", "ui-dump", [](World& world, const std::vector<std::string>& args) {
        if (!args.empty()) return std::string("ui-dump takes no arguments");
        const std::string text = DescribeUi(world);
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            Log(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        return std::string();
    });
    return true;
}

[[maybe_unused]] const bool registered = RegisterCommands();

}  // namespace

}  // namespace engine
