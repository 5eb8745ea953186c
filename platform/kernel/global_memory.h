// Global memory blocks known by a 32-bit handle (not a pointer). A block never moves while
// it exists; handles are not reused soon after a block is freed. Thread-safe, and one table
// for the whole process, whichever library allocates or frees: the table lives in the
// shared library libkernel_memory.so, which the kernel library brings with it.
#pragma once

#include <cstddef>
#include <cstdint>

// Exported from libkernel_memory.so whatever visibility its users compile with.
#define KERNEL_MEMORY_API __attribute__((visibility("default")))

namespace kernel {

inline constexpr uint32_t GMEM_FIXED = 0;
inline constexpr uint32_t GMEM_MOVEABLE = 2;
inline constexpr uint32_t GMEM_ZEROINIT = 0x40;
inline constexpr uint32_t GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A new block of `bytes` bytes (zero-filled with GMEM_ZEROINIT); 0 when memory is
// exhausted or more than 2^31 - 1 bytes are asked. A block of 0 bytes is valid and has
// size 0.
KERNEL_MEMORY_API uint32_t GlobalAlloc(uint32_t flags, size_t bytes);

// The block's first byte; nullptr for an invalid handle.
KERNEL_MEMORY_API void* GlobalLock(uint32_t handle);

// True while the block is still locked by an earlier GlobalLock.
KERNEL_MEMORY_API bool GlobalUnlock(uint32_t handle);

// The block's size; 0 for an invalid handle.
KERNEL_MEMORY_API size_t GlobalSize(uint32_t handle);

// Frees the block: 0 on success, the handle when it names no block.
KERNEL_MEMORY_API uint32_t GlobalFree(uint32_t handle);

// True when the handle names a live block.
KERNEL_MEMORY_API bool GlobalIsValid(uint32_t handle);

} // namespace kernel
