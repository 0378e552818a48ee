#include "engine/backend/web/WebTextInput.h"

#include <string>

#include <emscripten.h>

#include "engine/input/TouchKeyboard.h"

namespace {

// What the page reports, numbered as plank_text_finished receives it.
enum class PageFinish { Done = 0, Canceled = 1, LostFocus = 2 };

}  // namespace

// --- Called from the page ---

extern "C" {

EMSCRIPTEN_KEEPALIVE void plank_text_changed(const char* text) {
    if (engine::TouchKeyboard* keyboard = engine::TouchKeyboards().Focused()) keyboard->SetText(text ? text : "");
}

EMSCRIPTEN_KEEPALIVE void plank_text_finished(int how) {
    engine::TouchKeyboard* keyboard = engine::TouchKeyboards().Focused();
    if (!keyboard) return;
    switch (static_cast<PageFinish>(how)) {
        case PageFinish::Done: keyboard->Finish(engine::KeyboardStatus::Done); break;
        case PageFinish::Canceled: keyboard->Finish(engine::KeyboardStatus::Canceled); break;
        case PageFinish::LostFocus: keyboard->Finish(engine::KeyboardStatus::LostFocus); break;
    }
}

}  // extern "C"

// clang-format off
EM_JS(void, plank_text_install, (), {
    if (Module.plankTextArea) return;
    var area = document.createElement('textarea');
    area.id = 'plank-keyboard';
    ['autocomplete', 'autocorrect', 'autocapitalize'].forEach(function(name) { area.setAttribute(name, 'off'); });
    area.setAttribute('spellcheck', 'false');
    area.setAttribute('enterkeyhint', 'done');
    area.setAttribute('aria-label', 'answer');
    // 16 px text keeps phones from zooming into the field when it takes focus.
    area.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;margin:0;' +
                         'resize:none;overflow:hidden;font-size:16px;z-index:-1;background:transparent;color:transparent;';
    var send = function() { Module.ccall('plank_text_changed', null, ['string'], [area.value]); };
    area.plankComposing = false;
    area.addEventListener('compositionstart', function() { area.plankComposing = true; });
    area.addEventListener('compositionend', function() { area.plankComposing = false; send(); });
    area.addEventListener('input', send);
    area.addEventListener('keydown', function(event) {
        // 229: a composing keyboard's key; its text arrives with the input event.
        if (event.keyCode === 229 || event.isComposing) return;
        if (event.key === 'Enter') { event.preventDefault(); _plank_text_finished(0); }
        if (event.key === 'Escape') { event.preventDefault(); _plank_text_finished(1); }
    });
    area.addEventListener('blur', function() { _plank_text_finished(2); });
    document.body.appendChild(area);
    Module.plankTextArea = area;
});

EM_JS(void, plank_text_focus, (bool fromGesture), {
    var area = Module.plankTextArea;
    if (!area || document.activeElement === area) return;
    var touchDevice = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
    var activation = navigator.userActivation;
    if (!fromGesture && touchDevice && !(activation && activation.isActive)) return;
    area.focus({preventScroll: true});
});

EM_JS(void, plank_text_blur, (), {
    var area = Module.plankTextArea;
    if (area && document.activeElement === area) area.blur();
});

EM_JS(void, plank_text_show, (const char* text), {
    var area = Module.plankTextArea;
    var value = UTF8ToString(text);
    // Writing into a composing field would cut the phone's word in two; the text is sent on compositionend.
    if (area && !area.plankComposing && area.value !== value) area.value = value;
});

EM_JS(bool, plank_text_focused, (), {
    return !!Module.plankTextArea && document.activeElement === Module.plankTextArea;
});
// clang-format on

namespace engine {

void WebTextInput::Install() { plank_text_install(); }

// A tap on the game also brings back a keyboard the player dismissed (or
// that lost its focus), with the text it had.
void WebTextInput::OnUserGesture() {
    if (TouchKeyboards().Reopen()) plank_text_focus(true);
}

void WebTextInput::Sync() {
    TouchKeyboard* keyboard = TouchKeyboards().Focused();
    if (!keyboard) {
        plank_text_blur();
        return;
    }
    plank_text_show(keyboard->Text().c_str());
    plank_text_focus(false);
}

bool WebTextInput::Focused() { return plank_text_focused(); }

}  // namespace engine
