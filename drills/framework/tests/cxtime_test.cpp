/*
 * Checks the phase sequencer on a window that answers each phase from a table. Advance runs the
 * phases that follow XTime, passes over those without a method, goes on after a non-zero answer
 * and waits at a zero one. The tests compare the string of phase numbers called and the XTime left
 * behind, also when a phase writes XTime, advances again, asks for a pause or fails.
 */
#include "drills/framework/cxtime.h"
#include "drills/framework/drillwindow.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// A window whose phases answer from a table (a missing entry: no such method) and log
// their numbers; a phase may also run an action (write XTime, advance again, pause, fail).
class PhaseWindow : public drills::DrillWindow {
public:
    PhaseWindow() : DrillWindow("fPhases") { xtime.Let_DrillForm(this); }
    std::map<int32_t, int32_t> answers;
    std::map<int32_t, std::function<void()>> actions;
    std::string calls;
    drills::cxtime xtime;

    std::optional<int32_t> run(int32_t phase) {
        // Returns before logging, so a phase without an entry leaves no digit in calls.
        if (!answers.count(phase)) return std::nullopt;
        calls += std::to_string(phase);
        // Runs after the phase is logged and before its answer is given, so a phase whose action
        // raises an error still shows in calls.
        if (actions.count(phase)) actions[phase]();
        return answers[phase];
    }
    std::optional<int32_t> StartQTime() override { return run(1); }
    std::optional<int32_t> EndQTime() override { return run(2); }
    std::optional<int32_t> StartATime() override { return run(3); }
    std::optional<int32_t> EndATime() override { return run(4); }
    std::optional<int32_t> StartRtime() override { return run(5); }
    std::optional<int32_t> EndRtime() override { return run(6); }
};

struct PhaseCase {
    const char* name;
    int32_t start;
    std::map<int32_t, int32_t> answers;
    std::string calls; // phases run, in order
    int32_t end;       // XTime after the run
};

class PhaseRuns : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseRuns, RunFromTheNextPhaseUntilOneWaits) {
    ui::StartApp();
    const PhaseCase& c = GetParam();
    PhaseWindow w;
    w.answers = c.answers;
    w.xtime.Let_XTime(c.start);
    EXPECT_EQ(w.calls, ""); // writing XTime calls nothing
    w.xtime.Advance();
    EXPECT_EQ(w.calls, c.calls) << c.name;
    EXPECT_EQ(w.xtime.Get_XTime(), c.end) << c.name;
}

// The worked example traced: from 3, phase 4 answers 1 and goes on, 5 and 6 have no entry, and the
// run wraps to 1, which answers 0. That gives "41" and leaves XTime at 1.
INSTANTIATE_TEST_SUITE_P(
    Sequencer, PhaseRuns,
    ::testing::Values(PhaseCase{"first advance", 0, {{1, 0}, {3, 0}}, "1", 1},
                      PhaseCase{"question goes on to answer", 0, {{1, 1}, {3, 0}}, "13", 3},
                      PhaseCase{"wraps from 6 to 1", 6, {{1, 0}, {3, 0}}, "1", 1},
                      PhaseCase{"end of review first", 5, {{1, 0}, {3, 0}, {6, 1}}, "61", 1},
                      PhaseCase{"the worked example", 3, {{1, 0}, {3, 0}, {4, 1}}, "41", 1},
                      PhaseCase{
                          "any non-zero goes on", 0, {{1, -1}, {3, 7}, {4, 1}, {5, 0}}, "1345", 5},
                      PhaseCase{"beyond 6 starts at 1", 41, {{1, 0}}, "1", 1},
                      PhaseCase{"below 0 starts at 1", -9, {{1, 0}}, "1", 1}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "wraps from 6 to 1" becomes
        // "wraps_from_6_to_1".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Sequencer, PhaseMethodsThatWriteXTimeChooseWhereTheRunGoesOn) {
    ui::StartApp();
    PhaseWindow w;
    w.answers = {{1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 0}};
    // Each action writes the number of the phase it runs in, so 5 follows 4 and 6 follows 5; phase
    // 6 answers 0 and the run waits there.
    w.actions[4] = [&] { w.xtime.Let_XTime(4); };
    w.actions[5] = [&] { w.xtime.Let_XTime(5); };
    w.xtime.Let_XTime(3);
    w.xtime.Advance();
    EXPECT_EQ(w.calls, "456");
    EXPECT_EQ(w.xtime.Get_XTime(), 6);
}

TEST(Sequencer, AnAdvanceInsideARunDoesNothing) {
    ui::StartApp();
    PhaseWindow w;
    w.answers = {{1, 1}, {3, 0}};
    w.actions[1] = [&] { w.xtime.Advance(); }; // as a timer tick during DoEvents would
    w.xtime.Advance();
    // Phase 3 appears once: it was reached through the non-zero answer of phase 1, not through the
    // inner call.
    EXPECT_EQ(w.calls, "13");
    EXPECT_EQ(w.xtime.Get_XTime(), 3);
    EXPECT_FALSE(w.xtime.Running());
}

TEST(Sequencer, APauseAskedForInsideAPhaseStopsBeforeTheNextPhase) {
    ui::StartApp();
    PhaseWindow w;
    w.answers = {{1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 0}};
    w.actions[4] = [&] { w.xtime.RequestPause(); };
    w.xtime.Let_XTime(3);
    w.xtime.Advance();
    // The answer 1 of phase 4 would lead on to 5, but the request ends the run first.
    EXPECT_EQ(w.calls, "4");
    EXPECT_EQ(w.xtime.Get_XTime(), 4);
    // Resuming runs on; the pause belonged to the run that is over.
    w.xtime.Advance();
    // The string still holds the 4 of the first run, so only 5 and 6 ran now.
    EXPECT_EQ(w.calls, "456");
}

TEST(Sequencer, AFailingPhaseIsReportedAndStopsTheRun) {
    ui::StartApp();
    std::vector<std::string> reports;
    // The handler is shared by the whole program, so the old one is put back before the checks,
    // where a failed ASSERT would leave the test early.
    auto old = frame::cdebug::ShowCrash;
    frame::cdebug::ShowCrash = [&](const frame::CrashReport& r) {
        reports.push_back(r.Routine + " " + std::to_string(r.ErrorNumber));
    };
    PhaseWindow w;
    w.answers = {{1, 1}, {3, 1}, {4, 1}};
    w.actions[3] = [] { kernel::Raise(6, "fPhases", "Overflow"); };
    w.xtime.Advance();
    frame::cdebug::ShowCrash = old;
    EXPECT_EQ(w.calls, "13"); // never on to phase 4, never round again
    EXPECT_EQ(w.xtime.Get_XTime(), 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Advance 6");
}

TEST(Sequencer, ACycleWithoutAWaitEndsAndAWindowlessSequencerDoesNothing) {
    ui::StartApp();
    PhaseWindow w;
    w.answers = {{1, 1}, {3, 1}};
    w.xtime.Advance();
    EXPECT_EQ(w.calls, "13"); // one pass through the six phases, then it gives up
    // Phases without a method still move XTime on: 4, 5 and 6 have no entry, yet it ends at 6.
    EXPECT_EQ(w.xtime.Get_XTime(), 6);
    drills::cxtime alone;
    // No window was given with Let_DrillForm, so there is nothing to call and XTime keeps its 0.
    alone.Advance();
    EXPECT_EQ(alone.Get_XTime(), 0);
}

} // namespace
