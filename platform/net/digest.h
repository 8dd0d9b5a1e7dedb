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

// SHA-256 taken piece by piece, as a download's bytes arrive.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void add(const void* data, size_t size);
    std::string hex();  // of everything added; ends the digest
private:
    void* ctx_;  // an EVP_MD_CTX
};

// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
std::string sha256Hex(const std::vector<uint8_t>& bytes);
std::string sha256Hex(const std::string& bytes);

}  // namespace esc
