// The game's downloads: a stand-in that opens the downloads plugin (libcurl)
// on the first one. Without the plugin every download fails with the reason,
// and the level says it could not be loaded, as for any failed download.
#pragma once

#include <memory>
#include <string>

#include "platform/net/http_plugin.h"

namespace esc {

class LazyHttp final : public Http, public Digest {
public:
    explicit LazyHttp(EventLoop& loop) : loop_(loop) {}
    void get(const std::string& url, std::function<void(HttpResult)> done) override { get(url, std::move(done), {}); }
    void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) override;
    // HttpPlugin::waitIdle; nothing is under way before the first download.
    bool waitIdle(double ms) const { return !real_ || real_->waitIdle(ms); }
    // Taken by the plugin, opened here if no download opened it yet (a module
    // read from a file is checked too); empty without the plugin.
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override;

private:
    bool open();  // the plugin, opened on first use; false without it
    EventLoop& loop_;
    bool tried_ = false;
    std::string error_;
    std::unique_ptr<HttpPlugin> real_;
};

}  // namespace esc
