#include "stores/segstore/lzw.h"
#include "test_data.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using namespace segstore;

namespace {

struct Workspace {
    std::vector<uint8_t> coded = std::vector<uint8_t>(kCodedBufferSize);
    std::vector<uint8_t> dictionary = std::vector<uint8_t>(kDictionarySize);
    std::vector<uint8_t> raw = std::vector<uint8_t>(kRawBufferSize);
    LzwWorkspace ws{coded.data(), dictionary.data(), raw.data()};
};

// A plain reading of the block format: the codes with the next code at each emission,
// packed in batches of 256 at the width the next code gives.
struct Reference {
    std::vector<uint8_t> bytes; // with the int16 length
    size_t codes = 0;
};

Reference reference_encode(const std::string& in) {
    std::map<std::pair<int, int>, int> dict;
    std::vector<std::pair<int, int>> emitted; // code, next code when emitted
    int next = 256;
    int w = uint8_t(in[0]);
    for (size_t i = 1; i < in.size(); ++i) {
        int c = uint8_t(in[i]);
        auto it = dict.find({w, c});
        if (it != dict.end()) {
            w = it->second;
            continue;
        }
        dict[{w, c}] = next;
        emitted.push_back({w, next});
        w = c;
        if (++next == 8192) {
            dict.clear();
            next = 256;
        }
    }
    emitted.push_back({w, next});
    Reference ref;
    ref.codes = emitted.size();
    ref.bytes = {uint8_t(in.size()), uint8_t(in.size() >> 8)};
    std::vector<bool> bits;
    int width = 9;
    for (size_t k = 0; k < emitted.size(); ++k) {
        if (k % 256 == 0) {
            int n = emitted[k].second;
            width = n < 512 ? 9 : n < 1024 ? 10 : n < 2048 ? 11 : n < 4096 ? 12 : 13;
        }
        for (int b = 0; b < width; ++b)
            bits.push_back((emitted[k].first >> b) & 1);
    }
    for (size_t i = 0; i < bits.size(); i += 8) {
        uint8_t byte = 0;
        for (size_t b = 0; b < 8 && i + b < bits.size(); ++b)
            byte |= uint8_t(bits[i + b]) << b;
        ref.bytes.push_back(byte);
    }
    return ref;
}

const uint8_t* bytes_of(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}
const uint8_t* bytes_of(const char* s) {
    return reinterpret_cast<const uint8_t*>(s);
}

// Codes a block, checks the coded bytes against the reference, decodes it back.
void round_trip(const std::string& in, Workspace& w) {
    Reference ref = reference_encode(in);
    int size = lzw_encode_block(bytes_of(in), int(in.size()), w.ws);
    if (ref.bytes.size() > in.size()) {
        EXPECT_LT(size, 0) << "a block that does not shrink gives the negative result";
        return;
    }
    ASSERT_EQ(size, int(ref.bytes.size()));
    ASSERT_TRUE(std::equal(ref.bytes.begin(), ref.bytes.end(), w.coded.begin())) << "bit layout";
    std::vector<uint8_t> coded(w.coded.begin() + 2, w.coded.begin() + size);
    std::string out(in.size(), '\x55');
    ASSERT_EQ(lzw_decode_block(coded.data(), int(coded.size()), int(in.size()),
                               reinterpret_cast<uint8_t*>(out.data()), w.ws),
              0);
    EXPECT_EQ(out, in);
}

// The shortest prefix of text that codes to exactly `codes` codes.
std::string prefix_with_codes(const std::string& text, size_t codes) {
    size_t lo = 1, hi = text.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (reference_encode(text.substr(0, mid)).codes < codes)
            lo = mid + 1;
        else
            hi = mid;
    }
    return text.substr(0, lo);
}

} // namespace

