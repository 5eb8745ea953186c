// Starting the main window and opening files: File > Load, the [Files] frame, the
// recent-files list and the command line.
#include "programs/editor/tests/editor_fixture.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/many_tags.h"
#include "common/tests/modes_hold.h"
#include "common/tests/utf16_text.h"
#include "controls/table/cmovelist.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <unistd.h>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// The byte 153 is appended as a single char, so the caption is compared as one-byte text. On its
// own that byte is not valid UTF-8.
std::string default_title() {
    return std::string("Orvanta") + char(153) + " Game and Book Editor";
}

TEST_F(EditorWindow, FirstStartShowsTheFilesFrameWithItsDefaults) {
    Start();
    float sw = ui::Screen().Width(), sh = ui::Screen().Height();
    EXPECT_NEAR(main->Width(), 0.8f * sw, 30);
    EXPECT_NEAR(main->Height(), 0.8f * sh, 30);
    // A window of 0.8 of the screen's width, when centred, leaves a tenth of the screen on either
    // side, so Left is about 0.1 of the width.
    EXPECT_NEAR(main->Left(), (sw - main->Width()) / 2, 30);
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Caption(), default_title());
    EXPECT_EQ(main->kFolder.Caption(), dir.string());
    EXPECT_EQ(main->kFileList.Pattern(), "*.pgn;*.ovb");
    EXPECT_EQ(main->kPattern.ListIndex(), 0);
    EXPECT_FALSE(main->kLoadButton[0].Enabled());
    EXPECT_TRUE(main->kLeftFrame[0].Visible());
    EXPECT_TRUE(main->kLoadFrame.Visible());
    EXPECT_FALSE(main->kPgn.Visible());
    EXPECT_FALSE(main->mnuE.Visible());
    EXPECT_FALSE(main->mnuB.Visible());
    EXPECT_FALSE(main->mnuOA.Checked());
    // The ten recent-file items exist from the start and are hidden while their slots are empty.
    // Filling a slot shows an item and does not create one.
    EXPECT_EQ(main->mnuMF.Count(), 10);
    for (int16_t i : main->mnuMF.Indices())
        EXPECT_FALSE(main->mnuMF[i].Visible());
    EXPECT_FALSE(main->mnuMFL.Visible());
    // Each of the five dividers should be near 2526, a fifth of 12630. The margin of 400 accepts
    // 2126 to 2926.
    for (int32_t m = 0; m < 5; ++m)
        EXPECT_NEAR(main->Get_DividerPosition(m), 0.2f * (12630 - 0), 400) << m;
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EditorWindow, FileLoadOpensAOneGameFileInTheGameFrame) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    ASSERT_EQ(prompts.Files.size(), 1u);
    EXPECT_EQ(prompts.Files[0].DialogTitle, "Load File");
    EXPECT_EQ(prompts.Files[0].Filter, "Game Files (*.pgn;*.ovb)|*.pgn;*.ovb|All Files (*.*)|*.*");
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsPGNFile);
    EXPECT_EQ(main->Get_LoadedFile(), path);
    EXPECT_EQ(main->Get_LoadedType(), 2);
    EXPECT_EQ(main->Caption(), "Game file: one.pgn");
    EXPECT_FALSE(main->Get_Changed());
    EXPECT_TRUE(main->kPgn.Visible());
    EXPECT_TRUE(main->mnuE.Visible());
    EXPECT_TRUE(main->mnuB.Visible());
    EXPECT_FALSE(main->kCancelButton[2].Visible());
    EXPECT_FALSE(main->kGameLockedLabel.Visible());
    EXPECT_EQ(game().Get_TagValue("White"), "Anna");
    // Slots count from 1, and the menu item with the same index shows the path of its slot.
    EXPECT_EQ(main->RecentFiles().Slot(1), path);
    EXPECT_TRUE(main->mnuMF[1].Visible());
    EXPECT_EQ(main->mnuMF[1].Caption(), path);
    // The folder is saved with a slash at its end, so a comparison with the bare folder path would
    // fail.
    EXPECT_EQ(Setting("Paths", "PGNLoad"), dir.string() + "/");
    EXPECT_TRUE(TakeMessages().empty());
}

