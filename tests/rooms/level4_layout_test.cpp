// Room 4's layout on the real art: its bag icons stay inside their slots, its
// furniture keeps clear of the options button, and its examine panels hold
// what they show inside their frame, clear of that button too.
#include <string_view>

#include "room4_fixture.h"

namespace esc::test {
namespace {

const Rect kOptionsCorner = Rect::of(10, 10, 90, 90);  // the shell's options button

bool heldWithin(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

TEST_F(Room4, EveryIconStaysInsideItsSlotOnEachOfItsFrames) {
    for (int k = 1; k <= 12; ++k) {
        Clip& icon = obj(k);
        for (int f = 1; f <= icon.totalFrames(); ++f) {
            icon.gotoAndStop(f);
            EXPECT_TRUE(heldWithin(icon.boundsIn(icon), Rect::of(0, 0, 105, 105))) << "obj" << k << " frame " << f;
        }
    }
}

// The furniture of every scene, as a new player finds it and opened, keeps out
// of the options button's corner (the scene's walls and floor may run under it,
// and so may the bricks of the fireplace seen so close that they are the wall).
TEST_F(Room4, NoFurnitureStandsUnderTheOptionsButton) {
    const char* opened[] = {"ph2", "ph3", "use1", "use2", "count3", "opennum", "use3", "openflower", "ph6",
                            "openmatch", "use4", "use13", "use12", "ph15", "use5", "openletter"};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            for (const char* f : opened) room->setFlag(f);
        for (int frame = 1; frame <= room->totalFrames(); ++frame) {
            room->gotoAndStop(frame);
            advance(0);
            for (auto& ch : room->children()) {
                std::string_view symbol = ch->symbol() ? std::string_view(ch->symbol()->name) : "";
                if (ch->name.empty() || symbol.starts_with("room_") || ch->name.ends_with("_mc")) continue;
                if (ch->name == "inventory" || !isShown(*ch)) continue;
                if (ch->name == "notfire" && *room->currentLabel() == "s13") continue;
                EXPECT_FALSE(ch->screenBounds().intersects(kOptionsCorner))
                    << ch->path() << " on frame " << frame << (pass ? ", opened" : ", fresh");
            }
        }
    }
}

// Slid in, each panel's frame keeps clear of the options button, and every
// frame of what it holds (shut, opening, open), its close button too, lies
// inside the frame.
TEST_F(Room4, OpenPanelsKeepClearOfTheOptionsButtonAndHoldTheirContents) {
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE(testing::Message() << "panel " << m);
        Clip& panel = at("room.panel" + std::to_string(m) + "_mc");
        panel.x = 529.3;  // where room 4's panels slide in to
        panel.y = 331.5;
        panel.visible = true;
        Clip& frame = *panel.children().front();
        const Rect f = frame.boundsIn(*room);
        EXPECT_FALSE(f.intersects(Rect::of(0, 0, 110, 110)));  // the button and a finger's margin
        for (auto& part : panel.children()) {
            if (part.get() == &frame) continue;
            for (int k = 1; k <= part->totalFrames(); ++k) {
                part->gotoAndStop(k);
                EXPECT_TRUE(heldWithin(part->boundsIn(*room), f)) << part->path() << " on its frame " << k;
            }
        }
    }
}

}  // namespace
}  // namespace esc::test
