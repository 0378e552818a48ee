#pragma once
// The game's sounds, each a recipe of notes.
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

constexpr int RATE = 22050;

struct Sound {
    // The file name under assets/sounds/, without ".wav".
    std::string name;
    Buffer (*make)();
};

const std::vector<Sound>& GameSounds();

}  // namespace synth
