#pragma once
// A pressable control: a click on it (press and release on it, no drag
// taken over by a scroll view around it) invokes onClick while it is
// interactable and no AlphaGroup above says otherwise. Its look follows
// IsHovered() / IsPressed(), for the renderer.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    // Scene listeners first, then code listeners (Event.h).
    Event onClick;

    // Adds a code listener to onClick.
    void AddListener(std::function<void()> listener) { onClick.AddListener(std::move(listener)); }
    void RemoveAllListeners() { onClick.RemoveAllListeners(); }
    // Invokes onClick as a click would, when interactable (scripts, events).
    void Click();
    // interactable, enabled on an active object, and allowed by the groups above.
    bool IsInteractable() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    bool hovered = false;
    bool pressed = false;
};

}  // namespace engine
