// A small HTTP/1.1 server on 127.0.0.1 for the download tests: serves files
// from memory, counts the requests, and plays the faults a real server or
// network can show. It runs on a thread of its own from construction to
// destruction; one connection at a time is enough for the game.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace esc::test {

class TestHttpServer {
public:
    enum class Fault {
        None,
        Status,     // answers `status` with a short body
        Stall,      // sends the headers and nothing more until released
        Hold,       // sends nothing until released, then the whole file
        HalfHold,   // sends the headers and half the body, then the rest once released
        Truncate,   // promises the whole length, sends half and closes
        Redirect,   // 302 to `location`
    };
    struct Route {
        std::string body{};
        Fault fault = Fault::None;
        int status = 200;
        std::string location{};
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return port_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void serve(const std::string& path, Route route);
    int requests(const std::string& path) const;
    // Waits (up to a few seconds) until the path was asked for n times in all.
    bool waitForRequests(const std::string& path, int n) const;
    // Lets every held or stalled answer go on (serving a holding route holds again).
    void release();
    // Lets the oldest held answer go on, the others stay held.
    void releaseOne();

    // A loopback port nobody listens on (for "connection refused").
    static int closedPort();

private:
    void acceptLoop();
    void answer(int fd);
    bool waitRelease(int turn);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex lock_;
    std::condition_variable released_;
    bool holding_ = false;
    int arrivals_ = 0, allowed_ = 0;  // held answers, in the order they came
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    struct Worker {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    std::list<Worker> workers_;  // finished ones are joined at the next connection
    std::thread acceptor_;
};

}  // namespace esc::test
