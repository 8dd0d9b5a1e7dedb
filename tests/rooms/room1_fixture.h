// Room 1 on the real assets, hosted by the stand-in level screen of room 2's
// tests, played through taps and drags on the real hit testing.
#pragma once

#include <cmath>
#include <string>

#include "room2_fixture.h"
#include "rooms/level1.h"

namespace esc::test {

// A player's hands on room 1: its hub pages, its band and its drags.
class Room1Hands {
public:
    explicit Room1Hands(RoomPlayer& p) : p_(p) {}

    level1* r() const { return dynamic_cast<level1*>(p_.playedRoom()); }
    // Presses a clip, slides the finger to (x, y) on the stage, a frame passes, and lets go there.
    void drag(const std::string& path, double x, double y) {
        Clip& c = p_.at(path);
        Rect b = c.screenBounds();
        p_.ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        p_.ctx.stage.pointerMove({x, y});
        p_.advance(100);
        p_.ctx.stage.pointerUp({x, y});
    }
    // Turns the clock's hands: the small one at `small` degrees and the big one
    // at `big` degrees around the face, clockwise from the three o'clock mark.
    void setClock(double small, double big) {
        Clip& clock = p_.at("room.clock");
        Point pivot = clock.localToGlobal({200, 200});
        auto towards = [&](double deg) {
            double a = deg * M_PI / 180;
            return Point{pivot.x + 150 * std::cos(a), pivot.y + 150 * std::sin(a)};
        };
        Point s = towards(small), b = towards(big);
        drag("room.clock.s_mc", s.x, s.y);
        if (p_.shown("room.clock.b_mc")) drag("room.clock.b_mc", b.x, b.y);
    }

private:
    RoomPlayer& p_;
};

class Room1 : public ::testing::Test, public HostedRoom<level1> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        loadAssetFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json");
        checkLibrary();
        startLevel("room2_host_root", "level1");
        advance(100);  // frame 1 runs on to the first hub page
    }

    Room1Hands hands{*this};

    // Puts item k into the band as if it had been picked up somewhere.
    void give(int k) {
        auto c = Clip::make(ctx, "object" + std::to_string(k));
        room->addfun(*c);
    }
    // The same for egg k.
    void giveEgg(int k) {
        auto c = Clip::make(ctx, "stone" + std::to_string(k));
        room->addstone(*c);
    }
    // Walks from wherever the player is to a close-up of a hub page.
    void enter(int page, int hotspot) {
        goTo("pg" + std::to_string(page));
        tap("room.hit" + std::to_string(hotspot));
    }
    bool glows(int k) { return obj(k).glow.has_value(); }
    bool slotGlows(int k) { return slotOf(k) && room->slot(slotOf(k))->glow.has_value(); }
};

}  // namespace esc::test
