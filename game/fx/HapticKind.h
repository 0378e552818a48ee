#pragma once
// The kind of haptic pattern the user interface asks for: 0 selection,
// 1 success, 2 warning, 3 failure, 4 light, 5 medium, 6 heavy, 7 rigid and
// 8 soft impact, 9 none. The numbers belong to the haptics package.
#include "engine/services/Haptics.h"

using HapticKind = engine::HapticKind;
