// The editor's dialogs driven as a user drives them: the text prompt, the save-as window,
// the output folder chooser, the multi-file selection and the extraction of games.
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"
#include "grid/flexgrid.h"
#include "kernel/textcode.h"
#include "library/cgamefile.h"
#include "programs/editor/dialogs/fextract.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/dialogs/frename.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/dialogs/fselfiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace editor::test {
namespace {

namespace fs = std::filesystem;
using quillpad::testing::WhenShown;

// Settings and files in a folder of the test's own.
class Dialogs : public quillpad::testing::DialogTest {
protected:
    // Each test gets an empty folder and a settings file inside it, so that no stored place, path
    // or format reaches it from another test or from the user's own settings. The folder is
    // removed first in case an earlier run ended before its TearDown.
    void SetUp() override {
        DialogTest::SetUp();
        dir = CaseFolder("dialogs");
        fs::remove_all(dir);
        fs::create_directories(dir);
        saved = Globals::IniFile;
        Globals::IniFile = (dir / "editor.ini").string();
        Globals::AppFolder = dir.string();
    }
    void TearDown() override {
        Globals::IniFile = saved;
        // The error code keeps a failed removal from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
        DialogTest::TearDown();
    }
    std::string file(const fs::path& p, const std::string& text) {
        // Binary mode keeps the bytes as given, line ends included. The temporary stream closes at
        // the end of the statement, so the file is complete when its path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch wherever text is expected.
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
    std::string saved;
};

// ---- text prompt ----

struct PromptCase {
    // This also becomes the last part of the test's name, so it has to be unique and may hold only
    // letters, digits and underscores.
    const char* Name;
    bool TagRules;
    const char* Typed;  // typed into the box after the initial text was replaced
    const char* Pasted; // then pasted at the end ("" for none)
    int Close;          // 0 OK, 1 Cancel, 2 Esc, 3 the close box
    // What Get_RenameText must return, already trimmed.
    const char* Result;
    bool Cancelled;
};

// GoogleTest finds this by its name and argument type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.Name;
}

class TextPrompt : public Dialogs, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(TextPrompt, GivesTheTextAsEnteredAndClosed) {
    const PromptCase& c = GetParam();
    frename prompt;
    prompt.Let_TagRules(c.TagRules);
    // The blanks around the caption, the prompt and the text are there to prove that each setter
    // trims its value.
    prompt.Let_FormCaption("  Game Title ");
    prompt.Let_PromptText(" Enter title for this new game. ");
    prompt.Let_RenameText("  Temporary game title 3  ");
    // The steps are registered first because Get_RenameText blocks in the modal loop until they
    // close the window. Each case must therefore end in one of the ways of closing, or the call
    // would not return.
    WhenShown<frename>(prompt, [&c](frename& f) {
        EXPECT_EQ(f.Caption(), "Game Title");
        EXPECT_EQ(f.kPromptText.Caption(), "Enter title for this new game.");
        // The box selects its whole text when it gets the focus, so typing replaces the initial
        // text. An empty string leaves that text untouched.
        if (*c.Typed) ui::test::Type(f.kRenameText, c.Typed);
        if (*c.Pasted) {
            ui::Clipboard::SetText(c.Pasted);
            // The caret is put at the end so that the paste adds to the typed text. Pasting goes
            // past the key filter and so exercises the change handler's own filter.
            f.kRenameText.SetSelStart(int32_t(f.kRenameText.Text().size()));
            ui::test::PressKey(f.kRenameText, ui::vbKeyV, ui::vbCtrlMask);
        }
        switch (c.Close) {
        case 0:
            ui::test::Click(f.kOKButton);
            break;
        case 1:
            ui::test::Click(f.kCancelButton);
            break;
        case 2:
            ui::test::PressKey(f.kRenameText, ui::vbKeyEscape);
            break;
        default:
            ui::test::CloseWindow(f);
            break;
        }
    });
    // The text must be asked for before the flag, because this call shows the window and sets the
    // flag anew.
    EXPECT_EQ(prompt.Get_RenameText(), c.Result);
    EXPECT_EQ(prompt.Get_Cancelled(), c.Cancelled);
}

// Without tag rules the brackets of "My [game]" stay and only the outer blanks go. With them, A
// ["b"] c loses its four forbidden characters as they are typed and gives "A b c", while the
// pasted part after "Round" is reduced to a blank and 7. A blank entry confirmed with OK also
// gives an empty text but is not a cancel, which is why both values are checked.
INSTANTIATE_TEST_SUITE_P(
    Closing, TextPrompt,
    ::testing::Values(
        PromptCase{"OKUntouched", false, "", "", 0, "Temporary game title 3", false},
        PromptCase{"OKTyped", false, "  My [game] ", "", 0, "My [game]", false},
        PromptCase{"OKBlank", false, "   ", "", 0, "", false},
        PromptCase{"Cancel", false, "Other", "", 1, "", true},
        PromptCase{"Escape", false, "Other", "", 2, "", true},
        PromptCase{"CloseBoxGivesTheInitialText", false, "Other", "", 3, "Temporary game title 3",
                   false},
        PromptCase{"TagRulesRefuseTypedBrackets", true, "A [\"b\"] c", "", 0, "A b c", false},
        PromptCase{"TagRulesFilterPastedText", true, "Round", " [\"7\"]", 0, "Round 7", false}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return info.param.Name; });

// The two windows share nothing but the settings file, so the second can only know the place if
// the first saved it on unloading and the second read it on loading.
TEST_F(Dialogs, TheTextPromptRemembersWhereItWasClosed) {
    frename first;
    WhenShown<frename>(first, [](frename& f) {
        f.Move(300, 450);
        ui::test::Click(f.kOKButton);
    });
    first.Get_RenameText();
    frename second;
    float left = 0;
    WhenShown<frename>(second, [&left](frename& f) {
        left = f.Left();
        ui::test::Click(f.kOKButton);
    });
    second.Get_RenameText();
    // The place is compared with some tolerance, not for an exact match.
    EXPECT_NEAR(left, 300, 20);
}

// ---- save as ----

TEST_F(Dialogs, SaveAsJoinsATypedNameToTheListedFolderAndKeepsTheFormat) {
    fs::create_directories(dir / "games");
    BGenUtil::IniWrite("Paths", "PgnSave", (dir / "games").string());
    // The stored 200 has to select Export when the window opens. Clicking Import then has to
    // change both the result and the stored value to 100.
    BGenUtil::IniWrite("Paths", "LastFormat", "200");
    fSaveAs dialog;
    WhenShown<fSaveAs>(dialog, [](fSaveAs& f) {
        EXPECT_TRUE(f.kFormatFrame.Visible());
        EXPECT_TRUE(f.kFormat[1].Value());
        ui::test::Click(f.kFormat[0]);
        // The folder holds no such file, so Save closes the window without asking anything.
        ui::test::Type(f.kFileName, "x.pgn");
        ui::test::Click(f.kSaveButton);
    });
    dialog.SaveAs(2);
    EXPECT_EQ(dialog.Get_SaveName(), (dir / "games" / "x.pgn").string());
    EXPECT_EQ(dialog.Get_SaveFormat(), 100);
    EXPECT_EQ(BGenUtil::IniRead("Paths", "LastFormat", ""), "100");
    EXPECT_EQ(BGenUtil::IniReadPath("Paths", "PgnSave", ""), (dir / "games").string());
}

TEST_F(Dialogs, SaveAsAsksBeforeATypedNameOverwritesAFile) {
    std::string existing = file(dir / "old.pgn", "[Event \"x\"]");
    BGenUtil::IniWrite("Paths", "PgnSave", dir.string());
    // The answers are used in order: the first Save is declined, the second confirmed.
    prompts.MessageAnswers = {kernel::vbCancel, kernel::vbOK};
    fSaveAs dialog;
    WhenShown<fSaveAs>(dialog, [](fSaveAs& f) {
        EXPECT_FALSE(f.kFormatFrame.Visible()) << "kind 3 hides the format";
        ui::test::Type(f.kFileName, "old.pgn");
        ui::test::Click(f.kSaveButton); // declined: stays open
        EXPECT_TRUE(f.Visible());
        // The name still counts as typed after the refusal, so the second click asks again; hence
        // two messages in all.
        ui::test::Click(f.kSaveButton);
    });
    dialog.SaveAs(3);
    // An assertion, not an expectation, since the lines below index into the messages.
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "This file exists. OK to overwrite?");
    EXPECT_EQ(prompts.Messages[0].Title, "File Save");
    EXPECT_EQ(dialog.Get_SaveName(), existing);
}

