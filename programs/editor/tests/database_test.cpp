// The database frame with the real main window: a multi-game PGN file listed, a game
// loaded, changed and put back, games deleted, sorted, copied and pasted.
#include "programs/editor/tests/editor_fixture.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/file_size_limit.h"
#include "grid/flexgrid.h"
#include "help/help.h"
#include "library/cgamefile.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/listbox.h"
#include "ui/testing.h"
#include "ui/timer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of environ to the program that uses it. It is handed to posix_spawn
// below, so the other editor starts with the same environment as this test.
extern char** environ;

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// The values are picked for the sort tests: ignoring case, White runs anna, Bert, Carl, that is
// games 2, 3, 1, while a comparison byte by byte would put the lower-case anna last. The third
// game has no Result tag, which gives the sorts an empty value, and its glyphs show whether a save
// keeps them.
const char* const kThreeGames =
    "[Event \"A\"]\r\n[White \"Carl\"]\r\n[Black \"Dora\"]\r\n[Result \"1-0\"]\r\n\r\n"
    "1. e4 e5 2. Nf3 1-0\r\n\r\n"
    "[Event \"B\"]\r\n[White \"anna\"]\r\n[Black \"Ben\"]\r\n[Result \"0-1\"]\r\n\r\n"
    "1. d4 d5 2. c4 0-1\r\n\r\n"
    "[Event \"C\"]\r\n[White \"Bert\"]\r\n[Black \"Cleo\"]\r\n\r\n"
    "1. c4 $1 c5 $2 2. Nc3 $14\r\n";

// Another editor, a program of its own (another_editor.cpp), adds games to the file and
// saves it: its status, or -1 when it did not end within a minute.
int run_another_editor(const std::string& file, int games) {
    // argv only points into the buffers of these strings. The vector must therefore be complete
    // before the pointers are taken, and has to live until the process has been started.
    std::vector<std::string> words{ANOTHER_EDITOR_PROGRAM, file, std::to_string(games)};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    // posix_spawn finds the end of the arguments by this null pointer, as no count is passed.
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number and not -1, so anything but 0 means that no process was
    // started. It takes argv[0] as a path and does not look it up in PATH.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    // The steady clock is used because a change of the system time during the run would otherwise
    // shorten or stretch the minute.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    // With WNOHANG the call returns at once: 0 while the process still runs, its pid once it has
    // ended and its status is stored. Any other result leads to another round, until the deadline
    // ends the loop.
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() >= until) {
            kill(pid, SIGKILL);
            // This wait blocks until the killed process is really gone. It leaves no zombie
            // behind, and the process cannot write to the file any more after the function has
            // returned.
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A process ended by a signal has no exit code and counts as -1 too. Exit codes run from 0 to
    // 255, so -1 cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SetUp writes the three-game file but does not open the window. Each test calls Start itself,
// which lets it first put an editor.ini in place, add files or change the file's permissions.
class Database : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        realDatabase = true;
        path = File("three.pgn", kThreeGames);
    }
    // The database frame's grid and buttons have index 3 in their control arrays, those of the
    // game frame index 2. The grid is fetched through main at each call and not kept, so tests can
    // go on using this after a Restart.
    ui::FlexGrid& grid() { return main->kGrid[3]; }
    // Reads a column as the grid shows it now, so the result follows the current sort. Row 0 holds
    // the headers and is left out: three games make four rows and give three values, and a grid
    // with headers only gives an empty vector.
    std::vector<std::string> column(int32_t col) {
        std::vector<std::string> v;
        for (int32_t r = 1; r < grid().Rows(); ++r)
            v.push_back(grid().TextMatrix(r, col));
        return v;
    }
    // The file listed, its first game deleted: a change to be saved.
    void LoadAndDeleteTheFirstGame() {
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is handled. Taking the messages at the end drops the question and its
        // report, so that a caller counts only the messages of its own save.
        Start();
        LoadThroughMenu(path);
        ClickCell(grid(), 1, 1);
        prompts.MessageAnswers.push_back(kernel::vbYes);
        ui::test::Click(main->kDeleteButton[3]);
        TakeMessages();
    }
    // SetUp points this at three.pgn. A test may point it at another file before it loads, as the
    // one with the cut game does.
    std::string path;
};

TEST_F(Database, ASeveralGameFileIsListedByItsTags) {
    Start();
    LoadThroughMenu(path);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Caption(), "Database: three.pgn");
    EXPECT_EQ(main->Get_LoadedType(), 3);
    // Four rows are the header and three games.
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(0, 0), "Game");
    EXPECT_EQ(grid().TextMatrix(0, 1), "White");
    EXPECT_EQ(column(1), (std::vector<std::string>{"Carl", "anna", "Bert"}));
    // Listing the file chooses no game, so there is nothing to load until a row is clicked or
    // chosen by a key.
    EXPECT_FALSE(main->kLoadButton[3].Enabled());
    EXPECT_TRUE(main->kGrid[3].Visible());
    EXPECT_FALSE(main->mnuB.Visible());
}

// The keyboard in the game list: Down keeps a whole row selected, and Tab goes through the
// frame's buttons from the top down.
TEST_F(Database, TheArrowKeysKeepWholeRowsAndTabGoesDownTheButtons) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    grid().SetFocus();
    ui::test::TypedKey(ui::vbKeyDown);
    EXPECT_EQ(grid().Row(), 2);
    // The choice reaches from Col to ColSel. Column 0 up to the last column is how the tests
    // recognise a whole row, here and in the ones below.
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_EQ(grid().ColSel(), grid().Cols() - 1);
    // The buttons below Load Game that take the focus, in their order down the frame.
    std::vector<std::string> expected;
    // The expected names are gathered from the buttons' state at this moment, because Tab passes
    // over a hidden or disabled button. With no change made yet, for instance, there is nothing to
    // save and the save button is off.
    for (ui::CommandButton* b :
         {&main->kSaveButton[3], &main->kDeleteButton[3], &main->kCloseButton[3]})
        if (b->Visible() && b->Enabled()) expected.push_back(b->Name());
    // Without this check the test would pass with no button at all: the loop below would not run,
    // and two empty lists are equal.
    ASSERT_FALSE(expected.empty());
    main->kLoadButton[3].SetFocus();
    std::vector<std::string> order;
    for (size_t i = 0; i < expected.size(); ++i) {
        ui::test::TypedKey(ui::vbKeyTab);
        ui::Control* c = main->ActiveControl();
        // The dash stands for no active control, so a lost focus shows up as a difference in the
        // list and not as a crash on a null pointer.
        order.push_back(c ? c->Name() : "-");
    }
    EXPECT_EQ(order, expected);
}

