// The Edit menu and the clipboard, the Board, Options and Help menus, and a picture of the
// window with a game loaded.
#include "programs/editor/tests/editor_fixture.h"

#include "chess/cgame.h"
#include "common/globals.h"
#include "common/tests/modes_hold.h"
#include "controls/table/ctblboard.h"
#include "help/help.h"
#include "programs/editor/dialogs/foptions.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

// The move makes the game differ from the file on disk, so finding Ba4 in the clipboard text shows
// that Copy writes the game in the control. The flag must stay set because copying saves nothing.
TEST_F(EditorWindow, CopyPutsTheGameOnTheClipboardAndLeavesTheChangedFlag) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    PlayAtTheEnd("b5", "a4");
    ASSERT_TRUE(main->Get_Changed());
    ui::test::ChooseMenu(main->mnuEC);
    std::string clip = ui::Clipboard::GetText();
    EXPECT_NE(clip.find("[White \"Anna\"]"), std::string::npos);
    EXPECT_NE(clip.find("Ba4"), std::string::npos);
    EXPECT_TRUE(main->Get_Changed());
}

// The Edit menu from the keyboard: Alt+E opens it, C goes to "Copy" as a click on it does.
TEST_F(EditorWindow, AltEThenCCopiesTheGame) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    // The expected tag could already be in text left from before, so without clearing, the check
    // could pass with no copy made.
    ui::Clipboard::Clear();
    ui::test::TypedKey(ui::vbKeyE, ui::vbAltMask);
    ui::test::TypedKey(ui::vbKeyC);
    EXPECT_NE(ui::Clipboard::GetText().find("[White \"Anna\"]"), std::string::npos);
}

TEST_F(EditorWindow, PasteLoadsTheClipboardsGame) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    ui::test::ChooseMenu(main->mnuE);
    // The test puts nothing on the clipboard before this point, so the check relies on its
    // starting without a game.
    EXPECT_FALSE(main->mnuEP.Enabled()) << "nothing to paste";
    // Two Event tags count as two games, and Paste accepts exactly one, so the item must stay
    // disabled although the text is good PGN.
    ui::Clipboard::SetText("[Event \"a\"]\r\n1. e4 *\r\n[Event \"b\"]\r\n1. d4 *\r\n");
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_FALSE(main->mnuEP.Enabled()) << "two games";

    ui::Clipboard::SetText("[Event \"Pasted\"]\r\n[White \"Carla\"]\r\n\r\n1. c4 e5 *\r\n");
    ui::test::ChooseMenu(main->mnuE); // opening the menu sets its items
    EXPECT_TRUE(main->mnuEP.Enabled());
    ui::test::ChooseMenu(main->mnuEP);
    // No answer was queued: the loaded game has no changes yet, so Paste has to run without asking
    // anything.
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(game().Get_TagValue("White"), "Carla");
    // The pasted game keeps the file's place: Save writes it there.
    EXPECT_EQ(main->Get_LoadedFile(), path);

    // Unsaved changes kept: nothing is pasted.
    PlayAtTheEnd("g1", "f3");
    ASSERT_TRUE(main->Get_Changed());
    // The answer must be queued before the menu is chosen, since the question comes up during that
    // call. The clipboard still holds one game, so the item itself stays usable.
    prompts.MessageAnswers.push_back(kernel::vbNo);
    ui::test::ChooseMenu(main->mnuEP);
    std::vector<std::string> m = TakeMessages();
    // The question about the changes is the first entry and the failure notice the second. The
    // size is asserted first because reading m[1] from a shorter list would be undefined.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1], "Paste failed");
}

TEST_F(EditorWindow, ClipboardContentsCountsTheGames) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    // Blank text is reported as non-PGN, not as empty, and moves without a tag do not count as a
    // game. The lower-case [event "c"] does count, which gives 3, while EventDate is not taken for
    // Event, which gives 1.
    for (Case c :
         {Case{"", "Clipboard is empty"}, Case{"  \r\n ", "Clipboard contains non-PGN data"},
          Case{"1. e4 e5", "Clipboard contains non-PGN data"},
          Case{"[Event \"a\"]\r\n1. e4 *\r\n[Event \"b\"]\r\n1. d4 *\r\n[event \"c\"]\r\n"
               "1. c4 *\r\n",
               "Clipboard contains 3 game images."},
          Case{"[EventDate \"2026\"]\r\n[Event \"a\"]\r\n1. e4 *\r\n",
               "Clipboard contains 1 game images."}}) {
        // The empty case goes through Clear, so it tests a clipboard with nothing on it rather
        // than one that holds a text of length zero.
        if (*c.Text)
            ui::Clipboard::SetText(c.Text);
        else
            ui::Clipboard::Clear();
        ui::test::ChooseMenu(main->mnuEO);
        ASSERT_EQ(prompts.Messages.size(), 1u) << c.Text;
        EXPECT_EQ(prompts.Messages[0].Prompt, c.Message) << c.Text;
        EXPECT_EQ(prompts.Messages[0].Title, kProgramTitle);
        // Each pass expects exactly one message, so a message left here would make the next pass
        // see two.
        prompts.Messages.clear();
    }
    ui::Clipboard::SetText("x");
    ui::test::ChooseMenu(main->mnuEL);
    EXPECT_EQ(ui::Clipboard::GetText(), "");
}

