#pragma once
// The tween library in one include: easings, tween handles, the world's
// tween pool (value tweens through a getter and a setter) and the transform
// shortcuts. Modules that add shortcuts of their own (colours of materials,
// images and texts; anchored positions) build them on Tweens().To(...).SetTarget(...).
#include "engine/tweening/Ease.h"
#include "engine/tweening/PathDef.h"
#include "engine/tweening/TransformTweens.h"
#include "engine/tweening/Tween.h"
#include "engine/tweening/TweenSystem.h"
