/*
 * Runs the game in a browser page, driven by the browser's frame callbacks. StartWebGame prepares
 * options, script and storage, registers the frame function and returns; the frames wait until
 * storage is ready, build the world once and from then on advance it. One shared game object
 * carries the state between callbacks and to the exported hooks, through which the page reads it.
 * A script that cannot be loaded gives a return code, while later start errors go to the console
 * and Module.plankFailed.
 */
#include "WebRunner.h"

#include "AutoPlayer.h"
#include "ScriptPlayer.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/backend/openal/OpenALBackend.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebEvents.h"
#include "engine/backend/web/WebGraphics.h"
#include "engine/backend/web/WebHaptics.h"
#include "engine/backend/web/WebStorage.h"
#include "engine/backend/web/WebTextInput.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/ui/UIRect.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

namespace {

// A hidden tab gets no frames; the first one back would otherwise jump the game this far at once.
constexpr float MAX_FRAME_SECONDS = 0.25f;

// Members are destroyed in reverse order, so the events and the canvas, which were built on the
// world, go before it.
struct WebGame {
    Options options;
    ScriptPlayer script;
    engine::WebStorage storage;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<engine::WebEvents> events;
    // Points at the object InstallWebGraphics returns; nothing here deletes it.
    engine::WebGraphics* graphics = nullptr;
    bool started = false;
    double lastMs = 0;
    // Backs the pointers that the JSON hooks return, so it has to outlive each call.
    std::string reply;
};

WebGame& Game() {
    // Static because it must outlive StartWebGame, which returns while the loop goes on.
    static WebGame game;
    return game;
}

// Stops the page's game with one line on the console; false for the caller to return.
bool Fail(const std::string& reason) {
    std::cerr << "plankquiz: " << reason << "\n";
    // Start runs inside a frame, so without this the browser would call Frame again with a game
    // only partly set up.
    emscripten_cancel_main_loop();
    EM_ASM({ Module.plankFailed = UTF8ToString($0); }, reason.c_str());
    return false;
}

// Once the stored settings are in: the world, the platform and the first scene.
bool Start(WebGame& g) {
    std::string error;
    engine::WatchAudioContexts();
    engine::InstallOpenALBackend();
    engine::InstallWebHaptics();
    g.world = std::make_unique<engine::World>();
    engine::World& world = *g.world;
    engine::InstallSceneLoader(world);
    int scene = -1;
    if (!ChooseStartScene(g.options, scene, error)) return Fail(error);
    g.canvas = std::make_unique<engine::WebCanvas>(world);
    g.canvas->Follow();
    engine::WebTextInput::Install();
    // Takes both the world and the canvas, so those must exist first.
    g.events = std::make_unique<engine::WebEvents>(world, *g.canvas);
    // The brain places the main camera at the Draw phase, so it must tick before the renderer.
    engine::Brain(&world);
    g.graphics = &engine::InstallWebGraphics(world);
    if (!g.graphics->Open(error)) return Fail(error);
    if (!LoadStartScene(world, g.options, scene, error)) return Fail(error);
    if (g.options.autoplay) {
        world.Own(std::make_unique<AutoPlayer>(world, *g.options.autoplay, g.options.seed), {engine::FramePhase::Input});
    }
    // Set last, so the page sees it only once the first scene has loaded.
    EM_ASM({ Module.plankReady = true; });
    return true;
}

void Frame() {
    WebGame& g = Game();
    const double nowMs = emscripten_get_now();
    if (!g.started) {
        if (!g.storage.Ready()) return;
        // Set before Start runs, so a failed start is not tried again.
        g.started = true;
        if (!Start(g)) return;
        // Makes the first step 0 s long. nowMs was read before Start, so the loading time counts
        // in the second frame, up to the cap.
        g.lastMs = nowMs;
    }
    // After 10 s in a hidden tab the step is 0.25 s, not 10 s.
    const float seconds = std::min(static_cast<float>((nowMs - g.lastMs) / 1000.0), MAX_FRAME_SECONDS);
    g.lastMs = nowMs;
    std::string unused;
    g.script.BeforeFrame(*g.world, nullptr, unused);
    g.canvas->Follow();
    // Handed over before World::Frame, so a changed size applies to the frame about to run.
    g.graphics->SetFramebufferSize(g.canvas->FramebufferSize());
    g.world->Frame(seconds);
    g.script.AfterFrame();
    engine::WebTextInput::Sync();
}

}  // namespace

