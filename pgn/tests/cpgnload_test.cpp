// Loading: results, error texts, the lines built, set-up games, variations, cancel and
// re-entry, files.
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "load_fixture.h"

#include "pgn/cpgnerror.h"
#include "pgn/pgnevents.h"
#include "pgn/pgntext.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

using pgntest::Fixture;
using pgntest::Loaded;

namespace {

// One row of the table below: a text and everything a load of it must leave. The failing rows fill
// the same fields as the good ones, so they also pin how much of the game survives an error. In
// lines, each game line prints under its key, and "--- (d4)" is the record in a parent line that
// stands for a variation opening with d4.
struct LoadCase {
    const char* name;
    std::string text;
    int32_t result;
    std::string error; // the game's PGNErrorText
    std::string lines;
    std::string gameResult;
};

class Load : public ::testing::TestWithParam<LoadCase> {};

// Each row gets a fresh fixture, so no game, tags or error text carries over from one row to the
// next. The checks are EXPECTs, so a failing row reports all of its differences at once.
TEST_P(Load, Builds) {
    const LoadCase& c = GetParam();
    Fixture f;
    Loaded l = f.Load(c.text);
    EXPECT_EQ(l.result, c.result);
    EXPECT_EQ(l.error, c.error);
    EXPECT_EQ(l.lines, c.lines);
    EXPECT_EQ(l.gameResult, c.gameResult);
    // These two hold for the failing rows as well: a load that ends in an error must still clear
    // its loading flag, and records made by a load do not count as a change to the game.
    EXPECT_FALSE(f.game->Get_PGNLoading());
    EXPECT_FALSE(f.game->Get_Changed());
}

// The comment rows below share this expectation, because once their comments are dropped their
// texts are all the same game. If a ")" or "}" inside a comment were read as structure, the
// variation would end early or run on, and these lines would differ.
const char* kSicilian = "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 2. Nf3";
// Black is to move at full move 24, so the first record must print as "24. ... Kf8" whether the
// text writes "24..." before the move or gives no number at all.
const char* kFen24 = "[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 24\"]";

INSTANTIATE_TEST_SUITE_P(
    Cases, Load,
    ::testing::Values(
        LoadCase{"plain", "1. e4 e5 2. Nf3 Nc6 *", 0, "", "MAIN: 1. e4 e5 2. Nf3 Nc6", "*"},
        LoadCase{"tags_and_crlf", "[Event \"x\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 e5 1-0\r\n", 0,
                 "", "MAIN: 1. e4 e5", "1-0"},
        LoadCase{"cr_only_and_tabs", "[Event \"x\"]\r1.\te4\re5\t*", 0, "", "MAIN: 1. e4 e5", "*"},
        LoadCase{"export_form", "e4 e5 Nf3 Nc6 Bb5 a6 1/2-1/2", 0, "",
                 "MAIN: 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6", "1/2-1/2"},
        LoadCase{"semicolon_comment", "1. e4 ; king pawn\n1... e5 *", 0, "", "MAIN: 1. e4 e5", "*"},
        LoadCase{"nags_and_glyphs", "1. e4 $1 e5 $2 2. Nf3! Nc6?! *", 0, "",
                 "MAIN: 1. e4 e5 2. Nf3 Nc6", "*"},
        LoadCase{"null_move", "1. e4 nul 2. d4 *", 0, "", "MAIN: 1. e4 nul 2. d4", "*"},
        LoadCase{"dashes_null_move", "1. e4 -- 2. d4 (2. c4 -- 3. Nf3) *", 0, "",
                 "MAIN: 1. e4 nul 2. d4 --- (c4) | 0002: 2. c4 nul 3. Nf3", "*"},
        LoadCase{"illegal_move", "1. e4 e5 2. Ke3 Nc6 *", 3, "Move W2 'Ke3' is illegal.",
                 "MAIN: 1. e4 e5", ""},
        LoadCase{"illegal_black_move", "1. e4 e5 2. Nf3 Nf3 *", 3, "Move B2 'Nf3' is illegal.",
                 "MAIN: 1. e4 e5 2. Nf3", ""},
        LoadCase{"blanks_only", " \r\n\t \r\n", 2, "The text holds no PGN game.", "", ""},
        LoadCase{"empty_text", "", 2, "The text holds no PGN game.", "", ""},
        LoadCase{"tags_only", "[Event \"x\"]", 0, "", "MAIN: ", ""},
        LoadCase{"open_comment", "1. e4 {never closed", 3,
                 "PGN file format error (open-ended variation)", "MAIN: ", ""},
        LoadCase{"open_tag", "[Event \"x\"] [Site \"y 1. e4", 3,
                 "PGN file format error (open-ended PGN tag)", "MAIN: ", ""},
        LoadCase{"null_after_format_error", "nul {open", 3,
                 "PGN file format error (open-ended variation)", "MAIN: ", ""},
        LoadCase{"number_beyond_32_bits", "1. e4 e5 99999999999. Nf3", 3,
                 "PGN file format error (move number out of range)", "MAIN: ", ""},
        LoadCase{"variation", "1. e4 (1. d4 d5) e5 *", 0, "",
                 "MAIN: 1. e4 --- (d4) 1. ... e5 | 0002: 1. d4 d5", "*"},
        LoadCase{"black_variation", "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 *", 0, "",
                 "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 2. Nf3", "*"},
        LoadCase{"nested_variations", "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6) 2. Nf3 *", 0, "",
                 "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5 2. Nf3 --- (c3) 2. ... d6 | "
                 "0003: 2. c3 d5",
                 "*"},
        // A ";" comment runs to its line end: a ")" or "}" in it is text, and so is a "{"
        // in it, which leaves later ";" comments comments; a ";" or ")" in a brace comment too.
        LoadCase{"semicolon_comment_in_variation",
                 "1. e4 e5 (1... c5 ; the Sicilian :) or a Najdorf\n2. Nf3) 2. Nf3 *", 0, "",
                 kSicilian, "*"},
        LoadCase{"semicolon_comment_with_brace_in_variation",
                 "1. e4 e5 (1... c5 ; a } b\n2. Nf3) 2. Nf3 *", 0, "", kSicilian, "*"},
        LoadCase{"semicolon_comment_after_one_with_open_brace",
                 "1. e4 ; a { b\n1... e5 (1... c5 ; :)\n2. Nf3) 2. Nf3 *", 0, "", kSicilian, "*"},
        LoadCase{"semicolon_comment_after_brace_comment_with_open_brace",
                 "1. e4 {a { b} e5 (1... c5 ; :)\n2. Nf3) 2. Nf3 *", 0, "", kSicilian, "*"},
        LoadCase{"semicolon_comment_after_quote_in_brace_comment",
                 "1. e4 e5 (1... c5 {\"Sicilian\"} ; :)\n2. Nf3) 2. Nf3 *", 0, "", kSicilian, "*"},
        LoadCase{"semicolon_and_paren_in_brace_comment",
                 "1. e4 e5 (1... c5 {a ; b) c\n d} 2. Nf3) 2. Nf3 *", 0, "", kSicilian, "*"},
        LoadCase{"two_variations_of_one_move", "1. e4 (1. d4) (1. c4) e5 *", 0, "",
                 "MAIN: 1. e4 --- (d4) --- (c4) 1. ... e5 | 0002: 1. d4 | 0003: 1. c4", "*"},
        LoadCase{"threat", "1. e4 e5 2. Nf3 (* 3. Ng5) Nc6 *", 0, "",
                 "MAIN: 1. e4 e5 2. Nf3 --- (Ng5) 2. ... Nc6 | 0002: 3. Ng5", "*"},
        LoadCase{"result_in_variation_is_not_the_games", "1. e4 (1. d4 1-0) e5", 0, "",
                 "MAIN: 1. e4 --- (d4) 1. ... e5 | 0002: 1. d4", ""},
        LoadCase{"final_star_after_variation", "1. e4 e5 (1... c5) *", 0, "",
                 "MAIN: 1. e4 e5 --- (c5) | 0002: 1. ... c5", "*"},
        LoadCase{"variation_result_then_main_result", "1. e4 e5 (1... c5 0-1) 2. Nf3 1-0", 0, "",
                 "MAIN: 1. e4 e5 --- (c5) 2. Nf3 | 0002: 1. ... c5", "1-0"},
        // A variation of a comment alone is that comment of the move before; one before the
        // game's first move follows it.
        LoadCase{"comment_only_variation_is_a_comment", "1. e4 ({just talk}) e5 *", 0, "",
                 "MAIN: 1. e4 e5", "*"},
        LoadCase{"variation_before_first_move_follows_it", "(1. d4) 1. e4 *", 0, "",
                 "MAIN: 1. e4 --- (d4) | 0002: 1. d4", "*"},
        LoadCase{"reference_to_no_line", "1. e4 $[pgnline:0099]$ e5 $[pgnline:0001]$ *", 0, "",
                 "MAIN: 1. e4 e5", "*"},
        LoadCase{"illegal_variation_move", "1. e4 (1. Ke2) e5 *", 3, "Move 1B1 'Ke2' is illegal.",
                 "MAIN: 1. e4 | 0002: ", ""},
        LoadCase{"illegal_move_in_variation_3", "1. e4 (1. d4) (1. c4 e5 2. Kc3) e5 (1... c5) *", 3,
                 "Move 2W2 'Kc3' is illegal.",
                 "MAIN: 1. e4 --- (d4) --- (c4) 1. ... e5 --- (c5) | 0002: 1. d4 | 0003: 1. c4 e5 "
                 "| 0004: 1. ... c5",
                 "*"},
        LoadCase{"unclosed_variation", "1. e4 (1. d4 e5 *", 3, "Move B1 '(1.' is illegal.",
                 "MAIN: 1. e4", ""},
        LoadCase{"setup_black_to_move", std::string("[SetUp \"1\"] ") + kFen24 + " 24... Kf8 *", 0,
                 "", "MAIN: 24. ... Kf8", "*"},
        LoadCase{"setup_without_number", std::string("[Setup \"1\"] ") + kFen24 + " Kf8 *", 0, "",
                 "MAIN: 24. ... Kf8", "*"},
        LoadCase{"fen_full_move_0", "[FEN \"6k1/5ppp/8/8/8/8/5PPP/6K1 w - - 0 0\"] Kf1 *", 0, "",
                 "MAIN: 1. Kf1", "*"},
        LoadCase{"bad_fen", "[FEN \"9/8 w\"] 1. e4 *", 3, "PGN file format error (bad FEN tag)",
                 "MAIN: ", ""},
        LoadCase{"castling_and_en_passant",
                 "1. e4 d5 2. e5 f5 3. exf6 e.p. Nc6 4. Nf3 Bg4 5. Bc4 Qd7 6. O-O O-O-O *", 0, "",
                 "MAIN: 1. e4 d5 2. e5 f5 3. exf6 ep Nc6 4. Nf3 Bg4 5. Bc4 Qd7 6. O-O O-O-O", "*"},
        LoadCase{"promotion", "[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 0\"] 1. a8=Q Kg6 *", 0, "",
                 "MAIN: 1. a8=Q Kg6", "*"}),
    [](const auto& info) { return std::string(info.param.name); });

// Setup tags are used up by the load: they set the position, here with Black to move, and are then
// absent from the stored tags. The other values must come back byte for byte.
TEST(LoadTags, StoredInOrderWithoutSetup) {
    Fixture f;
    ASSERT_EQ(
        f.Load(
             std::string(
                 "[Event \"E\"] [ECO \"B00\"] [SETUP \"1\"] [White \"M\xfcller\"] [ECO \"C00\"] ") +
             kFen24 + " Kf8 *")
            .result,
        0);
    pgn::cpgntags& t = f.File().Tags();
    // At most three of the eight names come from this text (Event, ECO and White, since ECO
    // repeats), so the count includes tags the text never mentions. The setup pair is not among
    // the eight.
    EXPECT_EQ(t.Get_Tags(), 8);
    EXPECT_EQ(t.Get_TagValue("White"), "M\xfcller");
    // ECO is given twice, B00 and then C00. The later value replaces the earlier one and adds no
    // second entry.
    EXPECT_EQ(t.Get_TagValue("ECO"), "C00");
    // The text spells the name "SETUP" and the lookup "SetUp", so the tag has to be recognised in
    // either case to be left out. An index of -1 means the name is not stored.
    EXPECT_EQ(t.Get_TagIndex("SetUp"), -1);
    EXPECT_EQ(t.Get_TagIndex("FEN"), -1);
}

TEST(LoadComments, HangOnTheMoveBefore) {
    Fixture f;
    ASSERT_EQ(f.Load("{a} {b} 1. e4 {c} (1. d4 {d}) {e} e5 *").result, 0);
    EXPECT_EQ(f.game->Get_GameLine(1)->Get_Comment(), "a b");
    auto e4 = f.List(1).MoveCell(1, 1)->MoveDetail();
    EXPECT_EQ(e4->Get_Comment(), "c e");
    auto d4 = f.List(2).MoveCell(1, 1)->MoveDetail();
    EXPECT_EQ(d4->Get_Comment(), "d");
    EXPECT_EQ(f.game->Get_GameLine(2)->Get_Comment(), "");
}

// A variation leaves a spawn record in its parent line that describes the variation's first move.
// It takes a row of its own, so the rows here are 1: e4 e5, 2: c5, 3: Nf3, 4: Ng5. Column 1 is
// White and column 2 is Black, which puts the two spawns at (2, 2) and (4, 1).
TEST(LoadVariations, SpawnRecordsDescribeTheFirstMove) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 (1... c5!? {sharp}) 2. Nf3 (* 3. Ng5) *").result, 0);
    auto spawn = f.List(1).MoveCell(2, 2)->MoveDetail();
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->Get_PGNMove(), "c5");
    EXPECT_EQ(spawn->Get_Opinion(), "!?");
    // {sharp} follows c5 inside the variation, so it is not copied to the spawn record, although
    // the move's "!?" is.
    EXPECT_EQ(spawn->Get_Comment(), "");
    EXPECT_EQ(spawn->Get_MoveColor(), 2);
    EXPECT_EQ(spawn->Get_VaryLineKey(), "0002");
    EXPECT_EQ(spawn->Get_MoveSquare(chess::mdbaBefore), "c7");
    EXPECT_EQ(spawn->Get_MoveSquare(chess::mdbaAfter), "c5");
    // The variation starts from the position before 1... e5.
    EXPECT_EQ(spawn->Get_BeforeImage().substr(24, 8), "    P   ");
    // The image holds 64 characters from a1, eight to a rank, so offset 24 is the fourth rank and
    // 48 the seventh. White's pawn already stands on e4, and Black's row is still full because the
    // replaced 1... e5 has not been played.
    EXPECT_EQ(spawn->Get_BeforeImage().substr(48, 8), "pppppppp");
    EXPECT_FALSE(f.game->Get_GameLine(2)->Get_IsThreat());
    EXPECT_TRUE(f.game->Get_GameLine(3)->Get_IsThreat());
    EXPECT_EQ(f.List(1).Threats(), 1);
    // A threat line starts from the position after the replaced move.
    auto threat = f.List(1).MoveCell(4, 1)->MoveDetail();
    ASSERT_TRUE(threat);
    // Offset 0 is the first rank. The gap at g1 shows that 2. Nf3 has been played, whereas an
    // ordinary variation would start with the knight still at home.
    EXPECT_EQ(threat->Get_BeforeImage().substr(0, 8), "RNBQKB R");
    // After the load each variation stands on its first move and the main line at its start.
    EXPECT_EQ(f.List(2).CurrentRow(), 1);
    // Column 2, because the variation opens with Black's move. The threat line opens with White's
    // and so stands in column 1.
    EXPECT_EQ(f.List(2).CurrentCol(), 2);
    EXPECT_EQ(f.List(3).CurrentCol(), 1);
    EXPECT_EQ(f.List(1).CurrentRow(), 0);
    EXPECT_EQ(f.game->Get_CurrentKey(), "MAIN");
    EXPECT_EQ(f.game->Get_GameMode(), chess::pqxgmPlay);
}

