// Fuzz target: a level module's bytes as the module reader checks them before
// the game lets one play, against the game's own art (loaded once).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "modules/module_reader.h"
#include "platform/context.h"
#include "puzzles/register.h"

using namespace esc;

namespace {

Context& gameArt() {
    static Context* ctx = [] {
        auto* c = new Context;
        c->library.assetDir = ESCAPE_SOURCE_ASSETS;
        registerPuzzleClasses(c->library);
        if (!c->library.loadDir(ESCAPE_SOURCE_ASSETS).empty()) __builtin_trap();
        return c;
    }();
    return *ctx;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Context& ctx = gameArt();
    size_t symbolsBefore = ctx.library.symbolNames().size();
    ModuleRead r = readModule(std::string_view(reinterpret_cast<const char*>(data), size), 6, ctx);
    if (!r.module && r.faults.empty()) __builtin_trap();  // a refusal names its fault
    if (ctx.library.symbolNames().size() != symbolsBefore) __builtin_trap();  // nothing is added to the library
    if (r.module) {
        // What was taken is what the file says, whole: no text past a NUL, no
        // header number cut to the int it was read into.
        std::string_view bytes(reinterpret_cast<const char*>(data), size);
        if (bytes.find('\0') != std::string_view::npos) __builtin_trap();
        nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
        if (doc.is_discarded() || doc["version"] != kModuleFormatVersion || doc["level"] != 6) __builtin_trap();
    }
    return 0;
}
