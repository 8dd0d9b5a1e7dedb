// Room 2 on the real assets, hosted by a stand-in level screen
// (tests/assets/room2_host.json), played through taps on the real hit testing.
#pragma once

#include <string>

#include "puzzles/register.h"
#include "room/room.h"
#include "rooms/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "support/harness.h"

namespace esc::test {

class Room2 : public ::testing::Test, public Harness {
protected:
    void SetUp() override {
        registerShellClasses(ctx.library);
        registerPuzzleClasses(ctx.library);
        registerRoomClasses(ctx.library);
        loadAssets();
        for (auto& fault : ctx.library.loadFile(ESCAPE_TEST_ASSETS "/room2_host.json", "room2_host.json"))
            ADD_FAILURE() << fault;
        checkLibrary();
        shell = dynamic_cast<Mainclass*>(&start("room2_host_root"));
        ASSERT_NE(shell, nullptr);
        aliases["room"] = [this] { return static_cast<Clip*>(room); };
        enterLevel();
    }

    // What the shell does when level 2 starts: a new room in cont_mc, kept as bgClip.
    void enterLevel() {
        Clip* holder = shell->child("cont_mc");
        ASSERT_NE(holder, nullptr);
        if (room) holder->removeChild(room);
        auto r = ctx.library.createAs<Room>("level2");
        ASSERT_NE(r, nullptr);
        room = r.get();
        holder->addChild(r);
        shell->setBgClip(r);
        advance(0);  // the start runs 0 ms after the main scene's hook
    }

    std::string scene() const {
        const std::string* l = room->currentLabel();
        return l ? *l : "";
    }
    // Jumps to a scene as a prop would (its hook runs as for any move).
    void goTo(const std::string& label) {
        room->showScene(label);
        advance(0);
    }
    Clip& obj(int k) { return *room->item(k); }
    // The item in slot s, 0 if empty.
    int inSlot(int s) const { return room->inv().pos[s].free ? room->inv().pos[s].objId : 0; }
    int slotOf(int k) const { return room->inv().holds(k) ? room->inv().obj[k].refid : 0; }
    int adverts() const { return fakes.ads.interstitials; }
    bool blocked() { return shown("room.stop_mc"); }
    int frameAt(const std::string& path) { return at(path).currentFrame(); }

    // Player actions.
    void take(int k) { tap("room..object" + std::to_string(k)); }
    void select(int k) { tap("room.inventory.obj" + std::to_string(k)); }
    void useOn(int k, int target) {
        select(k);
        tap("room..hitobj" + std::to_string(target));
    }
    void openPanelOf(int k) {
        select(k);
        advance(1000);  // the panel slides in
    }
    void closePanel(int m) {
        tap("room.panel" + std::to_string(m) + "_mc.close" + std::to_string(m));
        advance(1000);
    }

    Mainclass* shell = nullptr;
    Room* room = nullptr;
};

}  // namespace esc::test
