// The viewer's main window driven as a user drives it: files opened from the menu, the
// file list and the recent files; moves walked; the game list; the close keys; the work
// board and the variation windows; damaged files; the settings kept across a restart.
#include "programs/gamelens/tests/viewer_fixture.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "common/globals.h"
#include "common/tests/utf16_text.h"
#include "controls/common/testing/hostactions.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "controls/quillview/cmovelist.h"
#include "controls/table/ctblboard.h"
#include "frame/fabout.h"
#include "help/help.h"
#include "programs/diagram/window/tests/chessfontmen.h"
#include "programs/hoardex/gameframe/fvarywindow.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace gamelens::test {
namespace {

using Viewer = ViewerWindow;
using Strings = std::vector<std::string>;

// The square's man in a board image (rank 1 first).
char man_on(const std::string& image, const std::string& square) {
    return image[size_t((square[1] - '1') * 8 + (square[0] - 'a'))];
}

TEST_F(Viewer, FirstStartShowsTheFilesOfTheProgramFolder) {
    File("one.pgn", kOneGame);
    File("notes.txt", "no game");
    Start();
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Caption(), std::string("Orvanta") + char(153) + " PGN Viewer");
    EXPECT_EQ(main->kFolder.Caption(), dir.string());
    EXPECT_EQ(main->kPattern.Text(), "Game files (*.pgn)");
    EXPECT_EQ(main->kFileList.ListCount(), 1);
    EXPECT_FALSE(main->kLoadButton[0].Enabled());
    EXPECT_FALSE(main->mnuB.Visible());
    EXPECT_FALSE(main->mnuO.Visible());
    EXPECT_FALSE(main->mnuHB.Visible());
    EXPECT_TRUE(RecentEntries().empty());
    EXPECT_FALSE(main->mnuMFL.Visible());
    EXPECT_TRUE(main->mnuFSL.Visible());

    // All files: the choice is kept.
    ui::test::ChooseItem(main->kPattern, 1);
    Strings listed;
    for (int32_t i = 0; i < main->kFileList.ListCount(); ++i)
        listed.push_back(main->kFileList.List(i));
    EXPECT_NE(std::find(listed.begin(), listed.end(), "notes.txt"), listed.end());
    EXPECT_EQ(Setting("Options", "FilesPattern"), "1");
}

TEST_F(Viewer, AOneGameFileOpensOnTheBoardAndItsMovesCanBeWalked) {
    std::string one = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(one);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Caption(), "Game file: one.pgn");
    EXPECT_TRUE(main->kPgn.Visible());
    EXPECT_TRUE(main->mnuB.Visible());
    EXPECT_TRUE(main->mnuO.Visible());
    EXPECT_EQ(RecentEntries(), Strings{one});
    EXPECT_EQ(Setting("Paths", "PGNLoad"), dir.string() + "/");

    EXPECT_EQ(controls::testing::GridRows(main->kPgn.kMoveGrid),
              (Strings{"[Home]|White|Black", "1.|e4|e5", "+ 2.|Nf3|...", "2.|...|Nc6", "3.|Bb5|a6",
                       "|*|"}));
    ClickMove(2, 1); // 2. Nf3
    EXPECT_EQ(man_on(game().Get_BoardImage(), "f3"), 'N');
    ClickMove(4, 2); // 3... a6
    EXPECT_EQ(man_on(game().Get_BoardImage(), "a6"), 'p');
    EXPECT_EQ(man_on(game().Get_BoardImage(), "b5"), 'B');
    // Read-only: a drag on the board plays nothing.
    std::string before = game().Get_BoardImage();
    ui::test::DragDrop(main->kPgn.kSquareLabel[12], main->kPgn.kSquareLabel[28]);
    EXPECT_EQ(game().Get_BoardImage(), before);
    EXPECT_FALSE(main->Get_Changed());

    // Board > Flip, then F3 closes the game.
    ui::test::ChooseMenu(main->mnuBF);
    EXPECT_EQ(main->kPgn.Get_Board()->Get_Orientation(), 2);
    ui::test::PressKey(*main, ui::vbKeyF3);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Caption(), std::string("Orvanta") + char(153) + " PGN Viewer");
    // F3 in Files mode does nothing.
    ui::test::PressKey(*main, ui::vbKeyF3);
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("Board", "Orientation"), "2");
    EXPECT_EQ(Setting("Files", "File01"), one);
}

