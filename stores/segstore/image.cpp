/*
 * Builds, checks and reads record images: a prefix, the stored bytes of up to two segments and a
 * trailer. write_prefix and read_prefix pass the prefix through a reversible scramble whose key
 * words stay readable in it. build_stored cuts data into blocks followed by an index of signed
 * offsets, and read_seg1 follows that index to copy or decode a range. check_image comes between
 * read_prefix and read_seg1, which relies on the sizes and block size it has checked.
 */
#include "image.h"

#include "kernel/clock.h"

#include <bit>
#include <cstring>
#include <new>

static_assert(std::endian::native == std::endian::little, "images are little-endian");

namespace segstore {
namespace {

// The prefix scramble. Once records have been written with it, it never changes: record
// files and library cells written by one build must open in every later build.
//   key   = the first key word when it is even, else the second (none when either is 0)
//   words 12..35 of the prefix, w[0..11]: exchange w0<->w9, w2<->w5, w4<->w11,
//         then w[i] += key + 0x0133 * (i + 1)
//   each descriptor, d[0..7]: exchange d0<->d6, d1<->d3, d5<->d7,
//         then word j of all descriptors (from the first word of the first) += key + 0x00A7 * (j +
//         1)
// All arithmetic wraps at 16 bits; bytes 0..11 are never touched.
constexpr int kHeadWords = 12;
// No word occurs in two pairs, here or in kDescSwaps, so running the same exchanges again undoes
// them; unscramble depends on that.
constexpr int kHeadSwaps[3][2] = {{0, 9}, {2, 5}, {4, 11}};
constexpr uint16_t kHeadStep = 0x0133;
constexpr int kDescSwaps[3][2] = {{0, 6}, {1, 3}, {5, 7}};
constexpr uint16_t kDescStep = 0x00A7;

uint16_t get16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
int32_t get32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return int32_t(v);
}
void put32(uint8_t* p, int64_t v) {
    uint32_t u = uint32_t(uint64_t(v));
    std::memcpy(p, &u, 4);
}

void swap_words(uint8_t* base, int a, int b) {
    uint16_t x = get16(base + 2 * a);
    put16(base + 2 * a, get16(base + 2 * b));
    put16(base + 2 * b, x);
}

// Clamped to 0..2 so that a damaged count cannot lead the scramble past the two descriptors. The
// count sits in the untouched first 12 bytes, so both directions see the same value.
int descriptor_count(const uint8_t* p) {
    int16_t count = int16_t(get16(p + 6));
    return count < 0 ? 0 : count > 2 ? 2 : count;
}

// Both key words lie in the untouched bytes, so a reader derives the same key as the writer. Words
// 0x1235 and 0x2C63 give 0x2C63, because the first is odd. A false return means the prefix is
// stored as it is.
bool scramble_key(const uint8_t* p, uint16_t& key) {
    uint16_t k1 = get16(p + 8), k2 = get16(p + 10);
    if (k1 == 0 || k2 == 0) return false;
    key = (k1 & 1) == 0 ? k1 : k2;
    return true;
}

void scramble(uint8_t* p) {
    uint16_t key;
    if (!scramble_key(p, key)) return;
    uint8_t* head = p + 12;
    for (auto& s : kHeadSwaps)
        swap_words(head, s[0], s[1]);
    // With key 0x0100, a word 0 holding 5 after the exchanges becomes 5 + 0x0100 + 0x0133 =
    // 0x0238.
    for (int i = 0; i < kHeadWords; ++i)
        put16(head + 2 * i, uint16_t(get16(head + 2 * i) + key + kHeadStep * (i + 1)));
    int d = descriptor_count(p);
    uint8_t* desc = p + 36;
    for (int k = 0; k < d; ++k)
        for (auto& s : kDescSwaps)
            swap_words(desc + 16 * k, s[0], s[1]);
    // j runs on across the descriptors, so the first word of the second one gets key + 0x00A7 * 9,
    // not a fresh start at 1.
    for (int j = 0; j < 8 * d; ++j)
        put16(desc + 2 * j, uint16_t(get16(desc + 2 * j) + key + kDescStep * (j + 1)));
}

// Subtracts before exchanging, the reverse of scramble, because each added amount belongs to the
// position a word has after the exchange.
void unscramble(uint8_t* p) {
    uint16_t key;
    if (!scramble_key(p, key)) return;
    uint8_t* head = p + 12;
    for (int i = 0; i < kHeadWords; ++i)
        put16(head + 2 * i, uint16_t(get16(head + 2 * i) - key - kHeadStep * (i + 1)));
    for (auto& s : kHeadSwaps)
        swap_words(head, s[0], s[1]);
    int d = descriptor_count(p);
    uint8_t* desc = p + 36;
    for (int j = 0; j < 8 * d; ++j)
        put16(desc + 2 * j, uint16_t(get16(desc + 2 * j) - key - kDescStep * (j + 1)));
    for (int k = 0; k < d; ++k)
        for (auto& s : kDescSwaps)
            swap_words(desc + 16 * k, s[0], s[1]);
}

// The sign of a block size marks the storage form, positive for plain and negative for compressed;
// the magnitude is the plain bytes per block.
int block_magnitude(int16_t block_size) {
    return block_size < 0 ? -int(block_size) : block_size;
}

// Rounds up: 10000 bytes in blocks of 4096 make 3 blocks, and length 0 makes none.
int64_t block_count(int64_t length, int block) {
    return (length + block - 1) / block;
}

// Where block j of a compressed segment lies, after checking its two index entries.
struct BlockSpan {
    int64_t offset;
    int64_t size;
    bool coded;
    int32_t length; // plain bytes of the block
};

bool block_span(const uint8_t* index, int64_t n, int64_t total, int block, int32_t length,
                int64_t j, BlockSpan& span) {
    // An entry is the block's offset plus one, so that even offset 0 can carry a sign: positive
    // for coded, negative for plain. Entries 1, -501, 4597 with blocks of 4096 mean 500 coded
    // bytes, then 4096 plain bytes at offset 500. The 64-bit type keeps the negation from
    // overflowing.
    int64_t e = get32(index + 4 * j);
    int64_t f = get32(index + 4 * (j + 1));
    int64_t start = (e < 0 ? -e : e) - 1;
    int64_t end = (f < 0 ? -f : f) - 1;
    if (start < 0 || end < start || end > total) return false;
    span.offset = start;
    span.size = end - start;
    span.coded = e > 0;
    // Only the last block may be short: 10000 bytes in blocks of 4096 leave 10000 - 2 * 4096 =
    // 1808.
    span.length = j + 1 < n ? block : int32_t(length - (n - 1) * block);
    if (span.coded) return span.size >= 1 && span.size <= kMaxCodedBytes;
    // A plain block must have its exact length, since read_seg1 copies by span.length.
    return span.size == span.length;
}

// The block index of a compressed segment, found from its descriptor; valid when the
// index fits in the stored bytes and its first entry is 1 or -1.
struct IndexView {
    int block = 0;
    int64_t n = 0;
    int64_t total = 0; // stored bytes of the blocks
    const uint8_t* index = nullptr;

