// The scan utility as a user drives it: files chosen in the selection window, options set
// in their dialog, Begin Scan, the results list, the report and the double clicks.
#include "boarddisplay/cboard.h"
#include "chess/cgame.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/test_folder.h"
#include "common/tests/utf16_text.h"
#include "controls/common/testing/hostactions.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "frame/fabout.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "kernel/profile.h"
#include "kernel/textcode.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/tests/damaged_book.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/diagram/window/tests/chessfontmen.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/foptions.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/gamesieve/start.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using gamesieve::fMain;
using quillpad::testing::WhenShown;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Scripted answers; while the cancel question is open, WhileAsked runs in the box's place
// (the real box lets the window's events run until it is answered).
class HoldingPrompts : public kernel::ScriptedPrompts {
public:
    std::function<void()> WhileAsked;
    int32_t Message(const kernel::MessageRequest& request) override {
        if (request.Prompt == "Cancel this scan? Are you sure?" && WhileAsked) WhileAsked();
        return ScriptedPrompts::Message(request);
    }
};

class GamesieveScan : public frametest::StartupFixture {
protected:
    GamesieveScan()
        : StartupFixture({"gamesieve.ini", "global.ini", "crashlog.txt", "gamesieve.rpt",
                          "gamesieve_1.trc"}) {}

    void SetUp() override {
        StartupFixture::SetUp();
        for (const char* f : {"illegal.pgn", "three.pgn", "single.pgn", "notes.pgn"})
            fs::copy_file(std::string("fixtures/") + f, dir.File(f));
        library::covb1 book;
        book.NewBook();
        book.Let_ChapterTitle(book.AddChapter(0), "Open");
        book.Let_ChapterGamesBuffer(1, read("fixtures/three.pgn"));
        book.Let_ChapterTitle(book.AddChapter(1), "Faulty");
        book.Let_ChapterGamesBuffer(2, read("fixtures/illegal.pgn"));
        ASSERT_EQ(book.SaveBook(dir.File("club.ovb")), 0) << book.Get_ErrorText();
        // A game library without a book is no game file.
        write(dir.File("empty.pgn"), "");
        write(dir.File("plain.ovb"), std::string("QV3CGLA ") + std::string(200, '\0'));
    }
    void TearDown() override {
        if (w.Main && w.Main->Loaded()) w.Main->Unload();
        StartupFixture::TearDown();
    }

    fMain& start() {
        gamesieve::Main(w);
        EXPECT_EQ(ended, 0);
        prompts.Messages.clear();
        return *w.Main;
    }

    // File, Select ...: the chosen names, picked in the selection window's list.
    void select(const std::vector<std::string>& names) {
        BGenUtil::IniWrite("Paths", "PGNPath", dir.Path());
        WhenShown("fselect", [names](ui::Form& form) {
            auto& f = static_cast<editor::fselfiles&>(form);
            bool first = true;
            for (const std::string& name : names)
                for (int32_t i = 0; i < f.kFileList.ListCount(); ++i)
                    if (f.kFileList.List(i) == name) {
                        ui::test::ClickItem(f.kFileList, i, first ? 0 : ui::vbCtrlMask);
                        first = false;
                    }
            ui::test::Click(f.kContinueButton);
        });
        ui::test::ChooseMenu(w.Main->mnuFS);
    }

    // Options, Scan options: steps on the dialog, then Continue.
    void set_options(std::function<void(gamesieve::foptions&)> steps) {
        WhenShown("foptions", [steps](ui::Form& form) {
            auto& o = static_cast<gamesieve::foptions&>(form);
            steps(o);
            ui::test::Click(o.kContinueButton);
        });
        ui::test::ChooseMenu(w.Main->mnuOS);
    }

    void scan() {
        ui::test::Click(w.Main->kBeginScanButton);
        ASSERT_FALSE(prompts.Messages.empty());
        EXPECT_EQ(prompts.Messages.back().Prompt, "Scan complete.");
        EXPECT_EQ(prompts.Messages.back().Title, "Orvanta PGN Scan Utility");
    }

    // The result lines without their time stamps.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < w.Main->kResultsList.ListCount(); ++i)
            out.push_back(w.Main->kResultsList.List(i).substr(9));
        return out;
    }
    // The lines of one kind of finding.
    std::vector<std::string> findings(const std::string& head) const {
        std::vector<std::string> out;
        for (const std::string& l : lines())
            if (l.rfind(head, 0) == 0) out.push_back(l);
        return out;
    }

    // The position after the first move of a game text, as the game records it.
    std::string image_after_first_move(const std::string& movetext) {
        auto game = w.Pgn->kPgn.Get_Game();
        EXPECT_EQ(game->LoadPGNFromBuffer("[Event \"x\"]\r\n\r\n" + movetext + " *\r\n"), 0);
        game->SelectGameLine(1);
        auto list = game->Get_MoveList();
        int32_t col = list->MoveCell(1, 1)->CellType() == chess::ctMove ? 1 : 2;
        std::string image = list->MoveCell(1, col)->MoveDetail()->Get_BoardImage(1);
        game->ClearGame();
        return image;
    }

    gamesieve::Windows w;
    TestFolder dir;
};

