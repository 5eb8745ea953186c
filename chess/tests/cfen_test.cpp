#include "chess/cfen.h"

#include "chess/ichesscontrol.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/inewgamedialog.h"
#include "chess/testing/startline.h"

#include <gtest/gtest.h>

namespace chess {
namespace {

// The image starts at a1 and runs a to h, rank by rank, up to h8, with a space for each empty
// square: 16 + 32 + 16 = 64 characters. FEN lists rank 8 first, so the ranks come in the opposite
// order to kStartBoard.
const std::string kStartImage = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";
const std::string kStartBoard = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

struct RoundTrip {
    const char* fen; // bare FEN as read
    // 1 is White and 2 is Black.
    int32_t color;
    // A "-" in the text is stored as an empty string, and an empty string is written back as "-".
    const char* castling; // as stored
    const char* ep;
    int32_t clock, full;
};

class FenRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(FenRoundTrip, ReadsValuesAndWritesTheSameTag) {
    const RoundTrip& c = GetParam();
    // Both the bare text and the tag must read alike, and either way Get_FENString writes the tag
    // form.
    for (std::string text : {std::string(c.fen), "[FEN \"" + std::string(c.fen) + "\"]"}) {
        cfen fen;
        fen.Let_FENString(text);
        // The text is added to the failure message because one parameter covers two input forms.
        EXPECT_EQ(fen.Get_ErrorText(), "") << text;
        EXPECT_EQ(fen.Get_ColorToMove(), c.color);
        EXPECT_EQ(fen.Get_CastlingFlags(), c.castling);
        EXPECT_EQ(fen.Get_EPSquare(), c.ep);
        EXPECT_EQ(fen.Get_FiftyMoveClock(), c.clock);
        EXPECT_EQ(fen.Get_FullMoves(), c.full);
        EXPECT_EQ(fen.Get_B64Board().size(), 64u);
        EXPECT_EQ(fen.Get_FENString(), "[FEN \"" + std::string(c.fen) + "\"]");
        // The image converts back to the same board field.
        cfen other;
        other.Let_B64Board(fen.Get_B64Board());
        EXPECT_EQ(other.Get_FENBoard(), fen.Get_FENBoard());
    }
}

// The rows cover more than legal play. "Qk" has to come back in the order it was given, not sorted
// into KQkq order, and a board without kings is accepted. The pair 12 and 40 would show the two
// counters being swapped.
INSTANTIATE_TEST_SUITE_P(
    Positions, FenRoundTrip,
    ::testing::Values(RoundTrip{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0", 1,
                                "KQkq", "", 0, 0},
                      RoundTrip{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 0", 2,
                                "KQkq", "e3", 0, 0},
                      RoundTrip{"r3k2r/8/8/8/8/8/8/R3K2R b Kq - 12 40", 2, "Kq", "", 12, 40},
                      RoundTrip{"r3k2r/8/8/8/8/8/8/R3K2R w Qk - 0 5", 1, "Qk", "", 0, 5},
                      RoundTrip{"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30", 1, "", "d6", 0, 30},
                      RoundTrip{"8/8/8/8/8/8/8/8 w - - 0 0", 1, "", "", 0, 0}));

TEST(Fen, StartTagGivesStartImage) {
    cfen fen;
    fen.Let_FENString("[FEN \"" + kStartBoard + " w KQkq - 0 0\"]");
    EXPECT_EQ(fen.Get_B64Board(), kStartImage);
    EXPECT_EQ(fen.Get_FENBoard(), kStartBoard);
}

TEST(Fen, NewCodecAndSetStartingPosition) {
    cfen fen;
    EXPECT_EQ(fen.Get_FENBoard(), "8/8/8/8/8/8/8/8");
    EXPECT_EQ(fen.Get_B64Board(), std::string(64, ' '));
    // A codec that has read nothing writes "b" for the side to move, so White has to be set
    // explicitly.
    EXPECT_EQ(fen.Get_FENString(), "[FEN \"8/8/8/8/8/8/8/8 b - - 0 0\"]");
    fen.SetStartingPosition();
    EXPECT_EQ(fen.Get_FENString(), "[FEN \"" + kStartBoard + " w KQkq - 0 1\"]");
    // ClearBoard empties the squares and takes the move number from 1 back to 0, but the setup
    // flag must survive it.
    fen.Let_BoardSetup(1);
    fen.ClearBoard();
    EXPECT_EQ(fen.Get_B64Board(), std::string(64, ' '));
    EXPECT_EQ(fen.Get_BoardSetup(), 1);
    EXPECT_EQ(fen.Get_FullMoves(), 0);
}

TEST(Fen, MissingFieldsKeepTheirValuesAndBlanksRunTogether) {
    cfen fen;
    fen.Let_FiftyMoveClock(7);
    // Four fields are given, so the clock keeps the 7 set above. Capital "B" and "E6" are accepted
    // and read as 2 and "e6".
    fen.Let_FENString("4k3/8/8/8/8/8/8/4K3   B  kq   E6");
    EXPECT_EQ(fen.Get_ErrorText(), "");
    EXPECT_EQ(fen.Get_ColorToMove(), 2);
    EXPECT_EQ(fen.Get_CastlingFlags(), "kq");
    EXPECT_EQ(fen.Get_EPSquare(), "e6");
    EXPECT_EQ(fen.Get_FiftyMoveClock(), 7);
    fen.Let_FENString(kStartBoard + " w");
    // Only the board and side were replaced; "kq", "e6" and 7 are left over from the previous
    // text.
    EXPECT_EQ(fen.Get_FENString(), "[FEN \"" + kStartBoard + " w kq e6 7 0\"]");
    // An empty text changes nothing.
    fen.Let_FENString("");
    EXPECT_EQ(fen.Get_FENBoard(), kStartBoard);
    // A trailing "/" after rank 1 is tolerated.
    fen.Let_FENBoard(kStartBoard + "/");
    EXPECT_EQ(fen.Get_B64Board(), kStartImage);
    EXPECT_EQ(fen.Get_FENBoard(), kStartBoard);
}

TEST(Fen, EmptyBoardTextsStandForTheEmptyBoard) {
    cfen fen;
    fen.Let_FENBoard(kStartBoard);
    // The start board is loaded before each empty text, so that the clearing is visible. This
    // differs from Let_FENString, where an empty text leaves the position alone.
    fen.Let_B64Board("");
    EXPECT_EQ(fen.Get_FENBoard(), "8/8/8/8/8/8/8/8");
    fen.Let_FENBoard(kStartBoard);
    fen.Let_FENBoard("");
    EXPECT_EQ(fen.Get_B64Board(), std::string(64, ' '));
}

struct Malformed {
    const char* text;
    const char* error;
};

class FenMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(FenMalformed, IsRefusedWithItsReasonAndChangesNothing) {
    cfen fen;
    // The kings and the counters 3 and 9 differ from a new codec's values and from the rows below.
    // A row with a good board but a bad later field would therefore reveal a half-stored position.
    fen.Let_FENString("[FEN \"4k3/8/8/8/8/8/8/4K3 w - - 3 9\"]");
    const std::string before = fen.Get_FENString();
    fen.Let_FENString(GetParam().text);
    EXPECT_EQ(fen.Get_ErrorText(), GetParam().error);
    EXPECT_EQ(fen.Get_FENString(), before);
    EXPECT_EQ(fen.Get_B64Board().size(), 64u);
    // A good text afterwards clears the error.
    fen.Let_FENString(kStartBoard + " w KQkq - 0 0");
    EXPECT_EQ(fen.Get_ErrorText(), "");
}

// Messages are compared word for word, so a change of wording must be made here too. "RNBQKBN7" is
// 7 pieces plus 7 blanks, hence 14 squares. "3X4" would fill 8 squares, which leaves the letter as
// the only error. "KK" is refused as a repeat, "e4" for its rank and "i6" for its file.
// 99999999999 does not fit in an int32_t, whose maximum is 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, FenMalformed,
    ::testing::Values(
        Malformed{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBN7 w - - 0 0",
                  "FEN board: rank 1 has 14 squares, 8 expected"},
        Malformed{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/7 w - - 0 0",
                  "FEN board: rank 1 has 7 squares, 8 expected"},
        Malformed{"8/8/8/8/8/8/8 w - - 0 0", "FEN board: 7 ranks, 8 expected"},
        Malformed{"8/8/8/8/8/8/8/8/8 w - - 0 0", "FEN board: 9 ranks, 8 expected"},
        Malformed{"8/8/8/8/8/8/8/07 w - - 0 0", "FEN board: bad character \"0\""},
        Malformed{"8/8/8/8/8/8/8/9 w - - 0 0", "FEN board: bad character \"9\""},
        Malformed{"8/8/8/8/8/8/8/3X4 w - - 0 0", "FEN board: bad character \"X\""},
        Malformed{"8/8/8/8/8/8/8/8 white - - 0 0", "FEN side to move: \"white\", w or b expected"},
        Malformed{"8/8/8/8/8/8/8/8 x - - 0 0", "FEN side to move: \"x\", w or b expected"},
        Malformed{"8/8/8/8/8/8/8/8 w KX - 0 0", "FEN castling rights: \"KX\""},
        Malformed{"8/8/8/8/8/8/8/8 w KK - 0 0", "FEN castling rights: \"KK\""},
        Malformed{"8/8/8/8/8/8/8/8 w - e4 0 0", "FEN en passant square: \"e4\""},
        Malformed{"8/8/8/8/8/8/8/8 w - i6 0 0", "FEN en passant square: \"i6\""},
        Malformed{"8/8/8/8/8/8/8/8 w - - x 0", "FEN half-move clock: \"x\""},
        Malformed{"8/8/8/8/8/8/8/8 w - - -3 0", "FEN half-move clock: \"-3\""},
        Malformed{"8/8/8/8/8/8/8/8 w - - 0 99999999999", "FEN full-move number: \"99999999999\""},
        Malformed{"8/8/8/8/8/8/8/8 w - - 0 1 5", "FEN: 7 fields, at most 6 expected"},
        Malformed{"[FEN \"8/8/8/8/8/8/8/8 w - - 0 0\"", "FEN tag: no closing \"]\""},
        Malformed{"[Event \"8/8/8/8/8/8/8/8 w - - 0 0\"]", "FEN tag: not a FEN tag"},
        Malformed{"[FEN 8/8/8/8/8/8/8/8 w - - 0 0]",
                  "FEN tag: the value is not in double quotes"}));

TEST(Fen, TagWithExtraBlanksStillReads) {
    cfen fen;
    fen.Let_FENString("[FEN  \"" + kStartBoard + " w KQkq - 0 0\"]");
    EXPECT_EQ(fen.Get_ErrorText(), "");
    EXPECT_EQ(fen.Get_B64Board(), kStartImage);
    EXPECT_EQ(fen.Get_ColorToMove(), 1);
}

TEST(Fen, MalformedBoardImagesAreRefused) {
    cfen fen;
    fen.Let_B64Board(std::string(63, ' '));
    EXPECT_EQ(fen.Get_ErrorText(), "board image: 63 squares, 64 expected");
    // 63 blanks plus "x" make the full 64, so the length passes and the character itself is
    // refused.
    fen.Let_B64Board(std::string(63, ' ') + "x");
    EXPECT_EQ(fen.Get_ErrorText(), "board image: bad character \"x\"");
    EXPECT_EQ(fen.Get_B64Board(), std::string(64, ' '));
    EXPECT_EQ(fen.Get_FENBoard(), "8/8/8/8/8/8/8/8");
}

// The New Game dialog and the line it edits, scripted.
struct ScriptedDialog : inewgamedialog {
    int32_t shownFirstMove = 0;
    bool shownOnTop = false;
    int32_t answerFirstMove = 1;
    void Edit(cfen& fen, bool alwaysOnTop) override {
        // The codec's count is one below the number of the first move, so a count of 11 is shown
        // as 12.
        shownFirstMove = fen.Get_FullMoves() + 1;
        shownOnTop = alwaysOnTop;
    }
    int32_t Get_BoardSetup() override { return 1; }
    int32_t Get_ColorToMove() override { return 2; }
    std::string Get_CastlingFlags() override { return "-"; }
    std::string Get_EPSquare() override { return "e3"; }
    int32_t Get_FirstMoveNumber() override { return answerFirstMove; }
    int32_t Get_FiftyMoveClock() override { return 4; }
};

struct ScriptedControl : ichesscontrol {
    // Non-owning: the caller of NewNewGameDialog owns the dialog and may already have destroyed
    // it. After Edit, compare this with nullptr but don't dereference it.
    ScriptedDialog* last = nullptr;
    std::string Get_ChessFontName() override { return "Chess"; }
    std::unique_ptr<ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<inewgamedialog> NewNewGameDialog() override {
        auto d = std::make_unique<ScriptedDialog>();
        last = d.get();
        return d;
    }
};

struct ScriptedGame : igame {
    ScriptedControl control;
    bool Get_PGNLoading() override { return false; }
    bool Get_AlwaysOnTop() override { return true; }
    ichesscontrol* Get_AXControl() override { return &control; }
    std::shared_ptr<igameline> GamelineKeyToObject(const std::string&) override { return nullptr; }
};

struct ScriptedLine : testing::StartLine {
    ScriptedLine() { FirstMoveNumber = 12; }
    // Kept as the concrete type so that a test can reach control.last, which igame does not offer.
    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();
    std::shared_ptr<CBoard> Get_Board() override { return nullptr; }
    std::shared_ptr<igame> Get_Game() override { return game; }
};

TEST(Fen, EditShowsTheLineAndTakesTheDialogValues) {
    ScriptedLine line;
    cfen fen;
    fen.Let_FENBoard(kStartBoard);
    fen.Edit(line);
    ASSERT_NE(line.game->control.last, nullptr);
    EXPECT_EQ(fen.Get_BoardSetup(), 1);
    EXPECT_EQ(fen.Get_ColorToMove(), 2);
    // The dialog's "-" is stored as it stands, whereas reading "-" from a FEN text stores an empty
    // string. Both are written as "-".
    EXPECT_EQ(fen.Get_CastlingFlags(), "-");
    EXPECT_EQ(fen.Get_EPSquare(), "e3");
    // The dialog answers first move 1, which is stored as 1 - 1 = 0; the line's own 12 does not
    // remain.
    EXPECT_EQ(fen.Get_FullMoves(), 0);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), 4);
    EXPECT_EQ(fen.Get_FENBoard(), kStartBoard);
    EXPECT_EQ(fen.Get_FENString(), "[FEN \"" + kStartBoard + " b - e3 4 0\"]");
}

} // namespace
} // namespace chess