TEST_F(EditorWindow, EditCommandsGoToTheFrameOfTheMode) {
    std::string db = File("two.pgn", kTwoGames);
    Start();
    LoadThroughMenu(db);
    ui::test::ChooseMenu(main->mnuEC);
    // Two games put the window in database mode, where Copy is handed to the frame and not to the
    // game control. FrameLog already has an entry from the load, so back() is valid.
    EXPECT_EQ(FrameLog.back(), "Database.Copy");
    EXPECT_FALSE(main->mnuB.Visible());
    EXPECT_FALSE(main->mnuOG.Enabled());
    // The Terminate game items act on the control's game in every mode.
    ui::test::ChooseMenu(main->mnuEGTA);
    EXPECT_EQ(game().Get_TagValue("Result"), "*");
}

TEST_F(EditorWindow, TheGameMenuIsUsableAgainAfterTheBookMode) {
    std::string book = File("b.ovb", std::string("QV3CGLA ") + "a book");
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(book);
    main->mnuEG1.SetEnabled(false); // as the book frame leaves it
    LoadThroughMenu(path);
    EXPECT_TRUE(main->mnuEG1.Enabled());
    EXPECT_TRUE(main->mnuEG1.Visible());
    EXPECT_FALSE(main->mnuET.Visible());
    EXPECT_FALSE(main->mnuES.Visible());
    EXPECT_TRUE(main->mnuEP.Visible());
    ui::test::ChooseMenu(main->mnuEGTW);
    EXPECT_EQ(game().Get_TagValue("Result"), "1-0");
    // Clearing leaves an empty Result, which differs from the "*" that mnuEGTA sets.
    ui::test::ChooseMenu(main->mnuEGTC);
    EXPECT_EQ(game().Get_TagValue("Result"), "");
}

TEST_F(EditorWindow, AReadOnlyGameIsLockedWithoutSaveOrPaste) {
    std::string path = File("one.pgn", kOneGame);
    fs::permissions(path, fs::perms::owner_read);
    // Some users, such as root on Unix, can write to a file whatever its permission bits say. The
    // game would then not be locked, so the test is skipped instead of failing.
    ModesHold modes;
    if (!modes.Holds()) GTEST_SKIP() << "write permission is not enforced";
    Start();
    LoadThroughMenu(path);
    EXPECT_TRUE(game().Get_Locked());
    EXPECT_TRUE(main->kGameLockedLabel.Visible());
    EXPECT_FALSE(main->kSaveButton[2].Visible());
    EXPECT_FALSE(main->mnuEP.Visible());
}

TEST_F(EditorWindow, FlipAlwaysOnTopAndTheHelpMenu) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    ui::test::ChooseMenu(main->mnuBF);
    // Orientation switches between 1 and 2, so a second flip has to bring back the first value. No
    // game is loaded here, so Flip must work without one.
    EXPECT_EQ(main->kPgn.Get_Board()->Get_Orientation(), 2);
    ui::test::ChooseMenu(main->mnuBF);
    EXPECT_EQ(main->kPgn.Get_Board()->Get_Orientation(), 1);

    ui::test::ChooseMenu(main->mnuOA);
    EXPECT_TRUE(main->mnuOA.Checked());
    // One command has to reach the menu check, the global, the game control, the window and the
    // saved setting. A change that misses one of them leaves them out of step.
    EXPECT_TRUE(Globals::AlwaysOnTop);
    EXPECT_TRUE(game().Get_AlwaysOnTop());
    EXPECT_TRUE(main->AlwaysOnTop());
    EXPECT_EQ(Setting("App", "AlwaysOnTop"), "True");
    // Game appearance offers to switch it off first.
    prompts.MessageAnswers.push_back(kernel::vbYes);
    LoadThroughMenu(path);
    ui::test::ChooseMenu(main->mnuOG);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "You should not try setting options with 'Always On "
                                          "Top' checked. Do you want to uncheck this?");
    EXPECT_FALSE(main->mnuOA.Checked());
    EXPECT_FALSE(main->AlwaysOnTop());
    // Answering Yes does the full switch-off, saved setting included, and the options form still
    // opens afterwards.
    EXPECT_EQ(Setting("App", "AlwaysOnTop"), "False");
    ui::Form* options = quillpad::testing::ShownForm("fOptions");
    ASSERT_NE(options, nullptr);
    // The form stays open after the menu call returns, so it is unloaded here before the test goes
    // on with the main window.
    options->Unload();

    // "This window function" is off in the Files mode only; "RLV fields" on in the Book mode only.
    ui::test::ChooseMenu(main->mnuHT);
    EXPECT_TRUE(main->mnuHT.Enabled());
    EXPECT_EQ(help::HelpWindowLocation(), (dir / "help" / "editor.html").string() + "#300000");
    EXPECT_FALSE(main->mnuOC.Enabled());
    // Closing the game returns to the Files mode. Opening the Help menu afterwards is what brings
    // its items up to date, so the check has to follow both steps.
    ui::test::Click(main->kCloseButton[2]);
    ui::test::ChooseMenu(main->mnuH);
    EXPECT_FALSE(main->mnuHT.Enabled());
}

