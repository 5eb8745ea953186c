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
        ASSERT_TRUE(run.AwaitState(
            "a window", [&] { return x.FindWindow("", "") != 0; }, kStartLimit));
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

// The same moments on the offscreen platform, where no window can be seen: each is known by
// what the program writes as it comes. Just before its splash the start writes the chess
// font to the settings; the trace begins once the splash is gone and names the windows
// loaded after it. A SIGTERM before the splash is heard in the splash's loop.
TEST_P(ProgramEnds, WithStatusZeroOnSigtermAtEveryMomentOfItsStartOffscreen) {
    const Case& c = GetParam();
    const std::string traced = "[Debug]\nTrace=1\n";
    struct Moment {
        const char* name;
        bool firstStart;
        std::string traced; // empty: the splash
    };
    const Moment moments[] = {
        {"splash", false, ""},
        {"introduction", true, c.introductionTraced},
        {"main window", false, c.mainTraced},
    };
    for (const Moment& m : moments) {
        if (m.name != std::string("splash") && m.traced.empty()) continue;
        SCOPED_TRACE(m.name);
        Case start = c;
        if (m.firstStart) start.settings.clear();
        ProgramFolder folder(start, std::string("offscreen-") + m.name[0]);
        folder.Write(SettingsFile(c), traced);
        ProgramRun run(folder);
        ASSERT_TRUE(run.Started());
        if (m.traced.empty()) {
            ASSERT_TRUE(run.AwaitState(
                "the start's settings written",
                [&] { return !folder.Setting(SettingsFile(c), "FontName").empty(); }, kStartLimit));
            EXPECT_EQ(run.TraceCount(""), 0) << "the splash was gone";
        } else {
            ASSERT_TRUE(run.AwaitState(
                m.traced, [&] { return run.TraceCount(m.traced) > 0; }, kStartLimit));
        }
        run.Terminate();
        run.ExpectEnd(std::string("SIGTERM at the ") + m.name);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ProgramEnds, ::testing::ValuesIn(Programs()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.program;
                         });

} // namespace
} // namespace endingtest
