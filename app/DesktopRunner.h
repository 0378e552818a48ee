#pragma once
// Runs the game in a desktop window on the real clock: the stored level's
// scene (or --scene), sound through OpenAL, the mouse as a finger and the
// keyboard typing into the touch keyboard. Stored settings are written as
// they change, so closing the window at any moment keeps them.
//
// Developer runs: --screenshot FILE saves the window as a PNG after
// --seconds S real seconds or --frames N frames and exits; --script S plays
// input commands, one frame step per drawn frame (waits count at --fps);
// --stats prints frame times, start-up time and peak memory at exit.
#include "CommandLine.h"

// Returns the process exit code: 0, 1 when a screenshot cannot be written,
// 2 when the game cannot start (no display, no scenes).
int RunDesktop(const Options& options);