// --- Read-only hooks for the page (see WebRunner.h) ---

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* plank_state_json() {
    WebGame& g = Game();
    // Until Start has made the world, the answer is the JSON text null. The returned pointer
    // serves only until the next JSON hook overwrites reply, so a caller must copy the text first.
    g.reply = g.world ? engine::DumpWorld(*g.world).dump() : "null";
    return g.reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* plank_locate_json(const char* name) {
    WebGame& g = Game();
    g.reply = "null";
    const engine::SceneObject* object = g.world && name ? g.world->Find(name) : nullptr;
    engine::Vec2 screen;
    // An object that is unknown, inactive or without a screen position leaves the answer at null.
    if (object && object->ActiveInHierarchy() && engine::RectCenterOnScreen(*object, screen)) {
        const engine::Vec2 css = g.canvas->ToCssPixels(screen);
        g.reply = nlohmann::json{{"x", css.x}, {"y", css.y}}.dump();
    }
    return g.reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* plank_platform_json() {
    WebGame& g = Game();
    // While there is no world, the page gets an empty object here, not null.
    nlohmann::json out = nlohmann::json::object();
    if (g.world) {
        const engine::Vec2 pixels = g.canvas->FramebufferSize();
        const engine::TouchKeyboard* keyboard = engine::TouchKeyboards().Focused();
        out = {{"framebuffer", {pixels.x, pixels.y}},
               {"timeScale", g.world->GetTime().timeScale},
               {"keyboardOpen", keyboard != nullptr},
               {"keyboardText", keyboard ? keyboard->Text() : std::string()},
               {"contextRestorations", g.graphics->Restorations()},
               {"dataDir", engine::DataDir()}};
    }
    g.reply = out.dump();
    return g.reply.c_str();
}

// Whether the menu page is in: the page shows its install button only then.
EMSCRIPTEN_KEEPALIVE bool plank_menu_shown() {
    const UIGame* pages = UIGame::instance.Get();
    // A missing game UI or menu page counts as not shown.
    const UIPage* menu = pages ? pages->pageMenu.Get() : nullptr;
    return menu && menu->State();
}

}  // extern "C"

// clang-format off
EM_JS(void, plank_install_hooks, (), {
    var call = function(name, args) {
        // ccall turns the returned pointer into a JavaScript string at once, so the next call may
        // reuse reply.
        var text = Module.ccall(name, 'string', args.map(function() { return 'string'; }), args);
        return JSON.parse(text);
    };
    Module.plankState = function() { return call('plank_state_json', []); };
    // In page coordinates: the canvas sits over the visual viewport, which a phone's keyboard moves.
    Module.plankLocate = function(name) {
        var point = call('plank_locate_json', [name]);
        if (!point) return null;
        // The canvas offset is added to the point: x = 100 in a canvas whose left edge is at 20
        // gives 120.
        var box = Module.canvas.getBoundingClientRect();
        return {x: point.x + box.left, y: point.y + box.top};
    };
    Module.plankPlatform = function() { return call('plank_platform_json', []); };
    Module.plankMenuShown = function() { return Module.ccall('plank_menu_shown', 'boolean', [], []); };
});
// clang-format on

int StartWebGame(const Options& o) {
    WebGame& g = Game();
    g.options = o;
    std::string error;
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
    // Loaded before the loop is registered, so a script that fails to load ends with code 2 and no
    // frame runs.
    if (!g.script.Load(o.scriptPath, o.fps, error)) {
        std::cerr << "plankquiz: " << error << "\n";
        return 2;
    }
    engine::Analytics::SetEnabled(!o.noAnalytics);
    engine::Random().Seed(o.seed);
    plank_install_hooks();
    // Frame polls Ready for the outcome, so nothing here waits for the storage.
    g.storage.Mount(engine::DataDir());
    // 0 fps: the browser's display refresh paces the frames.
    emscripten_set_main_loop(Frame, 0, 0);
    // 0 means that the loop is registered, not that the game is over or that its first scene has
    // loaded.
    return 0;
}
