// The book frame with the real main window: a fixture book opened, its chapter tree walked,
// chapters added, moved and deleted, games loaded, changed and put back, the book saved and
// opened again.
#include "programs/editor/tests/book_fixture.h"

#include "chess/cgame.h"
#include "common/globals.h"
#include "controls/common/testing/hostactions.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/tests/damaged_book.h"
#include "library/tests/windowsbook.h"
#include "pgn/tests/peer_reader.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/frames/cwfovb1.h"
#include "tree/treeview.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace editor::test {
namespace {

namespace fs = std::filesystem;

TEST_F(Book, ABookOpensAsATreeOfChaptersAndAChapterListsItsGames) {
    Start();
    LoadThroughMenu(path);
    ASSERT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_EQ(main->Caption(), "Book: lessons.ovb 'Lessons'");
    EXPECT_EQ(tree().Nodes().Item("B0000001").Text(), "Lessons");
    EXPECT_EQ(children(), (std::vector<std::string>{"Openings", "Endings"}));
    EXPECT_EQ(main->kBookTitle.Caption(), "[No chapter selected]");
    ClickNode("C0000001");
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Openings'");
    // One heading row and the chapter's two games.
    ASSERT_EQ(main->kGrid[4].Rows(), 3);
    EXPECT_EQ(main->kGrid[4].TextMatrix(0, 1), "Title");
    EXPECT_EQ(main->kGrid[4].TextMatrix(1, 1), "Spanish");
    EXPECT_EQ(main->kGrid[4].Row(), 2) << "the last row is selected";
    EXPECT_TRUE(main->kLoadButton[4].Enabled());
    ClickNode("B0000001");
    EXPECT_EQ(main->kBookTitle.Caption(), "[No chapter selected]");
    // Only the heading row is left once no chapter is listed.
    EXPECT_EQ(main->kGrid[4].Rows(), 1);
}

// A damaged book (its records do not read) is refused with a message that names the file
// and what is wrong; no error box, and the editor goes on.
TEST_F(Book, ADamagedBookIsRefusedWithItsReasonAndNoErrorBox) {
    // The damage is done to a copy, so the fixture's book stays whole for the second load below.
    const std::string bad = File("bad.ovb", Read(path));
    const std::string why = booktest::DamageARecord(bad);
    ASSERT_FALSE(why.empty()) << "no damage of the records themselves";
    Start();
    LoadThroughMenu(bad);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    // A search backwards from position 0 can match only at the very start, so this asks that the
    // message begins with the reason and a blank line.
    EXPECT_EQ(m[0].rfind(why + "\r\n\r\n", 0), 0u) << m[0];
    EXPECT_NE(m[0].find(bad), std::string::npos);
    EXPECT_NE(main->Get_WindowMode(), wmBook);
    // A whole book opened in the same window shows that the refusal left nothing behind that
    // hinders the next load.
    LoadThroughMenu(path);
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_TRUE(TakeMessages().empty());
}

// A book with 8 KB zeroed in its middle opens with what still reads, read-only (a save
// would store its lost chapters empty), and a message names the chapters that are lost.
TEST_F(Book, ABookZeroedInItsMiddleOpensReadOnlyAndNamesWhatIsLost) {
    const std::string zeroed = (dir / "zeroed.ovb").string();
    ASSERT_EQ(
        booktest::MakeBook(zeroed, {"Open", "Semi-open", "Closed", "Flank", "Gambits"}, 150).size(),
        5u);
    booktest::ZeroTheMiddle(zeroed, 8192);
    // The library loads the same file first, and its damage text becomes the expected message; the
    // test thus asks that the editor shows that text once and unaltered, without repeating its
    // wording here.
    library::covb1 probe;
    ASSERT_EQ(probe.LoadBook(zeroed, true), library::covb1::kLoaded);
    ASSERT_FALSE(probe.Get_DamageText().empty());
    Start();
    LoadThroughMenu(zeroed);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{probe.Get_DamageText()});
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_TRUE(frame().Get_ReadOnly());
}