TEST_F(GamesieveScan, StartsWithAnEmptyWindow) {
    fMain& m = start();
    EXPECT_TRUE(m.Visible());
    EXPECT_EQ(m.Caption(), "Orvanta\x99 PGN Scan Utility");
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/gamesieve.ini");
    EXPECT_FALSE(m.kBeginScanButton.Enabled());
    EXPECT_FALSE(m.kCancelButton.Enabled());
    EXPECT_FALSE(m.mnuFR.Enabled());
    EXPECT_TRUE(m.mnuOA.Checked());
    EXPECT_TRUE(m.kProgress1.Visible());
    EXPECT_FALSE(m.kProgress2.Visible());
    EXPECT_FALSE(w.Pgn->Visible());
    // A first start: 60 % of the screen, centred.
    EXPECT_NEAR(m.Width(), 0.6f * ui::Screen().Width(), 30);
    // A cancelled selection leaves Begin Scan off; the picker closed by its close box keeps
    // its place under its own name.
    std::string caption;
    WhenShown("fselect", [&caption](ui::Form& form) {
        caption = form.Caption();
        form.Unload();
    });
    ui::test::ChooseMenu(m.mnuFS);
    EXPECT_EQ(caption, "Select Files to Scan");
    EXPECT_EQ(m.kFileList.ListCount(), 0);
    EXPECT_FALSE(m.kBeginScanButton.Enabled());
    EXPECT_FALSE(BGenUtil::IniRead("WindowStates", "fselect", "").empty());
    EXPECT_EQ(BGenUtil::IniRead("WindowStates", "fselfiles", ""), "");
}

