#pragma once
// The UI module in one include. Where each piece lives:
//   Canvas.h        root of a UI tree, reference resolution, screen scaling
//   UIRect.h        anchored rectangles, their spaces, screen point to local point
//   UIImage.h       images; UIText.h labels (self-sizing); UIGraphic.h their base
//   AlphaGroup.h    alpha, interactability and raycast blocking of a subtree
//   Button.h, Slider.h, ScrollView.h   the controls
//   PointerEvents.h pointer events and handler interfaces
//   UIInput.h       the world's pointer input (Input phase), screen size
//   UIRaycast.h     hit testing in draw order
//   Layout.h        layout controllers and RebuildLayoutImmediate
//   UITweens.h      tween shortcuts (anchored position, colours, group alpha)
//   Font.h, Utf8.h  font metrics and glyphs, UTF-8 decoding
//   UIDump.h        labels as text for headless runs
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIDump.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "engine/core/Utf8.h"