// Each damage of the table: what still reads opens read-only as a tree of every chapter,
// and one box names what is lost; a book of which nothing reads is refused with its reason.
// Either way the editor goes on and opens a whole book after it.
TEST_F(Book, EachDamagedBookIsNamedAndWhatStillReadsOpensReadOnly) {
    const std::string whole = (dir / "whole.ovb").string();
    ASSERT_EQ(booktest::MakeFixtureBook(whole).size(), booktest::FixtureTitles().size());
    const std::string bytes = booktest::ReadBytes(whole);
    // One window serves the whole table, so anything a damaged book leaves behind shows in a later
    // turn.
    Start();
    for (const booktest::Damage& d : booktest::Damages()) {
        SCOPED_TRACE(d.name);
        const std::string file = (dir / "damaged.ovb").string();
        // Every turn starts again from the whole book's bytes, so the damages do not add up
        // although the file name is the same.
        std::string damaged = bytes;
        d.apply(damaged);
        booktest::WriteBytes(file, damaged);
        LoadThroughMenu(file);
        std::vector<std::string> m = TakeMessages();
        ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
        const std::string said = "The book " + file + " is damaged: " + d.said;
        // A refusal goes on after a blank line, so only its beginning is compared; the message of
        // a book that opens is compared whole.
        if (!d.opens) {
            EXPECT_EQ(m[0].rfind(said + "\r\n\r\n", 0), 0u) << m[0];
            EXPECT_NE(main->Get_WindowMode(), wmBook);
        } else {
            EXPECT_EQ(m[0], said);
            ASSERT_EQ(main->Get_WindowMode(), wmBook);
            EXPECT_TRUE(frame().Get_ReadOnly());
            EXPECT_EQ(children(), booktest::FixtureTitles());
        }
        // This also sets the scene for the next turn: a book is then open in Book mode, so a
        // refusal has to leave that mode and cannot pass merely because no book was open.
        LoadThroughMenu(path);
        EXPECT_EQ(main->Get_WindowMode(), wmBook);
        EXPECT_FALSE(frame().Get_ReadOnly());
        EXPECT_TRUE(TakeMessages().empty());
    }
}

TEST_F(Book, ABookGameIsEditedAndStoredBackIntoTheBook) {
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000002");
    ui::test::Click(main->kLoadButton[4]);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsBook);
    // Chapter 2, game 1 of it, then the game's Title tag.
    EXPECT_EQ(main->kGameTitle.Caption(), "Game 2/1: Opposition");
    EXPECT_FALSE(game().Get_Locked());
    // The move is dragged from the last position, so it continues the game instead of starting a
    // variation earlier on.
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    Drag("e2", "d3");
    ASSERT_TRUE(main->Get_Changed());
    // Index 2 is the button of the Game mode, 4 that of the Book mode. Saving the game alone has
    // to reach the file, as the book's own button is not clicked before the file is read back.
    ui::test::Click(main->kSaveButton[2]);
    EXPECT_FALSE(main->Get_Changed());
    ui::test::Click(main->kCloseButton[2]);
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    // A new covb1 reads the file from disk, so the check does not lean on what the editor holds in
    // memory.
    library::covb1 back;
    ASSERT_EQ(back.LoadBook(path), 0);
    EXPECT_NE(back.Get_ChapterGamesBuffer(2).find("Kd3"), std::string::npos)
        << back.Get_ChapterGamesBuffer(2);
    EXPECT_EQ(back.Get_ChapterGamesBuffer(1), kOpenings);
}