// A game with 50,000 tag pairs opens in the game frame in about a second, tags and all.
TEST_F(EditorWindow, AGameOfFiftyThousandTagPairsOpensAtOnce) {
    std::string path = File("tags.pgn", testtext::ManyTagPairs(50000));
    Start();
    // Processor time is measured, not elapsed time, so waiting on a busy machine does not count
    // against the limit.
    const long long start = testtext::CpuMilliseconds();
    LoadThroughMenu(path);
    // Work that the load leaves to the event loop is run before the clock is read, so it is
    // counted too.
    ui::DoEvents();
    const long long ms = testtext::CpuMilliseconds() - start;
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(game().Get_TagValue("Tag49999"), "v49999");
    EXPECT_LT(ms, 2 * testtext::kManyTagsMilliseconds);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EditorWindow, CancellingTheLoadDialogOpensNothing) {
    Start();
    // An empty optional stands for Cancel in the file dialog. It has to be queued before the menu
    // opens the dialog.
    prompts.FileAnswers.push_back(std::nullopt);
    ui::test::ChooseMenu(main->mnuFL);
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EditorWindow, TheFilesFrameListsTheFolderAndOpensTheChosenFile) {
    std::string path = File("one.pgn", kOneGame);
    File("notes.txt", "not listed");
    Start();
    // The default pattern takes only *.pgn and *.ovb, so notes.txt is in the folder but not in the
    // list.
    ASSERT_EQ(main->kFileList.ListCount(), 1);
    EXPECT_EQ(main->kFileList.List(0), "one.pgn");
    ui::test::ChooseItem(main->kPattern, 1);
    EXPECT_GT(main->kFileList.ListCount(), 2); // the settings and the font too
    EXPECT_EQ(Setting("Options", "FilesPattern"), "1");
    // The first pattern is restored so that index 0 is one.pgn again. Under the wider pattern the
    // same index could be another file.
    ui::test::ChooseItem(main->kPattern, 0);
    ui::test::ClickItem(main->kFileList, 0);
    EXPECT_TRUE(main->kLoadButton[0].Enabled());
    ui::test::Click(main->kLoadButton[0]);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_LoadedFile(), path);
    // Closing the game comes back to the files, the file still selected.
    ui::test::Click(main->kCloseButton[2]);
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Get_GameSource(), gsNone);
    EXPECT_EQ(main->kFileList.ListIndex(), 0);
    EXPECT_TRUE(main->kLoadButton[0].Enabled());
}

TEST_F(EditorWindow, ARecentFileOpensAgainAndAFileThatWentAwayLeavesTheList) {
    std::string a = File("a.pgn", kOneGame), b = File("b.pgn", kOneGame);
    Start();
    LoadThroughMenu(a);
    LoadThroughMenu(b);
    EXPECT_EQ(main->mnuMF[1].Caption(), b);
    EXPECT_EQ(main->mnuMF[2].Caption(), a);
    ui::test::ChooseMenu(main->mnuMF[2]);
    EXPECT_EQ(main->Get_LoadedFile(), a);
    // Opening the second entry moves it to the top and does not add it again: b, a becomes a, b.
    EXPECT_EQ(main->mnuMF[1].Caption(), a);
    EXPECT_EQ(main->mnuMF[2].Caption(), b);

    fs::remove(b);
    // Slot 2 holds b, which is now gone from the disk. The failed load takes it out of the list,
    // while a stays in slot 1.
    ui::test::ChooseMenu(main->mnuMF[2]);
    std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "The file does not exist or is empty.\r\n\r\n" + b + " is not a valid PGN file.");
    // TakeMessages also empties the list it reads from, so a later check sees only newer messages.
    EXPECT_EQ(prompts.Messages.size(), 0u);
    EXPECT_EQ(main->RecentFiles().Slot(1), a);
    EXPECT_EQ(main->RecentFiles().Slot(2), "");
    EXPECT_FALSE(main->mnuMF[2].Visible());
}

