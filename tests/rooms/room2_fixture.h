// Room 2 on the real assets, hosted by a stand-in level screen
// (tests/assets/room2_host.json), played through taps on the real hit testing;
// and the loading of the whole game that its tests share.
#pragma once

#include <string>

#include "puzzles/register.h"
#include "room/room.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "support/room_player.h"

namespace esc::test {

// The whole game: every layer's classes and the game's asset files.
inline void loadTheGame(Harness& h) {
    registerShellClasses(h.ctx.library);
    registerPuzzleClasses(h.ctx.library);
    registerRoomClasses(h.ctx.library);
    h.loadAssets();
}

class Room2 : public ::testing::Test, public HostedRoom<> {
protected:
    void SetUp() override {
        loadTheGame(*this);
        loadAssetFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json");
        checkLibrary();
        startLevel("room2_host_root", "level2");
    }
};

}  // namespace esc::test