// A book's game read only up to a move its load cannot play goes back into its chapter only
// when the user says so: No, the default, leaves the book as it is.
TEST_F(Book, AGameCutAtABadMoveGoesBackIntoItsChapterOnlyWhenTheUserSaysSo) {
    // A board has no ninth rank, so Qxh9 is unplayable in any position. The variations and
    // comments before it are there to be kept through the cut; the castling after it is beyond the
    // point the load reaches.
    const std::string cut = "[Event \"Cut\"]\r\n[Title \"Cut\"]\r\n\r\n1. e4 (1. d4 {a} d5) e5 "
                            "{b} 2. Nf3 (2. Bc4 {c}) Nc6 3. Bb5 Qxh9 4. O-O *\r\n";
    {
        // The block ends this covb1 before the editor opens the file.
        library::covb1 book;
        ASSERT_EQ(book.LoadBook(path), 0);
        book.Let_ChapterGamesBuffer(2, cut);
        ASSERT_EQ(book.SaveBook(path), 0) << book.Get_ErrorText();
    }
    const std::string stored = Read(path);
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000002");
    ui::test::Click(main->kLoadButton[4]);
    // B3 is Black's third move, the one after 3. Bb5.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Move B3 'Qxh9' is illegal.\r\n\r\n"});
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    // The end is now the position after 3. Bb5, so a7 to a6 is Black's reply in the place of the
    // refused move.
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    Drag("a7", "a6");
    ASSERT_TRUE(main->Get_Changed());
    ui::test::Click(main->kSaveButton[2]);
    // No answer was queued, so the question gets its default.
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("Move B3 'Qxh9' is illegal."), std::string::npos) << m[0];
    EXPECT_TRUE(main->Get_Changed());
    // The file is compared byte for byte, which would also show a rewrite that kept the same
    // games.
    EXPECT_EQ(Read(path), stored);

    // Queued before the click, because the question is asked and answered within it.
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::Click(main->kSaveButton[2]);
    TakeMessages();
    EXPECT_FALSE(main->Get_Changed());
    library::covb1 back;
    ASSERT_EQ(back.LoadBook(path), 0);
    const std::string saved = back.Get_ChapterGamesBuffer(2);
    // The moves are looked for as the editor writes them, with no space after the number: "1. d4
    // {a}" of the input is "1.d4 {a}" in the chapter.
    for (const char* kept : {"1.d4 {a}", "1...d5", "e5 {b}", "2.Bc4 {c}", "3.Bb5 a6"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in\n" << saved;
    EXPECT_EQ(saved.find("Qxh9"), std::string::npos) << saved;
    EXPECT_EQ(back.Get_ChapterGamesBuffer(1), kOpenings);
}

TEST_F(Book, ChaptersAreAddedMovedAndDeletedByTheirKeys) {
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000001");
    // The prompt's answer and the menu's choice are both prepared before the right click, since
    // that one click opens the menu and then the prompt.
    AnswerPrompt("Middlegames");
    ui::test::QueuePopupChoice(&main->popOVCA);
    ClickNode("C0000001", ui::vbRightButton);
    EXPECT_EQ(children(), (std::vector<std::string>{"Openings", "Middlegames", "Endings"}));
    EXPECT_TRUE(main->Get_Changed());
    // The new chapter is listed; its place comes from its key.
    EXPECT_EQ(frame().Get_SelectedChapter(), 2);
    EXPECT_EQ(main->kBookTitle.Caption(), "Games for 'Middlegames'");

    // Move the new chapter down below Endings.
    std::string added = tree().Nodes().Item("B0000001").ChildList()[1]->Key();
    ClickNode(added);
    ui::test::QueuePopupChoice(&main->popOVCMD);
    ClickNode(added, ui::vbRightButton);
    EXPECT_EQ(children(), (std::vector<std::string>{"Openings", "Endings", "Middlegames"}));
    EXPECT_EQ(frame().Get_SelectedChapter(), 3) << "the listed chapter moved to place 3";

    // Deleting a chapter with games asks first; No keeps it.
    ClickNode("C0000001");
    prompts.MessageAnswers.push_back(kernel::vbNo);
    ui::test::QueuePopupChoice(&main->popOVCD);
    ClickNode("C0000001", ui::vbRightButton);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Title, "Delete Chapter");
    EXPECT_EQ(children().size(), 3u);
    // Drops the answered question, so the list does not carry it into the second attempt.
    prompts.Messages.clear();
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::QueuePopupChoice(&main->popOVCD);
    ClickNode("C0000001", ui::vbRightButton);
    EXPECT_EQ(children(), (std::vector<std::string>{"Endings", "Middlegames"}));
    // Only the heading row is left.
    EXPECT_EQ(main->kGrid[4].Rows(), 1) << "the deleted chapter was listed";

    ui::test::Click(main->kSaveButton[4]);
    EXPECT_FALSE(main->Get_Changed());
    library::covb1 back;
    ASSERT_EQ(back.LoadBook(path), 0);
    // The library is asked by place here, not by the tree's key: with Openings gone, place 1 is
    // Endings.
    ASSERT_EQ(back.Get_Chapters(), 2);
    EXPECT_EQ(back.Get_ChapterTitle(1), "Endings");
    EXPECT_EQ(back.Get_ChapterTitle(2), "Middlegames");
}

