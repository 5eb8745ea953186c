// The New Game dialog driven as a user would, on a FEN record and through the record's own
// Edit with a game line.
#include "controls/quillpad/dialogs/fnewgame.h"

#include "chess/cfen.h"
#include "chess/ichesscontrol.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "ui/testing.h"

#include <climits>
#include <functional>

namespace quillpad {
namespace {

using namespace quillpad::testing;

// The fields of a FEN record in one brace list, used both as input and as expectation. fullMoves
// is one less than the move number the dialog shows: 9 appears as "10".
struct Record {
    int32_t setup, color;
    std::string ep, castling;
    int32_t fullMoves, clock;
};

chess::cfen MakeFen(const Record& r) {
    chess::cfen fen;
    fen.Let_BoardSetup(r.setup);
    fen.Let_ColorToMove(r.color);
    fen.Let_EPSquare(r.ep);
    fen.Let_CastlingFlags(r.castling);
    fen.Let_FullMoves(r.fullMoves);
    fen.Let_FiftyMoveClock(r.clock);
    return fen;
}

// EXPECT rather than ASSERT, so one wrong field does not hide the others.
void ExpectRecord(chess::cfen& fen, const Record& r) {
    EXPECT_EQ(fen.Get_BoardSetup(), r.setup);
    EXPECT_EQ(fen.Get_ColorToMove(), r.color);
    EXPECT_EQ(fen.Get_EPSquare(), r.ep);
    EXPECT_EQ(fen.Get_CastlingFlags(), r.castling);
    EXPECT_EQ(fen.Get_FullMoves(), r.fullMoves);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), r.clock);
}

// The entries in list order, the "--" for "no square" included, so index 1 is the first real
// square.
std::vector<std::string> EPList(fnewgame& d) {
    std::vector<std::string> items;
    for (int32_t i = 0; i < d.kEPSquare.ListCount(); ++i)
        items.push_back(d.kEPSquare.List(i));
    return items;
}

// One digit per box in the order White O-O, White O-O-O, Black O-O, Black O-O-O: the flags "Kq"
// read as "1001".
std::string Ticks(fnewgame& d) {
    std::string s;
    for (ui::CheckBox* c : {&d.kWhiteCanOO, &d.kWhiteCanOOO, &d.kBlackCanOO, &d.kBlackCanOOO})
        s += c->Value() == ui::vbChecked ? '1' : '0';
    return s;
}

// Gives the control the focus and lets the focus events run.
void Focus(ui::Control& c) {
    // Focus events may be delivered through the event loop, so they are run here before the caller
    // looks at their effects.
    c.SetFocus();
    ui::DoEvents();
}

// Keeps the dialog as a member, so that a test can still question its getters after Edit has
// returned and the window is gone.
class NewGame : public testing::DialogTest {
protected:
    // Runs the dialog on fen; steps act once it is up and must close it.
    void Run(chess::cfen& fen, std::function<void(fnewgame&)> steps, bool onTop = false) {
        // The steps are queued before Edit, because Edit does not return until the dialog is
        // closed.
        WhenShown<fnewgame>(dialog, steps);
        dialog.Edit(fen, onTop);
    }
    fnewgame dialog;
};

