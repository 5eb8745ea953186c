// The library's other windows driven by the user: variation windows, work boards, the book
// folder dialog, the first-use hints; the divider and the hidden book items.
#include "programs/hoardex/tests/library_fixture.h"

#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "controls/common/testing/hostactions.h"
#include "controls/table/ctblgrid.h"
#include "help/help.h"
#include "library/tests/damaged_book.h"
#include "programs/diagram/window/tests/chessfontmen.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/gameframe/fvarywindow.h"
#include "ui/app.h"
#include "ui/checkbox.h"
#include "ui/filelistbox.h"
#include "ui/listbox.h"
#include "ui/testing.h"

#include <algorithm>
#include <functional>

namespace hoardex::test {
namespace {

using Rows = std::vector<std::string>;

ui::Form* shown_form(const std::string& name) {
    for (ui::Form* f : ui::Forms())
        if (f->Name() == name && f->Visible()) return f;
    return nullptr;
}

// Runs f on the form once it is shown (a modal form is up only after the call that shows it).
void when_shown(const std::string& name, std::function<void(ui::Form&)> f) {
    ui::test::Post([name, f] {
        if (ui::Form* form = shown_form(name))
            f(*form);
        else
            when_shown(name, f);
    });
}

int32_t open_variation_windows() {
    int32_t n = 0;
    gameframe::cvarywindow& list = gameframe::VaryWindows();
    for (int32_t slot = 1; slot <= list.Get_VaryCount(); ++slot)
        if (list.Window(slot)) ++n;
    return n;
}

class LibraryWindows : public LibraryWindow {
protected:
    void OpenItalian() {
        MakeLibrary();
        Start();
        ClickNode("Openings");
        ClickNode("Open games");
        DblClickRow(2);
        ASSERT_EQ(main->Get_WindowMode(), 1);
    }
};

TEST_F(LibraryWindows, AVariationOpensInItsOwnWindowOnceAndClosesWithTheGame) {
    Set("Options", "ManualVariations", "True");
    OpenItalian();
    gameframe::VaryWindows().Initialize();
    ui::FlexGrid& grid = main->kPgn.kMoveGrid;
    controls::testing::ClickCell(grid, 2, 0); // "+ 2." shows its variation below
    controls::testing::ClickCell(grid, 3, 1);
    controls::testing::DblClickCell(grid, 3, 1);
    ui::DoEvents();
    ASSERT_EQ(open_variation_windows(), 1);
    gameframe::fVaryWindow& w = *gameframe::VaryWindows().Window(1);
    EXPECT_EQ(w.Caption(), "Level 1 variation 2. Nc3");
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.kPgn.Get_Game()->Get_Locked());
    EXPECT_EQ(w.Get_VaryLevel(), 1);

    // The same variation again brings up the same window.
    controls::testing::DblClickCell(grid, 3, 1);
    ui::DoEvents();
    EXPECT_EQ(open_variation_windows(), 1);

    // Escape closes it and frees its place.
    ui::test::PressKey(w.kPgn, 27);
    ui::DoEvents();
    EXPECT_EQ(open_variation_windows(), 0);
    controls::testing::DblClickCell(grid, 3, 1);
    ui::DoEvents();
    EXPECT_EQ(open_variation_windows(), 1);

