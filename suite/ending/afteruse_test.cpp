// The programs end as well after their main job as after a start that did nothing: each
// does what it is for (through its menus and keys, as a user does), then ends with status
// 0 by its close box, by SIGTERM, and by SIGTERM while one of its boxes is up.
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
    std::vector<std::pair<std::string, std::string>> settings = {};
    // The command line, "@" standing for the program folder.
    std::vector<std::string> args = {};
    // What the main window's title holds when the command line gave a game: its title.
    std::string title = {};
};

// A game with variations within variations.
const char* const kGames =
    "[Event \"First\"]\n[Site \"Bern\"]\n[Date \"2026.01.05\"]\n[Round \"1\"]\n"
    "[White \"Anna\"]\n[Black \"Boris\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6) 2. Nf3 Nc6 {A comment} 3. Bb5 a6 *\n";

void PrintTo(const Job& j, std::ostream* os) {
    *os << j.program;
}

// validate: every check, each of which loads what it checks (the controls among them).
void validate_checks(Session& s) {
    s.run.Keys(s.main, {"alt+c", "c"});
    std::this_thread::sleep_for(1s);
    s.run.Keys(s.main, {"alt+c", "v"});
    std::this_thread::sleep_for(1s);
}

// The box a menu item opens.
xcb_window_t box_from_menu(Session& s, const std::vector<std::string>& keys,
                           const std::string& title) {
    s.run.Keys(s.main, keys);
    return s.run.Await("", title, 20s);
}

xcb_window_t about_box(Session& s) {
    return box_from_menu(s, {"alt+h", "a"}, "About");
}

// A file chosen in the Open or Save box of the program: its path typed as its name.
void choose_file(Session& s, const std::string& title, const std::string& path) {
    xcb_window_t box = s.run.Await("", title, 20s);
    if (!box) return;
    s.run.Type(box, path);
    s.run.Keys(box, {"Return"});
    std::this_thread::sleep_for(2s);
}

// annotrim: an analysed file loaded (and so turned into variations), then saved.
void annotrim_file(Session& s) {
    std::filesystem::copy_file(std::filesystem::path(ENDING_SOURCE_DIR) /
                                   "programs/annotrim/tests/fixtures/analysed.pgn",
                               s.folder.Dir() / "analysed.pgn");
    s.run.Keys(s.main, {"alt+f", "l"});
    choose_file(s, "Load PGN File", (s.folder.Dir() / "analysed.pgn").string());
    s.x.Focus(s.main);
    s.run.Keys(s.main, {"alt+f", "s"});
    std::this_thread::sleep_for(1s);
}

// diagram: the board flipped and the diagram saved as a picture.
void diagram_save(Session& s) {
    s.run.Keys(s.main, {"alt+b", "f"});
    s.run.Keys(s.main, {"alt+f", "s"});
    choose_file(s, "Save Chess Diagram File", (s.folder.Dir() / "saved.bmp").string());
    // "Diagram saved." in a box that has the keyboard.
    s.run.Keys(s.main, {"Return"});
    std::this_thread::sleep_for(500ms);
    s.x.Focus(s.main);
}

// The viewer and the editor: the game given on the command line read, the board flipped.
void games_read(Session& s) {
    std::this_thread::sleep_for(1s);
    s.run.Keys(s.main, {"alt+b", "f"});
    std::this_thread::sleep_for(500ms);
}

xcb_window_t validate_font_test(Session& s) {
    return box_from_menu(s, {"alt+c", "f"}, "Chess Font Test");
}

// The drill window of a drill just chosen from the Drill menu: its Configure Drill box
// (shown at the start) applied, the focus on its first button.
void configure_at_start(Session& s) {
    xcb_window_t dialog = s.run.Await("", "Configure Drill", 20s);
    s.run.Keys(dialog, {"Return"});
    std::this_thread::sleep_for(500ms);
    s.x.Focus(s.main);
}

