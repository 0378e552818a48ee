#pragma once
// The desktop game's window: GLFW with an OpenGL 3.3 core context, portrait
// 540x960 by default, resizable, HiDPI aware. It feeds the world's input:
//   mouse    a single finger (touch mode): press, move while pressed, release
//   keys     KeyInput downs/ups, the touch keyboard through KeyboardBridge
//            (typed characters, Backspace, Enter = done, Escape = cancelled)
//   focus    lost or minimised: the game is hidden (SocialSdk), the open
//            touch keyboard loses focus; regained: shown again
//   F11      toggles fullscreen
// GLFW stays inside Window.cpp; nothing that includes this header sees it.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class World;

struct WindowDef {
    std::string title = "Plank Quiz";
    // Window coordinates (the framebuffer may be larger on HiDPI screens).
    int width = 540;
    int height = 960;
    // On the primary monitor at its current video mode.
    bool fullscreen = false;
};

class Window {
public:
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window, makes its context current and starts feeding `world`'s
    // input. nullptr with a one-line reason in `error` when no window opens.
    static std::unique_ptr<Window> Open(const WindowDef& def, World& world, std::string& error);

    // The user asked to close the window.
    bool ShouldClose() const;
    // Handles the window system's events; input reaches the world here.
    void PollEvents();
    // Shows the frame just drawn (vsync on).
    void SwapBuffers();
    Vec2 FramebufferSize() const;
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const { return fullscreen; }
    // Seconds since GLFW started, from a monotonic clock.
    double Seconds() const;

    // --- Callbacks from GLFW (the window's own business) ---
    void OnMouseButton(int button, int action);
    void OnCursor(double x, double y);
    void OnKey(int key, int action);
    void OnChar(unsigned int codePoint);
    void OnFocus(bool focused);
    void OnIconify(bool iconified);
    void OnFramebufferSize(int width, int height);

private:
    Window(void* handle, World& world);
    Vec2 CursorPixels(double x, double y) const;
    // Tells the game once per change whether it can be seen.
    void UpdateShown();

    void* handle;
    World& world;
    bool fullscreen = false;
    bool pressed = false;
    bool focused = true;
    bool iconified = false;
    bool shown = true;
    // Where the window was before going fullscreen.
    int windowedX = 0, windowedY = 0, windowedWidth = 540, windowedHeight = 960;
};

}  // namespace engine