    // Another game: the windows of the old game go.
    ui::test::Click(main->kCloseButton[1]);
    DblClickRow(1);
    EXPECT_EQ(main->kGameTitle.Caption(), "Ruy Lopez");
    EXPECT_EQ(open_variation_windows(), 0);
    EXPECT_EQ(Setting("VaryGrid", "ColWidth0").empty(), false);
}

// The list's hidden probe writes back the divider it read, never one held within the
// control's design width, so every variation window shows the whole board.
TEST_F(LibraryWindows, VariationWindowsKeepTheStoredDivider) {
    for (std::string stored : {"", "6000"}) {
        SCOPED_TRACE("stored '" + stored + "'");
        if (!stored.empty()) Set("VaryGrid", "DividerLeft", stored);
        gameframe::VaryWindows().Initialize();
        EXPECT_EQ(Setting("VaryGrid", "DividerLeft"), stored.empty() ? "5300" : stored);
    }
    Set("Options", "ManualVariations", "True");
    OpenItalian();
    controls::testing::ClickCell(main->kPgn.kMoveGrid, 2, 0);
    controls::testing::DblClickCell(main->kPgn.kMoveGrid, 3, 1);
    ui::DoEvents();
    ASSERT_EQ(open_variation_windows(), 1);
    gameframe::fVaryWindow& w = *gameframe::VaryWindows().Window(1);
    EXPECT_EQ(w.kPgn.Get_MoveList()->Get_DividerLeft(), 6000);
    // The whole board, h-file too, lies left of the divider.
    ui::PictureBox& board = w.kPgn.kBoard;
    EXPECT_GE(w.kPgn.kDivider.Left(), w.kPgn.kTable.Left() + board.Left() + board.Width());
}

TEST_F(LibraryWindows, EachWorkBoardRequestOpensAWorkBoardOnThePosition) {
    OpenItalian();
    auto boards = [] {
        int n = 0;
        for (ui::Form* f : ui::Forms())
            if (f->Name() == "fDiagram" && f->Visible()) ++n;
        return n;
    };
    int before = boards();
    // The board's pop-up, "Work board", twice: once as a menu, once from a right click on a
    // square of the locked game's board.
    ui::test::ChooseMenu(main->kPgn.popM1P, &main->kPgn.popM1);
    ui::test::QueuePopupChoice(&main->kPgn.popM1P);
    ui::test::WindowClick(main->kPgn.kSquareLabel[36], ui::vbRightButton);
    ui::DoEvents();
    EXPECT_EQ(boards(), before + 2);
    for (ui::Form* f : ui::Forms())
        if (f->Name() == "fDiagram" && f->Visible())
            diagramtest::ExpectMenInChessFont(static_cast<diagram::fDiagram&>(*f));
    // Closing the library's window ends the program, its work boards open.
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Close());
    EXPECT_EQ(ended, 1);
    for (ui::Form* f : std::vector<ui::Form*>(ui::Forms()))
        if (f->Name() == "fDiagram" && f->Visible()) f->Unload();
    ui::DoEvents();
}

// The game appearance dialog opens the library's own help topic and stores the captured
// men as 1 or 0.
TEST_F(LibraryWindows, TheAppearanceDialogHasTheLibrarysHelpAndSettings) {
    OpenItalian();
    ui::test::ChooseMenu(main->mnuOG);
    ui::DoEvents();
    editor::fOptions* options = main->Get_OptionsDialog();
    ASSERT_NE(options, nullptr);
    // No box list: the board and captured lists stand apart, the variations box below the
    // Appearance frame.
    EXPECT_FLOAT_EQ(options->kBoardSize.Left(), 480);
    EXPECT_FLOAT_EQ(options->kBoardSizeLabel.Left(), 480);
    EXPECT_FLOAT_EQ(options->kCapturedSize.Left(), 1920);
    EXPECT_FLOAT_EQ(options->kCapturedSizeLabel.Left(), 1920);
    EXPECT_EQ(options->kManualVariations.GetContainer(), static_cast<ui::Container*>(options));
    EXPECT_FLOAT_EQ(options->kManualVariations.Left(), 3600);
    EXPECT_FLOAT_EQ(options->kManualVariations.Top(), 2640);
    EXPECT_FLOAT_EQ(options->kShowBoardLabels.Top(), 240);
    EXPECT_FLOAT_EQ(options->kHighlightMoves.Top(), 720);
    for (const char* stored : {"0", "1"}) {
        ui::test::Click(options->kShowCapturedMen);
        ui::test::Click(options->kSaveSettingsButton);
        EXPECT_EQ(Setting("Options", "ShowCaptured"), stored);
    }
    ui::test::Click(options->kHelpButton);
    EXPECT_EQ(help::HelpWindowLocation(), (dir / "help" / "hoardex.html#2").string());
    help::WinHelp("", help::HELP_QUIT);
    ui::test::Click(options->kDoneButton);
}

