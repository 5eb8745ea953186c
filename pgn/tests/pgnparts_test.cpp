// A line cut part by part from the game's text, against the cut of its text written out.
#include "pgn/pgncut.h"
#include "pgn/pgnlexer.h"
#include "pgn/pgntext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace pgn;
using namespace pgn::pgntext;

namespace {

struct Cut {
    std::vector<pass1::Piece> pieces;
    pass1::Pieces result;
};

Cut cut_by_parts(std::string_view text, const LineShapes& shapes, size_t n) {
    Cut out;
    const LineShape& shape = shapes.lines[n];
    auto keep = [&](int32_t kind, std::string_view piece, bool) {
        out.pieces.push_back({kind, std::string(piece)});
    };
    pass1::CutWith(text, pass1::LineParts{shape.parent, shapes.Cuts(shape), shape.rest, shape.end},
                   n == 0, false, out.result, keep);
    return out;
}

std::string shown(const std::vector<pass1::Piece>& pieces) {
    std::string s;
    for (const pass1::Piece& p : pieces)
        s += std::to_string(p.kind) + ":" + p.text + " | ";
    return s;
}

// Each line's shape writes the text the flattening writes, and the cut by parts hands on the
// pieces of the cut of that text, unless it tells that a piece reached past its part (the
// loader then cuts the written text). reached: whether some line must tell so.
void expect_parts_cut_as_written(const std::string& text, bool reached = false) {
    LineShapes shapes;
    std::vector<std::string> written{text};
    const bool whole = FlattenVariations(written);
    ASSERT_EQ(ShapeVariations(text, shapes), whole) << text;
    if (!whole) return;
    ASSERT_EQ(shapes.lines.size(), written.size()) << text;
    bool any_reached = false;
    for (size_t n = 0; n < written.size(); ++n) {
        EXPECT_EQ(WrittenLine(text, shapes, n), written[n]) << text << " line " << n + 1;
        const Cut parts = cut_by_parts(text, shapes, n);
        if (parts.result.reached_past || parts.result.error) {
            any_reached |= parts.result.reached_past;
            continue;
        }
        const pass1::Pieces want = pass1::Cut(written[n], n == 0, false);
        EXPECT_EQ(shown(parts.pieces), shown(want.chunks)) << text << " line " << n + 1;
        EXPECT_EQ(parts.result.move_count, want.move_count) << text << " line " << n + 1;
        EXPECT_EQ(parts.result.is_threat, want.is_threat) << text << " line " << n + 1;
    }
    if (reached) {
        EXPECT_TRUE(any_reached) << text;
    }
}

TEST(PartsCut, CutsEachLineAsItsWrittenText) {
    const char* const cases[] = {
        "[Event \"x\"] [Site \"y\"] 1. e4 e5 (1... c5 2. Nf3 (2. Nc3) d6) 2. Nf3 *",
        "1. e4 (1. d4 (1. c4) (1. Nf3 d5)) (1. b3) 1... e5 2. Nf3 Nc6 1-0",
        // Empty variations, variations that touch, and a line that starts with one.
        "e4 () e5 ()() Nf3 (d4)(c4) Nc6 ( ) Bb5",
        "(d4) e4 e5",
        // Marks and "EP" around the edges of the parts.
        "e4 + (d4 #) ! e5 EP (exd6 e.p.) E.P. Nf3+ (Nc3#)",
        "e4 E (d4) P e5 E. (c4) P.",
        "exd6e.p. (Nf3+!?) Qxf7#",
        // The tag section goes on past an empty variation; a tag after a reference does not.
        "[Event \"x\"] () [Site \"y\"] e4",
        "[Event \"x\"] + () [Site \"y\"] e4",
        "[Event \"x\"] (e4) [Site \"y\"] e4",
        // A threat mark right after the head, and elsewhere.
        "e4 (* d4) e5 (d4 *) *",
        // Comments, glyphs, numbers and results at the edges of the parts.
        "e4 {a} (d4 {b}) {c} $1 (c4 $2) $ 12. (13...) 1/2-1/2 (1-0) 0-1",
        "1. e4 e5 2 (2. d4) 3 4.",
        // Null moves and dots.
        "e4 -- (nul) .. (...) e5",
        // Braces and brackets that the cut and the line parser read alike.
        "e4 {a (b) c} e5 ({x} d4) [a \"(\"] e6",
        "e4 (d4 [Event \"x\"] c4) e5",
        // A parenthesis in a word, and moves that touch one.
        "e4(d4)e5 Nf3(Nc3(b3))Nc6",
        // Unclosed variations and stray closers.
        "e4 (d4 (c4) e5",
        "e4 ) e5 (d4))",
        "e4 (d4 {open) e5",
        // A line's head written by hand.
        "e4 $[pgnline:0007]$ (d4) e5",
        // Long moves and comments (read sixteen characters at a time).
        "Nbd7xe5+++++++++ (Qa1xh8=Q+ {a comment longer than sixteen characters}) e4",
    };
    for (const char* text : cases)
        expect_parts_cut_as_written(text);
}

// Pieces that would reach past the end of their part: the written text may end them after
// the reference that follows.
TEST(PartsCut, TellsWhereAPieceReachesPastItsPart) {
    const char* const cases[] = {
        "e4 $[pgnline: (d4) e5",
        "e4 {x (d4) e5 } e6",
        "e4 [Event \"x (d4) \"] e5",
    };
    for (const char* text : cases) {
        LineShapes shapes;
        ASSERT_TRUE(ShapeVariations(text, shapes)) << text;
        if (shapes.lines.size() < 2) continue; // no cut: nothing to reach past
        expect_parts_cut_as_written(text, true);
    }
    LineShapes shapes;
    ASSERT_TRUE(ShapeVariations("e4 $[pgnline: (d4) e5", shapes));
    ASSERT_EQ(shapes.lines.size(), 2u);
    EXPECT_TRUE(cut_by_parts("e4 $[pgnline: (d4) e5", shapes, 0).result.reached_past);
}

// Texts made of the pieces that are hard on the edges of the parts, with and without blanks
// between them.
TEST(PartsCut, CutsMixedTextsAsTheirWrittenTexts) {
    const char* const words[] = {
        "e4",  "Nf3+",       "exd6e.p.", "EP",  "E.P.",       "E",  "e",
        "+",   "#",          "!?",       "=",   "(",          "(",  ")",
        ")",   "{c}",        "{",        "}",   "[Ev \"x\"]", "[",  "]",
        "\"",  "\\",         "$1",       "$",   "$[pgnline:", "]$", "$[pgnline:0003]$",
        "*",   "1-0",        "1/2-1/2",  "1.",  "12...",      "..", "--",
        "nul", "9999999999", ".",        "a(b", "c)d",
    };
    std::mt19937 random(20270102);
    std::uniform_int_distribution<size_t> word(0, std::size(words) - 1);
    std::uniform_int_distribution<int> length(1, 24), gap(0, 3);
    for (int game = 0; game < 3000; ++game) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += words[word(random)];
            // Mostly a blank, sometimes none or two.
            const int g = gap(random);
            text += g == 0 ? "" : g == 3 ? "  " : " ";
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        expect_parts_cut_as_written(text);
        if (HasFailure()) break;
    }
}

