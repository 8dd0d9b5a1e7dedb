// The test harness: a whole game context on the virtual clock with fake
// services, real (or test) asset files, taps by instance path and time travel.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/net/digest.h"
#include "platform/find.h"

namespace esc::test {

class Harness {
public:
    Harness();
    virtual ~Harness() = default;

    Context ctx;
    Fakes fakes{ctx};
    CryptoDigest digest;  // the real one: modules are checked against real digests

    // Loads every asset file of a folder (default: the game's assets/) and checks
    // the library; faults fail the test.
    void loadAssets(const std::string& dir = ESCAPE_SOURCE_ASSETS);
    // Loads one extra asset document given as text (a small fixture).
    void loadAssetText(const std::string& json, const std::string& name = "fixture.json");
    // Loads one extra asset file (a test host's art), named as in its faults.
    void loadAssetFile(const std::string& path, const std::string& name);
    void checkLibrary();
    // Puts a new clip of the symbol on the stage as its root.
    Clip& start(const std::string& rootSymbol);

    Clip& root() { return *ctx.stage.root(); }
    // The single shown clip at the path; fails the test if there is none or several.
    Clip& at(const std::string& path);
    Clip* find(const std::string& path);  // null if not shown
    bool shown(const std::string& path) { return find(path) != nullptr; }
    // Taps the clip's on-screen centre through the real hit testing.
    void tap(const std::string& path);
    void tap(Clip& clip);
    void tapXY(double x, double y) { tapAt(ctx.stage, {x, y}); }
    void advance(double ms) { ctx.loop.advance(ms); }

    // Names that stand for other clips at the start of a path ("room").
    std::map<std::string, std::function<Clip*()>> aliases;

private:
    std::map<std::string, Clip*> aliasMap();
};

}  // namespace esc::test