TEST_F(Dialogs, SaveAsGivesNoNameForTooShortATextOrACancel) {
    fSaveAs shortName;
    WhenShown<fSaveAs>(shortName, [](fSaveAs& f) {
        // Two characters are one short of the least that Save takes as a name. The window closes
        // all the same, with an empty result.
        ui::test::Type(f.kFileName, "ab");
        ui::test::Click(f.kSaveButton);
    });
    shortName.SaveAs(2);
    EXPECT_EQ(shortName.Get_SaveName(), "");
    fSaveAs cancelled;
    WhenShown<fSaveAs>(cancelled, [](fSaveAs& f) {
        ui::test::Type(f.kFileName, "game.pgn");
        // The close box has to drop the typed name just as Cancel does.
        ui::test::CloseWindow(f);
    });
    cancelled.SaveAs(2);
    EXPECT_EQ(cancelled.Get_SaveName(), "");
}

// ---- output folder chooser ----

TEST_F(Dialogs, TheFolderChooserStartsAtItsFolderAndMakesMissingLevels) {
    // The first chooser is confirmed without any change, so its result has to be the folder it was
    // given.
    fGetPath atOnce;
    atOnce.Let_InitDir(dir.string());
    WhenShown<fGetPath>(atOnce, [](fGetPath& f) { ui::test::Click(f.kOKButton); });
    atOnce.GetPath();
    EXPECT_FALSE(atOnce.Get_Cancel());
    EXPECT_EQ(atOnce.Get_Path(), dir.string());

    fGetPath typed;
    std::string deep = (dir / "a" / "b").string();
    // The text is replaced twice in one showing: the relative path brings a message and leaves the
    // chooser open, then the whole path is taken. Neither "a" nor "b" exists yet, so both levels
    // have to be made.
    WhenShown<fGetPath>(typed, [deep](fGetPath& f) {
        // The whole text is selected so that typing replaces the path instead of adding to it.
        f.kPath.SetSelStart(0);
        f.kPath.SetSelLength(int32_t(f.kPath.Text().size()));
        ui::test::Type(f.kPath, "relative/path");
        ui::test::Click(f.kOKButton); // refused, the chooser stays
        f.kPath.SetSelStart(0);
        f.kPath.SetSelLength(int32_t(f.kPath.Text().size()));
        ui::test::Type(f.kPath, deep);
        ui::test::Click(f.kOKButton);
    });
    typed.GetPath();
    // Exactly one message shows that the refused path was reported and that making the missing
    // folders asked nothing.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt,
              "Please give the whole path of a folder, beginning with \"/\".");
    EXPECT_EQ(typed.Get_Path(), deep);
    EXPECT_TRUE(fs::is_directory(deep));

    fGetPath cancelled;
    WhenShown<fGetPath>(cancelled, [](fGetPath& f) { ui::test::Click(f.kCancelButton); });
    cancelled.GetPath();
    EXPECT_TRUE(cancelled.Get_Cancel());
    EXPECT_EQ(cancelled.Get_Path(), "");
}