// The spawn record of a variation holds the squares and the position after the variation's
// first move as the variation's own record of that move does, whatever kind of move it is.
TEST(LoadVariations, SpawnRecordsEndWhereTheFirstMoveEnds) {
    // One case for each kind of first move: a double pawn step, a plain capture, a mating capture,
    // en passant, castling, promotion and a quiet knight move. Castling is recorded by the king's
    // squares alone, e1 to g1.
    const struct {
        const char* text;
        const char* from;
        const char* to;
    } cases[] = {
        {"1. e4 e5 (1... c5 2. Nf3) 2. Nf3 *", "c7", "c5"},
        {"1. e4 d5 2. Nc3 (2. exd5 Qxd5) dxe4 *", "e4", "d5"},
        {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. d3 (4. Qxf7#) *", "h5", "f7"},
        {"1. e4 a6 2. e5 d5 3. Nf3 (3. exd6 cxd6) *", "e5", "d6"},
        {"1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. d3 (4. O-O Nf6) *", "e1", "g1"},
        {"[FEN \"8/4P1k1/8/8/8/8/8/4K3 w - - 0 1\"] 1. Kd2 (1. e8=Q Kf6) *", "e7", "e8"},
        {"1. Nf3 d5 2. Nc3 (2. Ne5 Nf6) Nf6 *", "f3", "e5"},
    };
    for (const auto& c : cases) {
        Fixture f;
        ASSERT_EQ(f.Load(c.text).result, 0) << c.text;
        std::shared_ptr<chess::CMoveDetail> spawn, first;
        for (int32_t n = 1; n <= 2; ++n)
            for (int32_t row = 1; row <= f.List(n).LastGridRow(); ++row)
                for (int32_t col = 1; col <= 2; ++col) {
                    chess::imovecell* cell = f.List(n).MoveCell(row, col);
                    auto md = cell ? cell->MoveDetail() : nullptr;
                    // A grid position may have no cell or a cell without a move, such as White's
                    // side of a row that opens with Black. Both are skipped.
                    if (!md) continue;
                    if (n == 1 && md->Get_VaryLineKey() == "0002") spawn = md;
                    if (n == 2 && !first && md->Get_VaryLineKey().empty()) first = md;
                }
        ASSERT_TRUE(spawn && first) << c.text;
        EXPECT_EQ(spawn->Get_MoveSquare(chess::mdbaBefore), c.from) << c.text;
        EXPECT_EQ(spawn->Get_MoveSquare(chess::mdbaAfter), c.to) << c.text;
        EXPECT_EQ(first->Get_MoveSquare(chess::mdbaBefore), c.from) << c.text;
        EXPECT_EQ(spawn->Get_AfterImage(), first->Get_AfterImage()) << c.text;
        EXPECT_EQ(spawn->Get_BeforeImage(), first->Get_BeforeImage()) << c.text;
        // For the promotion case the squares e7 and e8 alone would not show which piece the pawn
        // became, so the chosen piece is compared too.
        EXPECT_EQ(spawn->Get_PromoteTo(), first->Get_PromoteTo()) << c.text;
    }
}

// Each line's first move stands on the line's start and each later move where the one before
// it ended, across null moves (also those that open a line), spawns and variations of every
// depth.
TEST(LoadVariations, EveryMoveStartsWhereTheLastEnded) {
    // The texts put null moves in each awkward place: in a row, opening a variation or a threat,
    // just before a variation, just after one, and as the first move of a set-up game with either
    // side to move.
    const char* texts[] = {
        "1. e4 nul 2. d4 nul 3. c4 *",
        "1. e4 nul (1... d5 2. exd5) 2. d4 *",
        "1. e4 (1. d4 nul 2. c4) nul 2. d4 (2. Nf3 (2. c4 nul) nul) nul *",
        "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5 (2... nul)) d6) 2. Nf3 nul (2... Nc6) 3. Bc4 *",
        "1. d4 d5 2. c4 (* 3. cxd5) nul (2... e6 3. Nc3 nul) 3. Nc3 *",
        "1. nul e5 2. e4 *",
        "1. e4 (1. nul nul 2. d4 d5) e5 *",
        "1. e4 e5 (1... nul 2. nul Nf6 3. d4) 2. Nf3 *",
        "1. e4 e5 (1... c5 2. Nf3 (2. nul nul 3. d4)) 2. Nf3 *",
        "1. d4 d5 2. c4 (* nul nul 3. cxd5) e6 *",
        "1. e4 e5 2. Nf3 Nc6 (2... nul 3. d4 Nf6) 3. Bb5 *",
        "1. e4 (1. nul d5 2. d4) e5 *",
        "1. e4 e5 (1... nul 2. nul nul 3. Nf3) 2. Nf3 *",
        "1. d4 d5 2. c4 (* nul e6) e6 *",
        "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"] 1... nul 2. e4 (2. nul nul 3. e3) *",
        "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"] 1. e4 (1. nul nul 2. e3) Kd8 *"};
    for (const char* text : texts) {
        Fixture f;
        ASSERT_EQ(f.Load(text).result, 0) << text;
        for (int32_t n = 1; n <= f.game->Get_GameLines(); ++n) {
            auto& list = f.List(n);
            // The chain starts from the line's own starting board, which for a variation is the
            // position it branches from and for a FEN game is the position set up. This also
            // checks the first record of every line, not only the links between records.
            std::string last = f.game->Get_GameLine(n)->Get_StartingBoard();
            for (int32_t row = 1; row <= list.LastGridRow(); ++row)
                for (int32_t col = 1; col <= 2; ++col) {
                    chess::imovecell* cell = list.MoveCell(row, col);
                    auto md = cell ? cell->MoveDetail() : nullptr;
                    // Spawn records are left out because they show an alternative and do not
                    // advance the line. Counting one would make the next real move seem to start
                    // from the variation's position.
                    if (!md || !md->Get_VaryLineKey().empty()) continue;
                    EXPECT_EQ(md->Get_BeforeImage(), last)
                        << text << " line " << n << " row " << row << " col " << col;
                    last = md->Get_AfterImage();
                }
        }
    }
}

// The rights and e.p. square each record of each line starts from and leaves are those the
// moves before it left, across null moves and the variations between them.
TEST(LoadVariations, EachMoveStartsFromTheRightsTheLastLeft) {
    struct Case {
        const char* text;
        // Each record reads "rights/square before > rights/square after", with "-" for no e.p.
        // square and " |" between lines. In the first case 2. Rg1 turns KQkq into Qkq, and
        // bringing the rook back to h1 does not restore the K.
        const char* states; // before/after of each record: rights and e.p. square
    };
    // The e.p. square is set after every double step, even if no pawn can capture there: 1. e4
    // leaves e3, and the null move after it clears it again. A variation starts from what held
    // before the move it replaces, so (3... e6) begins with c3, left by 3. c4, and not with the c6
    // that 3... c5 leaves.
    const Case cases[] = {
        {"1. Nf3 Nf6 2. Rg1 nul 3. Rh1 *",
         "KQkq/->KQkq/- KQkq/->KQkq/- KQkq/->Qkq/- Qkq/->Qkq/- Qkq/->Qkq/-"},
        {"1. Nf3 Nf6 2. Rg1 (2. Nc3 d5) Rg8 3. Rh1 *",
         "KQkq/->KQkq/- KQkq/->KQkq/- KQkq/->Qkq/- Qkq/->Qq/- Qq/->Qq/- |"
         " KQkq/->KQkq/- KQkq/->KQkq/d6"},
        {"1. e4 nul 2. d4 (2. d3 e5) e5 3. dxe5 *",
         "KQkq/->KQkq/e3 KQkq/->KQkq/- KQkq/->KQkq/d3 KQkq/d3>KQkq/e6 KQkq/e6>KQkq/- |"
         " KQkq/->KQkq/- KQkq/->KQkq/e6"},
        {"1. Nf3 Nf6 2. Rg1 nul (2... Rg8 3. Rh1) 3. Rh1 *",
         "KQkq/->KQkq/- KQkq/->KQkq/- KQkq/->Qkq/- Qkq/->Qkq/- Qkq/->Qkq/- |"
         " Qkq/->Qq/- Qq/->Qq/-"},
        {"1. e4 (1. d4 d5) d5 2. exd5 Nf6 3. c4 c5 (3... e6) 4. dxc6 *",
         "KQkq/->KQkq/e3 KQkq/e3>KQkq/d6 KQkq/d6>KQkq/- KQkq/->KQkq/- KQkq/->KQkq/c3 "
         "KQkq/c3>KQkq/c6 KQkq/c6>KQkq/- | KQkq/->KQkq/d3 KQkq/d3>KQkq/d6 | KQkq/c3>KQkq/-"},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_EQ(f.Load(c.text).result, 0) << c.text;
        std::string states;
        for (int32_t n = 1; n <= f.game->Get_GameLines(); ++n) {
            auto& list = f.List(n);
            if (n > 1) states += " |";
            for (int32_t row = 1; row <= list.LastGridRow(); ++row)
                for (int32_t col = 1; col <= 2; ++col) {
                    chess::imovecell* cell = list.MoveCell(row, col);
                    auto md = cell ? cell->MoveDetail() : nullptr;
                    if (!md || !md->Get_VaryLineKey().empty()) continue;
                    // Only the very first record goes without a leading blank. A later line starts
                    // after " |", so its first record gets the blank that the expected strings
                    // show there.
                    if (!states.empty()) states += ' ';
                    states += md->Get_CastlingFlags(chess::mdbaBefore) + "/" +
                              md->Get_EPSquare(chess::mdbaBefore) + ">" +
                              md->Get_CastlingFlags(chess::mdbaAfter) + "/" +
                              md->Get_EPSquare(chess::mdbaAfter);
                }
        }
        EXPECT_EQ(states, c.states) << c.text;
    }
}

// Nested lines keep no square objects of their own once they have played: each board makes
// them again when asked, holding its men and its squares' last moves.
TEST(LoadVariations, DeepLinesLetGoOfTheirSquaresAndMakeThemAgain) {
    // Each nested "(1. d4" replaces the 1. d4 before it, so all 300 variations hold one single
    // move from the starting position, however deep they are. Together with the main line that
    // makes 301 lines.
    Fixture f;
    std::string text = "1. e4";
    for (int i = 0; i < 300; ++i)
        text += " (1. d4";
    ASSERT_EQ(f.Load(text + std::string(300, ')') + " *").result, 0);
    ASSERT_EQ(f.game->Get_GameLines(), 301);
    // Summed over all 301 lines, so the bound of 16 below fails if boards hold on to their squares
    // as the nesting grows.
    int32_t made = 0;
    for (int32_t n = 1; n <= f.game->Get_GameLines(); ++n)
        made += f.game->Get_GameLine(n)->Board()->SquaresMade();
    // A few boards keep theirs in turn.
    EXPECT_LE(made, 16);
    chess::CBoard& board = *f.game->Get_GameLine(150)->Board();
    ASSERT_FALSE(board.SquaresMade());
    // This index counts from a1 as 1, so 28 is d4 (three full ranks, then the fourth file). The
    // same square is at offset 27 in an image string, which counts from 0.
    EXPECT_EQ(board.Get_IXMan(28), "P");
    chess::csquare* d2 = board.Get_ANSquare("d2");
    ASSERT_TRUE(d2);
    // Asking for d2 was enough to make the squares again. The checks after it show that they hold
    // the position after 1. d4, with d2 empty and the pawn on d4, and not the starting position.
    EXPECT_TRUE(board.SquaresMade());
    chess::csquare* d4 = board.Get_ANSquare("d4");
    EXPECT_EQ(d4->Get_AscMan(), 'P');
    EXPECT_EQ(d2->Get_AscMan(), ' ');
    EXPECT_EQ(board.Get_ANSquare("e1")->Get_Piece(), "K");
    // The men made again judge moves.
    d4->ExecuteMove(*board.Get_ANSquare("d5"));
    EXPECT_EQ(d4->Get_ShortMove(), "d5");
    // The line's move is where the load put it.
    EXPECT_EQ(f.List(150).MoveCell(1, 1)->MoveDetail()->Get_PGNMove(), "d4");
}

// Each record holds the status of the king of the side to move after it: a stalemate shows
// whether the line ends there or goes on with a move that side cannot make (a pinned man's,
// a king's step into check), and a side with a move, pawn pushes or not, is safe.
TEST(LoadKingStatus, EachRecordTellsWhetherTheSideToMoveCanMove) {
    // One digit for each record, in playing order: 0 is safe, 1 is check and 3 is stalemate,
    // always for the king of the side that moves next.
    struct Case {
        std::string text;
        int32_t result;
        const char* statuses; // of the main line's records, in turn
    };
    // Stalemate after 19 half-moves, which gives 19 digits. The 1 in eleventh place is 6. Qxd7+,
    // and the closing 3 is 10. Qe6.
    const std::string stalemate = "1. e3 a5 2. Qh5 Ra6 3. Qxa5 h5 4. h4 Rah6 5. Qxc7 f6 6. Qxd7+ "
                                  "Kf7 7. Qxb7 Qd3 8. Qxb8 Qh7 9. Qxc8 Kg6 10. Qe6";
    // Black's pawns blocked and its knight pinned to its king once the rook stands on h8.
    const std::string pinned = "[FEN \"kn6/p5p1/P7/6P1/8/8/8/4K2R w - - 0 1\"] 1. Kd1 g6 ";
    // Where the text goes on after the stalemate, the load fails with 3, yet the digits stay the
    // same as for the text that stops there: the refused move adds no record and does not alter
    // the status before it. The case with 2. Rh7 is the counterpart, as the knight is not pinned
    // until the rook reaches the eighth rank, so Nc6 is legal.
    const Case cases[] = {
        {stalemate + " 1/2-1/2", 0, "0000000000100000003"},
        {stalemate + " Kf5 11. Qd5 *", 3, "0000000000100000003"},
        {stalemate + " {no move} (10. Qd8 Kh7) Kh5 *", 3, "0000000000100000003"},
        {pinned + "2. Rh8 1/2-1/2", 0, "003"},
        {pinned + "2. Rh8 Nc6 *", 3, "003"},
        {pinned + "2. Rh8 Kb7 *", 3, "003"},
        {pinned + "2. Rh7 Nc6 3. Rh8+ *", 0, "00001"},
        {"1. e4 d5 2. exd5 c5 3. dxc6 *", 0, "00000"},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_EQ(f.Load(c.text).result, c.result) << c.text;
        std::string statuses;
        auto& list = f.List(1);
        for (int32_t row = 1; row <= list.LastGridRow(); ++row)
            for (int32_t col = 1; col <= 2; ++col) {
                chess::imovecell* cell = list.MoveCell(row, col);
                auto md = cell ? cell->MoveDetail() : nullptr;
                // The spawn of (10. Qd8 Kh7) sits in the main line's grid too. Without the key
                // test it would add a digit that belongs to no move of the main line.
                if (md && md->Get_VaryLineKey().empty())
                    statuses += std::to_string(md->Get_KingStatus());
            }
        EXPECT_EQ(statuses, c.statuses) << c.text;
    }
}

// The record must describe the refused move itself, not the last one that was played, which here
// is Bxc6.
TEST(LoadErrors, RecordDescribesTheMove) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 Kd7 *").result, 3);
    auto error = f.game->Get_PGNError();
    EXPECT_TRUE(error->Get_Error());
    EXPECT_EQ(error->Get_GameLineIndex(), 1);
    EXPECT_EQ(error->Get_MoveColor(), 2);
    EXPECT_EQ(error->Get_MoveNumber(), 4);
    EXPECT_EQ(error->Get_PGNMove(), "Kd7");
    // Chunks count from 1, and move numbers are chunks of their own: "1" e4 e5 "2" Nf3 Nc6 "3" Bb5
    // a6 "4" Bxc6 Kd7 puts Kd7 at 12.
    EXPECT_EQ(static_cast<pgn::CPGNError&>(*error).Get_ChunkIndex(), 12);
    // A new load starts from a cleared record.
    ASSERT_EQ(f.Load("1. e4 {x").result, 3);
    // The pointer fetched after the first load is read again here, so a load clears and refills
    // the same record. A format error belongs to no move, which leaves the move empty and its
    // number 0.
    EXPECT_EQ(error->Get_PGNMove(), "");
    EXPECT_EQ(error->Get_MoveNumber(), 0);
    EXPECT_EQ(f.game->Get_PGNErrorText(), "PGN file format error (open-ended variation)");
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    EXPECT_FALSE(error->Get_Error());
    // After a good load the record still names the last move read, so a filled-in move is not a
    // sign of failure. Only the error flag tells.
    EXPECT_EQ(error->Get_PGNMove(), "e5");
    EXPECT_EQ(f.game->Get_PGNErrorText(), "");
}

