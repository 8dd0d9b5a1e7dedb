// Fuzz target: lines of scripted play, each run by the script runner against
// the front end's test art on the virtual clock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/context.h"
#include "platform/fakes.h"
#include "platform/headless/script.h"

using namespace esc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Context ctx;
    Fakes fakes(ctx);
    ctx.library.assetDir = ESCAPE_TEST_ASSETS;
    if (!ctx.library.loadFile(ESCAPE_TEST_ASSETS "/front_test.json", "front_test.json").empty()) __builtin_trap();
    ctx.stage.setRoot(ctx.library.create("front_root"));
    ScriptHost host;
    host.aliases = [&] { return std::map<std::string, Clip*>{{"room", ctx.stage.root()}}; };
    ScriptRunner runner(ctx, host);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 64; ++lines) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ScriptRunner::Answer a = runner.run(line);
        if (a.command && !a.ok && a.error.empty()) __builtin_trap();  // every refusal says why
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return 0;
}