// A row chosen by keys is the same choice as a row clicked: once the file is listed the list
// takes the keys, Down chooses the first game with the buttons and the Edit menu following
// it, Shift+Down stretches the choice over whole rows, Enter loads the game at the anchor;
// back from the game the list has the keys again.
TEST_F(Database, KeysChooseARowAsAClickDoesAndEnterLoadsIt) {
    Start();
    LoadThroughMenu(path);
    // The list may get the focus only after LoadThroughMenu has returned, so the test lets events
    // run until it does, for at most 500 rounds. The assertion that follows separates a focus that
    // never came from a key that did the wrong thing.
    for (int i = 0; i < 500 && !grid().HasFocus(); ++i)
        ui::test::Wait(10);
    ASSERT_TRUE(grid().HasFocus());
    EXPECT_FALSE(main->kLoadButton[3].Enabled());
    ui::test::TypedKey(ui::vbKeyDown);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_EQ(grid().ColSel(), grid().Cols() - 1);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
    EXPECT_TRUE(main->kDeleteButton[3].Enabled());
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_TRUE(main->mnuEC.Enabled());
    EXPECT_TRUE(main->mnuET.Enabled());
    // Down moves the choice from game 1 to game 2, and Shift+Down stretches it to game 3 while the
    // anchor stays at 2. Enter must then load anna, the game at the anchor, and not Bert at the
    // moving end.
    ui::test::TypedKey(ui::vbKeyDown);
    ui::test::TypedKey(ui::vbKeyDown, ui::vbShiftMask);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().RowSel(), 3);
    EXPECT_TRUE(main->kDeleteButton[3].Enabled());
    ui::test::TypedKey(ui::vbKeyReturn);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(game().Get_TagValue("White"), "anna");
    ui::test::Click(main->kCloseButton[2]);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    for (int i = 0; i < 500 && !grid().HasFocus(); ++i)
        ui::test::Wait(10);
    EXPECT_TRUE(grid().HasFocus());
    // Up from the first game leaves it chosen; the header never becomes the choice.
    ui::test::TypedKey(ui::vbKeyHome, ui::vbCtrlMask);
    ui::test::TypedKey(ui::vbKeyUp);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
}

// The keys move and stretch the choice of games as in a list: Shift with an arrow stretches
// it from the anchor, also after a click (with nothing chosen it chooses the first game);
// Home and End go to the first and the last game,
// with Shift stretching to there.
TEST_F(Database, ShiftArrowsHomeAndEndMoveAndStretchTheChoice) {
    Start();
    LoadThroughMenu(path);
    for (int i = 0; i < 500 && !grid().HasFocus(); ++i)
        ui::test::Wait(10);
    ASSERT_TRUE(grid().HasFocus());
    // The steps form one sequence, each starting from the choice the step before it left, so they
    // cannot be reordered or removed singly. row is the anchor and rowSel the moving end. After
    // "Shift+Up" the choice is 1 to 2, and the plain Down then goes to 2, one below the anchor,
    // where one below the moving end would be 3.
    struct Step {
        const char* what;
        int16_t key, shift;
        int32_t row, rowSel;
    } steps[] = {
        {"Shift+Down, nothing chosen", ui::vbKeyDown, ui::vbShiftMask, 1, 1},
        {"End", ui::vbKeyEnd, 0, 3, 3},
        {"Home", ui::vbKeyHome, 0, 1, 1},
        {"Shift+Down", ui::vbKeyDown, ui::vbShiftMask, 1, 2},
        {"Shift+Down again", ui::vbKeyDown, ui::vbShiftMask, 1, 3},
        {"Shift+Up", ui::vbKeyUp, ui::vbShiftMask, 1, 2},
        {"Down", ui::vbKeyDown, 0, 2, 2},
        {"Shift+End", ui::vbKeyEnd, ui::vbShiftMask, 2, 3},
        {"Shift+Home", ui::vbKeyHome, ui::vbShiftMask, 2, 1},
        {"Ctrl+End", ui::vbKeyEnd, ui::vbCtrlMask, 3, 3},
    };
    // The columns are checked after each step as well, since a key that moved the rows correctly
    // could still shrink the choice to a single cell.
    for (const Step& s : steps) {
        ui::test::TypedKey(s.key, s.shift);
        EXPECT_EQ(grid().Row(), s.row) << s.what;
        EXPECT_EQ(grid().RowSel(), s.rowSel) << s.what;
        EXPECT_EQ(grid().Col(), 0) << s.what;
        EXPECT_EQ(grid().ColSel(), grid().Cols() - 1) << s.what;
    }
    // Shift+Down after a click stretches from the clicked game.
    ClickCell(grid(), 1, 1);
    ui::test::TypedKey(ui::vbKeyDown, ui::vbShiftMask);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().RowSel(), 2);
}

// F1 opens the help of the window's mode, as Help's "This window function" does; in the
// [Files] mode, which has none, the help's contents.
TEST_F(Database, F1OpensTheHelpOfTheWindowsMode) {
    Start();
    ui::test::TypedKey(ui::vbKeyF1);
    EXPECT_TRUE(help::HelpWindowVisible());
    // A '#' in the location marks a topic within the help. Its absence is how the test knows that
    // the contents were opened.
    EXPECT_EQ(help::HelpWindowLocation().find('#'), std::string::npos)
        << help::HelpWindowLocation();
    // The help is closed before the second F1. Left open, it would make the next check of its
    // visibility pass even if that key did nothing.
    help::WinHelp("", help::HELP_QUIT);
    LoadThroughMenu(path);
    for (int i = 0; i < 500 && !grid().HasFocus(); ++i)
        ui::test::Wait(10);
    ui::test::TypedKey(ui::vbKeyF1);
    EXPECT_TRUE(help::HelpWindowVisible());
    const std::string at = help::HelpWindowLocation();
    // The seven characters of "#400000" are compared at the end only, which leaves the rest of the
    // location free to differ between machines.
    EXPECT_EQ(at.substr(at.size() - 7), "#400000") << at;
    help::WinHelp("", help::HELP_QUIT);
    EXPECT_TRUE(TakeMessages().empty());
}