TEST_F(Dialogs, AFolderThatCannotBeMadeIsRefused) {
    // A plain file stands where a parent folder is needed. This makes the creation fail whatever
    // rights the user has, which a write-protected folder would not do for root.
    file(dir / "plain", "a file, not a folder");
    fGetPath chooser;
    std::string bad = (dir / "plain" / "sub").string();
    WhenShown<fGetPath>(chooser, [bad](fGetPath& f) {
        f.kPath.SetSelStart(0);
        f.kPath.SetSelLength(int32_t(f.kPath.Text().size()));
        ui::test::Type(f.kPath, bad);
        ui::test::Click(f.kOKButton);
        // The chooser stays open after the refusal, so it needs Cancel to end the modal loop.
        ui::test::Click(f.kCancelButton);
    });
    chooser.GetPath();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "The folder " + bad + " could not be made.");
    EXPECT_TRUE(chooser.Get_Cancel());
}

// ---- multi-file selection ----

TEST_F(Dialogs, SeveralFilesAreChosenInListOrder) {
    // Five files put a to e on rows 0 to 4, so the rows clicked below can be read as letters.
    for (const char* n : {"a.pgn", "b.pgn", "c.pgn", "d.pgn", "e.pgn"})
        file(dir / n, "[Event \"x\"]");
    fselfiles window;
    // The title comes before the path, because Let_Path loads the window and the caption is set at
    // loading.
    window.Let_Title("Import files");
    window.Let_Path(dir.string());
    WhenShown<fselfiles>(window, [](fselfiles& f) {
        EXPECT_EQ(f.Caption(), "Import files");
        EXPECT_FALSE(f.kContinueButton.Enabled());
        // Row 3 is clicked first and rows 0 and 1 are added with Ctrl. The names must still come
        // back as a, b, d: in list order, not in the order of the clicks.
        ui::test::ClickItem(f.kFileList, 3);
        ui::test::ClickItem(f.kFileList, 0, ui::vbCtrlMask);
        ui::test::ClickItem(f.kFileList, 1, ui::vbCtrlMask);
        EXPECT_TRUE(f.kContinueButton.Enabled());
        ui::test::Click(f.kContinueButton);
    });
    window.Show(ui::vbModal);
    EXPECT_FALSE(window.Get_Cancelled());
    ASSERT_EQ(window.Get_Files(), 3);
    // Entry 0 is the empty filler; the chosen names start at 1.
    EXPECT_EQ(window.Get_File(0), "");
    EXPECT_EQ(window.Get_File(1), "a.pgn");
    EXPECT_EQ(window.Get_File(2), "b.pgn");
    EXPECT_EQ(window.Get_File(3), "d.pgn");
    EXPECT_EQ(window.Get_Path(), dir.string());
}

