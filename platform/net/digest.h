// The digest the game checks a level module's bytes against before loading them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace esc {

// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
std::string sha256Hex(const std::vector<uint8_t>& bytes);
std::string sha256Hex(const std::string& bytes);

// Whether two hexadecimal digests are the same, whatever the letters' case.
bool sameDigest(const std::string& a, const std::string& b);

}  // namespace esc
