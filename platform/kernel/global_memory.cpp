#include "global_memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

namespace kernel {
namespace {

struct Block {
    void* data = nullptr;
    size_t size = 0;
    uint32_t locks = 0;
};

struct Table {
    std::mutex mutex;
    std::unordered_map<uint32_t, Block> blocks;
    uint32_t next = 0;
};

// This file is built as its own shared library, so the programs and every library that
// links the kernel share this one table.
Table& global_table() {
    static Table* table = new Table; // never destroyed: blocks may be freed during exit
    return *table;
}

// Sizes travel as 32-bit signed numbers through the libraries' exports.
constexpr size_t kMaxBlock = 0x7FFFFFFF;

} // namespace

uint32_t GlobalAlloc(uint32_t flags, size_t bytes) {
    if (bytes > kMaxBlock) return 0;
    void* data = (flags & GMEM_ZEROINIT) ? std::calloc(bytes ? bytes : 1, 1)
                                         : std::malloc(bytes ? bytes : 1);
    if (!data) return 0;
    Table& t = global_table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Handles count upwards from a start that differs per process and skip 0 and live
    // handles, so a freed handle comes back only after four billion allocations.
    if (t.next == 0)
        t.next = 0x10000u +
                 (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&t) >> 4) & 0xFFFFu) * 16u;
    uint32_t handle;
    do {
        handle = t.next++;
    } while (handle == 0 || t.blocks.count(handle));
    try {
        t.blocks.emplace(handle, Block{data, bytes, 0});
    } catch (const std::bad_alloc&) {
        std::free(data);
        return 0;
    }
    return handle;
}

void* GlobalLock(uint32_t handle) {
    Table& t = global_table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.blocks.find(handle);
    if (it == t.blocks.end()) return nullptr;
    ++it->second.locks;
    return it->second.data;
}

bool GlobalUnlock(uint32_t handle) {
    Table& t = global_table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.blocks.find(handle);
    if (it == t.blocks.end()) return false;
    if (it->second.locks > 0) --it->second.locks;
    return it->second.locks > 0;
}

size_t GlobalSize(uint32_t handle) {
    Table& t = global_table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.blocks.find(handle);
    return it == t.blocks.end() ? 0 : it->second.size;
}

uint32_t GlobalFree(uint32_t handle) {
    void* data;
    {
        Table& t = global_table();
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.blocks.find(handle);
        if (it == t.blocks.end()) return handle;
        data = it->second.data;
        t.blocks.erase(it);
    }
    std::free(data);
    return 0;
}

bool GlobalIsValid(uint32_t handle) {
    Table& t = global_table();
    std::lock_guard<std::mutex> lock(t.mutex);
    return t.blocks.count(handle) != 0;
}

} // namespace kernel
