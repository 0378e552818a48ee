#include "engine/backend/desktop/window/Window.h"

#include <string>

#include <GLFW/glfw3.h>

#include "engine/backend/desktop/window/KeyMap.h"
#include "engine/backend/desktop/window/PointerMapping.h"
#include "engine/backend/gl/SoftwareRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardBridge.h"
#include "engine/input/Keys.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UIInput.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

GLFWwindow* Glfw(void* handle) { return static_cast<GLFWwindow*>(handle); }

Window& Owner(GLFWwindow* window) { return *static_cast<Window*>(glfwGetWindowUserPointer(window)); }

// The screen size the canvases and the camera lay out for.
void ReportScreen(World& world, int width, int height) {
    if (width <= 0 || height <= 0) return;
    UIInput& input = UIInputOf(world);
    // A desktop window never turns in the hand, whatever its shape.
    input.SetHandheld(false);
    input.SetScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
    Camera::SetScreenSize(static_cast<float>(width), static_cast<float>(height));
}

// Edges of the scene are smoothed with this many samples a pixel, unless the
// renderer runs on the CPU.
constexpr int MULTISAMPLES = 4;

GLFWwindow* CreateGlfwWindow(const WindowDef& def, int samples, bool visible) {
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    GLFWwindow* handle = glfwCreateWindow(def.width, def.height, def.title.c_str(), nullptr, nullptr);
    if (handle) glfwMakeContextCurrent(handle);
    return handle;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowDef& def, World& world, std::string& error) {
    if (!glfwInit()) {
        const char* reason = nullptr;
        glfwGetError(&reason);
        error = std::string("cannot open a window: ") + (reason ? reason : "GLFW did not start");
        return nullptr;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    // First without multisampling and unseen: a software renderer keeps this
    // window, as a multisampled one costs it about 100 ms to open (Mesa fills
    // it through blit shaders it compiles on the spot, never from its cache)
    // and about half of each frame; any other renderer gets a multisampled
    // window instead.
    GLFWwindow* handle = CreateGlfwWindow(def, 0, false);
    if (handle && !CurrentRendererRunsOnCpu()) {
        glfwDestroyWindow(handle);
        handle = CreateGlfwWindow(def, MULTISAMPLES, true);
        // A driver without multisampled windows still gets a plain one.
        if (!handle) handle = CreateGlfwWindow(def, 0, true);
    } else if (handle) {
        glfwShowWindow(handle);
    }
    if (!handle) {
        const char* reason = nullptr;
        glfwGetError(&reason);
        error = std::string("cannot open an OpenGL 3.3 window: ") + (reason ? reason : "unknown reason");
        glfwTerminate();
        return nullptr;
    }
    glfwSwapInterval(1);

    std::unique_ptr<Window> window(new Window(handle, world));
    glfwSetWindowUserPointer(handle, window.get());
    glfwSetMouseButtonCallback(handle, [](GLFWwindow* w, int button, int action, int) { Owner(w).OnMouseButton(button, action); });
    glfwSetCursorPosCallback(handle, [](GLFWwindow* w, double x, double y) { Owner(w).OnCursor(x, y); });
    glfwSetKeyCallback(handle, [](GLFWwindow* w, int key, int, int action, int) { Owner(w).OnKey(key, action); });
    glfwSetCharCallback(handle, [](GLFWwindow* w, unsigned int cp) { Owner(w).OnChar(cp); });
    glfwSetWindowFocusCallback(handle, [](GLFWwindow* w, int focused) { Owner(w).OnFocus(focused == GLFW_TRUE); });
    glfwSetWindowIconifyCallback(handle, [](GLFWwindow* w, int iconified) { Owner(w).OnIconify(iconified == GLFW_TRUE); });
    glfwSetFramebufferSizeCallback(handle, [](GLFWwindow* w, int width, int height) { Owner(w).OnFramebufferSize(width, height); });

    int width = 0, height = 0;
    glfwGetFramebufferSize(handle, &width, &height);
    ReportScreen(world, width, height);
    if (def.fullscreen) window->SetFullscreen(true);
    return window;
}

Window::Window(void* handle, World& world) : handle(handle), world(world) {}

Window::~Window() {
    glfwDestroyWindow(Glfw(handle));
    glfwTerminate();
}

bool Window::ShouldClose() const { return glfwWindowShouldClose(Glfw(handle)); }

void Window::PollEvents() { glfwPollEvents(); }

void Window::SwapBuffers() { glfwSwapBuffers(Glfw(handle)); }

double Window::Seconds() const { return glfwGetTime(); }

Vec2 Window::FramebufferSize() const {
    int width = 0, height = 0;
    glfwGetFramebufferSize(Glfw(handle), &width, &height);
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

void Window::SetFullscreen(bool on) {
    if (on == fullscreen) return;
    GLFWwindow* w = Glfw(handle);
    if (on) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (!mode) return;
        glfwGetWindowPos(w, &windowedX, &windowedY);
        glfwGetWindowSize(w, &windowedWidth, &windowedHeight);
        glfwSetWindowMonitor(w, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    } else {
        glfwSetWindowMonitor(w, nullptr, windowedX, windowedY, windowedWidth, windowedHeight, GLFW_DONT_CARE);
    }
    fullscreen = on;
}

Vec2 Window::CursorPixels(double x, double y) const {
    int width = 0, height = 0;
    glfwGetWindowSize(Glfw(handle), &width, &height);
    return CursorToScreenPixels(x, y, Vec2(static_cast<float>(width), static_cast<float>(height)), FramebufferSize());
}

// --- Input ---

void Window::OnMouseButton(int button, int action) {
    // One finger: the left button; the others would be a second finger the game never uses.
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(Glfw(handle), &x, &y);
    if (action == GLFW_PRESS && !pressed) {
        pressed = true;
        UIInputOf(world).PointerDown(CursorPixels(x, y));
    } else if (action == GLFW_RELEASE && pressed) {
        pressed = false;
        UIInputOf(world).PointerUp(CursorPixels(x, y));
    }
}

void Window::OnCursor(double x, double y) {
    // A finger in the air does not exist, so only drags move the pointer.
    if (pressed) UIInputOf(world).PointerMove(CursorPixels(x, y));
}

void Window::OnKey(int glfwKey, int action) {
    const Key key = KeyFromGlfw(glfwKey);
    if (key == Key::None) return;
    if (action == GLFW_PRESS) {
        if (key == Key::F11) SetFullscreen(!fullscreen);
        Keys(&world).Press(key);
    }
    if (action == GLFW_RELEASE) Keys(&world).Release(key);
    // Held Backspace repeats, as on a phone keyboard.
    if (action == GLFW_PRESS || action == GLFW_REPEAT) KeyboardBridge::KeyPressed(key);
}

void Window::OnChar(unsigned int codePoint) {
    std::string typed;
    AppendUtf8(typed, codePoint);
    KeyboardBridge::Character(typed);
}

void Window::OnFocus(bool isFocused) {
    focused = isFocused;
    if (!focused) KeyboardBridge::FocusLost();
    UpdateShown();
}

void Window::OnIconify(bool isIconified) {
    iconified = isIconified;
    UpdateShown();
}

void Window::UpdateShown() {
    const bool nowShown = focused && !iconified;
    if (nowShown == shown) return;
    shown = nowShown;
    // A finger cannot stay down on a hidden game.
    if (!shown && pressed) {
        pressed = false;
        double x = 0, y = 0;
        glfwGetCursorPos(Glfw(handle), &x, &y);
        UIInputOf(world).PointerUp(CursorPixels(x, y));
    }
    SocialSdk::NotifyGameShown(shown);
}

void Window::OnFramebufferSize(int width, int height) { ReportScreen(world, width, height); }

}  // namespace engine
