// A short text reads back as the text it was given, whether it is held as a shared known value
// or as a string of its own, through copies, moves and reassignment.
#include "chess/shorttext.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace chess {
namespace {

const std::vector<std::string>& texts() {
    static const std::vector<std::string> t = {
        "",   "-",   "a1", "h8",    "e4",  "KQkq", "Kq", "qK",    "KK",
        "Q",  "q",   "N",  "b",     "x",   "-x",   "Z9", "e9",    "abcdefghijklmnopqrstuvwxyz",
        "{}", "a b", "??", "KQkqK", "Kkq", "KQq",  "kK", "Qk\x80"};
    return t;
}

TEST(ShortText, ReadsBackWhatItWasGiven) {
    const ShortText none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.str(), "");
    for (const std::string& first : texts())
        for (const std::string& second : texts()) {
            ShortText t;
            t.assign(first);
            EXPECT_EQ(t.str(), first);
            EXPECT_EQ(t.empty(), first.empty());
            t.assign(second);
            EXPECT_EQ(t.str(), second) << first << " then " << second;
            ShortText copy(t);
            EXPECT_EQ(copy.str(), second);
            copy.assign(copy.str()); // its own text again
            EXPECT_EQ(copy.str(), second);
            ShortText moved(std::move(copy));
            EXPECT_EQ(moved.str(), second);
            EXPECT_TRUE(copy.empty());
            ShortText other;
            other.assign(first);
            other = moved;
            EXPECT_EQ(other.str(), second);
            other = std::move(t);
            EXPECT_EQ(other.str(), second);
            other.assign_or_dash(first);
            EXPECT_EQ(other.str(), first.empty() ? "-" : first);
            other.assign_rights(first);
            EXPECT_EQ(other.str(), first);
            other.assign_rights(second);
            EXPECT_EQ(other.str(), second);
        }
}

// Appending holds what assigning the whole would, whether the text was a shared known value
// or one of its own, and again on what it holds then.
TEST(ShortText, AppendingHoldsTheWholeText) {
    for (const std::string& first : texts())
        for (const std::string& second : texts()) {
            std::string whole = first;
            if (!whole.empty()) whole += ' ';
            whole += second;
            ShortText t;
            t.assign(first);
            t.append(second, ' ');
            EXPECT_EQ(t.str(), whole) << first << " then " << second;
            EXPECT_EQ(t.empty(), whole.empty());
            const ShortText copy(t);
            EXPECT_EQ(copy.str(), whole);
            t.append(first, ' ');
            if (!whole.empty()) whole += ' ';
            EXPECT_EQ(t.str(), whole + first) << first << " then " << second << " then " << first;
        }
    ShortText joined;
    joined.append("Kq", ' ');
    EXPECT_EQ(joined.str(), "Kq");
}

} // namespace
} // namespace chess
