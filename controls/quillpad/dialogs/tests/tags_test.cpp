// The PGN tag dialogs: the tag grid of a game, its value, name and result dialogs, driven by
// clicks and keys with scripted message boxes.
#include "controls/quillpad/dialogs/faddtag.h"
#include "controls/quillpad/dialogs/feditresult.h"
#include "controls/quillpad/dialogs/fedittag.h"
#include "controls/quillpad/dialogs/fedittags.h"

#include "chess/tests/game_fixture.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "controls/table/cmovelist.h"
#include "controls/table/imovelisthost.h"
#include "controls/table/testing/gridface.h"
#include "grid/gridmodel.h"
#include "pgn/cpgnfile.h"

namespace quillpad {
namespace {

using namespace quillpad::testing;
using Steps = std::function<void(ui::Form&)>;

// The face the editor's move lists draw on.
struct Face : chess::gametest::Tables, table::testing::GridFace {};

// Gives game lines table::CMovelist objects, which is what makes the static_cast to
// table::CMovelist in AResultTheGameDecidesOrAVariationIsRefused valid.
struct TagControl : chess::gametest::Control {
    std::shared_ptr<chess::imovelist> NewMovelist() override {
        return std::make_shared<table::CMovelist>();
    }
};

// A game with the editor's move lists and PGN file; the tag grid dialog registered.
class Tags : public DialogTest {
protected:
    // Wires the tracer and the PGN file into the control before the game is initialized with it,
    // then fills four tags. Event and White are among the seven leading tags; Annotator and
    // PlyCount follow them, which gives the nine entries of kStart. Tests later expect
    // Get_Changed() to be false, so nothing here may leave the tags or the game marked as changed.
    void SetUp() override {
        DialogTest::SetUp();
        tracer.SetAbendNotify(&abends);
        chess::BStatic::Tracer = &tracer;
        control.Tracer = &tracer;
        // The control shares the fixture's file, so tags() reads the same tags that the dialog
        // edits through the game.
        control.PGNFile = file;
        game = chess::CGame::Create(&tracer, std::make_unique<Face>());
        game->Initialize(&control);
        game->SetStartingPosition();
        game->Let_GameMode(chess::pqxgmPlay);
        tags().Let_TagValue("Event", "Club");
        tags().Let_TagValue("White", "Ann");
        tags().Let_TagValue("Annotator", "Bo");
        tags().Let_TagValue("PlyCount", "40");
        RegisterTagGridDialog();
    }
    // Drops the game while the control and tracer it was set up with still exist, then clears the
    // static tracer pointer, which would otherwise point into a destroyed fixture when the next
    // test starts.
    void TearDown() override {
        game->ClearGame();
        game.reset();
        chess::BStatic::Tracer = nullptr;
        // The streamed front() is evaluated when the check fails, that is with at least one call
        // recorded, so an empty list is not read.
        EXPECT_TRUE(abends.Calls.empty()) << abends.Calls.front();
        DialogTest::TearDown();
    }
    pgn::cpgntags& tags() { return file->Tags(); }
    // Splits a move into its from and to squares: "e2e4" becomes "e2" and "e4". The current line
    // is fetched again for every move, so moves go into a variation once one is current. A failed
    // ASSERT leaves Play but not the calling test.
    void Play(std::initializer_list<const char*> moves) {
        for (std::string m : moves)
            ASSERT_EQ(game->Get_CurrentGameLine()->MovePiece(m.substr(0, 2), m.substr(2, 2), "", "",
                                                             "", 0),
                      0)
                << m;
    }
    // Runs the tag grid dialog in edit mode through the game; steps get the dialog.
    void EditTags(std::function<void(fedittags&)> steps) {
        // The steps are registered before ShowPGNTags opens the dialog and run while it is up.
        // They must close it themselves, after which EditTags returns and the test can check what
        // was written.
        WhenShown("fedittags", [steps](ui::Form& f) { steps(static_cast<fedittags&>(f)); });
        game->ShowPGNTags(true);
    }
    // Lists the tags in index order as "name=value", the same form GridRows uses, so both can be
    // compared with kStart.
    std::vector<std::string> TagList() {
        std::vector<std::string> v;
        for (int32_t i = 0; i < tags().Get_Tags(); ++i)
            v.push_back(tags().Get_TagName(i) + "=" + tags().Get_TagValue(pgn::TagKey(i)));
        return v;
    }

