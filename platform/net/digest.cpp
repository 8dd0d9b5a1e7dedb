#include "platform/net/digest.h"

#include <openssl/evp.h>

namespace esc {

namespace {

std::string hexOf(const unsigned char* data, unsigned n) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (unsigned i = 0; i < n; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 15];
    }
    return out;
}

std::string sha256Of(const void* data, size_t size) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    // On failure the result is empty, which matches no 64-character digest.
    if (EVP_Digest(data, size, md, &n, EVP_sha256(), nullptr) != 1) return {};
    return hexOf(md, n);
}

}  // namespace

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
    if (ctx_ && EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
        ctx_ = nullptr;
    }
}

Sha256::~Sha256() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Sha256::add(const void* data, size_t size) {
    if (ctx_ && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, size) != 1) {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_));
        ctx_ = nullptr;
    }
}

std::string Sha256::hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    auto* c = static_cast<EVP_MD_CTX*>(ctx_);
    ctx_ = nullptr;
    bool ok = c && EVP_DigestFinal_ex(c, md, &n) == 1;
    EVP_MD_CTX_free(c);
    return ok ? hexOf(md, n) : std::string();
}

std::string sha256Hex(const std::vector<uint8_t>& bytes) { return sha256Of(bytes.data(), bytes.size()); }
std::string sha256Hex(const std::string& bytes) { return sha256Of(bytes.data(), bytes.size()); }

// Without esc:: the name would find this method and recurse.
std::string CryptoDigest::sha256Hex(const std::vector<uint8_t>& bytes) { return esc::sha256Hex(bytes); }


}  // namespace esc
