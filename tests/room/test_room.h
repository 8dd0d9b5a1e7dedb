// A small room for the framework's tests (art in tests/assets/room_test.json),
// and the fixture that plays it through the stage like a player would.
//
//   bg1 --hit1/hit3--> s1 (the chest) --hita1--> s3 (target hitobj1, the box)
//       --hit2-------> s2 (scene items object1..object16)
//       --hit4-------> s4 (pieces kpiece1..3 of counted item 6)
//       --hit5-------> s5 (target hitobj3, the exit door)
// Item 2 opens panel1_mc (target hitobj2 inside), item 3 opens panel2_mc.
#pragma once

#include <string>

#include "room/prop.h"
#include "room/room.h"
#include "shell/mainclass.h"
#include "support/room_player.h"

namespace esc::test {

constexpr int kTestLevel = 3;

inline RoomDef testRoomDef() {
    RoomDef d;
    d.level = kTestLevel;
    d.items = 16;
    d.zoomarr = {"", "s1", "s2", "s1", "s4", "s5"};
    d.scenes = {
        {.label = "s1", .parent = "bg1", .hotspots = {{"hita1", "s3"}}},
        {.label = "s2", .parent = "bg1", .items = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {.label = "s3", .parent = "s1", .targets = {1}},
        {.label = "s4", .parent = "bg1", .pieces1 = {"kpiece1", "kpiece2", "kpiece3"}},
        {.label = "s5", .parent = "bg1", .targets = {3}},
    };
    d.restores = {
        {.scenes = {"s3"}, .frames = {{"use1", "box", 4}}, .hides = {{"use1", "hitobj1"}}},
        {.scenes = {"s5"}, .hides = {{"use3", "hitobj3"}}},
        {.scenes = {"s1"}, .frames = {{"ph1", "chest", 2}}},
    };
    d.uses = {
        {.item = 1, .targets = {1}, .block = true, .frames = {{"", "box", 2}}},
        {.item = 4, .targets = {2}},
        {.item = 8, .targets = {3}, .block = true, .frames = {{"", "door", 2}}, .advert = false},
        // Item 9 fits the door's target only once the chest in s1 is open.
        {.item = 9, .targets = {3}, .when = "ph1", .flag = "oiled", .hideTarget = false},
    };
    d.panels = {
        {.item = 2, .panel = 1, .frames = {{"use2", "", 2}}, .usedUpBy = "use2", .onceFlag = "a3"},
        {.item = 3, .panel = 2},
    };
    d.counted = {{.handler = 1, .item = 6, .counter = "ggcout", .text = "num_txt", .completeAt = 3,
                  .completeFlag = "ggvar", .pieceFlag = "k", .prefixLength = 6}};
    d.removals = {{.n = 1, .when = "opentest", .item = 7}};
    return d;
}

class TestRoom : public Room {
public:
    explicit TestRoom(RoomDef def = testRoomDef()) : Room(std::move(def)) {}
};

// Opens in two 300 ms steps; the open box lets the room go again.
class TestBox : public Prop {
    void onCreated() override {
        stepEvery(300, 2, 3);
        onFrame(4, [this] { unblock(); });
    }
};

// The exit door: one step, then its last frame runs the exit.
class TestDoor : public Prop {
    void onCreated() override {
        stepEvery(300, 2, 2);
        exitOn(3);
    }
};

// A chest in s1: pressing its lid opens it; item 16 lies inside.
class TestChest : public Prop {
    void onCreated() override {
        onFrame(1, [this] { flagAndFrame("lid", "ph1", 2); });
        onFrame(2, [this] { pickable("object16"); });
    }
};

// A panel whose own hook wires the use target inside it.
class TestPanel : public Prop {
    void onCreated() override {
        onFrame(1, [this] { useTarget("hitobj2"); });
    }
};

// The level screen of a stand-in shell with the test room in its content holder.
class RoomFixture : public ::testing::Test, public HostedRoom<TestRoom> {
protected:
    void SetUp() override {
        for (const char* f : {ESCAPE_SOURCE_ASSETS "/room_common.json", ESCAPE_TEST_ASSETS "/room_test.json"})
            loadAssetFile(f, f);
        ctx.library.registerClass<Mainclass>("Mainclass");
        ctx.library.registerClass<TestRoom>("room_test_room");
        ctx.library.registerClass<TestBox>("room_test_box");
        ctx.library.registerClass<TestDoor>("room_test_door");
        ctx.library.registerClass<TestPanel>("room_test_panel");
        ctx.library.registerClass<TestChest>("room_test_chest");
        checkLibrary();
        startLevel("room_test_root", "room_test_level");
    }

    Clip& slotClip(int s) { return *room->slot(s); }
    // Picks up the listed scene items in scene s2 by tapping them.
    void pickUp(std::initializer_list<int> items) {
        toItemScene();
        for (int k : items) tapItem(k);
    }
    // Picks up scene items 1..n in scene s2.
    void pickFirst(int n) {
        toItemScene();
        for (int k = 1; k <= n; ++k) tapItem(k);
    }
    void showBg() { goTo("bg1"); }

private:
    void toItemScene() {
        if (scene() != "s2") {
            if (scene() != "bg1") showBg();
            tap("room.hit2");
        }
    }
    void tapItem(int k) { tap("room.object" + std::to_string(k)); }
};

}  // namespace esc::test