// A timed drill's run from the focus its window starts with: its score history shown (when
// `toScores` presses of Tab reach its Scores button), the run begun (`toBegin` more),
// paused once an item has gone by, quit (`toQuit` from the paused focus), and its summary
// shown.
void timed_run(Session& s, int toScores, int toBegin, int toQuit, bool items = true,
               std::chrono::seconds pauseTaken = 6s) {
    auto tabs = [&](int n) {
        for (int i = 0; i < n; ++i)
            s.run.Keys(s.main, {"Tab"});
    };
    if (toScores > 0) {
        tabs(toScores);
        s.run.Keys(s.main, {"space"});
        xcb_window_t history = s.run.Await("", "Drill Summary", 20s);
        s.x.Close(history);
        std::this_thread::sleep_for(500ms);
        s.x.Focus(s.main);
    }
    tabs(toBegin);
    s.run.Keys(s.main, {"space"});
    std::this_thread::sleep_for(3s);
    s.run.Keys(s.main, {"Tab", "space"});
    std::this_thread::sleep_for(pauseTaken);
    tabs(toQuit);
    s.run.Keys(s.main, {"space"});
    // A run quit before its first item ended has no summary.
    xcb_window_t summary =
        items ? s.run.Await("", "Drill Summary", 20s) : s.run.Find("", "Drill Summary", 3s);
    if (summary) s.x.Close(summary);
    std::this_thread::sleep_for(500ms);
    s.x.Focus(s.main);
}

void square_drill(Session& s) {
    s.run.Keys(s.main, {"alt+d", "c", "Down", "Return"});
    configure_at_start(s);
    timed_run(s, 0, 2, 1);
}

void notation_drill(Session& s) {
    s.run.Keys(s.main, {"alt+d", "Down", "Down", "Return"});
    configure_at_start(s);
    timed_run(s, 2, 1, 1, false, 15s);
}

const Job kJobs[] = {
    {"annotrim", annotrim_file, about_box,
     [](const ProgramFolder& f) {
         std::ifstream in(f.Dir() / "analysed.pgn");
         std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         EXPECT_NE(text.find("[CM10PGN \"1\"]"), std::string::npos) << text;
     }},
    {"diagram", diagram_save, about_box,
     [](const ProgramFolder& f) { EXPECT_TRUE(std::filesystem::exists(f.Dir() / "saved.bmp")); }},
    {"gamelens",
     games_read,
     about_box,
     [](const ProgramFolder& f) { EXPECT_NE(f.Setting("gamelens.ini", "File01"), ""); },
     {},
     {"@/game.pgn"},
     "game.pgn"},
    {"gamescribe",
     games_read,
     about_box,
     [](const ProgramFolder& f) { EXPECT_NE(f.Setting("editor.ini", "File01"), ""); },
     {},
     {"@/game.pgn"},
     "game.pgn"},
    {"squarequiz",
     square_drill,
     about_box,
     {},
     {{"squarequiz.ini", "[bcs01]\nChecked=True\nShowIntro=False\n[bcclkgx1]\nShowIntro=False\n"}}},
    {"notequiz",
     notation_drill,
     about_box,
     {},
     {{"notequiz.ini", "[gns01]\nChecked=True\nShowIntro=False\n[gngx1]\nShowIntro=False\n"}}},
    {"validate", validate_checks, validate_font_test,
     [](const ProgramFolder& f) {
         EXPECT_EQ(f.Setting("validate.ini", "Components"), "True");
         EXPECT_EQ(f.Setting("validate.ini", "Versions"), "True");
     }},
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
            folder.Write(file, text);
        folder.Write("game.pgn", kGames);
        std::vector<std::string> args;
        for (std::string a : job.args)
            args.push_back(a[0] == '@' ? folder.Dir().string() + a.substr(1) : a);
        ProgramRun run(x, folder, args);
        ASSERT_TRUE(run.Started());
        xcb_window_t main =
            job.title.empty() ? run.Await("Orvanta", c.caption) : run.Await("", job.title);
        ASSERT_NE(main, 0u);
        std::this_thread::sleep_for(1500ms);
        Session s{x, run, folder, main};
        job.work(s);
        if (end == End::CloseBox) {
            x.Focus(main);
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

} // namespace
} // namespace endingtest