// The Edit menu from the keyboard: Alt+E opens it, C goes to "Copy" as a click on it does.
TEST_F(Database, AltEThenCCopiesTheSelectedGames) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 2, 1);
    grid().SetFocus();
    // Cleared first, so that the text found below can come only from this copy and not from an
    // earlier test.
    ui::Clipboard::Clear();
    ui::test::TypedKey(ui::vbKeyE, ui::vbAltMask);
    ui::test::TypedKey(ui::vbKeyC);
    EXPECT_NE(ui::Clipboard::GetText().find("[White \"anna\"]"), std::string::npos);
}

TEST_F(Database, AGameOpenedFromTheCommandLineKeepsTheDatabasesCaption) {
    Start();
    // DoCommand takes the file and the game number from these globals, so both are set before the
    // call. The second game opens at once, without a row having been chosen in the list, and still
    // counts as a game of the database.
    Globals::CommandFile = path;
    Globals::CommandGame = 2;
    main->DoCommand();
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsDatabase);
    EXPECT_EQ(main->Caption(), "Database: three.pgn");
}

TEST_F(Database, AListedGameIsEditedAndPutBackIntoTheFile) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 3, 1);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
    ui::test::Click(main->kLoadButton[3]);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsDatabase);
    EXPECT_EQ(game().Get_TagValue("White"), "Bert");
    EXPECT_EQ(main->kGameTitle.Caption(), "Game 3: Bert vs Cleo");
    // End goes past c4, c5 and Nc3, after which Black is to move. The drag from d7 to d6 therefore
    // extends the game and does not branch off from an earlier move.
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    Drag("d7", "d6");
    ASSERT_TRUE(main->Get_Changed());
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_FALSE(main->Get_Changed());
    library::cgamefile back;
    // The file is read back through an object of its own, so the checks below see what is on the
    // disk and not what the window holds in memory. LoadGDB returns 0 when it succeeds.
    ASSERT_EQ(back.LoadGDB(path), 0);
    ASSERT_EQ(back.Get_Games(), 3);
    EXPECT_NE(back.Get_GameBuffer(3).find("d6"), std::string::npos) << back.Get_GameBuffer(3);
    // The game put back keeps its numeric annotation glyphs where they stood.
    EXPECT_NE(back.Get_GameBuffer(3).find("c4 $1 c5 $2"), std::string::npos)
        << back.Get_GameBuffer(3);
    // The glyph must stay right behind the move it belongs to, with the new move after it.
    EXPECT_NE(back.Get_GameBuffer(3).find("Nc3 $14 d6"), std::string::npos)
        << back.Get_GameBuffer(3);
    // The original text goes through the same class, so both sides are split into games in the
    // same way and can be compared as whole strings.
    library::cgamefile before;
    before.LoadFromBuffer(kThreeGames);
    EXPECT_EQ(back.Get_GameBuffer(1), before.Get_GameBuffer(1)) << "the other games as they were";
    EXPECT_EQ(back.Get_GameBuffer(2), before.Get_GameBuffer(2));
    ui::test::Click(main->kCloseButton[2]);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->kGrid[3].Row(), 3);
}

// A game read only up to a move its load cannot play shows every variation and comment read
// before it. F4 after an edit asks before it writes the game over its member without the
// rest: No, the default, keeps the file as it is and the changes unsaved; Yes writes the game
// shown, and a save after it asks no more.
TEST_F(Database, AGameCutAtABadMoveGoesOverItsMemberOnlyWhenTheUserSaysSo) {
    // The text has two variations and three comments before the bad move, and one more move after
    // it. Qxh9 can never be played, because a board has no ninth rank. It is Black's third move,
    // which the load message calls B3.
    const std::string cut = "[Event \"D\"]\r\n[White \"Eve\"]\r\n[Black \"Finn\"]\r\n"
                            "[Result \"*\"]\r\n\r\n1. e4 (1. d4 {a} d5) e5 {b} 2. Nf3 (2. Bc4 {c}) "
                            "Nc6 3. Bb5 Qxh9 4. O-O *\r\n";
    const std::string text = std::string(kThreeGames) + "\r\n" + cut;
    path = File("four.pgn", text);
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 4, 1);
    ui::test::Click(main->kLoadButton[3]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Move B3 'Qxh9' is illegal.\r\n\r\n"});
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    // Three lines are the main line and the two variations, 1. d4 and 2. Bc4.
    EXPECT_EQ(game().Get_GameLines(), 3);
    // The game shown ends after 3. Bb5 with Black to move, so a7-a6 takes the place of the move
    // that could not be played. This is why "3.Bb5 a6" is looked for in the saved text.
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    Drag("a7", "a6");
    ASSERT_TRUE(main->Get_Changed());

    // No answer is queued for this save, so the question gets its default button, which is No.
    ui::test::Click(main->kSaveButton[2]);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    // A copy is kept because the list of messages is emptied by TakeMessages before the test is
    // done.
    const kernel::MessageRequest asked = prompts.Messages[0];
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this text. The rest of the wording stays free. Other tests check the
    // start of a message in the same way.
    EXPECT_EQ(asked.Prompt.rfind("This game was read only up to the move that stopped its "
                                 "load:\r\n\r\nMove B3 'Qxh9' is illegal.\r\n\r\n",
                                 0),
              0u)
        << asked.Prompt;
    EXPECT_NE(asked.Prompt.find("keeps the file as it is"), std::string::npos);
    EXPECT_EQ(asked.ButtonSet(), kernel::vbYesNo);
    EXPECT_EQ(asked.DefaultButton(), 2);
    TakeMessages();
    EXPECT_EQ(Read(path), text);
    EXPECT_TRUE(main->Get_Changed());

    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_FALSE(main->Get_Changed());
    library::cgamefile back, before;
    ASSERT_EQ(back.LoadGDB(path), 0);
    before.LoadFromBuffer(text);
    ASSERT_EQ(back.Get_Games(), 4);
    for (int32_t g = 1; g <= 3; ++g)
        EXPECT_EQ(back.Get_GameBuffer(g), before.Get_GameBuffer(g)) << g;
    const std::string saved = back.Get_GameBuffer(4);
    // The saved game is written in the program's own form and not in that of the source: "1. d4"
    // becomes "1.d4", and Black's reply after a comment gets its number again as "1...d5". The
    // pieces are therefore looked for one by one.
    for (const char* kept : {"1.d4 {a}", "1...d5", "e5 {b}", "2.Bc4 {c}", "Nc6", "3.Bb5 a6"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved;
    EXPECT_EQ(saved.find("Qxh9"), std::string::npos) << saved;

    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    Drag("b1", "c3");
    ASSERT_TRUE(main->Get_Changed());
    // The save before this one made the file's game and the game shown the same, so nothing unread
    // is left to lose. Another change is now saved without the question.
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(main->Get_Changed());
}

TEST_F(Database, SelectedGamesAreDeletedAndTheFileKeepsThemUntilSaved) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    ClickCell(grid(), 2, 1, ui::vbLeftButton, ui::vbShiftMask);
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::Click(main->kDeleteButton[3]);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "Delete these games?\r\n\r\nARE YOU SURE?");
    EXPECT_EQ(m[1], "Games deleted.");
    EXPECT_EQ(column(1), std::vector<std::string>{"Bert"});
    EXPECT_TRUE(main->Get_Changed());
    // Deleting changes only the list in memory. The file still holds its three games, byte for
    // byte, until F4 saves.
    EXPECT_EQ(Read(path), kThreeGames);
    ui::test::PressKey(grid(), ui::vbKeyF4);
    ui::DoEvents();
    EXPECT_FALSE(main->Get_Changed());
    library::cgamefile back;
    back.LoadGDB(path);
    EXPECT_EQ(back.Get_Games(), 1);
}

