// The shell with the real module machinery: the libcurl client, the digest
// check and the module loader, against a loopback server serving the test
// content (level 7, built from tests/modules/content/level7).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modules/module_room.h"
#include "platform/net/curl_http.h"
#include "shell/shell_game.h"
#include "support/http_server.h"

namespace esc::test {

// Short timeouts: a test that waits on the network never waits long.
inline CurlHttpOptions testHttpOptions() { return {.connectTimeoutMs = 1000, .totalTimeoutMs = 3000}; }

std::string readFile(const std::string& path);
// The test module as the build packed it, and the digests it shipped.
std::string testModuleBytes();
std::map<int, std::string> testDigests();
inline const char* kLevel7Path = "/game/varnholt/level7.lvl";
inline const char* kLevel6Path = "/game/varnholt/level6.lvl";
// Level 6 as the build packed it, and the digests the build ships.
std::string builtLevel6Bytes();
// Level 7 (the palm house) as the build packed it; served at kLevel7Path in
// place of the test study.
std::string builtLevel7Bytes();
std::map<int, std::string> builtDigests();

class ModuleGame : public ShellGame {
public:
    explicit ModuleGame(CurlHttpOptions options = testHttpOptions());

    TestHttpServer server;
    CurlHttp http;
    GameModuleLoader loader{ctx};

    // Boots with levels 1 to 7 open, the server as the content server and the
    // test digests shipped.
    void bootForModules();
    // From the title to the level screen of level 7 (the 10 ms start included).
    void startLevel7();
    // From the level select: the page of level 7, then its button.
    void chooseLevel7();
    // Waits (real time) until every download has been handed to the loop, then
    // runs what it handed over.
    void settle();
    // The test room from its first scene to its exit.
    void playLevel7ToExit();
    // Steps from..to of level 6's chain (the signal box), each from its main
    // view back to it; the last one opens the door.
    static constexpr int kLevel6Steps = 14;
    void playLevel6(int from = 1, int to = kLevel6Steps);
    // Steps from..to of level 7's chain (the palm house), each from its main
    // view back to it; the last one opens the garden door.
    static constexpr int kLevel7Steps = 17;
    void playLevel7(int from = 1, int to = kLevel7Steps);
    // Presses the part at the room path, moves the finger to `to` (in the
    // room's own units) over a few frames, and lifts it there.
    void drag(const std::string& path, Point to);
    // The level screen's options panel, then the title screen.
    void leaveThroughOptions(const char* button = "optionsPanel.menuBtn");

    const Mainclass::ModuleStatus& module() { return main().moduleStatus(); }
    // After a module level's exit: on the level-complete screen, scored, its
    // clock stopped, the next level open and all of it in the store, the
    // module gone, and it was downloaded once.
    void expectEscapedAndSaved(int level, const std::string& modulePath);
    size_t holderChildren();
};

// What the level modules' tests share: the game, its room, and short ways to
// press and read the room's parts and to hear what the game played.
// An examine panel that holds a counted piece: the band's item `item` opens
// panel `panel`, whose part `piece` (a path in the panel) is taken into
// `counter`, which then reads `counted`; `flag` is set by the taking.
struct PanelPiece {
    int item = 0;
    int panel = 0;
    std::string piece;
    std::string flag;
    std::string counter;
    int counted = 0;
};

class ModuleLevelTest : public ::testing::Test {
protected:
    std::vector<std::string>& effects() { return g.fakes.sound.effects; }
    bool heard(const std::string& name) { return std::find(effects().begin(), effects().end(), name) != effects().end(); }
    int frameOf(const std::string& path) { return g.at("room." + path).currentFrame(); }
    void tap(const std::string& path) { g.tap("room." + path); }
    // The panel keeps its piece until it is taken, however often it is closed;
    // once taken, the piece is gone from the page and from the item's icon
    // (frame 2), and the item stays in the band (its page is still wanted).
    void expectPanelKeepsItsPieceUntilTaken(const PanelPiece& p);

    ModuleGame g;
    RoomBase* room = nullptr;
};

}  // namespace esc::test
