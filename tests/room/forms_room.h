// Two small rooms for the framework's second set of tests (art in
// tests/assets/room_forms_test.json), one of each form.
//
// The back-stack room:
//   bg1 --hit1--> s1: items 1 and 2; item 1 on hitobj1 opens the lid in steps,
//                     item 4 lies inside the open lid
//       --hit2--> s2: item 2 on hitobj5 (once the lid is open) fires the stove:
//                     frames 3, 5, 6, then the room moves to s3
//       --hit3--> s3: the tray holds the two pieces of counted item 3; item 3
//                     goes on hitobj3 piece by piece
//   bg1 also shows the tray from afar. Item 4 opens panel1_mc.
//
// The hub room (no back stack): frame 1 runs on to page "pg1", whose hit1 shows
// the close-up "s1" with items 1 and 2 and the door; back_btn returns to the
// page. The door's target takes item 1 (the hub form's use flag h1), then the
// door opens and its last frame is the exit.
#pragma once

#include <string>

#include "room/prop.h"
#include "room/room.h"
#include "shell/mainclass.h"
#include "support/room_player.h"
#include "test_room.h"

namespace esc::test {

inline RoomDef formsRoomDef() {
    RoomDef d;
    d.level = kTestLevel;
    d.items = 4;
    d.zoomarr = {"", "s1", "s2", "s3"};
    d.scenes = {
        {.label = "s1", .parent = "bg1", .items = {1, 2}, .targets = {1}},
        {.label = "s2", .parent = "bg1", .targets = {5}},
        {.label = "s3", .parent = "bg1", .targets = {3}},
    };
    d.restores = {
        {.scenes = {"s1"}, .frames = {{"lidopen", "lid", 5}}, .hides = {{"use1", "hitobj1"}}},
        // Several flags in one row: the stove stands burnt out, its target gone.
        {.scenes = {"s2"}, .frames = {{"burnt & lidopen", "stove", 6}}, .hides = {{"burnt & lidopen", "hitobj5"}}},
    };
    d.uses = {
        {.item = 1, .targets = {1}, .block = true, .frames = {{"", "lid", 2}}, .advert = false},
        {.item = 2, .targets = {5}, .when = "lidopen & !burnt", .block = true, .frames = {{"!burnt", "stove", 3}},
         .hideTarget = false, .advert = false},
        {.item = 3, .targets = {3}, .when = "ggvar", .flag = "-", .hideTarget = false, .advert = false, .lowers = 1},
    };
    d.panels = {{.item = 4, .panel = 1, .usedUpBy = "lidopen & !burnt", .onceFlag = "a4"}};
    d.counted = {{.handler = 1, .item = 3, .counter = "ggcout", .text = "num_txt", .completeAt = 2,
                  .completeFlag = "ggvar", .pieceFlag = "k", .prefixLength = 6}};
    return d;
}

class FormsRoom : public Room {
public:
    FormsRoom() : Room(formsRoomDef()) {}
};

// The lid: frames 2..4 step every 300 ms; each frame reached counts once on the
// room (a chain that skipped or repeated a frame would show in the count), and
// the open lid sets its flag, lets the room go and offers item 4.
class FormsLid : public Prop {
    void onCreated() override {
        stepEvery(300, 2, 4);
        for (int f = 2; f <= 5; ++f) roomOn(f, [](RoomBase& r) { ++r.counter("lidsteps"); });
        flagOn(5, "lidopen");
        unblockOn(5);
        onFrame(5, [this] { pickable("object4"); });
    }
};

// The stove burns through frames 3, 5 and 6; burnt out, it moves the room on.
class FormsStove : public Prop {
    void onCreated() override {
        stepThrough(200, {3, 5, 6});
        roomOn(5, [](RoomBase& r) { r.setFlag("flames"); });
        flagOn(6, "burnt");
        unblockOn(6);
        sceneAfter(6, 300, "s3");
    }
};

// The tray and its view from afar: the pieces of counted item 3.
class FormsTray : public Prop {
    void onCreated() override {
        onFrame(1, [this] {
            piece("kpiece1", 1);
            piece("kpiece2", 1);
        });
    }
};
class FormsTrayView : public Prop {
    void onCreated() override {
        onFrame(1, [this] {
            pieceDrawn("kpiece1", 1);
            pieceDrawn("kpiece2", 1);
        });
    }
};

// --- the hub form ---

inline RoomDef formsHubDef() {
    RoomDef d;
    d.level = kTestLevel;
    d.items = 4;
    return d;
}

// Pages and close-ups instead of a back stack; the selection raises the item's
// use flag h<k>, which the door's target tests.
class FormsHub : public RoomBase {
public:
    FormsHub() : RoomBase(formsHubDef()) {}

protected:
    void onCreated() override {
        RoomBase::onCreated();
        setHook(1, [this] { gotoAndStop("pg1"); });
        setHook("pg1", [this] {
            stop();
            block(false);
            startLevel();
            if (Clip* h = child("hit1")) {
                h->buttonMode = true;
                h->on(PointerEvent::Press, "startfun", [this](Clip&) { showScene("s1"); });
            }
        });
        setHook("s1", [this] {
            stop();
            for (int k : {1, 2})
                if (Clip* o = child("object" + std::to_string(k))) {
                    if (flag("n" + std::to_string(k))) o->visible = false;
                    o->buttonMode = true;
                    o->on(PointerEvent::Press, "addfun", [this](Clip& self) { addfun(self); });
                }
            if (Clip* b = child("back_btn")) b->on(PointerEvent::Press, "back", [this](Clip&) { showScene("pg1"); });
        });
    }
    void onSelected(int k) override {
        for (int i = 1; i <= def().items; ++i) setFlag("h" + std::to_string(i), false);
        setFlag("h" + std::to_string(k));
    }
};

// The door of the hub room: its target takes item 1. A second handler on the
// same press, wired after the first, sees what the first did.
class FormsHubDoor : public Prop {
    void onCreated() override {
        onFrame(1, [this] {
            pressable("hitobj1", [this] {
                RoomBase* r = room();
                if (!r->flag("h1")) {
                    r->stagefix();
                    return;
                }
                r->removeItem(1);
                r->fillnull();
                r->block(true);
                gotoAndStop(2);
            });
            alsoPressable("hitobj1", "after", [this] {
                if (RoomBase* r = room()) ++r->counter(currentFrame() == 2 ? "seenOpening" : "seenShut");
            });
        });
        stepEvery(300, 2, 2);
        exitOn(3);
    }
};

inline void loadFormsAssets(Harness& h) {
    for (const char* f : {ESCAPE_SOURCE_ASSETS "/room_common.json", ESCAPE_TEST_ASSETS "/room_test.json",
                          ESCAPE_TEST_ASSETS "/room_forms_test.json"})
        h.loadAssetFile(f, f);
    SymbolLibrary& lib = h.ctx.library;
    lib.registerClass<Mainclass>("Mainclass");
    // The first test room's art comes along (the root, the band, a panel).
    lib.registerClass<TestRoom>("room_test_room");
    lib.registerClass<TestBox>("room_test_box");
    lib.registerClass<TestDoor>("room_test_door");
    lib.registerClass<TestChest>("room_test_chest");
    lib.registerClass<TestPanel>("room_test_panel");
    lib.registerClass<FormsRoom>("forms_room");
    lib.registerClass<FormsLid>("forms_lid");
    lib.registerClass<FormsStove>("forms_stove");
    lib.registerClass<FormsTray>("forms_tray");
    lib.registerClass<FormsTrayView>("forms_tray_view");
    lib.registerClass<FormsHub>("forms_hub");
    lib.registerClass<FormsHubDoor>("forms_hub_door");
}

template <class RoomT>
class FormsFixture : public ::testing::Test, public HostedRoom<RoomT> {
protected:
    void start(const char* roomSymbol) {
        loadFormsAssets(*this);
        this->checkLibrary();
        this->startLevel("room_test_root", roomSymbol);
    }
};

}  // namespace esc::test
