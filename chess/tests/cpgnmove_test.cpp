/*
 * Feeds short chess move texts to a `cpgnmove` and checks what it finds: squares, error text, king
 * status, promotion letter, glyphs and the board afterwards. The tests load a position through the
 * fixture and hand over the board first and the move text last, with the e.p. square and castling
 * rights, where given, in between. Decoder and fixture share one board, so a found move shows up
 * in `Fen(1)` unless `Let_PlayMove(false)` was called. The first tests compare with fixed answers.
 * The later ones mostly compare two routes to one answer: plain and general reading, colour apart
 * or joined, reused and fresh decoder, rights owed or set.
 */
#include "chess/cpgnmove.h"

#include "chess/cposition.h"
#include "chess/csquare.h"
#include "chess/shorttext.h"
#include "move_fixture.h"

#include <iterator>
#include <random>

namespace chess::movetest {
namespace {

// Four fields: men, side to move, rights and e.p. square. The side field does not pick the mover
// here: the row `NotWIsBlack` plays e7-e5 from this position with White to move, because the first
// letter of the text decides.
const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
// Kings and rooks stand alone at home with all four rights, so either colour can castle to either
// side and a refusal must come from the text or the rights.
const char* kCastle = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -";

// One row of the table. Refusals come in two kinds, with and without an error text, so an empty
// `error` does not mean that a move was found; an empty `from` does mean that none was.
struct DecodeCase {
    const char* name;
    const char* fen;  // the position before the move
    const char* text; // colour letter and move text
    const char* from; // empty: nothing played
    const char* to;
    const char* error;
    const char* after; // board field after the move; empty: unchanged
    // Taken from the sign in the text and not from the men: "We4+" in the start position expects 1
    // although Black's king is not attacked. No sign gives 0, "+" gives 1, "++" and "#" give 2.
    int32_t status = 0;
    // The case follows the colour: Black's "e1=Q+" expects "q", White's "e8=Q" expects "Q". It can
    // be filled although no move is found, as in "Wdxe8=Q".
    const char* promote = "";
    // Glyphs without the blanks between them: " We4 ! ! " expects "!!".
    const char* opinion = "";
};

class Decode : public MoveTest, public ::testing::WithParamInterface<DecodeCase> {
protected:
    // Cuts the text at the first blank, so only the placement of the men is compared; side to
    // move, rights and e.p. square cannot make a row fail.
    std::string BoardField() { return Fen(1).substr(0, Fen(1).find(' ')); }
};

TEST_P(Decode, FindsTheMoveAndPlaysIt) {
    const DecodeCase& c = GetParam();
    Load(c.fen);
    // Must be taken before the decoder gets the text, since a found move changes this same board.
    // Rows with an empty `after` are compared with it.
    const std::string before = BoardField();
    cpgnmove d;
    d.Let_Board(line.Board);
    d.Let_EPSquare(line.EP);
    d.Let_CastlingFlags(line.Flags);
    d.Let_PGNMove(c.text);
    EXPECT_EQ(d.Get_PGNMove(), c.text);
    EXPECT_EQ(d.Get_FromSquare(), c.from);
    // For a refused move the target square is left uncompared, so `to` in such a row proves
    // nothing.
    if (*c.from) {
        EXPECT_EQ(d.Get_ToSquare(), c.to);
    }
    EXPECT_EQ(d.Get_ErrorText(), c.error);
    EXPECT_EQ(BoardField(), *c.after ? std::string(c.after) : before);
    EXPECT_EQ(d.Get_KingStatus(), c.status);
    EXPECT_EQ(d.Get_PromoteTo(), c.promote);
    EXPECT_EQ(d.Get_Opinion(), c.opinion);
    // A refused or unreadable text is an ordinary result, told by the getters; nothing may be
    // recorded in the fixture's `abends`.
    EXPECT_TRUE(abends.Calls.empty());
}

const char* kE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR";
// The knights on b6 and f6 both reach d7, so "Nd7" is ambiguous and a file letter settles it. As
// d7 is empty, "WNbxd7+" also shows that a capture sign does not need a man to take.
const char* kKnights = "7k/8/1N3N2/8/8/8/8/4K3 w - -";
// The knights on g1 and g5 share a file and both reach f3. The file letter cannot tell them apart;
// the rank or the full square can.
const char* kTwoG = "4k3/8/8/6N1/8/8/8/4K1N1 w - -";
const char* kPromote = "8/4P3/8/8/8/k7/8/4K3 w - -";
// White's pawn on e5 may take the pawn on d5 in passing only because the last field names d6; the
// row `EnPassantOtherSquare` keeps the men, names c6 and expects a refusal.
const char* kEp = "4k3/8/8/3pP3/8/8/8/4K3 w - d6";

// Neighbouring rows differ in one detail, and the detail decides. "WNg5f3" finds g5, but "WNg1-f3"
// with a dash is ambiguous. Castling without the right gives no error text, while a blocked path,
// a missing rook or an attacked square gives "illegal move". "We8" is illegal for want of a man,
// whereas "We8=q" is refused without a text. In `PinnedKnightLeftOut` the rook on e8 pins the
// knight on e2, so b1 is the one candidate for c3. Row names become test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, Decode,
    ::testing::Values(
        DecodeCase{"PawnStep", kStart, "We4", "e2", "e4", "", kE4},
        DecodeCase{"LongPawnForm", kStart, "We2e4", "e2", "e4", "", kE4},
        DecodeCase{"Check", kStart, "We4+", "e2", "e4", "", kE4, 1},
        DecodeCase{"MateTwoPlus", kStart, "We4++", "e2", "e4", "", kE4, 2},
        DecodeCase{"MateHash", kStart, "We4#", "e2", "e4", "", kE4, 2},
        DecodeCase{"Glyphs", kStart, "We4!?", "e2", "e4", "", kE4, 0, "", "!?"},
        DecodeCase{"GlyphsWithBlanks", kStart, " We4 ! ! ", "e2", "e4", "", kE4, 0, "", "!!"},
        DecodeCase{"GlyphAfterCheck", kStart, "We4+?", "e2", "e4", "", kE4, 1, "", "?"},
        DecodeCase{"GlyphBeforeCheck", kStart, "We4!+", "", "", "", "", 1},
        DecodeCase{"GlyphsOnly", kStart, "W!!", "", "", "", "", 0, "", "!!"},
        DecodeCase{"CheckSignOnly", kStart, "W+", "", "", "", "", 1},
        DecodeCase{"ColourLetterOnly", kStart, "W", "", "", "", ""},
        DecodeCase{"Empty", kStart, "", "", "", "", ""},
        DecodeCase{"NotWIsBlack", kStart, "be5", "e7", "e5", "",
                   "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR"},
        DecodeCase{"BlackMove", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "Be5",
                   "e7", "e5", "", "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR"},
        DecodeCase{"KnightCaptureSignX", kTwoG, "WNxf3", "", "", "ambiguous move", ""},
        DecodeCase{"FileQualifier", kKnights, "WNbxd7+", "b6", "d7", "", "7k/3N4/5N2/8/8/8/8/4K3",
                   1},
        DecodeCase{"TwoCandidates", kKnights, "WNd7", "", "", "ambiguous move", ""},
        DecodeCase{"RankQualifier", kTwoG, "WN1f3", "g1", "f3", "", "4k3/8/8/6N1/8/5N2/8/4K3"},
        DecodeCase{"SquareQualifier", kTwoG, "WNg5f3", "g5", "f3", "", "4k3/8/8/8/8/5N2/8/4K1N1"},
        DecodeCase{"SquareQualifierCapture", kTwoG, "WNg1:f3", "g1", "f3", "",
                   "4k3/8/8/6N1/8/5N2/8/4K3"},
        DecodeCase{"SameFileQualifier", kTwoG, "WNgf3", "", "", "ambiguous move", ""},
        DecodeCase{"DashInLongForm", kTwoG, "WNg1-f3", "", "", "ambiguous move", ""},
        DecodeCase{"PinnedKnightLeftOut", "4r2k/8/8/8/8/8/4N3/1N2K3 w - -", "WNc3", "b1", "c3", "",
                   "4r2k/8/8/8/8/2N5/4N3/4K3"},
        DecodeCase{"ShortCastlingZeros", kCastle, "W0-0", "e1", "g1", "",
                   "r3k2r/8/8/8/8/8/8/R4RK1"},
        DecodeCase{"ShortCastlingNoDash", kCastle, "WOO", "e1", "g1", "",
                   "r3k2r/8/8/8/8/8/8/R4RK1"},
        DecodeCase{"ShortCastlingBlank", kCastle, "WO O", "e1", "g1", "",
                   "r3k2r/8/8/8/8/8/8/R4RK1"},
        DecodeCase{"LongCastlingZeros", kCastle, "W0-0-0", "e1", "c1", "",
                   "r3k2r/8/8/8/8/8/8/2KR3R"},
        DecodeCase{"LongCastlingBlack", kCastle, "BOOO+", "e8", "c8", "", "2kr3r/8/8/8/8/8/8/R3K2R",
                   1},
        DecodeCase{"CastlingLowerCase", kCastle, "Wo-o", "", "", "", ""},
        DecodeCase{"CastlingWithoutRight", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq -", "WO-O", "", "", "",
                   ""},
        DecodeCase{"CastlingThroughCheck", "4kr2/8/8/8/8/8/8/4K2R w K -", "WO-O", "", "",
                   "illegal move", ""},
        DecodeCase{"CastlingOutOfCheck", "4k3/4r3/8/8/8/8/8/R3K3 w Q -", "WO-O-O", "", "",
                   "illegal move", ""},
        DecodeCase{"CastlingPathBlocked", "4k3/8/8/8/8/8/8/RN2K3 w Q -", "WO-O-O", "", "",
                   "illegal move", ""},
        DecodeCase{"CastlingRookGone", "4k3/8/8/8/8/8/8/4K3 w K -", "WO-O", "", "", "illegal move",
                   ""},
        DecodeCase{"BlackPromotionWithCheck", "4k3/8/8/8/8/8/4p3/K7 b - -", "Be1=Q+", "e2", "e1",
                   "", "4k3/8/8/8/8/8/8/K3q3", 1, "q"},
        DecodeCase{"PromotionQueen", kPromote, "We8=Q", "e7", "e8", "", "4Q3/8/8/8/8/k7/8/4K3", 0,
                   "Q"},
        DecodeCase{"PromotionRookNoEquals", kPromote, "We8R", "e7", "e8", "",
                   "4R3/8/8/8/8/k7/8/4K3", 0, "R"},
        DecodeCase{"PromotionBishop", kPromote, "We8=B!", "e7", "e8", "", "4B3/8/8/8/8/k7/8/4K3", 0,
                   "B", "!"},
        DecodeCase{"PromotionKnight", kPromote, "We8=N", "e7", "e8", "", "4N3/8/8/8/8/k7/8/4K3", 0,
                   "N"},
        DecodeCase{"CapturePromotion", "3rk3/4P3/8/8/8/8/8/K7 w - -", "Wexd8=Q+", "e7", "d8", "",
                   "3Qk3/8/8/8/8/8/8/K7", 1, "Q"},
        DecodeCase{"PromotionLowerCaseLetter", kPromote, "We8=q", "", "", "", ""},
        DecodeCase{"PromotionWithoutMan", kPromote, "We8", "", "", "illegal move", ""},
        DecodeCase{"PromotionFromWrittenFileOnly", kPromote, "Wdxe8=Q", "", "", "", "", 0, "Q"},
        DecodeCase{"EnPassant", kEp, "Wexd6", "e5", "d6", "", "4k3/8/3P4/8/8/8/8/4K3"},
        DecodeCase{"EnPassantColon", kEp, "We:d6", "e5", "d6", "", "4k3/8/3P4/8/8/8/8/4K3"},
        DecodeCase{"EnPassantNoSign", kEp, "Wed6", "e5", "d6", "", "4k3/8/3P4/8/8/8/8/4K3"},
        DecodeCase{"EnPassantTwoFiles", kEp, "Wed", "e5", "d6", "", "4k3/8/3P4/8/8/8/8/4K3"},
        DecodeCase{"EnPassantMarkStays", kEp, "Wexd6 ep", "", "", "", ""},
        DecodeCase{"EnPassantOtherSquare", "4k3/8/8/3pP3/8/8/8/4K3 w - c6", "Wexd6", "", "", "",
                   ""},
        DecodeCase{"EnPassantFromWrittenFileOnly", kEp, "Wcxd6", "", "", "", ""},
        DecodeCase{"EnPassantPinned", "k7/8/8/r2pP2K/8/8/8/8 w - d6", "Wexd6", "", "", "", ""},
        DecodeCase{"TwoFilesCapture", "4k3/8/8/3p4/2P1P3/8/8/4K3 w - -", "Wed", "e4", "d5", "",
                   "4k3/8/8/3P4/2P5/8/8/4K3"},
        DecodeCase{"TwoFilesNoPawn", kStart, "Wed", "", "", "illegal move", ""},
        DecodeCase{"TwoFilesTwoPawns", "4k3/3p4/4P3/3p4/4P3/8/8/4K3 w - -", "Wed", "", "",
                   "ambiguous move", ""},
        DecodeCase{"TwoFilesNotAPawn", "4k3/8/8/3n4/4P3/8/8/4K3 w - -", "Wed", "", "",
                   "illegal move", ""},
        DecodeCase{"NullMove", kStart, "Wnul", "", "", "", ""},
        DecodeCase{"NotNullMove", kStart, "WNul", "", "", "", ""},
        DecodeCase{"NotNullMoveEither", kStart, "Wnull", "", "", "", ""}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

// Plays a whole game on one decoder: board, rights and e.p. square are given once, and each move
// is decoded on the men the one before it left.
TEST_F(MoveTest, FoolsMateIsDecodedAndJudged) {
    Load(kStart);
    cpgnmove d;
    d.Let_Board(line.Board);
    d.Let_CastlingFlags("KQkq");
    d.Let_EPSquare("-");
    for (const char* text : {"Wf3", "Be5", "Wg4", "BQh4++"}) {
        d.Let_PGNMove(text);
        // Stops at the first refused text, because the later moves make sense only after it was
        // played.
        ASSERT_NE(d.Get_FromSquare(), "") << text;
    }
    // Here the mate comes from the "++" of the last text; the checks below find it again from the
    // men alone.
    EXPECT_EQ(d.Get_KingStatus(), ksMate);
    cposition position;
    const int32_t state = position.Get_PositionState(*board, 1);
    EXPECT_EQ(state, psWhiteMate);
    EXPECT_EQ(board->WhyInvalid(state), "White is checkmated");
    // The king of colour 1 after a move by colour 2. With these arguments the answer covers White
    // as the side to move.
    EXPECT_EQ(position.Get_KingStatus(*board, 1, 2), ksMate);
}

// Squares found for one text must not survive into the answer for the next, whether that one fails
// or is a null move.
TEST_F(MoveTest, FailureAfterSuccessShowsNoSquares) {
    Load(kStart);
    cpgnmove d;
    d.Let_Board(line.Board);
    d.Let_PGNMove("We4");
    EXPECT_EQ(d.Get_FromSquare(), "e2");
    // The pawn already stands on e4, since the first text was played, and e6 is two steps from
    // there. The text is refused, and the e2 found before has to be gone.
    d.Let_PGNMove("We6");
    EXPECT_EQ(d.Get_FromSquare(), "");
    d.Let_PGNMove("Wnul");
    // A null move shows no squares, just as a failure does, so the move kind is what tells them
    // apart.
    EXPECT_EQ(d.Get_MoveKind(), 5);
    EXPECT_EQ(d.Get_FromSquare(), "");
}

// Same position and text as the row `PinnedKnightLeftOut`, which finds b1. In fast-load mode the
// knight on e2 counts too although the rook on e8 pins it, so two knights reach c3 and the text
// becomes ambiguous.
TEST_F(MoveTest, FastLoadDropsThePinTest) {
    Load("4r2k/8/8/8/8/8/4N3/1N2K3 w - -");
    board->Let_FastLoad(true);
    cpgnmove d;
    d.Let_Board(line.Board);
    d.Let_PGNMove("WNc3");
    EXPECT_EQ(d.Get_ErrorText(), "ambiguous move");
}

// Decodes text on the fixture's board, with the line's rights and e.p. square, without
// playing it.
class Decoded : public MoveTest {
protected:
    void Decode(cpgnmove& d, const char* text) {
        d.Let_Board(line.Board);
        // Keeps the men where they stand, so that a test can put down another man or execute the
        // move on the board itself afterwards.
        d.Let_PlayMove(false);
        d.Let_EPSquare(line.EP);
        d.Let_CastlingFlags(line.Flags);
        d.Let_PGNMove(text);
    }
};

// The king status of the side to move, once found on a board, lets a man off the king's
// lines move untried; a check, or any change of a man since, sends it to the trial again.
TEST_F(Decoded, WhatTheKingStatusSawDecidesOnlyForTheMenAsTheyStand) {
    struct Case {
        const char* fen;
        const char* text;
        const char* from;    // empty: refused
        const char* addRook; // a white rook put after the status was found, or none
    };
    // Rows one and three share position and text: with the rook on d2 the knight may go to b4, but
    // a second rook put on e2 after the status was found gives check and the same move is refused.
    // In row four c7 does not block the e-file, so the check stands; in row five the king itself
    // steps off that file and is accepted.
    const Case cases[] = {
        {"4k3/8/n7/8/8/8/3R4/4K3 b - -", "BNb4", "a6", ""},
        {"4k3/8/n7/8/8/8/4R3/4K3 b - -", "BNb4", "", ""},
        {"4k3/8/n7/8/8/8/3R4/4K3 b - -", "BNb4", "", "e2"},
        {"4k3/8/n7/8/8/8/4R3/4K3 b - -", "BNc7", "", ""},
        {"4k3/8/n7/8/8/8/4R3/4K3 b - -", "BKd8", "e8", ""},
    };
    for (const Case& c : cases) {
        Load(c.fen);
        cposition position;
        // The returned status is dropped on purpose. The call matters for what it leaves with the
        // board, which the decoder may then use instead of trying the move.
        position.Get_KingStatus(*board, 2, 1);
        // Has to come between the status and the decoding. Placed earlier, the rook would be part
        // of what the status saw, and the row would no longer test a change of men.
        if (*c.addRook) board->Let_IXCode(BStatic::ANSquareIndex(c.addRook), 'R');
        cpgnmove d;
        Decode(d, c.text);
        EXPECT_EQ(d.Get_FromSquare(), c.from) << c.fen << " " << c.text << " " << c.addRook;
    }
}

// The move text the board's squares give a decoded move: the decoder's findings that the man
// may make it and that no other man of the kind may spare the searches, and are forgotten
// once a man changes.
TEST_F(Decoded, ADecodedMoveIsWrittenAsTheSquaresWriteIt) {
    struct Case {
        const char* fen;
        const char* text;
        const char* written;
        const char* addKnight;  // a white knight put after decoding, or none
        bool fastAfter = false; // fast-load mode set after decoding: pinned men move too
    };
    // The decoder's text and the written one may differ: "WN1d2" comes back as "Nbd2", as the file
    // is enough. In the rows with the bishop on h5 the knight on f3 is pinned to the king on d1,
    // so "Nd2" suffices, until fast-load mode lets the pinned knight count and "Nbd2" is needed. A
    // knight put on f3 afterwards has the same effect.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/1N2K3 w - -", "WNd2", "Nd2", ""},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "WNbd2", "Nbd2", ""},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - -", "WN1d2", "Nbd2", ""},
        {"4k3/8/8/7b/8/5N2/8/1N1K4 w - -", "WNd2", "Nd2", ""},
        {"4k3/8/8/7b/8/5N2/8/1N1K4 w - -", "WNd2", "Nbd2", "", true},
        {"4k3/8/8/8/8/8/8/1N2K3 w - -", "WNd2", "Nbd2", "f3"},
        // A man put on the way after decoding stops the move.
        {"4k3/8/8/8/8/8/8/R3K3 w - -", "WRa5", "", "a3"},
    };
    for (const Case& c : cases) {
        Load(c.fen);
        cpgnmove d;
        Decode(d, c.text);
        ASSERT_NE(d.Get_FromSquare(), "") << c.fen << " " << c.text;
        // The change comes after decoding and before the move is executed, so findings kept from
        // the decoding would give the wrong text: "Nd2" instead of "Nbd2" with the second knight
        // on f3.
        if (*c.addKnight) board->Let_IXCode(BStatic::ANSquareIndex(c.addKnight), 'N');
        if (c.fastAfter) board->Let_FastLoad(true);
        csquare* from = board->Get_ANSquare(d.Get_FromSquare());
        csquare* to = board->Get_ANSquare(d.Get_ToSquare());
        from->ExecuteMove(*to);
        EXPECT_EQ(from->Get_ShortMove(), c.written) << c.fen << " " << c.text;
    }
}

// The plain move form is read in one pass; a glyph after it sends the same move through the
// general steps. Both readings agree on every outcome but the glyph.
TEST_F(MoveTest, PlainMovesReadAsTheGeneralStepsReadThem) {
    const char* fens[] = {kStart,
                          kKnights,
                          kTwoG,
                          kPromote,
                          kEp,
                          kCastle,
                          "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -"};
    // A fixed seed repeats the same run in one build, so a failing text can be reproduced.
    std::mt19937 rng(20261233);
    // `from` must not be empty: `size() - 1` would wrap around to a huge upper bound.
    const auto pick = [&](const std::string& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    const auto maybe = [&](const std::string& from) {
        return rng() % 2 ? std::string(1, pick(from)) : std::string();
    };
    // Holds all that must agree between the two readings, with the whole `Fen(1)` and not just the
    // men. The glyphs are kept apart because they differ by design.
    struct Outcome {
        std::string from, to, error, promote, board;
        int32_t status, kind;
        bool operator==(const Outcome&) const = default;
    };
    // Loads the position afresh for each reading: the move is played when found, and the second
    // reading would otherwise start from the changed board.
    const auto decode = [&](const char* fen, const std::string& text, std::string& opinion) {
        Load(fen);
        cpgnmove d;
        d.Let_Board(line.Board);
        d.Let_EPSquare(line.EP);
        d.Let_CastlingFlags(line.Flags);
        d.Let_PGNMove(text);
        opinion = d.Get_Opinion();
        return Outcome{d.Get_FromSquare(), d.Get_ToSquare(), d.Get_ErrorText(),
                       d.Get_PromoteTo(),  Fen(1),           d.Get_KingStatus(),
                       d.Get_MoveKind()};
    };
    for (int n = 0; n < 4000; ++n) {
        const char* fen = fens[n % std::size(fens)];
        // Builds texts from "We4" up to eight characters such as "WNb1xd2+". Many cannot be played
        // in the position at hand; that is wanted, as refusals and their error texts have to agree
        // too.
        const std::string text = std::string(rng() % 2 ? "W" : "B") + maybe("KQRBN") +
                                 maybe("abcdefgh") + maybe("12345678") + maybe("x") +
                                 pick("abcdefgh") + pick("12345678") + maybe("+#");
        std::string plain, general;
        const Outcome a = decode(fen, text, plain);
        // The glyph goes behind a check or mate sign, never before it. "We4!+" is refused, so the
        // other order would compare different moves.
        const Outcome b = decode(fen, text + "!", general);
        ASSERT_TRUE(a == b) << fen << " " << text;
        EXPECT_EQ(plain, "");
        EXPECT_EQ(general, "!");
    }
}

// A move handed over with its colour apart reads as the text of letter and move.
TEST_F(MoveTest, ColourAndMoveReadAsTheirText) {
    // Covers blanks before, after and inside the move, empty text, both castling spellings, and
    // texts that name no square, such as "x" and "Z9".
    const char* texts[] = {"e4",   "Nf3",  " e4",    "e4  ", "  ",      "",    "O-O",  "0-0-0",
                           "exd6", "e8=Q", "axb8N+", "Nbd7", "Qh5xf7#", "--",  "e5!?", "Kxe2",
                           "x",    "Z9",   "e 4",    "h1",   "Nf3 ",    "e2e4"};
    const char* fens[] = {kStart, kPromote, kEp, kCastle, kKnights};
    for (const char* fen : fens)
        for (int32_t color : {1, 2, 0})
            for (const std::string move : texts) {
                // Decodes one text by either route on a newly loaded board. Colour 0 is joined as
                // "B", so the call with the colour apart must read 0 as Black too.
                const auto decode = [&](bool apart) {
                    Load(fen);
                    cpgnmove d;
                    d.Let_Board(line.Board);
                    d.Let_EPSquare(line.EP);
                    d.Let_CastlingFlags(line.Flags);
                    if (apart)
                        d.Let_PGNMove(color, move);
                    else
                        d.Let_PGNMove((color == 1 ? "W" : "B") + move);
                    // Numbers are turned into text so that one comparison covers every answer.
                    // `Get_PGNMove` is among them: the call with the colour apart must give back
                    // the letter and the move together.
                    return std::vector<std::string>{d.Get_PGNMove(),
                                                    d.Get_FromSquare(),
                                                    d.Get_ToSquare(),
                                                    d.Get_ErrorText(),
                                                    d.Get_PromoteTo(),
                                                    d.Get_Opinion(),
                                                    Fen(1),
                                                    std::to_string(d.Get_KingStatus()),
                                                    std::to_string(d.Get_MoveKind())};
                };
                EXPECT_EQ(decode(true), decode(false))
                    << fen << " " << color << " '" << move << "'";
            }
}

// One decoder given move after move answers each as a fresh decoder does, whatever the
// moves before it found, failed on or wrote: texts, squares named oddly, glyphs.
TEST_F(MoveTest, AReusedDecoderAnswersAsAFreshOne) {
    const char* texts[] = {"e4",  "Nf3",  "exd6", "ed",   "e8=Q", "Nbd7", "Z9",
                           "e 4", "E4",   "h8",   "a1",   "O-O",  "Kxe2", "Qh5+!",
                           "nul", "e2e4", "Nxe5", "h1=N", "dxe6", "Ng1f3"};
    const char* fens[] = {kStart, kPromote, kEp, kCastle, kKnights};
    std::mt19937 rng(20261231);
    // Colour 0 means something else here than in the test before: the text already carries its
    // letter and goes through the call with one argument.
    const auto answers = [&](cpgnmove& d, const char* fen, int32_t color, const std::string& text) {
        Load(fen);
        d.Let_Board(line.Board);
        d.Let_PlayMove(false);
        d.Let_EPSquare(line.EP);
        d.Let_CastlingFlags(line.Flags);
        if (color)
            d.Let_PGNMove(color, text);
        else
            d.Let_PGNMove(text);
        // The text is read again further down, after this first reading, and both must be the
        // same.
        const std::string first = d.Get_PGNMove();
        return std::vector<std::string>{first,
                                        d.Get_PGNMove(),
                                        d.Get_FromSquare(),
                                        d.Get_ToSquare(),
                                        d.Get_ErrorText(),
                                        d.Get_PromoteTo(),
                                        d.Get_Opinion(),
                                        std::to_string(d.Get_KingStatus()),
                                        std::to_string(d.Get_MoveKind())};
    };
    // Lives through all 600 rounds and so carries whatever the earlier texts left behind; `fresh`
    // below is made anew in each round as the measure.
    cpgnmove reused;
    for (int n = 0; n < 600; ++n) {
        const char* fen = fens[rng() % std::size(fens)];
        const int32_t color = static_cast<int32_t>(rng() % 3);
        const std::string text = (color       ? ""
                                  : rng() % 2 ? "W"
                                              : "B") +
                                 std::string(texts[rng() % std::size(texts)]);
        cpgnmove fresh;
        const auto expected = answers(fresh, fen, color, text);
        // Checks the fresh decoder first, so that the comparison below does not rest on two
        // equally wrong texts. For colour 0 nothing is put in front, as `text` already begins with
        // the letter.
        ASSERT_EQ(expected[0], (color == 0 ? "" : color == 1 ? "W" : "B") + text);
        ASSERT_EQ(expected[1], expected[0]);
        ASSERT_EQ(answers(reused, fen, color, text), expected)
            << fen << " " << color << " " << text;
    }
}

// Rights and an e.p. square owed (as a move record keeps them) decode as the setters' own,
// whatever was owed or set before them: the last one given counts.
TEST_F(MoveTest, OwedRightsAndSquareDecodeAsTheSettersOwn) {
    const char* texts[] = {"O-O", "O-O-O", "exd6", "e4", "Ke2", "Rxa8"};
    // The last position has the rights "Kq", the exact opposite of the "Qk" that may be owed
    // beforehand. Old rights left in force would allow the wrong castling and refuse the right
    // one.
    const char* fens[] = {kCastle, kEp, kStart, "r3k2r/8/8/8/8/8/8/R3K2R b Kq -"};
    std::mt19937 rng(20270102);
    // Leaves board, rights and e.p. square to the caller, since the way they are handed over is
    // what differs. The answers include both values read back, not just the move they led to.
    const auto answers = [&](cpgnmove& d, const std::string& text) {
        d.Let_PGNMove(text);
        return std::vector<std::string>{d.Get_FromSquare(), d.Get_ToSquare(),
                                        d.Get_ErrorText(),  std::to_string(d.Get_MoveKind()),
                                        d.Get_EPSquare(),   d.Get_CastlingFlags()};
    };
    // Both decoders last for all rounds, so what was owed or set in one round is still there when
    // the next begins.
    cpgnmove set, owed;
    // Found, not played: both decode the same men.
    set.Let_PlayMove(false);
    owed.Let_PlayMove(false);
    for (int n = 0; n < 300; ++n) {
        Load(fens[rng() % std::size(fens)]);
        const std::string text =
            (rng() % 2 ? "W" : "B") + std::string(texts[rng() % std::size(texts)]);
        set.Let_Board(line.Board);
        owed.Let_Board(line.Board);
        // Rights and squares owed earlier are left behind by those owed or set after them.
        for (int k = static_cast<int>(rng() % 3); k > 0; --k) {
            ShortText ep, flags;
            ep.assign_or_dash(rng() % 2 ? "e3" : "");
            flags.assign_rights(rng() % 2 ? "Qk" : "");
            owed.OweEPSquareAndFlags(ep, flags);
        }
        set.Let_EPSquare(line.EP);
        set.Let_CastlingFlags(line.Flags);
        // Half the rounds end with the setters, which must override a pair still owed; the other
        // half owe the true pair last, which must override values set or owed before.
        if (rng() % 2) {
            owed.Let_EPSquare(line.EP);
            owed.Let_CastlingFlags(line.Flags);
        } else {
            ShortText ep, flags;
            ep.assign_or_dash(line.EP);
            flags.assign_rights(line.Flags);
            owed.OweEPSquareAndFlags(ep, flags);
        }
        // The decoders work on one board one after the other, which is fair only because neither
        // plays its move.
        ASSERT_EQ(answers(owed, text), answers(set, text))
            << line.EP << " " << line.Flags << " " << text;
    }
}

} // namespace
} // namespace chess::movetest