TEST_F(NewGame, StartupPositionShowsTheDefaultsAndContinueWritesThem) {
    // Every field but the setup differs from the defaults, so the checks below prove that a
    // startup position ignores them.
    chess::cfen fen = MakeFen({0, 2, "e3", "K", 9, 3});
    Run(fen, [](fnewgame& d) {
        EXPECT_EQ(d.Caption(), "New Game");
        EXPECT_FALSE(d.ControlBox());
        EXPECT_FALSE(d.MinButton());
        EXPECT_FALSE(d.MaxButton());
        EXPECT_FLOAT_EQ(d.ScaleWidth(), 4635);
        EXPECT_FLOAT_EQ(d.ScaleHeight(), 3360);
        EXPECT_EQ(d.kBoardSetupFrame.Caption(), "Initial Board Setup");
        EXPECT_EQ(d.kBoardSetup[0].Caption(), "Startup position");
        EXPECT_EQ(d.kBoardSetup[1].Caption(), "Manual setup");
        EXPECT_EQ(d.kColorToMoveFrame.Caption(), "Color to Move");
        EXPECT_EQ(d.kColorToMove[1].Caption(), "White");
        EXPECT_EQ(d.kColorToMove[2].Caption(), "Black");
        EXPECT_EQ(d.kEPSquareFrame.Caption(), "En Passant Square");
        EXPECT_EQ(d.kCastlingFrame.Caption(), "Castling");
        EXPECT_EQ(d.kWhiteCanOO.Caption(), "White Can O-O");
        EXPECT_EQ(d.kWhiteCanOOO.Caption(), "White Can O-O-O");
        EXPECT_EQ(d.kBlackCanOO.Caption(), "Black Can O-O");
        EXPECT_EQ(d.kBlackCanOOO.Caption(), "Black Can O-O-O");
        EXPECT_EQ(d.kFirstMoveNumberLabel.Caption(), "1st Move number");
        EXPECT_EQ(d.kFiftyMoveClockLabel.Caption(), "50-move clock");
        EXPECT_EQ(d.kFirstMoveNumberLabel.BorderStyle(), 0);
        EXPECT_EQ(d.kFiftyMoveClockLabel.Alignment(), ui::vbRightJustify);
        EXPECT_EQ(d.kDoneButton.Caption(), "Continue");
        EXPECT_TRUE(d.kDoneButton.Default());
        EXPECT_EQ(d.kCancelButton.Caption(), "Cancel");
        EXPECT_FALSE(d.kCancelButton.Visible());
        // Centred on the screen.
        EXPECT_NEAR(d.Left(), (ui::Screen().Width() - d.Width()) / 2, 15);
        // 15 twips are one pixel at 96 dpi, which leaves room for rounding to whole pixels.
        EXPECT_NEAR(d.Top(), (ui::Screen().Height() - d.Height()) / 2, 15);

        EXPECT_TRUE(d.kBoardSetup[0].Value());
        EXPECT_TRUE(d.kColorToMove[1].Value());
        EXPECT_EQ(d.kEPSquare.Text(), "--");
        EXPECT_EQ(Ticks(d), "1111");
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "1");
        EXPECT_EQ(d.kFiftyMoveClock.Text(), "0");
        // The list type is spelled out because pointers to different control classes would not
        // deduce to one common type.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.kColorToMoveFrame, &d.kColorToMove[1], &d.kColorToMove[2], &d.kEPSquare,
                 &d.kWhiteCanOO, &d.kBlackCanOOO, &d.kFirstMoveNumber, &d.kFiftyMoveClock,
                 &d.kFiftyMoveClockLabel})
            EXPECT_FALSE(c->Enabled()) << c->Name();
        EXPECT_TRUE(d.kBoardSetup[1].Enabled());
        EXPECT_TRUE(d.kDoneButton.Enabled());
        Click(d.kDoneButton);
    });
    // The shown defaults reach the record in its own terms: "--" becomes an empty square and move
    // number 1 becomes 0 full moves.
    ExpectRecord(fen, {0, 1, "", "KQkq", 0, 0});
    EXPECT_FALSE(dialog.Get_Cancelled());
    // The form is unloaded by now, yet the getter on the next line still answers, as it does not
    // depend on the window.
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(dialog.Get_CastlingFlags(), "KQkq");
}

