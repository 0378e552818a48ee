#pragma once
// Browsers start every AudioContext suspended until the page is touched,
// clicked or typed on. WatchAudioContexts(), called before the OpenAL backend
// makes its context, notes each context the page creates and resumes the
// suspended ones on every touch end, click and key press (a phone may suspend
// one again, for a call or a locked screen). OpenAL (engine/backend/openal)
// then plays as on the desktop.
namespace engine {

void WatchAudioContexts();

}  // namespace engine
