// Pass 1 of a line: the chunks of one flattened line buffer, and its helpers.
#include "chess/cmovedetail.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline.h"
#include "pgn/cpgnload.h"
#include "pgn/pgnlexer.h"

#include <gtest/gtest.h>

#include <string>

using pgn::cpgnline;

namespace {

// Names a chunk kind for the expected strings. The table is indexed by the kind's value, so its
// order must follow those values; one outside 0 to 9 reads "?".
const char* kind_name(int32_t k) {
    static const char* names[] = {"Ignore", "LineId", "Tag",     "FEN",    "No",
                                  "Move",   "Null",   "Comment", "Result", "Glyph"};
    return k >= 0 && k <= 9 ? names[k] : "?";
}

// What pass 1 leaves behind, copied out so that it outlives the line. The chunks are written as
// "Kind:text" joined by " | ", which lets one comparison show the whole cut.
struct Chunked {
    std::string chunks;
    int32_t moves = 0;
    bool threat = false;
    std::string error;
    int32_t result = 0;
};

// Runs pass 1 alone on a buffer. The loader is bound to an error record and no game, the line to
// the loader, and only then is the buffer given and cut; what the caller wants is copied before
// FreeObjects.
Chunked chunk(const std::string& buffer, int32_t index = 1) {
    pgn::CPGNError error;
    pgn::cpgnload loader;
    loader.Let_Game(nullptr, &error);
    cpgnline line;
    line.Initialize(index, nullptr, &loader);
    line.Let_LineBuffer(buffer);
    Chunked c;
    c.result = line.DoPass1();
    for (int32_t i = 1; i <= line.Get_ChunkCount(); ++i) {
        if (!c.chunks.empty()) c.chunks += " | ";
        c.chunks += std::string(kind_name(line.Get_Chunk(i).kind)) + ":" +
                    std::string(line.Get_Chunk(i).text);
    }
    c.moves = line.Get_MoveCount();
    c.threat = line.Get_IsThreat();
    // The text is read only when an error is set, because an empty record would still compose " is
    // illegal."
    if (error.Get_Error()) c.error = error.Get_ErrorText();
    line.FreeObjects();
    return c;
}

struct Pass1Case {
    const char* name;
    std::string buffer;
    // 1 is the main line; the cases with 2 are variations, whose tags are dropped and whose star
    // is read differently.
    int32_t index;
    std::string chunks;
    // Null and Move chunks both count: "nul NUL" gives one of each and counts 2.
    int32_t moves;
    bool threat;
    std::string error;
};

class Pass1 : public ::testing::TestWithParam<Pass1Case> {};

TEST_P(Pass1, Chunks) {
    const Pass1Case& p = GetParam();
    Chunked c = chunk(p.buffer, p.index);
    EXPECT_EQ(c.chunks, p.chunks);
    EXPECT_EQ(c.moves, p.moves);
    EXPECT_EQ(c.threat, p.threat);
    EXPECT_EQ(c.error, p.error);
    // A format error still answers 0; it is told through the error record, so the cases with an
    // error text meet this check too.
    EXPECT_EQ(c.result, 0);
    // The lexer alone, without a line object, gives the same.
    pgn::pass1::Pieces pieces = pgn::pass1::Cut(p.buffer, p.index == 1, false);
    std::string chunks;
    for (const pgn::pass1::Piece& piece : pieces.chunks) {
        if (!chunks.empty()) chunks += " | ";
        chunks += std::string(kind_name(piece.kind)) + ":" + piece.text;
    }
    EXPECT_EQ(chunks, p.chunks);
    EXPECT_EQ(pieces.move_count, p.moves);
    EXPECT_EQ(pieces.is_threat, p.threat);
    // The lexer gives a null pointer for no error, which std::string cannot be built from.
    EXPECT_EQ(std::string(pieces.error ? pieces.error : ""), p.error);
}

const char* kOpenTag = "PGN file format error (open-ended PGN tag)";
const char* kOpenVar = "PGN file format error (open-ended variation)";

// In the main line's cases a star is a result. In a variation it marks a threat right after the
// head, so "$[pgnline:0001]$ * e5" gives threat true and one move, and further on it stores
// nothing. Marks glued to a word are cut off it: "Nf3=+*" becomes a move, glyph $15 and a result.
// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pass1,
    ::testing::Values(
        Pass1Case{"empty", "", 1, "", 0, false, ""},
        Pass1Case{"tags_and_moves", "[Event \"x\"] [Site \"y\"] 1. e4 e5 2. Nf3 *", 1,
                  "Tag:[Event \"x\"] | Tag:[Site \"y\"] | No:1 | Move:e4 | Move:e5 | No:2 | "
                  "Move:Nf3 | Result:*",
                  3, false, ""},
        Pass1Case{"number_forms", "12.e4 12. e4 12 e4", 1,
                  "No:12 | Move:e4 | No:12 | Move:e4 | No:12 | Move:e4", 3, false, ""},
        Pass1Case{"black_number_forms", "12...Nf6 12. ... Nf6", 1,
                  "No:12 | Move:Nf6 | No:12 | Move:Nf6", 2, false, ""},
        // Opinions and "=" standing apart are their glyphs; checks and mates are dropped.
        Pass1Case{"detached_marks", "e4 !! e5 = d4 # c4 + Nf3 ?! !!!", 1,
                  "Move:e4 | Glyph:$3 | Move:e5 | Glyph:$10 | Move:d4 | Move:c4 | Move:Nf3 | "
                  "Glyph:$6 | Glyph:$3 | Glyph:$1",
                  5, false, ""},
        Pass1Case{"attached_glyphs_stay", "e4!!", 1, "Move:e4!!", 1, false, ""},
        // Glyphs and results glued to a move are pieces of their own; a pawn's "=" on the last
        // rank, checks and mates stay the move's.
        Pass1Case{"glued_glyphs",
                  "Nf3=+ Nc6+- Bb5+= e4= O-O\xE2\x88\x9E Qe2\xC2\xB1 e8= e8=Q+ Qh7++ Nf3~ Kf1=", 1,
                  "Move:Nf3 | Glyph:$15 | Move:Nc6 | Glyph:$18 | Move:Bb5 | Glyph:$14 | Move:e4 | "
                  "Glyph:$10 | Move:O-O | Glyph:$13 | Move:Qe2 | Glyph:$16 | Move:e8= | "
                  "Move:e8=Q | Move:Qh7 | Move:Nf3 | Glyph:$13 | Move:Kf1 | Glyph:$10",
                  11, false, ""},
        Pass1Case{"glued_results", "Qxf71-0 Nc61/2-1/2 Qh4#0-1 Nf3=+* 21-0", 1,
                  "Move:Qxf7 | Result:1-0 | Move:Nc6 | Result:1/2-1/2 | Move:Qh4 | Result:0-1 | "
                  "Move:Nf3 | Glyph:$15 | Result:* | Move:21-0",
                  5, false, ""},
        Pass1Case{
            "text_glyphs_standing_alone",
            "e4 \xC2\xB1 e5 \xE2\x88\x93 Nf3 \xE2\xA9\xB2 Nc6 \xE2\xA9\xB1 Bb5 ~ a6 N Ba4 RR "
            "N Nf6 Rb1",
            1,
            "Move:e4 | Glyph:$16 | Move:e5 | Glyph:$17 | Move:Nf3 | Glyph:$14 | Move:Nc6 | "
            "Glyph:$15 | Move:Bb5 | Glyph:$13 | Move:a6 | Glyph:$146 | Move:Ba4 | Glyph:$145 | "
            "Glyph:$146 | Move:Nf6 | Move:Rb1",
            9, false, ""},
        Pass1Case{"en_passant_marks", "exd6 e.p. exd6ep Nf3+ Qxf7# Qh7++", 1,
                  "Move:exd6 | Move:exd6 | Move:Nf3 | Move:Qxf7 | Move:Qh7", 5, false, ""},
        Pass1Case{"marks_in_any_case_files_e_are_no_marks", "exd6Ep Nf3e.P. Qe2 Be3+ e8=Q#", 1,
                  "Move:exd6 | Move:Nf3 | Move:Qe2 | Move:Be3 | Move:e8=Q", 5, false, ""},
        // Words with a long text after them are looked at sixteen characters at a time.
        Pass1Case{"marks_in_long_text",
                  "exd6E+p Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O exd6e.p. Qe2 Be7 Re1 Qh5# Bb3 d6+ c3 e5", 1,
                  "Move:exd6 | Move:Nf3 | Move:Nc6 | Move:Bb5 | Move:a6 | Move:Ba4 | Move:Nf6 | "
                  "Move:O-O | Move:exd6 | Move:Qe2 | Move:Be7 | Move:Re1 | Move:Qh5 | Move:Bb3 | "
                  "Move:d6 | Move:c3 | Move:e5",
                  17, false, ""},
        Pass1Case{"null_moves", "nul NUL", 1, "Null:nul | Move:NUL", 2, false, ""},
        Pass1Case{"dashes_are_a_null_move", "-- e5 --+ -", 1,
                  "Null:nul | Move:e5 | Null:nul | Move:-", 4, false, ""},
        Pass1Case{"results_and_castling", "0-0 1/2 0-1", 1, "Move:0-0 | Move:1/2 | Result:0-1", 2,
                  false, ""},
        Pass1Case{"draw_result", "e4 1/2-1/2", 1, "Move:e4 | Result:1/2-1/2", 1, false, ""},
        Pass1Case{"threat_head", "$[pgnline:0001]$ * e5", 2, "LineId:0001 | Move:e5", 1, true, ""},
        Pass1Case{"line1_star_after_variation_is_result", "e4 $[pgnline:0002]$ *", 1,
                  "Move:e4 | LineId:0002 | Result:*", 1, false, ""},
        Pass1Case{"variation_star_elsewhere_stores_nothing", "$[pgnline:0001]$ e4 * e5 1-0", 2,
                  "LineId:0001 | Move:e4 | Move:e5 | Result:1-0", 2, false, ""},
        Pass1Case{"variation_star_after_subvariation", "$[pgnline:0001]$ e4 $[pgnline:0003]$ *", 2,
                  "LineId:0001 | Move:e4 | LineId:0003", 1, false, ""},
        Pass1Case{"star_first_in_line1", "* e4", 1, "Result:* | Move:e4", 1, false, ""},
        Pass1Case{"comment_before_tags_keeps_them", "{c} [Event \"x\"] {d} [Site \"y\"] e4", 1,
                  "Comment:c | Tag:[Event \"x\"] | Comment:d | Tag:[Site \"y\"] | Move:e4", 1,
                  false, ""},
        Pass1Case{"variation_tags_dropped", "$[pgnline:0001]$ [Event \"x\"] e4", 2,
                  "LineId:0001 | Move:e4", 1, false, ""},
        Pass1Case{"fen_tag", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"] [Fen \"x\"]", 1,
                  "FEN:[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"] | Tag:[Fen \"x\"]", 0, false, ""},
        Pass1Case{"tag_ends_at_first_quote_bracket", "[Event \"a\"] b\"] e4", 1,
                  "Tag:[Event \"a\"] | Move:b\"] | Move:e4", 2, false, ""},
        Pass1Case{"escaped_quote_in_tag", "[Event \"a\\\"]b\"] e4", 1,
                  "Tag:[Event \"a\\\"]b\"] | Move:e4", 1, false, ""},
        Pass1Case{"open_tag_runs_on", "[Event \"a] [Site \"b\"] e4", 1,
                  "Tag:[Event \"a] [Site \"b\"] | Move:e4", 1, false, ""},
        Pass1Case{"open_tag", "e4 [Event \"x", 1, "Move:e4", 1, false, kOpenTag},
        Pass1Case{"open_comment", "e4 {x e5", 1, "Move:e4", 1, false, kOpenVar},
        Pass1Case{"empty_comment", "{} [Event \"x\"] e4", 1, "Tag:[Event \"x\"] | Move:e4", 1,
                  false, ""},
        Pass1Case{"nags_kept", "$3 e4 $1 e5 $14 $ Nf3 $2$4", 1,
                  "Glyph:$3 | Move:e4 | Glyph:$1 | Move:e5 | Glyph:$14 | Move:Nf3 | Glyph:$2 | "
                  "Glyph:$4",
                  3, false, ""},
        Pass1Case{"nag_before_reference", "e4 $2 $[pgnline:0002]$ e5", 1,
                  "Move:e4 | Glyph:$2 | LineId:0002 | Move:e5", 2, false, ""},
        Pass1Case{"long_number_is_split", "123456789012.e4", 1, "", 0, false,
                  "PGN file format error (move number out of range)"},
        Pass1Case{"largest_number", "2147483647. e4", 1, "No:2147483647 | Move:e4", 1, false, ""},
        Pass1Case{"comment_text_trimmed", "e4 {  a  b  } e5", 1, "Move:e4 | Comment:a  b | Move:e5",
                  2, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of its own, bound to a loader without a game.
struct LoneLine {
    explicit LoneLine(const std::string& buffer) {
        loader.Let_Game(nullptr, &error);
        line.Initialize(1, nullptr, &loader);
        line.Let_LineBuffer(buffer);
    }
    // FreeObjects runs while all three members are still alive, as they are destroyed after the
    // destructor's body.
    ~LoneLine() { line.FreeObjects(); }
    // The order of the members matters: destruction runs backwards, so the line goes before the
    // loader it was given, and the loader before the error record.
    pgn::CPGNError error;
    pgn::cpgnload loader;
    cpgnline line;
};

TEST(Pass1Table, GrowsInStepsOf100) {
    std::string buffer;
    // 101 chunks need one entry more than the first step of 100 holds, so the table must grow. The
    // finished pass then reports the chunks used, 101, not its capacity.
    for (int i = 0; i < 101; ++i)
        buffer += "e4 ";
    LoneLine lone(buffer);
    cpgnline& line = lone.line;
    EXPECT_EQ(line.DoPass1(), 0);
    EXPECT_EQ(line.Get_ChunkCount(), 101);
}

TEST(Pass1Table, CancelAnswers4) {
    LoneLine lone("e4 e5 Nf3 Nc6");
    cpgnline& line = lone.line;
    // A cancel ends the pass after its cycle; the table keeps its capacity.
    line.CancelLoad();
    EXPECT_EQ(line.DoPass1(), 4);
    // After a cancel the count is the capacity of 100, not the number of chunks cut; the entries
    // past the first were not reached and are of kind Ignore.
    EXPECT_EQ(line.Get_ChunkCount(), 100);
    EXPECT_EQ(line.Get_Chunk(1).text, "e4");
    EXPECT_EQ(line.Get_Chunk(2).kind, pgn::Ignore);
}

TEST(Pass1Helpers, AsTheRulesSay) {
    // Marks in front of the text go: a check, an EP in capitals, or an opinion together with the
    // blank after it.
    EXPECT_EQ(cpgnline::p1_strip_crap("+e4"), "e4");
    EXPECT_EQ(cpgnline::p1_strip_crap("EPx"), "x");
    EXPECT_EQ(cpgnline::p1_strip_crap("!? e5"), "e5");
    // The answer is the place of the closing bracket counted from 1, so for a text that starts
    // with the tag it is also the tag's length; 0 means that no unescaped quote stands right
    // before a bracket.
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a \"b\"]"), 7u);
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a b]"), 0u);
    // A backslash escapes the character after it, a quote or another backslash.
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a \"b\\\"] c\"] d\"]"), 12u);
    // The backslashes at 6 and 7 pair off, so the quote at 8 is bare and the bracket at 9 ends the
    // tag; the later pair is not reached.
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a \"b\\\\\"] c\"]"), 9u);
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a \"x\" \"y\"]"), 11u);
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("[a \"b\\\"]"), 0u);
    // The opening bracket is not asked for; a bare quote with a bracket after it is enough.
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("\"]"), 2u);
    EXPECT_EQ(cpgnline::p1_matching_tag_bracket("\""), 0u);
    // Digits must run to the end or to a dot, and what follows the dot does not matter. A letter,
    // slash or dash right after the digits makes it no number, which keeps "1/2" and "0-0" whole.
    EXPECT_TRUE(cpgnline::p1_is_number("12"));
    EXPECT_TRUE(cpgnline::p1_is_number("12."));
    EXPECT_TRUE(cpgnline::p1_is_number("12.e4 e5"));
    EXPECT_FALSE(cpgnline::p1_is_number("12x."));
    EXPECT_FALSE(cpgnline::p1_is_number("1/2"));
    EXPECT_FALSE(cpgnline::p1_is_number("0-0"));
    // The first dot becomes a blank, so that the number is a word of its own. Further dots stay,
    // and a blank is put in where there was no dot.
    EXPECT_EQ(cpgnline::p1_split_number_move("12.e4 e5"), "12 e4 e5");
    EXPECT_EQ(cpgnline::p1_split_number_move("12...Nf6"), "12 ..Nf6");
    EXPECT_EQ(cpgnline::p1_split_number_move("7Nf3"), "7 Nf3");
    EXPECT_EQ(cpgnline::p1_split_number_move("12"), "12 ");
    // Length is no concern of this helper: fourteen digits are split like two. A number out of
    // range is an error of the pass, as the case long_number_is_split shows.
    EXPECT_EQ(cpgnline::p1_split_number_move("12345678901234.e4"), "12345678901234 e4");
    EXPECT_EQ(cpgnline::p1_split_null_move("...Nf6"), "... Nf6");
    EXPECT_EQ(cpgnline::p1_split_null_move("..."), "...");
    EXPECT_EQ(cpgnline::p1_strip_move_suffix("Qh7++"), "Qh7");
    // Checks at the end, inside the move, or both.
    for (const auto& [in, out] : {std::pair{"Qh7#", "Qh7"},
                                  {"Nf3+#+", "Nf3"},
                                  {"N+f3", "Nf3"},
                                  {"+Nf3+", "Nf3"},
                                  {"++", ""},
                                  {"Nf3", "Nf3"}})
        EXPECT_EQ(cpgnline::p1_strip_move_suffix(in), out) << in;
    EXPECT_EQ(cpgnline::p1_strip_move_suffix("exd6e.p."), "exd6");
    // Opinions are left on the move here; p3_strip_opinion takes them off, and in turn leaves
    // checks alone.
    EXPECT_EQ(cpgnline::p1_strip_move_suffix("e4!?"), "e4!?");
    EXPECT_EQ(cpgnline::p3_strip_opinion("c5!?"), "c5");
    EXPECT_EQ(cpgnline::p3_strip_opinion("Qh5 ?!"), "Qh5");
    // A closing "=" goes like an opinion, but the one before a piece letter stays, as in "e8=Q !"
    // below.
    EXPECT_EQ(cpgnline::p3_strip_opinion("e8="), "e8");
    EXPECT_EQ(cpgnline::p3_strip_opinion("e4+"), "e4+");
    // Blanks at either end go too, and a text that is all opinion leaves nothing.
    EXPECT_EQ(cpgnline::p3_strip_opinion(" Nf3"), "Nf3");
    EXPECT_EQ(cpgnline::p3_strip_opinion("Nf3 "), "Nf3");
    EXPECT_EQ(cpgnline::p3_strip_opinion(" e8=Q !"), "e8=Q");
    EXPECT_EQ(cpgnline::p3_strip_opinion("!?"), "");
    EXPECT_EQ(cpgnline::p3_strip_opinion(""), "");
}