TEST_F(EditorWindow, AMoveErrorKeepsThePartGameAndOffersHelp) {
    std::string path = File("bad.pgn", kBadMove);
    Start();
    // The control asks to retry the move; giving up ends the load with the move error.
    quillpad::testing::WhenShown("fpgnretry", [](ui::Form& f) {
        if (auto* abort = f.FindControl("kAbortButton")) ui::test::Click(*abort);
    });
    LoadThroughMenu(path);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    // This is a reference into the prompt list, so the list must not be taken or cleared until the
    // checks on m are done.
    const kernel::MessageRequest& m = prompts.Messages[0];
    EXPECT_TRUE(m.HasHelpButton());
    EXPECT_EQ(m.Context, 4010100);
    EXPECT_EQ(m.Icon(), kernel::vbCritical);
    EXPECT_EQ(m.Title, kProgramTitle);
    EXPECT_EQ(m.Prompt, game().Get_PGNErrorText() + "\r\n\r\n");
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    // The part game is open in the game frame, but a load that ended in an error does not enter
    // the recent files.
    EXPECT_EQ(main->RecentFiles().Slot(1), "");
}

TEST_F(EditorWindow, AGameLibraryThatIsNoBookIsRefusedWithItsOwnReason) {
    // Eight bytes of signature and a little more: a game library, but not a book.
    std::string lib = File("lib.dat", std::string("QV3CGLA ") + "rest of it");
    // Exactly eight bytes are read as PGN text, which holds no tag: one game to the control.
    std::string eight = File("eight.pgn", "QV3CGLA ");
    Start();
    LoadThroughMenu(lib);
    std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The file is a game library that holds no book.\r\n\r\n" + lib +
                               " is not a valid PGN file.");
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    // The text is seven characters and a space, exactly eight bytes. A file needs more than the
    // bare signature to be treated as a library, so this one opens as a game.
    LoadThroughMenu(eight);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    // The log may be empty here, and back() on an empty log would be undefined, so emptiness is
    // tested first.
    EXPECT_TRUE(FrameLog.empty() || FrameLog.back() != "Book.LoadFile " + eight);
}

// A UTF-16 file is refused with what it is and nothing is opened; a file whose games begin
// with other tags than Event goes to the database frame with each of its games, and a single
// game whose tag values hold quotes opens whole.
TEST_F(EditorWindow, FilesOfOtherWritersOpenAsOtherReadersOpenThem) {
    std::string wide =
        File("wide.pgn", testtext::Utf16Text("[Event \"x\"]\r\n\r\n1. e4 *\r\n", false));
    // None of these games has an Event tag, so the count of 3 holds only if a new tag section
    // after moves starts a new game.
    std::string eco = File("eco.pgn", "[ECO \"A00\"]\r\n\r\n1. b4 *\r\n\r\n[ECO \"A01\"]\r\n\r\n"
                                      "1. b3 *\r\n\r\n[ECO \"A02\"]\r\n\r\n1. f4 *\r\n");
    // The outer quotes are dropped and the inner ones kept: ""Mephisto"" gives "Mephisto" with its
    // quotes. The Site tag lacks its closing quote and still yields open. The leading % line is
    // passed over.
    std::string quoted = File("quoted.pgn", "% by hand\r\n[Event \"The \"Big\" One\"]\r\n"
                                            "[White \"\"Mephisto\"\"]\r\n[Site \"open]\r\n\r\n"
                                            "1. e4 e5 2. Nf3 *\r\n");
    Start();
    LoadThroughMenu(wide);
    std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              testtext::Utf16Refusal(false) + "\r\n\r\n" + wide + " is not a valid PGN file.");
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    LoadThroughMenu(eco);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Get_GameFile().Get_Games(), 3);
    // Games are numbered from 1, so 3 is the last game in the file.
    EXPECT_EQ(main->Get_GameFile().Get_TagValue(3, "ECO"), "A02");
    LoadThroughMenu(quoted);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(game().Get_TagValue("Event"), "The \"Big\" One");
    EXPECT_EQ(game().Get_TagValue("White"), "\"Mephisto\"");
    EXPECT_EQ(game().Get_TagValue("Site"), "open");
    EXPECT_EQ(game().Get_PGNErrorText(), "");
}

