// A module level from the level select to its exit, through the real HTTP
// client, the digest check and the loader, against a loopback server; and
// every way the module can fail to arrive.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "platform/headless/script.h"
#include "platform/net/digest.h"

namespace esc::test {
namespace {

using State = Mainclass::ModuleState;
namespace fs = std::filesystem;

// A content folder laid out as the server's, whose level 7 is what make() puts
// there (a pipe, a folder, nothing ...); gone with the object.
class ContentFolder {
public:
    template <class Make> explicit ContentFolder(Make make) {
        dir_ = fs::temp_directory_path() / ("escape-content-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        fs::create_directories(dir_ / "game" / "varnholt");
        make((dir_ / ("game/varnholt/level7.lvl")).string());
    }
    ~ContentFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string address() const { return "file://" + dir_.string(); }

private:
    fs::path dir_;
    static inline int count_ = 0;
};

TEST(ModuleLevel, LevelSevenLoadsBehindTheIndicatorAndPlaysToItsExit) {
    ModuleGame g;
    g.bootForModules();
    g.server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::Hold});
    g.startLevel7();
    EXPECT_TRUE(g.shown("loader_mc"));
    EXPECT_EQ(g.main().debugState()["module"], (nlohmann::json{{"level", 7}, {"state", "fetching"}, {"received", 0}, {"total", 0}}));
    EXPECT_EQ(g.main().debugState()["room"], nullptr);
    g.advance(2000);
    EXPECT_TRUE(g.shown("loader_mc"));  // still on its way
    EXPECT_EQ(g.holderChildren(), 0u);

    g.server.release();
    g.settle();
    ASSERT_EQ(g.module().state, State::InPlace) << g.module().error;
    EXPECT_FALSE(g.shown("loader_mc"));
    EXPECT_EQ(g.holderChildren(), 1u);
    EXPECT_EQ(g.main().target()->parent(), g.root().child("cont_mc"));
    EXPECT_EQ(g.main().bgClip(), nullptr);  // a module start leaves bgClip alone
    EXPECT_EQ(g.main().debugState()["module"]["state"], "in place");
    EXPECT_EQ(g.main().debugState()["room"]["scene"], "bg1");  // the dump follows the module's room

    g.playLevel7ToExit();
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[7], 0);
    EXPECT_EQ(g.main().selectCnt, 8);
    EXPECT_EQ(g.store()["selectCnt"], 8);
    EXPECT_EQ(g.main().tId[7], 0);
    EXPECT_EQ(g.main().debugState()["module"], nullptr);
    EXPECT_EQ(g.server.requests(kLevel7Path), 1);
}

TEST(ModuleLevel, DownloadProgressShowsOnTheIndicator) {
    ModuleGame g;
    g.bootForModules();
    g.server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::HalfHold});
    g.startLevel7();
    for (int i = 0; i < 300 && g.module().received == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        g.advance(0);
    }
    EXPECT_EQ(g.module().total, (int64_t)testModuleBytes().size());
    EXPECT_EQ(g.module().received, g.module().total / 2);
    EXPECT_NE(g.at("loader_mc.status_txt").text.find("%"), std::string::npos) << g.at("loader_mc.status_txt").text;
    g.server.release();
    g.settle();
    EXPECT_EQ(g.module().state, State::InPlace) << g.module().error;
}

