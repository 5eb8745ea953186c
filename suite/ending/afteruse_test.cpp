// The programs end as well after their main job as after a start that did nothing: each
// does what it is for (through its menus and keys, as a user does), then ends with status
// 0 by its close box, by SIGTERM, and by SIGTERM while one of its boxes is up.
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <thread>

namespace endingtest {
namespace {

// The program's main window, as the job left it.
struct Session {
    XDisplay& x;
    ProgramRun& run;
    const ProgramFolder& folder;
    xcb_window_t main;
};

struct Job {
    std::string program;
    // What the user does first, from the main window; it ends at the main window.
    std::function<void(Session&)> work;
    // Opens a box (a modal window) and returns it.
    std::function<xcb_window_t(Session&)> box;
    // What the work left behind, checked once the program has ended by its close box.
    std::function<void(const ProgramFolder&)> check;
    // Settings files, "@" standing for the program folder in their text.
    std::vector<std::pair<std::string, std::string>> settings = {};
    // The command line, "@" standing for the program folder.
    std::vector<std::string> args = {};
    // What the main window's title holds when the program starts on a game: its title.
    std::string title = {};
    // Files or settings made in the program folder before the start.
    std::function<void(const ProgramFolder&)> prepare = {};
};

// A game with variations within variations.
const char* const kGames =
    "[Event \"First\"]\n[Site \"Bern\"]\n[Date \"2026.01.05\"]\n[Round \"1\"]\n"
    "[White \"Anna\"]\n[Black \"Boris\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6) 2. Nf3 Nc6 {A comment} 3. Bb5 a6 *\n";

// The text with the program folder for each "@".
std::string in_folder(const std::string& text, const ProgramFolder& folder) {
    std::string out;
    for (char c : text)
        out += c == '@' ? folder.Dir().string() : std::string(1, c);
    return out;
}

std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

void PrintTo(const Job& j, std::ostream* os) {
    *os << j.program;
}

// validate: every check, each of which loads what it checks (the controls among them); a
// check yields to the window events as it loads, so its end is read from the trace.
void validate_checks(Session& s) {
    for (const char* check : {"c", "v"}) {
        const std::string done =
            std::string("fMain.mnuC") + char(std::toupper(*check)) + "_Click exits";
        s.run.Keys(s.main, {"alt+c", check});
        s.run.AwaitState(done, [&] { return s.run.TraceCount(done) > 0; });
    }
}

// A window of the program titled so (the main window, whose title tells what it holds).
void await_title(Session& s, const std::string& title) {
    s.run.AwaitState("the title " + title,
                     [&] { return s.x.Titles().find("'" + title + "' ") != std::string::npos; });
}

// The box a menu item opens.
xcb_window_t box_from_menu(Session& s, const std::vector<std::string>& keys,
                           const std::string& title) {
    s.run.Keys(s.main, keys);
    return s.run.Await("", title, kStepLimit);
}

xcb_window_t about_box(Session& s) {
    return box_from_menu(s, {"alt+h", "a"}, "About");
}

// A box that answers with its default button, then is gone.
void answer(Session& s, xcb_window_t box) {
    if (!box) return;
    s.run.Keys(box, {"Return"});
    s.run.AwaitGone(box);
}

// A file chosen in the Open or Save box of the program: its path typed as its name.
void choose_file(Session& s, const std::string& title, const std::string& path) {
    xcb_window_t box = s.run.Await("", title, kStepLimit);
    if (!box) return;
    s.run.Type(box, path);
    answer(s, box);
}

// A fixture of the repository copied into the program folder (or a folder in it).
void fixture(Session& s, const std::string& source, const std::string& target) {
    std::filesystem::path to = s.folder.Dir() / target;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(std::filesystem::path(ENDING_SOURCE_DIR) / source, to);
}

// annotrim: an analysed file loaded (and so turned into variations), then saved.
void annotrim_file(Session& s) {
    fixture(s, "programs/annotrim/tests/fixtures/analysed.pgn", "analysed.pgn");
    s.run.Keys(s.main, {"alt+f", "l"});
    choose_file(s, "Load PGN File", (s.folder.Dir() / "analysed.pgn").string());
    s.run.Focus(s.main);
    s.run.Keys(s.main, {"alt+f", "s"});
    s.run.AwaitState("the file saved", [&] {
        return text_of(s.folder.Dir() / "analysed.pgn").find("[CM10PGN") != std::string::npos;
    });
}

// diagram: the board flipped and the diagram saved as a picture.
void diagram_save(Session& s) {
    s.run.Keys(s.main, {"alt+b", "f"});
    s.run.Keys(s.main, {"alt+f", "s"});
    choose_file(s, "Save Chess Diagram File", (s.folder.Dir() / "saved.bmp").string());
    // "Diagram saved." in a box titled as the main window.
    answer(s, s.run.Await("", "Diagram Utility", kStepLimit, s.main));
    s.run.Focus(s.main);
}

// gamesieve: every file of its folder chosen and scanned to the end, "Scan complete." closed.
void gamesieve_scan(Session& s) {
    fixture(s, "programs/gamesieve/tests/fixtures/three.pgn", "scan/three.pgn");
    fixture(s, "programs/gamesieve/tests/fixtures/illegal.pgn", "scan/illegal.pgn");
    s.run.Keys(s.main, {"alt+f", "s"});
    xcb_window_t select = s.run.Await("", "Select Files to Scan", kStepLimit);
    if (!select) return;
    // Select All, then Continue two buttons on.
    s.run.Keys(select, {"Tab", "Tab", "Tab", "Tab", "space", "Tab", "Tab", "space"});
    s.run.AwaitGone(select);
    s.run.Focus(s.main);
    // Begin Scan.
    s.run.Keys(s.main, {"Tab", "Tab", "space"});
    // "Scan complete." in a box titled as the main window.
    answer(s, s.run.Await("", "PGN Scan Utility", kStepLimit, s.main));
    s.run.Focus(s.main);
}

// hoardex: the sample book beside the program, its game with a variation on show as the last
// run left it (restored from the settings, as the file has not changed since).
void hoardex_restart(const ProgramFolder& f) {
    std::filesystem::path book = f.Dir() / "sample-games.ovb";
    struct stat info {};
    ::stat(book.c_str(), &info);
    std::tm tm{};
    localtime_r(&info.st_mtime, &tm);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &tm);
    f.Write("hoardex.ini", "[Options]\nManualVariations=True\n[Restart]\nLastFile=" +
                               book.string() + "\nFileDate=" + date +
                               "\nLastChapterKey=C0000001\nLastGameRow=2\nLastGameMove=B2\n");
}

// hoardex: the game's variation opened in a window of its own, and from that window's board
// a work board on its position.
void hoardex_windows(Session& s) {
    // The restored game has the keys: the move after it, its variations, the first of them.
    s.run.Keys(s.main, {"Down", "Return", "Down", "Return"});
    xcb_window_t variation = s.run.Await("", "Level 1 variation", kStepLimit);
    if (!variation) return;
    // A right click on a square of its board, then the menu's second item: a work board on
    // the position its list shows (none of its moves chosen yet).
    s.run.Click(variation, 110, 150, 3);
    s.run.Keys(variation, {"Down", "Down", "Return"});
    s.run.Await("", "Starting position", kStepLimit);
    s.run.Focus(s.main);
}

// The viewer and the editor: the game given on the command line read, the board flipped.
void games_read(Session& s) {
    s.run.Keys(s.main, {"alt+b", "f"});
}

// The editor's list (a database's games, a chapter's) with its first game chosen and deleted,
// "Delete these games?" answered Yes.
void delete_first_game(Session& s, int16_t firstRowTop) {
    // Pixels of the editor's window as it first opens: the list right of the divider, the
    // frame's Delete Game[s] button on the left.
    s.run.Click(s.main, 311, firstRowTop, 1);
    s.run.Click(s.main, 56, 111, 1);
    answer(s, s.run.Await("", "Delete Game", kStepLimit));
}

// The editor: the game of the command line read and ended 1-0, then saved; a database loaded,
// a game deleted from it and saved; a book loaded, a game deleted from its first chapter and
// saved.
void editor_files(Session& s) {
    games_read(s);
    // Edit, Game ..., Terminate game ..., 1-0.
    s.run.Keys(s.main, {"alt+e", "Up", "Right", "t", "Down", "Return"});
    s.run.Keys(s.main, {"F4"});
    // The warning that saving a file back to itself may change its format: Save.
    answer(s, s.run.Await("", "WARNING", kStepLimit));
    s.run.Focus(s.main);

    fixture(s, "programs/gamesieve/tests/fixtures/three.pgn", "three.pgn");
    s.run.Keys(s.main, {"alt+f", "l"});
    choose_file(s, "Load File", (s.folder.Dir() / "three.pgn").string());
    // Its games listed.
    await_title(s, "Database: three.pgn");
    s.run.Focus(s.main);
    delete_first_game(s, 44);
    // "Games deleted."
    answer(s, s.run.Await("", "Orvanta Game and Book Editor", kStepLimit));
    s.run.Focus(s.main);
    s.run.Keys(s.main, {"F4"});
    s.run.AwaitState("the database saved", [&] {
        return count_of(text_of(s.folder.Dir() / "three.pgn"), "[Event ") == 2;
    });

    std::filesystem::copy_file(s.folder.Dir() / "sample-games.ovb", s.folder.Dir() / "book.ovb");
    s.run.Keys(s.main, {"alt+f", "l"});
    choose_file(s, "Load File", (s.folder.Dir() / "book.ovb").string());
    await_title(s, "Book: book.ovb 'Sample games'");
    s.run.Focus(s.main);
    // Its first chapter in the book's tree below the frame's buttons.
    s.run.Click(s.main, 90, 183, 1);
    delete_first_game(s, 61);
    s.run.Focus(s.main);
    s.run.Keys(s.main, {"F4"});
    s.run.AwaitState("the book saved", [&] {
        return text_of(s.folder.Dir() / "book.ovb") != text_of(s.folder.Dir() / "sample-games.ovb");
    });
}

xcb_window_t validate_font_test(Session& s) {
    return box_from_menu(s, {"alt+c", "f"}, "Chess Font Test");
}

// A drill's start, which ends by giving the Begin button the focus.
const char* const kDrillStarted = ".LoadDrill exits";

// The drill window of a drill just chosen from the Drill menu: its Configure Drill box
// (shown at the start) applied, the focus on its Begin button. The box goes before the
// start ends: the board is drawn for the settings first, yielding to the window events,
// and a key that comes meanwhile goes to the button the window had focused (Configure).
void configure_at_start(Session& s) {
    const int started = s.run.TraceCount(kDrillStarted);
    answer(s, s.run.Await("", "Configure Drill", kStepLimit));
    s.run.AwaitState("the drill's start ended",
                     [&] { return s.run.TraceCount(kDrillStarted) > started; });
    s.run.Focus(s.main);
}

// A drill chosen from the Drill menu: the keys before the first arrow key each open a menu
// (the Drill menu, a submenu), which shows before the next key goes.
void choose_drill(Session& s, const std::vector<std::string>& keys) {
    bool opening = true;
    for (const std::string& k : keys) {
        opening = opening && k != "Down" && k != "Up";
        if (opening)
            s.run.KeyOpeningMenu(s.main, k);
        else
            s.run.Keys(s.main, {k});
    }
}

// A drill's steps (question, answer, review ...), each traced as its clock advances.
const char* const kDrillStep = "cxtime.Advance exits";

// Waits until the drill's clock has advanced `steps` more times since `from` (a count of
// kDrillStep); the count reached.
int drill_steps(Session& s, int from, int steps) {
    int now = from;
    s.run.AwaitState("the drill's clock advanced " + std::to_string(steps) + " steps", [&] {
        now = s.run.TraceCount(kDrillStep);
        return now >= from + steps;
    });
    return now;
}

// A timed drill's run from the focus its window starts with.
struct DrillRun {
    // The keys that choose the drill in the main window.
    std::vector<std::string> choose;
    // Presses of Tab to the Scores button (its score history is shown when there are any),
    // then on to Begin, and from the paused focus to Quit.
    int toScores, toBegin, toQuit;
    // A run quit before its first item ended has no summary.
    bool items = true;
    // The steps of the drill's clock from Begin to the Pause asked for, and from then on to
    // the pause coming (the current step ends first).
    int stepsToPause = 3, pauseSteps = 0;
    // The summary is closed by its OK button rather than its close box.
    bool summaryByOK = false;
};

// Settings that have a drill program trace its steps.
const char* const kTraced = "[Debug]\nTrace=1\n";

// The drill chosen and configured at its start, its score history shown, the run begun,
// paused once an item has gone by and quit: its summary (0 when none came).
xcb_window_t run_to_summary(Session& s, const DrillRun& r) {
    choose_drill(s, r.choose);
    configure_at_start(s);
    auto tabs = [&](int n) {
        for (int i = 0; i < n; ++i)
            s.run.Keys(s.main, {"Tab"});
    };
    if (r.toScores > 0) {
        tabs(r.toScores);
        s.run.Keys(s.main, {"space"});
        xcb_window_t history = s.run.Await("", "Drill Summary", kStepLimit);
        s.run.Close(history);
        s.run.AwaitGone(history);
        s.run.Focus(s.main);
    }
    tabs(r.toBegin);
    int steps = s.run.TraceCount(kDrillStep);
    s.run.Keys(s.main, {"space"});
    drill_steps(s, steps, r.stepsToPause);
    s.run.Keys(s.main, {"Tab", "space"});
    drill_steps(s, s.run.TraceCount(kDrillStep), r.pauseSteps);
    tabs(r.toQuit);
    s.run.Keys(s.main, {"space"});
    // The summary shows from Quit's handler, before the program answers again.
    return r.items ? s.run.Await("", "Drill Summary", kStepLimit)
                   : s.x.FindWindow("", "Drill Summary");
}

// The run to its summary, which is then closed.
std::function<void(Session&)> drill(DrillRun r) {
    return [r](Session& s) {
        xcb_window_t summary = run_to_summary(s, r);
        if (summary && r.summaryByOK)
            // From its grid to OK.
            s.run.Keys(summary, {"Tab", "space"});
        else if (summary)
            s.run.Close(summary);
        if (summary) s.run.AwaitGone(summary);
        EXPECT_EQ(s.x.FindWindow("", "Drill Summary"), 0u);
        s.run.Focus(s.main);
    };
}

const DrillRun kPatternDrill{{"alt+d", "Down", "Down", "Return"}, 3, 1, 1, true, 3, 2, true};

// The frame's close box in the answer step of a run of the drill anew (quitting the first
// run closed its window): the drill must be quit first.
xcb_window_t pattern_quit_first(Session& s) {
    choose_drill(s, kPatternDrill.choose);
    configure_at_start(s);
    int steps = s.run.TraceCount(kDrillStep);
    s.run.Keys(s.main, {"space"});
    // The question, then the answer step.
    steps = drill_steps(s, steps, 3);
    s.run.Close(s.main);
    xcb_window_t box = s.run.Await("", "Vistrel Drills", kStepLimit);
    // The run goes on under the box: its item's answer time runs out, so that the end has a
    // score to keep (and no summary to show).
    drill_steps(s, steps, 1);
    return box;
}

const Job kJobs[] = {
    {"annotrim", annotrim_file, about_box,
     [](const ProgramFolder& f) {
         std::string text = text_of(f.Dir() / "analysed.pgn");
         EXPECT_NE(text.find("[CM10PGN \"1\"]"), std::string::npos) << text;
     }},
    {"diagram", diagram_save, about_box,
     [](const ProgramFolder& f) { EXPECT_TRUE(std::filesystem::exists(f.Dir() / "saved.bmp")); }},
    {"gamesieve",
     gamesieve_scan,
     about_box,
     [](const ProgramFolder& f) {
         // The report of a scan that found something is saved as it ends.
         EXPECT_TRUE(std::filesystem::exists(f.Dir() / "gamesieve.rpt"));
     },
     {{"gamesieve.ini", "[Paths]\nPGNPath=@/scan\n"}}},
    {"hoardex",
     hoardex_windows,
     about_box,
     [](const ProgramFolder& f) {
         EXPECT_EQ(f.Setting("hoardex.ini", "LastChapterKey"), "C0000001");
         EXPECT_EQ(f.Setting("hoardex.ini", "LastGameRow"), "2");
     },
     {},
     {},
     "Sample games",
     hoardex_restart},
    {"gamelens",
     games_read,
     about_box,
     [](const ProgramFolder& f) { EXPECT_NE(f.Setting("gamelens.ini", "File01"), ""); },
     {},
     {"@/game.pgn"},
     "game.pgn"},
    {"gamescribe",
     editor_files,
     about_box,
     [](const ProgramFolder& f) {
         EXPECT_NE(f.Setting("editor.ini", "File01"), "");
         EXPECT_NE(text_of(f.Dir() / "game.pgn").find("a6 1-0"), std::string::npos);
         EXPECT_EQ(count_of(text_of(f.Dir() / "three.pgn"), "[Event "), 2);
         EXPECT_NE(text_of(f.Dir() / "book.ovb"), text_of(f.Dir() / "sample-games.ovb"));
     },
     {},
     {"@/game.pgn"},
     "game.pgn"},
    {"squarequiz",
     drill({{"alt+d", "c", "Down", "Return"}, 0, 0, 1}),
     about_box,
     {},
     {{"squarequiz.ini",
       std::string(kTraced) +
           "[bcs01]\nChecked=True\nShowIntro=False\n[bcclkgx1]\nShowIntro=False\n"}}},
    {"notequiz",
     drill({{"alt+d", "Down", "Down", "Return"}, 4, 1, 1, false, 2, 1}),
     about_box,
     {},
     {{"notequiz.ini", std::string(kTraced) +
                           "[gns01]\nChecked=True\nShowIntro=False\n[gngx1]\nShowIntro=False\n"}}},
    {"patternquiz",
     drill(kPatternDrill),
     pattern_quit_first,
     {},
     // A question of a second and an answer time of six: a slow start of the run still
     // leaves the answer step at three seconds after Begin.
     {{"patternquiz.ini", std::string(kTraced) + "[prs01]\nChecked=True\nShowIntro=False\n[prgx1]"
                                                 "\nShowIntro=False\nQTime=1\nATime=6\n"}}},
    {"validate",
     validate_checks,
     validate_font_test,
     [](const ProgramFolder& f) {
         EXPECT_EQ(f.Setting("validate.ini", "Components"), "True");
         EXPECT_EQ(f.Setting("validate.ini", "Versions"), "True");
     },
     {{"validate.ini", kTraced}}},
};

enum class End { CloseBox, Terminate, TerminateUnderBox };

class ProgramEndsAfterUse : public ::testing::TestWithParam<Job> {};

TEST_P(ProgramEndsAfterUse, WithStatusZeroByItsCloseBoxAndOnSigtermAlsoUnderABox) {
    const Job& job = GetParam();
    const Case& c = Program(job.program);
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (End end : {End::CloseBox, End::Terminate, End::TerminateUnderBox}) {
        const char* how = end == End::CloseBox    ? "close box"
                          : end == End::Terminate ? "SIGTERM"
                                                  : "SIGTERM under a box";
        SCOPED_TRACE(how);
        ProgramFolder folder(c, std::string("used-") + std::to_string(int(end)));
        for (const auto& [file, text] : job.settings)
            folder.Write(file, in_folder(text, folder));
        folder.Write("game.pgn", kGames);
        if (job.prepare) job.prepare(folder);
        std::vector<std::string> args;
        for (const std::string& a : job.args)
            args.push_back(in_folder(a, folder));
        ProgramRun run(x, folder, args);
        ASSERT_TRUE(run.Started());
        xcb_window_t main =
            job.title.empty() ? run.Await("Orvanta", c.caption) : run.Await("", job.title);
        ASSERT_NE(main, 0u);
        Session s{x, run, folder, main};
        job.work(s);
        if (end == End::CloseBox) {
            run.Focus(main);
            x.Close(main);
        } else if (end == End::Terminate) {
            run.Terminate();
        } else {
            ASSERT_NE(job.box(s), 0u);
            run.Terminate();
        }
        run.ExpectEnd(how);
        if (end == End::CloseBox && job.check) job.check(folder);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramEndsAfterUse, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<Job>& info) {
                             return info.param.program;
                         });

// A drill run whose score is kept, with its settings file.
struct RecordedRun {
    std::string program;
    DrillRun run;
    std::string file, settings;
};

void PrintTo(const RecordedRun& r, std::ostream* os) {
    *os << r.program;
}

const RecordedRun kRecordedRuns[] = {
    {"squarequiz",
     {{"alt+d", "c", "Down", "Return"}, 0, 0, 1},
     "squarequiz.ini",
     std::string(kTraced) +
         "[bcs01]\nChecked=True\nShowIntro=False\n[bcclkgx1]\nShowIntro=False\nInstantReview=0\n"
         "RecordScore=True\n"},
    {"patternquiz", kPatternDrill, "patternquiz.ini",
     std::string(kTraced) +
         "[prs01]\nChecked=True\nShowIntro=False\n[prgx1]\nShowIntro=False\nQTime=1\nATime=6\n"
         "InstantReview=0\nRecordScore=True\n"},
    // The pause asked for in the answer step comes once the item's ten seconds are up, and
    // gives the focus back to the answer box, two Tabs before Quit.
    {"notequiz",
     {{"alt+d", "Down", "Down", "Return"}, 4, 1, 2, true, 2, 1},
     "notequiz.ini",
     std::string(kTraced) +
         "[gns01]\nChecked=True\nShowIntro=False\n[gngx1]\nShowIntro=False\nInstantReview=0\n"
         "RecordScore=True\n"},
};

// The score histories of the folder, by name.
std::map<std::string, std::string> score_files(const ProgramFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder.Dir()))
        if (e.path().extension() == ".cth") files[e.path().filename().string()] = text_of(e.path());
    return files;
}