    // Members are destroyed in reverse order: the game goes first, and the log outlives the tracer
    // that reports to it. Keep the order when adding members.
    chess::gametest::AbendLog abends;
    common::cdebug tracer{::testing::TempDir()};
    TagControl control;
    std::shared_ptr<pgn::cpgnfile> file = std::make_shared<pgn::cpgnfile>();
    std::shared_ptr<chess::CGame> game;
};

// Clicks the value cell of a grid row as a user would, scrolling it into view first.
void ClickRow(ui::FlexGrid& grid, int32_t row) {
    if (!grid.RowIsVisible(row)) grid.SetTopRow(row);
    float y = 15;
    for (int32_t r = 0; r < grid.FixedRows(); ++r)
        y += grid.RowHeight(r);
    // TopRow is read back after the scroll rather than assumed to be row, so the sum still holds
    // if the grid stops scrolling earlier.
    for (int32_t r = grid.TopRow(); r < row; ++r)
        y += grid.RowHeight(r);
    y += grid.RowHeight(row) / 2.0f;
    ui::test::ClickAt(grid, 15 + grid.ColWidth(0) + 200, y);
}

// Starts at row 1 because row 0 holds the headings "Tag" and "Value".
std::vector<std::string> GridRows(fedittags& d) {
    std::vector<std::string> v;
    for (int32_t r = 1; r < d.kTagGrid.Rows(); ++r)
        v.push_back(d.kTagGrid.TextMatrix(r, 0) + "=" + d.kTagGrid.TextMatrix(r, 1));
    return v;
}

// The value dialog: checks what it shows, then types value (nullptr: Cancel).
Steps EditValue(const std::string& name, bool canDelete, const char* value) {
    // Captures by copy because the steps run after EditValue has returned. For value that copies
    // just the pointer, so callers must pass text that outlives the dialog, such as a literal.
    return [=](ui::Form& f) {
        auto& e = static_cast<fedittag&>(f);
        EXPECT_EQ(e.Caption(), "Edit Tag Value");
        EXPECT_EQ(e.kEditLabel.Caption(), "Enter new value for tag '" + name + "'.");
        EXPECT_EQ(e.kOKButton.Caption(), "OK");
        EXPECT_EQ(e.kCancelButton.Caption(), "Cancel");
        EXPECT_EQ(e.kDeleteButton.Caption(), "DELETE Tag");
        // The leading seven tags, such as Site or White, are expected with the button disabled;
        // Annotator, PlyCount and added tags with it enabled.
        EXPECT_EQ(e.kDeleteButton.Enabled(), canDelete) << name;
        if (!value) {
            PressKey(e.kEditText, ui::vbKeyEscape);
            return;
        }
        // Selects the whole old text so that typing replaces it; without this "41" would be mixed
        // into the "40" already there.
        e.kEditText.SetSelStart(0);
        e.kEditText.SetSelLength(static_cast<int32_t>(e.kEditText.Text().size()));
        Type(e.kEditText, value);
        PressKey(e.kEditText, ui::vbKeyReturn);
    };
}

// The tags after SetUp, in index order. A tag's grid row is its index plus one, since row 0 is the
// heading: Site is row 2, Result row 7, Annotator row 8 and PlyCount row 9. The row numbers in the
// tests below depend on this order.
const std::vector<std::string> kStart = {
    "Event=Club", "Site=",   "Date=",        "Round=",     "White=Ann",
    "Black=",     "Result=", "Annotator=Bo", "PlyCount=40"};

TEST_F(Tags, ViewingShowsTheTagsOnly) {
    WhenShown("fedittags", [](ui::Form& f) {
        auto& d = static_cast<fedittags&>(f);
        EXPECT_EQ(d.Caption(), "PGN Tags");
        EXPECT_FALSE(d.ControlBox());
        EXPECT_EQ(d.kClickLabel.Caption(), "Tags and values are view-only");
        EXPECT_EQ(d.kDoneButton.Caption(), "Done [Esc]");
        EXPECT_FALSE(d.kAddButton.Visible());
        EXPECT_FALSE(d.kTagGrid.Enabled());
        EXPECT_EQ(d.kTagGrid.TextMatrix(0, 0), "Tag");
        EXPECT_EQ(d.kTagGrid.TextMatrix(0, 1), "Value");
        // CellFontBold and CellAlignment describe the current cell, so the heading cell has to be
        // made current first.
        d.kTagGrid.SetRow(0);
        d.kTagGrid.SetCol(1);
        EXPECT_TRUE(d.kTagGrid.CellFontBold());
        EXPECT_EQ(d.kTagGrid.CellAlignment(), ui::flexAlignCenterCenter);
        EXPECT_EQ(GridRows(d), kStart);
        ClickRow(d.kTagGrid, 2); // takes no clicks: no value dialog opens
        EXPECT_EQ(ShownForm("fedittag"), nullptr);
        PressKey(d.kDoneButton, ui::vbKeyEscape);
    });
    // Called directly because EditTags opens the dialog in edit mode.
    game->ShowPGNTags(false);
    EXPECT_EQ(TagList(), kStart);
    EXPECT_FALSE(tags().Get_Changed());
}

// Covers two ways to leave a value as it was: cancelling the value dialog, and confirming the text
// it already had. Neither may mark the tags or the game as changed.
TEST_F(Tags, EditingWithoutAChangeWritesNothing) {
    EditTags([](fedittags& d) {
        EXPECT_EQ(d.kClickLabel.Caption(), "Click a tag to modify/delete it.");
        EXPECT_EQ(d.kAddButton.Caption(), "Add Tag");
        EXPECT_TRUE(d.kAddButton.Visible());
        EXPECT_EQ(d.kClickLabel.BorderStyle(), 0);
        // The handler for the value dialog has to be in place before the click, because the click
        // opens that dialog and returns after it has closed.
        WhenShown("fedittag", EditValue("Site", false, nullptr));
        ClickRow(d.kTagGrid, 2);
        WhenShown("fedittag", EditValue("White", false, "Ann")); // the same value
        ClickRow(d.kTagGrid, 5);
        Click(d.kDoneButton);
    });
    EXPECT_FALSE(tags().Get_Changed());
    EXPECT_FALSE(game->Get_Changed());
    EXPECT_EQ(TagList(), kStart);
}

TEST_F(Tags, AnEditedValueReachesTheTagsWhenTheDialogCloses) {
    EditTags([this](fedittags& d) {
        // The blanks around the typed text are trimmed before it reaches the grid, so "  Town  "
        // shows as "Town".
        WhenShown("fedittag", EditValue("Site", false, "  Town  "));
        ClickRow(d.kTagGrid, 2);
        EXPECT_EQ(d.kTagGrid.TextMatrix(2, 1), "Town");
        EXPECT_EQ(tags().Get_TagValue("Site"), ""); // not before Done
        WhenShown("fedittag", EditValue("PlyCount", true, "41"));
        ClickRow(d.kTagGrid, 9);
        // Return on the grid closes the dialog and writes the values, just as a click on Done
        // does.
        PressKey(d.kTagGrid, ui::vbKeyReturn);
    });
    EXPECT_TRUE(tags().Get_Changed());
    EXPECT_TRUE(game->Get_Changed());
    EXPECT_EQ(tags().Get_TagValue("Site"), "Town");
    EXPECT_EQ(tags().Get_TagValue("PlyCount"), "41");
}

// Quotes a value holds at its ends, as read from a file or as typed, stay when the dialog
// writes its values back.
TEST_F(Tags, QuotesAtAValuesEndsStayWhenTheDialogCloses) {
    // Unescaped, the line reads [White ""Mephisto""]: the outer quotes delimit the value and the
    // inner pair belongs to it. In the Black line an inner quote also stands in the middle of the
    // value.
    tags().StoreTagPair("[White \"\"Mephisto\"\"]");
    tags().StoreTagPair("[Black \"\"Deep\" Blue\"]");
    ASSERT_EQ(tags().Get_TagValue("White"), "\"Mephisto\"");
    // White and Black are not touched in the steps; they are checked afterwards because closing
    // the dialog must not strip the quotes of unedited values either.
    EditTags([](fedittags& d) {
        WhenShown("fedittag", EditValue("Site", false, "Praha \"CZ\""));
        ClickRow(d.kTagGrid, 2);
        WhenShown("fedittag", EditValue("Annotator", true, "\"Bo\""));
        ClickRow(d.kTagGrid, 8);
        Click(d.kDoneButton);
    });
    EXPECT_EQ(tags().Get_TagValue("Site"), "Praha \"CZ\"");
    EXPECT_EQ(tags().Get_TagValue("White"), "\"Mephisto\"");
    EXPECT_EQ(tags().Get_TagValue("Black"), "\"Deep\" Blue");
    EXPECT_EQ(tags().Get_TagValue("Annotator"), "\"Bo\"");
    EXPECT_EQ(tags().Get_TagValue("Event"), "Club");
}

TEST_F(Tags, DeletingAsksFirstAndKeepsPendingValues) {
    // The answers are used in order: No for the first click on the delete button, Yes for the
    // second.
    prompts.MessageAnswers = {kernel::vbNo, kernel::vbYes};
    EditTags([this](fedittags& d) {
        // A value edited in the grid, then another tag deleted: the grid reloads.
        WhenShown("fedittag", EditValue("PlyCount", true, "41"));
        ClickRow(d.kTagGrid, 9);
        WhenShown("fedittag", [](ui::Form& f) {
            auto& e = static_cast<fedittag&>(f);
            EXPECT_TRUE(e.kDeleteButton.Enabled());
            Click(e.kDeleteButton); // No: the dialog stays
            EXPECT_TRUE(e.Visible());
            Click(e.kDeleteButton); // Yes
        });
        ClickRow(d.kTagGrid, 8);
        // With row 8 deleted, the row above it becomes current and PlyCount moves up from row 9 to
        // row 8. Its pending "41" has to move with it, though the stored tag is still "40" until
        // Done.
        EXPECT_EQ(d.kTagGrid.Row(), 7);
        EXPECT_EQ(GridRows(d).back(), "PlyCount=41");
        EXPECT_EQ(tags().Get_TagIndex("Annotator"), -1); // deleted at once
        Click(d.kDoneButton);
    });
    // ASSERT rather than EXPECT, since the lines below index into the list and would read past its
    // end if no message had come.
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "Delete the tag 'Annotator'? Are you sure?");
    EXPECT_EQ(prompts.Messages[0].Title, "Delete Tag");
    EXPECT_EQ(prompts.Messages[0].ButtonSet(), kernel::vbYesNo);
    EXPECT_EQ(prompts.Messages[0].Icon(), kernel::vbCritical);
    // The seven leading tags are unchanged; Annotator, at index 7, is gone, and PlyCount follows
    // with its edited value.
    std::vector<std::string> expected(kStart.begin(), kStart.begin() + 7);
    expected.push_back("PlyCount=41");
    EXPECT_EQ(TagList(), expected);
    EXPECT_TRUE(tags().Get_Changed());
}

TEST_F(Tags, DeletingTheLastRowLeavesTheNewLastRowCurrent) {
    prompts.MessageAnswers = {kernel::vbYes};
    EditTags([](fedittags& d) {
        WhenShown("fedittag", [](ui::Form& f) { Click(static_cast<fedittag&>(f).kDeleteButton); });
        ClickRow(d.kTagGrid, 9);
        // The heading and nine tags made ten rows. Deleting row 9 leaves nine, and the current row
        // has to be 8, the last that still exists.
        EXPECT_EQ(d.kTagGrid.Rows(), 9);
        EXPECT_EQ(d.kTagGrid.Row(), 8);
        Click(d.kDoneButton);
    });
    EXPECT_EQ(tags().Get_TagIndex("PlyCount"), -1);
}

// The name dialog: each name typed, then OK; a refused one leaves the dialog up.
Steps AddName(std::vector<std::string> names) {
    // Goes through the names in one showing of the dialog. A refused name leaves it open with an
    // empty box for the next one, so an accepted name belongs at the end of the list.
    return [names](ui::Form& f) {
        auto& a = static_cast<faddtag&>(f);
        EXPECT_EQ(a.Caption(), "Add PGN Tag");
        EXPECT_FALSE(a.ControlBox());
        EXPECT_EQ(a.kTagLabel.Caption(), "Enter new tag name below.");
        EXPECT_EQ(a.kOKButton.Caption(), "OK");
        EXPECT_EQ(a.kCancelButton.Caption(), "Cancel");
        EXPECT_FALSE(a.kOKButton.Enabled());
        for (const std::string& n : names) {
            // This entry is a marker for pressing Cancel and is not typed.
            if (n == "<cancel>") {
                Click(a.kCancelButton);
                return;
            }
            Type(a.kTagName, n);
            // OK becomes available as soon as there is text, even blanks or a bad name; the name
            // itself is checked when OK is pressed.
            EXPECT_TRUE(a.kOKButton.Enabled());
            Click(a.kOKButton);
            // An accepted name closes the dialog, so the emptied box is checked just for refused
            // ones.
            if (a.Visible()) {
                EXPECT_EQ(a.kTagName.Text(), "") << n;
            }
        }
    };
}

TEST_F(Tags, AddingATagRefusesReservedExistingAndBadNames) {
    EditTags([this](fedittags& d) {
        // A value pending in the grid survives the reload of the addition.
        WhenShown("fedittag", EditValue("Round", false, "3"));
        ClickRow(d.kTagGrid, 4);
        // The click left row 4 current, which is inside the leading seven tags and would not put
        // the new tag last. With row 9 current it goes to row 10.
        d.kTagGrid.SetRow(9); // the last row current, as after opening
        // Four names are refused in turn: " setup " is trimmed and reserved, "Fen" is reserved,
        // "event" matches Event despite its case, and "My Tag" contains a blank. "Opening" is then
        // accepted.
        WhenShown("faddtag", AddName({" setup ", "Fen", "event", "My Tag", "Opening"}));
        // An accepted name leads straight on to its value dialog, so both handlers are registered
        // before the single click on Add Tag.
        WhenShown("fedittag", EditValue("Opening", true, "Sicilian"));
        Click(d.kAddButton);
        EXPECT_EQ(d.kTagGrid.TextMatrix(4, 1), "3");
        EXPECT_EQ(d.kTagGrid.TextMatrix(10, 0), "Opening");
        EXPECT_EQ(d.kTagGrid.TextMatrix(10, 1), "Sicilian");
        Click(d.kDoneButton);
    });
    std::vector<std::string> said;
    for (auto& m : prompts.Messages)
        said.push_back(m.Prompt);
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Tag name 'setup' is reserved.", "Tag name 'Fen' is reserved.",
                        "Tag name 'event' already exists.",
                        "Tag name 'My Tag' is not valid. Use letters, digits and _+#=:- only, "
                        "beginning with a letter or a digit."}));
    for (auto& m : prompts.Messages) {
        EXPECT_EQ(m.ButtonSet(), kernel::vbOKOnly);
        EXPECT_EQ(m.Icon(), 0);
    }
    EXPECT_EQ(tags().Get_TagValue("Opening"), "Sicilian");
    EXPECT_EQ(tags().Get_TagValue("Round"), "3");
    // Row 10 in the grid is index 9 in the tags.
    EXPECT_EQ(tags().Get_TagIndex("Opening"), 9);
}