TEST_F(Database, AColumnSortsFromItsPopUpMenu) {
    Start();
    LoadThroughMenu(path);
    // The choice is queued before the right click, as the pop-up menu opens and closes while the
    // click is handled. The column clicked, here 1, is the one the menu names and sorts by.
    ui::test::QueuePopupChoice(&main->popGSA);
    ClickCell(grid(), 1, 1, ui::vbRightButton);
    EXPECT_EQ(main->popGSA.Caption(), "Sort 'White' ascending");
    EXPECT_EQ(main->popGSD.Caption(), "Sort 'White' decending");
    EXPECT_EQ(column(1), (std::vector<std::string>{"anna", "Bert", "Carl"}));
    // Column 0 keeps each game's number in the file, so it shows where the sort took the games:
    // the second now stands first, and the first last.
    EXPECT_EQ(column(0), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(Setting("MemberGrid", "SortCol"), "1");
    // The selected game stays selected, wherever it moved.
    EXPECT_EQ(grid().Row(), 3);
}

TEST_F(Database, GamesCrossTheClipboardAsPGNText) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    ui::test::ChooseMenu(main->mnuEC);
    // The first 13 characters are the whole Event line with its line end: 11 for the tag and 2 for
    // the carriage return and line feed.
    EXPECT_EQ(ui::Clipboard::GetText().substr(0, 13), "[Event \"A\"]\r\n");
    ClickCell(grid(), 3, 1);
    ui::test::ChooseMenu(main->mnuEP);
    // The copied game comes in after the game clicked last, the third, and so becomes number 4.
    EXPECT_EQ(main->Get_GameFile().Get_Games(), 4);
    EXPECT_EQ(main->Get_GameFile().Get_TagValue(4, "White"), "Carl");
    EXPECT_TRUE(main->Get_Changed());
    // Moves alone, without a single tag line, are not taken for a game that can be pasted.
    ui::Clipboard::SetText("1. e4 e5");
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_FALSE(main->mnuEP.Enabled()) << "no game on the clipboard";
}

TEST_F(Database, ANewDatabaseTakesANewGameAndIsSavedUnderAName) {
    // Written before Start, so that the window already opens with these settings.
    File("editor.ini", "[Options]\r\nSaveWarning=False\r\n[ShowTutorial]\r\nNewDatabase=False\r\n");
    Start();
    ui::test::ChooseMenu(main->mnuFND);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Caption(), "Database: [New]");
    AnswerNewGame();
    ui::test::ChooseMenu(main->mnuFNG);
    EXPECT_EQ(main->Get_GameSource(), gsNewDatabaseGame);
    Drag("e2", "e4");
    std::string target = (dir / "new.pgn").string();
    // The handler is set up before the click that opens the dialog, because the click returns only
    // after the dialog has been answered. It copies the target's name, so it does not depend on
    // the local variable when it runs.
    quillpad::testing::WhenShown("fSaveAs", [target](ui::Form& f) {
        auto& d = dynamic_cast<fSaveAs&>(f);
        ui::test::Type(d.kFileName, target);
        ui::test::Click(d.kSaveButton);
    });
    // Saving the game of an unnamed database asks for a file name and writes the database. From
    // then on the game belongs to a database with a file, which the change of its source from
    // gsNewDatabaseGame to gsDatabase shows.
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(TakeMessages().back(), "File " + target + " saved.");
    EXPECT_EQ(main->Get_GameSource(), gsDatabase);
    library::cgamefile back;
    back.LoadGDB(target);
    EXPECT_EQ(back.Get_Games(), 1);
    EXPECT_NE(back.Get_GameBuffer(1).find("e4"), std::string::npos);
    EXPECT_FALSE(main->Get_Changed());
}

