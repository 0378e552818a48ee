#pragma once
// The audio backend of the desktop game: OpenAL Soft on the default output
// device. Only plain OpenAL 1.1 calls, so the browser build's own OpenAL
// can take the same file.
//
//     engine::InstallOpenALBackend();   // before the world makes its audio
//
// The OpenAL headers stay inside OpenALBackend.cpp: nothing that includes
// this header (the desktop app) sees them.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend on the default device; nullptr, after one log line, when no
// device or context opens (a machine without sound, a headless server).
std::unique_ptr<AudioBackend> CreateOpenALBackend();

// Makes worlds created from now on play through OpenAL. A world whose device
// does not open falls back to the simulated backend, so the game runs silent.
void InstallOpenALBackend();

}  // namespace engine