TEST_F(Tags, AValueTheDocumentsEncodingCannotHoldIsRefusedAtOK) {
    using kernel::Encoding;
    // The typed text is UTF-8, while an Ansi document stores Windows-1252. The e with acute accent
    // is typed as C3 A9 and stored as the single byte E9. The c with acute accent, C4 87, has no
    // Windows-1252 code, so it can be stored just in the Utf8 document.
    struct Case {
        Encoding document;
        const char* typed;  // as from the keyboard: UTF-8
        const char* stored; // nullptr: refused, the dialog kept open with the text
    } cases[] = {
        {Encoding::Ansi, "Ljubojevi\xC4\x87", nullptr},
        {Encoding::Utf8, "Ljubojevi\xC4\x87", "Ljubojevi\xC4\x87"},
        {Encoding::Ansi, "R\xC3\xA9ti", "R\xE9ti"},
        {Encoding::Ansi, "Smith", "Smith"},
        {Encoding::Utf8, "Smith", "Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        control.Encoding = c.document;
        // The cases share one game and one message list, so both messages and the Annotator value
        // are reset before a case runs; otherwise a result could come from the case before it.
        prompts.Messages.clear();
        tags().Let_TagValue("Annotator", "Bo");
        bool stayed = false;
        std::string kept;
        EditTags([&](fedittags& d) {
            WhenShown("fedittag", [&](ui::Form& f) {
                auto& e = static_cast<fedittag&>(f);
                e.kEditText.SetSelStart(0);
                e.kEditText.SetSelLength(static_cast<int32_t>(e.kEditText.Text().size()));
                Type(e.kEditText, c.typed);
                PressKey(e.kEditText, ui::vbKeyReturn);
                // Visibility and text are read right after Return. If the value was refused the
                // dialog is still up and must be closed with Escape before the steps can go on.
                stayed = e.Visible();
                kept = e.kEditText.Text();
                if (stayed) PressKey(e.kEditText, ui::vbKeyEscape);
            });
            ClickRow(d.kTagGrid, 8);
            Click(d.kDoneButton);
        });
        EXPECT_EQ(stayed, c.stored == nullptr);
        if (c.stored) {
            EXPECT_TRUE(prompts.Messages.empty());
            EXPECT_EQ(tags().Get_TagValue("Annotator"), c.stored);
            continue;
        }
        EXPECT_EQ(kept, c.typed);
        ASSERT_EQ(prompts.Messages.size(), 1u);
        const std::string& said = prompts.Messages[0].Prompt;
        // The message has to quote the one character that does not fit, not the whole value, and
        // name the encoding.
        EXPECT_NE(said.find("\"\xC4\x87\""), std::string::npos) << said;
        EXPECT_NE(said.find("Windows-1252"), std::string::npos) << said;
        EXPECT_EQ(tags().Get_TagValue("Annotator"), "Bo");
    }
}

// With row 3 current, inside the leading seven tags, the new tag goes behind those seven: row 8,
// index 7. Cancelling or entering blanks adds no row, so the ten rows grow to 11 by SETUP2 alone.
TEST_F(Tags, AddedTagsGoAfterTheCurrentRowOrTheRoster) {
    EditTags([](fedittags& d) {
        WhenShown("fedittag", EditValue("Date", false, nullptr));
        ClickRow(d.kTagGrid, 3); // row 3 current
        WhenShown("faddtag", AddName({"SETUP2"}));
        WhenShown("fedittag", EditValue("SETUP2", true, nullptr)); // cancelled: stays empty
        Click(d.kAddButton);
        EXPECT_EQ(d.kTagGrid.TextMatrix(8, 0), "SETUP2");
        WhenShown("faddtag", AddName({"<cancel>"}));
        Click(d.kAddButton);
        WhenShown("faddtag", AddName({"   "})); // blanks: closes, nothing added
        Click(d.kAddButton);
        EXPECT_EQ(d.kTagGrid.Rows(), 11);
        Click(d.kDoneButton);
    });
    EXPECT_EQ(tags().Get_TagIndex("SETUP2"), 7);
    // Adding the tag counts as a change even though its value was left empty.
    EXPECT_TRUE(tags().Get_Changed());
}

// The result dialog: checks the option selected, then picks one and presses OK.
Steps PickResult(int16_t selected, int16_t pick) {
    // Both arguments index the options in caption order, so pick 2 means "0-1". The selected
    // option is checked before the click that moves the selection.
    return [=](ui::Form& f) {
        auto& r = static_cast<feditresult&>(f);
        EXPECT_EQ(r.Caption(), "Edit Game Result");
        EXPECT_EQ(r.kResultFrame.Caption(), "Select Game Result");
        const char* captions[] = {"Clear", "1-0", "0-1", "1/2-1/2", "Abandon (*)"};
        for (int16_t i = 0; i < 5; ++i)
            EXPECT_EQ(r.kResult[i].Caption(), captions[i]);
        EXPECT_EQ(r.kOKButton.Caption(), "OK");
        EXPECT_EQ(r.kCancelButton.Caption(), "Cancel");
        EXPECT_TRUE(r.kResult[selected].Value());
        Click(r.kResult[pick]);
        Click(r.kOKButton);
    };
}

TEST_F(Tags, TheResultRowSetsTheGamesResultAtOnce) {
    // Two ordinary moves leave the game undecided, so its result can still be chosen by hand.
    Play({"e2e4", "e7e5"});
    EditTags([this](fedittags& d) {
        // The Result row opens its own dialog with fixed choices instead of the text dialog the
        // other rows use. Option 0, Clear, is selected because the tag is empty.
        WhenShown("feditresult", PickResult(0, 2));
        ClickRow(d.kTagGrid, 7);
        EXPECT_EQ(d.kTagGrid.TextMatrix(7, 1), "0-1");
        EXPECT_EQ(game->Get_Result(), "0-1"); // before Done
        Click(d.kDoneButton);
    });
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(tags().Get_TagValue("Result"), "0-1");
    EXPECT_TRUE(game->Get_Changed());
}

TEST_F(Tags, AResultTheGameDecidesOrAVariationIsRefused) {
    // Fool's mate: the result is the game's.
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    // No dialog handler is registered here: clicking the row must bring up a message instead of
    // the result dialog.
    EditTags([](fedittags& d) {
        ClickRow(d.kTagGrid, 7);
        Click(d.kDoneButton);
    });
    // A variation as the current line.
    auto* main = static_cast<table::CMovelist*>(game->Get_CurrentGameLine()->Get_MoveList().get());
    // A variation is inserted at the selected cell and becomes the current line, so the Play call
    // that follows moves in it. The ASSERT on Get_IsMain confirms this before the refusal is
    // tested.
    main->SelectCell(2, 1);
    main->InsertVariation();
    Play({"d2d4"});
    ASSERT_FALSE(game->Get_CurrentGameLine()->Get_IsMain());
    EditTags([](fedittags& d) {
        ClickRow(d.kTagGrid, 7);
        Click(d.kDoneButton);
    });
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt,
              "You cannot edit this result tag. It has been determined by the state of the game.");
    EXPECT_EQ(prompts.Messages[1].Prompt,
              "You cannot edit the result tag in a variation. Switch to the primary game line.");
    EXPECT_EQ(prompts.Messages[1].ButtonSet(), kernel::vbOKOnly);
    EXPECT_EQ(prompts.Messages[1].Icon(), 0);
    EXPECT_EQ(prompts.Messages[1].Title, kernel::DefaultTitle());
}