TEST_F(Database, AFailedSaveKeepsTheChangesAndSaysSo) {
    LoadAndDeleteTheFirstGame();
    // A folder under the file's name makes the save fail for every user. Taking away write
    // permission would not do, as an administrator's account may write regardless.
    fs::remove(path);
    fs::create_directory(path);
    ui::test::Click(main->kSaveButton[3]);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("The database could not be saved to " + path + ".", 0), 0u) << m[0];
    EXPECT_TRUE(main->Get_Changed());
}

TEST_F(Database, AnotherProgramsSaveIsNotReplacedUnasked) {
    LoadAndDeleteTheFirstGame();
    // Another editor saves the same file with 64 more games.
    ASSERT_EQ(run_another_editor(path, 64), 0);
    // The deletion is not saved yet, so the other editor found all three games and the file now
    // holds 3 + 64 = 67. This text is kept to prove that answering No writes nothing.
    const std::string theirs = Read(path);

    prompts.MessageAnswers.push_back(kernel::vbNo);
    ui::test::PressKey(grid(), ui::vbKeyF4);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("The file " + path + " was changed by another program", 0), 0u) << m[0];
    EXPECT_EQ(Read(path), theirs) << "No keeps the other program's 67 games";
    EXPECT_TRUE(main->Get_Changed());

    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::PressKey(grid(), ui::vbKeyF4);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_FALSE(main->Get_Changed());
    library::cgamefile back;
    ASSERT_EQ(back.LoadGDB(path), 0);
    // Two games, B and C, are this window's list after its deletion. Yes replaces the other
    // program's file as a whole, and its 64 games are not merged in.
    EXPECT_EQ(back.Get_Games(), 2);
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(Database, SelectedGamesAreExportedAndAppendedToOtherFiles) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    ClickCell(grid(), 2, 1, ui::vbLeftButton, ui::vbShiftMask);
    std::string exported = (dir / "two.pgn").string();
    // Export asks for its target in the program's own fSaveAs form, so it is answered by a
    // handler. The append commands below take theirs from the queued file answers instead.
    quillpad::testing::WhenShown("fSaveAs", [exported](ui::Form& f) {
        auto& d = dynamic_cast<fSaveAs&>(f);
        EXPECT_EQ(d.Caption(), "Export games to ...");
        ui::test::Type(d.kFileName, exported);
        ui::test::Click(d.kSaveButton);
    });
    ui::test::ChooseMenu(main->mnuFE);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"2 games saved to " + exported});
    library::cgamefile out;
    ASSERT_EQ(out.LoadGDB(exported), 0);
    EXPECT_EQ(out.Get_Games(), 2);

    // Appending to that file adds the games after its own; to a new name it makes one.
    prompts.FileAnswers.push_back(exported);
    ui::test::ChooseMenu(main->mnuFP);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Append completed to " + exported + "."});
    out.LoadGDB(exported);
    EXPECT_EQ(out.Get_Games(), 4);
    std::string fresh = (dir / "fresh.pgn").string();
    prompts.FileAnswers.push_back(fresh);
    // Rows 1 and 2 are still the choice after the export, so each append adds the same two games:
    // 2 + 2 = 4 in the exported file, and 2 in the new one.
    ui::test::ChooseMenu(main->mnuFP);
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"Database " + fresh + " created, games added."});
    out.LoadGDB(fresh);
    EXPECT_EQ(out.Get_Games(), 2);
    EXPECT_FALSE(main->Get_Changed()) << "the database itself is unchanged";
    EXPECT_EQ(Read(path), kThreeGames);
}

TEST_F(Database, GamesOfOtherFilesAreImported) {
    File("more.pgn", "[Event \"D\"]\r\n[White \"Dan\"]\r\n\r\n1. f4 *\r\n");
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    quillpad::testing::WhenShown("fselfiles", [](ui::Form& f) {
        auto& list = dynamic_cast<ui::FileListBox&>(*f.FindControl("kFileList"));
        // The file is looked up by name, since its place in the list depends on what else the
        // folder holds.
        for (int32_t i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == "more.pgn") ui::test::ClickItem(list, i);
        ui::test::Click(*f.FindControl("kContinueButton"));
    });
    ui::test::ChooseMenu(main->mnuFI);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Import successful"});
    EXPECT_EQ(main->Get_GameFile().Get_Games(), 4);
    // Imported games go in after the current game. With game 1 chosen, Dan becomes number 2 and
    // the former second and third games move down.
    EXPECT_EQ(main->Get_GameFile().Get_TagValue(2, "White"), "Dan");
    EXPECT_TRUE(main->Get_Changed());
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

// The order of the games (column 0) after a sort from the pop-up menu of each column.
TEST_F(Database, EveryColumnSortsBothWaysAndTheSortIsKept) {
    struct Case {
        int32_t col;
        bool ascending;
        const char* header;
        std::vector<std::string> order;
    };
    // The orders follow from the three games. Black runs Ben, Cleo, Dora, which is 2, 3, 1. Result
    // runs from empty through "0-1" to "1-0", which is 3, 2, 1, so a missing value sorts first.
    // The last case, the game number ascending, brings back the order of the file.
    const Case cases[] = {
        {1, true, "White", {"2", "3", "1"}},  {1, false, "White", {"1", "3", "2"}},
        {2, true, "Black", {"2", "3", "1"}},  {2, false, "Black", {"1", "3", "2"}},
        {3, true, "Result", {"3", "2", "1"}}, {3, false, "Result", {"1", "2", "3"}},
        {0, false, "Game", {"3", "2", "1"}},  {0, true, "Game", {"1", "2", "3"}},
    };
    Start();
    LoadThroughMenu(path);
    for (const Case& c : cases) {
        ui::test::QueuePopupChoice(c.ascending ? &main->popGSA : &main->popGSD);
        ClickCell(grid(), 0, c.col, ui::vbRightButton);
        EXPECT_EQ(main->popGSA.Caption(), std::string("Sort '") + c.header + "' ascending");
        EXPECT_EQ(column(0), c.order) << c.header << (c.ascending ? " ascending" : " descending");
    }
    // The ECO column holds no value: its rows all sort alike.
    ui::test::QueuePopupChoice(&main->popGSA);
    ClickCell(grid(), 0, 4, ui::vbRightButton);
    // Only the number of rows is checked here, because rows with equal values have no order that a
    // test could demand.
    EXPECT_EQ(grid().Rows(), 4);
    ui::test::QueuePopupChoice(&main->popGSD);
    ClickCell(grid(), 0, 1, ui::vbRightButton);
    EXPECT_EQ(Setting("MemberGrid", "SortCol"), "1");
    EXPECT_EQ(Setting("MemberGrid", "SortCode"), "6");
    // The sort has to survive the end of the program: after the restart the file is loaded with no
    // sort chosen, and must still come up as 1, 3, 2, White descending.
    Restart();
    LoadThroughMenu(path);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "3", "2"})) << "sorted as last time";
}

