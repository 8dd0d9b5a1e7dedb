#include "support/nginx_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/http_server.h"

namespace esc::test {

namespace fs = std::filesystem;

namespace {

// The site of the README's deployment, on a loopback port: a static folder,
// nothing else, the modules' precompressed copies sent to clients that take gzip.
std::string config(const fs::path& dir, int port, const std::string& root) {
    std::string d = dir.string();
    return "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + d + "/nginx.pid;\nerror_log " + d +
           "/error.log;\nevents { worker_connections 32; }\nhttp {\n" +
           "  log_format escape '$request $status $body_bytes_sent $sent_http_content_encoding';\n" +
           "  access_log " + d + "/access.log escape;\n" +
           "  client_body_temp_path " + d + "/tmp;\n  proxy_temp_path " + d + "/tmp;\n  fastcgi_temp_path " + d +
           "/tmp;\n  uwsgi_temp_path " + d + "/tmp;\n  scgi_temp_path " + d + "/tmp;\n" +
           "  default_type application/octet-stream;\n  server {\n    listen 127.0.0.1:" + std::to_string(port) +
           ";\n    root " + root + ";\n    gzip_static on;\n    location /game/ { try_files $uri =404; }\n  }\n}\n";
}

}  // namespace

NginxServer::NginxServer(const std::string& root) {
    static int count = 0;
    dir_ = fs::temp_directory_path() / ("escape-nginx-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    fs::create_directories(dir_ / "tmp");
    port_ = TestHttpServer::closedPort();
    std::ofstream(dir_ / "nginx.conf") << config(dir_, port_, root);
    std::string program = binary();
    if (program.empty()) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::string prefix = dir_.string() + "/", conf = (dir_ / "nginx.conf").string();
        ::execl(program.c_str(), "nginx", "-e", (dir_ / "error.log").c_str(), "-p", prefix.c_str(), "-c", conf.c_str(),
                (char*)nullptr);
        ::_exit(127);
    }
}

NginxServer::~NginxServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string NginxServer::binary() {
    for (const char* p : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (::access(p, X_OK) == 0) return p;
    return {};
}

bool NginxServer::ready() const {
    if (pid_ <= 0) return false;
    for (int i = 0; i < 200; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons((uint16_t)port_);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bool up = ::connect(fd, (sockaddr*)&a, sizeof a) == 0;
        ::close(fd);
        if (up) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string NginxServer::log() const {
    std::ifstream in(dir_ / "access.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace esc::test
