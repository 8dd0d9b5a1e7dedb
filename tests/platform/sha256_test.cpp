// The plain SHA-256 the browser page checks its level modules with must give
// libcrypto's digest for every length around the padding's edges (55, 56 and
// 64 bytes change how the length is laid out), for the published examples, and
// for a real module file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/net/digest.h"
#include "platform/web/sha256.h"

namespace esc {
namespace {

std::string plain(const std::string& s) { return plainSha256Hex(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

TEST(PlainSha256, PublishedExamples) {
    struct Case { std::string in, digest; };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(plain(c.in), c.digest) << c.in.size() << " bytes";
}

TEST(PlainSha256, SameAsLibcryptoAtEveryLengthUpToThreeBlocks) {
    std::string s;
    for (int n = 0; n <= 200; ++n) {
        EXPECT_EQ(plain(s), sha256Hex(s)) << n << " bytes";
        s += char(n * 37 + 11);  // every byte value turns up, the high ones too
    }
}

TEST(PlainSha256, SameAsLibcryptoOnTheBuiltModule) {
    std::ifstream in(ESCAPE_BUILD_MODULE_FILE, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << ESCAPE_BUILD_MODULE_FILE;
    PlainDigest digest;
    EXPECT_EQ(digest.sha256Hex(bytes), CryptoDigest().sha256Hex(bytes));
}

}  // namespace
}  // namespace esc