TEST_F(Dialogs, SelectAllDeselectAllAndCancel) {
    file(dir / "a.pgn", "x");
    file(dir / "b.txt", "x");
    // Index 1 is the pattern for all files, so b.txt is listed as well. Stored before the window
    // loads, it also proves that loading applies the pattern.
    BGenUtil::IniWrite("SelectWindow", "Pattern", "1");
    fselfiles window;
    window.Let_Path(dir.string());
    WhenShown<fselfiles>(window, [](fselfiles& f) {
        EXPECT_EQ(f.kFileList.Pattern(), "*.*");
        ui::test::Click(f.kSelectAllButton);
        // Compared with the length of the list and not with 2, as the settings file lies in the
        // same folder and may be listed too.
        EXPECT_EQ(f.kFileList.SelCount(), f.kFileList.ListCount());
        EXPECT_TRUE(f.kContinueButton.Enabled());
        ui::test::Click(f.kDeselectAllButton);
        EXPECT_FALSE(f.kContinueButton.Enabled());
        ui::test::Click(f.kCancelButton);
    });
    window.Show(ui::vbModal);
    EXPECT_TRUE(window.Get_Cancelled());
    // The names are collected only by Continue, so after Cancel just the filler is left and the
    // count is 0.
    EXPECT_EQ(window.Get_Files(), 0);
}

// ---- extraction ----

