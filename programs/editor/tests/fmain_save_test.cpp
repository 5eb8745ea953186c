// Saving, new games and closing the main window.
#include "programs/editor/tests/editor_fixture.h"

#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/file_size_limit.h"
#include "controls/table/ctblboard.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// Answers the save-as window with a file name typed into its box.
void answer_save_as(const std::string& name) {
    // The handler is registered first and runs later, when a form named fSaveAs is shown, so call
    // this before the key or menu that starts the save. The name is captured by value because this
    // function has returned by then. The cast is to a reference, so a form of another type throws
    // instead of being skipped.
    quillpad::testing::WhenShown("fSaveAs", [name](ui::Form& f) {
        auto& dialog = dynamic_cast<fSaveAs&>(f);
        ui::test::Type(dialog.kFileName, name);
        ui::test::Click(dialog.kSaveButton);
    });
}

// Follows the save state through one cycle: off after a load, on after a move, off again after F4.
// The game came from a file, so F4 writes to that same path with no save-as window and no message.
TEST_F(EditorWindow, AMovePlayedMarksTheGameChangedAndF4SavesItBack) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    EXPECT_FALSE(main->kSaveButton[2].Enabled());
    PlayAtTheEnd("b5", "a4");
    EXPECT_TRUE(main->Get_Changed());
    EXPECT_TRUE(main->kSaveButton[2].Enabled());
    EXPECT_TRUE(main->mnuFS.Enabled());
    ui::test::PressKey(main->kPgn, ui::vbKeyF4);
    ui::DoEvents();
    EXPECT_FALSE(main->Get_Changed());
    EXPECT_FALSE(main->kSaveButton[2].Enabled());
    // The move is written in short notation: the bishop going from b5 to a4 appears as Ba4.
    EXPECT_NE(Read(path).find("Ba4"), std::string::npos) << Read(path);
    EXPECT_TRUE(TakeMessages().empty());
}

// The first text has move numbers and the second has none, and each must come back in its own
// form. A numbered game is written with its variation on separate lines, while the bare one keeps
// its variation inline and gains no numbers.
TEST_F(EditorWindow, F4KeepsTheNumericAnnotationGlyphsInEitherForm) {
    const struct {
        const char* text;
        // A part of the saved file, not the whole of it. It ends in Nc6, which is not in the text
        // loaded, so it also proves that the new move was written after the last glyph.
        const char* kept;
    } files[] = {
        {"[Event \"x\"]\r\n[Result \"*\"]\r\n\r\n1. e4 $1 e5 $2 (1... c5 $5) 2. Nf3 $14 *\r\n",
         "1.e4 $1 e5 $2\r\n(\r\n1...c5 $5\r\n)\r\n2.Nf3 $14 Nc6 *"},
        {"[Event \"x\"] [Result \"*\"]\r\ne4 $1 e5 $2 (c5 $5) Nf3 $14 *",
         "e4 $1 e5 $2 (c5 $5) Nf3 $14 Nc6 *"},
    };
    Start();
    int32_t n = 0;
    for (const auto& f : files) {
        // The counter gives each text a file of its own, glyphs1.pgn and then glyphs2.pgn, so the
        // second round cannot find what the first one saved.
        std::string path = File("glyphs" + std::to_string(++n) + ".pgn", f.text);
        LoadThroughMenu(path);
        // Without a move the game would count as unchanged and the save button would be off; the
        // move gives F4 something to write.
        PlayAtTheEnd("b8", "c6");
        ui::test::PressKey(main->kPgn, ui::vbKeyF4);
        ui::DoEvents();
        EXPECT_FALSE(main->Get_Changed());
        EXPECT_NE(Read(path).find(f.kept), std::string::npos) << Read(path);
        TakeMessages();
    }
}