TEST_F(LibraryWindows, TheFolderDialogListsTheTitlesAndChangesTheFolder) {
    MakeLibrary();
    std::filesystem::create_directories(dir / "More");
    std::filesystem::path keep = books;
    books = dir / "More";
    Book("c.ovb", "Middlegames", {{"Attack", kOpenGames}});
    books = keep;
    Start();
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings"}));

    // Cancel changes nothing.
    when_shown("fselpath", [](ui::Form& f) { ui::test::Click(*f.FindControl("kCancelButton")); });
    ui::test::Click(main->kPathButton);
    EXPECT_EQ(main->kPathLabel.Caption(), books.string());

    auto listed = [](ui::Form& f) {
        Rows titles;
        auto& list = dynamic_cast<ui::ListBox&>(*f.FindControl("kBookList"));
        for (int32_t i = 0; i < list.ListCount(); ++i)
            titles.push_back(list.List(i));
        return titles;
    };
    // Opened on the folder the program runs in, it lists that folder's books at once.
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(books);
    Rows first;
    when_shown("fselpath", [&first, listed](ui::Form& f) {
        first = listed(f);
        ui::test::Click(*f.FindControl("kCancelButton"));
    });
    ui::test::Click(main->kPathButton);
    std::filesystem::current_path(was);
    EXPECT_EQ(first, (Rows{"Openings", "Endings"}));

    Rows titles;
    std::string more = (dir / "More").string();
    when_shown("fselpath", [&titles, more, listed](ui::Form& form) {
        ui::Form* f = &form;
        auto& folders = dynamic_cast<ui::DirListBox&>(*f->FindControl("kDirList"));
        folders.SetPath(more);
        ui::DoEvents();
        titles = listed(*f);
        ui::test::Click(*f->FindControl("kSelectButton"));
    });
    ui::test::ChooseMenu(main->mnuFC);
    EXPECT_EQ(titles, (Rows{"Middlegames"}));
    EXPECT_EQ(main->kPathLabel.Caption(), more);
    EXPECT_EQ(Setting("Paths", "OVBPath"), more);
    EXPECT_EQ(TreeTexts(), (Rows{"Middlegames"}));
}

// Each damage of the table, one book in the folder at a time: a book of which nothing reads
// is named in a box as the library starts and is left out of the tree; what still reads of
// any other lists in the tree, and opened it names what is lost in a box, its chapters that
// still read list their games and the lost ones none. The folder dialog then marks every
// damaged book of the folder.
TEST_F(LibraryWindows, EachDamagedBookIsNamedAndWhatStillReadsOpens) {
    const std::string whole = (dir / "whole.ovb").string();
    ASSERT_EQ(booktest::MakeFixtureBook(whole).size(), booktest::FixtureTitles().size());
    const std::string bytes = booktest::ReadBytes(whole);
    Rows marks;
    int n = 0;
    for (const booktest::Damage& d : booktest::Damages()) {
        SCOPED_TRACE(d.name);
        const std::string name = "d" + std::to_string(100 + ++n).substr(1) + ".ovb";
        std::filesystem::remove_all(books);
        std::filesystem::create_directories(books);
        std::string damaged = bytes;
        d.apply(damaged);
        booktest::WriteBytes((books / name).string(), damaged);
        const std::string said = "The book " + (books / name).string() + " is damaged: " + d.said;
        const std::string title = d.titleLost ? "[No title]" : "Repertoire";
        marks.push_back(d.opens ? title + " (damaged)" : name + " (damaged: it does not open)");
        Restart();
        if (!d.opens) {
            EXPECT_EQ(TakeMessages(), Rows{said});
            EXPECT_EQ(TreeTexts(), Rows{});
            continue;
        }
        EXPECT_EQ(TakeMessages(), Rows{});
        ASSERT_EQ(TreeTexts(), Rows{title});
        ClickNode(title);
        EXPECT_EQ(TakeMessages(), Rows{said});
        for (int32_t c = 1; c <= int32_t(booktest::FixtureTitles().size()); ++c) {
            ClickNode(booktest::FixtureTitles()[size_t(c - 1)]);
            const bool lost = std::count(d.lost.begin(), d.lost.end(), c) > 0;
            EXPECT_EQ(GameRows().size(), lost ? 0u : 150u) << c;
        }
        EXPECT_EQ(TakeMessages(), Rows{});
    }

    // Every damaged book at once, in the folder dialog.
    n = 0;
    for (const booktest::Damage& d : booktest::Damages()) {
        const std::string name = "d" + std::to_string(100 + ++n).substr(1) + ".ovb";
        std::string damaged = bytes;
        d.apply(damaged);
        booktest::WriteBytes((books / name).string(), damaged);
    }
    Rows listed;
    when_shown("fselpath", [&listed](ui::Form& f) {
        auto& list = dynamic_cast<ui::ListBox&>(*f.FindControl("kBookList"));
        for (int32_t i = 0; i < list.ListCount(); ++i)
            listed.push_back(list.List(i));
        ui::test::Click(*f.FindControl("kCancelButton"));
    });
    ui::test::Click(main->kPathButton);
    EXPECT_EQ(listed, marks);
}

