#include "common/sametext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A key compares equal to itself only: same length, every character, wherever the two differ
// (the first, a middle or the last of four), and texts of other lengths as texts.
TEST(SameKey, EqualOnlyWhereEveryCharacterIs) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"MAIN", "MAIN", true},
        {"0002", "0002", true},
        {"0002", "0003", false},
        {"0002", "1002", false},
        {"0102", "0002", false},
        {"MAIN", "MAI", false},
        {"", "", true},
        {"", "MAIN", false},
        {"A1", "A1", true},
        {"A1", "A2", false},
        {"00002", "00002", true},
        {"00002", "00003", false},
        {"0002x", "0002", false},
        {std::string("00\0"
                     "2",
                     4),
         std::string("00\0"
                     "3",
                     4),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(common::SameKey(c.a, c.b), c.same) << "'" << c.a << "' and '" << c.b << "'";
        EXPECT_EQ(common::SameKey(c.b, c.a), c.same) << "'" << c.b << "' and '" << c.a << "'";
    }
}

} // namespace
