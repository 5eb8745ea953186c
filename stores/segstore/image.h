// Record images: the 68-byte prefix (scrambled inside the image), the stored form of a
// segment with its block index, and the checks a reader makes before it trusts them.
#pragma once

#include "lzw.h"
#include "stores/segstore/segstore.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace segstore {

inline constexpr int kPrefixSize = MSR_PREFIX_SIZE;
inline constexpr int kTrailerSize = MSR_TRAILER_SIZE;

// Stored bytes of a segment that the prefix describes (0 for a segment beyond the count).
int64_t stored_size(const MsrPfx& pfx, int seg);
// 68 + stored sizes + 4.
int64_t msr_image_size(const MsrPfx& pfx);
// Recomputes both offset fields from the stored sizes.
void fix_offsets(MsrPfx& pfx);

// Copies the working prefix into image[0..67] scrambled (the scramble is undone by
// read_prefix).
void write_prefix(const MsrPfx& pfx, uint8_t* image);
// Reads and unscrambles 68 bytes.
MsrPfx read_prefix(const uint8_t* image);
// Offset of the magic "MSRA" in a block (0 or 4), or -1 when the block holds no image
// prefix there (also when fewer than 68 bytes follow the magic).
int msr_image_base(const uint8_t* block, size_t size);
// Finds the magic and reads the prefix after it (unscrambled); the magic's offset, or -1
// (pfx untouched) when the block holds no prefix.
int msr_read_header(const uint8_t* block, size_t size, MsrPfx& pfx);

// Two fresh key words, both non-zero.
void new_key_words(int16_t& key1, int16_t& key2);
// Sets the prefix's time stamp to the current UTC time.
void stamp_now(MsrPfx& pfx);

// Checks a prefix read from outside against the bytes that follow it (`held`, counted
// from the magic): version, segment count, every descriptor needed for the load mode and,
// in load mode 0, the block index of a compressed segment 1. 0 or MSR_E_INVALID.
int check_image(const MsrPfx& pfx, const uint8_t* image, size_t held, int load_mode);

// Builds the stored form of a segment (data, then block index). Segment 0 is always
// plain. Returns 0, or MSR_E_NO_MEMORY.
int build_stored(int seg, const uint8_t* data, int32_t length, int block_size, bool compress,
                 LzwWorkspace* ws, std::vector<uint8_t>& out);

// Reads `count` bytes at `offset` of segment 1 (stored at `stored`, described by `info`)
// into target; the range is already checked. 0, MSR_E_INVALID for a damaged block or
// index, MSR_E_NO_MEMORY without a workspace. On failure target may hold part of the data.
int read_seg1(const SegInfo& info, const uint8_t* stored, int32_t offset, int32_t count,
              uint8_t* target, LzwWorkspace* ws);

// Rewrites the all-negative index of a plain segment 1 behind its data; returns the new
// stored size. The caller guarantees room for the index.
int32_t write_plain_index(uint8_t* stored, int32_t length, int block_size);
int32_t plain_stored_size(int32_t length, int block_size);

} // namespace segstore
