// The programs end as well after their main job as after a start that did nothing: each
// does what it is for (through its menus and keys, as a user does), then ends with status
// 0 by its close box, by SIGTERM, and by SIGTERM while one of its boxes is up.
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <functional>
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
    std::vector<std::pair<std::string, std::string>> settings;
};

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

xcb_window_t validate_font_test(Session& s) {
    s.run.Keys(s.main, {"alt+c", "f"});
    return s.run.Await("", "Chess Font Test", 20s);
}

const Job kJobs[] = {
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
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        xcb_window_t main = run.Await("Orvanta", c.caption);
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