class Extraction : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        // The output goes to a folder of its own, apart from the settings file, so that it starts
        // empty and brings no warning unless a test puts something there.
        out = dir / "out";
        fs::create_directories(out);
        // Games 1 and 2 have the same players, so their file names clash, and these names hold
        // characters that a file name may not. Game 3 has a tab in White and no Black at all.
        games.LoadFromBuffer(
            "[Event \"1\"]\r\n[White \"Anna: the best?\"]\r\n[Black \"Bo/ris\"]\r\n\r\n"
            "1. e4 *\r\n\r\n"
            "[Event \"2\"]\r\n[White \"Anna: the best?\"]\r\n[Black \"Bo/ris\"]\r\n\r\n"
            "1. d4 *\r\n\r\n"
            "[Event \"3\"]\r\n[White \"Tab\there\"]\r\n\r\n1. c4 *\r\n");
        ASSERT_EQ(games.Get_Games(), 3);
        grid.SetCols(2);
        // Row 0 is left empty, and rows 1 to 3 carry the game numbers in column 0.
        grid.SetRows(4);
        for (int32_t r = 1; r <= 3; ++r)
            grid.SetTextMatrix(r, 0, std::to_string(r));
        // The dialog starts from this stored folder, so Extract is enabled without browsing.
        BGenUtil::IniWrite("Extract", "LastExtractPath", out.string());
    }
    // Runs one extraction with the naming scheme and closes the dialog.
    void run(int naming) {
        fextract dialog;
        // Extract leaves the dialog open with its results, and Done then ends the modal loop. A
        // test that expects a question must set its answer before calling this.
        WhenShown<fextract>(dialog, [naming](fextract& f) {
            EXPECT_TRUE(f.kExtractButton.Enabled());
            ui::test::Click(f.kFileName[int16_t(naming)]);
            ui::test::Click(f.kExtractButton);
            ui::test::Click(f.kDoneButton);
        });
        dialog.ExtractFiles(grid, games, 1, 3);
        // The results are copied out because the dialog ends with this function.
        written = dialog.Get_Written();
        failed = dialog.Get_Failed();
    }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(out))
            n.push_back(e.path().filename().string());
        // A directory iterator gives its entries in no fixed order, so the names are sorted before
        // they are compared.
        std::sort(n.begin(), n.end());
        return n;
    }
    // The form is declared before the grid that is built on it, so it is made first and destroyed
    // last.
    ui::Form host{"fHost"};
    ui::FlexGrid grid{host, "kGrid"};
    library::cgamefile games;
    fs::path out;
    int32_t written = 0;
    std::vector<std::string> failed;
};

// The colon and the question mark each become a blank, so "Anna: the best?" gives "Anna  the best
// " and a second blank follows before "vs". The slash in "Bo/ris" becomes a blank too. Game 2
// would get the same name and takes "_ 1". With no Black, the name of game 3 ends after "vs", its
// last blank trimmed.
TEST_F(Extraction, PlayersNamesGiveSafeFileNamesAndClashesANumber) {
    run(1);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Anna  the best  vs Bo ris.pgn",
                                        "Anna  the best  vs Bo ris_ 1.pgn", "Tab here vs.pgn"}));
    // A written file holds the game's own text and one more line end.
    EXPECT_EQ(read(out / "Tab here vs.pgn"), games.Get_GameBuffer(3) + "\r\n");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "3 games extracted and saved.");
    EXPECT_EQ(prompts.Messages[0].Title, "Extract Complete");
    EXPECT_EQ(BGenUtil::IniRead("Extract", "FileName", ""), "1");
}

// An empty file may be replaced, but one with content must survive. "keep me" therefore holds the
// plain name, and the two clashing games take the numbers 1 and 2.
TEST_F(Extraction, AnEmptyFileOfAPlayersNameIsReplacedAndAnotherFileNumbered) {
    file(out / "Tab here vs.pgn", "");
    file(out / "Anna  the best  vs Bo ris.pgn", "keep me");
    // The folder is not empty, so the dialog asks before it writes, and Yes lets it go on.
    prompts.MessageAnswers = {kernel::vbYes};
    run(1);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(read(out / "Tab here vs.pgn"), games.Get_GameBuffer(3) + "\r\n");
    EXPECT_EQ(read(out / "Anna  the best  vs Bo ris.pgn"), "keep me");
    EXPECT_EQ(names(), (std::vector<std::string>{
                           "Anna  the best  vs Bo ris.pgn", "Anna  the best  vs Bo ris_ 1.pgn",
                           "Anna  the best  vs Bo ris_ 2.pgn", "Tab here vs.pgn"}));
}

