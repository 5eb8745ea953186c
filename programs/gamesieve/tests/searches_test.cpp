/*
 * Checks two kinds of game search with tables of cases: a filter that counts men on a board image,
 * and the matching and validation of ECO patterns. The board cases build a filter and a
 * 64-character image with the two helpers, then compare the filter's verdict with the expected
 * one. Each failure prints the case name or the inputs.
 */
#include "programs/gamesieve/foptions.h"
#include "programs/gamesieve/scan/cfiltermodel.h"
#include "programs/gamesieve/scan/gamesearch.h"

#include <gtest/gtest.h>

namespace {

using gamesieve::cfiltermodel;
using gamesieve::eco_matches;

// A 64-square image holding the given men and blanks elsewhere.
std::string image(const std::string& men) {
    // Men fill the squares from index 0, so more than 60 of them would be overwritten by the kings
    // at 60 and 61.
    std::string s(64, ' ');
    s.replace(0, men.size(), men);
    s[60] = 'K';
    s[61] = 'k';
    return s;
}

// Unticks every entry before setting the listed ones as {entry, min, max}; otherwise the default 0
// to 0 limits would still apply to the rest.
cfiltermodel only(int32_t side, std::initializer_list<std::tuple<int, int, int>> ticked) {
    cfiltermodel f;
    f.Side1Color = side;
    for (auto& e : f.Entries)
        e.Sel = false;
    for (auto [entry, min, max] : ticked)
        f.Entries[size_t(entry)] = {true, min, max};
    return f;
}

TEST(ManCountFilter, SideChoicesAndBounds) {
    struct Case {
        const char* name;
        cfiltermodel filter;
        std::string men;
        bool passes;
    };
    const cfiltermodel never_set; // every entry ticked, 0 to 0
    // With side choice 2 either colour may fill the first role: "q" passes with Black having one
    // queen and White none, while "Qq" fails both ways round because entry 5 wants none.
    const Case cases[] = {
        {"defaults pass bare kings", never_set, "", true},
        {"defaults fail a pawn", never_set, "p", false},
        {"case counts: a Black queen is no White queen", only(0, {{0, 1, 1}}), "q", false},
        {"White queen 1..1", only(0, {{0, 1, 1}}), "Q", true},
        {"one side: White queen alone", only(2, {{0, 1, 1}, {5, 0, 0}}), "Q", true},
        {"one side: Black queen alone", only(2, {{0, 1, 1}, {5, 0, 0}}), "q", true},
        {"one side: a queen each", only(2, {{0, 1, 1}, {5, 0, 0}}), "Qq", false},
        {"one side: two White queens", only(2, {{0, 1, 1}, {5, 0, 0}}), "QQ", false},
        {"side 2 applies while hidden", only(0, {{9, 0, 0}}), "PPP", true},
        {"side 2 Black pawns 0..0", only(0, {{9, 0, 0}}), "p", false},
        {"Black has: side 2 is White", only(1, {{3, 2, 2}, {5, 1, 9}}), "nnQ", true},
        {"min above max fails", only(0, {{1, 3, 1}}), "RR", false},
        {"unknown side choice", only(7, {}), "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filter.BoardMatchesFilter(image(c.men)), c.passes) << c.name;
}

TEST(EcoSearch, PrefixAndWildcards) {
    struct Case {
        const char *code, *prefix, *found;
    };
    // A match returns the code trimmed and in upper case, a miss the empty string, so an empty
    // code gives "" even for "*".
    const Case cases[] = {
        {"B20", "B2", "B20"}, {"b29", "B2", "B29"},   {"B2", "B2", "B2"},    {"B3", "B2", ""},
        {"B2", "B20", ""},    {"B20A", "b2", "B20A"}, {"B25", "B2*", "B25"}, {"B25", "B2?", "B25"},
        {"C10", "*", "C10"},  {"", "*", ""},          {"B20", "", ""},       {"B20", "B*0", ""},
        {" e4 ", "?", "E4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eco_matches(c.code, c.prefix), c.found) << c.code << " / " << c.prefix;
}

TEST(EcoSearch, PatternCheckOfTheOptions) {
    for (const char* ok : {"B", "B2", "B20", "A00", "B*", "B2*", "*", " b20 "})
        EXPECT_TRUE(gamesieve::foptions::is_eco_valid(ok)) << ok;
    // "B2?" is refused here although eco_matches accepts it.
    for (const char* bad : {"", "2B", "BB", "B*0", "B2?"})
        EXPECT_FALSE(gamesieve::foptions::is_eco_valid(bad)) << bad;
}

} // namespace