// A load cut at a move builds every variation linked before it, each as far as it reads, and
// the error record names the first cut; the lines it did not build keep their boards as they
// stood before it: empty, for lines made from the last game's.
TEST(LoadErrors, ACutLineKeepsTheVariationsReadBeforeIt) {
    // The first load is there to leave a game with lines and moves behind. The second must not let
    // any of those old positions show through in the lines it does not reach.
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 (1. d4 d5) (1. c4 e5) e5 2. Nf3 (2. f4 exf4) Nc6 *").result, 0);
    // The second variation is illegal: the third, linked already, is built all the same.
    Loaded l = f.Load("1. e4 (1. d4 Ke7) (1. c4 e5) e5 (1... c5 2. Kd3 {x}) 2. Nf3 Ke6 "
                      "(2... Nc6) 3. Bc4 (3. Bb5) *");
    EXPECT_EQ(l.result, 3);
    // Three moves in this text are illegal: Ke7, Kd3 and Ke6. The main line is played before its
    // variations, so Ke6 is met first and is the one reported, although Ke7 stands earlier in the
    // text.
    EXPECT_EQ(l.error, "Move B2 'Ke6' is illegal.");
    EXPECT_EQ(l.lines, "MAIN: 1. e4 --- (d4) --- (c4) 1. ... e5 --- (c5) 2. Nf3 | 0002: 1. d4 | "
                       "0003: 1. c4 e5 | 0004: 1. ... c5 | 0005:  | 0006: ");
    ASSERT_EQ(f.game->Get_GameLines(), 6);
    for (int32_t n : {5, 6}) {
        const auto& men = f.game->Get_GameLine(n)->Board()->ManCodes();
        for (int32_t square = 1; square <= 64; ++square)
            EXPECT_EQ(men[square], chess::BStatic::EmptySquareCode) << n << ' ' << square;
    }
    // A variation whose first move cannot be played opens at no move: it is not read, and its
    // line keeps the start it had.
    l = f.Load("1. e4 (1. d4 d5) e5 (1... Ke7 {x}) 2. Nf3 (2. Nc3) *");
    EXPECT_EQ(l.error, "Move 2W2 'Ke7' is illegal.");
    EXPECT_EQ(l.lines, "MAIN: 1. e4 --- (d4) 1. ... e5 | 0002: 1. d4 d5 | 0003:  | 0004: ");
    ASSERT_EQ(f.game->Get_GameLines(), 4);
    // The variation would have opened with Black, colour 2. Finding 1 shows that its start was
    // never set from the refused move.
    EXPECT_EQ(f.game->Get_GameLine(3)->Get_FirstMoveColor(), 1);
}

