// The box of men, the captured-men rows, the locks, the highlight, the board picture and
// the tables of a real game.
#include "common/cdebug.h"
#include "picture/picture.h"
#include "tablesfixture.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

using namespace table;
using tabletest::Face;
using tabletest::Px;

// The expected geometry is not written down as numbers: for every case a probe label measures the
// "Q", and the twelve man labels, the clear label and the box must agree with it. Captions follow
// the chess font's string, while the tags keep the standard letters, so a man is still identified
// when the font shows another character.
TEST(BoxOfMen, CaptionsTagsAndSizes) {
    struct Case {
        bool chessCases;
        const char* fontString;
        int32_t manSize;
        const char* captions;
    };
    // The font string gives one character per man in the order KQRBNPkqrbnp. With "kqrbnplwtvmo"
    // the label at index 6, whose tag is "k", shows "l"; with "KQRB" the labels 4 to 11 show
    // nothing but are still sized and placed.
    const Case cases[] = {
        {true, "kqrbnplwtvmo", 18, "kqrbnplwtvmo"},
        {false, "KQRBNPkqrbnp", 18, "KQRBNPkqrbnp"},
        {false, "KQRBNPkqrbnp", 12, "KQRBNPkqrbnp"},
        {true, "kqrbnplwtvmo", 30, "kqrbnplwtvmo"},
        {false, "KQRB", 18, "KQRB"}, // the later men get empty captions, tags all the same
    };
    const std::string men = "KQRBNPkqrbnp";
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fontString << " " << k.manSize);
        Face face(k.chessCases);
        if (k.chessCases && !tabletest::ChessCasesAvailable()) GTEST_SKIP() << "no Chess Cases";
        face.tbl->Get_ChessFont()->Let_FontString(k.fontString);
        CTblBox& box = *face.tbl->Get_TblBox();
        box.Let_ManSize(k.manSize);
        EXPECT_EQ(box.Get_ManSize(), k.manSize);

        // The man cell: "Q" in the chess font at the man size, as a bordered label fits it.
        ui::Label probe(face.kBox, "probe");
        // The probe takes over the border and alignment of a real man label, because the border
        // counts in the fitted size. AutoSize stays off while font and size change, and goes on
        // again before the caption that is to be measured.
        probe.CopyFrom(face.kBoxLabel[0]);
        probe.SetAutoSize(false);
        probe.SetFontName(face.tbl->Get_ChessFont()->Get_Font()->Name());
        probe.SetFontSize(float(k.manSize));
        probe.SetAutoSize(true);
        probe.SetCaption("Q");
        // A cell is square: the rounded height of the probe serves as width and height of the man
        // labels. The unrounded width is kept apart because the clear label is as wide as the "Q"
        // itself, not as a cell.
        const float cell = std::round(probe.Height()), wq = probe.Width();

        const std::string captions = k.captions;
        for (int16_t i = 0; i < 12; ++i) {
            ui::Label& l = face.kBoxLabel[i];
            // The size check comes before substr, which throws std::out_of_range once the start
            // lies beyond the end; with "KQRB" that would happen from index 5 on.
            EXPECT_EQ(l.Caption(), i < int(captions.size()) ? captions.substr(i, 1) : "") << i;
            EXPECT_EQ(l.Tag(), men.substr(i, 1));
            EXPECT_EQ(l.FontName(), face.tbl->Get_ChessFont()->Get_Font()->Name());
            EXPECT_FLOAT_EQ(l.Width(), cell);
            EXPECT_FLOAT_EQ(l.Height(), cell);
            EXPECT_FLOAT_EQ(l.Left(), i < 6 ? 0 : cell);
            // White's men fill the left column and Black's the right one, six rows under the clear
            // label. Index 7, the Black queen, lies at left = cell and top = clear label height +
            // 1 * cell.
            EXPECT_FLOAT_EQ(l.Top(), face.kBoxClearLabel.Height() + (i % 6) * cell);
            EXPECT_TRUE(l.Visible());
        }
        EXPECT_FLOAT_EQ(face.kBoxClearLabel.Left(), 0);
        EXPECT_FLOAT_EQ(face.kBoxClearLabel.Top(), 0);
        EXPECT_FLOAT_EQ(face.kBoxClearLabel.Width(), wq);
        EXPECT_EQ(face.kBoxClearLabel.Tag(), "");
        EXPECT_FLOAT_EQ(face.kBox.Width(), 2 * cell);
        EXPECT_FLOAT_EQ(face.kBox.Height(), face.kBoxClearLabel.Height() + 6 * cell);
    }
}

