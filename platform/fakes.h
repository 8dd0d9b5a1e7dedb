// Stand-ins for the platform services: they record what the game asked for.
// Tests and the headless front end use them.
#pragma once

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "context.h"
#include "random.h"
#include "services.h"

namespace esc {

class FakeSound : public Sound {
public:
    void playTune(const std::string& name, int loops) override { tune = name; this->loops = loops; playing = true; ++starts; }
    void playEffect(const std::string& name) override { effects.push_back(name); }
    // A tone shows among the effects as "tone <hz> <ms>", in whole numbers.
    void playTone(double hz, double ms) override {
        effects.push_back("tone " + std::to_string((int)std::lround(hz)) + " " + std::to_string((int)std::lround(ms)));
    }
    void stopAll() override { playing = false; ++stops; }
    std::vector<std::string> effects;  // every effect asked for, in order
    std::string tune;
    int loops = 0, starts = 0, stops = 0;
    bool playing = false;
};

// Keeps documents in memory; `failWrites` plays a device that refuses to write.
class MemoryStorage : public Storage {
public:
    // Hands out a copy, so a caller may change the document without touching the stored one.
    std::optional<nlohmann::json> read(const std::string& name) override {
        auto it = docs.find(name);
        if (it == docs.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const nlohmann::json& doc) override {
        // A refused write leaves the earlier document in place and is not counted: `writes` holds
        // successes only.
        if (failWrites) return false;
        docs[name] = doc;
        ++writes;
        return true;
    }
    std::map<std::string, nlohmann::json> docs;
    bool failWrites = false;
    int writes = 0;
};

// Answers downloads from a table of url -> result; unknown urls fail. A
// `held` download waits until release() so tests can act in between.
class FakeHttp : public Http {
public:
    // The loop is kept by reference and must outlive this object.
    explicit FakeHttp(EventLoop& loop) : loop_(loop) {}
    // The url is noted before `hold` is looked at, so a held download already shows in `requests`.
    // Its result is looked up only on release, which lets a test fill `responses` in the meantime.
    void get(const std::string& url, std::function<void(HttpResult)> done) override {
        requests.push_back(url);
        if (hold) { waiting.push_back({url, std::move(done)}); return; }
        answer(url, std::move(done));
    }
    void release() {
        // The list is taken out first, so the loop below walks a list that nothing else can add
        // to. `hold` stays as it is: downloads asked for later still wait until it is set to false
        // or release() is called again.
        auto w = std::move(waiting);
        waiting.clear();
        for (auto& [url, done] : w) answer(url, std::move(done));
    }
    std::map<std::string, HttpResult> responses;
    std::vector<std::string> requests;
    bool hold = false;

private:
    void answer(const std::string& url, std::function<void(HttpResult)> done) {
        HttpResult r;
        if (auto it = responses.find(url); it != responses.end()) r = it->second;
        else { r.ok = false; r.error = "no such file"; r.status = 404; }
        // Posting means `done` never runs inside get() or release(), but on a later turn of the
        // loop, in the order answered. The result is copied into the call, so changing `responses`
        // afterwards does not alter an answer already on its way.
        loop_.post([r, done = std::move(done)] { done(r); });
    }
    EventLoop& loop_;
    std::deque<std::pair<std::string, std::function<void(HttpResult)>>> waiting;
};

class FakeLinks : public Links {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return browser;
    }
    std::vector<std::string> opened;
    bool browser = true;  // false: as on a device where no browser can take a page
};

class FakeAds : public Ads {
public:
    void start(const std::string& key, int f) override { publisherKey = key; flags = f; ++starts; }
    void showBanner() override { banner = true; ++banners; }
    void showInterstitial() override { ++interstitials; }
    std::string publisherKey;
    // `flags` stays -1 until start() sets it.
    int flags = -1, starts = 0, banners = 0, interstitials = 0;
    bool banner = false;
};

class FakeRating : public Rating {
public:
    void create(const RatingSetup& s) override { setup = s; ++creates; }
    bool hasRated() override { ++asks; return rated; }
    bool declined() override { return refused; }
    void show(const std::string& t, const std::string& m) override { shownTitle = t; shownMessage = m; ++shows; }
    RatingSetup setup;
    bool rated = false, refused = false;
    int creates = 0, asks = 0, shows = 0;
    std::string shownTitle, shownMessage;
};

class FakeLifecycle : public Lifecycle {
public:
    // Only raises a flag and returns, so the code after the call still runs.
    void quit() override { quitAsked = true; }
    void keepAwake() override { ++keepAwakes; }
    void alignTopLeft() override { topLeft = true; }
    void stretchToScreen() override { stretched = true; }
    void fullScreen() override { full = true; }
    bool quitAsked = false, topLeft = false, stretched = false, full = false;
    int keepAwakes = 0;
};

// One of each, plugged into a context.
struct Fakes {
    // The context receives pointers to the members of this very object. It must stay where it is
    // and outlive every use of `ctx.services`; a copy would leave the context pointing at the
    // first one.
    explicit Fakes(Context& ctx, uint64_t seed = 1) : http(ctx.loop), random(seed) {
        ctx.services = {&sound, &storage, &http, &links, &ads, &rating, &app, &random};
    }
    FakeSound sound;
    MemoryStorage storage;
    FakeHttp http;
    FakeLinks links;
    FakeAds ads;
    FakeRating rating;
    FakeLifecycle app;
    SeededRandom random;
};

}  // namespace esc