TEST(ModuleLevel, StartingAgainDownloadsAgainAndOnlyTheLatestStartLoads) {
    ModuleGame g;
    g.bootForModules();
    g.startLevel7();
    g.settle();
    ASSERT_EQ(g.module().state, State::InPlace) << g.module().error;
    // Held weakly: a new room may well be built where the freed one stood, so
    // its address tells nothing.
    std::weak_ptr<Clip> first = g.main().target()->shared_from_this();

    // Left through the options panel and started again: fetched afresh, a new room.
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.label(), "levelpage");
    g.chooseLevel7();
    g.settle();
    EXPECT_EQ(g.server.requests(kLevel7Path), 2);
    ASSERT_EQ(g.module().state, State::InPlace);
    EXPECT_TRUE(first.expired()) << "the first room is gone";
    ASSERT_TRUE(g.main().target());

    // A download that arrives after the player left is dropped.
    g.server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::Hold});
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    g.chooseLevel7();
    g.leaveThroughOptions();
    EXPECT_EQ(g.label(), "playPage");
    g.server.release();
    g.settle();
    g.advance(100);
    EXPECT_EQ(g.label(), "playPage");
    EXPECT_EQ(g.main().debugState()["module"], nullptr);
    EXPECT_EQ(g.main().levelRoom(), nullptr);

    // Of two starts only the later loads: the earlier one's bytes would fail
    // the digest, the later one's (the same module, one space longer) pass it.
    std::string later = testModuleBytes() + " ";
    g.main().shippedDigests[7] = sha256Hex(later);
    g.server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::Hold});
    g.toLevelSelect();
    g.chooseLevel7();
    g.leaveThroughOptions("optionsPanel.levelSelectBtn");
    ASSERT_TRUE(g.server.waitForRequests(kLevel7Path, 4));
    g.server.serve(kLevel7Path, {.body = later, .fault = TestHttpServer::Fault::Hold});
    g.chooseLevel7();
    ASSERT_TRUE(g.server.waitForRequests(kLevel7Path, 5));
    g.server.releaseOne();  // the earlier download arrives first, and is dropped
    for (int i = 0; i < 500 && g.http.underWay() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(g.http.underWay(), 1);
    g.advance(100);
    EXPECT_EQ(g.module().state, State::Fetching);
    EXPECT_EQ(g.holderChildren(), 0u);
    g.server.release();
    g.settle();
    g.advance(100);
    EXPECT_EQ(g.module().state, State::InPlace) << g.module().error;
    EXPECT_EQ(g.holderChildren(), 1u);
}

// Everything that keeps a module from its place: nothing is added, the
// indicator stays with the failure line and the retry button, no clock runs,
// and the options panel still leaves.
TEST(ModuleLevel, EveryFaultLeavesTheIndicatorWithTheFailureLine) {
    using F = TestHttpServer::Fault;
    std::string good = testModuleBytes();
    std::string tampered = good;
    tampered[tampered.find("Test study")] = 'B';
    nlohmann::json doc = nlohmann::json::parse(good);
    doc["room"]["uses"][0]["targets"][0] = 12;
    std::string malformed = doc.dump();

    // Content folders for file: addresses: the module's place holds a pipe
    // (whose open would block a reader that waits for a writer), a folder,
    // nothing, or the module itself.
    ContentFolder pipe([](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); });
    ContentFolder folder([](const std::string& f) { fs::create_directory(f); });
    ContentFolder empty([](const std::string&) {});
    ContentFolder tooLarge([&](const std::string& f) { std::ofstream(f) << good; });

    struct Case {
        const char* name;
        TestHttpServer::Route route{};
        std::string error{};     // a part of the status's error
        int port = 0;            // a server address other than the test server's
        bool shipMalformed = false;
        int64_t cap = 0;
        const ContentFolder* folder = nullptr;  // a file: address instead of the server
        bool noAddress = false;  // no content server at all
    };
    const Case cases[] = {
        {"digest mismatch", {.body = tampered}, "digest does not match"},
        {"connection refused", {.body = good}, "could not connect", TestHttpServer::closedPort()},
        {"404", {.body = "gone", .fault = F::Status, .status = 404}, "404"},
        {"500", {.body = "oops", .fault = F::Status, .status = 500}, "500"},
        {"slower than the timeout", {.body = good, .fault = F::Stall}, "timed out"},
        {"truncated body", {.body = good, .fault = F::Truncate}, "cut short"},
        {"over the size cap", {.body = good}, "larger than allowed", 0, false, 1024},
        {"redirect to another scheme", {.fault = F::Redirect, .location = "file:///etc/hostname"}, "scheme not allowed"},
        {"digest matches, content malformed", {.body = malformed}, "room.uses[0].targets[0]: no use target hitobj12", 0, true},
        {"no content server at all", {.body = good}, "no content server is set", 0, false, 0, nullptr, true},
        {"file: a pipe in the module's place", {}, "the file is a pipe", 0, false, 0, &pipe},
        {"file: a folder in the module's place", {}, "the file is a directory", 0, false, 0, &folder},
        {"file: no module file", {}, "no such file", 0, false, 0, &empty},
        {"file: over the size cap", {}, "larger than allowed", 0, false, 1024, &tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurlHttpOptions o = testHttpOptions();
        o.totalTimeoutMs = 400;
        if (c.cap) o.maxBytes = c.cap;
        ModuleGame g(o);
        g.bootForModules();
        g.server.serve(kLevel7Path, c.route);
        if (c.port) g.main().setContentServer("http://127.0.0.1:" + std::to_string(c.port));
        if (c.shipMalformed) g.main().shippedDigests[7] = sha256Hex(malformed);
        if (c.folder) g.main().setContentServer(c.folder->address());
        if (c.noAddress) g.main().setContentServer("");
        testing::internal::CaptureStderr();
        g.startLevel7();
        g.settle();
        g.advance(1000);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g.module().state, State::Failed);
        EXPECT_NE(g.module().error.find(c.error), std::string::npos) << g.module().error;
        EXPECT_NE(said.find("escape: level 7: " + g.module().error), std::string::npos) << said;
        EXPECT_EQ(g.main().debugState()["module"]["error"], g.module().error);
        EXPECT_EQ(g.holderChildren(), 0u);
        EXPECT_EQ(g.main().levelRoom(), nullptr);
        EXPECT_TRUE(g.shown("loader_mc"));
        EXPECT_EQ(g.at("loader_mc.status_txt").text, "This room could not be loaded.");
        EXPECT_TRUE(g.shown("loader_mc.retry_btn"));
        EXPECT_EQ(g.main().tId[7], 0);
        g.leaveThroughOptions();
        EXPECT_EQ(g.label(), "playPage");
    }
}

