/*
 * Opens a WebGL 2 context on the canvas, keeps one renderer for it and passes frame ticks on to
 * that renderer. Until Open() has made a context there is no renderer, and Tick() returns at once.
 * The browser's lost and restored callbacks reach the object through the data pointer given at
 * registration and flip the flag that Tick() reads. First start and restoration share
 * BuildRenderer().
 */
#include "engine/backend/web/WebGraphics.h"

#include <emscripten/html5.h>

#include "engine/backend/gl/Renderer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* CANVAS = "#canvas";

EM_BOOL OnContextLost(int, const void*, void* data) {
    static_cast<WebGraphics*>(data)->ContextLost();
    // Handled: without this the browser never offers the context back.
    return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void* data) {
    static_cast<WebGraphics*>(data)->ContextRestored();
    return EM_TRUE;
}

}  // namespace

WebGraphics::WebGraphics() = default;

// The callbacks hold a raw pointer to this object, so they are unhooked first. The renderer goes
// next, while the context its GL objects live in still exists.
WebGraphics::~WebGraphics() {
    emscripten_set_webglcontextlost_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(CANVAS, nullptr, EM_FALSE, nullptr);
    renderer.reset();
    if (context > 0) emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
}

bool WebGraphics::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(CANVAS, &attributes);
    // Zero or a negative value means failure. The context member then stays 0, which keeps the
    // destructor from destroying a context that was never made.
    if (handle <= 0) {
        error = "this browser offers no WebGL 2 context (error " + std::to_string(handle) + ")";
        return false;
    }
    context = handle;
    emscripten_webgl_make_context_current(handle);
    emscripten_set_webglcontextlost_callback(CANVAS, this, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(CANVAS, this, EM_FALSE, OnContextRestored);
    if (!BuildRenderer()) {
        error = "the renderer's shaders did not build (see the log above)";
        return false;
    }
    return true;
}

bool WebGraphics::BuildRenderer() {
    // The old renderer's GL names belong to the dead context; deleting them is harmless.
    renderer.reset();
    renderer = std::make_unique<Renderer>();
    return renderer->Ready();
}

void WebGraphics::Tick(FramePhase phase, float dt) {
    if (lost || !renderer) return;
    // Passed on at each drawn tick, so a renderer rebuilt after a loss gets the current size
    // without another SetFramebufferSize() call.
    renderer->SetFramebufferSize(framebuffer);
    renderer->Tick(phase, dt);
}

void WebGraphics::ContextLost() {
    lost = true;
    Log("web: the WebGL context was lost; drawing waits for it to come back");
}

void WebGraphics::ContextRestored() {
    lost = false;
    // Counted before the build, so a restoration whose shaders fail is included.
    ++restorations;
    // The handle outlives the loss; it must be current before the new renderer creates its GL
    // objects.
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context));
    if (BuildRenderer()) {
        Log("web: the WebGL context is back; the renderer was rebuilt");
    } else {
        Log("web: the WebGL context is back, but the renderer's shaders did not build");
    }
}

WebGraphics& InstallWebGraphics(World& world) { return world.Own(std::make_unique<WebGraphics>(), {FramePhase::Draw}); }

}  // namespace engine
