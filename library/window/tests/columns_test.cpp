/*
 * Drives the column chooser and its title prompt with simulated input and compares the lists, the
 * alignments and the stored settings. The two choosers, cbooktags and ccoltags, share their
 * behaviour but have their own ini section and default list. A chooser reads its list when
 * constructed, edits a copy in its window and writes it back on Save. EditColumns returns after
 * the window has closed, so the steps are queued with when_shown first, and when_prompted does the
 * same for the prompt opened from inside the chooser.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "kernel/prompt.h"
#include "library/window/ccolumnchooser.h"
#include "library/window/fnewcol.h"
#include "library/window/tests/when_shown.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using library::cbooktags;
using library::ccoltags;
using library::ccolumnchooser;
using library::fnewcol;

namespace {

// Runs f on the column title prompt once it is up.
void when_prompted(std::function<void(fnewcol&)> f) {
    // Looks through the open forms for a visible prompt. Finding one returns at once, so f runs a
    // single time; otherwise the search is posted again and events can run in between.
    ui::test::Post([f] {
        for (ui::Form* form : ui::Forms())
            if (auto* prompt = dynamic_cast<fnewcol*>(form); prompt && prompt->Visible())
                return f(*prompt);
        when_prompted(f);
    });
}

// Joins the rows with commas so a whole list can be compared at once; rows count from 0.
std::string items(const ui::ListBox& list) {
    std::string s;
    for (int32_t i = 0; i < list.ListCount(); ++i)
        s += (i ? "," : "") + list.List(i);
    return s;
}

// Writes each column as name:title alignment/data alignment, for example "White:4/1". Unlike list
// rows, columns count from 1 up to and including Get_Columns.
std::string columns(const ccolumnchooser& c) {
    std::string s;
    for (int32_t i = 1; i <= c.Get_Columns(); ++i)
        s += (i > 1 ? "," : "") + c.Get_TagName(i) + ":" + std::to_string(c.Get_AlignTitle(i)) +
             "/" + std::to_string(c.Get_AlignData(i));
    return s;
}

// Tests make their chooser in the test body, after SetUp has set the ini path, because
// constructing one already reads and writes settings.
class Columns : public ::testing::Test {
protected:
    void SetUp() override {
        ui::StartApp();
        Globals::AppFolder = dir.Path();
        Globals::IniFile = dir.File("editor.ini");
        Globals::AlwaysOnTop = false;
    }
    // A missing key reads as "", which is how the tests see that something was not written.
    std::string ini(const std::string& section, const std::string& key) {
        return BGenUtil::IniRead(section, key, "");
    }
    void set(const std::string& section, const std::string& key, const std::string& value) {
        BGenUtil::IniWrite(section, key, value);
    }

    TestFolder dir;
    kernel::ScriptedPrompts prompts;
    // Must come after prompts, which it is built from and which has to outlive it.
    kernel::ScopedPrompts scope{prompts};
};

// Constructing a chooser with nothing stored is enough to write its default list; no window is
// opened here.
TEST_F(Columns, DefaultListsAreWrittenAtOnce) {
    cbooktags book;
    EXPECT_EQ(columns(book), "Title:4/1");
    EXPECT_EQ(ini("BookColumns", "Count"), "1");
    EXPECT_EQ(ini("BookColumns", "Title01"), "Title");
    EXPECT_EQ(ini("BookColumns", "AlignTitle01"), "4");
    EXPECT_EQ(ini("BookColumns", "AlignData01"), "1");
    ccoltags database;
    EXPECT_EQ(columns(database), "White:4/1,Black:4/1,Result:4/1,ECO:4/1");
    EXPECT_EQ(ini("DatabaseColumns", "Title04"), "ECO");
    // Valid columns are 1 to 4 here. Numbers just outside, 0 and 5, give an empty name and
    // alignment 0.
    EXPECT_EQ(database.Get_TagName(0), "");
    EXPECT_EQ(database.Get_TagName(5), "");
    EXPECT_EQ(database.Get_AlignTitle(5), 0);
    EXPECT_EQ(database.Get_AlignData(0), 0);
    // Writing the defaults does not count as a change.
    EXPECT_FALSE(database.Get_IniChanged());
    EXPECT_EQ(database.Get_Module(), "ccoltags");
}

TEST_F(Columns, StoredListsAreReadAsStored) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> keys;
        // In the first row Count promises three, but Title03 is missing, so two columns result.
        // The name "white" keeps its case, missing alignments become 4/1, and the stored 9 is
        // taken as it is. In the second row Title01 is missing, and the Title02 behind the gap is
        // not used. A title of "?" gives no column. A Count of zero or less brings the defaults.
        std::string expected;
    } cases[] = {
        {{{"Count", "3"}, {"Title01", "white"}, {"Title02", "ECO"}, {"AlignData02", "9"}},
         "white:4/1,ECO:4/9"},
        {{{"Count", "2"}, {"Title02", "Black"}}, ""},
        {{{"Count", "2"}, {"Title01", "Site"}, {"Title02", "?"}}, "Site:4/1"},
        {{{"Count", "0"}}, "White:4/1,Black:4/1,Result:4/1,ECO:4/1"},
        {{{"Count", "-4"}}, "White:4/1,Black:4/1,Result:4/1,ECO:4/1"},
    };
    for (const Case& c : cases) {
        // Removes the keys of the row before, which would otherwise fill this row's gaps. There
        // may be no file yet, so the result is not checked.
        std::remove(Globals::IniFile.c_str());
        for (const auto& [key, value] : c.keys)
            set("DatabaseColumns", key, value);
        ccoltags chooser;
        EXPECT_EQ(columns(chooser), c.expected);
        // True for the first row alone: reading two columns must not correct the stored Count of
        // 3.
        if (c.keys[0].second == "3") {
            EXPECT_EQ(ini("DatabaseColumns", "Count"), "3");
        }
    }
}

TEST_F(Columns, EditingTheListThroughTheWindow) {
    cbooktags chooser;
    when_shown(chooser, [&] {
        EXPECT_EQ(chooser.Caption(), "Game-List Columns");
        EXPECT_EQ(chooser.kLeftTitle.Caption(), "Seven-Tag Roster");
        EXPECT_EQ(chooser.kRightTitle.Caption(), "Member-List Columns");
        EXPECT_EQ(items(chooser.kLeftList), "Event,Site,Date,Round,White,Black,Result");
        EXPECT_EQ(items(chooser.kRightList), "Title");
        EXPECT_FALSE(chooser.kSaveButton.Enabled());
        EXPECT_FALSE(chooser.kLeftButton.Enabled()); // the last column stays
        EXPECT_FALSE(chooser.kUpButton.Enabled());
        EXPECT_FALSE(chooser.kDownButton.Enabled());
        // Rows count from 0, so 4 is White.
        ui::test::ClickItem(chooser.kLeftList, 4); // White
        ui::test::Click(chooser.kRightButton);
        // The selection went back to the top after White left the list, so the same button now
        // takes Event.
        ui::test::Click(chooser.kRightButton); // Event, now first
        EXPECT_EQ(items(chooser.kRightList), "Title,White,Event");
        EXPECT_EQ(items(chooser.kLeftList), "Site,Date,Round,Black,Result");
        // Added columns go to the end, but the selection stays on the first one.
        EXPECT_EQ(chooser.kRightList.ListIndex(), 0);
        EXPECT_TRUE(chooser.kSaveButton.Enabled());
        ui::test::ClickItem(chooser.kRightList, 2);
        // Event goes from row 2 to row 1 and stays selected, so a second click moves the same
        // column on to the top, where Up is disabled.
        ui::test::Click(chooser.kUpButton);
        EXPECT_EQ(items(chooser.kRightList), "Title,Event,White");
        EXPECT_EQ(chooser.kRightList.ListIndex(), 1);
        ui::test::Click(chooser.kUpButton);
        EXPECT_EQ(chooser.kRightList.ListIndex(), 0);
        EXPECT_FALSE(chooser.kUpButton.Enabled());
        // The options act on the selected column, Event. Its title alignment is saved below as 7,
        // and the data option clicked next as 4.
        ui::test::Click(chooser.kTitle[2]); // Event's title right-aligned
        ui::test::Click(chooser.kData[1]);
        // Event goes back from row 0 to row 1 and must take its alignments along.
        ui::test::Click(chooser.kDownButton);
        EXPECT_EQ(items(chooser.kRightList), "Title,Event,White");
        EXPECT_TRUE(chooser.kTitle[2].Value()); // shown for the moved column
        ui::test::ClickItem(chooser.kRightList, 0);
        // Title still has the default alignment, so selecting it has to switch the options away
        // from Event's.
        EXPECT_TRUE(chooser.kTitle[1].Value());
        // A removed column joins the end of the left list, even Title, which was not there at the
        // start.
        ui::test::Click(chooser.kLeftButton); // Title
        EXPECT_EQ(items(chooser.kLeftList), "Site,Date,Round,Black,Result,Title");
        ui::test::Click(chooser.kSaveButton);
        // Save leaves the window open with nothing unsaved, so Done closes it without a question.
        EXPECT_FALSE(chooser.kSaveButton.Enabled());
        ui::test::Click(chooser.kDoneButton);
    });
    chooser.EditColumns();
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(chooser.Get_IniChanged());
    EXPECT_FALSE(chooser.Loaded());
    EXPECT_EQ(columns(chooser), "Event:7/4,White:4/1");
    EXPECT_EQ(ini("BookColumns", "Count"), "2");
    // Keys follow the position in the list: Event is now first, so its 7 replaces the 4 that Title
    // had under this number.
    EXPECT_EQ(ini("BookColumns", "AlignTitle01"), "7");
    EXPECT_EQ(ini("BookColumns", "Title02"), "White");
    EXPECT_EQ(ini("BookColumns", "Title03"), ""); // never written
    // A second chooser has just the ini file to read from, which shows that the whole list was
    // stored.
    cbooktags again;
    EXPECT_EQ(columns(again), "Event:7/4,White:4/1");
}

// The keyboard in the window: Tab goes as the window reads once it is laid out (the lists,
// the buttons between them, then the rows below, each group of options once), and a list
// with the focus shows it before an item is chosen.
TEST_F(Columns, TabReadsTheWindowAndAFocusedListShowsTheFocus) {
    ccoltags chooser;
    std::vector<std::string> order, expected;
    bool marked = false;
    when_shown(chooser, [&] {
        // Focus goes to another control first, so that the first picture shows the list without
        // it.
        chooser.kHelpButton.SetFocus();
        // Focus may arrive late; the wait ends after 300 rounds of 10, so a focus that does not
        // come cannot hang the test here.
        for (int i = 0; i < 300 && !chooser.kHelpButton.HasFocus(); ++i)
            ui::test::Wait(10);
        const ui::Picture before = ui::test::ControlPicture(chooser.kLeftList);
        chooser.kLeftList.SetFocus();
        for (int i = 0; i < 300 && !chooser.kLeftList.HasFocus(); ++i)
            ui::test::Wait(10);
        const ui::Picture focused = ui::test::ControlPicture(chooser.kLeftList);
        // Stops at the first pixel that differs: any visible difference is enough.
        for (int32_t y = 0; y < focused.PixelHeight() && !marked; ++y)
            for (int32_t x = 0; x < focused.PixelWidth() && !marked; ++x)
                marked = focused.Pixel(x, y) != before.Pixel(x, y);
        // Listed in the order Tab should take. Disabled controls are left out because Tab passes
        // over them, and one button stands for each group of options.
        for (ui::Control* c : std::vector<ui::Control*>{
                 &chooser.kLeftList, &chooser.kRightList, &chooser.kRightButton,
                 &chooser.kLeftButton, &chooser.kAddButton, &chooser.kSaveButton,
                 &chooser.kDoneButton, &chooser.kUpButton, &chooser.kDownButton,
                 &chooser.kHelpButton, &chooser.kTitle[0], &chooser.kData[0]})
            if (c->EffectivelyEnabled()) expected.push_back(c->Name());
        order.push_back(chooser.ActiveControl() ? chooser.ActiveControl()->Name() : "-");
        // The left list already has the focus and is recorded above, so one Tab fewer than there
        // are controls is needed.
        for (size_t i = 1; i < expected.size(); ++i) {
            ui::test::TypedKey(ui::vbKeyTab);
            order.push_back(chooser.ActiveControl() ? chooser.ActiveControl()->Name() : "-");
        }
        // Closes the window without going through Done.
        chooser.Hide();
    });
    chooser.EditColumns();
    EXPECT_TRUE(marked);
    EXPECT_EQ(order, expected);
}

TEST_F(Columns, DoneAsksBeforeDroppingEdits) {
    ccoltags chooser;
    prompts.MessageAnswers = {kernel::vbNo, kernel::vbYes};
    when_shown(chooser, [&] {
        // Adds a fifth column to the default four, which is the count checked after the No.
        ui::test::Click(chooser.kRightButton); // Event
        ui::test::Click(chooser.kDoneButton);  // No: stays open with the edit
        EXPECT_TRUE(chooser.Visible());
        EXPECT_EQ(chooser.Get_Columns(), 5);
        ui::test::Click(chooser.kDoneButton); // Yes
    });
    chooser.EditColumns();
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt,
              "You have made changes and not saved them. If you continue, you will lose these "
              "changes.\r\n\r\nContinue anyway?");
    EXPECT_EQ(prompts.Messages[0].Buttons, kernel::vbYesNo + kernel::vbCritical);
    // Yes does more than close the window: the chooser itself goes back to the list it had before
    // the edit.
    EXPECT_EQ(columns(chooser), "White:4/1,Black:4/1,Result:4/1,ECO:4/1");
    EXPECT_FALSE(chooser.Get_IniChanged());
}

// The edit is dropped as after a Yes to Done, but no question is asked.
TEST_F(Columns, TheCloseBoxDropsUnsavedEdits) {
    ccoltags chooser;
    when_shown(chooser, [&] {
        ui::test::Click(chooser.kRightButton);
        ui::test::CloseWindow(chooser);
    });
    chooser.EditColumns();
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(columns(chooser), "White:4/1,Black:4/1,Result:4/1,ECO:4/1");
}

TEST_F(Columns, AddingANamedColumn) {
    ccoltags chooser;
    when_shown(chooser, [&] {
        // Queued before the click on the add button, which returns after the prompt has closed;
        // the lists can then be checked in the next lines.
        when_prompted([](fnewcol& prompt) {
            EXPECT_EQ(prompt.Caption(), "Add Column Title");
            EXPECT_EQ(prompt.kTitle.Caption(), "Enter tag-pair name for column:");
            EXPECT_FALSE(prompt.kOKButton.Enabled());
            // The space, hyphen, quote, underscore and the byte E9 are all refused, which leaves
            // "White".
            ui::test::Type(prompt.kTagName, "Whi te-\"_\xe9");
            EXPECT_EQ(prompt.kTagName.Text(), "White");
            ui::test::Click(prompt.kOKButton);
        });
        ui::test::Click(chooser.kAddButton);
        // A name may appear twice: White was already a column and is added again at the end. The
        // selection stays on the first row.
        EXPECT_EQ(items(chooser.kRightList), "White,Black,Result,ECO,White");
        EXPECT_EQ(chooser.kRightList.ListIndex(), 0);
        EXPECT_EQ(items(chooser.kLeftList), "Event,Site,Date,Round");
        when_prompted([](fnewcol& prompt) {
            ui::test::Type(prompt.kTagName, "PlyCount");
            ui::test::Click(prompt.kCancelButton);
        });
        ui::test::Click(chooser.kAddButton);
        EXPECT_EQ(chooser.Get_Columns(), 5);
        ui::test::Click(chooser.kSaveButton);
        ui::test::Click(chooser.kDoneButton);
    });
    chooser.EditColumns();
    EXPECT_EQ(ini("DatabaseColumns", "Title05"), "White");
}

TEST_F(Columns, AFullListTakesNoMoreColumns) {
    set("DatabaseColumns", "Count", "120");
    // Count says 120, but titles are stored for 1 to 99, and the chooser ends up with 99 columns.
    for (int i = 1; i <= 99; ++i) {
        // Keys have two digits: 7 becomes "07", 42 stays "42".
        std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
        set("DatabaseColumns", "Title" + nn, "T" + nn);
    }
    ccoltags chooser;
    EXPECT_EQ(chooser.Get_Columns(), 99);
    when_shown(chooser, [&] {
        EXPECT_FALSE(chooser.kAddButton.Enabled());
        EXPECT_FALSE(chooser.kRightButton.Enabled());
        // Down to 98 columns, which enables adding again; the next click brings the list back to
        // 99 and disables it.
        ui::test::Click(chooser.kLeftButton); // T01
        EXPECT_TRUE(chooser.kAddButton.Enabled());
        ui::test::Click(chooser.kRightButton); // Event
        EXPECT_EQ(chooser.Get_Columns(), 99);
        EXPECT_FALSE(chooser.kAddButton.Enabled());
        ui::test::Click(chooser.kSaveButton);
        ui::test::Click(chooser.kDoneButton);
    });
    chooser.EditColumns();
    // Removing T01 moved the others up by one, so T02 is first and Event takes the last place, 99.
    EXPECT_EQ(ini("DatabaseColumns", "Title01"), "T02");
    EXPECT_EQ(ini("DatabaseColumns", "Title99"), "Event");
}

// A picture of the chooser for a person to look at (build/columns_chooser.png).
TEST_F(Columns, Picture) {
    ccoltags chooser;
    when_shown(chooser, [&] {
        // Lets pending events, painting among them, run before the picture is taken.
        ui::DoEvents();
        std::string path =
            (std::filesystem::path(::testing::TempDir()) / "columns_chooser.png").string();
        // The temporary folder is the fallback; with the variable set, the picture goes to the
        // parent of the path it names.
        if (const char* bin = std::getenv("ORVANTA_BIN"))
            path = (std::filesystem::path(bin).parent_path() / "columns_chooser.png").string();
        EXPECT_TRUE(ui::test::SavePng(chooser, path));
        ui::test::Click(chooser.kDoneButton);
    });
    chooser.EditColumns();
}

TEST_F(Columns, ASmallWindowLaysOutWithoutNegativeSizes) {
    cbooktags chooser;
    when_shown(chooser, [&] {
        // Far smaller than the controls need, so a width or height found by subtracting from the
        // window's size could fall below zero.
        chooser.Move(chooser.Left(), chooser.Top(), 600, 500);
        ui::DoEvents();
        for (ui::Control* c : chooser.Controls()) {
            EXPECT_GE(c->Width(), 0) << c->Name();
            EXPECT_GE(c->Height(), 0) << c->Name();
            EXPECT_GE(c->Left(), 0) << c->Name();
            EXPECT_GE(c->Top(), 0) << c->Name();
        }
        // Also takes the layout through minimising and restoring. No sizes are checked afterwards;
        // the window just has to come through and still close by Done.
        chooser.SetWindowState(ui::vbMinimized);
        ui::DoEvents();
        chooser.SetWindowState(ui::vbNormal);
        ui::test::Click(chooser.kDoneButton);
    });
    chooser.EditColumns();
}

TEST_F(Columns, ThePromptAnswers) {
    struct Case {
        const char* typed;
        int how; // 0 OK, 1 Enter, 2 Cancel, 3 Escape, 4 close box
        // Cancel, Escape and the close box all give "", whatever was typed.
        const char* answer;
    } cases[] = {
        {"ECO", 0, "ECO"}, {"Ply Count", 1, "PlyCount"},
        {"ECO", 2, ""},    {"ECO", 3, ""},
        {"ECO", 4, ""},    {"", 1, ""},
    };
    for (const Case& c : cases) {
        fnewcol prompt;
        when_shown(prompt, [&] {
            ui::test::Type(prompt.kTagName, c.typed);
            // True when something was typed: OK is enabled as soon as the box has text.
            EXPECT_EQ(prompt.kOKButton.Enabled(), *c.typed != 0);
            switch (c.how) {
            case 0:
                ui::test::Click(prompt.kOKButton);
                break;
            case 1:
                // Enter confirms like OK. For "Ply Count" the answer is "PlyCount", since the box
                // refuses the space.
                ui::test::PressKey(prompt.kTagName, ui::vbKeyReturn);
                if (!*c.typed) { // nothing to confirm: still open
                    EXPECT_TRUE(prompt.Visible());
                    // Enter did not close the empty prompt, so it has to be closed here for the
                    // call below to return.
                    ui::test::Click(prompt.kCancelButton);
                }
                break;
            case 2:
                ui::test::Click(prompt.kCancelButton);
                break;
            case 3:
                ui::test::PressKey(prompt.kTagName, ui::vbKeyEscape);
                break;
            default:
                ui::test::CloseWindow(prompt);
            }
        });
        // Get_NewTagName itself shows the prompt and returns when it closes, so the queued steps
        // run inside this call.
        EXPECT_EQ(prompt.Get_NewTagName(), c.answer) << c.typed << " " << c.how;
    }
    fnewcol prompt;
    when_shown(prompt, [&] {
        ui::test::Type(prompt.kTagName, "AB");
        // Character 8 is backspace. Two of them empty "AB", and OK must be disabled again.
        ui::test::KeyPress(prompt.kTagName, 8);
        ui::test::KeyPress(prompt.kTagName, 8);
        EXPECT_FALSE(prompt.kOKButton.Enabled());
        ui::test::Click(prompt.kCancelButton);
    });
    EXPECT_EQ(prompt.Get_NewTagName(), "");
}

} // namespace