TEST(ModuleLevel, TheRetryButtonFetchesAgain) {
    ModuleGame g;
    g.bootForModules();
    g.server.serve(kLevel7Path, {.body = "busy", .fault = TestHttpServer::Fault::Status, .status = 503});
    g.startLevel7();
    g.settle();
    ASSERT_EQ(g.module().state, State::Failed);
    g.server.serve(kLevel7Path, {.body = testModuleBytes()});
    g.tap("loader_mc.retry_btn");
    EXPECT_EQ(g.module().state, State::Fetching);
    EXPECT_FALSE(g.shown("loader_mc.retry_btn"));
    g.settle();
    EXPECT_EQ(g.module().state, State::InPlace) << g.module().error;
    EXPECT_EQ(g.server.requests(kLevel7Path), 2);
    EXPECT_FALSE(g.shown("loader_mc"));
}

// The level's clock: none while the module is only on its way, also once the
// options panel was opened and closed over the loading screen; exactly one
// once the room is in place, paused and resumed by the options panel.
TEST(ModuleLevel, OneClockRunsOnlyOnceTheModuleIsInPlace) {
    ModuleGame g;
    g.bootForModules();
    g.server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::Hold});
    g.startLevel7();
    g.advance(2000);
    g.openOptions();
    g.closeOptions();
    g.advance(2000);
    EXPECT_EQ(g.main().tId[7], 0);
    EXPECT_EQ(g.main().timeCount[7], 0);

    // Arriving under the open panel, the room waits for it to close.
    g.openOptions();
    g.server.release();
    g.settle();
    g.advance(2000);
    EXPECT_EQ(g.module().state, State::Loading);
    EXPECT_EQ(g.main().tId[7], 0);
    g.closeOptions();
    ASSERT_EQ(g.module().state, State::InPlace);
    g.advance(100);
    EXPECT_NE(g.main().tId[7], 0);
    int start = g.main().timeCount[7];
    g.advance(5000);
    EXPECT_EQ(g.main().timeCount[7], start + 5);  // one clock: two would count ten

    g.openOptions();
    int paused = g.main().timeCount[7];
    g.advance(3000);
    EXPECT_EQ(g.main().timeCount[7], paused);
    g.closeOptions();
    g.advance(2000);
    EXPECT_EQ(g.main().timeCount[7], paused + 2);
}

