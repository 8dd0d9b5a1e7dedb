// Fuzz target: an asset file as the loader and the checks take it, then every
// symbol it defines built and shown on each of its frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/context.h"

using namespace esc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Context ctx;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ctx.library.loadText(text, "fuzz.json").empty()) return 0;
    if (!ctx.library.validate().empty()) return 0;
    int built = 0;
    for (const std::string& name : ctx.library.symbolNames()) {
        if (++built > 16) break;
        auto clip = ctx.library.create(name);
        if (!clip) __builtin_trap();  // a symbol the library has builds
        ctx.stage.setRoot(clip);
        for (int f = 1; f <= clip->totalFrames() && f <= 8; ++f) clip->gotoAndStop(f);
        (void)clip->screenBounds();
        ctx.stage.setRoot(nullptr);
    }
    return 0;
}
