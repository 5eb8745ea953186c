// Games as other chess programs write them: glyphs written as text, a result glued to the last
// move, doubled parentheses around a variation, and games of other variants, which are refused
// by name rather than read as standard chess.
#include "load_fixture.h"

#include "pgn/doubledparens.h"
#include "pgn/pgnvariant.h"

#include <gtest/gtest.h>

#include <string>

using pgntest::Fixture;

namespace {

// The glyphs of a move of the main line (row, column).
std::string glyphs_at(Fixture& f, int32_t line, int32_t row, int32_t col) {
    chess::imovecell* cell = f.List(line).MoveCell(row, col);
    return cell && cell->MoveDetail() ? cell->MoveDetail()->Get_Glyphs() : "(no move)";
}

// The text is read, with these lines.
void expect_read(Fixture& f, const std::string& text, const std::string& lines) {
    const pgntest::Loaded l = f.Load(text);
    EXPECT_EQ(l.result, 0) << text << ": " << l.error;
    EXPECT_EQ(l.lines, lines) << text;
}

struct TextGlyph {
    const char* text;
    const char* nag;
};

const TextGlyph kTextGlyphs[] = {
    {"+-", "$18"},  {"-+", "$19"}, {"+/-", "$16"}, {"-/+", "$17"},          {"+/=", "$14"},
    {"=/+", "$15"}, {"+=", "$14"}, {"=+", "$15"},  {"\xE2\x88\x9E", "$13"}, {"inf", "$13"},
};

// Each text glyph after a move is that move's numeric glyph, in the main line, in a variation
// and before a comment, and it is written back as the number.
TEST(TextGlyphs, AreReadAsTheirNumericGlyphs) {
    for (const TextGlyph& g : kTextGlyphs) {
        const std::string t = g.text;
        Fixture f;
        const pgntest::Loaded l = f.Load("1. e4 e5 2. Nf3 " + t + " Nc6 (2... d6 " + t +
                                         " {a} 3. d4) 3. Bb5 " + t + " *");
        ASSERT_EQ(l.result, 0) << t << ": " << l.error;
        EXPECT_EQ(l.lines, "MAIN: 1. e4 e5 2. Nf3 Nc6 --- (d6) 3. Bb5 | 0002: 2. ... d6 3. d4")
            << t;
        EXPECT_EQ(glyphs_at(f, 1, 2, 1), g.nag) << t;
        EXPECT_EQ(glyphs_at(f, 1, 4, 1), g.nag) << t;
        EXPECT_EQ(glyphs_at(f, 2, 1, 2), g.nag) << t;
        EXPECT_EQ(f.List(2).MoveCell(1, 2)->MoveDetail()->Get_Comment(), "a") << t;
        const std::string saved = f.Save(100);
        EXPECT_NE(saved.find(std::string("Nf3 ") + g.nag), std::string::npos) << t << saved;
        EXPECT_EQ(saved.find(t), std::string::npos) << t << saved;
    }
}

// The marks the move decoder reads glued to a move stay its opinion; "=" standing apart is its
// glyph, a check standing apart is no glyph, and a word a glyph begins is none.
TEST(TextGlyphs, OnlyAsAWordOfTheirOwn) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 2. Nf3!? = Nc6 + 3. Bb5 *").result, 0);
    EXPECT_EQ(f.List(1).MoveCell(2, 1)->MoveDetail()->Get_Opinion(), "!?");
    EXPECT_EQ(glyphs_at(f, 1, 2, 1), "$10");
    EXPECT_EQ(glyphs_at(f, 1, 2, 2), "");
    Fixture g;
    EXPECT_EQ(g.Load("1. e4 e5 2. Nf3 inflate *").result, 3);
}

// A result glued to the last move is the move and the result.
TEST(GluedResult, IsTheMoveAndTheResult) {
    struct {
        const char* text;
        const char* lines;
        const char* result;
    } rows[] = {
        {"1. e4 e5 2. Nf3 Nc6*", "MAIN: 1. e4 e5 2. Nf3 Nc6", "*"},
        {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#*",
         "MAIN: 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7++", "*"},
        {"1. e4 e5 (1... c5*) 2. Nf3*", "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5", "*"},
    };
    for (auto& r : rows) {
        Fixture f;
        const pgntest::Loaded l = f.Load(r.text);
        EXPECT_EQ(l.result, 0) << r.text << ": " << l.error;
        EXPECT_EQ(l.lines, r.lines) << r.text;
        EXPECT_EQ(l.gameResult, r.result) << r.text;
    }
}