// A new font name on the chess font object does not reach the labels by itself; they take it over
// when the man size is set.
TEST(BoxOfMen, KeepsTheOldFaceUntilTheNextManSize) {
    Face face;
    CTblBox& box = *face.tbl->Get_TblBox();
    box.Let_ManSize(18);
    face.tbl->Get_ChessFont()->Get_Font()->SetName("Arial");
    EXPECT_EQ(face.kBoxLabel[0].FontName(), "Courier New");
    // The size is the same as before, so the setter must do its work even for an unchanged value;
    // a shortcut for equal sizes would leave the old font on the labels.
    box.Let_ManSize(18);
    EXPECT_EQ(face.kBoxLabel[0].FontName(), face.tbl->Get_ChessFont()->Get_Font()->Name());
    // Valid indexes are 0 to 11; the first one past the end gives a null pointer instead of a
    // label.
    EXPECT_EQ(box.Get_kBoxSquare(12), nullptr);
    EXPECT_EQ(box.Get_kBoxSquare(11), &face.kBoxLabel[11]);
}

// The rows are worked out from the board image alone, as the men missing from a full set, not from
// the moves played. Label 0 shows the missing White men and label 1 the Black ones.
TEST(CapturedMen, Captions) {
    // Board images from a1 to h8; the font string maps every man to its own letter.
    const std::string start = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";
    // A square's index in the image is (rank - 1) * 8 + file, with file a as 0. So g1 is 6, a2 is
    // 8 and f8 is 56 + 5 = 61.
    std::string lostNPPb = start;
    lostNPPb[6] = ' ';     // g1 knight
    lostNPPb[8 + 0] = ' '; // a2, b2 pawns
    lostNPPb[8 + 1] = ' ';
    lostNPPb[56 + 5] = ' '; // f8 bishop
    std::string lostPawns = start;
    lostPawns[8 + 3] = lostPawns[8 + 4] = ' ';
    std::string noKing = start;
    noKing[4] = ' ';
    std::string promoted = start;
    // Index 24 is a4. White now has seven pawns and two queens: the extra queen is not set against
    // the missing pawn, so the expected caption still shows one "P" and an empty row of pieces.
    promoted[8] = ' ';  // the a-pawn went
    promoted[24] = 'Q'; // and came back as a second queen

    struct Case {
        std::string image;
        int32_t orientation;
        const char* white;
        const char* black;
    };
    // A caption has one row for pieces and one for pawns, parted by a line break that stays when
    // just one of them is filled; with nothing missing the caption is wholly empty. Orientation 1
    // puts White's pieces above the pawns and Black's below them, and orientation 2 swaps both:
    // the same image gives "N\r\nPP" and then "PP\r\nN".
    const Case cases[] = {
        {start, 1, "", ""},
        {lostNPPb, 1, "N\r\nPP", "\r\nb"},
        {lostNPPb, 2, "PP\r\nN", "b\r\n"},
        {lostPawns, 1, "\r\nPP", ""},
        {noKing, 1, "K\r\n", ""},
        {promoted, 1, "\r\nP", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << k.orientation << " white " << k.white);
        Face face;
        // The orientation is set before the men are drawn, since the order of the rows depends on
        // it.
        face.game->Let_Orientation(k.orientation);
        face.model().Let_BoardImage(k.image);
        CTblCaptured& taken = *face.tbl->Get_TblTaken();
        taken.DrawCapturedMen(face.model());
        EXPECT_EQ(face.kTakenLabel[0].Caption(), k.white);
        EXPECT_EQ(face.kTakenLabel[1].Caption(), k.black);
    }
}

