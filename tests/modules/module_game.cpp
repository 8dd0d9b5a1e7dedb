/*
 * Drives the shell through level 7 with the real HTTP client and module loader against a loopback
 * server. The constructor plugs both into the context's services and serves the packed module;
 * bootForModules must then run before startLevel7, as it opens the level and sets the digests and
 * server address. Downloads take real time while play advances by explicit steps, so settle joins
 * the two.
 */
#include "modules/module_game.h"

#include <fstream>
#include <sstream>

#include "platform/net/digest.h"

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

void ModuleGame::leaveThroughOptions(const char* button) {
    openOptions();
    tap(button);
}

size_t ModuleGame::holderChildren() {
    Clip* holder = root().child("cont_mc");
    // Zero means either no holder or an empty one.
    return holder ? holder->children().size() : 0;
}

}  // namespace esc::test
