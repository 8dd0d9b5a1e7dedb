// Reading files the game does not control (saves, assets, settings, scripts):
// regular files only, opened without blocking (a FIFO or a device never hangs
// the game), optionally never through a link, and never more than a cap.
// JSON from such files is parsed with a bound on its nesting, because deep
// documents are copied, compared and printed by recursion.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace esc {

struct FileRead {
    enum Status { Ok, Absent, Refused } status = Absent;
    std::string text;  // the whole file when Ok
    std::string why;   // what was wrong when Refused ("is a directory", "is larger than 4 MiB", ...)
};

// followLinks false: a link in the last step of the path is refused, not followed.
FileRead readRegularFile(const std::string& path, size_t maxBytes, bool followLinks);

// Whether arrays and objects in the JSON text nest no deeper than maxDepth
// (a flat object is depth 1). Strings are skipped; the text need not be valid.
bool jsonDepthWithin(std::string_view text, int maxDepth);

// The document, or nullopt with why set ("not valid JSON at byte 12: ...",
// "nested deeper than 32 levels").
std::optional<nlohmann::json> parseJson(std::string_view text, int maxDepth, std::string& why);

}  // namespace esc
