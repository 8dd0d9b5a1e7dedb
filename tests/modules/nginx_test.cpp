// End to end: Debian's nginx, started by the test as its own process on a
// loopback port with the README's configuration (gzip_static), serves the
// modules the build packed and compressed; the game fetches level 6 from it,
// gzipped on the way, checks the digest of the file itself and plays it to its exit.
#include <sstream>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "platform/event_loop.h"
#include "platform/net/curl_http.h"
#include "platform/net/digest.h"
#include "support/nginx_server.h"

namespace esc::test {
namespace {

TEST(ModuleNginx, LevelSixFromNginxPlaysToItsExit) {
    ASSERT_FALSE(NginxServer::binary().empty()) << "nginx is not installed (./run.sh installs it)";
    NginxServer nginx(ESCAPE_BUILD_MODULES "/content");
    ModuleGame g;
    ASSERT_TRUE(nginx.ready()) << "nginx did not answer";

    g.boot();
    auto digests = nlohmann::json::parse(readFile(ESCAPE_BUILD_MODULES "/module_digests.json"));
    g.main().shippedDigests[6] = digests["6"];
    g.main().setContentServer(nginx.base());
    g.toLevelSelect();
    g.startLevel(6);
    g.settle();
    ASSERT_EQ(g.module().state, Mainclass::ModuleState::InPlace) << g.module().error;
    EXPECT_FALSE(g.shown("loader_mc"));

    g.playLevel6();  // the signal box, from its first find to its door
    EXPECT_EQ(g.label(), "escapepage");
    EXPECT_GT(g.main().gameScore[6], 0);
    EXPECT_EQ(g.main().selectCnt, 7);
    // Sent as the build's precompressed copy, and fewer bytes than the file.
    std::string gz = readFile(ESCAPE_BUILD_MODULES "/content/game/varnholt/level6.lvl.gz");
    ASSERT_FALSE(gz.empty()) << "the build wrote no level6.lvl.gz";
    EXPECT_LT(gz.size(), readFile(ESCAPE_BUILD_MODULES "/content/game/varnholt/level6.lvl").size());
    EXPECT_NE(nginx.log().find("GET /game/varnholt/level6.lvl HTTP/1.1 200 " + std::to_string(gz.size()) + " gzip"),
              std::string::npos)
        << nginx.log();
}

// One client fetching again and again from a server that keeps its
// connections: each download is its own, whatever the one before it was
// (compressed or not, a refusal, a file over the cap).
TEST(ModuleNginx, DownloadsInARowOnOneClientAreEachTheirOwn) {
    ASSERT_FALSE(NginxServer::binary().empty()) << "nginx is not installed (./run.sh installs it)";
    NginxServer nginx(ESCAPE_BUILD_MODULES "/content");
    ASSERT_TRUE(nginx.ready()) << "nginx did not answer";
    EventLoop loop;
    CurlHttpOptions options = testHttpOptions();
    options.maxBytes = 200000;  // level 6 fits, level 7 does not
    CurlHttp http(loop, options);
    std::string six = readFile(ESCAPE_BUILD_MODULES "/content/game/varnholt/level6.lvl");
    const struct {
        const char* path;
        std::string error;  // empty: the file arrives whole, with its digest
    } rounds[] = {
        {"level6.lvl", ""}, {"level9.lvl.none", "the server answered 404"}, {"level6.lvl", ""},
        {"level7.lvl", "the file is larger than allowed"}, {"level6.lvl", ""},
    };
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.path);
        HttpResult got;
        http.get(nginx.base() + "/game/varnholt/" + r.path, [&](HttpResult h) { got = std::move(h); });
        ASSERT_TRUE(http.waitIdle(5000));
        loop.advance(0);
        EXPECT_EQ(got.error, r.error);
        if (!r.error.empty()) continue;
        EXPECT_EQ(std::string(got.bytes.begin(), got.bytes.end()), six);
        EXPECT_EQ(got.sha256, sha256Hex(six));
    }
}

}  // namespace
}  // namespace esc::test
