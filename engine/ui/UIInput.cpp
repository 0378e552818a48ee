/*
 * Turns queued pointer samples into handler calls on scene objects. Tick passes each sample to
 * Handle, which updates the pointer's stored event, hit-tests the point and runs the hover, press,
 * move or release steps for its action. These steps share one PointerState per pointer id.
 * Handlers may destroy objects between the steps, so the state holds references that are resolved
 * again before use, and Send ignores a null object. Release depends on what Press recorded and on
 * whether Drag has since taken the pointer over.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

namespace {

// The first object from `from` upwards with an enabled component implementing H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->transform.Parent() ? &o->transform.Parent()->Object() : nullptr) {
        for (const auto& c : o->Components()) {
            // A disabled handler does not end the climb: if a button's component is off, an
            // enabled handler on its parent gets the event.
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

// Calls `call` on every enabled H of `object`, with the event's canvas point
// in the object's canvas. Handlers may destroy or deactivate anything, so
// each is looked up again before its call.
template <class H, class Call>
void Send(SceneObject* object, PointerEvent& event, Call call) {
    if (!object || !object->ActiveInHierarchy()) return;
    const Canvas* canvas = Canvas::Of(*object);
    // Rewritten for each receiver, as objects on different canvases see the same pixel at
    // different canvas points. Off any canvas the raw screen position is passed.
    event.canvasPosition = canvas ? canvas->ScreenToCanvas(event.position) : event.position;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components()) {
        // Disabled handlers are collected too, because the enabled test comes right before each
        // call: one that an earlier handler turns off is skipped, one that it turns on is called.
        if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c), static_cast<const PointerEvent&>(event));
    }
}

bool Contains(const std::vector<ObjectRef>& list, const ObjectRef& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

UIInput::UIInput(World& world) : world(world) {}

UIInput& UIInputOf(World& world) {
    if (UIInput* found = world.FindSystem<UIInput>()) return *found;
    return world.Own(std::make_unique<UIInput>(world), {FramePhase::Input});
}

void UIInput::SetScreenSize(const Vec2& pixels) {
    if (pixels.x > 0 && pixels.y > 0) screenSize = pixels;
}

void UIInput::Tap(const Vec2& screen, int pointerId) {
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
}

bool UIInput::IsPointerDown(int pointerId) const {
    const auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.event.isPressed;
}

const PointerEvent* UIInput::Pointer(int pointerId) const {
    // A find, unlike the operator[] in Handle, adds no entry for an id that was only asked about.
    const auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second.event;
}

SceneObject* UIInput::Raycast(const Vec2& screen) const { return RaycastUi(world, screen); }

float UIInput::UnitsPerPixel(const SceneObject* object) const {
    const Canvas* canvas = object ? Canvas::Of(*object) : nullptr;
    // Lets the drag and multi-click limits be compared in canvas units: at a scale factor of 2, a
    // move of 10 pixels counts as 5.
    return canvas ? 1.0f / canvas->ScaleFactor() : 1.0f;
}

// --- Frame ---

void UIInput::Tick(FramePhase phase, float) {
    if (phase != FramePhase::Input) return;
    // Samples pushed by handlers wait for the next frame.
    std::vector<PointerSample> samples;
    // Swapping also keeps the loop below valid, since a Push from a handler can then grow only the
    // member queue.
    samples.swap(queue);
    for (const PointerSample& sample : samples) Handle(sample);
}

void UIInput::OnSceneUnload() {
    // No exit, up or end-drag events are sent here. The entries stay with their position and seen
    // flag, so the next delta is still measured from the last sample, and in touch mode the
    // release of a finger held across the unload does nothing.
    for (auto& [id, state] : pointers) {
        state.hovered.clear();
        state.dragHandler.Reset();
        state.lastPressed.Reset();
        state.event.pressed.Reset();
        state.event.hit.Reset();
        state.event.pressHit.Reset();
        state.event.dragged.Reset();
        state.event.isPressed = false;
        state.event.dragging = false;
        state.eligibleForClick = false;
    }
}

void UIInput::Handle(const PointerSample& sample) {
    PointerState& state = pointers[sample.pointerId];
    PointerEvent& event = state.event;
    event.pointerId = sample.pointerId;
    // Must come before the position is overwritten. A new pointer has no earlier position, so its
    // first delta is zero and not a jump from the default one.
    event.delta = state.seen ? sample.position - event.position : Vec2(0, 0);
    event.position = sample.position;
    state.seen = true;
    SceneObject* hit = RaycastUi(world, sample.position);
    event.hit = hit;
    switch (sample.action) {
        case PointerAction::Down:
            // A release that never came: end that press where it was before starting this one.
            if (event.isPressed) Release(state);
            UpdateHover(state, hit);
            Press(state);
            break;
        case PointerAction::Move:
            if (!event.isPressed && touchMode) break;
            UpdateHover(state, hit);
            Moved(state);
            break;
        case PointerAction::Up:
            if (!event.isPressed) {
                if (!touchMode) UpdateHover(state, hit);
                break;
            }
            // The finger may have slid since the last move sample: drag there first.
            UpdateHover(state, hit);
            // A press followed directly by a release beyond the drag threshold thus still begins,
            // moves and ends a drag, with no move sample in between.
            if (event.delta != Vec2(0, 0)) Moved(state);
            Release(state);
            // A null target gives an empty chain, so the pointer leaves the whole chain it was
            // hovering.
            if (touchMode) UpdateHover(state, nullptr);
            break;
    }
}

// Compares the chain from the target up to its root with the one stored before. Going from button
// A to button B in the same panel sends an exit to A and an enter to B; the panel is in both
// chains and gets neither.
void UIInput::UpdateHover(PointerState& state, SceneObject* target) {
    std::vector<ObjectRef> chain;
    for (SceneObject* o = target; o; o = o->transform.Parent() ? &o->transform.Parent()->Object() : nullptr) {
        chain.emplace_back(o);
    }
    const std::vector<ObjectRef> old = state.hovered;
    // Stored before any handler runs, while both loops work on local copies, so a handler that
    // causes the stored chain to change does not disturb them.
    state.hovered = chain;
    // Exits first, deepest first, up to the first object both chains share.
    for (const ObjectRef& o : old) {
        if (Contains(chain, o)) break;
        Send<IPointerExitHandler>(o.Get(), state.event, [](IPointerExitHandler& h, const PointerEvent& e) { h.OnPointerExit(e); });
    }
    for (const ObjectRef& o : chain) {
        if (Contains(old, o)) break;
        Send<IPointerEnterHandler>(o.Get(), state.event, [](IPointerEnterHandler& h, const PointerEvent& e) { h.OnPointerEnter(e); });
    }
}

void UIInput::Press(PointerState& state) {
    PointerEvent& event = state.event;
    SceneObject* hit = event.hit.Get();
    SceneObject* down = FindHandler<IPointerDownHandler>(hit);
    SceneObject* pressed = down ? down : FindHandler<IPointerClickHandler>(hit);

    const double now = world.GetTime().unscaledTime;
    const float moved = glm::length(event.position - state.lastPressPosition) * UnitsPerPixel(pressed);
    // Each press is compared with the one before it, not with the first of the row: three quick
    // presses on one button count 1, 2, 3, and a press on another object starts again at 1. A
    // press on nothing is never a repeat.
    const bool again = pressed && state.lastPressed == ObjectRef(pressed) &&
                       now - state.lastPressTime < MULTI_CLICK_TIME && moved <= MULTI_CLICK_DISTANCE;
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.clickTime = now;
    state.lastPressed = pressed;
    state.lastPressTime = now;
    state.lastPressPosition = event.position;

    event.pressPosition = event.position;
    event.pressHit = hit;
    event.pressed = pressed;
    event.isPressed = true;
    event.dragging = false;
    event.dragged.Reset();
    state.eligibleForClick = true;
    // Looked up once per press and kept until the release, so the drag stays with this object even
    // after the pointer has left it.
    SceneObject* dragHandler = FindHandler<IDragHandler>(hit);
    state.dragHandler = dragHandler;
    // Sent last, so a handler that reads the pointer finds the press fully recorded. When only a
    // click handler was found, down is null and nothing is sent, though that object still counts
    // as pressed.
    Send<IPointerDownHandler>(down, event, [](IPointerDownHandler& h, const PointerEvent& e) { h.OnPointerDown(e); });
}

void UIInput::Moved(PointerState& state) {
    PointerEvent& event = state.event;
    if (event.delta != Vec2(0, 0)) {
        Send<IPointerMoveHandler>(FindHandler<IPointerMoveHandler>(event.hit.Get()), event,
                                  [](IPointerMoveHandler& h, const PointerEvent& e) { h.OnPointerMove(e); });
    }
    if (event.isPressed) Drag(state);
}

void UIInput::Drag(PointerState& state) {
    PointerEvent& event = state.event;
    SceneObject* handler = state.dragHandler.Get();
    if (!handler) return;
    if (!event.dragging) {
        // Measured from the press and not from the last sample, so slow moves add up: ten moves of
        // 1 unit in one direction count as 10.
        const float moved = glm::length(event.position - event.pressPosition) * UnitsPerPixel(handler);
        if (moved < DRAG_THRESHOLD) return;
        // The drag takes the pointer from a pressed object below it (a button
        // in a scroll view): that press ends here, without a click.
        if (SceneObject* pressed = event.pressed.Get(); pressed != handler) {
            Send<IPointerUpHandler>(pressed, event, [](IPointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
            event.pressed.Reset();
            state.eligibleForClick = false;
        }
        // A drag handler that is also the pressed object gets here with its press intact, so a
        // release over it can still click after the drag.
        event.dragging = true;
        event.dragged = handler;
        Send<IBeginDragHandler>(handler, event, [](IBeginDragHandler& h, const PointerEvent& e) { h.OnBeginDrag(e); });
    }
    // The first drag comes from the same sample as the begin. The handler is resolved again
    // because OnBeginDrag may have destroyed it.
    Send<IDragHandler>(state.dragHandler.Get(), event, [](IDragHandler& h, const PointerEvent& e) { h.OnDrag(e); });
}

void UIInput::Release(PointerState& state) {
    PointerEvent& event = state.event;
    SceneObject* pressed = event.pressed.Get();
    // Climbing from the hit lets a release on a button's label count as a release on the button.
    SceneObject* clicked = FindHandler<IPointerClickHandler>(event.hit.Get());
    // Decided before the up handlers run, so changes they make to the tree do not alter the
    // choice. The object is still resolved again for the click itself, in case an up handler
    // destroyed it.
    const bool click = pressed && state.eligibleForClick && clicked == pressed;
    // Cleared before the calls below, so IsPointerDown is already false inside the up, click and
    // end-drag handlers, while the dragging flag is cleared only after them.
    event.isPressed = false;
    Send<IPointerUpHandler>(pressed, event, [](IPointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
    if (click) {
        Send<IPointerClickHandler>(event.pressed.Get(), event,
                                   [](IPointerClickHandler& h, const PointerEvent& e) { h.OnPointerClick(e); });
    }
    if (event.dragging) {
        Send<IEndDragHandler>(state.dragHandler.Get(), event, [](IEndDragHandler& h, const PointerEvent& e) { h.OnEndDrag(e); });
    }
    event.pressed.Reset();
    event.dragged.Reset();
    event.dragging = false;
    state.dragHandler.Reset();
    state.eligibleForClick = false;
}

}  // namespace engine