// The 9999 variations and the main line would make 10000 lines. The text is refused as a whole
// with result 2 before any line is made, which is why the game has none afterwards.
TEST(LoadLimits, MoreThan9999VariationsFail) {
    Fixture f;
    std::string text = "1. e4";
    for (int i = 0; i < 9999; ++i)
        text += " (1. d4)";
    Loaded l = f.Load(text + " *");
    EXPECT_EQ(l.result, 2);
    EXPECT_EQ(l.error, "PGN file format error (more than 9999 variations)");
    EXPECT_EQ(f.game->Get_GameLines(), 0);
}

// The opening and closing brackets balance, so the only thing wrong with this text is the number
// of variations. The time bound fails a reader that rescans the text for each level, as 100,000
// levels would then cost time that grows with their square.
TEST(LoadLimits, DeepNestingIsRefusedInLinearTime) {
    Fixture f;
    std::string text = "1. e4";
    for (int i = 0; i < 100000; ++i)
        text += " (1. d4";
    text += std::string(100000, ')') + " *";
    const auto start = std::chrono::steady_clock::now();
    Loaded l = f.Load(text);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(l.result, 2);
    EXPECT_EQ(l.error, "PGN file format error (more than 9999 variations)");
#if defined(__SANITIZE_ADDRESS__)
    const double limit = 10; // the sanitizers' build runs many times slower
#else
    const double limit = 0.5;
#endif
    EXPECT_LT(seconds, limit);
    // 9998 nested variations are within the limit.
    std::vector<std::string> buffers(1);
    std::string nested = "1. e4";
    for (int i = 0; i < 9998; ++i)
        nested += " (1. d4";
    buffers[0] = nested + std::string(9998, ')');
    ASSERT_TRUE(pgn::pgntext::FlattenVariations(buffers));
    ASSERT_EQ(buffers.size(), 9999u);
    EXPECT_EQ(buffers[9998], "$[pgnline:9998]$ 1. d4");
    EXPECT_EQ(buffers[1], "$[pgnline:0001]$ 1. d4 $[pgnline:0003]$ ");
}