TEST_F(NewGame, ManualSetupShowsTheRecordAndTakesTheUsersChanges) {
    chess::cfen fen = MakeFen({1, 2, "e3", "Kq", 9, 3});
    Run(fen, [](fnewgame& d) {
        EXPECT_TRUE(d.kBoardSetup[1].Value());
        EXPECT_TRUE(d.kColorToMove[2].Value());
        // With Black to move the possible squares lie on the third rank, behind a white pawn that
        // has just made its double step.
        EXPECT_EQ(EPList(d),
                  (std::vector<std::string>{"--", "a3", "b3", "c3", "d3", "e3", "f3", "g3", "h3"}));
        EXPECT_EQ(d.kEPSquare.Text(), "e3");
        EXPECT_EQ(Ticks(d), "1001");
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "10");
        EXPECT_EQ(d.kFiftyMoveClock.Text(), "3");
        EXPECT_TRUE(d.kFiftyMoveClock.Enabled());
        EXPECT_TRUE(d.kEPSquare.Enabled());
        // The user takes Black's long castling away, gives White's short one back ...
        Click(d.kBlackCanOOO);
        // The ticks go from "1001" to "1000" with the click above and to "1100" with this one,
        // hence "KQ" in the record.
        Click(d.kWhiteCanOOO);
        // Index 0 is "--", so index 3 is "c3".
        d.kEPSquare.SetListIndex(3);
        // ... and types the numbers: focus selects the whole text, so typing replaces it.
        Focus(d.kFirstMoveNumber);
        Type(d.kFirstMoveNumber, "24");
        Focus(d.kFiftyMoveClock);
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "24");
        Type(d.kFiftyMoveClock, "7");
        // Return presses the default button while the clock box still has the focus, so Continue
        // itself has to pick up the 7.
        PressKey(d.kFiftyMoveClock, ui::vbKeyReturn);
    });
    // Move number 24 is stored as 23 full moves.
    ExpectRecord(fen, {1, 2, "c3", "KQ", 23, 7});
    EXPECT_EQ(dialog.Get_FirstMoveNumber(), 24);
}

// The square must fit the side to move: third rank for Black, sixth for White. Upper case and
// surrounding spaces are accepted, while a square outside the list, such as e6 with Black to move,
// shows "--" and is written as empty.
TEST_F(NewGame, EnPassantSquareSelection) {
    struct Case {
        int32_t color;
        std::string ep, shown, written;
    } cases[] = {
        {2, "e3", "e3", "e3"}, {2, "E3", "e3", "e3"}, {2, " d3 ", "d3", "d3"},
        {2, "e6", "--", ""},   {1, "zz", "--", ""},   {1, "h6", "h6", "h6"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no selection carries over from the one before.
        fnewgame d;
        chess::cfen fen = MakeFen({1, c.color, c.ep, "-", 0, 0});
        WhenShown<fnewgame>(d, [&](fnewgame& f) {
            EXPECT_EQ(f.kEPSquare.Text(), c.shown) << c.ep;
            Click(f.kDoneButton);
        });
        d.Edit(fen, false);
        EXPECT_EQ(fen.Get_EPSquare(), c.written) << c.ep;
    }
}

TEST_F(NewGame, AnotherColourRefillsTheListAndStartupDiscardsEdits) {
    chess::cfen fen = MakeFen({1, 2, "e3", "Kq", 9, 3});
    Run(fen, [](fnewgame& d) {
        // White to move needs the sixth rank, so the list is filled anew. The old e3 is not in it,
        // and the selection falls back to "--" at index 0.
        Click(d.kColorToMove[1]);
        EXPECT_EQ(d.Get_ColorToMove(), 1);
        EXPECT_EQ(EPList(d).back(), "h6");
        EXPECT_EQ(d.kEPSquare.ListIndex(), 0);
        Click(d.kWhiteCanOOO);
        // Going back to the startup position throws away the edits: the ticks stood at "1101" and
        // return to "1111".
        Click(d.kBoardSetup[0]);
        EXPECT_EQ(d.Get_BoardSetup(), 0);
        EXPECT_EQ(Ticks(d), "1111");
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "1");
        EXPECT_EQ(d.kFiftyMoveClock.Text(), "0");
        EXPECT_FALSE(d.kWhiteCanOO.Enabled());
        // Manual setup enables the boxes again but does not bring back the record's first values:
        // the move number stays 1 instead of the 10 shown at opening.
        Click(d.kBoardSetup[1]);
        EXPECT_TRUE(d.kWhiteCanOO.Enabled());
        EXPECT_TRUE(d.kColorToMove[1].Value());
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "1");
        Click(d.kDoneButton);
    });
    ExpectRecord(fen, {1, 1, "", "KQkq", 0, 0});
}

