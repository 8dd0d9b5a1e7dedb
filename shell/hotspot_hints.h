// Hotspot hints: for a moment, every pressable thing of the scene in view is
// outlined — hotspots, scene items, use targets, props' pressable parts — so a
// stuck player sees where to try. They are read from the display tree, so
// every room and level module has them; they change nothing and count nothing.
#pragma once

#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"

namespace esc {

// The stage rectangles of the pressable clips below `level` that a press at
// their centre would reach: shown, wired to a press or a click, not covered by
// a blocker or other art, and not part of the inventory band or its buttons.
std::vector<Rect> pressableSpots(Clip& level);

// Outlines the spots for `holdMs`, then fades them out. The outlines lie over
// the level, under the shell's buttons and dialogs, and go with the level.
// A second call replaces the outlines still shown.
void showHotspotHints(Clip& level, double holdMs = 2000);
// Takes away outlines still shown (the options panel opens over them).
void hideHotspotHints(Clip& level);

}  // namespace esc
