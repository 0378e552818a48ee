/*
 * Builds the small scenes that UI tests act on and records the pointer events their objects
 * receive. A test makes a canvas, hangs rectangles below it from a RectDef, often one made by At
 * or Stretch, and works with the plain pointers it gets back, which it never deletes. Recorders
 * write into a log that belongs to the test, and several can share one log to show the order of
 * events across objects.
 */
#pragma once
// Small builders for UI tests: a canvas and rectangles from definition structs.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UI.h"

namespace uitest {

// Field order matters, because tests also fill this struct by position: anchorMin, anchorMax,
// pivot, position, size.
struct RectDef {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{0, 0};
    engine::Vec2 size{100, 100};
    // Adds a UIImage, so the pointer can hit the rectangle.
    bool image = false;
};

// A full-screen canvas object with a UIRect.
inline engine::SceneObject* MakeCanvas(engine::World& world, const char* name = "Canvas") {
    engine::SceneObject* object = world.CreateObject(name);
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::UIRect>();
    return object;
}

inline engine::SceneObject* AddRect(engine::World& world, const std::string& name, engine::SceneObject* parent,
                                    const RectDef& def) {
    engine::SceneObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<engine::UIRect>();
    rect->anchorMin = def.anchorMin;
    rect->anchorMax = def.anchorMax;
    rect->pivot = def.pivot;
    rect->anchoredPosition = def.position;
    rect->sizeDelta = def.size;
    if (def.image) object->AddComponent<engine::UIImage>();
    return object;
}

// The anchors sit on the parent's corners, so the size is a difference from the parent's: {0, 0}
// fills it and {-20, 0} would be 20 narrower. The struct's default of 100 must therefore be
// replaced.
inline RectDef Stretch(engine::Vec2 sizeDelta = {0, 0}) {
    RectDef def;
    def.anchorMin = {0, 0};
    def.anchorMax = {1, 1};
    def.size = sizeDelta;
    return def;
}

// Places the rectangle's centre at an offset from the parent's centre. Unlike a bare RectDef it
// has an image by default.
inline RectDef At(engine::Vec2 position, engine::Vec2 size, bool image = true) {
    RectDef def;
    def.position = position;
    def.size = size;
    def.image = image;
    return def;
}

// Records the pointer events a component receives as "Name:event" lines.
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool enterExit = true;
    std::vector<int> clickCounts;

    void OnPointerEnter(const engine::PointerEvent&) override { Note("enter", enterExit); }
    void OnPointerExit(const engine::PointerEvent&) override { Note("exit", enterExit); }
    void OnPointerDown(const engine::PointerEvent&) override { Note("down", true); }
    void OnPointerUp(const engine::PointerEvent&) override { Note("up", true); }
    void OnPointerClick(const engine::PointerEvent& e) override {
        // Kept even when `log` is null, unlike the text lines.
        clickCounts.push_back(e.clickCount);
        Note("click", true);
    }

private:
    void Note(const char* what, bool on) {
        if (on && log) log->push_back(GameObject().name + ":" + what);
    }
};

// Stores the address of `log`, so the vector must outlive the events the recorder hears.
inline Recorder* Record(engine::SceneObject* object, std::vector<std::string>& log, bool enterExit = true) {
    auto* r = object->AddComponent<Recorder>();
    r->log = &log;
    r->enterExit = enterExit;
    return r;
}

// The screen point of an object's rectangle centre.
inline engine::Vec2 CenterOf(const engine::SceneObject* object) {
    engine::Vec2 p{0, 0};
    engine::RectCenterOnScreen(*object, p);
    return p;
}

}  // namespace uitest