TEST_F(Viewer, ADatabaseListsItsGamesAndLoadsThemOneAtATime) {
    std::string two = File("two.pgn", kTwoGames);
    Start();
    ui::test::ClickItem(main->kFileList, 0);
    EXPECT_TRUE(main->kLoadButton[0].Enabled());
    ui::test::Click(main->kLoadButton[0]);
    ui::DoEvents();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Caption(), "Database: " + two);
    ui::FlexGrid& grid = main->kGrid[2];
    EXPECT_TRUE(grid.Visible());
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Game");
    EXPECT_FALSE(main->mnuB.Visible());
    EXPECT_EQ(RecentEntries(), Strings{two});

    // Nothing chosen: Load Game loads nothing.
    ui::test::Click(main->kLoadButton[2]);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);

    int32_t second = grid.TextMatrix(1, 0) == "2" ? 1 : 2;
    DblClickGameRow(second);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsDatabase);
    EXPECT_EQ(main->kGameTitle.Caption(), "Emil - Fay");
    ClickMove(1, 1); // 1. d4
    EXPECT_EQ(man_on(game().Get_BoardImage(), "d4"), 'P');

    // Close goes back to the list, and the list's Close to the files.
    ui::test::Click(main->kCloseButton[1]);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Caption(), "Database: " + two);
    ui::test::PressKey(*main, ui::vbKeyF3);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Caption(), std::string("Orvanta") + char(153) + " PGN Viewer");
}

TEST_F(Viewer, TheGridSortsOnTheColumnOfItsHeader) {
    File("two.pgn", kTwoGames);
    Start();
    ui::test::ClickItem(main->kFileList, 0);
    ui::test::Click(main->kLoadButton[0]);
    ui::DoEvents();
    ui::FlexGrid& grid = main->kGrid[2];
    controls::testing::RightClickCell(grid, 0, 0, &main->popGSD);
    EXPECT_EQ(grid.TextMatrix(1, 0), "2");
    controls::testing::RightClickCell(grid, 0, 0, &main->popGSA);
    EXPECT_EQ(grid.TextMatrix(1, 0), "1");
}

// A damaged file names its own fault, never the text an earlier load left behind, and the
// window stays usable.
TEST_F(Viewer, DamagedFilesGiveTheirOwnMessageAndTheWindowStaysUsable) {
    std::string bad = File("bad.pgn", kBadMove);
    std::string empty = File("empty.pgn", "");
    std::string gone = (dir / "gone.pgn").string();
    std::string two = File("two.pgn", kTwoGames);
    Start();

    LoadThroughMenu(bad);
    Strings messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    std::string moveError = game().Get_PGNErrorText();
    EXPECT_FALSE(moveError.empty());
    EXPECT_EQ(messages[0], moveError + "\r\n\r\n");
    EXPECT_EQ(prompts.Messages.size(), 0u);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_TRUE(RecentEntries().empty()); // a move error neither adds nor removes

    for (const std::string& file : {empty, gone}) {
        LoadThroughMenu(file);
        messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1u) << file;
        EXPECT_EQ(messages[0], "The file does not exist or is empty.\r\n\r\n" + file +
                                   " is not a valid PGN file.");
        EXPECT_EQ(messages[0].find(moveError), std::string::npos);
    }

    // Still usable: a database opens, its games load.
    LoadThroughMenu(two);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    DblClickGameRow(1);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_TRUE(main->kCloseButton[1].Enabled());
    EXPECT_FALSE(main->kCancelButton[1].Visible());
}