TEST_F(Tags, TheLayoutFollowsTheWindowsSize) {
    EditTags([](fedittags& d) {
        // The margin is five pixels converted to twips. At 15 twips per pixel m is 75; a
        // ScaleWidth of 7000 then puts the Add button at 5710 and makes the grid 5560 wide, with a
        // first column of 1112.
        const float m = 5 * ui::Screen().TwipsPerPixelX();
        for (float w : {7350.0f, 9000.0f, 5000.0f}) {
            // The height follows the width, for example 4635 for 7350, so both directions change
            // on every pass.
            d.Move(d.Left(), d.Top(), w, 3900 + w / 10);
            // Lets pending events run so the positions are read after the layout has followed the
            // new size.
            ui::DoEvents();
            EXPECT_FLOAT_EQ(d.kAddButton.Left(), d.ScaleWidth() - 1215 - m);
            EXPECT_FLOAT_EQ(d.kAddButton.Top(), m);
            EXPECT_FLOAT_EQ(d.kDoneButton.Left(), m);
            EXPECT_FLOAT_EQ(d.kDoneButton.Top(), d.ScaleHeight() - 375 - m);
            EXPECT_FLOAT_EQ(d.kClickLabel.Top(), d.kDoneButton.Top() - 375);
            EXPECT_FLOAT_EQ(d.kTagGrid.Width(), d.kAddButton.Left() - 2 * m);
            EXPECT_FLOAT_EQ(d.kTagGrid.Height(), d.kClickLabel.Top() - 2 * m);
            EXPECT_NEAR(d.kTagGrid.ColWidth(0), d.kTagGrid.Width() * 0.2, 0.5);
        }
        // Too small for the controls, whatever frame the window gets: the grid shrinks to
        // nothing, no error.
        d.Move(d.Left(), d.Top(), 1200, 1000);
        ui::DoEvents();
        // At this width the Add button's left edge falls below zero, and the grid formula would
        // give a negative width. It has to end at 0.
        EXPECT_FLOAT_EQ(d.kTagGrid.Width(), 0);
        Click(d.kDoneButton);
    });
}

