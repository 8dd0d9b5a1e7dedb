// Debian's nginx as a test or a benchmark starts it: its own process on a
// loopback port, with a configuration written for it that serves a content
// folder as the README's site does (precompressed files beside the modules,
// gzip_static), logging each request as "GET /path HTTP/1.1 200 <bytes sent>
// <content encoding>". Stopped and its folder removed with the object.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace esc::test {

class NginxServer {
public:
    explicit NginxServer(const std::string& root);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // The nginx program, or empty when it is not installed.
    static std::string binary();
    // Waits (a few seconds at most) until nginx takes connections on its port.
    bool ready() const;
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string log() const;

private:
    std::filesystem::path dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace esc::test