// Tag pairs in a long text, with the quotes and backslashes that end or escape at the edges of
// the sixteen-character steps and beyond them: the pair ends at its first unescaped
// quote-bracket pair, whatever follows it.
TEST(Pass1Helpers, TagBracketsInLongTexts) {
    // The lengths decide where the marks fall in steps of sixteen. After the eight characters of
    // the tag's opening, thirty more reach 38, so the closing quote and bracket are at 39 and 40,
    // in the third step.
    const std::string a10(10, 'a'), a15(15, 'a'), a23(23, 'a'), a30(30, 'a');
    const std::string plain = "[Event \"" + a30 + "\"]";
    // The backslash is the sixteenth character, the quote it escapes the seventeenth.
    const std::string escaped_quote = "[Ev \"" + a10 + "\\\"]bb\"]";
    // The backslash that escapes another is the thirty-second character.
    const std::string escaped_backslash = "[Event \"" + a23 + "\\\\\"]";
    // The first value's closing quote is the twenty-fourth character with a blank after it, so it
    // must be passed over; the pair that counts is at 42 and 43.
    const std::string two_values = "[Event \"" + a15 + "\" \"" + a15 + "\"]";
    struct Case {
        const char* name;
        std::string text;
        size_t want;
    };
    // Text after the pair must have no bearing, even when it holds another quote and bracket. The
    // last case ends at its bracket: 40 characters are two whole steps and eight left over, with
    // nothing behind them.
    const Case cases[] = {
        {"plain", plain + " 1. e4 e5 [Site \"x\"]", plain.size()},
        {"escaped quote", escaped_quote + " e4", escaped_quote.size()},
        {"escaped backslash", escaped_backslash + " \"] e4", escaped_backslash.size()},
        {"quote not before a bracket", two_values, two_values.size()},
        {"escaped quotes only", "[Event \"" + a15 + "\\\"" + a15 + "\\\"]", 0},
        {"open value", "[Event \"" + a30 + " 1. e4 e5", 0},
        {"bracket last", plain, plain.size()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cpgnline::p1_matching_tag_bracket(c.text), c.want) << c.name;
}

// A comment that is most of a long buffer is given the buffer's storage, not a copy of it;
// the other pieces read as they did, the comments beside it are joined to it as to any other.
TEST(Pass2Comments, ALongCommentTakesTheStorageOfItsBuffer) {
    // 1,048,576 characters are far more than the rest of the buffer, and too many for a string's
    // inline storage, so moving the string hands over its heap block.
    const std::string long_text(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string buffer;
        std::string comment; // of the first move
    };
    // Neighbouring comments are joined with one blank between them; "short" follows the second
    // move and belongs to that one.
    const Case cases[] = {
        {"alone", "e4+ {" + long_text + "} Nf3# {short}", long_text},
        {"after a comment", "e4+ {a} {" + long_text + "} Nf3# {short}", "a " + long_text},
        {"before a comment", "e4+ {" + long_text + "} {b} Nf3# {short}", long_text + " b"},
    };
    for (const Case& c : cases) {
        pgn::CPGNError error;
        pgn::cpgnload loader;
        loader.Let_Game(nullptr, &error);
        cpgnline line;
        line.Initialize(1, nullptr, &loader);
        // The case is const, so a copy is made to be given away. Its address is noted before the
        // move, because afterwards the string no longer holds that storage.
        std::string buffer = c.buffer;
        const char* const storage = buffer.data();
        line.Let_LineBuffer(std::move(buffer));
        ASSERT_EQ(line.DoPass1(), 0) << c.name;
        ASSERT_EQ(line.DoPass2(), 0) << c.name;
        // The later chunks are found from the end, since one case has a single comment before Nf3
        // and the others have two.
        const int32_t last = line.Get_ChunkCount();
        const chess::CMoveDetail& first = *line.Get_Chunk(1).detail;
        EXPECT_EQ(first.Comment(), c.comment) << c.name;
        // The same address shows that the comment took over the buffer. In the second case "a "
        // comes in front as well, and still the text begins where the buffer did.
        EXPECT_EQ(first.Comment().data(), storage) << c.name;
        // The other chunks must stay readable once the comment has the storage they were cut from,
        // and their checks are gone: "e4+" reads "e4".
        EXPECT_EQ(line.Get_Chunk(1).text, "e4") << c.name;
        EXPECT_EQ(line.Get_Chunk(last - 1).text, "Nf3") << c.name;
        EXPECT_EQ(line.Get_Chunk(last).text, "short") << c.name;
        EXPECT_EQ(line.Get_Chunk(last - 1).detail->Comment(), "short") << c.name;
        EXPECT_EQ(line.Get_FirstPGNMove(), "e4") << c.name;
        line.FreeObjects();
    }
}

} // namespace
