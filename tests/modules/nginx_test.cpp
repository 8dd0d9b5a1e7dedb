// End to end: Debian's nginx, started by the test as its own process on a
// loopback port with a configuration written for it, serves the modules the
// build packed; the game fetches level 6 from it and plays it to its exit.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "modules/module_game.h"
#include "platform/net/digest.h"

namespace esc::test {
namespace {

namespace fs = std::filesystem;

// The nginx configuration that deploys the modules: a static folder, nothing else.
std::string nginxConfig(const fs::path& dir, int port, const std::string& root) {
    std::string d = dir.string();
    return "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + d + "/nginx.pid;\nerror_log " + d +
           "/error.log;\nevents { worker_connections 32; }\nhttp {\n  access_log " + d + "/access.log;\n" +
           "  client_body_temp_path " + d + "/tmp;\n  proxy_temp_path " + d + "/tmp;\n  fastcgi_temp_path " + d +
           "/tmp;\n  uwsgi_temp_path " + d + "/tmp;\n  scgi_temp_path " + d + "/tmp;\n" +
           "  default_type application/octet-stream;\n  server {\n    listen 127.0.0.1:" + std::to_string(port) +
           ";\n    root " + root + ";\n    location /game/ { try_files $uri =404; }\n  }\n}\n";
}

class Nginx {
public:
    Nginx(const std::string& root) {
        dir_ = fs::temp_directory_path() / ("escape-nginx-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "tmp");
        port_ = TestHttpServer::closedPort();
        std::ofstream(dir_ / "nginx.conf") << nginxConfig(dir_, port_, root);
        pid_ = ::fork();
        if (pid_ == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::string prefix = dir_.string() + "/", conf = (dir_ / "nginx.conf").string();
            ::execl(binary().c_str(), "nginx", "-e", (dir_ / "error.log").c_str(), "-p", prefix.c_str(), "-c", conf.c_str(),
                    (char*)nullptr);
            ::_exit(127);
        }
    }
    ~Nginx() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static std::string binary() {
        for (const char* p : {"/usr/sbin/nginx", "/usr/bin/nginx"})
            if (::access(p, X_OK) == 0) return p;
        return {};
    }
    // Waits until nginx answers on its port.
    bool ready(CurlHttp& http, EventLoop& loop) {
        for (int i = 0; i < 100; ++i) {
            bool ok = false;
            http.get(base() + "/game/varnholt/level6.lvl", [&](HttpResult r) { ok = r.ok; });
            http.waitIdle(2000);
            loop.advance(0);
            if (ok) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string log() const { return readFile((dir_ / "access.log").string()); }

private:
    fs::path dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

TEST(ModuleNginx, LevelSixFromNginxPlaysToItsExit) {
    ASSERT_FALSE(Nginx::binary().empty()) << "nginx is not installed (./run.sh installs it)";
    Nginx nginx(ESCAPE_BUILD_MODULES "/content");
    ModuleGame g;
    ASSERT_TRUE(nginx.ready(g.http, g.ctx.loop)) << "nginx did not answer";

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
    EXPECT_NE(nginx.log().find("GET /game/varnholt/level6.lvl"), std::string::npos);
}

}  // namespace
}  // namespace esc::test