    IndexView(const SegInfo& info, const uint8_t* stored) {
        block = block_magnitude(info.BlockSize);
        n = block_count(info.DataLength, block);
        // The n + 1 index entries of 4 bytes end the stored bytes, and the blocks fill what is
        // before them. If the index does not fit, the pointer stays null and valid() fails.
        total = int64_t(info.StoredSize) - 4 * n - 4;
        if (total >= 0) index = stored + total;
    }
    bool valid() const {
        if (!index) return false;
        int32_t first = get32(index);
        return first == 1 || first == -1;
    }
};

// The whole index: first entry 1 or -1, each block inside the stored bytes, last entry
// 1 + total.
bool check_compressed(const SegInfo& info, const uint8_t* stored) {
    IndexView view(info, stored);
    if (!view.valid() || int64_t(get32(view.index + 4 * view.n)) != view.total + 1) return false;
    BlockSpan span;
    for (int64_t j = 0; j < view.n; ++j)
        if (!block_span(view.index, view.n, view.total, view.block, info.DataLength, j, span))
            return false;
    return true;
}

} // namespace

// An absent segment counts as 0, so callers can add up both without testing SegCount.
int64_t stored_size(const MsrPfx& pfx, int seg) {
    if (seg < 0 || seg > 1 || seg >= pfx.Info.SegCount) return 0;
    return pfx.Seg[seg].StoredSize;
}

int64_t msr_image_size(const MsrPfx& pfx) {
    return kPrefixSize + stored_size(pfx, 0) + stored_size(pfx, 1) + kTrailerSize;
}

// Offsets count from the start of the image, and an empty segment gets 0. StoredSize must be set
// before this runs.
void fix_offsets(MsrPfx& pfx) {
    int64_t s0 = stored_size(pfx, 0);
    pfx.Seg[0].Offset = s0 > 0 ? kPrefixSize : 0;
    if (pfx.Info.SegCount >= 2)
        pfx.Seg[1].Offset = pfx.Seg[1].StoredSize > 0 ? int32_t(kPrefixSize + s0) : 0;
}

void write_prefix(const MsrPfx& pfx, uint8_t* image) {
    std::memcpy(image, &pfx, kPrefixSize);
    scramble(image);
}