class DrillRecordsOnce : public ::testing::TestWithParam<RecordedRun> {};

// The summary of a quit run says it was recorded; the system ending the program under it
// records nothing more.
TEST_P(DrillRecordsOnce, ARunRecordedByItsSummaryIsNotRecordedAgainOnSigterm) {
    const RecordedRun& r = GetParam();
    const Case& c = Program(r.program);
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    ProgramFolder folder(c, "record");
    folder.Write(r.file, r.settings);
    ProgramRun run(x, folder);
    ASSERT_TRUE(run.Started());
    xcb_window_t main = run.Await("Orvanta", c.caption);
    ASSERT_NE(main, 0u);
    Session s{x, run, folder, main};
    ASSERT_NE(run_to_summary(s, r.run), 0u);
    const std::map<std::string, std::string> recorded = score_files(folder);
    ASSERT_EQ(recorded.size(), 1u) << "no score history written";
    run.Terminate();
    run.ExpectEnd("SIGTERM under the summary");
    EXPECT_EQ(score_files(folder), recorded) << "the run was recorded again";
}

INSTANTIATE_TEST_SUITE_P(DrillPrograms, DrillRecordsOnce, ::testing::ValuesIn(kRecordedRuns),
                         [](const ::testing::TestParamInfo<RecordedRun>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest

namespace endingtest {
namespace {

// A box or modal window of a program that the system ends the program under, and the
// user's files it must leave as they were.
struct UnderBox {
    std::string name, program;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> args;
    std::string title; // of the main window, when not the program's caption
    // Opens the box from the main window (0: none came).
    std::function<xcb_window_t(Session&)> open;
    // Unsaved work: the SIGTERM asks about it, and a second one under that question ends the
    // program; the title of the question.
    std::string question = {};
};

void PrintTo(const UnderBox& b, std::ostream* os) {
    *os << b.name;
}

const DrillRun kSquareRun{{"alt+d", "c", "Down", "Return"}, 0, 0, 1};
const std::string kSquareRecorded =
    std::string(kTraced) +
    "[bcs01]\nChecked=True\nShowIntro=False\n[bcclkgx1]\nShowIntro=False\nInstantReview=0\n"
    "RecordScore=True\n";

// The editor's game changed (ended 1-0) and not saved.
void editor_change(Session& s) {
    s.run.Keys(s.main, {"alt+e", "Up", "Right", "t", "Down", "Return"});
}

const UnderBox kUnderBoxes[] = {
    // The question of the Clear button over the summary of a recorded run.
    {"squarequiz_ClearYourScores",
     "squarequiz",
     {{"squarequiz.ini", kSquareRecorded}},
     {},
     {},
     [](Session& s) -> xcb_window_t {
         xcb_window_t summary = run_to_summary(s, kSquareRun);
         if (!summary) return 0;
         // From its grid past OK and Help to Clear.
         s.run.Keys(summary, {"Tab", "Tab", "Tab", "space"});
         // Titled as the program's version record names it.
         return s.run.Await("", "Board Coordinate Drills", kStepLimit);
     }},
    // The drill's Configure Drill window, shown as the drill is chosen.
    {"squarequiz_ConfigureDrill",
     "squarequiz",
     {{"squarequiz.ini", kSquareRecorded}},
     {},
     {},
     [](Session& s) {
         choose_drill(s, kSquareRun.choose);
         return s.run.Await("", "Configure Drill", kStepLimit);
     }},
    {"gamescribe_UnsavedWork",
     "gamescribe",
     {},
     {"@/game.pgn"},
     "game.pgn",
     [](Session& s) -> xcb_window_t {
         editor_change(s);
         return 0;
     },
     "Game and Book Editor"},
    {"gamescribe_UnsavedWorkUnderAbout",
     "gamescribe",
     {},
     {"@/game.pgn"},
     "game.pgn",
     [](Session& s) {
         editor_change(s);
         return about_box(s);
     },
     "Game and Book Editor"},
};

class ProgramEndsUnderABox : public ::testing::TestWithParam<UnderBox> {};

// SIGTERM under the box ends the program with status 0, its score history written once and
// none of the user's files written over.
TEST_P(ProgramEndsUnderABox, WithStatusZeroWritingNothingTwiceNorOverTheUsersFiles) {
    const UnderBox& b = GetParam();
    const Case& c = Program(b.program);
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    ProgramFolder folder(c, "under");
    for (const auto& [file, text] : b.settings)
        folder.Write(file, in_folder(text, folder));
    folder.Write("game.pgn", kGames);
    std::vector<std::string> args;
    for (const std::string& a : b.args)
        args.push_back(in_folder(a, folder));
    ProgramRun run(x, folder, args);
    ASSERT_TRUE(run.Started());
    xcb_window_t main = b.title.empty() ? run.Await("Orvanta", c.caption) : run.Await("", b.title);
    ASSERT_NE(main, 0u);
    Session s{x, run, folder, main};
    const xcb_window_t box = b.open(s);
    if (b.question.empty()) ASSERT_NE(box, 0u);
    const std::map<std::string, std::string> scores = score_files(folder);
    run.Terminate();
    if (!b.question.empty()) {
        // Asked as its close box asks; the system insists under the question.
        ASSERT_NE(run.Await(b.question, "", kStepLimit), 0u);
        run.Terminate();
    }
    run.ExpectEnd("SIGTERM under the box");
    EXPECT_EQ(text_of(folder.Dir() / "game.pgn"), kGames);
    EXPECT_EQ(score_files(folder), scores) << "the run was recorded again";
}

INSTANTIATE_TEST_SUITE_P(Boxes, ProgramEndsUnderABox, ::testing::ValuesIn(kUnderBoxes),
                         [](const ::testing::TestParamInfo<UnderBox>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace endingtest
