// A study in each encoding in the editor's windows: what the game list, the game's title,
// the move list and the comment box show, what an edit writes back and what the file keeps.
#include "programs/editor/tests/editor_fixture.h"

#include "chess/cgame.h"
#include "controls/common/testing/hostactions.h"
#include "controls/quillpad/dialogs/fedittag.h"
#include "controls/quillpad/dialogs/fedittags.h"
#include "grid/flexgrid.h"
#include "kernel/textcode.h"
#include "library/cgamefile.h"
#include "programs/editor/frames/gameimport.h"
#include "ui/app.h"
#include "ui/filelistbox.h"
#include "ui/testing.h"

#include <filesystem>
#include <fstream>

namespace editor::test {
namespace {

// Builds a two-game file from strings already in the file's encoding; the bytes are joined without
// conversion. The second game swaps the players, so a list row that shows the wrong game is
// noticed, and repeats the comment, so an edit that strays into it is noticed too.
std::string study(const std::string& event, const std::string& white, const std::string& black,
                  const std::string& comment) {
    return "[Event \"" + event + "\"]\r\n[White \"" + white + "\"]\r\n[Black \"" + black +
           "\"]\r\n[Result \"1-0\"]\r\n\r\n1. Nf3 {" + comment + "} d5 2. c4 1-0\r\n\r\n" +
           "[Event \"" + event + "\"]\r\n[White \"" + black + "\"]\r\n[Black \"" + white +
           "\"]\r\n[Result \"*\"]\r\n\r\n1. e4 {" + comment + "} *\r\n\r\n";
}

// One study and what is expected of it. The text and typed members hold the file's own bytes,
// while white, black and comment are UTF-8 whatever the file's encoding, so screen checks and file
// checks must not be mixed up.
struct Document {
    const char* name;
    std::string text;
    kernel::Encoding encoding;
    // As the screen shows them (UTF-8).
    std::string white, black, comment;
    // " ½ Café" typed at the end of the comment, as the file holds it.
    std::string typed;
};

// Tests pick entries by index, 2 being the Windows-1252 one, so the order matters. Pure ASCII
// counts as UTF-8, which is why text typed into the first study is stored as UTF-8. In the last,
// byte 8A is shown as C5 A0 and byte 99 as E2 84 A2. The literal is split after \x8A because the
// "a" that follows would otherwise be read as another hex digit.
const Document kDocuments[] = {
    {"ASCII", study("Club", "Reti", "Smith", "a fine move"), kernel::Encoding::Utf8, "Reti",
     "Smith", "a fine move", " \xC2\xBD Caf\xC3\xA9"},
    {"UTF-8",
     study("Caf\xC3\xA9 Open", "R\xC3\xA9ti, Richard", "Ljubojevi\xC4\x87, Ljubomir",
           "\xE2\x99\x94 wins \xE2\x80\x93 \xE2\x86\x92 \xC2\xB1"),
     kernel::Encoding::Utf8, "R\xC3\xA9ti, Richard", "Ljubojevi\xC4\x87, Ljubomir",
     "\xE2\x99\x94 wins \xE2\x80\x93 \xE2\x86\x92 \xC2\xB1", " \xC2\xBD Caf\xC3\xA9"},
    {"Windows-1252",
     study("Caf\xE9 Open", "R\xE9ti, Richard",
           "\x8A"
           "ahovi\xE6, Bo\x9Eidar",
           "\x99 wins \x96 \xB1"),
     kernel::Encoding::Ansi, "R\xC3\xA9ti, Richard",
     "\xC5\xA0"
     "ahovi\xC3\xA6, Bo\xC5\xBEidar",
     "\xE2\x84\xA2 wins \xE2\x80\x93 \xC2\xB1", " \xBD Caf\xE9"},
};

// Runs the editor with its real database frame, since these tests read the game list and save
// through it. The helpers bring a window that has been started to the point where a comment can be
// edited.
class Study : public EditorWindow {
protected:
    void SetUp() override {
        EditorWindow::SetUp();
        // Start reads this flag when it chooses the frame makers, so it has to be set before Start
        // is called.
        realDatabase = true;
    }
    // Refers into the current window, so it is valid only between Start and main.reset(); call it
    // afresh for each window.
    ui::FlexGrid& list() { return main->kGrid[3]; }
    // Opens the file's first game from the game list and selects its first move.
    void OpenFirstGame(const std::string& path) {
        LoadThroughMenu(path);
        // Only a load that ends in the database view needs a game picked from the list. Otherwise
        // the step is skipped, so the same helper also serves a file that opens straight into its
        // game.
        if (main->Get_WindowMode() == wmDatabase) {
            ClickCell(list(), 1, 1);
            ui::test::Click(main->kLoadButton[3]);
        }
        controls::testing::ClickCell(main->kPgn.kMoveGrid, 1, 1);
        ui::DoEvents();
    }
    // Types at the end of the comment box and leaves it.
    void TypeComment(const std::string& text) {
        ui::TextBox& box = main->kPgn.kComment;
        box.SetFocus();
        ui::DoEvents();
        // The caret position counts characters, not bytes: "Café" is 4 characters but 5 bytes in
        // UTF-8, so the byte length would overshoot.
        box.SetSelStart(int32_t(kernel::CharCount(box.Text())));
        ui::test::Type(box, text);
        ui::test::PressKey(box, ui::vbKeyEscape);
        ui::DoEvents();
    }
};

TEST_F(Study, EveryWindowShowsTheTextAsWrittenAndAnEditKeepsTheFilesEncoding) {
    // Each pass writes the study again and starts a new window, so neither an edit nor an open
    // game carries over to the next encoding.
    for (const Document& d : kDocuments) {
        SCOPED_TRACE(d.name);
        std::string path = File("study.pgn", d.text);
        Start();
        main->Move(0, 0, 14400, 9000); // the move list whole in view
        LoadThroughMenu(path);
        // One heading row and the two games.
        ASSERT_EQ(list().Rows(), 3);
        EXPECT_EQ(kernel::ShownText(list().TextMatrix(1, 1)), d.white);
        EXPECT_EQ(kernel::ShownText(list().TextMatrix(1, 2)), d.black);
        // The second game has the players swapped, so its White column must show the first game's
        // Black.
        EXPECT_EQ(kernel::ShownText(list().TextMatrix(2, 1)), d.black);
        ClickCell(list(), 1, 1);
        ui::test::Click(main->kLoadButton[3]);
        ASSERT_EQ(main->Get_WindowMode(), wmGame);
        EXPECT_EQ(ui::test::ShownText(main->kGameTitle), "Game 1: " + d.white + " vs " + d.black);
        controls::testing::ClickCell(main->kPgn.kMoveGrid, 1, 1);
        ui::DoEvents();
        EXPECT_EQ(ui::test::ShownText(main->kPgn.kComment), d.comment);

        TypeComment(" \xC2\xBD Caf\xC3\xA9"); // the keyboard gives UTF-8
        EXPECT_EQ(ui::test::ShownText(main->kPgn.kComment), d.comment + " \xC2\xBD Caf\xC3\xA9");
        ui::test::Click(main->kSaveButton[2]);
        EXPECT_TRUE(TakeMessages().empty());
        // Read from disk, not from the window, so this checks what was really saved. The ASCII
        // study is no longer ASCII by now, and it must have become UTF-8, not Windows-1252.
        std::string written = Read(path);
        EXPECT_EQ(kernel::EncodingOf(written), d.encoding);
        library::cgamefile back, before;
        ASSERT_EQ(back.LoadGDB(path), 0);
        // The original text goes through the same class, so the second game is compared in the
        // form that Get_GameBuffer gives for both.
        before.LoadFromBuffer(d.text);
        ASSERT_EQ(back.Get_Games(), 2);
        // The closing brace in the search shows that the typed text ends the comment. In the
        // Windows-1252 study the match is on single bytes, BD for the fraction and E9 for the
        // accented letter.
        EXPECT_NE(back.Get_GameBuffer(1).find(d.typed + "}"), std::string::npos)
            << back.Get_GameBuffer(1);
        EXPECT_EQ(back.Get_GameBuffer(2), before.Get_GameBuffer(2)) << "untouched, byte for byte";
        main.reset();
    }
}

TEST_F(Study, ACharacterWindows1252LacksIsRefusedWithAMessageAndNeverWritten) {
    // Only the comment and Black's name are plain ASCII here; the E9 bytes in the event and in
    // White's name make the file Windows-1252. A comment that is ASCII by itself must still follow
    // the encoding of its file.
    const std::string ascii = study("Caf\xE9 Open", "R\xE9ti", "Smith", "plain");
    // The one-game text is cut at the first blank line followed by a bracket, which lies between
    // the games, as the blank line inside a game is followed by its moves; adding 4 keeps both
    // line ends. The stored texts end in a brace right after "Ljubojevi": the refused letter is
    // gone, the letters before it stay, and nothing comes after.
    struct Case {
        const char* what;
        std::string file, text;
        bool typed;         // typed into the comment box, else set as a tag
        std::string stored; // what reaches the file; empty: the save refuses
    } cases[] = {
        // The comment box knows its document: the key is refused as it is typed.
        {"comment in Windows-1252", "study.pgn", kDocuments[2].text, true, "\xB1 Ljubojevi}"},
        {"ASCII comment of a Windows-1252 database", "study.pgn", ascii, true, "plain Ljubojevi}"},
        {"one-game Windows-1252 file", "one.pgn", ascii.substr(0, ascii.find("\r\n\r\n[") + 4),
         true, "plain Ljubojevi}"},
        // A tag value the tags window took: the save refuses and the edit stays to be mended.
        {"tag", "study.pgn", ascii, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = File(c.file, c.text);
        Start();
        main->Move(0, 0, 14400, 9000);
        OpenFirstGame(path);
        if (c.typed) {
            TypeComment(" Ljubojevi\xC4\x87");
        } else {
            // Set on the game directly, because the tags window would refuse the value itself;
            // this way the save is the first to meet the character. The changed flag is set by
            // hand, as no window made the edit.
            game().Let_TagValue("Annotator", "Ljubojevi\xC4\x87");
            main->Let_Changed(true);
        }
        ui::test::Click(main->kSaveButton[2]);
        std::vector<std::string> m = TakeMessages();
        // Messages from the typing and from the save are counted together. For a comment the one
        // message comes from the refused key, so the save that follows must add none; for the tag
        // it comes from the save.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find("\"\xC4\x87\""), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("Windows-1252"), std::string::npos) << m[0];
        std::string written = Read(path);
        // A question mark is the usual substitute when a character cannot be converted. The
        // studies contain none, so finding one would mean that text was lost silently.
        EXPECT_EQ(written.find('?'), std::string::npos);
        EXPECT_EQ(kernel::EncodingOf(written), kernel::Encoding::Ansi);
        // A refused save must leave the file byte for byte as it was and keep the game marked as
        // changed.
        if (c.stored.empty()) {
            EXPECT_EQ(written, c.text);
            EXPECT_TRUE(main->Get_Changed()) << "the edit is still there to mend";
        } else {
            library::cgamefile back, before;
            back.LoadFromBuffer(written);
            before.LoadFromBuffer(c.text);
            EXPECT_NE(back.Get_GameBuffer(1).find(c.stored), std::string::npos)
                << back.Get_GameBuffer(1);
            // The one-game file has no second game to compare.
            if (before.Get_Games() > 1) {
                EXPECT_EQ(back.Get_GameBuffer(2), before.Get_GameBuffer(2));
            }
        }
        main.reset();
    }
}

// A tag value typed in the PGN Tags window is refused at OK when the game's database cannot
// hold it, the value dialog kept open with the text; else it reaches the game.
TEST_F(Study, ATagValueTheDatabaseCannotHoldIsRefusedWhenEntered) {
    const std::string typed = "Ljubojevi\xC4\x87";
    // Only the Windows-1252 study refuses the value. The ASCII study accepts it because it counts
    // as UTF-8, though it holds no accented letter yet.
    struct Case {
        const Document& document;
        bool refused;
    } cases[] = {{kDocuments[2], true}, {kDocuments[1], false}, {kDocuments[0], false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.name);
        std::string path = File("study.pgn", c.document.text);
        Start();
        OpenFirstGame(path);
        // Both handlers write or read locals by reference. That works because they run inside the
        // ChooseMenu call below, while these locals are still alive.
        bool stayed = false;
        quillpad::testing::WhenShown("fedittags", [&](ui::Form& f) {
            auto& tags = static_cast<quillpad::fedittags&>(f);
            // The inner handler is hooked up from the outer one, before the click on the cell that
            // opens the value dialog.
            quillpad::testing::WhenShown("fedittag", [&](ui::Form& v) {
                auto& value = static_cast<quillpad::fedittag&>(v);
                ui::test::Type(value.kEditText, typed);
                ui::test::PressKey(value.kEditText, ui::vbKeyReturn);
                // Still visible after Enter means the value was refused. Escape then closes the
                // dialog, so that the outer handler can go on to the Done button.
                stayed = value.Visible();
                if (stayed) {
                    EXPECT_EQ(value.kEditText.Text(), typed);
                    ui::test::PressKey(value.kEditText, ui::vbKeyEscape);
                }
            });
            controls::testing::ClickCell(tags.kTagGrid, 2, 1); // Site
            ui::test::Click(tags.kDoneButton);
        });
        ui::test::ChooseMenu(main->mnuE);
        ui::test::ChooseMenu(main->mnuEGP);
        std::vector<std::string> m = TakeMessages();
        EXPECT_EQ(stayed, c.refused);
        if (c.refused) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("\"\xC4\x87\""), std::string::npos) << m[0];
            EXPECT_NE(m[0].find("Windows-1252"), std::string::npos) << m[0];
            EXPECT_EQ(game().Get_TagValue("Site"), "");
        } else {
            EXPECT_TRUE(m.empty());
            // Both studies that accept the value are UTF-8, so the game holds the same bytes as
            // were typed.
            EXPECT_EQ(game().Get_TagValue("Site"), typed);
        }
        main.reset();
    }
}

// Games imported from a file of the other encoding, or pasted, join the database in its own.
TEST_F(Study, GamesImportedOrPastedFromTheOtherEncodingAreConverted) {
    // The first two texts are the same game in each encoding: the accented letter is C3 A9 in
    // UTF-8 and E9 in Windows-1252. In the third, only the last letter of White's name has no
    // Windows-1252 form, so a refusal can have no other cause.
    const std::string utf8Game =
                          "[Event \"Caf\xC3\xA9\"]\r\n[White \"Jos\xC3\xA9\"]\r\n\r\n1. f4 *\r\n",
                      ansiGame = "[Event \"Caf\xE9\"]\r\n[White \"Jos\xE9\"]\r\n\r\n1. f4 *\r\n",
                      lacking =
                          "[Event \"Open\"]\r\n[White \"Ljubojevi\xC4\x87\"]\r\n\r\n1. f4 *\r\n";
    struct Case {
        const char* what;
        const Document& into;
        std::string games;
        bool paste;
        std::string white; // the new game's White tag as the database holds it; empty: refused
    } cases[] = {
        {"Windows-1252 into UTF-8", kDocuments[1], ansiGame, false, "Jos\xC3\xA9"},
        {"UTF-8 into Windows-1252", kDocuments[2], utf8Game, false, "Jos\xE9"},
        {"pasted into Windows-1252", kDocuments[2], utf8Game, true, "Jos\xE9"},
        {"no Windows-1252 form, imported", kDocuments[2], lacking, false, ""},
        {"no Windows-1252 form, pasted", kDocuments[2], lacking, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = File("study.pgn", c.into.text);
        File("more.pgn", c.games);
        Start();
        LoadThroughMenu(path);
        // Selecting game 1 decides where the new game goes: it is expected as game 2, and the old
        // second game moves to 3.
        ClickCell(list(), 1, 1);
        if (c.paste) {
            ui::Clipboard::SetText(c.games);
            ui::test::ChooseMenu(main->mnuE); // opening the menu sets its items
            ui::test::ChooseMenu(main->mnuEP);
        } else {
            // Has to be hooked up before the import menu is chosen, as that is what opens the file
            // dialog. The file is picked by name, so its place in the list does not matter.
            quillpad::testing::WhenShown("fselfiles", [](ui::Form& f) {
                auto& files = dynamic_cast<ui::FileListBox&>(*f.FindControl("kFileList"));
                for (int32_t i = 0; i < files.ListCount(); ++i)
                    if (files.List(i) == "more.pgn") ui::test::ClickItem(files, i);
                ui::test::Click(*f.FindControl("kContinueButton"));
            });
            ui::test::ChooseMenu(main->mnuFI);
        }
        std::vector<std::string> m = TakeMessages();
        library::cgamefile& games = main->Get_GameFile();
        if (c.white.empty()) {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_NE(m[0].find("\"\xC4\x87\""), std::string::npos) << m[0];
            // A refusal must leave no trace: still the study's two games, and nothing marked as
            // changed.
            EXPECT_EQ(games.Get_Games(), 2);
            EXPECT_FALSE(main->Get_Changed());
        } else {
            // A paste that succeeds says nothing, while an import confirms itself with one
            // message.
            EXPECT_EQ(m, c.paste ? std::vector<std::string>{}
                                 : std::vector<std::string>{"Import successful"});
            ASSERT_EQ(games.Get_Games(), 3);
            EXPECT_EQ(games.Get_TagValue(2, "White"), c.white);
            ui::test::PressKey(list(), ui::vbKeyF4);
            ui::DoEvents();
            std::string written = Read(path);
            EXPECT_EQ(kernel::EncodingOf(written), c.into.encoding);
            // The text up to the blank line before the second "[Event" is the whole first game in
            // the study's own bytes; finding it unchanged shows that converting the new game did
            // not touch its neighbour.
            EXPECT_NE(written.find(c.into.text.substr(0, c.into.text.find("\r\n\r\n[Event"))),
                      std::string::npos)
                << "the first game as it was";
        }
        main.reset();
    }
}

// Two files into a Windows-1252 database, one of them UTF-8 with a game that holds a
// character Windows-1252 lacks: every other game comes in, converted, and one message at
// the end names the game left out by its file and number.
TEST_F(Study, AnImportKeepsEveryGameTheDatabaseCanHoldAndNamesTheOthers) {
    std::string path = File("study.pgn", kDocuments[2].text);
    // The two files differ in encoding, so each has to be recognised by itself. The game that
    // cannot be held is the last of the first file, so the import must also go on to the second
    // file after leaving it out.
    File("a.pgn", "[Event \"A1\"]\r\n[White \"Jos\xC3\xA9\"]\r\n\r\n1. e4 *\r\n\r\n"
                  "[Event \"A2\"]\r\n[White \"Ljubojevi\xC4\x87\"]\r\n\r\n1. d4 *\r\n");
    File("b.pgn", "[Event \"B1\"]\r\n[White \"Jos\xE9\"]\r\n\r\n1. c4 *\r\n");
    Start();
    LoadThroughMenu(path);
    ClickCell(list(), 1, 1);
    quillpad::testing::WhenShown("fselfiles", [](ui::Form& f) {
        auto& files = dynamic_cast<ui::FileListBox&>(*f.FindControl("kFileList"));
        // The Ctrl mask adds each click to the selection; a plain click would leave just the last
        // file selected.
        for (int32_t i = 0; i < files.ListCount(); ++i)
            if (files.List(i) == "a.pgn" || files.List(i) == "b.pgn")
                ui::test::ClickItem(files, i, ui::vbCtrlMask);
        ui::test::Click(*f.FindControl("kContinueButton"));
    });
    ui::test::ChooseMenu(main->mnuFI);
    std::vector<std::string> m = TakeMessages();
    ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text.
    EXPECT_EQ(
        m[0].rfind("2 games imported.\r\n\r\n1 game was not imported: it holds a character", 0), 0u)
        << m[0];
    // The number is the game's place in its own file, not in the database or among all games read.
    EXPECT_NE(m[0].find("\r\n" + (dir / "a.pgn").string() + ", game 2: \"\xC4\x87\""),
              std::string::npos)
        << m[0];
    library::cgamefile& games = main->Get_GameFile();
    // Two games of the study plus two imported. The new ones follow the selected game 1 in the
    // order of their files, so A1 is game 2, B1 is game 3 and the study's second game is now 4.
    ASSERT_EQ(games.Get_Games(), 4);
    EXPECT_EQ(games.Get_TagValue(2, "Event"), "A1");
    EXPECT_EQ(games.Get_TagValue(2, "White"), "Jos\xE9");
    EXPECT_EQ(games.Get_TagValue(3, "Event"), "B1");
    EXPECT_EQ(games.Get_TagValue(3, "White"), "Jos\xE9");
    // The import only changes the database in the window; the changed flag shows that it still has
    // to be saved.
    EXPECT_TRUE(main->Get_Changed());
}

// The closing message counts the games left out in words that fit the count.
TEST(ImportSummary, SaysHowManyGamesWereLeftOutInWordsThatFitTheCount) {
    // Needs no window: the import class is used directly, with files in the test framework's
    // temporary folder.
    const std::filesystem::path dir = ::testing::TempDir();
    const std::string game =
        "[Event \"A\"]\r\n[White \"Ljubojevi\xC4\x87\"]\r\n\r\n1. e4 *\r\n\r\n";
    struct Case {
        int left;
        const char* says;
    } cases[] = {
        {1, "1 game was not imported: it holds a character that Windows-1252"},
        {2, "2 games were not imported: each holds a character that Windows-1252"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / ("left" + std::to_string(c.left) + ".pgn")).string();
        // One game that can be held comes first, followed by as many copies of the other as the
        // case asks for. With left at 2 the file has three games: 1 imported and 2 left out.
        std::string text = "[Event \"B\"]\r\n[White \"Reti\"]\r\n\r\n1. d4 *\r\n\r\n";
        for (int i = 0; i < c.left; ++i)
            text += game;
        std::ofstream(path, std::ios::binary) << text;
        // The target encoding is given here, so the summary can be checked without opening a
        // Windows-1252 database.
        cgameimport import(kernel::Encoding::Ansi, false);
        ASSERT_TRUE(import.Read(path, nullptr));
        // Only the start of the summary is compared; the lines naming the games, which contain the
        // temporary path, come later.
        EXPECT_EQ(import.Summary().rfind(std::string("1 game imported.\r\n\r\n") + c.says, 0), 0u)
            << import.Summary();
    }
}

} // namespace
} // namespace editor::test