// The flags come out in the fixed order K, Q, k, q whatever the order given. Repeated letters
// count once and unknown ones are dropped, so "xQQ" gives "Q"; no flag at all gives "-".
TEST_F(NewGame, CastlingText) {
    struct Case {
        std::string given, text;
    } cases[] = {{"qK", "Kq"}, {"kK", "Kk"}, {"", "-"}, {"-", "-"}, {"KQkq", "KQkq"}, {"xQQ", "Q"}};
    for (const Case& c : cases) {
        fnewgame d;
        // Setter and getter are used without opening the window, so the flags must not depend on
        // the check boxes being loaded.
        d.Let_CastlingFlags(c.given);
        EXPECT_EQ(d.Get_CastlingFlags(), c.text) << c.given;
    }
    // No ticked box gives "-".
    chess::cfen fen = MakeFen({1, 1, "", "Kk", 0, 0});
    // "Kk" opens as "1010"; the two clicks clear both ticks.
    Run(fen, [](fnewgame& d) {
        Click(d.kWhiteCanOO);
        Click(d.kBlackCanOO);
        Click(d.kDoneButton);
    });
    EXPECT_EQ(fen.Get_CastlingFlags(), "-");
}

TEST_F(NewGame, NumberBoxesTakeDigitsAndAFullStop) {
    chess::cfen fen = MakeFen({1, 1, "", "KQkq", 4, 2});
    Run(fen, [](fnewgame& d) {
        Focus(d.kFirstMoveNumber);
        // Four full moves show as "5", so a selection of one character is the whole text.
        EXPECT_EQ(d.kFirstMoveNumber.SelLength(), 1);
        // The letters, the minus and the space are refused. "1", "2" and "." replace the selected
        // "5" and fill the box, so the last 5 finds no room.
        Type(d.kFirstMoveNumber, "a- 1x2.5");
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "12."); // three characters at most
        // Escape puts the member back.
        PressKey(d.kFirstMoveNumber, ui::vbKeyEscape);
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "5");
        EXPECT_TRUE(d.Visible());
        // Leaving and coming back selects the whole text again, so the typing that follows
        // replaces the "5".
        Focus(d.kFiftyMoveClock);
        Focus(d.kFirstMoveNumber);
        Type(d.kFirstMoveNumber, "2.5");
        Focus(d.kFiftyMoveClock); // focus loss reads the box
        // 2.5 lies halfway and is rounded to the even 2.
        EXPECT_EQ(d.Get_FirstMoveNumber(), 2);
        // Getting the focus has selected the whole "2", so one Backspace empties the box.
        PressKey(d.kFiftyMoveClock, ui::vbKeyBack);
        EXPECT_EQ(d.kFiftyMoveClock.Text(), "");
        Focus(d.kFirstMoveNumber);
        // An empty box reads as 0, and leaving it writes that number back as text.
        EXPECT_EQ(d.kFiftyMoveClock.Text(), "0");
        Type(d.kFirstMoveNumber, "0");
        Focus(d.kFiftyMoveClock);
        // The 0 typed is raised to the smallest move number, 1, which the record holds as 0 full
        // moves.
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "1");
        Click(d.kDoneButton);
    });
    ExpectRecord(fen, {1, 1, "", "KQkq", 0, 0});
}

TEST_F(NewGame, ContinueAppliesTheLimitsOfTheBoxes) {
    // Enter while the emptied box still has the focus: no focus loss has run.
    chess::cfen fen = MakeFen({1, 1, "", "KQkq", 9, 5});
    Run(fen, [](fnewgame& d) {
        Focus(d.kFirstMoveNumber);
        // The box opens with "10", all of it selected by the focus, so a single Backspace clears
        // it.
        PressKey(d.kFirstMoveNumber, ui::vbKeyBack);
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "");
        PressKey(d.kFirstMoveNumber, ui::vbKeyReturn);
    });
    // Continue reads the empty box as 0 and lifts it to 1, the same result that leaving the box
    // would give.
    EXPECT_EQ(dialog.Get_FirstMoveNumber(), 1);
    EXPECT_EQ(fen.Get_FullMoves(), 0);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), 5);
}