// A token of megabytes, wherever it stands, is refused at once, and the message quotes its
// start only.
TEST(LoadLimits, AHugeTokenIsRefusedAtOnceAndQuotedShort) {
    const std::string huge(2'000'000, 'e');
    // The message keeps the first 50 characters and adds "...", so even the longest of the
    // expected texts stays well below the 120 characters checked at the end.
    const std::string quoted = "'" + std::string(50, 'e') + "...'";
    struct Case {
        std::string text, error;
    } cases[] = {
        {"1. " + huge + " *", "Move W1 " + quoted + " is illegal."},
        {"1." + huge + " *", "Move W1 " + quoted + " is illegal."},
        {"1. e4 " + huge + " *", "Move B1 " + quoted + " is illegal."},
        {"1. e4 e5 2. Nf3 {a note} " + huge + " *", "Move B2 " + quoted + " is illegal."},
        {"1. e4 (1. " + huge + ") e5 *", "Move 1B1 " + quoted + " is illegal."},
        {"1. e4 e5 (1... " + huge + ") *", "Move 1W2 " + quoted + " is illegal."},
    };
#if defined(__SANITIZE_ADDRESS__)
    const double limit = 10; // the sanitizers' build runs many times slower
#else
    const double limit = 1;
#endif
    for (const Case& c : cases) {
        // Only the start of the text is traced, because a failure would otherwise print two
        // million characters.
        SCOPED_TRACE(c.text.substr(0, 30));
        Fixture f;
        const auto start = std::chrono::steady_clock::now();
        Loaded l = f.Load(c.text);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NE(l.result, 0);
        EXPECT_LT(seconds, limit);
        EXPECT_LT(l.error.size(), 120u) << l.error.substr(0, 200);
        EXPECT_EQ(l.error, c.error);
    }
}