TEST_F(Book, GamesAreDeletedFromTheChapterAndPastedIntoIt) {
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000001");
    // Row 0 is the heading, so this selects the first game.
    ClickCell(main->kGrid[4], 1, 1);
    ui::test::ChooseMenu(main->mnuEC);
    ClickNode("C0000002");
    ui::test::ChooseMenu(main->mnuEP);
    // The heading, the chapter's own game and the pasted one.
    EXPECT_EQ(main->kGrid[4].Rows(), 3);
    ClickCell(main->kGrid[4], 1, 1);
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::Click(main->kDeleteButton[4]);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Delete these games?\r\n\r\nARE YOU SURE?"});
    EXPECT_EQ(main->kGrid[4].Rows(), 2);
    ui::test::Click(main->kSaveButton[4]);
    library::covb1 back;
    ASSERT_EQ(back.LoadBook(path), 0);
    library::cgamefile chapter;
    // The chapter's text is parsed again to count its games: two after the paste, less the one
    // deleted.
    chapter.LoadFromBuffer(back.Get_ChapterGamesBuffer(2));
    EXPECT_EQ(chapter.Get_Games(), 1);
}

// The Edit menu from the keyboard: Alt+E opens it, C goes to "Copy" as a click on it does.
TEST_F(Book, AltEThenCCopiesTheSelectedGames) {
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000001");
    ClickCell(main->kGrid[4], 1, 1);
    // Emptied first, so that text left from an earlier copy cannot satisfy the check.
    ui::Clipboard::Clear();
    ui::test::TypedKey(ui::vbKeyE, ui::vbAltMask);
    // C goes without Alt, as the menu is already open.
    ui::test::TypedKey(ui::vbKeyC);
    EXPECT_NE(ui::Clipboard::GetText().find("Spanish"), std::string::npos);
}

TEST_F(Book, ANewBookIsTitledAndSavedUnderAName) {
    Start();
    AnswerPrompt("My Repertoire");
    ui::test::ChooseMenu(main->mnuFNB);
    ASSERT_EQ(main->Get_WindowMode(), wmBook);
    EXPECT_EQ(tree().Nodes().Item("B0000001").Text(), "My Repertoire");
    EXPECT_EQ(main->Caption(), "Book: [New]");
    EXPECT_TRUE(main->Get_Changed());
    std::string target = (dir / "mine.ovb").string();
    // The book has no file yet, so the Save button brings up this dialog; the handler has to be in
    // place before the click.
    quillpad::testing::WhenShown("fSaveAs", [target](ui::Form& f) {
        auto& d = dynamic_cast<fSaveAs&>(f);
        ui::test::Type(d.kFileName, target);
        ui::test::Click(d.kSaveButton);
    });
    ui::test::Click(main->kSaveButton[4]);
    // Only the last message is compared; others may come before it.
    EXPECT_EQ(TakeMessages().back(), "File " + target + " saved.");
    EXPECT_EQ(main->Caption(), "Book: mine.ovb 'My Repertoire'");
    library::covb1 back;
    ASSERT_EQ(back.LoadBook(target), 0);
    EXPECT_EQ(back.Get_BookTitle(), "My Repertoire");
}

TEST_F(Book, AFailedBookSaveKeepsTheChangesAndNeverSaysSaved) {
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000001");
    ClickCell(main->kGrid[4], 1, 1);
    prompts.MessageAnswers.push_back(kernel::vbYes);
    ui::test::Click(main->kDeleteButton[4]);
    // Takes away the question about deleting, so that the save's message is counted alone below.
    TakeMessages();
    fs::remove(path);
    // A directory now bears the book's name, so no file can be written there. Taking away the
    // write permission before loading would test something else, a book opened read-only.
    fs::create_directory(path);
    ui::test::Click(main->kSaveButton[4]);
    std::vector<std::string> m = TakeMessages();
    // Exactly one message: a failure followed by a word of success would make two.
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("The book could not be saved to " + path + ".", 0), 0u) << m[0];
    EXPECT_TRUE(main->Get_Changed());
}

