#include "chess/spareblocks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace chess {
namespace {

using Ints = std::vector<int, SpareArrayAllocator<int>>;

// An array takes the block an array of the same size of block gave back last; an array of
// another size does not.
TEST(SpareArrays, AnArrayTakesTheBlockOfItsSizeGivenBackLast) {
    const struct {
        size_t first, second;
        bool same;
    } cases[] = {
        {10, 20, true},    // 40 and 80 bytes: both in blocks of 256
        {100, 120, true},  // 400 and 480 bytes: blocks of 512
        {10, 200, false},  // blocks of 256, then of 1024
        {1000, 10, false}, // blocks of 4096, then of 256
    };
    for (const auto& c : cases) {
        const int* given = nullptr;
        {
            Ints a(c.first, 7);
            given = a.data();
        }
        Ints b(c.second, 8);
        EXPECT_EQ(b.data() == given, c.same) << c.first << " then " << c.second;
        EXPECT_EQ(b.back(), 8);
    }
}

// A thread's spare blocks go with it (the sanitizer build sees a leak otherwise), and an array
// it made may be let go of by another thread.
TEST(SpareArrays, BlocksOutliveTheThreadThatMadeThem) {
    Ints kept;
    std::thread([&] {
        for (size_t n = 1; n < 3000; n *= 3) {
            Ints passing(n, 1);
        }
        kept.assign(50, 5);
    }).join();
    EXPECT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front(), 5);
}

} // namespace
} // namespace chess
