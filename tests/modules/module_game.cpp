#include "modules/module_game.h"

#include <fstream>
#include <sstream>

#include "platform/net/digest.h"
#include "room/room_base.h"

namespace esc::test {

std::string readFile(const std::string& path) {
    // A file that can't be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string testModuleBytes() { return readFile(std::string(ESCAPE_TEST_MODULES "/content") + kLevel7Path); }

std::map<int, std::string> testDigests() {
    std::map<int, std::string> out;
    auto doc = nlohmann::json::parse(readFile(ESCAPE_TEST_MODULES "/module_digests.json"));
    for (auto& [k, v] : doc.items()) out[std::stoi(k)] = v.get<std::string>();
    return out;
}

std::string builtLevel6Bytes() { return readFile(std::string(ESCAPE_BUILD_MODULES "/content") + kLevel6Path); }

std::string builtLevel7Bytes() { return readFile(std::string(ESCAPE_BUILD_MODULES "/content") + kLevel7Path); }

std::map<int, std::string> builtDigests() {
    std::map<int, std::string> out;
    auto doc = nlohmann::json::parse(readFile(ESCAPE_BUILD_MODULES "/module_digests.json"));
    for (auto& [k, v] : doc.items()) out[std::stoi(k)] = v.get<std::string>();
    return out;
}

ModuleGame::ModuleGame(CurlHttpOptions options) : ShellGame(/*standinRooms=*/false), http(ctx.loop, options) {
    for (auto& f : ctx.library.loadFile(ESCAPE_SOURCE_ASSETS "/room_common.json", "assets/room_common.json")) ADD_FAILURE() << f;
    ctx.services.http = &http;
    ctx.services.modules = &loader;
    aliases["room"] = [this] { return main().levelRoom(); };
    server.serve(kLevel7Path, {.body = testModuleBytes()});
}

void ModuleGame::bootForModules() {
    boot();
    main().selectCnt = 7;
    main().shippedDigests = testDigests();
    main().setContentServer(server.base());
}

void ModuleGame::startLevel7() {
    toLevelSelect();
    chooseLevel7();
}

void ModuleGame::chooseLevel7() {
    // Below page 3 it is prevlevel that raises cc; seven taps at most, so a stuck page can't hang
    // the test.
    for (int i = 0; i < 7 && main().cc != 3; ++i) {  // page 3 holds levels 7 to 12
        tap(main().cc < 3 ? "prevlevel" : "nextlevel");
        advance(1000);
    }
    startLevel(7);
}

void ModuleGame::settle() {
    EXPECT_TRUE(http.waitIdle(8000)) << "a download is still under way";
    // Advancing by zero runs what the downloads queued on the loop without moving game time.
    advance(0);
}

// Order matters: obj1 opens the drawer holding object2, which as obj2 opens the door once the lock
// is solved.
void ModuleGame::playLevel7ToExit() {
    tap("room.hit1");
    advance(100);
    tap("room.object1");
    tap("room.inventory.obj1");
    tap("room.hitobj1");  // the key opens the drawer in steps
    advance(1000);
    tap("room.drawer.object2");
    tap("room.backbtn");
    advance(100);
    tap("room.hit2");
    advance(400);  // the lock takes presses once armed
    tap("room.level7_lock.z1");
    tap("room.level7_lock.z2");
    tap("room.level7_lock.z2");
    advance(400);  // solved: the door shows its keyhole
    tap("room.inventory.obj2");
    tap("room.door.hitobj2");
    advance(1000);
}

void ModuleGame::playLevel6(int from, int to) {
    // Each step from the main view and back to it, as a player would walk it.
    auto taps = [this](std::initializer_list<const char*> paths) {
        for (const char* p : paths) tap(std::string("room.") + p);
    };
    auto tiles = [this](std::initializer_list<int> order) {
        for (int i : order) tap("room.board.level6_diagram.s" + std::to_string(i));
    };
    // The route board's train runs 60 units a second; each wait brings it to
    // the middle of the cell where it turns.
    auto drive = [this](std::initializer_list<std::pair<int, double>> legs) {
        for (auto [button, ms] : legs) {
            tap("room.routeboard.level6_maze.s" + std::to_string(button));
            advance(ms);
        }
    };
    for (int step = from; step <= to; ++step) {
        switch (step) {
            case 1: taps({"hit1", "lens1", "backbtn"}); break;                // the red glass on the coal
            case 2: taps({"hit2", "drawer.handle", "backbtn"}); break;        // the desk's drawer opens
            case 3: taps({"hit2", "drawer.object2", "backbtn"}); break;       // the logbook
            case 4:                                                           // its panel: the green glass
                taps({"inventory.obj2"});
                advance(1000);
                taps({"panel1_mc.logpage.lens2", "panel1_mc.close1"});
                advance(1000);
                break;
            case 5:                                                           // the diagram as the logbook draws it
                taps({"hit3"});
                advance(100);
                tiles({1, 2, 2, 4, 3, 4});
                advance(400);
                taps({"backbtn"});
                break;
            case 6: taps({"hit3", "board.lens3", "backbtn"}); break;          // the yellow glass in the hatch
            case 7: taps({"hit4", "inventory.obj1", "lantern.hitobj1", "backbtn"}); break;  // the lantern lit
            case 8:                                                           // its colours on the cupboard's dials
                taps({"hit5"});
                advance(400);
                taps({"cupboard.level6_lock.z1", "cupboard.level6_lock.z3", "cupboard.level6_lock.z3"});
                advance(1000);
                taps({"backbtn"});
                break;
            case 9: taps({"hit5", "cupboard.object3", "backbtn"}); break;     // Annett's key
            case 10: taps({"hit6", "inventory.obj3", "levers.hitobj2", "backbtn"}); break;  // lever 4 freed
            case 11:                                                          // and pulled to the white mark
                taps({"hit6"});
                drag("levers.handle", {635, 480});
                advance(1000);
                taps({"backbtn"});
                break;
            case 12:                                                          // the train past stations 1, 2, 3
                taps({"hit7"});
                advance(400);
                drive({{2, 2383}, {3, 1917}, {2, 3917}, {1, 3917}, {2, 3000}});
                taps({"backbtn"});
                break;
            case 13: taps({"hit7", "routeboard.object4", "backbtn"}); break;  // the door key from the box
            case 14:                                                          // the door
                taps({"hit8", "inventory.obj4", "door.hitobj3"});
                advance(1000);
                break;
        }
    }
}

void ModuleGame::playLevel7(int from, int to) {
    auto taps = [this](std::initializer_list<const char*> paths) {
        for (const char* p : paths) tap(std::string("room.") + p);
    };
    auto panel = [this, &taps](const char* item, std::initializer_list<const char*> inside) {
        taps({item});
        advance(1000);
        taps(inside);
        advance(1000);
    };
    for (int step = from; step <= to; ++step) {
        switch (step) {
            case 1: taps({"hit1", "object2", "backbtn"}); break;                             // the trowel
            case 2: taps({"hit1", "packet1", "backbtn"}); break;                             // the tulip seeds
            case 3: taps({"hit2", "inventory.obj2", "bed.hitobj1", "backbtn"}); break;       // the fern bed dug
            case 4: taps({"hit2", "bed.object3", "backbtn"}); break;                         // the notebook in its tin
            case 5: panel("inventory.obj3", {"panel1_mc.close1"}); break;                    // read: the plan, the orchid
            case 6:                                                                          // the three spotted purple orchids
                taps({"hit5"});
                advance(400);
                taps({"staging.level7_pick.puz.o1", "staging.level7_pick.puz.o2", "staging.level7_pick.puz.o3"});
                advance(1000);
                taps({"backbtn"});
                break;
            case 7: taps({"hit5", "staging.object4", "backbtn"}); break;                     // the seed catalogue's card
            case 8: panel("inventory.obj4", {"panel2_mc.catpage.packet2", "panel2_mc.close2"}); break;  // the bell seeds
            case 9:                                                                          // the beds in their flowers' colours
                taps({"hit4"});
                advance(100);
                for (auto [swatch, bed] : {std::pair{1, 1}, {3, 2}, {2, 3}, {1, 4}}) {
                    tap("room.board.level7_plan.s" + std::to_string(swatch));
                    tap("room.board.level7_plan.z" + std::to_string(bed));
                }
                advance(1000);
                taps({"backbtn"});
                break;
            case 10: taps({"hit4", "board.object5", "backbtn"}); break;                      // the valve wheel
            case 11: taps({"hit3", "inventory.obj5", "cistern.hitobj2", "backbtn"}); break;  // on its spindle
            case 12:                                                                         // turned to the mark: the cistern drains
                taps({"hit3"});
                drag("cistern.wheel", {840, 180});
                advance(1600);
                taps({"backbtn"});
                break;
            case 13: taps({"hit3", "cistern.packet3", "backbtn"}); break;                    // the daisy seeds from the jar
            case 14:                                                                         // sown: the seedlings grow
                taps({"hit6", "inventory.obj1", "propagator.hitobj3"});
                advance(2100);
                taps({"backbtn"});
                break;
            case 15:                                                                         // their leaves on the cabinet's dials
                taps({"hit7"});
                advance(400);
                for (auto [dial, presses] : {std::pair{1, 2}, {2, 3}, {3, 1}})
                    for (int i = 0; i < presses; ++i) tap("room.cabinet.level7_lock.z" + std::to_string(dial));
                advance(1000);
                taps({"backbtn"});
                break;
            case 16: taps({"hit7", "cabinet.object6", "backbtn"}); break;                    // the garden door's key
            case 17:                                                                         // the door
                taps({"hit8", "inventory.obj6", "door.hitobj4"});
                advance(1000);
                break;
        }
    }
}

void ModuleGame::drag(const std::string& path, Point to) {
    Clip& part = at("room." + path);
    Rect b = part.screenBounds();
    Point lift = main().levelRoom()->localToGlobal(to);
    ctx.stage.pointerDown({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
    ctx.stage.pointerMove(lift);
    advance(100);
    ctx.stage.pointerUp(lift);
    advance(100);
}

void ModuleGame::leaveThroughOptions(const char* button) {
    openOptions();
    tap(button);
}

void ModuleGame::expectEscapedAndSaved(int n, const std::string& modulePath) {
    EXPECT_EQ(label(), "escapepage");
    EXPECT_GT(main().gameScore[n], 0);
    EXPECT_EQ(main().tId[n], 0);
    EXPECT_EQ(main().selectCnt, n + 1);
    nlohmann::json saved = store();
    EXPECT_EQ(saved["selectCnt"], n + 1);
    EXPECT_EQ(saved["gameScore" + std::to_string(n)], main().gameScore[n]);
    EXPECT_EQ(saved["timeCount" + std::to_string(n)], main().timeCount[n]);
    EXPECT_EQ(main().debugState()["module"], nullptr);
    EXPECT_EQ(server.requests(modulePath), 1);
}

size_t ModuleGame::holderChildren() {
    Clip* holder = root().child("cont_mc");
    // Zero means either no holder or an empty one.
    return holder ? holder->children().size() : 0;
}

void ModuleLevelTest::expectPanelKeepsItsPieceUntilTaken(const PanelPiece& p) {
    const std::string m = std::to_string(p.panel), icon = "inventory.obj" + std::to_string(p.item);
    const std::string piece = "panel" + m + "_mc." + p.piece;
    auto open = [&] {
        tap(icon);
        g.advance(1000);
        ASSERT_TRUE(room->panelvar1());
    };
    auto close = [&] {
        tap("panel" + m + "_mc.close" + m);
        g.advance(1000);
        EXPECT_FALSE(room->panelvar1());
    };
    open();
    EXPECT_TRUE(g.shown("room." + piece));
    close();
    EXPECT_FALSE(room->flag(p.flag));
    EXPECT_TRUE(room->inv().holds(p.item));
    EXPECT_EQ(frameOf(icon), 1);

    open();
    EXPECT_TRUE(g.shown("room." + piece));
    tap(piece);
    EXPECT_EQ(room->counter(p.counter), p.counted);
    close();
    EXPECT_TRUE(room->inv().holds(p.item));
    EXPECT_EQ(frameOf(icon), 2);

    open();
    EXPECT_FALSE(g.shown("room." + piece));
    close();
    EXPECT_EQ(room->counter(p.counter), p.counted);
}

}  // namespace esc::test
