#include "chess/pgnwork.h"

#include <gtest/gtest.h>

#include <optional>

namespace chess {
namespace {

using Kind = PGNWork::Kind;

// Asking for more work from inside a running one, as a window event during a load's yields
// does.
TEST(PGNWork, OneLoadOrSaveAtATime) {
    PGNWork work;
    {
        PGNWork::Scope load = work.Begin(Kind::Load);
        ASSERT_TRUE(load);
        EXPECT_FALSE(load.Joined());
        // Before the game hands the load on, no reader joins it and nothing else begins.
        EXPECT_FALSE(work.Read());
        EXPECT_FALSE(work.Begin(Kind::Load));
        EXPECT_FALSE(work.Begin(Kind::Save));
        work.HandOn();
        {
            PGNWork::Scope reader = work.Read();
            ASSERT_TRUE(reader);
            EXPECT_TRUE(reader.Joined());
            EXPECT_FALSE(work.Read()) << "a second reader";
            EXPECT_FALSE(work.Begin(Kind::Save));
        }
        // The reader has returned; the game still shows what was read.
        EXPECT_TRUE(work.Loading());
        EXPECT_FALSE(work.Read());
        EXPECT_FALSE(work.Begin(Kind::Save));
    }
    EXPECT_FALSE(work.Busy());

    // A reader called directly begins a load of its own, which refuses everything else.
    {
        PGNWork::Scope reader = work.Read();
        ASSERT_TRUE(reader);
        EXPECT_FALSE(reader.Joined());
        work.HandOn();
        EXPECT_FALSE(work.Read());
        EXPECT_FALSE(work.Begin(Kind::Load));
    }
    {
        PGNWork::Scope save = work.Begin(Kind::Save);
        ASSERT_TRUE(save);
        work.HandOn();
        EXPECT_FALSE(work.Read());
        EXPECT_FALSE(work.Begin(Kind::Save));
        EXPECT_FALSE(work.Loading());
    }
    EXPECT_FALSE(work.Busy());
    EXPECT_FALSE(work.Begin(Kind::None));
}

TEST(PGNWork, EndsOnEveryWayOut) {
    PGNWork work;
    try {
        PGNWork::Scope load = work.Begin(Kind::Load);
        work.HandOn();
        std::optional<PGNWork::Scope> reader;
        reader.emplace(work.Read());
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(work.Busy());
    // A moved scope ends the work once.
    std::optional<PGNWork::Scope> kept;
    {
        PGNWork::Scope save = work.Begin(Kind::Save);
        kept.emplace(std::move(save));
    }
    EXPECT_TRUE(work.Busy());
    kept.reset();
    EXPECT_FALSE(work.Busy());
}

} // namespace
} // namespace chess