TEST(Lzw, RoundTripsMatchTheBitLayout) {
    Workspace w;
    struct Case {
        const char* name;
        std::string input;
    } cases[] = {
        {"one byte", "x"},
        {"three equal bytes", "aaa"},
        {"short text", "TOBEORNOTTOBEORTOBEORNOT"},
        {"kwkwk", std::string(100, 'a') + "abababababab"},
        {"pgn 32000", pgn_text(32000)},
        {"one value 32000", std::string(32000, '\x07')},
        {"random 32000", random_bytes(32000, 256)},
        {"16 symbols 32000 (restarts)", random_bytes(32000, 16)},
        {"4 symbols 32767", random_bytes(32767, 4, 3)},
        {"all byte values", random_bytes(5000, 256, 9) + std::string(5000, '\xFF')},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        round_trip(c.input, w);
    }
}

TEST(Lzw, SizesOfTheEdgeBlocks) {
    Workspace w;
    // Empty blocks are never coded; decoding nothing succeeds.
    EXPECT_LT(lzw_encode_block(bytes_of(""), 0, w.ws), 0);
    EXPECT_EQ(lzw_decode_block(nullptr, 0, 0, nullptr, w.ws), 0);
    // Three equal bytes: the byte's code and 256, 18 bits: 5 bytes, more than 3.
    EXPECT_EQ(reference_encode("aaa").bytes.size(), 5u);
    EXPECT_LT(lzw_encode_block(bytes_of("aaa"), 3, w.ws), 0);
    std::string same(32000, 'q');
    int size = lzw_encode_block(bytes_of(same), 32000, w.ws);
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 1000);
    EXPECT_LT(lzw_encode_block(bytes_of(random_bytes(32000, 256)), 32000, w.ws), 0);
    // Enough codes to restart the dictionary at least once.
    EXPECT_GT(reference_encode(random_bytes(32000, 16)).codes, 7936u);
}

TEST(Lzw, BatchBordersDecodeExactly) {
    Workspace w;
    std::string text = pgn_text(20000, 5);
    struct Case {
        size_t codes;
        size_t packed; // bytes after the length word
    } cases[] = {
        {256, 288},       // one full 9-bit batch
        {257, 288 + 2},   // the last code alone, at 10 bits
        {512, 288 + 320}, // 9-bit and 10-bit batches
        {513, 288 + 320 + 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.codes);
        std::string in = prefix_with_codes(text, c.codes);
        Reference ref = reference_encode(in);
        ASSERT_EQ(ref.codes, c.codes);
        EXPECT_EQ(ref.bytes.size() - 2, c.packed);
        round_trip(in, w);
    }
}

TEST(Lzw, DamagedStreamsAreRefused) {
    Workspace w;
    std::string in = pgn_text(8000, 2);
    int size = lzw_encode_block(bytes_of(in), int(in.size()), w.ws);
    ASSERT_GT(size, 0);
    std::vector<uint8_t> coded(w.coded.begin() + 2, w.coded.begin() + size);
    std::string out(in.size(), '\0');
    auto* target = reinterpret_cast<uint8_t*>(out.data());
    // Coded bytes run out before the block is complete.
    EXPECT_NE(lzw_decode_block(coded.data(), int(coded.size()) / 2, int(in.size()), target, w.ws),
              0);
    EXPECT_NE(lzw_decode_block(coded.data(), 0, int(in.size()), target, w.ws), 0);
    // A first code above 255 names no entry.
    std::vector<uint8_t> bad = {0xFF, 0x01, 0x00};
    EXPECT_NE(lzw_decode_block(bad.data(), int(bad.size()), 2, target, w.ws), 0);
    // Random damage never reads or writes outside the given ranges (checked by ASan).
    std::mt19937 rng(11);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<uint8_t> damaged = coded;
        for (int k = 0; k < 1 + trial % 5; ++k)
            damaged[rng() % damaged.size()] ^= uint8_t(1 + rng() % 255);
        std::vector<uint8_t> small(in.size());
        lzw_decode_block(damaged.data(), int(damaged.size()), int(small.size()), small.data(),
                         w.ws);
    }
}