TEST_F(Book, TheCommandLineOpensAChapterAndAGame) {
    Start();
    // These stand for what the command line would name; DoCommand reads them, so they are set
    // before it is called. Chapter 1 and game 1 lead to the Spanish game, with no click on the
    // tree.
    Globals::CommandFile = path;
    Globals::CommandChapter = 1;
    Globals::CommandGame = 1;
    main->DoCommand();
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(game().Get_TagValue("Title"), "Spanish");
    EXPECT_EQ(main->Get_GameSource(), gsBook);
    EXPECT_EQ(main->Caption().rfind("Book: ", 0), 0u) << main->Caption();
}

TEST_F(Book, PictureOfTheBookFrameWithAChapterOpen) {
    Start();
    // A fixed size, so that the picture does not depend on where the window would open.
    main->Move(0, 0, 14400, 7200);
    LoadThroughMenu(path);
    ClickNode("C0000001");
    std::string png = PicturePath("editor_book.png");
    ASSERT_TRUE(ui::test::SavePng(*main, png));
    // A lower limit on the file's size only; how the window looks is for a person to judge from
    // the picture.
    EXPECT_GT(fs::file_size(png), 3000u);
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(Book, TheBookInformationOpensForEditingFromTheOptionsMenu) {
    Start();
    EXPECT_FALSE(main->mnuOC.Enabled()) << "only in the Book mode";
    LoadThroughMenu(path);
    EXPECT_TRUE(main->mnuOC.Enabled());
    // Without this flag a menu item that opens nothing would pass, since the handler would simply
    // not run. It is captured by reference, so the dialog has to come and go before the test
    // returns.
    bool shown = false;
    quillpad::testing::WhenShown("frlvprops", [&shown](ui::Form& f) {
        shown = true;
        ui::test::CloseWindow(f);
    });
    ui::test::ChooseMenu(main->mnuOC);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(main->Get_Changed()) << "nothing was edited";
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

TEST_F(Book, ANewGameNeedsAListedChapter) {
    Start();
    LoadThroughMenu(path);
    // No chapter has been clicked since the book opened, so the key gets the message and the mode
    // stays as it was.
    ui::test::PressKey(main->kBookTree, ui::vbKeyF2);
    ui::DoEvents();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "Please select a chapter of the book for the new game first."});
    EXPECT_EQ(main->Get_WindowMode(), wmBook);
    ClickNode("C0000002");
    // Needed only now: the first attempt stopped before it asked for a new game's details.
    AnswerNewGame();
    ui::test::PressKey(main->kBookTree, ui::vbKeyF2);
    ui::DoEvents();
    EXPECT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_EQ(main->Get_GameSource(), gsNewBookGame);
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

// A new game's comment takes what the book's encoding holds, and refuses the rest as typed.
TEST_F(Book, ANewGamesCommentIsRefusedACharacterTheBooksEncodingLacks) {
    const std::string windows = (dir / "windows.ovb").string();
    // The byte E9 is é in Windows-1252, but standing before a plain letter it is not valid UTF-8,
    // so the text cannot be taken for UTF-8.
    library::testing::WriteWindowsBook(windows, "R\xE9ti",
                                       "[Event \"Caf\xE9\"]\r\n\r\n1. e4 *\r\n");
    // Both books get the same typing; refused says whether the last letter is beyond the book's
    // encoding.
    struct Case {
        const char* what;
        std::string book, chapter;
        bool refused;
    } cases[] = {
        {"UTF-8 book", path, "C0000002", false},
        {"Windows-1252 book", windows, "C0000001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        LoadThroughMenu(c.book);
        ClickNode(c.chapter);
        AnswerNewGame();
        ui::test::PressKey(main->kBookTree, ui::vbKeyF2);
        ui::DoEvents();
        ASSERT_EQ(main->Get_GameSource(), gsNewBookGame);
        Drag("e2", "e4");
        controls::testing::ClickCell(main->kPgn.kMoveGrid, 1, 1);
        ui::TextBox& box = main->kPgn.kComment;
        box.SetFocus();
        ui::DoEvents();
        // The bytes C3 A9 are é, which both encodings hold; C4 87 are ć, which Windows-1252 lacks.
        // The refused case therefore shows all but the last letter: what was typed before it
        // stays.
        ui::test::Type(box, "Caf\xC3\xA9 Ljubojevi\xC4\x87");
        std::vector<std::string> m = TakeMessages();
        EXPECT_EQ(ui::test::ShownText(box),
                  c.refused ? "Caf\xC3\xA9 Ljubojevi" : "Caf\xC3\xA9 Ljubojevi\xC4\x87");
        if (c.refused) {
            ASSERT_EQ(m.size(), 1u);
            // The message has to name both the letter and the encoding.
            EXPECT_NE(m[0].find("\"\xC4\x87\""), std::string::npos) << m[0];
            EXPECT_NE(m[0].find("Windows-1252"), std::string::npos) << m[0];
        } else {
            EXPECT_TRUE(m.empty());
        }
        // Ends this turn's window, as the next turn calls Start again for a window of its own.
        main.reset();
    }
}

TEST_F(Book, AGameOfAReadOnlyBookIsLoadedLocked) {
    // Only reading is left to anyone, and this is done before the book is loaded, so the editor
    // meets it as read-only from the start.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000002");
    // The Edit menu is shown; what needs a right is off.
    ui::test::ChooseMenu(main->mnuE);
    EXPECT_TRUE(main->mnuE.Visible());
    // Copying leaves the book alone, so its item stays on view.
    EXPECT_TRUE(main->mnuEC.Visible());
    EXPECT_FALSE(main->mnuET.Enabled());
    EXPECT_FALSE(main->mnuES.Enabled());
    ui::test::Click(main->kLoadButton[4]);
    ASSERT_EQ(main->Get_WindowMode(), wmGame);
    EXPECT_TRUE(game().Get_Locked()) << "nothing may write the book back";
    EXPECT_TRUE(main->kGameLockedLabel.Visible());
}

} // namespace
} // namespace editor::test

