#pragma once
// The game's music: a calm looping menu tune and a minute-long race track in
// sections (intro, verse, chorus, breakdown, last chorus) that loops without
// a seam. Written at MUSIC_RATE, lower than the effects' rate: music has
// little above 8 kHz and is by far the largest file the browser preloads.
#include "Synth.h"

namespace synth {

constexpr int MUSIC_RATE = 16000;

Buffer MenuMusic();
Buffer RaceMusic();

}  // namespace synth
