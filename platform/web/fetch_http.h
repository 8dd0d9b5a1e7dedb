// Downloads in the browser page: the browser's fetch(), from the page's own
// origin or the configured content server, with the same limits as the desktop
// client (no file over 8 MiB, a failed answer said in the same words), and the
// results handed to the event loop at its next turn. The digest is the plain
// SHA-256 code (sha256.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/event_loop.h"
#include "platform/services.h"

namespace esc {

class FetchHttp final : public Http, public Digest {
public:
    static constexpr int64_t kMaxBytes = 8 << 20;

    explicit FetchHttp(EventLoop& loop);
    ~FetchHttp() override;
    void get(const std::string& url, std::function<void(HttpResult)> done) override { get(url, std::move(done), {}); }
    void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) override;
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override;
    // Downloads started and not yet handed to the loop.
    size_t underWay() const { return transfers_.size(); }

    // Called by the page's script when a fetch ends (data null on failure, then
    // error says why).
    void finished(int id, int status, const uint8_t* data, int size, const char* error);
    void progressed(int id, double received, double total);

private:
    struct Transfer {
        std::function<void(HttpResult)> done;
        HttpProgress progress;
    };
    EventLoop& loop_;
    int next_ = 1;
    std::map<int, Transfer> transfers_;
};

}  // namespace esc
