#pragma once
// The phone's own keyboard in a browser: a hidden textarea (1 px, opacity 0,
// no autocomplete, autocorrect, autocapitalize or spellcheck) that the open
// touch keyboard (engine/input/TouchKeyboard.h) types through.
//   text      read from the textarea's `input` and `compositionend` events
//             (Android keyboards send keydown 229 and compose, so keys alone
//             would miss letters); the whole value becomes the keyboard's text
//   Enter     done; Escape cancelled; the textarea losing focus is lost focus
//   focus     a phone shows its keyboard only for a focus made inside a
//             touch handler, so the pointer code calls OnUserGesture() from
//             its touchend/mouseup handlers; between gestures focus is tried
//             only while the page still has transient user activation (or
//             on a device without touch, where it always works)
// The game's own edits (on-screen keys, a picked tip, the emptied answer)
// are written back into the textarea after each frame by Sync(), except
// while the phone composes a word.
namespace engine {

class WebTextInput {
public:
    // Adds the textarea to the page (once).
    static void Install();
    // From a touchend or mouseup handler: opens again a touch keyboard closed
    // by a lost focus or a cancel, and focuses the textarea when a keyboard
    // is open and it is not focused yet.
    static void OnUserGesture();
    // After each frame: the textarea follows the open keyboard's text, takes
    // focus when a keyboard opened, and lets it go (hiding the phone's
    // keyboard) when none is open.
    static void Sync();
    // True while the textarea has the page's focus (typing goes through it).
    static bool Focused();
};

}  // namespace engine