TEST(LoadProgress, ShownPerChunkAndHidden) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 (1... c5) 2. Nf3 *").result, 0);
    // Line 1: "1" e4 e5 ref "2" Nf3 * = 7 chunks; line 2: ref "1" c5 = 3 chunks.
    EXPECT_EQ(f.control.progress->shows, 10);
    // The display is hidden once for each line that is played, here the main line and its
    // variation. The step count checked next is therefore that of the last line shown, with 3
    // chunks, and not the game's total of 10.
    EXPECT_EQ(f.control.progress->hides, 2);
    EXPECT_EQ(f.control.progress->last_steps, 3);
}

// Loads of two games, one after the other, show their steps on their own games' displays.
TEST(LoadProgress, EachGameShowsOnItsOwnDisplay) {
    // Game a loads before and after game b, and its count adds up over both of its loads. A
    // display shared between games, or one kept from the latest load, would move steps from one
    // count to the other.
    Fixture a, b;
    ASSERT_EQ(a.Load("1. e4 e5 *").result, 0);
    ASSERT_EQ(b.Load("1. d4 (1. c4) d5 *").result, 0);
    ASSERT_EQ(a.Load("1. e4 *").result, 0);
    // "1" e4 e5 *, then "1" e4 *; "1" d4 ref d5 * and ref "1" c4.
    EXPECT_EQ(a.control.progress->shows, 7);
    EXPECT_EQ(b.control.progress->shows, 8);
    EXPECT_EQ(b.control.progress->hides, 2);
}