// Works on a copy, so the image itself stays scrambled.
MsrPfx read_prefix(const uint8_t* image) {
    uint8_t bytes[kPrefixSize];
    std::memcpy(bytes, image, kPrefixSize);
    unscramble(bytes);
    MsrPfx pfx;
    std::memcpy(&pfx, bytes, kPrefixSize);
    return pfx;
}

// The image may start at the block's first byte or after four leading bytes; -1 means neither
// place holds one with a full prefix.
int msr_image_base(const uint8_t* block, size_t size) {
    for (int base : {0, 4}) {
        if (size >= size_t(base) + kPrefixSize && std::memcmp(block + base, "MSRA", 4) == 0)
            return base;
    }
    return -1;
}

// Leaves pfx unchanged when it returns -1, which a null block also gives.
int msr_read_header(const uint8_t* block, size_t size, MsrPfx& pfx) {
    int base = block ? msr_image_base(block, size) : -1;
    if (base >= 0) pfx = read_prefix(block + base);
    return base;
}

void new_key_words(int16_t& key1, int16_t& key2) {
    static uint32_t serial = 0;
    // The serial varies t between calls that see the same tick count.
    uint32_t t = kernel::GetTickCount() + 0x9E3779B9u * ++serial;
    uint16_t a = uint16_t(t ^ (t >> 16));
    uint16_t b = uint16_t((t * 40503u) >> 16);
    // Neither word may be 0, since that would switch the scramble off.
    if (a == 0) a = 0x5A17;
    if (b == 0) b = 0x2C63;
    key1 = int16_t(a);
    key2 = int16_t(b);
}

void stamp_now(MsrPfx& pfx) {
    kernel::SystemTime now = kernel::UtcTime();
    pfx.Info.StampMonth = uint8_t(now.Month);
    pfx.Info.StampDay = uint8_t(now.Day);
    pfx.Info.StampYear = int16_t(now.Year);
    pfx.Info.StampHour = uint8_t(now.Hour);
    pfx.Info.StampMinute = uint8_t(now.Minute);
    pfx.Info.StampSecond = uint8_t(now.Second);
    pfx.Info.StampZero = 0;
}

// Takes the prefix already unscrambled. Mode 0 needs both segments held, mode 1 only the first,
// and any other mode the prefix alone; the trailer is not required.
int check_image(const MsrPfx& pfx, const uint8_t* image, size_t held, int load_mode) {
    if (pfx.Info.Version != 1) return MSR_E_INVALID;
    if (pfx.Info.SegCount != 1 && pfx.Info.SegCount != 2) return MSR_E_INVALID;
    for (int seg = 0; seg < 2; ++seg) {
        const SegInfo& s = pfx.Seg[seg];
        if (s.StoredSize < 0 || s.DataLength < 0) return MSR_E_INVALID;
        if (seg >= pfx.Info.SegCount) {
            if (s.StoredSize != 0 || s.DataLength != 0) return MSR_E_INVALID;
            continue;
        }
        // A zero block size would make block_count divide by zero.
        if (s.BlockSize == 0 || s.BlockSize == INT16_MIN) return MSR_E_INVALID;
    }
    int64_t s0 = pfx.Seg[0].StoredSize, s1 = stored_size(pfx, 1);
    int64_t need = load_mode == 0   ? kPrefixSize + s0 + s1
                   : load_mode == 1 ? kPrefixSize + s0
                                    : kPrefixSize;
    if (int64_t(held) < need) return MSR_E_INVALID;
    if (load_mode == 2) return 0;
    if (s0 < pfx.Seg[0].DataLength) return MSR_E_INVALID;
    if (load_mode == 1 || pfx.Info.SegCount < 2) return 0;
    const SegInfo& s = pfx.Seg[1];
    if (s.DataLength == 0) return 0;
    // Builds may leave a plain index as it stood before a deletion or a size change; only
    // the data is read.
    if (s.BlockSize > 0) return s.StoredSize >= s.DataLength ? 0 : MSR_E_INVALID;
    return check_compressed(s, image + kPrefixSize + s0) ? 0 : MSR_E_INVALID;
}

static int64_t plain_stored_size_wide(int64_t length, int block) {
    return length == 0 ? 0 : length + 4 * block_count(length, block) + 4;
}

// For 10000 bytes in blocks of 4096 this is 10000 + 4 * 3 + 4 = 10016; -1 means the size does not
// fit in 32 bits.
int32_t plain_stored_size(int32_t length, int block) {
    int64_t size = plain_stored_size_wide(length, block);
    return size > INT32_MAX ? -1 : int32_t(size);
}

int32_t write_plain_index(uint8_t* stored, int32_t length, int block) {
    if (length == 0) return 0;
    int64_t n = block_count(length, block);
    uint8_t* index = stored + length;
    // All entries are negative, as no block is coded. Length 10000 with blocks of 4096 gives -1,
    // -4097, -8193, -12289: the last counts whole blocks even when the final one is short.
    for (int64_t j = 0; j <= n; ++j)
        put32(index + 4 * j, -(1 + j * block));
    return int32_t(length + 4 * n + 4);
}

