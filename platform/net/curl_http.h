// CurlHttp: the real HTTP service. Each download runs on a thread of its own
// (libcurl's easy interface), so the game's thread never waits; its progress
// and its result are handed to the event loop (EventLoop::postFromThread) and
// run there, in turn with everything else.
//
// A download is the whole file into memory, over http or https with connect
// and total timeouts, a size cap, a few redirects (to the same scheme only),
// verified TLS certificates and compressed transfer (gzip) accepted; a file:
// address is read by the game's own reader of untrusted files (a regular file
// only, opened without blocking, within the cap), never by libcurl, so a pipe
// or a device in a module's place fails at once. Nothing is cached.
//
// Quitting never waits long on a download: the client's end stops every
// transfer, waits a bounded time for them, and leaves any that is still stuck
// (in a name lookup, say) to end on its own, with nothing of the client's left
// for it to touch but the state it shares.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "platform/services.h"
#include "platform/net/http_plugin.h"

namespace esc {

struct CurlHttpOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 60000;
    int64_t maxBytes = 8 << 20;  // a level module is far smaller (uncompressed)
    long maxRedirects = 3;
    long quitWaitMs = 1000;      // how long the client's end waits for stopped transfers
};

class CurlHttp final : public HttpPlugin {
public:
    explicit CurlHttp(EventLoop& loop, CurlHttpOptions options = {});
    ~CurlHttp() override;  // stops the downloads under way; their results never arrive
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void get(const std::string& url, std::function<void(HttpResult)> done) override;
    void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) override;

    // Downloads whose result has not yet been handed to the loop.
    int underWay() const;
    // Blocks until every download has handed its result to the loop, or ms
    // passed; true when none is left. (Scripted play and tests on the virtual
    // clock wait here before letting virtual time pass.)
    bool waitIdle(double ms) const override;
    // The digest a download is checked against (libcrypto, as esc::sha256Hex).
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override;

    const CurlHttpOptions& options() const { return options_; }

    // What the transfers and the client share; a transfer thread holds it too,
    // so one left running after the client's end touches nothing freed.
    struct Shared;

private:
    EventLoop& loop_;
    CurlHttpOptions options_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace esc
