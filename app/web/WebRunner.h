#pragma once
// Runs the game in a browser page: the browser calls one frame per display
// refresh (emscripten_set_main_loop), on the real clock. Start-up waits for
// the stored settings to come out of IndexedDB, then plays the stored
// level's scene (or --scene), as the desktop window does.
//
// For tests and tools the page gets read-only hooks on `Module`:
//   plankState()      the same JSON as --dump-state (engine/scene/SceneDump.h)
//   plankLocate(name) the page coordinates {x, y} of a UI object's centre, or null
//   plankPlatform()   the platform's side: canvas size, pixel ratio, time
//                     scale, touch keyboard, context restorations
#include "CommandLine.h"

// Starts the main loop; returns at once (the browser drives the frames).
// 2 when the options cannot run.
int StartWebGame(const Options& options);