TEST_F(LibraryWindows, TheHintsComeOnceUntilTheUserTicksTheBox) {
    MakeLibrary();
    Set("ShowTutorial", "LibraryWindow", "True");
    Set("ShowTutorial", "GameWindow", "True");
    Rows shown;
    auto answer = [&shown](const std::string& name, bool tick) {
        when_shown(name, [&shown, name, tick](ui::Form& form) {
            ui::Form* f = &form;
            shown.push_back(name + " " + f->Caption());
            if (tick) dynamic_cast<ui::CheckBox&>(*f->FindControl("kNoShow")).SetValue(1);
            ui::test::Click(*f->FindControl("kDoneButton"));
        });
    };
    answer("ftutrlib", true);
    Start();
    ClickNode("Openings");
    ClickNode("Open games");
    answer("ftutrgame", false);
    DblClickRow(1);
    ui::test::Click(main->kCloseButton[1]);
    DblClickRow(2); // once a run
    EXPECT_EQ(shown, (Rows{"ftutrlib Welcome to the Personal Game Library",
                           "ftutrgame Welcome to the Personal Game Library"}));
    EXPECT_EQ(Setting("ShowTutorial", "LibraryWindow"), "False");
    EXPECT_EQ(Setting("ShowTutorial", "GameWindow"), "True");
}