TEST(CapturedMen, FontCharactersLoadingClearAndSize) {
    Face face(true);
    if (!tabletest::ChessCasesAvailable()) GTEST_SKIP() << "no Chess Cases";
    face.start();
    // The image keeps the standard letters; just the captions go through the font. The g1 knight
    // and the f8 bishop are missing. N is at position 4 and b at position 9 of KQRBNPkqrbnp, which
    // in the font string are "n" and "v".
    std::string image = "RNBQKB RPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqk nr";
    face.model().Let_BoardImage(image);
    CTblCaptured& taken = *face.tbl->Get_TblTaken();
    taken.DrawCapturedMen(face.model());
    EXPECT_EQ(face.kTakenLabel[0].Caption(), "n\r\n"); // the White knight in the font
    EXPECT_EQ(face.kTakenLabel[1].Caption(), "\r\nv"); // the Black bishop

    // Not while a PGN text loads; the next call after it brings the rows up to date.
    face.game->loading = true;
    face.model().Let_BoardImage("RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr");
    taken.DrawCapturedMen(face.model());
    EXPECT_EQ(face.kTakenLabel[0].Caption(), "n\r\n");
    face.game->loading = false;
    // The image was replaced while loading was on, yet the captions changed nothing then. This
    // call finds a full set of men and empties the row.
    taken.DrawCapturedMen(face.model());
    EXPECT_EQ(face.kTakenLabel[0].Caption(), "");

    // The rows are filled again first, otherwise Clear would have nothing to remove and the two
    // checks below would pass without it.
    face.model().Let_BoardImage(image);
    taken.DrawCapturedMen(face.model());
    taken.Clear();
    EXPECT_EQ(face.kTakenLabel[0].Caption(), "");
    EXPECT_EQ(face.kTakenLabel[1].Caption(), "");

    // Man size: both labels take the box of the sample rows in the chess font.
    taken.Let_ManSize(18);
    ui::Label probe(face.kTable, "probe");
    probe.SetFontName("Chess Cases");
    probe.SetFontSize(18);
    probe.SetAutoSize(true);
    // The sample is the fullest case, eight men in both rows, so the label's size depends on font
    // and man size but not on how many men are missing at the moment.
    probe.SetCaption("kqrrbbnn\r\npppppppp");
    for (int16_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(face.kTakenLabel[i].Width(), std::round(probe.Width()));
        EXPECT_FLOAT_EQ(face.kTakenLabel[i].Height(), std::round(probe.Height()));
        EXPECT_EQ(face.kTakenLabel[i].FontName(), "Chess Cases");
    }
    // Setting the man size measures and sizes the labels again, and must not bring hidden rows
    // back into view.
    taken.Let_Visible(false);
    taken.Let_ManSize(20);
    EXPECT_FALSE(face.kTakenLabel[0].Visible());
    EXPECT_FALSE(face.kTakenLabel[1].Visible());
}