// Makes the save fail in two ways, with a folder in the file's place and with a write cut short.
// Both times the game must stay marked as changed, so that the user can try again.
TEST_F(EditorWindow, AFailedSaveSaysSoAndKeepsTheChanges) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    PlayAtTheEnd("b5", "a4");
    // The file's place is taken by a folder: nothing can be written there.
    fs::remove(path);
    // Opening a folder for writing fails with EISDIR. The expected text takes its reason from
    // strerror, so the check does not depend on how the C library words it.
    fs::create_directory(path);
    ui::test::Click(main->kSaveButton[2]);
    std::vector<std::string> m = TakeMessages();
    // An assertion, not an expectation: the next line indexes the list and must not run if it is
    // empty.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0], "The game could not be saved to " + path + ". " + std::strerror(EISDIR) +
                        ". The file is unchanged.");
    EXPECT_TRUE(main->Get_Changed());
    EXPECT_TRUE(main->kSaveButton[2].Enabled());
    // A full disk: the reason is told too, and the old file stays. (The file made anew is
    // a version the editor did not read: it asks before replacing it.)
    fs::remove(path);
    File("one.pgn", kOneGame);
    // Answers the question about replacing the file, which becomes m[0] below; the report of the
    // failed save is then m[1].
    prompts.MessageAnswers.push_back(kernel::vbYes);
    {
        // The block bounds the limit's lifetime to this one click, so the steps after it run
        // without it. The game needs more than 16 bytes, and a write beyond the limit is reported
        // as EFBIG.
        FileSizeLimit limit(16);
        ui::test::Click(main->kSaveButton[2]);
    }
    m = TakeMessages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "The game could not be saved to " + path + ". " + std::strerror(EFBIG) +
                        ". The file is unchanged.");
    // The old text must be there in full: a save that emptied the file before writing would leave
    // at most 16 bytes of it.
    EXPECT_EQ(Read(path), kOneGame);
    EXPECT_TRUE(main->Get_Changed());
}

// Cancelling the warning must leave both sides as they were: the file keeps its old text and the
// game stays changed. The only message is the one that reports the cancelled save.
TEST_F(EditorWindow, TheSaveWarningCanStopASave) {
    std::string path = File("one.pgn", kOneGame);
    File("editor.ini", "");
    Start();
    LoadThroughMenu(path);
    PlayAtTheEnd("b5", "a4");
    // The button is looked up by name on the plain form, so the test does not need the dialog's
    // own type.
    quillpad::testing::WhenShown("fWarnSave", [](ui::Form& f) {
        if (auto* cancel = f.FindControl("kCancelButton")) ui::test::Click(*cancel);
    });
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Save cancelled."});
    EXPECT_TRUE(main->Get_Changed());
    EXPECT_EQ(Read(path), kOneGame);
}

// With no file, database or book open, a new game has the source gsNewGame. Its first save asks
// for a name, and from then on it is an ordinary file game: source, loaded path, caption and
// recent list all follow the chosen file.
TEST_F(EditorWindow, ANewGameIsSavedUnderANewName) {
    Start();
    AnswerNewGame();
    ui::test::PressKey(main->kPgn, ui::vbKeyF2);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsNewGame);
    EXPECT_FALSE(main->Get_Changed());
    EXPECT_EQ(main->Caption(), "[New game]");
    // Starting the game is not a change in itself; the first move is.
    Drag("e2", "e4");
    EXPECT_TRUE(main->Get_Changed());
    // A game that belongs nowhere is saved through its button; File > Save stays off.
    EXPECT_TRUE(main->kSaveButton[2].Enabled());
    EXPECT_FALSE(main->mnuFS.Enabled());
    // The answer has to be in place before F4, because the save-as window opens while that key is
    // being handled.
    answer_save_as((dir / "new.pgn").string());
    ui::test::PressKey(main->kPgn, ui::vbKeyF4);
    ui::DoEvents();
    std::string path = (dir / "new.pgn").string();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"File " + path + " saved."});
    EXPECT_NE(Read(path).find("e4"), std::string::npos);
    EXPECT_EQ(main->Get_GameSource(), gsPGNFile);
    EXPECT_EQ(main->Get_LoadedFile(), path);
    EXPECT_EQ(main->Caption(), "Game file: new.pgn");
    EXPECT_EQ(main->RecentFiles().Slot(1), path);
    EXPECT_FALSE(main->Get_Changed());
}