// Not fetched, and said so: the failure line and its button, not a ring that
// turns for ever.
TEST(ModuleLevel, ALevelWithoutAnAddressIsNotFetchedAndSaysSo) {
    ModuleGame g;
    g.bootForModules();
    g.main().selectCnt = 11;
    g.main().URLArray.erase(7);
    g.startLevel7();
    g.settle();
    EXPECT_EQ(g.server.requests(kLevel7Path), 0);
    EXPECT_EQ(g.main().debugState()["module"]["state"], "failed");
    EXPECT_EQ(g.module().error, "level 7 has no module address");
    EXPECT_TRUE(g.shown("loader_mc.retry_btn"));
    EXPECT_EQ(g.at("loader_mc.status_txt").text, "This room could not be loaded.");
}

TEST(ModuleLevel, AModuleWithoutAShippedDigestIsNeverLoaded) {
    ModuleGame g;
    g.bootForModules();
    g.main().shippedDigests.clear();
    g.startLevel7();
    g.settle();
    EXPECT_EQ(g.module().state, State::Failed);
    EXPECT_NE(g.module().error.find("no digest"), std::string::npos);
    EXPECT_EQ(g.holderChildren(), 0u);
}

// Quitting never waits long on a download: the client's end stops what is
// under way and, past its bound, leaves a transfer that has not ended to end on
// its own; nothing of it reaches the game afterwards.
TEST(ModuleLevel, TheClientsEndDoesNotWaitOnADownload) {
    TestHttpServer server;
    server.serve(kLevel7Path, {.body = testModuleBytes(), .fault = TestHttpServer::Fault::Hold});
    EventLoop loop;
    CurlHttpOptions o = testHttpOptions();
    o.quitWaitMs = 0;
    auto http = std::make_unique<CurlHttp>(loop, o);
    int arrived = 0;
    http->get(server.base() + kLevel7Path, [&](HttpResult) { ++arrived; }, [&](int64_t, int64_t) { ++arrived; });
    ASSERT_TRUE(server.waitForRequests(kLevel7Path, 1));
    loop.advance(0);  // what came before the end (the first progress) counts not
    arrived = 0;
    auto t0 = std::chrono::steady_clock::now();
    http.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
    server.release();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the transfer ends on its own meanwhile
    loop.advance(10);
    EXPECT_EQ(arrived, 0);
}

// A module started again and again leaves nothing behind in the library:
// once its level is left, its symbols and classes are gone with its room.
TEST(ModuleLevel, LeavingTheLevelUnloadsWhatItsModuleAdded) {
    ModuleGame g;
    g.bootForModules();
    size_t symbols = g.ctx.library.symbolNames().size();
    auto moduleNames = [&] {
        size_t n = 0;
        for (auto& name : g.ctx.library.symbolNames()) n += name.find('#') != std::string::npos;
        return n;
    };
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        g.startLevel7();
        g.settle();
        ASSERT_EQ(g.module().state, State::InPlace) << g.module().error;
        EXPECT_GT(moduleNames(), 0u);
        EXPECT_EQ(g.ctx.library.groupCount(), 1u);
        g.leaveThroughOptions();
        g.advance(100);
        EXPECT_EQ(g.label(), "playPage");
        EXPECT_EQ(moduleNames(), 0u);
        EXPECT_EQ(g.ctx.library.groupCount(), 0u);
        EXPECT_EQ(g.ctx.library.symbolNames().size(), symbols);
    }
}

// Scripted play: a download's result reaches a headless script only inside
// a `wait`, however early it arrives, never between two commands; so a
// script reads the same state on every run, on a quiet machine or a busy one.
TEST(ModuleLevel, AHeadlessScriptMeetsADownloadOnlyInsideAWait) {
    ModuleGame g;
    g.bootForModules();
    ScriptHost host;
    host.settle = [&](double ms) { return g.http.waitIdle(ms); };
    ScriptRunner script(g.ctx, host);
    g.startLevel7();
    ASSERT_TRUE(g.http.waitIdle(8000));  // the result is handed over, and waits
    for (const char* line : {"expect module.state fetching", "dump", "tapxy 600 300", "expect module.state fetching",
                             "expectvisible loader_mc true", "expect module.state fetching"}) {
        auto a = script.run(line);
        EXPECT_TRUE(a.ok) << line << ": " << a.error;
    }
    EXPECT_TRUE(script.run("wait 0").ok);
    auto a = script.run("expect module.state in place");
    EXPECT_TRUE(a.ok) << a.error;
    EXPECT_FALSE(g.shown("loader_mc"));
}

}  // namespace
}  // namespace esc::test