// The two locks are independent, and the board is enabled only when neither is set. Switching
// display updates off delays the effect on the control, but the lock values are still stored.
TEST(BoardLocks, EnableAndDisableTheBoard) {
    struct Step {
        char lock; // 'G' game lock, 'L' line lock, 'D' display updates off
        bool value;
        bool enabled;
    };
    // In the fifth case both locks are set with updates off, so the board stays enabled. The game
    // lock goes again unseen; when updates return, the line lock still holds and the board is
    // disabled until that is released too.
    const std::vector<std::vector<Step>> cases = {
        {{'G', true, false}, {'L', false, false}, {'G', false, true}},
        {{'L', true, false}, {'G', false, false}, {'L', false, true}},
        {{'G', true, false}, {'L', true, false}, {'G', false, false}, {'L', false, true}},
        {{'L', false, true}, {'G', false, true}},
        // Without display updates the board is left as it is; on again, it shows the locks.
        {{'D', true, true},
         {'L', true, true},
         {'G', true, true},
         {'G', false, true},
         {'D', false, false},
         {'L', false, true}},
        {{'L', true, false}, {'D', true, false}, {'L', false, false}, {'D', false, true}},
        {{'D', true, true}, {'G', true, true}, {'D', false, false}, {'G', false, true}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // A new face for every case keeps a lock or a display setting of one case from reaching
        // the next.
        Face face;
        face.start();
        for (size_t i = 0; i < cases[c].size(); ++i) {
            const Step& s = cases[c][i];
            if (s.lock == 'G')
                face.board().Let_GameLocked(s.value);
            else if (s.lock == 'L')
                face.board().Let_LineLocked(s.value);
            else
                face.tbl->Let_DisplayOff(s.value);
            EXPECT_EQ(face.kBoard.Enabled(), s.enabled) << "case " << c << " step " << i;
            // The square is checked through its effective state, which takes in the board that
            // contains it.
            EXPECT_EQ(face.square(36).EffectivelyEnabled(), s.enabled);
        }
    }
    // A locked board takes no drag from its squares.
    Face face;
    face.form.Show();
    face.start();
    int drops = 0;
    // The handler sits on the target square, so the counter rises only when a drop is really
    // delivered. The same drag is made twice, locked and unlocked, which shows that the lock alone
    // made the difference.
    face.square(1).OnDragDrop = [&](ui::Control&, float, float) { ++drops; };
    face.board().Let_GameLocked(true);
    ui::test::DragDrop(face.square(9), face.square(1));
    EXPECT_EQ(drops, 0);
    face.board().Let_GameLocked(false);
    ui::test::DragDrop(face.square(9), face.square(1));
    EXPECT_EQ(drops, 1);
}

TEST(BoardTable, HighlightColoursAndDefaults) {
    Face face;
    CTblBoard& b = face.board();
    // These are the values of a new board table, so they are read before start() sets its own
    // colours.
    EXPECT_EQ(b.Get_ManSize(), 18);
    EXPECT_EQ(b.Get_BoardColor(), 0xFFFFFF);
    EXPECT_EQ(b.Get_LabelColor(), 0xFFFFFF);
    EXPECT_EQ(b.Get_HighlightColor(), 0);
    EXPECT_FALSE(b.Get_HighlightMoves());
    EXPECT_EQ(b.Get_Module(), "CTblBoard");
    face.start();
    EXPECT_EQ(face.kBoard.BackColor(), ui::RGB(128, 0, 0));
    EXPECT_EQ(face.kRankLabel[3].ForeColor(), ui::RGB(255, 255, 255));

    // The scripted game hands these two squares to the model's board when the table asks it to
    // highlight the current move. Squares count from 1, so e2 is 1 * 8 + 5 = 13 and e4 is 3 * 8 +
    // 5 = 29.
    face.game->from = "e2";
    face.game->to = "e4";
    b.Let_HighlightMoves(true);
    EXPECT_EQ(face.square(13).BackColor(), 0x80FF80); // e2
    EXPECT_EQ(face.square(29).BackColor(), 0x80FF80); // e4
    // With highlighting on, a new colour shows at once on the squares already marked, without a
    // further move or layout.
    b.Let_HighlightColor(0x0000FF);
    EXPECT_EQ(face.square(29).BackColor(), 0x0000FF);
    b.Let_HighlightMoves(false);
    EXPECT_EQ(face.square(13).BackColor(), 0xFFFFFF);
    EXPECT_EQ(face.square(29).BackColor(), 0xFFFFFF);

    // No current line: stored, nothing else.
    face.game->hasLine = false;
    b.Let_HighlightMoves(true);
    EXPECT_TRUE(b.Get_HighlightMoves());
    EXPECT_EQ(face.square(29).BackColor(), 0xFFFFFF);
}

TEST(BoardTable, OrientationThroughTheGame) {
    Face face;
    face.start();
    // The h8 rook, index 63, is missing, so the turn has a row of captured men to rearrange. No
    // call to DrawCapturedMen follows: the change of orientation has to redraw the rows itself.
    std::string image = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbn ";
    face.model().Let_BoardImage(image);
    face.board().Let_Orientation(2);
    EXPECT_EQ(face.board().Get_Orientation(), 2);
    EXPECT_EQ(face.tbl->Get_Orientation(), 2);
    EXPECT_EQ(face.kTakenLabel[1].Caption(), "r\r\n");
    // h1 at the top left, "1" at the top, "h" at the left.
    EXPECT_LT(face.square(8).Left(), face.square(1).Left());
    EXPECT_LT(face.square(8).Top(), face.square(64).Top());
    EXPECT_LT(face.kRankLabel[7].Top(), face.kRankLabel[0].Top());
    EXPECT_LT(face.kFileLabel[7].Left(), face.kFileLabel[0].Left());
    // With Black's side at the bottom, the missing Black men stand above the board. Their caption
    // "r\r\n" has the pieces first, which leaves the row for pawns next to the board.
    EXPECT_LT(face.kTakenLabel[1].Top(), face.kBoard.Top());
}

TEST(BoardPicture, SizeOfTheCapture) {
    Face face(true);
    face.form.Show();
    face.start();
    // Men are put on and taken off by square name, with no moves played. The pawns and the knight
    // merely change squares; only the d7 pawn goes without a replacement, so the rows show a
    // single Black pawn.
    face.model().SetStartingPosition();
    face.model().Let_ANMan("e4", "P");
    face.model().Let_ANMan("e2", "");
    face.model().Let_ANMan("c5", "p");
    face.model().Let_ANMan("c7", "");
    face.model().Let_ANMan("f3", "N");
    face.model().Let_ANMan("g1", "");
    face.model().Let_ANMan("d7", "");
    face.tbl->Get_TblTaken()->DrawCapturedMen(face.model());
    ui::DoEvents();

    // The twips per pixel are read after the face exists, because its constructor sets them.
    const float px = Px(), py = tabletest::PxY();
    struct Case {
        bool taken, shown;
    };
    // A board picture without the rows does not depend on whether they are shown, so that pair is
    // tried once. Asking for the rows while they are hidden is the special case handled below.
    for (Case k : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "taken " << k.taken << " shown " << k.shown);
        face.tbl->Let_ShowCapturedMen(k.shown);
        ui::Picture p = face.board().Picture(k.taken);
        ASSERT_FALSE(p.Empty());
        // The width is that of the board in all three cases; just the height switches between
        // board and table. Twips become pixels by division: at 15 twips a pixel, 6000 twips would
        // give 400.
        EXPECT_EQ(p.PixelWidth(), int32_t(std::lround(face.kBoard.Width() / px)));
        float h = k.taken ? face.kTable.Height() : face.kBoard.Height();
        EXPECT_EQ(p.PixelHeight(), int32_t(std::lround(h / py)));
        // With the rows hidden the table is as high as the board, and ShrinkTable in the fixture
        // adds three pixels to it, which the picture then includes.
        if (k.taken && !k.shown) { // the board and the table's three bottom pixels
            EXPECT_EQ(p.PixelHeight(), int32_t(std::lround(face.kBoard.Height() / py)) + 3);
        }
    }
    face.tbl->Let_ShowCapturedMen(true);
    ui::DoEvents();
    // The process id in the name keeps test runs at the same time from writing to one file.
    auto out = std::filesystem::temp_directory_path() /
               ("tables_board_" + std::to_string(getpid()) + ".png");
    picture::SavePictureFile(face.board().Picture(true), out.string());
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_TRUE(
        ui::test::SavePng(face.kTable, (std::filesystem::temp_directory_path() /
                                        ("tables_table_" + std::to_string(getpid()) + ".png"))
                                           .string()));
}