// The hidden windows must not keep the program running once its window has closed, by File,
// Exit or by the close box, before any scan or after one.
struct Ending {
    const char* name;
    bool closeBox;
    bool scanFirst;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class GamesieveEnds : public GamesieveScan, public ::testing::WithParamInterface<Ending> {};

TEST_P(GamesieveEnds, TheProgramEndsWithItsWindow) {
    const Ending& e = GetParam();
    fMain& m = start();
    if (e.scanFirst) {
        select({"three.pgn"});
        scan();
    }
    EXPECT_EQ(ended, 0);
    if (e.closeBox)
        ui::test::CloseWindow(m);
    else
        ui::test::ChooseMenu(m.mnuFX);
    EXPECT_FALSE(m.Loaded());
    EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, GamesieveEnds,
                         ::testing::Values(Ending{"FileExit", false, false},
                                           Ending{"CloseBoxAfterAScan", true, true}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });

// Help, About: the box's Help button is there and Esc presses it.
TEST_F(GamesieveScan, TheAboutBoxHasItsHelpButton) {
    fMain& m = start();
    bool help = false, cancel = false;
    WhenShown("fabout", [&](ui::Form& form) {
        auto& about = static_cast<frame::fabout&>(form);
        help = about.kHelpButton.Visible();
        cancel = about.kHelpButton.Cancel();
        ui::test::Click(about.kOKButton);
    });
    ui::test::ChooseMenu(m.mnuHa);
    EXPECT_TRUE(help);
    EXPECT_TRUE(cancel);
}

TEST_F(GamesieveScan, TracesUnderItsOwnName) {
    kernel::WritePrivateProfileString("Debug", "Trace", "1",
                                      kernel::ProgramFolder() + "/gamesieve.ini");
    start().Unload();
    EXPECT_TRUE(fs::exists(kernel::ProgramFolder() + "/gamesieve_1.trc"));
}

// A scan reads the files as they are when it begins: the count's and the check's games
// are those of the same text, and a file written between two scans is scanned anew.
TEST_F(GamesieveScan, EachScanChecksTheFilesAsTheyAreWhenItBegins) {
    fMain& m = start();
    select({"illegal.pgn", "single.pgn", "three.pgn"});
    ASSERT_EQ(m.kFileList.ListCount(), 3);
    scan();
    EXPECT_EQ(findings("Illegal move: "),
              (std::vector<std::string>{"Illegal move: illegal.pgn game 2",
                                        "Illegal move: illegal.pgn game 3"}));
    EXPECT_EQ(lines()[lines().size() - 2], "7 files scanned, 2 in error.");
    EXPECT_EQ(m.kCountLabel.Caption(), "Scanned game 7 of 7 [100%]");

    write(dir.File("illegal.pgn"), read(dir.File("single.pgn")));
    scan();
    EXPECT_TRUE(findings("Illegal move: ").empty());
    EXPECT_EQ(lines()[lines().size() - 2], "5 files scanned, 0 in error.");
    EXPECT_EQ(m.kCountLabel.Caption(), "Scanned game 5 of 5 [100%]");
}

// Illegal games of every file kind, listed with their error texts; the summary; the
// report; a double click on a finding starts the editor with the argument of its place.
TEST_F(GamesieveScan, ListsExactlyTheIllegalGamesAndReportsThem) {
    fMain& m = start();
    select({"club.ovb", "empty.pgn", "illegal.pgn", "notes.pgn", "plain.ovb", "single.pgn",
            "three.pgn"});
    ASSERT_EQ(m.kFileList.ListCount(), 7);
    EXPECT_TRUE(m.kBeginScanButton.Enabled());
    scan();
    std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l.front().rfind("Scanning started ", 0), 0u);
    EXPECT_EQ(findings("Illegal move: "),
              (std::vector<std::string>{
                  "Illegal move: club.ovb game 2/2", "Illegal move: club.ovb game 2/3",
                  "Illegal move: illegal.pgn game 2", "Illegal move: illegal.pgn game 3",
                  "Illegal move: notes.pgn"}));
    // The error texts follow the file games' lines, not the book's.
    auto at = std::find(l.begin(), l.end(), "Illegal move: illegal.pgn game 2");
    ASSERT_NE(at, l.end());
    ASSERT_NE(at + 1, l.end());
    EXPECT_FALSE(at[1].empty());
    EXPECT_NE(at[1].rfind("Illegal move", 0), 0u);
    auto book = std::find(l.begin(), l.end(), "Illegal move: club.ovb game 2/2");
    EXPECT_EQ(book[1], "Illegal move: club.ovb game 2/3");
    EXPECT_NE(std::find(l.begin(), l.end(), "empty.pgn not a game file."), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "plain.ovb not a game file."), l.end());
    // 6 book games, 3 + 1 + 1 + 3 file games; a text that is no PGN is a failed game.
    EXPECT_EQ(l[l.size() - 2], "14 files scanned, 5 in error.");
    EXPECT_EQ(l.back().rfind("Elapsed time: 0 hr, 0 min, ", 0), 0u);
    EXPECT_EQ(m.kCountLabel.Caption(), "Scanned game 14 of 14 [100%]");
    EXPECT_TRUE(m.mnuFR.Enabled());
    EXPECT_FALSE(m.kCancelButton.Enabled());
    EXPECT_TRUE(m.kBeginScanButton.Enabled());
    EXPECT_EQ(m.Results().size(), size_t(m.kResultsList.ListCount()));

    // The autosaved report.
    std::string report = read(kernel::ProgramFolder() + "/gamesieve.rpt");
    std::vector<std::string> rl;
    for (size_t pos = 0, end; (end = report.find("\r\n", pos)) != std::string::npos; pos = end + 2)
        rl.push_back(report.substr(pos, end - pos));
    ASSERT_EQ(rl.size(), 5 + size_t(m.kResultsList.ListCount()));
    EXPECT_EQ(rl[0], "Orvanta PGN Scan Utility");
    EXPECT_EQ(rl[2], "Scan Path: " + dir.Path());
    EXPECT_EQ(rl[3], "Save Path: " + kernel::ProgramFolder());
    EXPECT_EQ(rl[4], std::string(51, '-'));
    EXPECT_EQ(rl[5], m.kResultsList.List(0));
    EXPECT_EQ(rl.back(), m.kResultsList.List(m.kResultsList.ListCount() - 1));

    // Save Report As: the chosen file and its message.
    prompts.FileAnswers = {dir.File("mine.rpt")};
    ui::test::ChooseMenu(m.mnuFR);
    EXPECT_EQ(prompts.Files.back().DialogTitle, "Save Report File");
    EXPECT_EQ(prompts.Messages.back().Prompt, "Report file saved to " + dir.File("mine.rpt") + ".");
    EXPECT_EQ(read(dir.File("mine.rpt")).substr(report.find("\r\n")),
              report.substr(report.find("\r\n")));
    // Cancelled: nothing written.
    ui::test::ChooseMenu(m.mnuFR);
    EXPECT_EQ(prompts.Messages.back().Prompt, "Save cancelled");

    // A stand-in editor records its arguments.
    const std::string out = dir.File("editor-args.txt");
    const std::string editor = dir.File("editor.sh");
    write(editor, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out + ".tmp'\nmv '" + out + ".tmp' '" +
                      out + "'\n");
    ::chmod(editor.c_str(), 0755);
    m.EditorProgram = editor;
    auto args_of = [&](auto doubleClick) {
        fs::remove(out);
        doubleClick();
        for (int i = 0; i < 100 && !fs::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return read(out);
    };
    // The error text line opens the game of its "Illegal move" line.
    const int32_t errorLine = int32_t(at - l.begin()) + 1;
    // Each part is an argument of its own.
    EXPECT_EQ(args_of([&] { ui::test::DblClickItem(m.kResultsList, errorLine); }),
              dir.File("illegal.pgn") + "\n0\n2\n0\n");
    const int32_t bookLine = int32_t(book - l.begin());
    EXPECT_EQ(args_of([&] { ui::test::DblClickItem(m.kResultsList, bookLine); }),
              dir.File("club.ovb") + "\n2\n2\n0\n");
    EXPECT_EQ(args_of([&] { ui::test::DblClickItem(m.kFileList, 5); }),
              dir.File("single.pgn") + "\n");
    // The run's own lines start nothing.
    fs::remove(out);
    ui::test::DblClickItem(m.kResultsList, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(out));
    // A missing editor is a message.
    m.EditorProgram = dir.File("no-such-editor");
    ui::test::DblClickItem(m.kFileList, 5);
    EXPECT_EQ(prompts.Messages.back().Prompt,
              "The editor " + dir.File("no-such-editor") + " could not be started.");

    // A second run starts its error count afresh.
    scan();
    EXPECT_EQ(lines()[lines().size() - 2], "14 files scanned, 5 in error.");

    std::string png = (fs::path(::testing::TempDir()) / "gamesieve.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        png = (fs::path(bin).parent_path() / "gamesieve.png").string();
    ASSERT_TRUE(ui::test::SavePng(m, png));
}

// Position, man-count and ECO searches set in the options find exactly the fixture games.
TEST_F(GamesieveScan, SearchesFindExactlyTheMatchingGames) {
    fMain& m = start();
    // The position after 1. e4, set up in the "Board Position" window.
    const std::string e4 = image_after_first_move("1. e4");
    WhenShown("fDiagram", [&](ui::Form& form) {
        auto& d = static_cast<diagram::fDiagram&>(form);
        d.Board().Let_BoardImage(e4);
        diagramtest::ExpectMenInChessFont(d);
        ui::test::Click(*d.kOKButton);
    });
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSearchPosition);
        ui::test::Click(o.kPositionButton);
        ui::test::Click(o.kSearchECO);
        ui::test::Type(o.kECOString, "b2");
        EXPECT_EQ(o.kECOString.Text(), "B2");
        EXPECT_EQ(o.kCheckECOLabel.Caption(), "");
        // Black has no more than seven pawns: nothing else counted.
        ui::test::Click(o.kSearchFilter);
        WhenShown("ffilter", [](ui::Form& form) {
            auto& f = static_cast<gamesieve::ffilter&>(form);
            ui::test::Click(f.kSide1Color[0]);
            for (int16_t i : {0, 1, 2, 3, 4, 10, 11, 12, 13})
                if (f.kPiece[i].Value()) ui::test::Click(f.kPiece[i]);
            EXPECT_FALSE(f.kSide2Frame.Visible());
            ui::test::ChooseItem(f.kMax[14], 7);
            EXPECT_EQ(f.kSide2Label.Caption(), "AND Black has...");
            ui::test::Click(f.kDoneButton);
        });
        ui::test::Click(o.kFilterButton);
    });
    EXPECT_TRUE(m.Options().Get_SearchPosition());
    EXPECT_EQ(BGenUtil::IniRead("Filter", "Side2PMax", ""), "7");
    EXPECT_EQ(BGenUtil::IniRead("Filter", "Side1QSel", ""), "False");
    EXPECT_EQ(BGenUtil::IniRead("Options", "ECOString", ""), "B2");
    select({"illegal.pgn", "single.pgn", "three.pgn"});
    scan();
    EXPECT_EQ(findings("Board match: "),
              (std::vector<std::string>{
                  "Board match: illegal.pgn game 1 W1", "Board match: single.pgn W1",
                  "Board match: three.pgn game 1 W1", "Board match: three.pgn game 2 W1"}));
    EXPECT_EQ(findings("Piece/pawn match: "),
              (std::vector<std::string>{"Piece/pawn match: three.pgn game 2 W4"}));
    EXPECT_EQ(
        findings("ECO match: "),
        (std::vector<std::string>{"ECO match: B2 illegal.pgn game 1", "ECO match: B20 single.pgn",
                                  "ECO match: B29 three.pgn game 1"}));
    // The move reference of an ECO line in a multi-game file: the man-count search's.
    for (const gamesieve::ScanResult& r : m.Results())
        if (r.Text == "ECO match: B29 three.pgn game 1") {
            EXPECT_EQ(r.Move, "0");
        }

    // With "Search variations" the variation's 1. e4 of game 3 is found in line 2.
    set_options([](gamesieve::foptions& o) { ui::test::Click(o.kBoardVariations); });
    scan();
    auto board = findings("Board match: ");
    ASSERT_EQ(board.size(), 5u);
    EXPECT_EQ(board.back(), "Board match: three.pgn game 3 2W1");
    for (const gamesieve::ScanResult& r : m.Results())
        if (r.Text == "Board match: three.pgn game 3 2W1") {
            EXPECT_EQ(r.Line, 2);
            EXPECT_EQ(r.Move, "W1");
            EXPECT_EQ(r.Game, 3);
        }

    // The start position in the window switches the position search off.
    w.Diagram->Board().Let_BoardImage(std::string(64, ' '));
    EXPECT_FALSE(m.Options().Get_SearchPosition());
}