TEST_F(NewGame, NumberReading) {
    struct Case {
        std::string text;
        int32_t value;
    } cases[] = {{"", 0},
                 {".", 0},
                 {"2.5", 2},
                 {"3.5", 4},
                 {"0.5", 0},
                 {"12a", 12},
                 {"1.2.3", 1},
                 {"-5", 0},
                 {" 7", 0},
                 {"99999999999", INT32_MAX},
                 {"2147483647", INT32_MAX},
                 {"2147483646.5", 2147483646},
                 {std::string(400, '9'), INT32_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(fnewgame::NumberBoxValue(c.text), c.value) << c.text;
    fnewgame d;
    // The setters apply the lower limits too, without a window being open.
    d.Let_FirstMoveNumber(0);
    EXPECT_EQ(d.Get_FirstMoveNumber(), 1);
    d.Let_FiftyMoveClock(-3);
    EXPECT_EQ(d.Get_FiftyMoveClock(), 0);
}

TEST_F(NewGame, AlwaysOnTopFollowsTheFlag) {
    for (bool onTop : {true, false}) {
        fnewgame d;
        chess::cfen fen;
        // Starts from the opposite state, so the check fails if Edit leaves the flag alone.
        d.SetAlwaysOnTop(!onTop);
        WhenShown<fnewgame>(d, [onTop](fnewgame& f) {
            EXPECT_EQ(f.AlwaysOnTop(), onTop);
            Click(f.kDoneButton);
        });
        d.Edit(fen, onTop);
    }
}

// A game line and its game as the FEN record's Edit sees them; the control makes the
// dialog under test.
struct Line : chess::igameline,
              chess::igame,
              chess::ichesscontrol,
              std::enable_shared_from_this<Line> {
    std::string castling = "KQkq", ep;
    int32_t setup = 0, color = 1, number = 1;
    // What the next dialog is to be driven with; a test sets it before each call of Edit.
    std::function<void(fnewgame&)> steps;
    std::shared_ptr<chess::CBoard> Get_Board() override { return nullptr; }
    // One object plays line, game and control. shared_from_this needs a shared_ptr that already
    // owns the object, so a Line has to be made with make_shared; on a plain local one this would
    // throw std::bad_weak_ptr.
    std::shared_ptr<chess::igame> Get_Game() override { return shared_from_this(); }
    bool Get_IsCurrent() override { return true; }
    std::string Get_CastlingFlags() override { return castling; }
    void Let_CastlingFlags(const std::string& f) override { castling = f; }
    void StrikeCastlingFlag(const std::string&) override {}
    std::string Get_EPSquare() override { return ep; }
    void Let_EPSquare(const std::string& s) override { ep = s; }
    int32_t Get_BoardSetup() override { return setup; }
    int32_t Get_FirstMoveColor() override { return color; }
    int32_t Get_FirstMoveNumber() override { return number; }
    bool Get_PGNLoading() override { return false; }
    bool Get_AlwaysOnTop() override { return false; }
    chess::ichesscontrol* Get_AXControl() override { return this; }
    std::shared_ptr<chess::igameline> GamelineKeyToObject(const std::string&) override {
        return nullptr;
    }
    std::string Get_ChessFontName() override { return "Chess Cases"; }
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override {
        auto d = std::make_unique<fnewgame>();
        // The queued steps hold a reference to the dialog. It stays valid when the unique_ptr is
        // returned, because only the pointer moves and the dialog keeps its address. The steps are
        // copied, so giving the line new ones later affects only later dialogs.
        WhenShown<fnewgame>(*d, steps);
        return d;
    }
};

// Tab goes through the dialog in the order of its design, entering each group of options
// at the chosen one.
TEST_F(NewGame, TabFollowsTheDesignsOrder) {
    chess::cfen fen = MakeFen({1, 1, "", "KQkq", 0, 0});
    std::vector<std::string> order;
    Run(fen, [&](fnewgame& d) {
        Focus(d.kBoardSetup[1]);
        // The round has ten stops, so eleven presses also show that Tab wraps from the Continue
        // button back to the first group and goes on from there.
        for (int i = 0; i < 11; ++i) {
            ui::test::TypedKey(ui::vbKeyTab);
            ui::Control* c = d.ActiveControl();
            // Elements of a control array share one name, so their index is added to tell them
            // apart: "kColorToMove1".
            order.push_back(c ? c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : "")
                              : "-");
        }
        Click(d.kDoneButton);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"kColorToMove1", "kEPSquare", "kWhiteCanOO",
                                               "kWhiteCanOOO", "kBlackCanOO", "kBlackCanOOO",
                                               "kFirstMoveNumber", "kFiftyMoveClock", "kDoneButton",
                                               "kBoardSetup1", "kColorToMove1"}));
}

