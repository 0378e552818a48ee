/*
 * Keeps one current view beside a reference to its owner, so Current yields null once the owner is
 * gone, and closing an already replaced view does nothing.
 */
#include "fx/RaceView.h"

#include "engine/core/Component.h"

namespace {

engine::Ref<engine::Component> owner;
const RaceView* current = nullptr;

}  // namespace

const RaceView* RaceView::Current() { return owner ? current : nullptr; }

void RaceView::Open(engine::Component& component, const RaceView& view) {
    owner = &component;
    current = &view;
}

void RaceView::Close(const RaceView& view) {
    if (current != &view) return;
    owner.Reset();
    current = nullptr;
}
