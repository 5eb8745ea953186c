/*
 * Checks memory blocks named by 32-bit handles through their life from allocation to free, then
 * from several threads and across a shared library. A handle of 0 means that the allocation
 * failed, and a free reports success with 0 and failure by returning the handle.
 */
#include "kernel/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

using namespace kernel;

extern "C" uint32_t sample_alloc(uint32_t bytes, char fill);
extern "C" uint32_t sample_free(uint32_t handle);

TEST(GlobalMemory, AllocateAddressSizeFree) {
    uint32_t h = GlobalAlloc(GMEM_ZEROINIT, 100);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(GlobalSize(h), 100u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(p[i], 0) << i;
    std::memset(p, 0xAB, 100);
    EXPECT_EQ(GlobalLock(h), p);  // fixed: the address never changes
    // The first unlock still leaves one lock and returns true; the second leaves none and returns
    // false.
    EXPECT_TRUE(GlobalUnlock(h)); // locked twice
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_TRUE(GlobalIsValid(h));
    EXPECT_EQ(GlobalFree(h), 0u);
    EXPECT_FALSE(GlobalIsValid(h));
    EXPECT_EQ(GlobalFree(h), h); // a second free fails
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);

    uint32_t empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, 0u);
    EXPECT_EQ(GlobalSize(empty), 0u);
    // An empty block still has an address, so a null pointer always means a bad handle here.
    EXPECT_NE(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalFree(empty), 0u);

    EXPECT_EQ(GlobalAlloc(0, SIZE_MAX / 2), 0u); // too big: 0, not a crash
    EXPECT_EQ(GlobalAlloc(0, 0x80000000u), 0u);
    EXPECT_EQ(GlobalLock(0), nullptr);
    EXPECT_EQ(GlobalFree(0), 0u); // the handle 0 names no block: it is returned
}

TEST(GlobalMemory, HandlesAreNotReusedSoon) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 1000; ++i) {
        // Each block is freed before the next is made, so a table that gave out the freed entry at
        // once would repeat a handle.
        uint32_t h = GlobalAlloc(0, 8);
        ASSERT_TRUE(seen.insert(h).second) << "handle reused: " << h;
        GlobalFree(h);
    }
}

TEST(GlobalMemory, ThreadsShareOneTable) {
    std::vector<std::thread> threads;
    // Sized before the threads start; each thread then appends only to its own list, which needs
    // no lock.
    std::vector<std::vector<uint32_t>> made(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                uint32_t h = GlobalAlloc(GMEM_ZEROINIT, 16);
                static_cast<unsigned char*>(GlobalLock(h))[0] = static_cast<unsigned char>(t);
                made[t].push_back(h);
            }
        });
    for (auto& th : threads)
        th.join();
    std::set<uint32_t> all;
    for (int t = 0; t < 4; ++t)
        for (uint32_t h : made[t]) {
            // Read after all threads have ended: a block given to two threads would carry the
            // wrong number in one of the lists.
            EXPECT_EQ(static_cast<unsigned char*>(GlobalLock(h))[0], t);
            all.insert(h);
        }
    // Four threads with 500 blocks each; a handle given out twice would make the set smaller.
    EXPECT_EQ(all.size(), 2000u);
    for (uint32_t h : all)
        EXPECT_EQ(GlobalFree(h), 0u);
}

TEST(GlobalMemory, BlocksCrossLibraries) {
    // A shared library with its own copy of the kernel allocates; the program frees, and
    // the other way round.
    uint32_t h = sample_alloc(10, 'z');
    ASSERT_NE(h, 0u);
    EXPECT_EQ(GlobalSize(h), 10u);
    // Index 9 is the last of the 10 bytes, so the fill reached the end.
    EXPECT_EQ(static_cast<char*>(GlobalLock(h))[9], 'z');
    EXPECT_EQ(GlobalFree(h), 0u);
    uint32_t mine = GlobalAlloc(0, 4);
    EXPECT_EQ(sample_free(mine), 0u);
    // Asked on the program's side, to show that the library's free took effect here too.
    EXPECT_FALSE(GlobalIsValid(mine));
}