TEST_F(Database, ShiftAndControlClicksSelectWholeRows) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 2);
    ClickCell(grid(), 3, 2, ui::vbLeftButton, ui::vbShiftMask);
    // Both clicks were in column 2, yet the choice must run from column 0 to the last one.
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().RowSel(), 3);
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_EQ(grid().ColSel(), grid().Cols() - 1) << "whole rows";
    // Upwards: the anchor stays the current row.
    ClickCell(grid(), 3, 1);
    ClickCell(grid(), 1, 1, ui::vbLeftButton, ui::vbShiftMask);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().RowSel(), 1);
    // The selected game is the one at the anchor, also when the choice was stretched upwards from
    // it.
    EXPECT_EQ(main->Get_WfDatabase().Get_SelectedMember(), 3);
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_FALSE(main->mnuEP.Enabled()) << "no paste over several rows";
    EXPECT_TRUE(main->mnuEC.Enabled());
    // Copying reads the rows top down and leaves them selected from the top row.
    ui::test::ChooseMenu(main->mnuEC);
    library::cgamefile clip;
    clip.LoadFromBuffer(ui::Clipboard::GetText());
    ASSERT_EQ(clip.Get_Games(), 3);
    EXPECT_EQ(clip.Get_TagValue(1, "Event"), "A");
    EXPECT_EQ(clip.Get_TagValue(3, "Event"), "C");
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().RowSel(), 3);
    ClickCell(grid(), 2, 1, ui::vbLeftButton, ui::vbCtrlMask);
    EXPECT_EQ(grid().Col(), 0);
    EXPECT_EQ(grid().ColSel(), grid().Cols() - 1) << "whole rows";
    // A header press selects no game; the buttons keep their state.
    ClickCell(grid(), 0, 1);
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
    // The load button is still on from the earlier choice although the current row is now the
    // header. Clicking it must do nothing, since row 0 stands for no game.
    ui::test::Click(main->kLoadButton[3]);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase) << "no game row to load";
    ui::test::ChooseMenu(main->mnuES);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().RowSel(), 3);
}

TEST_F(Database, PastedGamesFollowTheCurrentGameWhichStaysSelected) {
    Start();
    LoadThroughMenu(path);
    ClickCell(grid(), 1, 1);
    ClickCell(grid(), 3, 1, ui::vbLeftButton, ui::vbShiftMask);
    ui::test::ChooseMenu(main->mnuEC);
    ClickCell(grid(), 2, 1);
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_TRUE(main->mnuEP.Enabled());
    ui::test::ChooseMenu(main->mnuEP);
    library::cgamefile& g = main->Get_GameFile();
    // Three games pasted after the second give A, B, then the pasted A, B, C, and last the old C.
    // The checks at 2, 3 and 5 cover the game before the paste and both ends of the pasted block.
    ASSERT_EQ(g.Get_Games(), 6);
    EXPECT_EQ(g.Get_TagValue(2, "Event"), "B");
    EXPECT_EQ(g.Get_TagValue(3, "Event"), "A");
    EXPECT_EQ(g.Get_TagValue(5, "Event"), "C");
    EXPECT_EQ(main->Get_WfDatabase().Get_SelectedMember(), 2);
    EXPECT_TRUE(main->Get_Changed());
    EXPECT_EQ(Read(path), kThreeGames) << "nothing written before a save";
}

TEST_F(Database, AReadOnlyFileIsListedForReadingAndItsGamesLoadLocked) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Start();
    LoadThroughMenu(path);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    ClickCell(grid(), 1, 1);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
    EXPECT_FALSE(main->kDeleteButton[3].Enabled());
    ui::test::ChooseMenu(main->mnuE);
    // Cut, paste and the other entry checked here vanish from the menu for a read-only file.
    // Copying stays, and so do export and append below, which write to other files.
    EXPECT_FALSE(main->mnuET.Visible());
    EXPECT_FALSE(main->mnuEP.Visible());
    EXPECT_FALSE(main->mnuES.Visible());
    EXPECT_TRUE(main->mnuEC.Visible());
    EXPECT_TRUE(main->mnuEC.Enabled());
    ui::test::ChooseMenu(main->mnuF);
    EXPECT_FALSE(main->mnuFA.Enabled());
    EXPECT_TRUE(main->mnuFE.Enabled());
    EXPECT_TRUE(main->mnuFP.Enabled());
    ui::test::Click(main->kLoadButton[3]);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_TRUE(game().Get_Locked());
    EXPECT_EQ(main->kGameTitle.Caption(), "Game 1: Carl vs Dora");
}

TEST_F(Database, AGameWithoutPlayersIsTitledByItsNumber) {
    File("editor.ini", "[Options]\r\nSaveWarning=False\r\n[ShowTutorial]\r\nNewDatabase=False\r\n");
    std::string p =
        File("anon.pgn", "[Event \"X\"]\r\n\r\n1. e4 *\r\n\r\n[Event \"Y\"]\r\n\r\n1. d4 *\r\n");
    Start();
    LoadThroughMenu(p);
    ClickCell(grid(), 2, 1);
    ui::test::Click(main->kLoadButton[3]);
    // A game with neither a White nor a Black tag shows a placeholder for each name, so its number
    // is what tells it from the others.
    EXPECT_EQ(main->kGameTitle.Caption(), "Game 2: [white] vs [black]");
    EXPECT_FALSE(game().Get_Locked());
}