// Parentheses that hold nothing but variations stand for those variations; any other text in
// them keeps them as they are.
TEST(DoubledParentheses, StandForTheVariationsInside) {
    struct {
        const char* text;
        const char* lines;
    } rows[] = {
        {"1. e4 e5 ((1... c5 2. Nf3)) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 2. Nf3"},
        {"1. e4 e5 ( ( ( 1... c5 ) ) ) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5"},
        {"1. e4 e5 ((1... c5) (1... e6)) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) --- (e6) 2. Nf3 | 0002: 1. ... c5 | 0003: 1. ... e6"},
        {"1. e4 e5 ((1... c5 (1... e6))) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 --- (e6) | 0003: 1. ... e6"},
    };
    for (auto& r : rows) {
        Fixture f;
        expect_read(f, r.text, r.lines);
    }
    struct {
        const char* text;
        const char* after;
    } kept[] = {
        {"1. e4 e5 ({a} (1... c5)) *", "1. e4 e5  ({a} 1... c5)  *"},
        {"1. e4 {((x))} e5 *", "1. e4 {((x))} e5 *"},
        {"[Site \"((a))\"] 1. e4 *", "[Site \"((a))\"] 1. e4 *"},
        {"1. e4 e5 ((1... c5) 2. Nf3) *", "1. e4 e5  (1... c5) (2. Nf3)  *"},
        {"1. e4 ((1. d4)) *", "1. e4  (1. d4)  *"},
        {"1. e4 e5 (1... c5 2. Nf3 (2. c3 {a})) *", "1. e4 e5 (1... c5 2. Nf3 (2. c3 {a})) *"},
        {"1. e4 e5 ((1... c5) 2. Nf3", "1. e4 e5 ((1... c5) 2. Nf3"},
    };
    for (auto& k : kept) {
        std::string text = k.text;
        pgn::pgntext::mend_variation_shapes(text);
        EXPECT_EQ(text, k.after) << k.text;
    }
}

// Variations before the first move of their line, and variations of comments alone, keep all
// they hold: a variation's leading variations are its siblings, a variation of comments and
// variations opens the first with its comments, comments alone go to the move before, and
// variations before the game's first move follow it.
TEST(VariationShapes, KeepWhatTheyHold) {
    struct {
        const char* text;
        const char* lines;
        const char* saved; // the movetext as the import form writes it
    } rows[] = {
        {"1. e4 e5 ((1... c5 {x}) 1... e6 {y}) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) --- (e6) 2. Nf3 | 0002: 1. ... c5 | 0003: 1. ... e6",
         "1.e4 e5 ( 1...c5 {x} ) ( 1...e6 {y} ) 2.Nf3 *"},
        {"1. e4 e5 ({pre} (1... c5 {z})) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5",
         "1.e4 e5 ( {pre} 1...c5 {z} ) 2.Nf3 *"},
        {"1. e4 e5 ({a} (1... c5) {b} (1... e6) {c}) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (c5) --- (e6) 2. Nf3 | 0002: 1. ... c5 | 0003: 1. ... e6",
         "1.e4 e5 ( {a} 1...c5 {b} ) ( 1...e6 {c} ) 2.Nf3 *"},
        {"1. e4 ({only} $1) e5 *", "MAIN: 1. e4 e5", "1.e4 $1 {only} 1...e5 *"},
        {"{c} (1. d4 {x}) 1. e4 e5 *", "MAIN: 1. e4 --- (d4) 1. ... e5 | 0002: 1. d4",
         "{c} 1.e4 ( 1.d4 {x} ) 1...e5 *"},
        {"1. e4 e5 2. Nf3 (* {t} (3. Ng5 {u})) Nc6 *",
         "MAIN: 1. e4 e5 2. Nf3 --- (Ng5) 2. ... Nc6 | 0002: 3. Ng5",
         "1.e4 e5 2.Nf3 (* {t} 3.Ng5 {u} ) 2...Nc6 *"},
        {"1. e4 e5 (1... e6 ((1... d5) {w})) 2. Nf3 *",
         "MAIN: 1. e4 e5 --- (e6) 2. Nf3 | 0002: 1. ... e6 --- (d5) | 0003: 1. ... d5",
         "1.e4 e5 ( 1...e6 ( 1...d5 {w} ) ) 2.Nf3 *"},
    };
    for (auto& r : rows) {
        Fixture f;
        expect_read(f, r.text, r.lines);
        std::string saved = f.Save(100);
        saved = saved.substr(saved.find("\r\n\r\n") + 4);
        for (char& c : saved)
            if (c == '\r' || c == '\n') c = ' ';
        while (saved.find("  ") != std::string::npos)
            saved.erase(saved.find("  "), 1);
        while (!saved.empty() && saved.back() == ' ')
            saved.pop_back();
        EXPECT_EQ(saved, r.saved) << r.text;
    }
    // Variations opening variations, nested deep: each is a sibling of the others.
    std::string deep = "1. e4 e5 " + std::string(500, '(') + "1... c5";
    for (int i = 1; i < 500; ++i)
        deep += ") 1... e6";
    Fixture f;
    const pgntest::Loaded l = f.Load(deep + ") 2. Nf3 *");
    ASSERT_EQ(l.result, 0) << l.error;
    const std::string main = l.lines.substr(0, l.lines.find(" | "));
    size_t spawns = 0;
    for (size_t at = main.find("--- ("); at != std::string::npos; at = main.find("--- (", at + 1))
        ++spawns;
    EXPECT_EQ(spawns, 500u);
}

