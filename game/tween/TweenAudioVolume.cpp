/*
 * Registers the volume tween, described wholly by its inherited Describe.
 */
#include "tween/TweenAudioVolume.h"

ENGINE_REGISTER_COMPONENT(TweenAudioVolume) { TweenAudioVolume::Describe(type); }
