/*
 * Registers the pitch tween, described wholly by its inherited Describe.
 */
#include "tween/TweenAudioPitch.h"

ENGINE_REGISTER_COMPONENT(TweenAudioPitch) { TweenAudioPitch::Describe(type); }