// Starting a new game must cut the tie to the file loaded before it. If the tie remained, the save
// would write over one.pgn instead of asking for a name; here the question comes, is cancelled,
// and the file still holds its old game.
TEST_F(EditorWindow, ANewGameAfterAOneGameFileDoesNotGoIntoThatFile) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    AnswerNewGame();
    ui::test::ChooseMenu(main->mnuFNG);
    EXPECT_EQ(main->Get_GameSource(), gsNewGame);
    Drag("d2", "d4");
    quillpad::testing::WhenShown(
        "fSaveAs", [](ui::Form& f) { ui::test::Click(dynamic_cast<fSaveAs&>(f).kCancelButton); });
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Save cancelled."});
    EXPECT_EQ(Read(path), kOneGame);
    EXPECT_TRUE(main->Get_Changed());
    // Searches the whole log, not just its last entry, since a call to the database could be
    // followed by others.
    EXPECT_TRUE(std::find(FrameLog.begin(), FrameLog.end(), "Database.AddNewGame") ==
                FrameLog.end());
}

TEST_F(EditorWindow, ANewGameForTheDatabaseIsAddedThenReplaced) {
    std::string db = File("two.pgn", kTwoGames);
    Start();
    LoadThroughMenu(db);
    AnswerNewGame();
    ui::test::ChooseMenu(main->mnuFNG);
    EXPECT_EQ(main->Get_GameSource(), gsNewDatabaseGame);
    EXPECT_EQ(main->kGameTitle.Caption(), "[New game]");
    Drag("c2", "c4");
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(FrameLog.back(), "Database.AddNewGame");
    EXPECT_EQ(main->Get_GameSource(), gsDatabase);
    Drag("c7", "c5");
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_EQ(FrameLog.back(), "Database.ReplaceSelectedGame");
}

