// Room 3 on the real assets, hosted by the stand-in level screen of the room
// tests (tests/assets/room2_host.json), played through taps on the real hit
// testing; and the errands most of its tests start with.
#pragma once

#include <string>

#include "room2_fixture.h"

namespace esc::test {

// The moves of room 3 that many tests need before the part they look at.
template <class Base> class Room3Moves : public Base {
public:
    // The four boxes from the table, each opened on its piece; every panel
    // closed again (the boxes leave).
    void takeTheFourPieces() {
        this->goTo("s1");
        for (int n = 1; n <= 4; ++n) this->take(n);
        for (int n = 1; n <= 4; ++n) openBoxAndTakePiece(n);
    }
    void openBoxAndTakePiece(int n) {
        this->examine(n);
        const std::string panel = "room.panel" + std::to_string(n) + "_mc";
        this->tap(panel + "..box" + std::to_string(n));
        this->tap(panel + "..puzclue" + std::to_string(n + 4));
        this->closePanel(n);
    }
    // The ten sticks from the ten scenes they lie in.
    void takeTheTenSticks() {
        const char* scenes[] = {"s43", "s7", "s8", "s9", "s10", "s11", "s12", "s13", "s14", "s26"};
        for (int i = 0; i < 10; ++i) {
            this->goTo(scenes[i]);
            this->tap("room.sticks" + std::to_string(17 + i));
        }
    }
    std::string numberText(int item, const char* textChild) { return this->obj(item).child(textChild)->text; }
};

class Room3 : public ::testing::Test, public Room3Moves<HostedRoom<>> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        loadAssetFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json");
        checkLibrary();
        startLevel("room2_host_root", "level3");
    }
};

}  // namespace esc::test