// A game of another variant is refused with a message that names it, and nothing of it is
// read; standard chess, however the tag names it, is read.
TEST(Variants, OtherThanStandardChessAreRefusedByName) {
    const std::string fen960 = "[FEN \"bqnrkrnb/pppppppp/8/8/8/8/PPPPPPPP/BQNRKRNB w KQkq - 0 1\"]";
    struct {
        std::string text;
        const char* refusal; // empty: read
    } rows[] = {
        {"[Event \"x\"]\n[Variant \"Chess960\"]\n" + fen960 + "\n\n1. e4 *",
         "PGN file format error (the game is Chess960, not standard chess)"},
        {"[Variant \"Antichess\"]\n\n1. e3 e6 2. Ba6 bxa6 *",
         "PGN file format error (the game is Antichess, not standard chess)"},
        {"[Event \"x\"]\n[variant \"Fairy Thing\"]\n\n1. e4 *",
         "PGN file format error (the game is Fairy Thing, not standard chess)"},
        {"[Event \"x\"]\n[Variant \"Standard\"]\n\n1. e4 *", ""},
        {"[Variant \"From Position\"]\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n\n1. O-O *", ""},
        {"[Event \"x\"]\n[Variant \"\"]\n\n1. e4 *", ""},
        {"[Event \"x\"]\n[Variant \"Regular\"]\n\n1. e4 *", ""},
        {"[Event \"x\"]\n[Variant \" regular \"]\n\n1. e4 *", ""},
        // The tags as the load stored them: an escaped quote is part of the value.
        {"[Event \"x\"]\n[Variant \"Crazy\\\"house\"]\n\n1. e4 *",
         "PGN file format error (the game is Crazy\"house, not standard chess)"},
        {"[Event \"x\"]\n\n1. e4 {[Variant \"Chess960\"]} *", ""},
    };
    for (auto& r : rows) {
        Fixture f;
        const pgntest::Loaded l = f.Load(r.text);
        if (*r.refusal) {
            EXPECT_EQ(l.result, chess::lrNotPGNFile) << r.text;
            EXPECT_EQ(l.error, r.refusal) << r.text;
            EXPECT_EQ(f.game->Get_GameLines(), 0) << r.text;
            EXPECT_EQ(f.game->Get_TagValue("Event"), "") << r.text;
        } else {
            EXPECT_EQ(l.result, 0) << r.text << ": " << l.error;
        }
    }
}

} // namespace