// A file whose games begin with other tags than Event lists each game, its tag values
// holding quotes read whole; a UTF-16 file is refused with what it is, nothing shown of it.
TEST_F(Viewer, FilesOfOtherWritersOpenAsOtherReadersOpenThem) {
    std::string eco =
        File("eco.pgn", "[ECO \"A00\"]\r\n[White \"\"Mephisto\"\"]\r\n\r\n1. b4 *\r\n\r\n"
                        "% a note\r\n[ECO \"A01\"]\r\n[White \"open]\r\n\r\n1. b3 *\r\n");
    std::string wide =
        File("wide.pgn", testtext::Utf16Text("[Event \"x\"]\r\n\r\n1. e4 *\r\n", true));
    Start();
    LoadThroughMenu(wide);
    Strings messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              testtext::Utf16Refusal(true) + "\r\n\r\n" + wide + " is not a valid PGN file.");
    EXPECT_EQ(main->Get_GameFile().Get_Games(), 0);

    LoadThroughMenu(eco);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->kGrid[2].Rows(), 3);
    EXPECT_EQ(main->Get_GameFile().Get_TagValue(1, "White"), "\"Mephisto\"");
    EXPECT_EQ(main->Get_GameFile().Get_TagValue(2, "White"), "open");
    int32_t first = main->kGrid[2].TextMatrix(1, 0) == "1" ? 1 : 2;
    DblClickGameRow(first);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(game().Get_TagValue("White"), "\"Mephisto\"");
    ClickMove(1, 1); // 1. b4
    EXPECT_EQ(man_on(game().Get_BoardImage(), "b4"), 'P');
}

TEST_F(Viewer, RecentFilesSurviveARestartAndOpenAgain) {
    std::string one = File("one.pgn", kOneGame);
    std::string two = File("two.pgn", kTwoGames);
    // Two files whose names differ only in letter case are two files.
    std::string upper = File("ONE.pgn", kOneGame);
    Start();
    LoadThroughMenu(one);
    LoadThroughMenu(two);
    LoadThroughMenu(upper);
    LoadThroughMenu(" " + one + " "); // blanks around the name: the same file
    EXPECT_EQ(RecentEntries(), (Strings{one, upper, two}));
    EXPECT_TRUE(main->mnuMFL.Visible());

    Restart();
    EXPECT_EQ(RecentEntries(), (Strings{one, upper, two}));
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    ui::test::ChooseMenu(main->mnuMF[3]);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(RecentEntries(), (Strings{two, one, upper}));

    // A file deleted while listed: choosing it fails and the entry leaves.
    std::filesystem::remove(upper);
    ui::test::ChooseMenu(main->mnuMF[3]);
    ui::DoEvents();
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(RecentEntries(), (Strings{two, one}));
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("Files", "Files"), "10");
    EXPECT_EQ(Setting("Files", "File01"), two);
    EXPECT_EQ(Setting("Files", "File03"), "");
}

// The control's change notice makes closing or replacing the game ask first.
TEST_F(Viewer, AReportedChangeIsAskedAboutBeforeItIsLost) {
    std::string one = File("one.pgn", kOneGame);
    std::string two = File("two.pgn", kTwoGames);
    Start();
    LoadThroughMenu(one);
    main->kPgn.OnGameChanged.Fire(main->kPgn.Index());
    EXPECT_TRUE(main->Get_Changed());
    prompts.MessageAnswers.push_back(kernel::vbNo);
    ui::test::PressKey(*main, ui::vbKeyF3);
    ui::DoEvents();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "PGN Editor");
    EXPECT_EQ(prompts.Messages[0].Prompt,
              std::string("You have made changes and not saved them. If you continue, these ") +
                  "changes WILL BE LOST.\r\n\r\nContinue anyway?");
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_LoadedFile(), one);
    // No again on the recent-files list: nothing is loaded.
    TakeMessages();
    prompts.MessageAnswers.push_back(kernel::vbNo);
    LoadThroughMenu(two);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(main->Get_LoadedFile(), one);
    // Yes goes on, and the loaded file clears the flag.
    prompts.MessageAnswers.push_back(kernel::vbYes);
    prompts.FileAnswers.clear();
    LoadThroughMenu(two);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_FALSE(main->Get_Changed());
}