// Export and append write through a file renamed over the target: a write that fails
// (here as on a full disk) leaves the old file as it was and says so.
TEST_F(Database, FailedExportsAndAppendsKeepTheOldFile) {
    Start();
    LoadThroughMenu(path);
    // Unsaved changes: appending asks nothing about them and keeps them.
    ClickCell(grid(), 1, 1);
    ui::test::ChooseMenu(main->mnuEC);
    ui::test::ChooseMenu(main->mnuEP);
    ASSERT_TRUE(main->Get_Changed());
    ClickCell(grid(), 1, 1);
    ClickCell(grid(), 3, 1, ui::vbLeftButton, ui::vbShiftMask);
    const std::string old = "[Event \"Old\"]\r\n\r\n1. e4 *\r\n";
    std::string target = File("old.pgn", old);
    // A default-constructed directory_iterator is the end, so this counts the folder's entries. It
    // is taken after old.pgn exists and before the first attempt, and a temporary file left over
    // would make the later count larger.
    const auto files = std::distance(fs::directory_iterator(dir), {});
    quillpad::testing::WhenShown("fSaveAs", [target](ui::Form& f) {
        auto& d = dynamic_cast<fSaveAs&>(f);
        ui::test::Type(d.kFileName, target);
        ui::test::Click(d.kSaveButton);
    });
    {
        // The old text has 26 bytes, so no file may grow beyond 46. The tags of the first game
        // alone are longer than that, and both commands must fail while writing. The block ends
        // the limit before the checks run.
        FileSizeLimit limit(old.size() + 20);
        ui::test::ChooseMenu(main->mnuFE);
        prompts.FileAnswers.push_back(target);
        ui::test::ChooseMenu(main->mnuFP);
    }
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 3u) << ::testing::PrintToString(m);
    EXPECT_EQ(m[0], "This file exists. OK to overwrite?");
    // Each says why: the file grew beyond what may be written.
    const std::string why = std::strerror(EFBIG);
    // The reason is taken from strerror and not written out, because its wording belongs to the C
    // library.
    EXPECT_EQ(m[1], "The games could not be saved to " + target + ". " + why + ".");
    EXPECT_EQ(m[2].rfind("Append failed - The file " + target + " could not be saved: " + why, 0),
              0u)
        << m[2];
    EXPECT_EQ(Read(target), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), files) << "no file left behind";
    EXPECT_TRUE(main->Get_Changed());
}

// A long list fills in steps with its progress in the window's title, between which the
// window's events run.
TEST_F(Database, ALongListFillsWithItsProgressShown) {
    std::string big;
    for (int32_t i = 1; i <= 25000; ++i)
        big += "[Event \"E\"]\r\n[White \"W" + std::to_string(i) + "\"]\r\n\r\n1. e4 *\r\n\r\n";
    std::string p = File("big.pgn", big);
    Start();
    std::vector<std::string> captions;
    // The timer records the window's title while the file loads. It can fire only if the listing
    // lets events run between its steps, so a list filled in one go would leave no progress title
    // among the captions and fail the test.
    ui::Timer tick(*main, "testTick");
    tick.OnTimer = [&] { captions.push_back(main->Caption()); };
    tick.SetInterval(1);
    tick.SetEnabled(true);
    LoadThroughMenu(p);
    // Stopped before the captions are looked through, so that no later tick adds to the vector
    // meanwhile.
    tick.SetEnabled(false);
    ASSERT_EQ(grid().Rows(), 25001);
    EXPECT_EQ(grid().TextMatrix(25000, 1), "W25000");
    EXPECT_EQ(main->Caption(), "Database: big.pgn");
    EXPECT_NE(std::find(captions.begin(), captions.end(),
                        "Database: big.pgn - listing games: 10000 of 25000 ..."),
              captions.end());
    EXPECT_FALSE(main->kLoadButton[3].Enabled());
    ClickCell(grid(), 1, 1);
    EXPECT_TRUE(main->kLoadButton[3].Enabled());
}