TEST(GameTables, TheGameCreatesAndDrivesItsTables) {
    Face face(true, true, true);
    // The table root was moved into the game, which now owns it. The address did not change, so
    // the face's plain pointer must equal the one the game returns.
    ASSERT_EQ(face.cgame->Get_tbl(), face.tbl);
    EXPECT_EQ(face.tbl->Get_Game() != nullptr, true);
    face.start();
    // The box of men and the move list take turns: setup mode shows the box and hides the list,
    // play mode does the reverse.
    face.cgame->Let_GameMode(chess::pqxgmSetup);
    EXPECT_TRUE(face.kBox.Visible());
    EXPECT_FALSE(face.kMoveGrid.Visible());
    face.cgame->Let_GameMode(chess::pqxgmPlay);
    EXPECT_FALSE(face.kBox.Visible());
    EXPECT_TRUE(face.kMoveGrid.Visible());

    face.cgame->SetStartingPosition();
    const std::string font = face.tbl->Get_ChessFont()->Get_FontString();
    // The expected captions are asked of the chess font, so the check holds with "Chess Cases" and
    // without it. Square 5 is e1, 61 is e8 and 28 is d4, which is empty at the start.
    EXPECT_EQ(face.square(5).Caption(), face.tbl->Get_ChessFont()->Get_FontCharacter("K"));
    EXPECT_EQ(face.square(61).Caption(), face.tbl->Get_ChessFont()->Get_FontCharacter("k"));
    EXPECT_EQ(face.square(28).Caption(), "");

    // One lock on the game has to reach two tables: the board is disabled, while the comment box
    // becomes read-only.
    face.cgame->Let_Locked(true);
    EXPECT_FALSE(face.kBoard.Enabled());
    EXPECT_TRUE(face.kComment.Locked());
    face.cgame->Let_Locked(false);
    EXPECT_TRUE(face.kBoard.Enabled());
    EXPECT_FALSE(face.kComment.Locked());

    face.cgame->Let_Orientation(chess::pqxwbcBlack);
    EXPECT_EQ(face.tbl->Get_Orientation(), 2);
    EXPECT_LT(face.square(8).Left(), face.square(1).Left());
}

