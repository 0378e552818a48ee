/*
 * Registers the weight tween, described wholly by its inherited Describe.
 */
#include "tween/TweenPPVWeight.h"

ENGINE_REGISTER_COMPONENT(TweenPPVWeight) { TweenPPVWeight::Describe(type); }
