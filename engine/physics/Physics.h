#pragma once
// Everything of engine/physics: volumes, bodies, joints and the world's
// simulation. PhysicsWorld.h states the step order and the trigger rules.
#include "engine/physics/Body.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereVolume.h"
#include "engine/physics/Volume.h"