// ---- the value dialogs on their own

TEST_F(Tags, ResultDialogSelectsTheCurrentResult) {
    // Blanks around the given text are ignored, and text that matches no result, such as "draw",
    // selects Clear and answers with an empty string.
    struct Case {
        std::string given;
        int16_t option;
        std::string answer;
    } cases[] = {{"1/2-1/2", 3, "1/2-1/2"}, {" 0-1", 2, "0-1"}, {"*", 4, "*"},
                 {"draw", 0, ""},           {"", 0, ""},        {"1-0", 1, "1-0"}};
    for (const Case& c : cases) {
        feditresult r;
        // This form of WhenShown takes the dialog object itself, since the test creates and opens
        // it without going through the tag grid.
        WhenShown<feditresult>(r, [&c](feditresult& f) {
            EXPECT_TRUE(f.kResult[c.option].Value()) << c.given;
            EXPECT_EQ(f.Get_TagValue(), c.answer);
            PressKey(f.kResult[c.option], ui::vbKeyReturn);
        });
        r.EditResult(nullptr, "Result", c.given, false);
        EXPECT_FALSE(r.Get_Cancelled());
        EXPECT_EQ(r.Get_TagValue(), c.answer) << c.given;
    }
    feditresult closed;
    // Closing the window without OK counts as cancelling.
    WhenShown<feditresult>(closed, [](feditresult& f) { ui::test::CloseWindow(f); });
    closed.EditResult(nullptr, "Result", "1-0", true);
    EXPECT_TRUE(closed.Get_Cancelled());
}

TEST_F(Tags, ValueDialogTrimsAndCancels) {
    fedittag e;
    WhenShown<fedittag>(e, [](fedittag& f) {
        EXPECT_FALSE(f.kDeleteButton.Enabled()); // no caller to allow it
        EXPECT_TRUE(f.AlwaysOnTop());
        Click(f.kOKButton);
    });
    // The last argument puts the dialog on top of other windows, which the handler checks through
    // AlwaysOnTop. The blanks are trimmed although the text was not edited.
    e.EditTag(nullptr, "Event", "  Open  ", true);
    EXPECT_FALSE(e.Get_Cancelled());
    EXPECT_FALSE(e.Get_DeleteTag());
    EXPECT_EQ(e.Get_TagValue(), "Open");

    prompts.MessageAnswers = {kernel::vbNo};
    fedittag closed;
    WhenShown<fedittag>(closed, [](fedittag& f) {
        // The text is changed before the window is closed, to show that an unconfirmed edit still
        // ends as cancelled.
        f.kEditText.SetText("x");
        ui::test::CloseWindow(f);
    });
    closed.EditTag(nullptr, "Event", "Open", false);
    EXPECT_TRUE(closed.Get_Cancelled());
}

} // namespace
} // namespace quillpad
