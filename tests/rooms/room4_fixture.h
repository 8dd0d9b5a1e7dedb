// Room 4 on the real assets, hosted by the stand-in level screen of the room
// tests, played through taps on the real hit testing; with the moves its
// puzzles and its timing game need.
#pragma once

#include <string>

#include "room2_fixture.h"
#include "rooms/level4.h"
#include "rooms/level4_props.h"

namespace esc::test {

// The moves of room 4 that the chain test and the rule tests share.
template <class Player>
class Room4Moves : public Player {
public:
    // Turns a dial of the lock at `puzzle` until it shows `state`.
    void dialTo(const std::string& puzzle, int dial, int state) {
        const std::string path = puzzle + ".z" + std::to_string(dial);
        for (int i = 0; i < 30 && this->frameAt(path) != state; ++i) this->tap(path);
        ASSERT_EQ(this->frameAt(path), state) << path;
    }
    // Puts item k into the band as if it had been picked up where it lies.
    void give(int k) {
        RoomBase* r = this->playedRoom();
        r->addstorage(*r->item(k), k);
        r->move_inv();
    }
    void dialsTo(const std::string& puzzle, std::initializer_list<int> states) {
        int d = 1;
        for (int s : states) dialTo(puzzle, d++, s);
    }
    r4_meter* meter() { return dynamic_cast<r4_meter*>(this->playedRoom()->at("meter")); }
    // Lets the game run one frame tick at a time until the window of catch
    // button `which` opens (false if it stays shut for ten seconds).
    bool waitForWindow(int which) {
        for (int tick = 0; tick < 300; ++tick) {
            r4_meter* m = meter();
            if (!m) return false;
            if (which == 1 ? m->firstWindowOpen() : m->secondWindowOpen()) return true;
            this->advance(1000.0 / kFrameRate);
        }
        return false;
    }
    // The timing game won by catching both windows, the first button first.
    void winTheMeter() {
        ASSERT_TRUE(waitForWindow(1));
        this->tap("room.meter.s1");
        ASSERT_TRUE(waitForWindow(2));
        this->tap("room.meter.s2");
    }
};

class Room4 : public ::testing::Test, public Room4Moves<HostedRoom<>> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        loadAssetFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json");
        checkLibrary();
        startLevel("room2_host_root", "level4");
    }
};

}  // namespace esc::test