namespace editor::test {
namespace {

// A chapter of games that the editor wrote, a stored-back game and a new game that has no
// result, is exported as a database that another PGN program reads game for game.
TEST_F(Book, AChapterOfWrittenGamesIsExportedForOtherPrograms) {
    // Without the other reader the test fails and says why, rather than passing with nothing
    // compared.
    ASSERT_FALSE(pgntest::PeerReader().empty()) << pgntest::kNoPeerReader;
    Start();
    LoadThroughMenu(path);
    ClickNode("C0000002");
    ui::test::Click(main->kLoadButton[4]);
    ui::test::PressKey(main->kPgn.kMoveGrid, ui::vbKeyEnd);
    // The first of the two games is an existing one, changed and stored back into chapter 2.
    Drag("e2", "d3");
    ui::test::Click(main->kSaveButton[2]);
    ui::test::Click(main->kCloseButton[2]);
    AnswerNewGame();
    ui::test::PressKey(main->kBookTree, ui::vbKeyF2);
    ui::DoEvents();
    ASSERT_EQ(main->Get_GameSource(), gsNewBookGame);
    Drag("e2", "e4");
    Drag("c7", "c5");
    // Saving a new game into the book asks for its title; the answer is prepared before the click.
    AnswerPrompt("Sicilian");
    ui::test::Click(main->kSaveButton[2]);
    ui::test::Click(main->kCloseButton[2]);
    ASSERT_EQ(main->Get_WindowMode(), wmBook);
    ASSERT_EQ(main->kGrid[4].Rows(), 3);
    ClickCell(main->kGrid[4], 1, 1);
    // The Shift click extends the selection from row 1 to row 2, so both games are exported.
    ClickCell(main->kGrid[4], 2, 1, ui::vbLeftButton, ui::vbShiftMask);
    const std::string exported = (dir / "endings.pgn").string();
    quillpad::testing::WhenShown("fSaveAs", [exported](ui::Form& f) {
        auto& d = dynamic_cast<fSaveAs&>(f);
        ui::test::Type(d.kFileName, exported);
        ui::test::Click(d.kSaveButton);
    });
    ui::test::ChooseMenu(main->mnuFE);
    EXPECT_EQ(TakeMessages().back(), "2 games saved to " + exported);
    const pgntest::PeerRead peer = pgntest::ReadByPeer(exported);
    // Asked on its own, so that an empty list of complaints cannot come from a reader that did not
    // run.
    EXPECT_TRUE(peer.ran);
    EXPECT_EQ(peer.complaints, "") << Read(exported);
    // The count catches two games that were read as one, which could happen without a complaint.
    EXPECT_EQ(peer.games, 2u) << Read(exported);
}

} // namespace
} // namespace editor::test
