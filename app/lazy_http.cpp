// The downloads opened on first use (see lazy_http.h).
#include "app/lazy_http.h"

#include "app/plugins.h"

namespace esc {

bool LazyHttp::open() {
    if (!tried_) {
        tried_ = true;
        if (auto* make = openPlugin<decltype(escape_http)>(kNetPlugin, "escape_http", "the downloads", error_)) {
            real_.reset(make(loop_));
            if (!real_) error_ = madeNothing(kNetPlugin, "the downloads");
        }
    }
    return real_ != nullptr;
}

std::string LazyHttp::sha256Hex(const std::vector<uint8_t>& bytes) { return open() ? real_->sha256Hex(bytes) : std::string(); }

void LazyHttp::get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
    if (open()) return real_->get(url, std::move(done), std::move(progress));
    // Later, on the loop, as every download's result arrives.
    loop_.post([done = std::move(done), why = error_] {
        HttpResult r;
        r.error = why;
        done(std::move(r));
    });
}

}  // namespace esc