// A Windows-1252 file's games go to new files, which are UTF-8: names and contents.
TEST_F(Extraction, GamesOfAWindows1252FileGiveUtf8FilesAndNames) {
    // The single byte E9 followed by a blank or a letter is not valid UTF-8, so the text has to be
    // read as Windows-1252. In UTF-8, E9 becomes C3 A9, 99 becomes E2 84 A2 and 96 becomes E2 80
    // 93.
    const std::string ansi =
        "[Event \"Caf\xE9 Open\"]\r\n[White \"R\xE9ti\"]\r\n[Black \"Bo\"]\r\n\r\n"
        "1. e4 {\x99 \x96 good} *\r\n";
    // Three copies, because run extracts games 1 to 3. Their equal players also make the second
    // and third names take a number.
    games.LoadFromBuffer(ansi + ansi + ansi);
    run(1);
    EXPECT_EQ(written, 3);
    const std::string name = "R\xC3\xA9ti vs Bo.pgn";
    EXPECT_EQ(names(), (std::vector<std::string>{name, "R\xC3\xA9ti vs Bo_ 1.pgn",
                                                 "R\xC3\xA9ti vs Bo_ 2.pgn"}));
    std::string text = read(out / name);
    EXPECT_TRUE(kernel::IsUtf8(text));
    // The whole text is compared, so a byte converted twice or left as it was would show. The
    // extra line end at the close is added on writing.
    EXPECT_EQ(text,
              "[Event \"Caf\xC3\xA9 Open\"]\r\n[White \"R\xC3\xA9ti\"]\r\n[Black \"Bo\"]\r\n\r\n"
              "1. e4 {\xE2\x84\xA2 \xE2\x80\x93 good} *\r\n\r\n");
}

TEST_F(Extraction, NumberedNamesReplaceTheirFilesOnceTheWarningIsAnsweredYes) {
    // This is the name that game 2 gets under scheme 0. Unlike with players' names, the file is
    // replaced and no number is added.
    file(out / "000002.pgn", "old game");
    prompts.MessageAnswers = {kernel::vbYes};
    run(0);
    // The first message is the warning and the second the report at the end.
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(prompts.Messages[0].Prompt,
              "WARNING - The output file path you specified is not empty, and existing files "
              "may be overwritten.\r\n\r\nContinue anyway?");
    EXPECT_EQ(prompts.Messages[0].Title, "Extract");
    EXPECT_EQ(prompts.Messages[1].Prompt, "3 games extracted and saved.");
    EXPECT_EQ(written, 3);
    // Game 2 is the telling one: its file held "old game" before.
    for (int32_t g = 1; g <= 3; ++g)
        EXPECT_EQ(read(out / ("00000" + std::to_string(g) + ".pgn")),
                  games.Get_GameBuffer(g) + "\r\n");
    // The same games again into the same folder: each file replaced, none failed.
    file(out / "000001.pgn", "changed");
    // The three files of the first run bring the warning again, so a second Yes has to be
    // supplied.
    prompts.MessageAnswers = {kernel::vbYes};
    run(0);
    EXPECT_EQ(written, 3);
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(read(out / "000001.pgn"), games.Get_GameBuffer(1) + "\r\n");
    // The list is still three names long: replacing left no numbered copies behind.
    EXPECT_EQ(names(), (std::vector<std::string>{"000001.pgn", "000002.pgn", "000003.pgn"}));
}

TEST_F(Extraction, AFolderThatFillsWithFilesIsAskedAboutAndNoStopsIt) {
    // The file has no name that an extraction would use; that the folder holds anything at all is
    // enough for the question.
    file(out / "other.txt", "x");
    prompts.MessageAnswers = {kernel::vbNo};
    run(0);
    // A single message means that after No there is not even a report of games saved.
    EXPECT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(names(), std::vector<std::string>{"other.txt"});
}