// Save as of a game read only up to a move its load cannot play asks first: No, the default,
// writes nothing; Yes writes the game shown, its variations and comments read before the move.
TEST_F(EditorWindow, SaveAsOfAGameCutAtABadMoveAsksFirst) {
    // The added game stops being playable at Black's third move, as a board has no square h9. What
    // comes before it includes one variation on each side of the comment {b}, so the test can see
    // that side lines survive as well as the main line.
    std::string db = File("cut.pgn", std::string(kTwoGames) +
                                         "\r\n[Event \"Cut\"]\r\n[Result \"*\"]\r\n\r\n"
                                         "1. e4 (1. d4 {a} d5) e5 {b} 2. Nf3 (2. Bc4 {c}) Nc6 "
                                         "3. Bb5 Qxh9 4. O-O *\r\n");
    const std::string target = (dir / "copy.pgn").string();
    realDatabase = true;
    Start();
    LoadThroughMenu(db);
    // The game added above comes after the two of kTwoGames, so it is the third in the list.
    ClickCell(main->kGrid[3], 3, 1);
    ui::test::Click(main->kLoadButton[3]);
    ASSERT_EQ(TakeMessages().size(), 1u);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    // No answer is queued for this first try, so the question gets its default, No. The save-as
    // window is not reached, which is why no handler is registered for it yet.
    ui::test::ChooseMenu(main->mnuFA);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("Move B3 'Qxh9' is illegal."), std::string::npos) << m[0];
    EXPECT_FALSE(fs::exists(target));

    // The second try needs two answers: Yes for the question, then a name for the window that
    // follows. The two messages are the question and the report of the save.
    prompts.MessageAnswers.push_back(kernel::vbYes);
    answer_save_as(target);
    ui::test::ChooseMenu(main->mnuFA);
    m = TakeMessages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "File " + target + " saved.");
    const std::string saved = Read(target);
    for (const char* kept : {"1.d4 {a}", "1...d5", "e5 {b}", "2.Bc4 {c}", "3.Bb5"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved;
    EXPECT_EQ(saved.find("Qxh9"), std::string::npos) << saved;
}

// Choosing a manual setup opens the mode wmNew instead of going straight to the game. Its Cancel
// returns to the mode the user came from, here wmBook, and leaves nothing marked as changed.
TEST_F(EditorWindow, ASetUpGameCanBeCancelledBackToWhereItStarted) {
    std::string book = File("b.ovb", std::string("QV3CGLA ") + "a book");
    Start();
    LoadThroughMenu(book);
    AnswerNewGame(false);
    ui::test::ChooseMenu(main->mnuFNG);
    EXPECT_EQ(main->Get_WindowMode(), wmNew);
    EXPECT_EQ(main->Get_GameSource(), gsNewBookGame);
    EXPECT_TRUE(main->kLeftFrame[1].Visible());
    // A manual setup starts from an empty board, on the board shown too.
    EXPECT_EQ(main->kPgn.Get_Game()->Get_BoardImage(), std::string(64, ' '));
    auto shown = [&](const char* square) {
        return main->kPgn.kSquareLabel[int16_t(chess::BStatic::ANSquareIndex(square))].Caption();
    };
    // At the start of a game e1 holds a king and e4 is empty, so equal captions show that the king
    // is gone from the labels and not just from the game's own board.
    EXPECT_EQ(shown("e1"), shown("e4"));
    ui::test::Click(main->kCancelButton[1]);
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_FALSE(main->Get_Changed());

    // Setup Complete on the start position leaves the game unchanged.
    AnswerNewGame(false);
    ui::test::ChooseMenu(main->mnuFNG);
    ui::test::Click(main->kPositionButton);
    ui::test::Click(main->kCloseButton[1]);
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_FALSE(main->Get_Changed());
}

// A book game is stored under a title, so the rename window comes before the call to the frame.
// Cancelling there keeps the source gsNewBookGame and the change mark, and the next click on Save
// starts the question again.
TEST_F(EditorWindow, ANewBookGameGetsATitleBeforeItIsStored) {
    std::string book = File("b.ovb", std::string("QV3CGLA ") + "a book");
    Start();
    LoadThroughMenu(book);
    AnswerNewGame();
    ui::test::ChooseMenu(main->mnuFNG);
    Drag("e2", "e4");
    // Cancelled: nothing is stored and the next number is offered next time.
    quillpad::testing::WhenShown("frename", [](ui::Form& f) {
        if (auto* cancel = f.FindControl("kCancelButton")) ui::test::Click(*cancel);
    });
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_TRUE(std::find(FrameLog.begin(), FrameLog.end(), "Book.AddNewGame") == FrameLog.end());
    EXPECT_EQ(main->Get_GameSource(), gsNewBookGame);
    EXPECT_TRUE(main->Get_Changed());
    // Filled by the handler below through a reference, so it has to outlive the click that shows
    // the window. The handler types nothing: OK accepts the offered title, which must then turn up
    // in the Title tag.
    std::string offered;
    quillpad::testing::WhenShown("frename", [&offered](ui::Form& f) {
        if (auto* text = f.FindControl("kRenameText"))
            offered = dynamic_cast<ui::TextBox&>(*text).Text();
        if (auto* ok = f.FindControl("kOKButton")) ui::test::Click(*ok);
    });
    ui::test::Click(main->kSaveButton[2]);
    // The cancelled try used up number 1, so this one is offered 2.
    EXPECT_EQ(offered, "Temporary game title 2");
    EXPECT_EQ(FrameLog.back(), "Book.AddNewGame");
    EXPECT_EQ(game().Get_TagValue("Title"), "Temporary game title 2");
    EXPECT_EQ(main->Get_GameSource(), gsBook);
}

TEST_F(EditorWindow, ClosingWithUnsavedChangesAsksFirst) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    PlayAtTheEnd("b5", "a4");
    // Anything but Yes keeps the window open, even vbCancel, which the Yes and No buttons of this
    // box do not offer.
    for (int32_t answer : {kernel::vbNo, kernel::vbCancel}) {
        prompts.MessageAnswers.push_back(answer);
        EXPECT_FALSE(Close());
        ASSERT_EQ(prompts.Messages.size(), 1u);
        const kernel::MessageRequest& q = prompts.Messages[0];
        EXPECT_EQ(q.Prompt, "You have made changes and not saved them. If you continue, these "
                            "changes WILL BE LOST.\r\n\r\nContinue anyway?");
        EXPECT_EQ(q.Title, "Game and Book Editor");
        EXPECT_EQ(q.Icon(), kernel::vbCritical);
        EXPECT_EQ(q.ButtonSet(), kernel::vbYesNo);
        prompts.Messages.clear();
        EXPECT_EQ(ended, 0);
        // A refused close must stop before the placement is written; the setting appears only
        // after the Yes below.
        EXPECT_TRUE(Setting("WindowStates", "fMain").empty());
    }
    prompts.MessageAnswers.push_back(kernel::vbYes);
    EXPECT_TRUE(Close());
    EXPECT_EQ(TakeMessages().size(), 1u) << "one question only";
    EXPECT_EQ(ended, 1);
    // Yes gives the changes up: closing does not save the game on the way out.
    EXPECT_EQ(Read(path), kOneGame);
    EXPECT_FALSE(Setting("WindowStates", "fMain").empty());
    EXPECT_EQ(Setting("Files", "File01"), path);
    EXPECT_EQ(Setting("Board", "Orientation"), "1");
}