TEST_F(NewGame, CancelLeavesTheRecordUntouched) {
    auto line = std::make_shared<Line>();
    // The values are chosen so that a pass through the dialog would change them: no flags would
    // become "-", " e3 " would lose its spaces, and the full moves of -1 would rise to 0. Only an
    // untouched record keeps them.
    line->setup = 1;
    line->color = 2;
    line->castling = "";
    line->ep = " e3 ";
    line->number = 0; // a full-move field of -1
    line->steps = [](fnewgame& d) {
        // Edits, then Cancel (the hidden button).
        Click(d.kBoardSetup[0]);
        // The button is invisible, so its click is raised through its value instead of the mouse.
        d.kCancelButton.SetValue(true);
    };
    chess::cfen fen;
    // The line has no fifty-move clock, so an out-of-range one is put into the record directly.
    fen.Let_FiftyMoveClock(-4);
    fen.Edit(*line);
    EXPECT_EQ(fen.Get_BoardSetup(), 1);
    EXPECT_EQ(fen.Get_ColorToMove(), 2);
    EXPECT_EQ(fen.Get_CastlingFlags(), "");
    EXPECT_EQ(fen.Get_EPSquare(), " e3 ");
    EXPECT_EQ(fen.Get_FullMoves(), -1);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), -4);

    // Continue through the same road writes the dialog's values.
    line->steps = [](fnewgame& d) {
        // Move number 0 is below the limit, so the box opens with 1.
        EXPECT_EQ(d.kFirstMoveNumber.Text(), "1");
        Click(d.kDoneButton);
    };
    fen.Edit(*line);
    EXPECT_EQ(fen.Get_CastlingFlags(), "-");
    EXPECT_EQ(fen.Get_EPSquare(), "e3");
    EXPECT_EQ(fen.Get_FullMoves(), 0);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), 0);

    // Esc outside the number boxes leaves it as Cancel does, typed as a user types it.
    line->steps = [](fnewgame& d) {
        Click(d.kBoardSetup[0]);
        Focus(d.kBoardSetup[0]);
        ui::test::TypedKey(ui::vbKeyEscape);
        // Closes the dialog if Esc has failed, so the test ends with failed comparisons below
        // instead of waiting in a modal window.
        if (d.Visible()) Click(d.kDoneButton); // Esc did nothing
    };
    // Continue has written 0 above, so the out-of-range clock must be set again for this run.
    fen.Let_FiftyMoveClock(-4);
    fen.Edit(*line);
    EXPECT_EQ(fen.Get_BoardSetup(), 1);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), -4);

    // A close box the window manager draws on the dialog anyway leaves it as Cancel does,
    // the values staying as they were given.
    line->steps = [](fnewgame& d) {
        Click(d.kBoardSetup[0]);
        ui::test::CloseWindow(d);
    };
    // The clock needs no new value here, as the Esc run is expected to have left it at -4.
    fen.Edit(*line);
    EXPECT_EQ(fen.Get_BoardSetup(), 1);
    EXPECT_EQ(fen.Get_ColorToMove(), 2);
    EXPECT_EQ(fen.Get_CastlingFlags(), "");
    EXPECT_EQ(fen.Get_EPSquare(), " e3 ");
    EXPECT_EQ(fen.Get_FullMoves(), -1);
    EXPECT_EQ(fen.Get_FiftyMoveClock(), -4);
}

} // namespace
} // namespace quillpad
