/*
 * Checks how one square of the board reports its place, its man and its judged moves, and how it
 * paints a bound label. Squares come from the board by index 1 to 64 or by name, and they share
 * state with it: setting a man marks the board changed, and men of one kind, of either colour,
 * share a single man object. A square takes up that object only when its eligible squares are
 * asked for, so several tests make that call just for its effect. The bound-board tests count
 * label writes to tell a skipped paint from a repeated one.
 */
#include "board_fixture.h"

#include "chess/cmanbase.h"

namespace chess::testing {
namespace {

using CSquareTest = BoardTest;

// Squares are numbered along the ranks from a1, so index = (rank - 1) * 8 + file: e4 is 3 * 8 + 5
// = 29.
TEST_F(CSquareTest, CoordinatesNamesAndColours) {
    struct Case {
        int32_t index, file, rank;
        const char *fileText, *rankText, *name;
        int32_t color;
    } cases[] = {
        {1, 1, 1, "a", "1", "a1", kDarkSquareColor},
        {8, 8, 1, "h", "1", "h1", kLightSquareColor},
        {9, 1, 2, "a", "2", "a2", kLightSquareColor},
        {29, 5, 4, "e", "4", "e4", kLightSquareColor},
        {57, 1, 8, "a", "8", "a8", kLightSquareColor},
        {64, 8, 8, "h", "8", "h8", kDarkSquareColor},
    };
    for (const Case& c : cases) {
        csquare& s = *board->Get_IXSquare(c.index);
        EXPECT_EQ(s.Get_File(), c.file);
        EXPECT_EQ(s.Get_Rank(), c.rank);
        EXPECT_EQ(s.Get_ANFile(), c.fileText);
        EXPECT_EQ(s.Get_ANRank(), c.rankText);
        EXPECT_EQ(s.Get_ANSquare(), c.name);
        EXPECT_EQ(s.Get_SquareColor(), c.color);
        // The board works out the colour from the name alone, and both answers must agree.
        EXPECT_EQ(s.Get_SquareColor(), board->norm_square_color(c.name));
        EXPECT_EQ(s.Get_Board(), board.get());
    }
    EXPECT_EQ(board->Get_IXSquare(12)->Get_Module(), "csquare(12)");
}

// An empty square still has a man text, one blank with code 32, while its piece text is empty.
TEST_F(CSquareTest, EmptySquareAnswersNothing) {
    csquare& e4 = Sq("e4");
    EXPECT_EQ(e4.Get_Man(), " ");
    EXPECT_EQ(e4.Get_AscMan(), 32);
    EXPECT_EQ(e4.Get_Piece(), "");
    EXPECT_EQ(e4.Get_ManColor(), 0);
    EXPECT_EQ(e4.Get_EligibleSquares(), "");
    EXPECT_EQ(e4.Get_PathToKing("e8"), "");
    EXPECT_FALSE(e4.Get_KingInCheckRadial());
    EXPECT_EQ(e4.Get_ManObject(), nullptr);
}

// An old text is never taken for the answer to a move from an empty square.
TEST_F(CSquareTest, MoveFromAnEmptySquareClearsTheOldResult) {
    Place("Ng1");
    EXPECT_EQ(Judge("g1", "f3"), std::make_pair(std::string("Nf3"), int32_t{mtStandard}));
    board->Let_ANMan("g1", "");
    EXPECT_EQ(Judge("g1", "f3"), std::make_pair(std::string(""), int32_t{mtNone}));
}

TEST_F(CSquareTest, ManObjectFollowsTheKindOfMan) {
    csquare& d4 = Sq("d4");
    d4.Let_Man("Q");
    EXPECT_EQ(d4.Get_Man(), "Q");
    EXPECT_EQ(d4.Get_Piece(), "Q");
    EXPECT_EQ(d4.Get_ManColor(), 1);
    // Called for its effect: it attaches the man object that the next line reads.
    d4.Get_EligibleSquares();
    EXPECT_EQ(d4.Get_ManObject(), board->Get_Queen());
    d4.Let_Man("q"); // colour alone: same object
    EXPECT_EQ(d4.Get_ManObject(), board->Get_Queen());
    EXPECT_EQ(d4.Get_Piece(), "Q");
    EXPECT_EQ(d4.Get_ManColor(), 2);
    d4.Let_Man("r");
    // A change of kind drops the old object at once; the rook's is attached only by the next call
    // for eligible squares.
    EXPECT_EQ(d4.Get_ManObject(), nullptr);
    d4.Get_EligibleSquares();
    EXPECT_EQ(d4.Get_ManObject(), board->Get_Rook());
    d4.Let_Man(" ");
    EXPECT_EQ(d4.Get_ManObject(), nullptr);
    EXPECT_EQ(d4.Get_EligibleSquares(), "");
    EXPECT_EQ(d4.Get_ManObject(), nullptr);
}

// A code sets the man text to its character; the man object is that of the letter, for any
// colour, and none for a code that is no man.
TEST_F(CSquareTest, ManCodesGiveTheirCharacterAndTheirKindOfMan) {
    // The text comes from the low byte of the code, while the code itself is kept whole: 'k' + 256
    // is 363, reads back as 363 and shows "k".
    struct Case {
        int32_t code;
        std::string man;
        ichessman* object;
    } cases[] = {
        {'K', "K", board->Get_King()},
        {'k' + 256, "k", board->Get_King()},
        {'n', "n", board->Get_Knight()},
        {'P', "P", board->Get_Pawn()},
        {200, std::string(1, '\xC8'), nullptr},
        {0, std::string(1, '\0'), nullptr},
        {'x', "x", nullptr},
        {' ' + 256, " ", nullptr},
    };
    csquare& d4 = Sq("d4");
    for (const Case& c : cases) {
        // Each code is set once over a queen, where a leftover object would show, and once over
        // itself, where nothing changes.
        for (int32_t before : {int32_t{'Q'}, c.code}) {
            d4.UpdateMan(before, false);
            d4.Get_EligibleSquares();
            d4.UpdateMan(c.code, false);
            EXPECT_EQ(d4.Get_Man(), c.man) << c.code;
            EXPECT_EQ(d4.Get_AscMan(), c.code);
            d4.Get_EligibleSquares();
            EXPECT_EQ(d4.Get_ManObject(), c.object) << c.code << " after " << before;
        }
    }
}

// The captions kept through a board's update are what each font says of the man, for codes
// past the kept ones, for more men than are kept and for a second font alike.
TEST(FontCaptionsTest, KeptCaptionsAreTheFontsOwn) {
    struct EchoFont : ichessfont {
        std::string Get_FontCharacter(const std::string& man) override { return "<" + man + ">"; }
    } echo;
    LetterFont letters;
    // Some codes share a low byte, such as -1 with 255 and 0 with 256, and must still get the
    // right caption.
    std::vector<int32_t> codes = {-1, 0, 32, 127, 128, 200, 255, 256, 'k' + 256, 300};
    for (int32_t c = 'A'; c <= 'z'; c += 3)
        codes.push_back(c);
    FontCaptions captions;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < codes.size(); ++i) {
            // The second pass shifts the choice of font by one: code 127, at i = 3, asks the
            // letter font first and the echo font next. A caption kept for one font must not
            // answer for the other.
            ichessfont* font = (i + pass) % 4 == 3 ? static_cast<ichessfont*>(&letters) : &echo;
            const std::string man = common::TrimBlanks(std::string(1, static_cast<char>(codes[i])));
            EXPECT_EQ(captions.Of(font, codes[i]), font->Get_FontCharacter(man))
                << codes[i] << " pass " << pass;
        }
}

// Both knights are judged through one object, so g1's text must survive the judging of b1.
TEST_F(CSquareTest, SharedManObjectKeepsEachSquaresResult) {
    Place("Nb1 Ng1");
    EXPECT_EQ(Judge("g1", "f3").first, "Nf3");
    EXPECT_EQ(Judge("b1", "c3").first, "Nc3");
    EXPECT_EQ(Sq("g1").Get_ShortMove(), "Nf3");
    EXPECT_EQ(Sq("g1").Get_ManObject(), Sq("b1").Get_ManObject());
}

TEST_F(CSquareTest, SettingAManMarksTheBoardChanged) {
    // Drawing the image clears the changed flag, so the flag seen later can come only from setting
    // the man.
    board->Get_BoardImage();
    EXPECT_FALSE(board->Get_Changed());
    Sq("a1").Let_Man(" R ");
    EXPECT_TRUE(board->Get_Changed());
    EXPECT_EQ(board->Get_ANMan("a1"), "R");
}

TEST_F(BoundBoardTest, UpdateManPaintsOnlyWhenShownAndChanged) {
    csquare& e4 = Sq("e4");
    e4.UpdateMan('Q', false);
    EXPECT_EQ(e4.Get_Man(), "Q");
    EXPECT_EQ(e4.Get_AscMan(), 'Q');
    EXPECT_EQ(Label("e4").Caption, "");
    // The man is already 'Q' here, yet the label has not shown it, so an unchanged man alone must
    // not stop the paint.
    e4.UpdateMan('Q', true);
    EXPECT_EQ(Label("e4").Caption, "q");
    int writes = Label("e4").CaptionWrites;
    e4.UpdateMan('Q', true);
    EXPECT_EQ(Label("e4").CaptionWrites, writes);
}

// Setting the flag leaves the label alone; the colour changes on the update, and a second update
// writes nothing.
TEST_F(BoundBoardTest, HighlightFlagPaintsOnlyOnUpdate) {
    csquare& c3 = Sq("c3");
    c3.Let_HighlightSquare(true);
    EXPECT_EQ(Label("c3").BackColor, kDarkSquareColor);
    c3.UpdateHighlight();
    EXPECT_EQ(Label("c3").BackColor, tbl.Board.HighlightColor);
    int writes = Label("c3").BackColorWrites;
    c3.UpdateHighlight();
    EXPECT_EQ(Label("c3").BackColorWrites, writes);
}

TEST_F(BoundBoardTest, BindingALabelEmptiesTheSquare) {
    Place("Qd4");
    board->Get_BoardImage();
    RecordingLabel other;
    // The label carries the index of its square: d4 is 3 * 8 + 4 = 28.
    other.Index = 28;
    Sq("d4").Let_SquareControl(&other);
    EXPECT_EQ(board->Get_ANMan("d4"), "");
    EXPECT_TRUE(board->Get_Changed());
    EXPECT_EQ(other.BackColor, kDarkSquareColor);
    EXPECT_EQ(other.Caption, "");
}

TEST_F(CSquareTest, ReleaseLetsGoOfTheManObjectsBoard) {
    Place("Qd4");
    // The queen must be attached first, or she would have no board to let go of.
    Sq("d4").Get_EligibleSquares();
    auto* queen = static_cast<cmanbase*>(board->Get_Queen());
    EXPECT_EQ(queen->Get_Board(), board.get());
    Sq("d4").FreeObjects();
    EXPECT_EQ(queen->Get_Board(), nullptr);
    EXPECT_EQ(Sq("d4").Get_Board(), nullptr);
}

} // namespace
} // namespace chess::testing