// The comments before a variation's first move are its line's from pass 2 on: a load cancelled
// before the variation is played keeps them with the line, and writes them after its "(".
TEST(LoadCancel, DuringPass3KeepsWhatWasBuilt) {
    Fixture f;
    // The loader yields once per line and pass: passes 1 and 2 of lines 1 and 2, then pass 3
    // of line 1.
    int32_t yields = 0;
    pgn::SetEventPump([&] {
        if (++yields == 5) f.game->CancelPGNLoad();
    });
    Loaded l = f.Load("1. e4 e5 ({Sicilian} {sharp} 1... c5 2. Nf3) 2. Nf3 Nc6 *");
    // The pump holds references to this test's locals, so it has to be removed before they go out
    // of scope; a later load would otherwise call it with dangling references.
    pgn::SetEventPump(nullptr);
    EXPECT_EQ(yields, 5);
    EXPECT_EQ(l.result, 4);
    EXPECT_EQ(l.error, "The load was cancelled.");
    EXPECT_EQ(l.lines, "MAIN: 1. e4 e5 --- (c5) 2. Nf3 Nc6 | 0002: ");
    EXPECT_EQ(f.game->Get_GameLine(2)->Get_Comment(), "Sicilian sharp");
    EXPECT_NE(f.Save(chess::pqxpfExport).find("({Sicilian sharp}"), std::string::npos)
        << f.Save(chess::pqxpfExport);
    EXPECT_FALSE(f.game->Get_PGNLoading());
    // A finished load returns the main line to row 0. A cancelled one leaves it where playing
    // stopped.
    EXPECT_NE(f.List(1).CurrentRow(), 0);
    EXPECT_EQ(f.control.progress->hides, 1);
}

// With a single line the second yield ends pass 2, so the cancel falls before any move is played.
// The line exists but is empty, and no progress is ever shown.
TEST(LoadCancel, BetweenPassesEndsBeforeTheNext) {
    Fixture f;
    int32_t yields = 0;
    pgn::SetEventPump([&] {
        if (++yields == 2) f.game->CancelPGNLoad();
    });
    Loaded l = f.Load("1. e4 e5 2. Nf3 *");
    pgn::SetEventPump(nullptr);
    EXPECT_EQ(l.result, 4);
    EXPECT_EQ(l.lines, "MAIN: ");
    EXPECT_EQ(f.control.progress->shows, 0);
}

// A pump that replaces or removes itself while it runs finishes its run on its own state;
// the load's next yields run what it left.
TEST(LoadYield, APumpReplacedWhileItRunsFinishesItsRun) {
    struct Case {
        const char* name;
        bool replace; // else the pump removes itself
        // The yields each pump runs: the load yields 6 times (2 lines, 3 passes).
        int32_t firstRuns, nextRuns;
    };
    const Case cases[] = {{"replaced", true, 1, 5}, {"removed", false, 1, 0}};
    for (const Case& c : cases) {
        Fixture f;
        int32_t firstRuns = 0, nextRuns = 0;
        std::string seen;
        // The string is captured by value, so it lives inside the pump that is being replaced. If
        // SetEventPump destroyed the running pump, the read of text after the swap would touch
        // freed memory. The text is longer than the usual small-string buffers, so it sits on the
        // heap, where a memory checker can notice such a read.
        pgn::SetEventPump([&, text = std::string("captured by the first pump")] {
            ++firstRuns;
            if (c.replace)
                pgn::SetEventPump([&] { ++nextRuns; });
            else
                pgn::SetEventPump(nullptr);
            // The replaced pump's captures still live here.
            seen = text;
        });
        Loaded l = f.Load("1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6 *");
        pgn::SetEventPump(nullptr);
        EXPECT_EQ(l.result, 0) << c.name;
        EXPECT_EQ(seen, "captured by the first pump") << c.name;
        EXPECT_EQ(firstRuns, c.firstRuns) << c.name;
        EXPECT_EQ(nextRuns, c.nextRuns) << c.name;
    }
}

// A cancel with no load running must not be remembered, or the next load would stop at its first
// yield with result 4.
TEST(LoadCancel, BetweenLoadsDoesNothing) {
    Fixture f;
    f.game->CancelPGNLoad();
    EXPECT_EQ(f.Load("1. e4 *").result, 0);
}

TEST(LoadReentry, RefusesASecondLoadOrSaveWhileLoading) {
    Fixture f;
    int32_t inner = -1, save = -1, buffer = -1;
    std::string text = "kept";
    bool once = false;
    pgn::SetEventPump([&] {
        // The pump runs again at every later yield. The guard keeps the calls to one round, made
        // at the first yield while the outer load is still under way.
        if (once) return;
        once = true;
        inner = f.File().LoadFile("1. d4 *");
        save = f.File().SaveFile("/tmp/never-written.pgn", 0, 0, 100);
        buffer = f.File().GetSaveBuffer(text, 0, 0, 100);
    });
    Loaded l = f.Load("1. e4 e5 *");
    pgn::SetEventPump(nullptr);
    EXPECT_EQ(l.result, 0);
    EXPECT_EQ(l.lines, "MAIN: 1. e4 e5");
    // The refused load returns 4, the same code as a cancelled one, while both save calls return
    // 1. The buffer passed in keeps its old text, no file appears on disk, and the outer load
    // finishes as if nothing had been asked.
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(save, 1);
    EXPECT_EQ(buffer, 1);
    EXPECT_EQ(text, "kept");
    EXPECT_NE(access("/tmp/never-written.pgn", F_OK), 0);
}

using LoadFile = pgntest::TempDir;