// Reformatting in place writes each good game in the chosen layout and leaves the failed
// ones as read; saving into the scan folder never writes over a source.
// Reformatting keeps each file in its encoding: a UTF-8 study stays UTF-8 with every name
// and symbol intact, its long comment broken at blanks by characters; a Windows-1252 file
// stays Windows-1252.
TEST_F(GamesieveScan, ReformattingKeepsEachFilesEncoding) {
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "R\xC3\xA9ti \xE2\x99\x94 ";
    const std::string utf8 = "[Event \"Caf\xC3\xA9 Open\"]\r\n[White \"R\xC3\xA9ti\"]\r\n"
                             "[Black \"Ljubojevi\xC4\x87\"]\r\n\r\n1. e4 {" +
                             words + "} e5 *\r\n";
    const std::string ansi = "[Event \"Caf\xE9 Open\"]\r\n[White \"R\xE9ti\"]\r\n"
                             "[Black \"Bo\"]\r\n\r\n1. e4 {\x99 \x96 good} e5 *\r\n";
    write(dir.File("study.pgn"), utf8);
    write(dir.File("windows.pgn"), ansi);
    start();
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveFiles[1]);
        ui::test::Click(o.kSaveFormat[100]);
    });
    select({"study.pgn", "windows.pgn"});
    scan();
    const std::string study = read(dir.File("study.pgn"));
    EXPECT_NE(study, utf8); // reformatted
    EXPECT_TRUE(kernel::IsUtf8(study));
    for (const char* kept :
         {"[White \"R\xC3\xA9ti\"]", "[Black \"Ljubojevi\xC4\x87\"]", "Caf\xC3\xA9 Open"})
        EXPECT_NE(study.find(kept), std::string::npos) << kept;
    // The comment's inner lines, measured in characters.
    size_t from = 0, longest = 0;
    for (size_t end; (end = study.find("\r\n", from)) != std::string::npos; from = end + 2) {
        std::string line = study.substr(from, end - from);
        if (line.find_first_of("[{}") == std::string::npos)
            longest = std::max(longest, kernel::CharCount(line));
    }
    EXPECT_LE(longest, 80u);
    EXPECT_GT(longest, 70u);
    const std::string windows = read(dir.File("windows.pgn"));
    EXPECT_EQ(kernel::EncodingOf(windows), kernel::Encoding::Ansi);
    EXPECT_NE(windows.find("{\x99 \x96 good}"), std::string::npos);
    EXPECT_NE(windows.find("[White \"R\xE9ti\"]"), std::string::npos);
}

