#pragma once
// The audio module in one include: clips from assets/sounds/ (AudioClip.h),
// the mixer asset and its groups (AudioMixer.h), players and the listener
// (AudioPlayer.h, AudioListener.h), the world's audio and its backend
// (AudioSystem.h, AudioBackend.h) and the simulated backend of headless runs
// and tests (SimulatedAudioBackend.h).
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/audio/Spatial.h"
