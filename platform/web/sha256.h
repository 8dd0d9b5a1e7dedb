// SHA-256 in plain C++, for where libcrypto is not at hand (the browser page
// checks its downloaded level modules with it). The same digest, byte for
// byte, as the desktop's libcrypto one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"

namespace esc {

// SHA-256 of `size` bytes at `data`, as 64 lower-case hexadecimal characters.
std::string plainSha256Hex(const uint8_t* data, size_t size);

// The Digest service on plainSha256Hex.
class PlainDigest final : public Digest {
public:
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override { return plainSha256Hex(bytes.data(), bytes.size()); }
};

}  // namespace esc