// A file read with LF line ends is reformatted in place with LF line ends, a game file and a
// one-game file alike, the games kept as read too; a file of CR LF keeps CR LF.
TEST_F(GamesieveScan, ReformattingKeepsEachFilesLineEnds) {
    const std::string two = "[Event \"A\"]\n[Result \"*\"]\n\n1. e4 {a long comment that the "
                            "import form writes on a line of its own} e5 2. Nf3 (2. Bc4) *\n\n"
                            "[Event \"B\"]\n[Result \"*\"]\n\n1. d4 d5 2. Ke3 *\n";
    const std::string one = "[Event \"C\"]\n[Result \"*\"]\n\n1. c4 (1. b3) c5 *\n";
    const std::string dos = "[Event \"D\"]\r\n[Result \"*\"]\r\n\r\n1. f4 (1. g3) f5 *\r\n";
    write(dir.File("two_lf.pgn"), two);
    write(dir.File("one_lf.pgn"), one);
    write(dir.File("dos.pgn"), dos);
    start();
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveFiles[1]);
        ui::test::Click(o.kSaveFormat[100]);
    });
    select({"two_lf.pgn", "one_lf.pgn", "dos.pgn"});
    scan();
    for (const char* name : {"two_lf.pgn", "one_lf.pgn"}) {
        const std::string after = read(dir.File(name));
        EXPECT_NE(after, name == std::string("one_lf.pgn") ? one : two) << name;
        EXPECT_EQ(after.find('\r'), std::string::npos) << name << ":\n" << after;
        EXPECT_NE(after.find("\n(\n"), std::string::npos) << name << ":\n" << after;
    }
    // The game that did not load is kept as it was read.
    EXPECT_NE(
        read(dir.File("two_lf.pgn")).find("[Event \"B\"]\n[Result \"*\"]\n\n1. d4 d5 2. Ke3 *"),
        std::string::npos);
    const std::string after = read(dir.File("dos.pgn"));
    EXPECT_NE(after, dos);
    EXPECT_NE(after.find("\r\n(\r\n"), std::string::npos) << after;
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'),
              std::count(after.begin(), after.end(), '\r'));
}

// A file whose games begin with other tags than Event is scanned game by game, tag values
// holding quotes and escape lines are read, and a UTF-16 file is named as such and left as
// it was, also when the scan reformats in place.
TEST_F(GamesieveScan, ReadsWhatOtherReadersRead) {
    const std::string eco =
        "[ECO \"A00\"]\r\n[White \"\"Mephisto\"\"]\r\n\r\n1. b4 *\r\n\r\n"
        "[ECO \"A01\"]\r\n[Event \"The \"Big\" One\"]\r\n\r\n1. b3 e5 b4 *\r\n"
        "% a note\r\n\r\n[ECO \"A02\"]\r\n[Site \"open]\r\n\r\n1. f4 d5 2. Ke3 *\r\n";
    write(dir.File("eco.pgn"), eco);
    const std::string wide = testtext::Utf16Text("[Event \"x\"]\r\n\r\n1. e4 *\r\n", true);
    write(dir.File("wide.pgn"), wide);
    start();
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveFiles[1]);
        ui::test::Click(o.kSaveFormat[100]);
    });
    select({"eco.pgn", "wide.pgn"});
    scan();
    EXPECT_EQ(findings("Illegal move: "),
              (std::vector<std::string>{"Illegal move: eco.pgn game 3"}));
    EXPECT_EQ(findings("wide.pgn"), (std::vector<std::string>{"wide.pgn not a game file. " +
                                                              testtext::Utf16Refusal(true)}));
    EXPECT_EQ(read(dir.File("wide.pgn")), wide);
    // The good games reformatted, their tags kept; the failed one as read.
    const std::string after = read(dir.File("eco.pgn"));
    EXPECT_NE(after, eco);
    for (const char* kept : {"[White \"\\\"Mephisto\\\"\"]", "[Event \"The \\\"Big\\\" One\"]",
                             "[ECO \"A02\"]\r\n[Site \"open]\r\n\r\n1. f4 d5 2. Ke3 *"})
        EXPECT_NE(after.find(kept), std::string::npos) << kept << " in\n" << after;
    library::cgamefile games;
    ASSERT_EQ(games.LoadGDB(dir.File("eco.pgn")), 0);
    EXPECT_EQ(games.Get_Games(), 3);
}

