// Room 2's layout on the real art: what a finger can press stands apart from
// its neighbours, scenes stay left of the inventory band, and the examine
// panels keep clear of the options button while holding their contents.
#include <string_view>
#include <vector>

#include "room2_fixture.h"

namespace esc::test {
namespace {

constexpr double kBandLeft = 1150;
constexpr double kClearance = 16;  // the least gap between two things a finger presses

// Everything shown in the scene that takes a press, below the clip, leaving out
// the pieces of puzzles (tiles and dials are laid edge to edge on purpose) and
// the examine panels waiting out of view.
void collectPressable(Clip& c, std::vector<Clip*>& out) {
    if (!c.alive() || !c.visible || c.name.starts_with("puzzle") || (c.name.starts_with("panel") && c.name.ends_with("_mc")))
        return;
    if (c.hasHandlers(PointerEvent::Press) || c.hasHandlers(PointerEvent::Click)) out.push_back(&c);
    for (auto& ch : c.children()) collectPressable(*ch, out);
}

bool isBlocker(const Clip& c) { return c.name == "stop_mc" || c.name == "panel_stop" || c.name.ends_with("_hit"); }

double gap(const Rect& a, const Rect& b) {
    double dx = std::max(a.left - b.right, b.left - a.right), dy = std::max(a.top - b.bottom, b.top - a.bottom);
    return std::max(dx, dy);  // negative: they overlap
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

class Room2Layout : public Room2 {
protected:
    // Runs check on every frame of the room, first as a new player finds it, then
    // with the furniture opened (all but the exit).
    template <class Check> void everyScene(Check check) {
        const char* progress[] = {"ph1", "ph2", "ph3", "use1", "use2", "use3", "use4", "use5", "use6", "use7",
                                  "use8", "use10", "openrose", "openflower", "openhappy", "opennature"};
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1)
                for (const char* f : progress) room->setFlag(f);
            for (int frame = 1; frame <= room->totalFrames(); ++frame) {
                room->gotoAndStop(frame);
                advance(0);
                SCOPED_TRACE(testing::Message() << "frame " << frame << (pass ? ", opened" : ", fresh"));
                check();
            }
        }
    }
};

TEST_F(Room2Layout, PressableThingsStandApartFromEachOther) {
    everyScene([&] {
        std::vector<Clip*> all, pressable;
        collectPressable(*room, all);
        for (Clip* c : all)
            if (!isBlocker(*c) && isShown(*c) && c->screenBounds().left < kBandLeft) pressable.push_back(c);
        for (size_t i = 0; i < pressable.size(); ++i)
            for (size_t j = i + 1; j < pressable.size(); ++j)
                EXPECT_GE(gap(pressable[i]->screenBounds(), pressable[j]->screenBounds()), kClearance)
                    << pressable[i]->path() << " and " << pressable[j]->path();
    });
}

TEST_F(Room2Layout, NothingOfASceneReachesTheInventoryBand) {
    everyScene([&] {
        for (auto& ch : room->children()) {
            // The room's own parts (band, Back button, blockers), the inventory and the panels are no scene.
            std::string_view symbol = ch->symbol() ? std::string_view(ch->symbol()->name) : "";
            if (symbol.starts_with("room_") || ch->name == "inventory" || ch->name.ends_with("_mc")) continue;
            if (!isShown(*ch)) continue;
            EXPECT_LE(ch->screenBounds().right, kBandLeft) << (ch->name.empty() ? std::string(symbol) : ch->path());
        }
    });
}

TEST_F(Room2Layout, OpenPanelsKeepClearOfTheCornersAndHoldTheirContents) {
    const Rect options = Rect::of(0, 0, 110, 110);  // the shell's button (10..100) and a finger's margin
    room->gotoAndStop(2);  // a close view, where the Back button shows
    advance(0);
    const Rect back = at("room.backbtn").boundsIn(*room);
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(testing::Message() << "panel " << m);
        Clip& panel = at("room.panel" + std::to_string(m) + "_mc");
        panel.x = 529.45;  // where panels slide in to
        panel.y = 353.9;
        panel.visible = true;
        Clip& frame = *panel.children().front();
        const Rect f = frame.boundsIn(*room);
        EXPECT_FALSE(f.intersects(options));
        EXPECT_FALSE(f.intersects(back));
        for (auto& part : panel.children()) {
            if (part.get() == &frame) continue;
            // Every frame of what the panel holds: shut, opening and open.
            for (int k = 1; k <= part->totalFrames(); ++k) {
                part->gotoAndStop(k);
                EXPECT_TRUE(inside(part->boundsIn(*room), f)) << part->path() << " on its frame " << k;
            }
        }
    }
}

}  // namespace
}  // namespace esc::test
