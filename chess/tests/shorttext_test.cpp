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
            t.assign_key(second);
            EXPECT_EQ(t.str(), second) << first << " then " << second << " as a key";
            EXPECT_EQ(t.empty(), second.empty());
            const ShortText own_copy(t);
            EXPECT_EQ(own_copy.str(), second);
        }
}

// A line's key of four digits links to one shared copy of it, over any other text; other keys
// are held as they are.
TEST(ShortText, LineKeysShareOneCopy) {
    std::vector<std::string> keys = {"0000", "0002", "0099", "0100", "4711", "9999"};
    std::vector<std::string> others = {"002", "00002", "00a2", "0/02", "MAIN", "", "e4"};
    for (const std::string& key : keys)
        for (const std::string& before : texts()) {
            ShortText a, b;
            a.take_string(std::string(before));
            a.assign_key(key);
            b.assign_key(key);
            EXPECT_EQ(a.str(), key) << before;
            EXPECT_EQ(&a.str(), &b.str()) << key;
            const ShortText copy(a);
            EXPECT_EQ(&copy.str(), &a.str());
            for (const std::string& other : others) {
                ShortText c = a;
                c.assign_key(other);
                EXPECT_EQ(c.str(), other);
                c.assign_key(key);
                EXPECT_EQ(&c.str(), &a.str());
            }
        }
}

} // namespace
} // namespace chess
