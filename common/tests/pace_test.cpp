/*
 * Checks that Pace answers true at once, then again after its interval or a reset.
 */
#include "common/pace.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(Pace, DueFirstThenOncePerIntervalAndAgainAfterReset) {
    common::Pace pace(40ms);
    EXPECT_TRUE(pace.Due());
    EXPECT_FALSE(pace.Due());
    EXPECT_FALSE(pace.Due());
    // Sleeps past the 40 ms interval, so the next call is due.
    std::this_thread::sleep_for(45ms);
    EXPECT_TRUE(pace.Due());
    EXPECT_FALSE(pace.Due());
    pace.Reset();
    EXPECT_TRUE(pace.Due());
    EXPECT_FALSE(pace.Due());
}

} // namespace
