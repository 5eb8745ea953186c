/*
 * Checks that ScopedValue sets a variable for the length of a scope and restores the earlier value
 * on leaving, whether the scope ends normally or by an exception.
 */
#include "common/scopedvalue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ScopedValue, PutsBackOnEveryExit) {
    bool busy = false;
    int depth = 2;
    std::string name = "before";
    {
        common::ScopedValue<bool> b(busy, true);
        common::ScopedValue<int> d(depth, depth + 1);
        common::ScopedValue<std::string> n(name, "during");
        EXPECT_TRUE(busy);
        EXPECT_EQ(depth, 3);
        EXPECT_EQ(name, "during");
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(name, "before");
    try {
        // Stack unwinding destroys d before the handler runs, so depth is 2 again.
        common::ScopedValue<int> d(depth, 7);
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(depth, 2);
    // Nested scopes unwind one level each.
    {
        common::ScopedValue<int> outer(depth, depth + 1);
        {
            // Goes from 3 to 4; its end restores 3, not the outermost 2.
            common::ScopedValue<int> inner(depth, depth + 1);
            EXPECT_EQ(depth, 4);
        }
        EXPECT_EQ(depth, 3);
    }
    EXPECT_EQ(depth, 2);
}

} // namespace
