// Checks of a room's art that every room shares: what a finger presses.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clip.h"
#include "platform/find.h"

namespace esc::test {

// Everything below the clip that takes a press, as it is shown now.
inline void collectPressable(Clip& c, std::vector<Clip*>& out) {
    if (!c.alive() || !c.visible) return;
    if (c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click)) out.push_back(&c);
    for (auto& ch : c.children()) collectPressable(*ch, out);
}

// Every pressable thing shown below the room (blockers aside) is at least 60 x 60
// stage units and clear of the options button's corner.
inline void expectFingerSized(Clip& room, const std::string& where) {
    std::vector<Clip*> pressable;
    collectPressable(room, pressable);
    for (Clip* c : pressable) {
        if (c->name == "stop_mc" || c->name == "panel_stop" || c->name.ends_with("_hit")) continue;  // blockers
        if (!isShown(*c)) continue;
        Rect b = c->screenBounds();
        SCOPED_TRACE(testing::Message() << where << ": " << c->path());
        EXPECT_GE(b.width(), 60);
        EXPECT_GE(b.height(), 60);
        EXPECT_FALSE(b.intersects(Rect::of(10, 10, 90, 90)));
    }
}

}  // namespace esc::test