TEST_F(EditorWindow, SeveralGamesGoToTheDatabaseFrameAndABookToTheBookFrame) {
    std::string db = File("two.pgn", kTwoGames);
    std::string book = File("my.ovb", std::string("QV3CGLA ") + "a book");
    Start();
    LoadThroughMenu(db);
    EXPECT_EQ(main->Get_WindowMode(), wmDatabase);
    EXPECT_EQ(main->Get_GameFile().Get_Games(), 2);
    // The frame call logged for a database is named LoadBook, while a book file logs
    // Book.LoadFile. The log filter in the command line test relies on both names.
    EXPECT_EQ(FrameLog.back(), "LoadBook " + db);
    LoadThroughMenu(book);
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_EQ(FrameLog.back(), "Book.LoadFile " + book);
    EXPECT_EQ(main->RecentFiles().Slot(1), book);
    EXPECT_EQ(main->RecentFiles().Slot(2), db);
}

TEST_F(EditorWindow, ALoadThatFailsInTheDatabaseModeReturnsToTheFiles) {
    std::string db = File("two.pgn", kTwoGames);
    std::string empty = File("empty.pgn", "");
    Start();
    LoadThroughMenu(db);
    ASSERT_EQ(main->Get_WindowMode(), wmDatabase);
    LoadThroughMenu(empty);
    // The database that was open before is not kept when the next load fails: the window falls
    // back to the file list.
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    // Only the first line is compared, because the rest of the message contains the path.
    EXPECT_EQ(messages[0].substr(0, messages[0].find("\r\n")),
              "The file does not exist or is empty.");
}

struct CommandCase;
// GoogleTest finds this function by argument-dependent lookup and prints a failing case by its
// name. Without it the struct would be shown as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os);

// One request as the command line would give it, with the state expected after it. A chapter or
// game of 0 selects nothing, and a one-game file ignores both numbers.
struct CommandCase {
    const char* Name;
    const char* File; // "one", "two", "book", "missing", "empty", "lib"
    int32_t Chapter, Game, Line;
    const char* Move;
    int32_t Mode;           // the window mode after the request
    const char* FrameCalls; // the stand-in frames' calls, joined by "|"
    const char* Selected;   // the selected cell "row,col" afterwards ("" when none is asked)
    const char* Message;    // the first message's start, "" for none
    int Ended;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.Name;
}

