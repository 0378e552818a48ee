#include "engine/backend/web/WebAudio.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, plank_audio_watch, (), {
    var Original = window.AudioContext || window.webkitAudioContext;
    if (!Original || Original.plankWatched) return;
    var contexts = Module.plankAudioContexts = [];
    var Watched = function(options) {
        var context = options === undefined ? new Original() : new Original(options);
        contexts.push(context);
        return context;
    };
    Watched.prototype = Original.prototype;
    Watched.plankWatched = true;
    window.AudioContext = Watched;
    if (window.webkitAudioContext) window.webkitAudioContext = Watched;
    var resume = function() {
        contexts.forEach(function(context) { if (context.state !== 'running' && context.state !== 'closed') context.resume(); });
    };
    // touchend, not touchstart: only the end of a touch counts as a gesture that may start sound.
    ['touchend', 'mousedown', 'click', 'keydown'].forEach(function(type) { window.addEventListener(type, resume, true); });
    Module.plankAudioState = function() { return contexts.length ? contexts[contexts.length - 1].state : 'none'; };
});
// clang-format on

namespace engine {

void WatchAudioContexts() { plank_audio_watch(); }

}  // namespace engine
