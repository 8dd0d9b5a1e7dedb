// The platform services the game is written against. Real forms live in sdl/
// and in the shell's own layers; fakes (fakes.h) stand in for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace esc {

// One looping background tune, short effects over it, and "stop all sounds".
class Sound {
public:
    virtual ~Sound() = default;
    // Starts the named tune from its beginning, played loops times over.
    virtual void playTune(const std::string& name, int loops) = 0;
    // A short sound (a pick-up, a wrong code) played once over the tune; several
    // may sound at once. Safe to call at any time: an effect that cannot be
    // played is skipped. Whether the player wants sound is the caller's choice.
    // Default: silence.
    virtual void playEffect(const std::string& name) { (void)name; }
    // A tone made on the spot, as a struck bell sounds: a pitch in hertz and a
    // length in milliseconds, played once over the tune. Default: silence.
    virtual void playTone(double hz, double ms) { (void)hz, (void)ms; }
    virtual void stopAll() = 0;
};

// Persistent key-value stores, one document per name.
class Storage {
public:
    virtual ~Storage() = default;
    // The stored document, or nullopt when there is none (or it could not be read;
    // an implementation keeps an unreadable file aside rather than losing it).
    virtual std::optional<nlohmann::json> read(const std::string& name) = 0;
    // Writes the whole document; false when the device refused.
    virtual bool write(const std::string& name, const nlohmann::json& doc) = 0;
    // Keeps the stored document aside under another name because its content
    // made no sense to the game (why says how); the next read finds none.
    // keptSome: the game goes on with the values that could be used, rather
    // than afresh. Default: nothing.
    virtual void setAside(const std::string& name, const std::string& why, bool keptSome) { (void)name, (void)why, (void)keptSome; }
};

struct HttpResult {
    bool ok = false;
    int status = 0;
    std::vector<uint8_t> bytes;
    std::string error;  // one short line: what went wrong
    // The SHA-256 of bytes (64 lower-case hex digits) when the client took it
    // on its own thread as they arrived; empty when it did not.
    std::string sha256;
};

// How far a download has come: bytes received and the whole size (0 while unknown).
using HttpProgress = std::function<void(int64_t received, int64_t total)>;

// Downloads a whole file; done (and progress) run later on the loop's thread.
class Http {
public:
    virtual ~Http() = default;
    virtual void get(const std::string& url, std::function<void(HttpResult)> done) = 0;
    // The same, telling how far it has come on the way; by default nothing is told.
    virtual void get(const std::string& url, std::function<void(HttpResult)> done, HttpProgress progress) {
        (void)progress;
        get(url, std::move(done));
    }
};

// The SHA-256 digest of a file's bytes, as 64 lower-case hexadecimal digits:
// what a downloaded level module is checked against before it is loaded.
class Digest {
public:
    virtual ~Digest() = default;
    // Empty when no digest can be taken here; then no download passes a check.
    virtual std::string sha256Hex(const std::vector<uint8_t>& bytes) = 0;
};

// Whether two hexadecimal digests are the same, whatever the letters' case
// (an empty one matches nothing).
inline bool sameDigest(const std::string& a, const std::string& b) {
    if (a.size() != b.size() || a.empty()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

class Clip;

// A level module turned into the display object that plays it, or the faults
// that kept it from being one (then root is null).
struct ModuleLoad {
    std::shared_ptr<Clip> root;
    std::vector<std::string> faults;
};

// Turns the checked bytes of a level module into a display object.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    virtual ModuleLoad load(int level, const std::vector<uint8_t>& bytes) = 0;
};

// Opens a link in the device's browser; never blocks the game.
class Links {
public:
    virtual ~Links() = default;
    // Asks the device's browser to show the page; false when none could take it.
    virtual bool open(const std::string& url) = 0;
};

class Ads {
public:
    virtual ~Ads() = default;
    virtual void start(const std::string& publisherKey, int flags) = 0;
    virtual void showBanner() = 0;
    virtual void showInterstitial() = 0;
    // The back key: closes an interstitial on screen; false when none is shown.
    virtual bool dismiss() { return false; }
};

struct RatingSetup {
    std::string appId, title, message, rateText, laterText, neverText;
    int a = 0, b = 0, c = 0;  // the service's own settings
};

class Rating {
public:
    virtual ~Rating() = default;
    virtual void create(const RatingSetup& setup) = 0;
    virtual bool hasRated() = 0;
    // Whether the player answered "Don't ask again" rather than rating.
    virtual bool declined() { return false; }
    virtual void show(const std::string& title, const std::string& message) = 0;
    // The back key: answers a prompt on screen as "Ask Me Later" does; false when none is shown.
    virtual bool dismiss() { return false; }
};

// The app around the game: quitting, keep-awake and the display settings.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void quit() = 0;
    virtual void keepAwake() = 0;
    virtual void alignTopLeft() = 0;
    virtual void stretchToScreen() = 0;  // both directions, aspect ratio not kept
    virtual void fullScreen() = 0;
};

// Uniform random numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// The services of one run; each pointer is set (fakes by default).
struct Services {
    Sound* sound = nullptr;
    Storage* storage = nullptr;
    Http* http = nullptr;
    Links* links = nullptr;
    Ads* ads = nullptr;
    Rating* rating = nullptr;
    Lifecycle* app = nullptr;
    Random* random = nullptr;
    ModuleLoader* modules = nullptr;  // none: level modules cannot be loaded
    Digest* digest = nullptr;         // none: no level module passes its check
};

}  // namespace esc