// Changes the placement, the divider, the recent list and the board's side in one session, then
// reads them all back in the next.
TEST_F(EditorWindow, ARestartFindsThePlacementDividersRecentFilesAndBoard) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    main->Move(600, 450, 9000, 6000);
    ui::test::ChooseMenu(main->mnuBF);
    // Drag the divider of the Game mode a little to the right.
    float left = main->kDivider.Left();
    // Positions are relative to the divider. The press at 30 is not taken off the move: the
    // divider goes the full 600, where 600 - 30 = 570 would miss the tolerance of 1.
    ui::test::MouseDown(main->kDivider, ui::vbLeftButton, 0, 30, 100);
    ui::test::MouseMove(main->kDivider, ui::vbLeftButton, 0, 600, 100);
    ui::test::MouseUp(main->kDivider, ui::vbLeftButton, 0, 600, 100);
    EXPECT_NEAR(main->kDivider.Left(), left + 600, 1);
    Restart();
    EXPECT_NEAR(main->Left(), 600, 30);
    EXPECT_NEAR(main->Width(), 9000, 30);
    EXPECT_EQ(main->RecentFiles().Slot(1), path);
    EXPECT_EQ(main->mnuMF[1].Caption(), path);
    // The new session starts in the Files mode, so the Game divider is asked for by mode and not
    // read from the control.
    EXPECT_NEAR(main->Get_DividerPosition(wmGame), left + 600, 1);
    EXPECT_EQ(main->kPgn.Get_Board()->Get_Orientation(), 2);
    // The Files mode keeps its own divider.
    EXPECT_NEAR(main->kDivider.Left(), main->Get_DividerPosition(wmFiles), 1);
    EXPECT_NE(main->Get_DividerPosition(wmFiles), main->Get_DividerPosition(wmGame));
}

