// The digest the game checks a level module's bytes against before loading them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"

namespace esc {

// The Digest service on libcrypto.
class CryptoDigest final : public Digest {
public:
    std::string sha256Hex(const std::vector<uint8_t>& bytes) override;
};

// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
std::string sha256Hex(const std::vector<uint8_t>& bytes);
std::string sha256Hex(const std::string& bytes);

}  // namespace esc
