// The game's downloads: a stand-in that opens the downloads plugin (libcurl)
// on the first one. Without the plugin every download fails with the reason,
// and the level says it could not be loaded, as for any failed download.
#pragma once

#include <memory>
#include <string>

#include "platform/net/http_plugin.h"

namespace esc {

class LazyHttp final : public Http {
public:
    explicit LazyHttp(EventLoop& loop) : loop_(loop) {}
    void get(const std::string& url, std::function<void(HttpResult)> done) override { get(url, std::move(done), {}); }
    void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) override;
    // HttpPlugin::waitIdle; nothing is under way before the first download.
    bool waitIdle(double ms) const { return !real_ || real_->waitIdle(ms); }

private:
    EventLoop& loop_;
    bool tried_ = false;
    std::string error_;
    std::unique_ptr<HttpPlugin> real_;
};

}  // namespace esc