TEST_F(Extraction, AFileThatCannotBeWrittenIsNamedAndTheOthersGoOn) {
    // A name longer than the file system takes.
    std::string longName(300, 'x');
    games.LoadFromBuffer("[Event \"1\"]\r\n[White \"A\"]\r\n\r\n1. e4 *\r\n\r\n"
                         "[Event \"2\"]\r\n[White \"" +
                         longName +
                         "\"]\r\n\r\n1. d4 *\r\n\r\n"
                         "[Event \"3\"]\r\n[White \"C\"]\r\n\r\n1. c4 *\r\n");
    // Scheme 1 puts the long name into the file name: 300 letters and " vs.pgn" make 307 bytes,
    // beyond the usual limit of 255 for one name. Game 2 fails between two good ones, so game 3
    // shows that the run goes on after a failure.
    run(1);
    EXPECT_EQ(written, 2);
    ASSERT_EQ(failed.size(), 1u);
    // The failed file is named in full, without its folder.
    EXPECT_EQ(failed[0], longName + " vs.pgn");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, "2 games extracted and saved.\r\n\r\n1 games could "
                                          "not be saved:\r\n" +
                                              longName + " vs.pgn");
    EXPECT_EQ(names(), (std::vector<std::string>{"A vs.pgn", "C vs.pgn"}));
}

TEST_F(Extraction, WithoutAFolderNothingCanBeExtracted) {
    // The stored folder is never created, so the dialog must treat it as no path at all.
    BGenUtil::IniWrite("Extract", "LastExtractPath", (dir / "gone").string());
    fextract dialog;
    WhenShown<fextract>(dialog, [](fextract& f) {
        EXPECT_EQ(f.kOutputPathLabel.Caption(), "[No path selected]");
        EXPECT_FALSE(f.kExtractButton.Enabled());
        EXPECT_FALSE(f.kFileName[0].Enabled());
        // Browse has to stay open, as it is the way to choose a folder from here.
        EXPECT_TRUE(f.kBrowseButton.Enabled());
        ui::test::Click(f.kDoneButton);
    });
    // Called directly and not through run, which expects Extract to be enabled and clicks it.
    dialog.ExtractFiles(grid, games, 1, 3);
}

// Each illegal character becomes one blank, control characters and 7F included, and blanks at the
// ends are trimmed. The two bytes C2 85 are one control character and so give one blank, while the
// chess piece after the slash stays. Text that is not valid UTF-8 is converted: "R\xE9ti" gives
// the same name as its UTF-8 form.
TEST(FileNames, IllegalCharactersBecomeBlanksLettersAndQuotesStay) {
    struct Case {
        std::string tags, name;
    } cases[] = {
        {" a/b\\c:d*e?f<g>h|i\x01k\x1fl\x7fm ", "a b c d e f g h i k l m"},
        // A double quote stays.
        {"Anna \"Nan\" Berg vs Carl", "Anna \"Nan\" Berg vs Carl"},
        // Letters of either encoding are written in UTF-8, a path's encoding.
        {"R\xC3\xA9ti vs Ljubojevi\xC4\x87", "R\xC3\xA9ti vs Ljubojevi\xC4\x87"},
        {"R\xE9ti vs Caf\xE9", "R\xC3\xA9ti vs Caf\xC3\xA9"},
        {"a\xC2\x85"
         "b/\xE2\x99\x94",
         "a b \xE2\x99\x94"}, // a C1 control is blanked too
    };
    for (const Case& c : cases) {
        std::string name = fextract::illegals_out(c.tags);
        // The input is added to the message because the cases share one loop and a failure would
        // not otherwise tell which one it was.
        EXPECT_EQ(name, c.name) << c.tags;
        EXPECT_TRUE(kernel::IsUtf8(name));
    }
}

} // namespace
} // namespace editor::test