TEST_F(EditorWindow, PictureOfTheWindowWithAGame) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    // The default size follows the screen, so a fixed size keeps the picture the same from one
    // screen to another.
    main->Move(0, 0, 14400, 9000);
    LoadThroughMenu(path);
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    // Pending events run first, so that the picture shows the window after the load and the key
    // press.
    ui::DoEvents();
    ASSERT_TRUE(ui::test::SavePng(*main, PicturePath("editor_main.png")));
    // The contents are not compared. A nearly blank picture compresses to very little, so the size
    // is a cheap sign that something was drawn.
    EXPECT_GT(fs::file_size(PicturePath("editor_main.png")), 5000u);
    ASSERT_TRUE(ui::test::SavePngWithMenu(*main, main->mnuF, PicturePath("editor_file_menu.png")));
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(EditorWindow, GameOptionsApplyAtOnceAndSaveAsDefaultsKeepsThemForTheNextStart) {
    std::string path = File("one.pgn", kOneGame);
    Start();
    LoadThroughMenu(path);
    ui::test::ChooseMenu(main->mnuOG);
    auto* options = dynamic_cast<fOptions*>(quillpad::testing::ShownForm("fOptions"));
    // The cast gives null both when no form is shown and when the form is of another type, so this
    // one check covers both cases.
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->kBoardSize.Text(), "18");
    ui::test::ChooseItem(options->kBoardSize, 10); // "20"
    // The board already has the new size while the form is open: the choice takes effect without
    // Done or Save as Defaults.
    EXPECT_EQ(main->kPgn.Get_Board()->Get_ManSize(), 20);
    ui::test::Click(options->kComments[2]);
    ui::test::Click(options->kShowBoardLabels);
    EXPECT_FALSE(main->kPgn.Get_Board()->Get_ShowLabels());
    EXPECT_FALSE(options->kLabelColorButton.Enabled());
    EXPECT_EQ(Setting("ManSizes", "Board"), "") << "nothing is written before Save as Defaults";
    ui::test::Click(options->kSaveSettingsButton);
    EXPECT_EQ(Setting("ManSizes", "Board"), "20");
    EXPECT_EQ(Setting("Options", "CommentStyle"), "2");
    EXPECT_EQ(Setting("Board", "Labels"), "False");
    // This option was not touched in the test, yet it is written: saving stores current values,
    // not just the changed ones.
    EXPECT_EQ(Setting("Options", "NewArrowKeys"), "False");
    ui::test::Click(options->kDoneButton);
    Restart();
    EXPECT_EQ(main->kPgn.Get_Board()->Get_ManSize(), 20);
    EXPECT_FALSE(main->kPgn.Get_Board()->Get_ShowLabels());
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(EditorWindow, TwoUnrecoverableErrorsOfTheControlShowOneCrashBox) {
    Start();
    int boxes = 0;
    // The handler is registered before the first error because the box comes up during the call.
    // It holds a reference to the local counter, so it must not run after this test has returned.
    quillpad::testing::WhenShown("fcrashbox", [&boxes](ui::Form& f) {
        ++boxes;
        ui::test::Click(*f.FindControl("kOKButton"));
        f.Unload(); // OK ends the program; here the test's end does not
    });
    main->PGNControlAbend("CGame", "LoadPGNFile", 10, 5, "Invalid procedure call");
    main->PGNControlAbend("CGame", "LoadPGNFile", 20, 6, "Overflow");
    // The second call reports a different error, 6 instead of 5, and still adds neither a box nor
    // another end of the program.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_NE(Read((dir / "crashlog.txt").string()).find("Invalid procedure call"),
              std::string::npos);
}

TEST_F(EditorWindow, TheAboutBoxShowsAndCloses) {
    Start();
    bool shown = false;
    // The box opens while the menu call runs, so its closing click must be arranged beforehand.
    // The flag keeps the test from passing when no box appears.
    quillpad::testing::WhenShown("fabout", [&shown](ui::Form& f) {
        shown = true;
        ui::test::Click(*f.FindControl("kOKButton"));
    });
    ui::test::ChooseMenu(main->mnuHA);
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace editor::test