int build_stored(int seg, const uint8_t* data, int32_t length, int block_size, bool compress,
                 LzwWorkspace* ws, std::vector<uint8_t>& out) {
    try {
        out.clear();
        if (length <= 0) return 0;
        int block = block_magnitude(int16_t(block_size));
        int64_t n = block_count(length, block);
        int64_t bound = plain_stored_size_wide(length, block);
        if (bound > INT32_MAX) return MSR_E_NO_MEMORY;
        // The plain size also bounds the compressed form, because a block is stored coded only
        // when that is shorter; the copies below therefore fit.
        out.resize(size_t(bound));
        if (seg == 0 || !compress) {
            std::memcpy(out.data(), data, size_t(length));
            write_plain_index(out.data(), length, block);
            // In segment 0 the last index entry holds the data length instead of an offset.
            if (seg == 0) put32(out.data() + length + 4 * n, length);
            return 0;
        }
        if (ws == nullptr) return MSR_E_NO_MEMORY;
        std::vector<int32_t> index(size_t(n + 1));
        int64_t pos = 0;
        for (int64_t j = 0; j < n; ++j) {
            int32_t len = j + 1 < n ? block : int32_t(length - (n - 1) * block);
            const uint8_t* src = data + j * block;
            // Blocks under 3 bytes, and those the coder fails on or does not shorten, are stored
            // plain.
            int coded = len >= 3 ? lzw_encode_block(src, len, *ws) : -1;
            if (coded >= 0 && coded < len) {
                // The first two bytes of the coder's output are not stored: a block coded to 1200
                // bytes takes 1198, and the next entry moves on by that much.
                std::memcpy(out.data() + pos, ws->coded + 2, size_t(coded - 2));
                index[size_t(j)] = int32_t(1 + pos);
                pos += coded - 2;
            } else {
                std::memcpy(out.data() + pos, src, size_t(len));
                index[size_t(j)] = int32_t(-(1 + pos));
                pos += len;
            }
        }
        // The closing entry gives the end of the last block; check_compressed expects it to be 1 +
        // total.
        index[size_t(n)] = int32_t(1 + pos);
        for (int64_t j = 0; j <= n; ++j)
            put32(out.data() + pos + 4 * j, index[size_t(j)]);
        out.resize(size_t(pos + 4 * n + 4));
        return 0;
    } catch (const std::bad_alloc&) {
        out.clear();
        return MSR_E_NO_MEMORY;
    }
}

// offset and count must lie within the segment's data. A failure partway leaves the blocks already
// read in target.
int read_seg1(const SegInfo& info, const uint8_t* stored, int32_t offset, int32_t count,
              uint8_t* target, LzwWorkspace* ws) {
    if (count <= 0) return 0;
    if (info.BlockSize > 0) {
        std::memcpy(target, stored + offset, size_t(count));
        return 0;
    }
    IndexView view(info, stored);
    if (!view.valid()) return MSR_E_INVALID;
    const int block = view.block;
    // A whole read decodes straight into target. A partial one decodes into ws->raw first, because
    // the decoder yields a full block while target may have room only for the wanted part.
    bool whole = offset == 0 && count == info.DataLength;
    int64_t j = offset / block;
    // Offset 5000 and count 4000 with blocks of 4096 start in block 1 at byte 904, take 3192 bytes
    // there and then 808 from block 2.
    int32_t inside = int32_t(offset % block);
    int64_t done = 0;
    while (done < count) {
        BlockSpan span;
        if (j >= view.n ||
            !block_span(view.index, view.n, view.total, block, info.DataLength, j, span))
            return MSR_E_INVALID;
        const uint8_t* src = stored + span.offset;
        int64_t chunk = span.length - inside;
        if (chunk > count - done) chunk = count - done;
        if (!span.coded) {
            std::memcpy(target + done, src + inside, size_t(chunk));
        } else {
            // The workspace is needed only once a coded block turns up, so plain blocks can be
            // read without one.
            if (ws == nullptr) return MSR_E_NO_MEMORY;
            if (whole) {
                if (lzw_decode_block(src, int(span.size), span.length, target + done, *ws) != 0)
                    return MSR_E_INVALID;
            } else {
                if (lzw_decode_block(src, int(span.size), span.length, ws->raw, *ws) != 0)
                    return MSR_E_INVALID;
                std::memcpy(target + done, ws->raw + inside, size_t(chunk));
            }
        }
        done += chunk;
        inside = 0;
        ++j;
    }
    return 0;
}

} // namespace segstore
