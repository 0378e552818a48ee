/*
 * Registers the rig component's weight so that scene data can set it.
 */
#include "engine/anim/RigBuilder.h"

#include "engine/scene/Reflect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RigBuilder) { type.Field("weight", &RigBuilder::weight); }

}  // namespace engine
