#pragma once
// Runs the game without a window: fixed simulated frame rate, as fast as the
// CPU allows, the engine log on stdout. Same seed and script, same output.
#include "CommandLine.h"

// Returns the process exit code: 0, or 2 when the run cannot start.
int RunHeadless(const Options& options);
