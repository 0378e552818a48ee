/*
 * Registers the animator reference by name and adds no behaviour.
 */
#include "fx/FXCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(FXCharacter) { type.Field("animator", &FXCharacter::animator); }