// The arrows walk a game right after it loads, as the game's hint says, whatever road
// loaded it: a double click, Enter or Load Game on the list, after the hint itself and after
// the message of a move that cannot be played; keys typed as a user types them.
TEST_F(LibraryWindows, TheArrowKeysWalkAGameRightAfterItLoads) {
    MakeLibrary();
    Set("ShowTutorial", "GameWindow", "True");
    Start();
    ClickNode("Openings");
    ClickNode("Open games");
    when_shown("ftutrgame", [](ui::Form& f) { ui::test::Click(*f.FindControl("kDoneButton")); });
    struct Road {
        const char* name;
        const char* chapter;
        std::function<void()> load;
    };
    const Road roads[] = {
        {"after the hint", "Open games", [&] { DblClickRow(1); }},
        {"after a move error", "Closed games", [&] { DblClickRow(1); }},
        {"Load Game", "Open games",
         [&] {
             ClickRow(2);
             ui::test::PressButton(main->kLoadButton[0], false);
         }},
        {"a double click", "Open games", [&] { DblClickRow(2); }},
        {"Enter", "Open games",
         [&] {
             ClickRow(1);
             ui::test::TypedKey(ui::vbKeyReturn);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ClickNode(road.chapter);
        road.load();
        ui::DoEvents();
        ASSERT_EQ(main->Get_WindowMode(), 1);
        EXPECT_EQ(Selected(), "");
        ui::test::TypedKey(ui::vbKeyDown);
        EXPECT_EQ(Selected(), "W1");
        ui::test::TypedKey(ui::vbKeyDown);
        EXPECT_EQ(Selected(), "B1");
        ui::test::Click(main->kCloseButton[1]);
        ASSERT_EQ(main->Get_WindowMode(), 0);
    }
    EXPECT_EQ(TakeMessages().size(), 1u); // the move error's
}

TEST_F(LibraryWindows, TheStoredMoveListDividerIsRestoredOnTheFirstShow) {
    Set("Grid", "DividerLeft", "3000");
    OpenItalian();
    EXPECT_EQ(main->kPgn.Get_MoveList()->Get_DividerLeft(), 3000);
    main->kPgn.Get_MoveList()->Let_DividerLeft(3600);
    ui::test::Click(main->kCloseButton[1]);
    DblClickRow(1);
    EXPECT_EQ(main->kPgn.Get_MoveList()->Get_DividerLeft(), 3600);
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("Grid", "DividerLeft"), "3600");
}

TEST_F(LibraryWindows, TheBookPopupMovesABookAndSwallowsTheNextClick) {
    MakeLibrary();
    Start();
    for (ui::Menu* item : {&main->popBU, &main->popBD, &main->popBF})
        EXPECT_TRUE(item->Visible()) << item->Caption();
    // A right click shows the pop-up; the click that comes with it opens nothing.
    ui::test::QueuePopupChoice(nullptr);
    ClickNode("Openings", ui::vbRightButton);
    EXPECT_FALSE(main->popBU.Enabled()); // the first book
    EXPECT_TRUE(main->popBD.Enabled());
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings"}));
    ClickNode("Openings");
    EXPECT_EQ(TreeTexts(), (Rows{"Openings", "Endings", "  Open games", "  Closed games"}));

    // Moved down, the open book is the last one and stays open.
    ui::test::QueuePopupChoice(&main->popBD);
    ClickNode("Openings", ui::vbRightButton);
    EXPECT_EQ(TreeTexts(), (Rows{"Endings", "Openings", "  Open games", "  Closed games"}));
    ui::test::QueuePopupChoice(nullptr);
    ClickNode("Openings", ui::vbRightButton);
    EXPECT_TRUE(main->popBU.Enabled());
    EXPECT_FALSE(main->popBD.Enabled()); // the last book
    ClickNode("Open games");
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Open games'");

    // The order is kept for the next start, and Move up undoes it.
    Restart();
    auto books = [this] {
        Rows roots;
        for (const std::string& t : TreeTexts())
            if (t.rfind("  ", 0) != 0) roots.push_back(t);
        return roots;
    };
    EXPECT_EQ(books(), (Rows{"Endings", "Openings"}));
    ui::test::QueuePopupChoice(&main->popBU);
    ClickNode("Openings", ui::vbRightButton);
    EXPECT_EQ(books(), (Rows{"Openings", "Endings"}));
}

// Many books with long names: the whole order is kept for the next start.
TEST_F(LibraryWindows, ALongBookOrderIsKeptForTheNextStart) {
    Rows titles;
    for (int i = 0; i < 60; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        titles.push_back("Book " + n);
        // Saved under a short name, as the store keeps its paths short, then renamed.
        std::filesystem::rename(
            Book(n + ".ovb", titles.back(), {{"Games", kOpenGames}}),
            books / ("a_book_with_a_long_file_name_as_collectors_give_them_number_" + n + ".ovb"));
    }
    Start();
    ASSERT_EQ(TreeTexts(), titles);
    // A book five places up, past where a cut order would end; the first one two down.
    for (int i = 0; i < 5; ++i) {
        ui::test::QueuePopupChoice(&main->popBU);
        ClickNode("Book 10", ui::vbRightButton);
    }
    for (int i = 0; i < 2; ++i) {
        ui::test::QueuePopupChoice(&main->popBD);
        ClickNode("Book 00", ui::vbRightButton);
    }
    std::rotate(titles.begin() + 5, titles.begin() + 10, titles.begin() + 11);
    std::rotate(titles.begin(), titles.begin() + 1, titles.begin() + 3);
    ASSERT_EQ(TreeTexts(), titles);
    Restart();
    EXPECT_EQ(TreeTexts(), titles);
}

} // namespace
} // namespace hoardex::test
