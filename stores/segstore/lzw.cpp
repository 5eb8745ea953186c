#include "lzw.h"

#include <cstring>

namespace segstore {
namespace {

constexpr int kFirstCode = 256;
constexpr int kCodeLimit = 8192; // codes 256..8191; reaching 8192 restarts the dictionary
constexpr int kBatchCodes = 256;

// Coder dictionary, laid out in the workspace's dictionary area: the pair of each code
// and an open-addressing table of codes (0 is an empty slot: no code below 256 is stored).
constexpr int kHashBits = 14;
constexpr int kHashSlots = 1 << kHashBits;
struct CoderDict {
    uint16_t slot[kHashSlots];
    uint16_t prefix[kCodeLimit];
    uint8_t byte[kCodeLimit];
};

// Decoder dictionary: per code its prefix code, last byte and first byte (walked
// together, so kept together) and its string length.
struct DecoderEntry {
    uint16_t prefix;
    uint8_t last;
    uint8_t first;
};
struct DecoderDict {
    DecoderEntry entry[kCodeLimit];
    uint16_t length[kCodeLimit];
};

static_assert(sizeof(CoderDict) <= kDictionarySize);
static_assert(sizeof(DecoderDict) <= kDictionarySize);

inline int width_for(int next_code) {
    if (next_code < 512) return 9;
    if (next_code < 1024) return 10;
    if (next_code < 2048) return 11;
    if (next_code < 4096) return 12;
    return 13;
}

inline uint32_t pair_hash(uint32_t prefix, uint32_t byte) {
    return (((prefix << 8) | byte) * 2654435761u) >> (32 - kHashBits);
}

inline void store32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

inline uint32_t load32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

int lzw_encode_block(const uint8_t* data, int length, LzwWorkspace& ws) {
    if (length < 1 || length > kMaxBlockSize) return -1;
    auto* dict = reinterpret_cast<CoderDict*>(ws.dictionary);
    std::memset(dict->slot, 0, sizeof dict->slot);
    uint8_t* out = ws.coded;
    out[0] = uint8_t(length);
    out[1] = uint8_t(length >> 8);
    size_t pos = 2;
    uint64_t acc = 0;
    int bits = 0;
    int width = 9;
    int emitted = 0;
    int next = kFirstCode;

    // Appends one code; the width of a batch is fixed by the next code at its first code.
    // Returns false when the output has grown past the plain length.
    auto emit = [&](uint32_t code) -> bool {
        if (emitted % kBatchCodes == 0) {
            if (emitted > 0 && pos + size_t(bits / 8) > size_t(length)) return false;
            width = width_for(next);
        }
        ++emitted;
        acc |= uint64_t(code) << bits;
        bits += width;
        if (bits >= 32) {
            store32(out + pos, uint32_t(acc));
            pos += 4;
            acc >>= 32;
            bits -= 32;
        }
        return true;
    };

    uint32_t w = data[0];
    for (int i = 1; i < length; ++i) {
        uint32_t c = data[i];
        uint32_t h = pair_hash(w, c);
        bool found = false;
        for (;;) {
            uint32_t code = dict->slot[h];
            if (code == 0) break;
            if (dict->prefix[code] == w && dict->byte[code] == c) {
                w = code;
                found = true;
                break;
            }
            h = (h + 1) & (kHashSlots - 1);
        }
        if (found) continue;
        dict->slot[h] = uint16_t(next);
        dict->prefix[next] = uint16_t(w);
        dict->byte[next] = uint8_t(c);
        if (!emit(w)) return -1;
        w = c;
        if (++next == kCodeLimit) {
            std::memset(dict->slot, 0, sizeof dict->slot);
            next = kFirstCode;
        }
    }
    if (!emit(w)) return -1;
    while (bits > 0) {
        out[pos++] = uint8_t(acc);
        acc >>= 8;
        bits -= 8;
    }
    if (pos > size_t(length)) return -1;
    return int(pos);
}

int lzw_decode_block(const uint8_t* coded, int coded_size, int length, uint8_t* target,
                     LzwWorkspace& ws) {
    if (length < 0 || coded_size < 0) return 1;
    auto* dict = reinterpret_cast<DecoderDict*>(ws.dictionary);
    DecoderEntry* entry = dict->entry;
    const uint64_t total_bits = uint64_t(coded_size) * 8;
    uint64_t bitpos = 0;
    int out = 0;
    int next = kFirstCode;
    while (out < length) {
        // One batch: up to 256 codes at the width the next code gives.
        const int width = width_for(next);
        const uint32_t mask = (1u << width) - 1;
        for (int k = 0; k < kBatchCodes && out < length; ++k) {
            if (bitpos + uint64_t(width) > total_bits) return 2; // coded bytes ran out
            size_t byte = size_t(bitpos >> 3);
            uint32_t v;
            if (byte + 4 <= size_t(coded_size)) {
                v = load32(coded + byte);
            } else {
                v = 0;
                for (size_t i = 0; byte + i < size_t(coded_size); ++i)
                    v |= uint32_t(coded[byte + i]) << (8 * i);
            }
            const uint32_t code = (v >> (bitpos & 7)) & mask;
            bitpos += uint64_t(width);

            if (code >= uint32_t(next)) return 3; // names no entry yet
            uint8_t first;
            int n;
            if (code < 256) {
                first = uint8_t(code);
                n = 1;
            } else {
                first = entry[code].first;
                n = dict->length[code];
            }
            if (next > kFirstCode) entry[next - 1].last = first; // may be `code` itself
            if (n > length - out) return 4;                      // would run past the block
            uint8_t* p = target + out + n - 1;
            uint32_t c = code;
            while (c >= 256) {
                *p-- = entry[c].last;
                c = entry[c].prefix;
            }
            *p = uint8_t(c);
            out += n;
            entry[next] = DecoderEntry{uint16_t(code), 0, first};
            dict->length[next] = uint16_t(n + 1);
            if (++next == kCodeLimit) next = kFirstCode;
        }
    }
    return 0;
}

} // namespace segstore