// Result 1 means there is nothing to read, because the file is missing or has no bytes. Result 2
// means the file is there but gives no game: it is blank, or it cannot be read.
TEST_F(LoadFile, ResultsOfTheFileEntry) {
    Fixture f;
    write("good.pgn", "[Event \"x\"]\r\n\r\n1. e4 e5 *\r\n");
    write("empty.pgn", "");
    write("blank.pgn", "  \r\n  ");
    write("locked.pgn", "1. e4 *", 0);
    mkdir(path("folder.pgn").c_str(), 0755);

    EXPECT_EQ(f.game->LoadPGNFile(path("good.pgn")), 0);
    EXPECT_EQ(f.File().Get_FileName(), path("good.pgn"));
    EXPECT_EQ(f.File().Get_FileType(), 100);
    EXPECT_EQ(f.Describe(), "MAIN: 1. e4 e5");

    EXPECT_EQ(f.game->LoadPGNFile(path("missing.pgn")), 1);
    // The good file was loaded just before, so these checks show that a failed load drops the
    // earlier file name and the earlier game's lines and leaves nothing of them behind.
    EXPECT_EQ(f.File().Get_FileName(), "");
    EXPECT_EQ(f.File().Get_FileType(), 100);
    EXPECT_EQ(f.game->Get_PGNErrorText(), "The file does not exist or is empty.");
    EXPECT_EQ(f.game->Get_GameLines(), 0);
    EXPECT_EQ(f.game->LoadPGNFile(path("empty.pgn")), 1);
    EXPECT_EQ(f.game->LoadPGNFile(path("blank.pgn")), 2);
    // A folder does exist, so it must be reported as unreadable and not as missing.
    EXPECT_EQ(f.game->LoadPGNFile(path("folder.pgn")), 2);
    EXPECT_EQ(f.game->Get_PGNErrorText(), "The file cannot be read.");
    // Root may read a file whatever its mode bits say, so the locked file would load and the check
    // would fail when the tests run as root.
    if (geteuid() != 0) {
        EXPECT_EQ(f.game->LoadPGNFile(path("locked.pgn")), 2);
        EXPECT_EQ(f.game->Get_PGNErrorText(), "The file cannot be read.");
    }
    EXPECT_EQ(f.game->LoadPGNFromBuffer("e4 e5 *"), 0);
    EXPECT_EQ(f.File().Get_FileName(), "");
    // The type follows the form of the text: moves without numbers give 200, where the numbered
    // good.pgn gave 100.
    EXPECT_EQ(f.File().Get_FileType(), 200);
}

// The mark has to be skipped on each way in: from a file, from a buffer, and through the fixture's
// own Load. Left in place, it would stand before the first tag or become part of the first move
// token.
TEST_F(LoadFile, AByteOrderMarkIsSkipped) {
    const std::string text = "\xEF\xBB\xBF[Event \"x\"]\r\n\r\n1. e4 e5 *\r\n";
    write("bom.pgn", text);
    Fixture f;
    ASSERT_EQ(f.game->LoadPGNFile(path("bom.pgn")), 0) << f.game->Get_PGNErrorText();
    EXPECT_EQ(f.Describe(), "MAIN: 1. e4 e5");
    EXPECT_EQ(f.game->Get_TagValue("Event"), "x");
    Fixture g;
    ASSERT_EQ(g.game->LoadPGNFromBuffer(text), 0) << g.game->Get_PGNErrorText();
    EXPECT_EQ(g.Describe(), "MAIN: 1. e4 e5");
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows. Written as one string, the "1" of "1. e4" would be read as part of the last escape.
    EXPECT_EQ(g.Load("\xEF\xBB\xBF"
                     "1. e4 e5 *")
                  .lines,
              "MAIN: 1. e4 e5");
}

// None of these high bytes is valid UTF-8 where it stands, so any decoding or conversion on the
// way in would change or drop them. Both a tag value and a comment are checked, as they are stored
// in different places.
TEST_F(LoadFile, BytesAreKeptAsTheyAre) {
    Fixture f;
    write("names.pgn", "[White \"J\xf6rg \x80\"]\n1. e4 {caf\xe9} *");
    ASSERT_EQ(f.game->LoadPGNFile(path("names.pgn")), 0);
    EXPECT_EQ(f.game->Get_TagValue("White"), "J\xf6rg \x80");
    EXPECT_EQ(f.List(1).MoveCell(1, 1)->MoveDetail()->Get_Comment(), "caf\xe9");
}

} // namespace

namespace {

// The viewer flag has to be set before the load. The grid has six rows: 1. e4, the spawn of d4, 1.
// ... e5, 2. Nf3, the spawn of c4 and the spawn of the threat Ng5. Row 6 is therefore the threat's
// row, the one checked for bold and colour.
TEST(LoadViewer, Pass4MarksTheRowsWithVariations) {
    Fixture f;
    f.File().Let_Viewer(true);
    ASSERT_EQ(f.Load("1. e4 (1. d4) e5 2. Nf3 (2. c4 d5) (* 3. Ng5) *").result, 0);
    EXPECT_EQ(f.File().Get_FileType(), 200);
    auto& list = f.List(1);
    // Column 0 is the number cell of a row, beside White's column 1 and Black's column 2. The cast
    // relies on the fixture filling its lists with SimpleMovecell objects, since bold and colour
    // are read through that type.
    auto number = [&](int32_t row) {
        return static_cast<pgn::testing::SimpleMovecell*>(list.MoveCell(row, 0));
    };
    EXPECT_EQ(list.Describe(), "1. e4 > --- (d4) 1. ... e5 2. Nf3 >> --- (c4) > --- (Ng5)");
    EXPECT_FALSE(number(1)->Bold());
    EXPECT_EQ(number(1)->TextColor(), 0);
    EXPECT_FALSE(number(2)->Bold());
    EXPECT_TRUE(number(6)->Bold());
    EXPECT_EQ(number(6)->TextColor(), 192);
    EXPECT_EQ(f.List(3).Describe(), "2. c4 d5");
}

// The same numbered text gives 100 in the editor and 200 once the viewer flag is on, so the flag
// decides the type here and not the text.
TEST(LoadViewer, EditorFormTakesANumberForImport) {
    Fixture f;
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    EXPECT_EQ(f.File().Get_FileType(), 100);
    f.File().Let_Viewer(true);
    ASSERT_EQ(f.Load("1. e4 e5 *").result, 0);
    EXPECT_EQ(f.File().Get_FileType(), 200);
}

} // namespace

namespace {

TEST(LoadFailures, ARefusedRecordIsAMoveError) {
    Fixture f;
    // The test control accepts three records and refuses the fourth, which is Nc6. The move is
    // legal, so the message must tell a failed recording from an illegal move, and the three
    // records made before it stay.
    f.control.refuse_after = 3;
    Loaded l = f.Load("1. e4 e5 2. Nf3 Nc6 *");
    EXPECT_EQ(l.result, 3);
    EXPECT_EQ(l.error, "Move B2 'Nc6': the move could not be recorded");
    EXPECT_EQ(l.lines, "MAIN: 1. e4 e5 2. Nf3");
}

// The control throws while the main line is making the spawn record for (1. d4). The load has to
// turn that into result 3 with a message naming the variation's move; if the exception escaped,
// the test itself would fail.
TEST(LoadFailures, AnErrorInsideAPassIsAFailure) {
    Fixture f;
    f.control.throw_on_spawn = true;
    Loaded l = f.Load("1. e4 (1. d4) e5 *");
    EXPECT_EQ(l.result, 3);
    EXPECT_EQ(l.error, "Move 1W1 'd4': PGN load failed (internal error)");
}

} // namespace