TEST_F(GamesieveScan, ReformatsInPlaceAndNeverSavesOverASource) {
    start();
    const std::string before = read(dir.File("illegal.pgn"));
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveFiles[1]);
        EXPECT_TRUE(o.kSaveFormat[200].Enabled());
        ui::test::Click(o.kSaveFormat[200]);
        ui::test::Click(o.kSaveSpecial);
        o.kSavePath.SetText(dir.Path());
        ui::test::Click(o.kSearchECO);
        ui::test::Type(o.kECOString, "*");
        prompts.MessageAnswers = {kernel::vbYes}; // the folder holds files
    });
    EXPECT_EQ(prompts.Messages.back().Prompt,
              "Your specified save-to path is not empty. Continue anyway?");
    ::chmod(dir.File("three.pgn").c_str(), 0444);
    const std::string three = read(dir.File("three.pgn"));
    select({"illegal.pgn", "single.pgn", "three.pgn"});
    scan();
    ::chmod(dir.File("three.pgn").c_str(), 0644);
    // The read-only file: one line, untouched.
    EXPECT_EQ(findings("three.pgn - "),
              (std::vector<std::string>{"three.pgn - reformat/replace function disallowed."}));
    EXPECT_EQ(read(dir.File("three.pgn")), three);
    // The single game's match would land on itself: refused, and the file is its export.
    EXPECT_EQ(findings("single.pgn not saved"),
              (std::vector<std::string>{
                  "single.pgn not saved: the save folder target is the file itself."}));
    const std::string single = read(dir.File("single.pgn"));
    EXPECT_EQ(single, read("fixtures/single_export.pgn"));
    // The multi-game file: game 1 reformatted, the failed games 2 and 3 as read.
    const std::string after = read(dir.File("illegal.pgn"));
    EXPECT_EQ(after, read("fixtures/illegal_export.pgn"));
    const size_t second = before.find("[Event \"Bad\"]", 1);
    EXPECT_EQ(after.substr(after.find("[Event \"Bad\"]", 1), 200), before.substr(second, 200));
    // Its sub-folder in the save folder cannot be made: a file of that name is there.
    auto blocked = findings("illegal.pgn game ");
    ASSERT_EQ(blocked.size(), 3u);
    EXPECT_EQ(blocked[0], "illegal.pgn game 1 not saved: the folder " + dir.File("illegal.pgn") +
                              " cannot be made (a file of that name is in the way).");
    // A second scan changes nothing more: export of an export.
    const std::string once = read(dir.File("single.pgn"));
    scan();
    EXPECT_EQ(read(dir.File("single.pgn")), once);
}

// Matches and failures land in the save folder: a sub-folder per multi-game file, the
// whole single-game file; a file in the sub-folder's way is a line, not a crash.
TEST_F(GamesieveScan, SavesMatchesAndFailuresToTheSaveFolder) {
    start();
    TestFolder out;
    write(out.File("three.pgn"), "in the way");
    set_options([&](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveSpecial);
        EXPECT_TRUE(o.kSavePath.Enabled());
        // Saving under "Scan only" checks the folder too.
        o.kSavePath.SetText(out.File("missing"));
        prompts.MessageAnswers = {};
        ui::test::Click(o.kContinueButton);
        EXPECT_EQ(prompts.Messages.back().Prompt, "Your specified save-to path is invalid");
        EXPECT_TRUE(o.Visible());
        o.kSavePath.SetText(out.Path());
        prompts.MessageAnswers = {kernel::vbYes};
        ui::test::Click(o.kSearchECO);
        ui::test::Type(o.kECOString, "B2");
    });
    EXPECT_EQ(w.Main->Options().Get_SavePath(), out.Path());
    select({"illegal.pgn", "single.pgn", "three.pgn", "club.ovb"});
    scan();
    EXPECT_EQ(read(out.File("single.pgn")).find("[ECO \"B20\"]") != std::string::npos, true);
    EXPECT_NE(read(out.File("illegal.pgn/000001.pgn")).find("[ECO \"B2\"]"), std::string::npos);
    // Failed games: their text as read.
    EXPECT_NE(read(out.File("illegal.pgn/000002.pgn")).find("2. Ke3"), std::string::npos);
    EXPECT_NE(read(out.File("illegal.pgn/000003.pgn")).find("2. Bxd5"), std::string::npos);
    EXPECT_NE(read(out.File("club.ovb/1_1.pgn")).find("[ECO \"b29\"]"), std::string::npos);
    EXPECT_NE(read(out.File("club.ovb/2_2.pgn")).find("2. Ke3"), std::string::npos);
    EXPECT_EQ(read(out.File("three.pgn")), "in the way");
    auto blocked = findings("three.pgn game 1 not saved");
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_NE(blocked[0].find(out.File("three.pgn")), std::string::npos);
    EXPECT_EQ(findings("ECO match: ").size(), 5u);
}

// The hidden host checks the games without drawing them: the scan finds the same as with
// the control's display updates on, and the control's face is left as it was.
TEST_F(GamesieveScan, TheHiddenHostChecksWithoutDrawingAndFindsTheSame) {
    start();
    quillpad::quillpad& pad = w.Pgn->kPgn;
    EXPECT_FALSE(pad.Get_DisplayUpdates());
    const std::vector<std::string> faceBefore = controls::testing::GridRows(pad.kMoveGrid);
    select({"club.ovb", "illegal.pgn", "notes.pgn", "single.pgn", "three.pgn"});
    scan();
    std::vector<std::string> quiet = lines();
    EXPECT_EQ(controls::testing::GridRows(pad.kMoveGrid), faceBefore);
    EXPECT_FALSE(pad.kProgress.Visible());

    pad.Let_DisplayUpdates(true);
    scan();
    std::vector<std::string> shown = lines();
    ASSERT_EQ(shown.size(), quiet.size());
    // All but the elapsed time, which may differ by a second.
    for (size_t i = 0; i + 1 < quiet.size(); ++i)
        EXPECT_EQ(quiet[i], shown[i]) << i;
    EXPECT_EQ(quiet[quiet.size() - 2], "14 files scanned, 5 in error.");
    pad.Let_DisplayUpdates(false);
}

