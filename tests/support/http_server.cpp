/*
 * Answers HTTP requests on loopback, with one thread accepting connections and a further thread
 * for each answer, so a held answer does not block the next request. serve() stores a route;
 * answer() counts the request, copies its route and plays out the fault. lock_ guards the routes,
 * the counts and the hold state, which the test's thread shares with the workers. Held answers
 * wait on released_ for their turn, a full release or the destructor.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace esc::test {

namespace {

bool sendAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        // send() may take only part of the data: if it takes 600 of 1000 bytes, the loop goes on
        // with the other 400. MSG_NOSIGNAL turns a connection closed by the client into an error
        // return instead of a SIGPIPE that would end the test process.
        ssize_t k = ::send(fd, data, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        data += k;
        n -= (size_t)k;
    }
    return true;
}

bool sendAll(int fd, const std::string& s) { return sendAll(fd, s.data(), s.size()); }

// length is what the client is promised, not what is sent, which lets a fault send less. Each line
// in extra must bring its own line end, because the blank line closing the headers follows
// directly.
std::string headers(int status, size_t length, const std::string& extra = "") {
    const char* reason = status == 200 ? "OK" : status == 302 ? "Found" : status == 404 ? "Not Found" : "Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n" + extra + "\r\n";
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname() reads back below.
    a.sin_port = 0;
    ::bind(listenFd_, (sockaddr*)&a, sizeof a);
    ::listen(listenFd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(listenFd_, (sockaddr*)&a, &len);
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    // Set before release(), so that woken answers see it and give up. The acceptor is joined
    // before the workers because it alone adds to and erases from workers_.
    stop_ = true;
    release();
    acceptor_.join();
    for (auto& w : workers_) w.thread.join();
    ::close(listenFd_);
}

int TestHttpServer::closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, (sockaddr*)&a, sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, (sockaddr*)&a, &len);
    ::close(fd);  // nobody listens there now
    return ntohs(a.sin_port);
}

void TestHttpServer::serve(const std::string& path, Route route) {
    std::lock_guard<std::mutex> g(lock_);
    // Stays set when a plain route is served later; only release() clears it.
    if (route.fault == Fault::Stall || route.fault == Fault::Hold || route.fault == Fault::HalfHold) holding_ = true;
    routes_[path] = std::move(route);
}

int TestHttpServer::requests(const std::string& path) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

bool TestHttpServer::waitForRequests(const std::string& path, int n) const {
    // 500 tries 10 ms apart, so about 5 s of real time.
    for (int i = 0; i < 500; ++i) {
        if (requests(path) >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void TestHttpServer::releaseOne() {
    std::lock_guard<std::mutex> g(lock_);
    // Turns count from 0, so with allowed_ at 1 turn 0 goes on and turn 1 stays held. All waiters
    // are woken, as a single wake-up could reach one whose turn has not come.
    ++allowed_;
    released_.notify_all();
}

void TestHttpServer::release() {
    std::lock_guard<std::mutex> g(lock_);
    holding_ = false;
    arrivals_ = allowed_ = 0;
    released_.notify_all();
}

bool TestHttpServer::waitRelease(int turn) {
    std::unique_lock<std::mutex> g(lock_);
    // After 10 s the wait ends without a release and the answer goes on; only stopping the server
    // gives false.
    released_.wait_for(g, std::chrono::seconds(10), [&] { return !holding_ || turn < allowed_ || stop_; });
    return !stop_;
}

void TestHttpServer::acceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit brings the loop back to stop_ even when nobody connects, so the
        // destructor's join can finish.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (!it->done) { ++it; continue; }
            it->thread.join();
            it = workers_.erase(it);
        }
        // w stays valid in the thread below because a list does not move its elements when others
        // are added or erased.
        Worker& w = workers_.emplace_back();
        w.thread = std::thread([this, fd, &w] {
            answer(fd);
            ::close(fd);
            w.done = true;
        });
    }
}

void TestHttpServer::answer(int fd) {
    std::string request;
    char buf[2048];
    // Reads up to the blank line that ends the headers, or about 16 KB. A client that closes early
    // or is silent for 2 s gets no answer and is not counted.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return;
        ssize_t k = ::recv(fd, buf, sizeof buf, 0);
        if (k <= 0) return;
        request.append(buf, (size_t)k);
    }
    // For "GET /a.bin HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
    // 4, "/a.bin".
    size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    // A copy, so that the lock is free while the answer is sent or held and serve() can replace
    // the route meanwhile.
    Route route;
    int turn = 0;
    {
        std::lock_guard<std::mutex> g(lock_);
        ++counts_[path];
        auto it = routes_.find(path);
        if (it == routes_.end()) route = {"not here", Fault::Status, 404, ""};
        else route = it->second;
        // Turns are given out under the lock, in order of arrival. Once released, later requests
        // keep turn 0 and do not wait.
        if (holding_ && (route.fault == Fault::Stall || route.fault == Fault::Hold || route.fault == Fault::HalfHold))
            turn = arrivals_++;
    }
    const std::string& body = route.body;
    switch (route.fault) {
    case Fault::None:
        sendAll(fd, headers(200, body.size()) + body);
        break;
    case Fault::Status:
        sendAll(fd, headers(route.status, body.size()) + body);
        break;
    case Fault::Stall:
        sendAll(fd, headers(200, body.size()));
        waitRelease(turn);
        break;
    case Fault::Hold:
        if (waitRelease(turn)) sendAll(fd, headers(200, body.size()) + body);
        break;
    case Fault::HalfHold:
        // A body of 5 bytes goes out as 2 now and 3 after the release, under headers that promise
        // all 5.
        sendAll(fd, headers(200, body.size()) + body.substr(0, body.size() / 2));
        if (waitRelease(turn)) sendAll(fd, body.substr(body.size() / 2));
        break;
    case Fault::Truncate:
        // Returning closes the connection, so the client sees it end before the promised length.
        sendAll(fd, headers(200, body.size()) + body.substr(0, body.size() / 2));
        break;
    case Fault::Redirect:
        sendAll(fd, headers(302, 0, "Location: " + route.location + "\r\n"));
        break;
    }
}

}  // namespace esc::test