namespace {

// Turns every reported error into one line of text, "module.routine number", so that a test can
// compare a whole run of reports in order. The two arguments without a name are left out of the
// text.
struct Recorder : common::IPGNControlAbend {
    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t,
                         int32_t number, const std::string&) override {
        errors.push_back(module + "." + routine + " " + std::to_string(number));
    }
    std::vector<std::string> errors;
};

} // namespace

// No control is bound here, so the calls that need one fail with 91, and an index past the end
// gives 9. Errors are reported to the tracer and not thrown at the caller; what a setter stored
// before it failed stays stored.
TEST(UnboundTables, ErrorsAreReportedAndEarlierStepsStay) {
    ui::StartApp();
    common::cdebug tracer;
    Recorder recorder;
    tracer.SetAbendNotify(&recorder);
    tabletest::GameControl game;
    ctbl tbl(&tracer);
    game.tbl = &tbl;
    tbl.Initialize(&game);

    tbl.DrawControl();
    // An ASSERT, since the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_EQ(recorder.errors[0], "ctbl.DrawControl 91");

    CTblBoard& board = *tbl.Get_TblBoard();
    board.Let_ManSize(30);
    EXPECT_EQ(board.Get_ManSize(), 18); // fails before it stores
    board.Let_BoardColor(0x123456);
    EXPECT_EQ(board.Get_BoardColor(), 0x123456); // stored, then fails
    board.Let_GameLocked(true);
    EXPECT_TRUE(board.Get_GameLocked());
    EXPECT_EQ(board.Get_kRankLabel(8), nullptr);
    CTblComments& comments = *tbl.Get_TblComments();
    EXPECT_EQ(comments.Get_Comment(), "");
    EXPECT_EQ(tbl.Get_TblTaken()->Get_kTakenLabel(2), nullptr);
    tbl.Get_TblTaken()->Clear(); // ignores its errors without a report
    // The whole list is compared, so order and count matter too. Clear and the plain getters leave
    // no entry.
    const std::vector<std::string> expected = {
        "ctbl.DrawControl 91",
        "CTblBoard.Let_ManSize 91",
        "CTblBoard.Let_BoardColor 91",
        "CTblBoard.Let_GameLocked 91",
        "CTblBoard.Get_kRankLabel 9",
        "CTblComments.Get_Comment 91",
        "CTblCaptured.Get_kTakenLabel 9",
    };
    EXPECT_EQ(recorder.errors, expected);
    EXPECT_TRUE(board.Picture(false).Empty());
}