// A text without "[" in its movetext is shaped in one scan; a "[" at its end makes the shaping
// read the text line by line, which must find the same lines, cuts and room.
TEST(PartsCut, ShapesInOneScanAsLineByLine) {
    const char* const words[] = {
        "e4", "Nf3+", "(",   "(",   "(",
        ")",  ")",    "( )", "{c}", "{",
        "}",  "{(}",  "{)}", "$1",  "$[pgnline:0003]$",
        "*",  "1-0",  "1.",  "a(b", "c)d",
        " ",  "  ",
    };
    std::mt19937 random(20270103);
    std::uniform_int_distribution<size_t> word(0, std::size(words) - 1);
    std::uniform_int_distribution<int> length(1, 40);
    for (int game = 0; game < 3000; ++game) {
        std::string text = game % 2 ? "[Event \"(x\"] {[} " : "";
        for (int n = length(random); n > 0; --n)
            text += std::string(words[word(random)]) + " ";
        text += "e5";
        LineShapes once, by_line;
        const bool whole = ShapeVariations(text, once);
        ASSERT_EQ(ShapeVariations(text + " [", by_line), whole) << text;
        if (!whole) continue;
        ASSERT_EQ(once.lines.size(), by_line.lines.size()) << text;
        for (size_t n = 0; n < once.lines.size(); ++n) {
            const LineShape &a = once.lines[n], &b = by_line.lines[n];
            // The "[" and its blank are the end of line 1.
            const size_t more = n == 0 ? 2 : 0;
            EXPECT_EQ(a.parent, b.parent) << text << " line " << n + 1;
            EXPECT_EQ(a.rest, b.rest) << text << " line " << n + 1;
            EXPECT_EQ(a.end + more, b.end) << text << " line " << n + 1;
            EXPECT_EQ(a.room + more, b.room) << text << " line " << n + 1;
            const auto ca = once.Cuts(a), cb = by_line.Cuts(b);
            ASSERT_EQ(ca.size(), cb.size()) << text << " line " << n + 1;
            for (size_t k = 0; k < ca.size(); ++k) {
                EXPECT_EQ(ca[k].from, cb[k].from) << text << " line " << n + 1;
                EXPECT_EQ(ca[k].open, cb[k].open) << text << " line " << n + 1;
                EXPECT_EQ(ca[k].child, cb[k].child) << text << " line " << n + 1;
            }
        }
        if (HasFailure()) break;
    }
}

} // namespace