// Stop on first error ends after the failing file; a confirmed cancel ends the run with
// its summary; No lets it go on.
TEST_F(GamesieveScan, StopOnFirstErrorAndCancelEndCleanly) {
    fMain& m = start();
    set_options([](gamesieve::foptions& o) { ui::test::Click(o.kStopOnError); });
    select({"illegal.pgn", "single.pgn", "three.pgn"});
    scan();
    std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[l.size() - 3], "Error encountered.");
    EXPECT_EQ(l[l.size() - 2], "3 files scanned, 2 in error.");

    set_options([](gamesieve::foptions& o) { ui::test::Click(o.kStopOnError); });
    // Cancel pressed from within the run: No first, then Yes once the third game is found
    // illegal, two games after the first.
    int presses = 0;
    auto third = [&] {
        const int32_t n = m.kResultsList.ListCount();
        return n > 0 && m.kResultsList.List(n - 1).ends_with("Illegal move: illegal.pgn game 3");
    };
    std::function<void()> press = [&] {
        ui::test::Post([&] {
            if (m.Get_Scanning() && m.kResultsList.ListCount() > 0 && (presses == 0 || third())) {
                prompts.MessageAnswers = {presses == 0 ? kernel::vbNo : kernel::vbYes};
                ui::test::Click(m.kCancelButton);
                if (++presses < 2) press();
            } else if (presses < 2) {
                press();
            }
        });
    };
    press();
    scan();
    l = lines();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(l[l.size() - 3], "Scan cancelled.");
    EXPECT_FALSE(m.kCancelButton.Enabled());
    EXPECT_TRUE(m.kBeginScanButton.Enabled());
    EXPECT_EQ(l[l.size() - 2].find(" in error."), l[l.size() - 2].size() - 10);
    // The count shows the last game scanned, however soon it came after the one shown before.
    EXPECT_EQ(l[l.size() - 2], "2 files scanned, 2 in error.");
    EXPECT_EQ(m.kCountLabel.Caption(), "Scanned game 2 of 7 [29%]");
}

// A book with 8 KB zeroed in its middle: a line names its lost chapters, and the games of
// the chapters that survived are counted and scanned.
TEST_F(GamesieveScan, ABookZeroedInItsMiddleIsNamedAndWhatSurvivedIsScanned) {
    const std::vector<std::string> titles{"Open", "Semi-open", "Closed", "Flank", "Gambits"};
    const std::string file = dir.File("zeroed.ovb");
    ASSERT_EQ(booktest::MakeBook(file, titles, 150).size(), titles.size());
    booktest::ZeroTheMiddle(file, 8192);
    library::covb1 probe;
    ASSERT_EQ(probe.LoadBook(file, true), library::covb1::kLoaded);
    ASSERT_FALSE(probe.Get_DamageText().empty());
    const auto kept = int32_t(titles.size() - probe.Get_UnreadChapters().size());
    ASSERT_GT(kept, 0);

    fMain& m = start();
    select({"zeroed.ovb"});
    scan();
    const std::vector<std::string> l = lines();
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[1], probe.Get_DamageText());
    const std::string games = std::to_string(150 * kept);
    EXPECT_EQ(l[l.size() - 2], games + " files scanned, 0 in error.");
    EXPECT_EQ(m.kCountLabel.Caption(), "Scanned game " + games + " of " + games + " [100%]");
}

// Each damage of the table, one book at a time: a line names what of the book is lost and
// the games of the chapters that still read are scanned; a book of which nothing reads is
// named with its reason and none of it is scanned.
TEST_F(GamesieveScan, EachDamagedBookIsNamedAndWhatStillReadsIsScanned) {
    const std::string whole = dir.File("whole.ovb");
    ASSERT_EQ(booktest::MakeFixtureBook(whole).size(), booktest::FixtureTitles().size());
    const std::string bytes = booktest::ReadBytes(whole);
    fMain& m = start();
    int n = 0;
    for (const booktest::Damage& d : booktest::Damages()) {
        SCOPED_TRACE(d.name);
        const std::string name = "damaged" + std::to_string(++n) + ".ovb";
        std::string damaged = bytes;
        d.apply(damaged);
        booktest::WriteBytes(dir.File(name), damaged);
        select({name});
        scan();
        const std::vector<std::string> l = lines();
        ASSERT_GE(l.size(), 4u);
        const std::string said = "The book " + dir.File(name) + " is damaged: " + d.said;
        EXPECT_EQ(l[1], d.opens ? said : name + " not a game file. " + said);
        const std::string games = std::to_string(
            d.opens ? 150 * int32_t(booktest::FixtureTitles().size() - d.lost.size()) : 0);
        EXPECT_EQ(l[l.size() - 2], games + " files scanned, 0 in error.");
        // A scan of no game shows its own count, not the one of the scan before.
        EXPECT_EQ(m.kCountLabel.Caption(),
                  "Scanned game " + games + " of " + games + (games == "0" ? " [0%]" : " [100%]"));
    }
}

