// Block LZW coder: 13-bit dictionary restarting at 256 after code 8191, codes packed
// least significant bit first in batches of 256 at one width per batch (9..13 bits).
// A coded block is an int16 plain length followed by the packed batches; segments store
// it without the length word.
#pragma once

#include <cstddef>
#include <cstdint>

namespace segstore {

inline constexpr int kCodedBufferSize = 33512;
inline constexpr int kDictionarySize = 60000;
inline constexpr int kRawBufferSize = 33512;
inline constexpr int kMaxBlockSize = 32767;
// Longest coded form (without the length word) a block of kMaxBlockSize can have.
inline constexpr int kMaxCodedBytes = kCodedBufferSize - 2;

struct LzwWorkspace {
    uint8_t* coded = nullptr;      // kCodedBufferSize
    uint8_t* dictionary = nullptr; // kDictionarySize
    uint8_t* raw = nullptr;        // kRawBufferSize
};

// Codes `length` bytes (1..kMaxBlockSize) into ws.coded: the int16 length, then the
// batches. Returns the coded size with the length word, or -1 when it would exceed
// `length` (the block is then stored plain).
int lzw_encode_block(const uint8_t* data, int length, LzwWorkspace& ws);

// Decodes `coded_size` packed bytes (no length word) into exactly `length` bytes at
// target. Returns 0 on success, non-zero on a damaged stream; target may then hold part
// of the output.
int lzw_decode_block(const uint8_t* coded, int coded_size, int length, uint8_t* target,
                     LzwWorkspace& ws);

} // namespace segstore