TEST_F(Database, PictureOfTheDatabaseFrameSortedByWhite) {
    std::string games;
    const char* players[][2] = {
        {"Petrosian, Tigran", "Spassky, Boris"},     {"Fischer, Robert", "Taimanov, Mark"},
        {"Tal, Mikhail", "Botvinnik, Mikhail"},      {"Karpov, Anatoly", "Kasparov, Garry"},
        {"Anand, Viswanathan", "Kramnik, Vladimir"}, {"Carlsen, Magnus", "Caruana, Fabiano"}};
    const char* results[] = {"1/2-1/2", "1-0", "1-0", "0-1", "1/2-1/2", "1-0"};
    const char* ecos[] = {"E69", "B44", "A79", "B44", "D37", "C42"};
    for (int32_t i = 0; i < 6; ++i)
        games += std::string("[Event \"Match\"]\r\n[White \"") + players[i][0] +
                 "\"]\r\n[Black \"" + players[i][1] + "\"]\r\n[Result \"" + results[i] +
                 "\"]\r\n[ECO \"" + ecos[i] + "\"]\r\n\r\n1. e4 e5 " + results[i] + "\r\n\r\n";
    std::string p = File("matches.pgn", games);
    Start();
    // A fixed place and size keep the picture from depending on how large the window happens to
    // open.
    main->Move(0, 0, 14400, 7200);
    LoadThroughMenu(p);
    ui::test::QueuePopupChoice(&main->popGSA);
    ClickCell(grid(), 0, 1, ui::vbRightButton);
    ClickCell(grid(), 3, 1);
    EXPECT_EQ(grid().TextMatrix(1, 1), "Anand, Viswanathan");
    EXPECT_FALSE(main->kSaveButton[3].Enabled()) << "nothing to save";
    EXPECT_TRUE(main->kDeleteButton[3].Enabled());
    std::string png = PicturePath("editor_database.png");
    ASSERT_TRUE(ui::test::SavePng(*main, png));
    // The picture is not compared with another one. The lower bound only catches a file that is
    // nearly empty.
    EXPECT_GT(fs::file_size(png), 3000u);
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(Database, CutAppendCopyAppendAndExtractionTakeTheSelectedRows) {
    Start();
    LoadThroughMenu(path);
    library::cgamefile before;
    before.LoadFromBuffer(kThreeGames);
    ClickCell(grid(), 1, 1);
    ui::test::ChooseMenu(main->mnuEC);
    ClickCell(grid(), 3, 1);
    ui::test::ChooseMenu(main->mnuE);
    ASSERT_TRUE(main->mnuETAppend.Enabled());
    ui::test::ChooseMenu(main->mnuETAppend);
    // The clipboard holds its games in the form in which they are saved, so the two expected texts
    // are trimmed in place by the same function before they are joined.
    std::string a = before.Get_GameBuffer(1), c = before.Get_GameBuffer(3);
    library::cgamefile::TrimForSave(a);
    library::cgamefile::TrimForSave(c);
    EXPECT_EQ(ui::Clipboard::GetText(), a + c);
    // The cut games stay on the clipboard and can be pasted back. The delete button, which keeps
    // nothing, does ask.
    EXPECT_TRUE(TakeMessages().empty()) << "a cut asks nothing";
    EXPECT_EQ(column(1), (std::vector<std::string>{"Carl", "anna"}));
    EXPECT_TRUE(main->Get_Changed());
    ClickCell(grid(), 2, 1);
    ui::test::ChooseMenu(main->mnuECAppend);
    library::cgamefile clip;
    clip.LoadFromBuffer(ui::Clipboard::GetText());
    // The clipboard now holds Carl, Bert and anna, in the order in which they were added and not
    // in that of the list.
    ASSERT_EQ(clip.Get_Games(), 3);
    EXPECT_EQ(clip.Get_TagValue(3, "White"), "anna");

    // Extraction: each selected game to a file of its own, named by its number.
    fs::path out = dir / "out";
    fs::create_directory(out);
    // The target folder is stored before the dialog opens, so the handler has no path to type and
    // only chooses how the files are named.
    BGenUtil::IniWrite("Extract", "LastExtractPath", out.string());
    ClickCell(grid(), 1, 1);
    ClickCell(grid(), 2, 1, ui::vbLeftButton, ui::vbShiftMask);
    quillpad::testing::WhenShown("fextract", [](ui::Form& f) {
        ui::test::Click(*f.FindControl("kFileName", 0));
        ui::test::Click(*f.FindControl("kExtractButton"));
        ui::test::Click(*f.FindControl("kDoneButton"));
    });
    ui::test::ChooseMenu(main->mnuFF);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"2 games extracted and saved."});
    EXPECT_TRUE(fs::exists(out / "000001.pgn"));
    EXPECT_TRUE(fs::exists(out / "000002.pgn"));
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(Database, AColumnChosenInTheChooserIsListedAtOnce) {
    Start();
    LoadThroughMenu(path);
    // Widths set before the change stay with their columns.
    grid().SetColWidth(0, 700);
    grid().SetColWidth(2, 2900);
    // The header is remembered to prove after the rebuild that column 2 is still the same column,
    // and that its width did not merely stay at the same index.
    const std::string second = grid().TextMatrix(0, 2);
    ClickCell(grid(), 2, 1);
    quillpad::testing::WhenShown("ccoltags", [](ui::Form& f) {
        auto& left = dynamic_cast<ui::ListBox&>(*f.FindControl("kLeftList"));
        for (int32_t i = 0; i < left.ListCount(); ++i)
            if (left.List(i) == "Event") ui::test::ClickItem(left, i);
        ui::test::Click(*f.FindControl("kRightButton"));
        ui::test::Click(*f.FindControl("kSaveButton"));
        ui::test::Click(*f.FindControl("kDoneButton"));
    });
    ui::test::QueuePopupChoice(&main->popGC);
    ClickCell(grid(), 0, 1, ui::vbRightButton);
    // The list starts with five columns: the game number, White, Black, Result and ECO. The new
    // one is added at the end, as index 5, and gets a width of 2000.
    ASSERT_EQ(grid().Cols(), 6);
    EXPECT_EQ(grid().TextMatrix(0, 5), "Event");
    EXPECT_EQ(column(5), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(grid().ColWidth(5), 2000);
    EXPECT_EQ(grid().ColWidth(0), 700);
    EXPECT_EQ(grid().TextMatrix(0, 2), second);
    EXPECT_EQ(grid().ColWidth(2), 2900);
    EXPECT_EQ(grid().Row(), 0) << "no game row current after the rebuild";
}

TEST_F(Database, ColumnsDraggedWiderOrNarrowerAreStoredAtTheEnd) {
    Start();
    LoadThroughMenu(path);
    const struct {
        int32_t col;
        float by;
    } drags[] = {{1, -600}, {2, 900}};
    // The widths are added up afresh for each drag, because the first one moves the edges to its
    // right: column 1 shrinks from 2000 to about 1400, and the edge of column 2 moves left by as
    // much.
    for (const auto& d : drags) {
        // The column's right edge in the header row.
        float edge = ui::Screen().TwipsPerPixelX();
        for (int32_t c = 0; c <= d.col; ++c)
            edge += float(grid().ColWidth(c));
        float y = float(grid().RowHeight(0)) / 2;
        ui::test::MouseDown(grid(), ui::vbLeftButton, 0, edge, y);
        ui::test::MouseMove(grid(), ui::vbLeftButton, 0, edge + d.by, y);
        ui::test::MouseUp(grid(), ui::vbLeftButton, 0, edge + d.by, y);
        // The width may be off by up to 30, since the mouse position can be rounded to whole
        // pixels. The results are about 1400 and 2900.
        EXPECT_NEAR(grid().ColWidth(d.col), 2000 + d.by, 30) << d.col;
    }
    EXPECT_EQ(grid().Row(), 0) << "a drag selects no game";
    // The widths are read while the window still exists. The stored settings are compared exactly,
    // so they are held against the widths actually reached and not against 1400 and 2900.
    int32_t narrow = grid().ColWidth(1), wide = grid().ColWidth(2);
    EXPECT_TRUE(Close());
    EXPECT_EQ(Setting("MemberGrid", "ColWidth1"), std::to_string(narrow));
    EXPECT_EQ(Setting("MemberGrid", "ColWidth2"), std::to_string(wide));
}

} // namespace
} // namespace editor::test
