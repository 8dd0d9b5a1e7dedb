// The test harness (see harness.h).
#include "harness.h"

namespace esc::test {

Harness::Harness() {
    ctx.library.assetDir = ESCAPE_SOURCE_ASSETS;
    ctx.services.digest = &digest;
}

void Harness::loadAssets(const std::string& dir) {
    // ADD_FAILURE does not return, so one run reports every fault found, not just the first.
    for (auto& f : ctx.library.loadDir(dir)) ADD_FAILURE() << f;
}

void Harness::loadAssetText(const std::string& json, const std::string& name) {
    for (auto& f : ctx.library.loadText(json, name)) ADD_FAILURE() << f;
}

void Harness::loadAssetFile(const std::string& path, const std::string& name) {
    for (auto& f : ctx.library.loadFile(path, name)) ADD_FAILURE() << f;
}

void Harness::checkLibrary() {
    for (auto& f : ctx.library.validate()) ADD_FAILURE() << f;
}

Clip& Harness::start(const std::string& rootSymbol) {
    auto clip = ctx.library.create(rootSymbol);
    if (!clip) {
        ADD_FAILURE() << "no symbol '" << rootSymbol << "'";
        // The test has failed by now, but the caller still needs a clip to refer to and root() a
        // stage root to dereference.
        clip = Clip::make(ctx, rootSymbol);
    }
    ctx.stage.setRoot(clip);
    return *clip;
}

std::map<std::string, Clip*> Harness::aliasMap() {
    std::map<std::string, Clip*> m;
    // The functions are called for each search, so an alias never points to a clip from an earlier
    // one; its value may be null.
    for (auto& [k, fn] : aliases) m[k] = fn();
    return m;
}

Clip* Harness::find(const std::string& path) {
    if (!ctx.stage.root()) return nullptr;
    std::string err;
    // The reason in err is dropped, since a clip that is not found is an ordinary answer here, as
    // in shown().
    return findOne(root(), path, err, aliasMap());
}

Clip& Harness::at(const std::string& path) {
    std::string err;
    Clip* c = ctx.stage.root() ? findOne(root(), path, err, aliasMap()) : nullptr;
    if (!c) {
        ADD_FAILURE() << path << ": " << err;
        // The static pointer owns the placeholder, so the returned reference outlives this call,
        // until the next miss replaces it.
        static std::shared_ptr<Clip> nothing;
        nothing = Clip::make(ctx, "missing");
        return *nothing;
    }
    return *c;
}

void Harness::tap(const std::string& path) {
    std::string err;
    Clip* c = ctx.stage.root() ? findOne(root(), path, err, aliasMap()) : nullptr;
    // Returns here instead of going through at(), whose placeholder would then be tapped as well.
    if (!c) { ADD_FAILURE() << "tap " << path << ": " << err; return; }
    tap(*c);
}

void Harness::tap(Clip& clip) {
    std::string err;
    if (!tapClip(ctx.stage, clip, err)) ADD_FAILURE() << "tap: " << err;
}

}  // namespace esc::test
