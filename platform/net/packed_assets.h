// PackedAssets: the level modules an app carries inside its own package (an
// Android APK's assets), read through SDL's RWops at every level start, so a
// phone plays levels 6 to 10 with no network and no libcurl. They are named by
// a file: address under file:///android_asset/ (the name Android gives the
// APK's assets), so the game sets them as its content server like any folder,
// and each module goes through the same digest check as a download.
//
// Reading follows the game's rules for files it does not control: the path
// stays inside the packed assets (no "..", no empty or "." step, no escapes),
// a pipe or a device in a file's place is refused without blocking, and
// nothing over the cap is read. Any other address fails at once with the
// reason: this client fetches nothing over the network.
#pragma once

#include <cstdint>
#include <string>

#include "platform/event_loop.h"
#include "platform/net/http_plugin.h"
#include "platform/services.h"

namespace esc {

// Where a content server's address names the packed assets.
inline constexpr const char* kPackedAssetPrefix = "file:///android_asset/";

// The whole of the packed asset `url` names, read now. `root` is where the
// packed assets lie: "" on Android (SDL reads a relative path from the APK),
// a folder ending in '/' elsewhere ("" there is the working directory). The
// result's sha256 is filled in when it is ok.
HttpResult readPackedAsset(const std::string& url, const std::string& root, int64_t maxBytes);

class PackedAssets final : public HttpPlugin {
public:
    explicit PackedAssets(EventLoop& loop, std::string root = {}, int64_t maxBytes = 8 << 20)
        : loop_(loop), root_(std::move(root)), maxBytes_(maxBytes) {}
    // Read at once (an asset is at hand, not on a network); the result reaches
    // `done` at the loop's next turn, as a download's does.
    void get(const std::string& url, std::function<void(HttpResult)> done) override;
    void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) override;
    bool waitIdle(double) const override { return true; }  // nothing is ever under way
    // Plain SHA-256: no libcrypto where this client is used.
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override;

private:
    EventLoop& loop_;
    std::string root_;
    int64_t maxBytes_;
};

}  // namespace esc
