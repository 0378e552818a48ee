/*
 * Writes the UI as text by walking each canvas's tree from parent to child and extending the path
 * at every level. Inactive or faded objects end the walk at that point, so their descendants need
 * no check of their own. All output is appended to one string, which keeps the order of the walk.
 */
#include "engine/ui/UIDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // The backslash goes in front and the character itself follows below, whereas a line break
        // is replaced whole, so a label never spills onto a second line.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Placement(const SceneObject& object) {
    RectF r;
    // An object for which no screen rectangle can be found keeps its line, just without the
    // numbers.
    if (!RectOnScreen(object, r)) return "";
    char text[96];
    std::snprintf(text, sizeof text, " [%ld %ld %ld %ld]", std::lround(r.min.x), std::lround(r.min.y), std::lround(r.size.x),
                  std::lround(r.size.y));
    return text;
}

bool IsButton(const SceneObject& object) {
    const Button* button = object.GetComponent<Button>();
    return button && button->Enabled();
}

// A subtree faded out to nothing is not on screen, though active.
bool FadedOut(const SceneObject& object) {
    for (const AlphaGroup* group : object.GetComponents<AlphaGroup>()) {
        // A disabled group hides nothing, whatever its alpha.
        if (group->Enabled() && group->alpha <= 0) return true;
    }
    return false;
}

void Describe(const SceneObject& object, const std::string& path, std::string& out) {
    if (!object.ActiveInHierarchy() || FadedOut(object)) return;
    // An object with both a button and a label gets two lines with the same path, the button
    // first.
    if (IsButton(object)) out += path + " [button]" + Placement(object) + "\n";
    for (const UIText* label : object.GetComponents<UIText>()) {
        if (label->Enabled()) out += path + " " + Quoted(label->text) + Placement(object) + "\n";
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