// The second argument leaves out the box, as in the viewer, and the table root then returns null
// for it. The face checks for that null before it binds or sizes the box.
TEST(ViewerTables, NoBoxAndNoHeaderTexts) {
    Face face(false, false);
    EXPECT_EQ(face.tbl->Get_TblBox(), nullptr);
    EXPECT_EQ(face.kMoveGrid.TextMatrix(0, 1), "");
    // CellFontBold speaks of the current cell, so row and column are set first. The header cell is
    // bold although it has no text.
    face.kMoveGrid.SetRow(0);
    face.kMoveGrid.SetCol(1);
    EXPECT_TRUE(face.kMoveGrid.CellFontBold());
    face.start();
    face.tbl->Let_ShowChessBox(true); // stored, no effect on the layout
    EXPECT_TRUE(face.tbl->Get_ShowChessBox());
    EXPECT_FLOAT_EQ(face.tbl->Get_TableWidth(), face.kBoard.Width());
    // The viewer's man size: the squares only, no layout.
    float left = face.square(2).Left();
    face.board().Let_OldManSize(30);
    EXPECT_EQ(face.board().Get_ManSize(), 30);
    EXPECT_GT(face.square(1).Width(), face.square(2).Left() - left);
    EXPECT_FLOAT_EQ(face.square(2).Left(), left);
}

TEST(BoardTable, LabelColourMeasuresAgainWithoutPlacing) {
    Face face;
    face.start();
    // Both values come from a finished layout, where the label is wider than its text needs.
    float fileLeft = face.kFileLabel[3].Left(), wide = face.kFileLabel[3].Width();
    face.board().Let_LabelColor(ui::RGB(0, 0, 255));
    for (int16_t i = 0; i < 8; ++i) {
        EXPECT_EQ(face.kRankLabel[i].ForeColor(), ui::RGB(0, 0, 255));
        EXPECT_EQ(face.kFileLabel[i].ForeColor(), ui::RGB(0, 0, 255));
    }
    EXPECT_FLOAT_EQ(face.kFileLabel[3].Left(), fileLeft);
    EXPECT_LT(face.kFileLabel[3].Width(), wide); // the narrow measured width until a layout
    // A full layout gives the label its former width again, so the narrow state lasts only until
    // the next drawing.
    face.tbl->DrawControl();
    EXPECT_FLOAT_EQ(face.kFileLabel[3].Width(), wide);
}

TEST(BadManSizes, ReportedAndTheFaceStillLaidOut) {
    Face face;
    Recorder recorder;
    // The face builds its table root without a tracer of its own, so the errors arrive at the
    // shared fallback. The recorder is attached before start(), and the list at the end therefore
    // also shows that a normal start reports nothing.
    common::cdebug::Fallback().SetAbendNotify(&recorder);
    face.start();
    const float side = face.square(1).Width();
    // The count is taken after start(), which runs a layout of its own. Each of the three bad
    // sizes must still lead to exactly one ShrinkTable call, hence + 3 below.
    int shrinks = face.game->shrinkCalls;
    face.board().Let_ManSize(0);
    EXPECT_EQ(face.board().Get_ManSize(), 0);
    EXPECT_TRUE(face.kBoard.Visible());
    EXPECT_FLOAT_EQ(face.square(1).Width(), side); // the squares keep their size
    face.tbl->Get_TblBox()->Let_ManSize(-3);
    EXPECT_EQ(face.tbl->Get_TblBox()->Get_ManSize(), -3);
    face.tbl->Get_TblTaken()->Let_ManSize(-1);
    EXPECT_EQ(face.game->shrinkCalls, shrinks + 3);
    // The fallback is shared and outlives this test, while the recorder is a local object; it has
    // to be detached before it goes out of scope.
    common::cdebug::Fallback().SetAbendNotify(nullptr);
    const std::vector<std::string> expected = {
        "CTblBoard.size_board_squares 380", "CTblBox.do_resize 380", "CTblCaptured.do_resize 380"};
    EXPECT_EQ(recorder.errors, expected);
}