TEST_F(EditorWindow, ADividerDragNearAnEdgeIsIgnored) {
    Start();
    float left = main->kDivider.Left();
    float w = main->kDivider.Width();
    ui::test::MouseDown(main->kDivider, ui::vbLeftButton, 0, 0, 100);
    // The divider's left edge plus this distance gives the target: left + (2 * w - left) = 2 * w,
    // too close to the left side. The move below aims at ScaleWidth() in the same way, the right
    // side. Both are refused outright, not clamped to the nearest allowed place.
    ui::test::MouseMove(main->kDivider, ui::vbLeftButton, 0, 2 * w - left, 100);
    EXPECT_EQ(main->kDivider.Left(), left);
    ui::test::MouseMove(main->kDivider, ui::vbLeftButton, 0, main->ScaleWidth() - left, 100);
    EXPECT_EQ(main->kDivider.Left(), left);
    ui::test::MouseUp(main->kDivider, ui::vbLeftButton, 0, 0, 100);
    ui::test::MouseMove(main->kDivider, 0, 0, 300, 100);
    EXPECT_EQ(main->kDivider.Left(), left) << "no drag without the button held";
}

// In the Files mode F3 and F4 do nothing. In the Game mode F3 closes the file and returns to the
// list, with a loaded type of -1 for nothing loaded.
TEST_F(EditorWindow, FunctionKeysCloseAndSaveOnlyInTheDocumentModes) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    ui::test::PressKey(main->kFileList, ui::vbKeyF3);
    ui::test::PressKey(main->kFileList, ui::vbKeyF4);
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    LoadThroughMenu(path);
    ui::test::PressKey(main->kPgn, ui::vbKeyF3);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmFiles);
    EXPECT_EQ(main->Get_LoadedType(), -1);
}

// The exit menu leads to the same question as closing the window. One Yes is queued and one
// message expected, so the question must not come again while the window goes down.
TEST_F(EditorWindow, FileExitAsksOnceAndEnds) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    PlayAtTheEnd("b5", "a4");
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::ChooseMenu(main->mnuFX);
    ui::DoEvents();
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(ended, 1);
}

// Settings are written when they change: a second session that opens the same game and
// changes nothing leaves the settings file as the first one left it, until its close.
TEST_F(EditorWindow, AnUnchangedSessionDoesNotRewriteTheSettings) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    ui::DoEvents();
    Restart();
    auto identity = [&] {
        struct stat st {};
        stat(Globals::IniFile.c_str(), &st);
        // Both parts are needed: writing the file in place changes its time, and putting a new
        // file under the same name changes its inode. The time is joined into nanoseconds so that
        // two writes within one second still differ.
        return std::make_pair(st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000LL);
    };
    // Taken after the restart, as closing the first session writes settings of its own.
    const auto before = identity();
    LoadThroughMenu(path);
    for (int i = 0; i < 20; ++i)
        ui::DoEvents();
    EXPECT_EQ(identity(), before);
    EXPECT_TRUE(TakeMessages().empty());
}

// A load refused after a new game was begun leaves Save [F4] disabled: the frame holds no
// game, and F4 saves nothing.
TEST_F(EditorWindow, ARefusedLoadLeavesNothingToSave) {
    const std::string refused[] = {
        File("utf16.pgn", std::string("\xFF\xFE[\0E\0v\0", 8)),
        File("empty.pgn", ""),
    };
    for (const std::string& file : refused) {
        Start();
        quillpad::testing::WhenShown("fnewgame", [](ui::Form& f) {
            if (auto* done = f.FindControl("kDoneButton")) ui::test::Click(*done);
        });
        ui::test::ChooseMenu(main->mnuFNG);
        // Checked before the load, so that the disabled button further down is known to be the
        // refused load's doing.
        ASSERT_TRUE(main->kSaveButton[2].Enabled()) << file;
        LoadThroughMenu(file);
        EXPECT_EQ(TakeMessages().size(), 1u) << file;
        // The refusal does not send the window back to the file list: the Game mode stays, with
        // nothing in it to save.
        EXPECT_EQ(main->Get_WindowMode(), wmGame) << file;
        EXPECT_FALSE(main->kSaveButton[2].Enabled()) << file;
        EXPECT_FALSE(main->mnuFS.Enabled()) << file;
        ui::test::PressKey(main->kPgn, ui::vbKeyF4);
        ui::DoEvents();
        EXPECT_TRUE(TakeMessages().empty()) << file;
        Close();
    }
}

} // namespace
} // namespace editor::test