// The parameter interface is added to the existing fixture, so these cases run with the same
// window, prompts and frame log as the plain tests.
class CommandLine : public EditorWindow, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandLine, OpensTheFileAndSelectsWhatItNames) {
    const CommandCase& c = GetParam();
    std::string path;
    std::string f = c.File;
    if (f == "one") path = File("one.pgn", kOneGame);
    if (f == "two") path = File("two.pgn", kTwoGames);
    if (f == "book") path = File("b.ovb", std::string("QV3CGLA ") + "a book");
    if (f == "lib") path = File("lib.dat", std::string("QV3CGLA ") + "no book");
    if (f == "empty") path = File("empty.pgn", "");
    if (f == "missing") path = (dir / "missing.pgn").string();
    Start();
    // Calls logged while the window starts are dropped, so the comparison covers the request
    // alone.
    FrameLog.clear();
    Globals::CommandFile = path;
    Globals::CommandChapter = c.Chapter;
    Globals::CommandGame = c.Game;
    Globals::CommandGameLine = c.Line;
    Globals::CommandMove = c.Move;
    // The request is set after Start and run directly, so the test decides when it happens.
    main->DoCommand();
    EXPECT_EQ(main->Get_WindowMode(), c.Mode);
    std::string calls;
    // Loads and closes are left out, so the expected text lists the selecting steps. The prefix
    // Book.LoadFile does not match "Book.Load 3,2", so opening a single game from a book stays in.
    for (const std::string& s : FrameLog)
        if (s.rfind("LoadBook", 0) != 0 && s.rfind("Book.LoadFile", 0) != 0 &&
            s.find("Close") == std::string::npos)
            calls += (calls.empty() ? "" : "|") + s;
    EXPECT_EQ(calls, c.FrameCalls);
    if (*c.Selected) {
        auto list = game().Get_MoveList();
        ASSERT_TRUE(list);
        // The column is 1 for White and 2 for Black: w2 gives "2,1" and B3 gives "3,2". The row is
        // a grid row and need not equal the move number, as W2 in the database game gives "3,1".
        EXPECT_EQ(std::to_string(list->CurrentRow()) + "," + std::to_string(list->CurrentCol()),
                  c.Selected);
    }
    std::vector<std::string> messages = TakeMessages();
    if (*c.Message) {
        ASSERT_FALSE(messages.empty());
        // The last message is the one compared, and only as far as the expected text goes. A
        // refused library leaves the load's own reason before it.
        EXPECT_EQ(messages.back().substr(0, std::string(c.Message).size()), c.Message);
    } else {
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
    EXPECT_EQ(ended, c.Ended);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CommandLine,
    ::testing::Values(
        CommandCase{"OneGame", "one", 0, 0, 0, "", wmGame, "", "", "", 0},
        CommandCase{"OneGameMove", "one", 0, 0, 0, "w2", wmGame, "", "2,1", "", 0},
        CommandCase{"OneGameIgnoresChapterAndGame", "one", 2, 5, 1, "B3", wmGame, "", "3,2", "", 0},
        CommandCase{"LineAboveTheGamesLines", "one", 0, 0, 7, "W3", wmGame, "", "3,1", "", 0},
        CommandCase{"DatabaseNoGame", "two", 0, 0, 0, "W2", wmDatabase, "", "", "", 0},
        CommandCase{"DatabaseGame", "two", 0, 2, 0, "W2", wmGame,
                    "Database.SelectRow 0|Database.SelectMemberRow 2|Database.Load 2", "3,1", "",
                    0},
        CommandCase{"DatabaseGameNotListed", "two", 0, 9, 0, "", wmDatabase,
                    "Database.SelectRow 0|Database.SelectMemberRow 9", "", "", 0},
        CommandCase{"BookChapterZero", "book", 0, 1, 0, "", wmBook, "", "", "", 0},
        CommandCase{"BookChapterBeyond", "book", 4, 1, 0, "", wmBook, "", "", "", 0},
        CommandCase{"BookChapterOnly", "book", 2, 0, 0, "", wmBook, "Book.SelectChapter 2", "", "",
                    0},
        CommandCase{"BookGame", "book", 3, 2, 0, "B1", wmGame,
                    "Book.SelectChapter 3|Book.SelectMemberRow 2|Book.Load 3,2", "1,2", "", 0},
        CommandCase{"Missing", "missing", 0, 0, 0, "", wmFiles, "", "", "File ", 1},
        CommandCase{"Empty", "empty", 0, 0, 0, "", wmFiles, "", "", "File ", 1},
        CommandCase{"LibraryNoBook", "lib", 0, 0, 0, "", wmFiles, "", "", "File ", 0}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.Name; });

TEST_F(EditorWindow, TheCommandLinesMessagesNameTheFileAsGiven) {
    std::string lib = File("lib.dat", std::string("QV3CGLA ") + "no book");
    Start();
    // The leading space belongs to the request, and the message has to repeat it unchanged.
    Globals::CommandFile = " " + (dir / "gone.pgn").string();
    main->DoCommand();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"File " + Globals::CommandFile + " does not exist."});
    Globals::CommandFile = lib;
    main->DoCommand();
    std::vector<std::string> m = TakeMessages();
    // The load reports its own reason first, and the command line then adds that the file is not
    // recognized.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "File " + lib + " is not a recognized chess file.");
    // An empty file is there: it is called empty, not missing.
    Globals::CommandFile = File("empty.pgn", "");
    main->DoCommand();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"File " + Globals::CommandFile + " is empty."});
}

TEST_F(EditorWindow, AnUnreadableFileOnTheCommandLineIsReportedAsUnreadable) {
    std::string path = File("locked.pgn", kOneGame);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    Start();
    Globals::CommandFile = path;
    {
        ModesHold modes;
        if (!modes.Holds()) GTEST_SKIP() << "every file is readable here";
        main->DoCommand();
    }
    // Access is given back before the checks, since a failed ASSERT returns at once and would
    // leave the file locked.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    std::vector<std::string> m = TakeMessages();
    // The load says why, and nothing contradicts it.
    ASSERT_EQ(m.size(), 1u);
    // The reason given by the system must reach the user, so that a file that is there but cannot
    // be read is not taken for a missing one.
    EXPECT_NE(m.front().find("Permission denied"), std::string::npos) << m.front();
    EXPECT_EQ(m.front().find("does not exist"), std::string::npos) << m.front();
}

} // namespace
} // namespace editor::test
