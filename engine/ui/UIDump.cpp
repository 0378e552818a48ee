#include "engine/ui/UIDump.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void Describe(const SceneObject& object, const std::string& path, std::string& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const UIText* label : object.GetComponents<UIText>()) {
        if (label->Enabled()) out += path + " " + Quoted(label->text) + "\n";
    }
    for (const Transform* child : object.transform.Children()) {
        Describe(child->Object(), path + "/" + child->Object().name, out);
    }
}

}  // namespace

std::string DescribeUi(const SceneObject& root) {
    std::string out;
    Describe(root, root.name, out);
    return out;
}

std::string DescribeUi(const World& world) {
    std::string out;
    for (const Canvas* canvas : CanvasesInDrawOrder(world)) out += DescribeUi(canvas->GameObject());
    return out;
}

}  // namespace engine