TEST_F(Viewer, TheListLengthStaysWithinItsKeys) {
    std::string one = File("one.pgn", kOneGame);
    SetSetting("Files", "Files", "150");
    SetSetting("Files", "File99", one);
    Start();
    EXPECT_EQ(main->RecentFiles().Size(), 99);
    EXPECT_EQ(RecentEntries(), Strings{one});
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("Files", "Files"), "99");
    EXPECT_EQ(Setting("Files", "File00"), "");

    SetSetting("Files", "Files", "0");
    Start();
    EXPECT_EQ(main->RecentFiles().Size(), 1);
}

TEST_F(Viewer, VariationsOpenInPlaceOrInAWindowOfTheirOwn) {
    std::string one = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(one);
    ClickMove(2, 0); // open the variations of move 2
    DblClickMove(3, 1);
    EXPECT_TRUE(OpenForms("fVaryWindow").empty());
    EXPECT_NE(game().Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");
    EXPECT_TRUE(Close());

    SetSetting("Options", "ManualVariations", "True");
    Start();
    LoadThroughMenu(one);
    EXPECT_TRUE(main->kPgn.Get_ManualVariations());
    ClickMove(2, 0);
    DblClickMove(3, 1);
    ASSERT_EQ(OpenForms("fVaryWindow").size(), 1u);
    auto* window = static_cast<gameframe::fVaryWindow*>(OpenForms("fVaryWindow")[0]);
    // The shared window names the variation's first move after the caption it is given.
    EXPECT_EQ(window->Caption().rfind("Level 1 variation ", 0), 0u);
    std::string image = window->kPgn.Get_Game()->Get_BoardImage();
    EXPECT_EQ(game().Get_CurrentGameLine()->Get_GamelineKey(), "MAIN");
    // The same variation again shows the same window.
    DblClickMove(3, 1);
    EXPECT_EQ(OpenForms("fVaryWindow").size(), 1u);
    // Closing the main window closes its variation windows.
    EXPECT_TRUE(Close());
    EXPECT_TRUE(OpenForms("fVaryWindow").empty());
}

// A file loaded closes the old file's variation windows and keeps the user's work boards,
// each on its own position, until the user closes them or the program ends; a variation
// window's title has one blank between its words.
TEST_F(Viewer, ANewFileClosesTheOldFilesVariationWindowsAndKeepsTheWorkBoards) {
    std::string one = File("one.pgn", kOneGame);
    std::string two = File("two.pgn", kTwoGames);
    SetSetting("Options", "ManualVariations", "True");
    Start();
    LoadThroughMenu(one);
    ClickMove(2, 0);
    DblClickMove(3, 1);
    ASSERT_EQ(OpenForms("fVaryWindow").size(), 1u);
    const std::string caption = OpenForms("fVaryWindow")[0]->Caption();
    EXPECT_EQ(caption.find("  "), std::string::npos) << caption;
    EXPECT_EQ(caption.rfind("Level 1 variation 2", 0), 0u) << caption;
    controls::testing::RightClickCell(main->kPgn.kMoveGrid, 2, 1, &main->kPgn.popG1EP);
    ASSERT_EQ(OpenForms("fDiagram").size(), 1u);
    auto* board = static_cast<diagram::fDiagram*>(OpenForms("fDiagram")[0]);
    const std::string boardCaption = board->Caption(), image = board->BoardImage();
    for (const std::string& next : {two, one}) {
        LoadThroughMenu(next);
        ui::DoEvents();
        EXPECT_TRUE(OpenForms("fVaryWindow").empty()) << next;
        ASSERT_EQ(OpenForms("fDiagram").size(), 1u) << next;
        EXPECT_EQ(OpenForms("fDiagram")[0], board) << next;
        EXPECT_TRUE(board->Visible()) << next;
        EXPECT_EQ(board->Caption(), boardCaption) << next;
        EXPECT_EQ(board->BoardImage(), image) << next;
    }
    // The new file's own windows open as before, and close with the main window.
    ClickMove(2, 0);
    DblClickMove(3, 1);
    EXPECT_EQ(OpenForms("fVaryWindow").size(), 1u);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(OpenForms("fVaryWindow").empty());
}

// The keys follow a load: after every road into a game the arrows walk its moves at once,
// and after a database opens they walk its game list, typed as a user types them.
TEST_F(Viewer, TheArrowKeysWorkRightAfterALoad) {
    const std::string one = File("one.pgn", kOneGame), two = File("two.pgn", kTwoGames);
    Start();
    ui::FlexGrid& list = main->kGrid[2];
    auto item = [&](const char* name) {
        for (int32_t i = 0; i < main->kFileList.ListCount(); ++i)
            if (main->kFileList.List(i) == name) return i;
        return -1;
    };
    auto selected = [&] {
        auto* shown =
            dynamic_cast<quillview::CMovelist*>(game().Get_CurrentGameLine()->Get_MoveList().get());
        return std::to_string(shown->CurrentRow()) + "," + std::to_string(shown->CurrentCol());
    };
    struct Road {
        const char* name;
        std::function<void()> load;
    };
    const Road roads[] = {
        {"File > Load", [&] { LoadThroughMenu(one); }},
        {"Load Game",
         [&] {
             LoadThroughMenu(two);
             ClickMove(0, 0);
             controls::testing::ClickCell(list, 2, 1);
             ui::test::PressButton(main->kLoadButton[2], false);
         }},
        {"Load File",
         [&] {
             ui::test::ClickItem(main->kFileList, item("one.pgn"));
             ui::test::PressButton(main->kLoadButton[0], false);
         }},
        {"the file list's double click",
         [&] { ui::test::DblClickItem(main->kFileList, item("one.pgn")); }},
        {"a recent file", [&] { ui::test::ChooseMenu(main->mnuMF[1]); }},
        {"the game list's double click",
         [&] {
             LoadThroughMenu(two);
             DblClickGameRow(1);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ui::DoEvents();
        road.load();
        ui::DoEvents();
        ASSERT_EQ(main->Get_WindowMode(), wmGame);
        EXPECT_EQ(selected(), "0,0");
        ui::test::TypedKey(ui::vbKeyDown);
        EXPECT_EQ(selected(), "1,1");
        ui::test::TypedKey(ui::vbKeyDown);
        EXPECT_EQ(selected(), "1,2");
        // Back to the files, or to the game list and then the files.
        while (main->Get_WindowMode() != wmFiles)
            ui::test::Click(main->kCloseButton[main->Get_WindowMode()]);
    }
    // A database's list takes the keys: the arrows move its row.
    LoadThroughMenu(two);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    const int32_t row = list.Row();
    ui::test::TypedKey(ui::vbKeyDown);
    EXPECT_EQ(list.Row(), row + 1);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(Viewer, TheWorkBoardOpensOnTheShownPosition) {
    std::string one = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(one);
    ClickMove(2, 1); // 2. Nf3
    std::string image = game().Get_BoardImage();
    controls::testing::RightClickCell(main->kPgn.kMoveGrid, 2, 1, &main->kPgn.popG1EP);
    std::vector<ui::Form*> boards = OpenForms("fDiagram");
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0]->Caption(), "After 2.Nf3");
    diagramtest::ExpectMenInChessFont(static_cast<diagram::fDiagram&>(*boards[0]));
    // Each request opens a board of its own, a right click on a square of the board too.
    ui::test::QueuePopupChoice(&main->kPgn.popM1P);
    ui::test::WindowClick(main->kPgn.kSquareLabel[20], ui::vbRightButton);
    ui::DoEvents();
    ASSERT_EQ(OpenForms("fDiagram").size(), 2u);
    EXPECT_EQ(OpenForms("fDiagram")[1]->Caption(), "After 2.Nf3");
}

TEST_F(Viewer, TheOptionsDialogSetsTheControlAndSavesTheDefaults) {
    std::string one = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(one);
    ui::test::ChooseMenu(main->mnuO);
    ui::DoEvents();
    std::vector<ui::Form*> dialogs = OpenForms("fOptions");
    ASSERT_EQ(dialogs.size(), 1u);
    auto& options = *static_cast<editor::fOptions*>(dialogs[0]);
    EXPECT_EQ(options.Caption(), "Game Options and Functions");
    EXPECT_TRUE(options.kManualVariations.Visible());
    EXPECT_FALSE(options.kBoxSize.Visible());
    EXPECT_FLOAT_EQ(options.kBoardSize.Left(), 480);
    EXPECT_FLOAT_EQ(options.kCapturedSize.Left(), 1800);
    EXPECT_FLOAT_EQ(options.kCapturedSizeLabel.Left(), 1800);
    EXPECT_FLOAT_EQ(options.kManualVariations.Left(), 3600);
    EXPECT_FLOAT_EQ(options.kManualVariations.Top(), 2640);
    ui::test::Click(options.kManualVariations);
    EXPECT_TRUE(main->kPgn.Get_ManualVariations());
    ui::test::Click(options.kSaveSettingsButton);
    EXPECT_EQ(Setting("Options", "ManualVariations"), "True");
    EXPECT_EQ(Setting("Options", "ShowCaptured"), "1");
    EXPECT_EQ(Setting("ManSizes", "Box"), "");
    ui::test::Click(options.kShowCapturedMen);
    ui::test::Click(options.kSaveSettingsButton);
    EXPECT_EQ(Setting("Options", "ShowCaptured"), "0");
    ui::test::Click(options.kHelpButton);
    EXPECT_EQ(help::HelpWindowLocation(), (dir / "help" / "gamelens.html#200100").string());
    help::WinHelp("", help::HELP_QUIT);
    ui::test::Click(options.kDoneButton);
}

// Help, About: the viewer's box has no Help button and stays out of the topmost band.
TEST_F(Viewer, TheAboutBoxHasNoHelpButtonAndIsNeverTopmost) {
    Start();
    Globals::AlwaysOnTop = true;
    bool help = true, topmost = true;
    quillpad::testing::WhenShown("fabout", [&](ui::Form& form) {
        auto& about = static_cast<frame::fabout&>(form);
        help = about.kHelpButton.Visible();
        topmost = about.AlwaysOnTop();
        ui::test::Click(about.kOKButton);
    });
    ui::test::ChooseMenu(main->mnuHA);
    Globals::AlwaysOnTop = false;
    EXPECT_FALSE(help);
    EXPECT_FALSE(topmost);
}

TEST_F(Viewer, TheDividerFollowsTheMouseWithinItsLimits) {
    Start();
    float start = main->kDivider.Left();
    ui::test::MouseDown(main->kDivider, ui::vbLeftButton, 0, 0, 10);
    ui::test::MouseMove(main->kDivider, ui::vbLeftButton, 0, 600, 10);
    ui::test::MouseUp(main->kDivider, ui::vbLeftButton, 0, 0, 10);
    EXPECT_FLOAT_EQ(main->kDivider.Left(), start + 600);
    // Beyond the window's edge the divider stays.
    ui::test::MouseDown(main->kDivider, ui::vbLeftButton, 0, 0, 10);
    ui::test::MouseMove(main->kDivider, ui::vbLeftButton, 0, main->ScaleWidth(), 10);
    ui::test::MouseUp(main->kDivider, ui::vbLeftButton, 0, 0, 10);
    EXPECT_FLOAT_EQ(main->kDivider.Left(), start + 600);
    EXPECT_TRUE(Close());
    EXPECT_EQ(std::stof(Setting("Dividers", "Load")), start + 600);
    EXPECT_FLOAT_EQ(std::stof(Setting("Dividers", "Game")), start);
}

} // namespace
} // namespace gamelens::test
