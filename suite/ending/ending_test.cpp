// The real programs, each in a program folder of its own (links to the built one) on a
// private X display: every one ends with status 0 soon after its main window is closed by
// its close box and when the system asks it to end (SIGTERM), and shows its message boxes on
// the screen.
#include "suite/ending/programrun.h"

#include <gtest/gtest.h>

#include <thread>

namespace endingtest {
namespace {

class ProgramEnds : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramEnds, WithStatusZeroByItsCloseBoxAndOnSigterm) {
    const Case& c = GetParam();
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (Ending ending : {Ending::CloseBox, Ending::Terminate}) {
        const char* how = HowItEnds(ending);
        SCOPED_TRACE(how);
        ProgramFolder folder(c, ending == Ending::CloseBox ? "close" : "term");
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        xcb_window_t window = run.Await("Orvanta", c.caption);
        ASSERT_NE(window, 0u);
        // What the start-up does after showing the window runs to its end first.
        std::this_thread::sleep_for(1500ms);
        if (ending == Ending::CloseBox)
            x.Close(window);
        else
            run.Terminate();
        run.ExpectEnd(how);
    }
}

// The first start's notice is a box on the screen, recorded as shown once it was closed; a
// SIGTERM while it is up ends the program all the same.
TEST_P(ProgramEnds, TheVersionNoticeIsABoxAndSigtermEndsTheProgramUnderIt) {
    const Case& c = GetParam();
    if (!c.versionNotice) GTEST_SKIP() << c.program << " gives no version notice";
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    for (Ending ending : {Ending::CloseBox, Ending::Terminate}) {
        const char* how = HowItEnds(ending);
        SCOPED_TRACE(how);
        ProgramFolder folder(c, ending == Ending::CloseBox ? "notice" : "noticeterm", false);
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        xcb_window_t box = run.Await("", "Check Your Version!");
        ASSERT_NE(box, 0u);
        EXPECT_EQ(folder.Setting("global.ini", "NoShowVersionWarning"), "");
        if (ending == Ending::Terminate) {
            run.Terminate();
            run.ExpectEnd(how);
            continue;
        }
        x.Close(box);
        auto until = std::chrono::steady_clock::now() + 10s;
        while (folder.Setting("global.ini", "NoShowVersionWarning").empty() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(50ms);
        EXPECT_EQ(folder.Setting("global.ini", "NoShowVersionWarning"), "True");
    }
}

// A SIGTERM at any moment of the start ends the program with status 0: while its splash is
// up, under the first start's introduction, and as soon as its main window shows.
TEST_P(ProgramEnds, WithStatusZeroOnSigtermAtEveryMomentOfItsStart) {
    const Case& c = GetParam();
    XDisplay x;
    ASSERT_FALSE(x.Name().empty()) << "no Xvfb display";
    {
        SCOPED_TRACE("splash");
        ProgramFolder folder(c, "splash");
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        // The first window of a start is its splash, up for two seconds.
        ASSERT_NE(run.Find("", "", kStartLimit), 0u) << "no window\n" << folder.Output();
        EXPECT_EQ(x.FindWindow("Orvanta", c.caption), 0u) << "the splash was gone";
        run.Terminate();
        run.ExpectEnd("SIGTERM under the splash");
    }
    if (!c.introduction.empty()) {
        SCOPED_TRACE("introduction");
        Case first = c;
        first.settings.clear();
        ProgramFolder folder(first, "introduction");
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        ASSERT_NE(run.Await("", c.introduction), 0u);
        run.Terminate();
        run.ExpectEnd("SIGTERM under the introduction");
    }
    {
        SCOPED_TRACE("main window");
        ProgramFolder folder(c, "shown");
        ProgramRun run(x, folder);
        ASSERT_TRUE(run.Started());
        ASSERT_NE(run.Await("Orvanta", c.caption), 0u);
        run.Terminate();
        run.ExpectEnd("SIGTERM as the main window showed");
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramEnds, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