// While "Cancel this scan?" is open the scan stays where it is: no game is scanned and no
// file is written, however long the window's events run. No goes on from there, to the
// same results and files as a scan left alone; Yes ends the run where it was asked.
TEST_F(GamesieveScan, TheScanHoldsWhileTheCancelQuestionIsOpen) {
    std::string many;
    for (int g = 1; g <= 150; ++g)
        many += "[Event \"Game " + std::to_string(g) +
                "\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n[Result \"*\"]\r\n\r\n"
                "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *\r\n\r\n";
    write(dir.File("many.pgn"), many);
    const std::vector<std::string> names{"many.pgn", "single.pgn", "three.pgn"};
    using Files = std::map<std::string, std::string>;
    auto contents = [&] {
        Files now;
        for (const std::string& name : names)
            now[name] = read(dir.File(name));
        return now;
    };
    const Files originals = contents();
    auto restore = [&] {
        for (const auto& [name, text] : originals)
            write(dir.File(name), text);
    };
    // The lines but the first and the last, which bear the day and the time taken.
    auto findings_of_run = [&] {
        std::vector<std::string> l = lines();
        return std::vector<std::string>(l.begin() + 1, l.end() - 1);
    };

    fMain& m = start();
    set_options([](gamesieve::foptions& o) {
        ui::test::Click(o.kSaveFiles[1]);
        ui::test::Click(o.kSaveFormat[200]);
    });
    select(names);
    scan();
    const std::vector<std::string> alone = findings_of_run();
    const Files reformatted = contents();
    ASSERT_NE(reformatted.at("many.pgn"), originals.at("many.pgn"));
    ASSERT_NE(reformatted.at("single.pgn"), originals.at("single.pgn"));
    ASSERT_EQ(alone.back(), "154 files scanned, 0 in error.");

    struct Asked {
        int32_t scanned = 0, scannedAfter = 0;
        Files files, filesAfter;
    };
    std::vector<Asked> asked;
    HoldingPrompts held;
    kernel::ScopedPrompts scope{held};
    held.WhileAsked = [&] {
        Asked a;
        a.scanned = m.Get_GamesScanned();
        a.files = contents();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            ui::DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        a.scannedAfter = m.Get_GamesScanned();
        a.filesAfter = contents();
        asked.push_back(std::move(a));
    };
    // Cancel is clicked once, at the first yield inside the long file.
    bool pressing = false;
    std::function<void()> press = [&] {
        ui::test::Post([&] {
            if (!pressing) return;
            if (!m.Get_Scanning() || m.Get_GamesScanned() < 1) return press();
            pressing = false;
            ui::test::Click(m.kCancelButton);
        });
    };
    auto askedInTheLongFile = [&](const Asked& a) {
        EXPECT_GT(a.scanned, 0);
        EXPECT_LT(a.scanned, 150);
        EXPECT_EQ(a.scannedAfter, a.scanned);
        EXPECT_EQ(a.filesAfter, a.files);
        EXPECT_EQ(a.files, originals);
    };

    for (int32_t answer : {kernel::vbNo, kernel::vbYes}) {
        SCOPED_TRACE(answer == kernel::vbNo ? "No" : "Yes");
        restore();
        asked.clear();
        held.Messages.clear();
        held.MessageAnswers = {answer};
        pressing = true;
        press();
        ui::test::Click(m.kBeginScanButton);
        pressing = false;
        ui::DoEvents();
        ASSERT_EQ(asked.size(), 1u);
        askedInTheLongFile(asked[0]);
        ASSERT_FALSE(held.Messages.empty());
        EXPECT_EQ(held.Messages.back().Prompt, "Scan complete.");
        if (answer == kernel::vbNo) {
            EXPECT_EQ(findings_of_run(), alone);
            EXPECT_EQ(contents(), reformatted);
        } else {
            const std::vector<std::string> l = findings_of_run();
            ASSERT_GE(l.size(), 2u);
            EXPECT_EQ(l[l.size() - 2], "Scan cancelled.");
            EXPECT_EQ(l.back(), std::to_string(asked[0].scanned) + " files scanned, 0 in error.");
            // The files after the one it was asked in are as they were.
            EXPECT_EQ(read(dir.File("single.pgn")), originals.at("single.pgn"));
            EXPECT_EQ(read(dir.File("three.pgn")), originals.at("three.pgn"));
        }
    }

    // A click that comes in while a game's findings are listed is asked about once that
    // game is done: the question never splits a game's step.
    std::vector<std::string> shownWhenAsked;
    held.WhileAsked = [&] { shownWhenAsked = lines(); };
    held.MessageAnswers = {kernel::vbNo};
    select({"illegal.pgn"});
    bool clicked = false, waiting = true;
    std::function<void()> pressOnTheLine = [&] {
        ui::test::Post([&] {
            if (!waiting) return;
            const int32_t n = m.kResultsList.ListCount();
            if (m.Get_Scanning() && n > 0 &&
                m.kResultsList.List(n - 1).ends_with("Illegal move: illegal.pgn game 2")) {
                clicked = true;
                waiting = false;
                ui::test::Click(m.kCancelButton);
            } else {
                pressOnTheLine();
            }
        });
    };
    pressOnTheLine();
    scan();
    waiting = false;
    // What is still posted runs while this test's state is there.
    ui::DoEvents();
    ASSERT_TRUE(clicked);
    ASSERT_GE(shownWhenAsked.size(), 2u);
    EXPECT_EQ(shownWhenAsked[shownWhenAsked.size() - 2], "Illegal move: illegal.pgn game 2");
    EXPECT_EQ(shownWhenAsked.back().rfind("Move ", 0), 0u) << shownWhenAsked.back();
    EXPECT_EQ(lines()[lines().size() - 2], "3 files scanned, 2 in error.");
}

} // namespace
