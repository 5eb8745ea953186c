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
        "",   "-",   "a1", "h8",    "e4",  "KQkq", "Kq", "qK",     "KK",
        "Q",  "q",   "N",  "b",     "x",   "-x",   "Z9", "e9",     "abcdefghijklmnopqrstuvwxyz",
        "{}", "a b", "??", "KQkqK", "Kkq", "KQq",  "kK", "Qk\x80", "!",
        "?",  "!!",  "!?", "?!",    "!?!", "?-",   "!x"};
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

// A string taken, or a text assigned as its own, holds what assigning it would, over a shared
// known value or a text of its own alike.
TEST(ShortText, ATakenStringHoldsWhatAssigningWould) {
    for (const std::string& first : texts())
        for (const std::string& second : texts()) {
            ShortText t;
            t.assign(first);
            std::string given = second;
            t.take_string(std::move(given));
            EXPECT_EQ(t.str(), second) << first << " then " << second;
            EXPECT_EQ(t.empty(), second.empty());
            const ShortText copy(t);
            EXPECT_EQ(copy.str(), second);
            t.take_string(std::string(first));
            EXPECT_EQ(t.str(), first) << first << " then " << second << " then " << first;
            t.assign_own(second);
            EXPECT_EQ(t.str(), second) << first << " then " << second << " as its own";
            EXPECT_EQ(t.empty(), second.empty());
            const ShortText own_copy(t);
            EXPECT_EQ(own_copy.str(), second);
        }
}

} // namespace
} // namespace chess
