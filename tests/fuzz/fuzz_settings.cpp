// Fuzz target: the settings file as the shell reads it at start-up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/file_read.h"
#include "shell/settings.h"

using namespace esc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<nlohmann::json> doc = parseJson(text, Settings::kMaxDepth, why);
    // Input the parser refuses, such as nesting beyond kMaxDepth, is an ordinary outcome, so the
    // run just ends.
    if (!doc) return 0;
    std::vector<std::string> faults;
    Settings s = Settings::parse(*doc, faults);
    // Faults may be reported freely; what must hold is that every digest kept has a level from 6
    // to 10 and isn't empty.
    for (auto& [level, digest] : s.moduleDigests)
        if (level < 6 || level > 10 || digest.empty()) __builtin_trap();
    return 0;
}
