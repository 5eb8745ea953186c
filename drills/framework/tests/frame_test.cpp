/*
 * Drives the whole frame as a user would: the menu is built, a drill is chosen, its timers fire,
 * and it is quit or closed along with the frame. The fixture opens the frame and gathers what the
 * tests compare: the test window's calls in order, the messages, the crash reports and the stored
 * settings. Tests that choose a locked drill mark the setup drill as done before they open the
 * frame. Timers are fired by hand, so no test waits for real time.
 */
#include "testdrill.h"

#include "common/bgenutil.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fintro.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace drilltest {
namespace {

using drills::MainFrame;

class Frame : public DrillFixture {
protected:
    // The setup drill was completed before: every drill is unlocked.
    void unlock() { BGenUtil::IniWrite("tss01", "Checked", true); }
    // The next modal window of that name gets the step when it is up.
    void when_shown(const std::string& name, std::function<void(ui::Form&)> step) {
        // Posts itself again until the form is up, so it can be set up before the menu choice that
        // opens a modal window and blocks. Name and step are captured by copy because the posted
        // call runs after this one has returned.
        ui::test::Post([this, name, step] {
            for (ui::Form* f : ui::Forms())
                if (f->Name() == name && f->Visible()) {
                    step(*f);
                    // The step may have closed the form, so the walk over the open forms must not
                    // go on.
                    return;
                }
            when_shown(name, step);
        });
    }
};

TEST_F(Frame, BuildsItsDrillMenuFromTheDescriptors) {
    drills::fMDI& f = open_frame();
    EXPECT_EQ(f.Caption(), std::string("Orvanta\x99 Test Drills "));
    // One setup drill, two basic ones and the default of three configurable ones.
    ASSERT_EQ(f.DrillCount(), 1 + 2 + 3);
    EXPECT_EQ(f.mnuDN1[1].Caption(), "Format drill area");
    EXPECT_EQ(f.mnuDBN[2].Caption(), "Move Representation");
    EXPECT_EQ(f.mnuDBN[3].Caption(), "Timers");
    EXPECT_FALSE(f.mnuDBN[0].Visible());
    // An item's index is its drill's index in the table, so the configurable drills sit at 4 to 6
    // and their own numbers are i - 3.
    for (int16_t i = 4; i <= 6; ++i) {
        EXPECT_EQ(f.mnuDN2[i].Caption(), "Configurable Drill " + std::to_string(i - 3));
        EXPECT_EQ(f.Drill(i)->DrillId(), "tsgx" + std::to_string(i - 3));
    }
    // Locked until the setup drill is done: only it and Exit can be chosen.
    EXPECT_TRUE(f.mnuDN1[1].Enabled());
    EXPECT_FALSE(f.mnuDB.Enabled());
    EXPECT_FALSE(f.mnuDN2[4].Enabled());
    EXPECT_TRUE(f.mnuDX.Enabled());
    // CheckMenuEnable goes by the check mark of the setup item, so the mark has to be set first.
    f.mnuDN1[1].SetChecked(true);
    f.CheckMenuEnable();
    EXPECT_TRUE(f.mnuDB.Enabled());
    EXPECT_TRUE(f.mnuDN2[6].Enabled());
    // The first start writes the frame's placement at once: 80 % of the screen, centred.
    EXPECT_FALSE(ini("WindowStates", "fMDI").empty());
    EXPECT_NEAR(f.Width(), 0.8 * ui::Screen().Width(), 30);
}

TEST_F(Frame, CountsConfigurableDrillsByTheProgramsRule) {
    struct Case {
        const char* stored;
        int32_t drills;
    } cases[] = {{"", 3}, {"0", 3}, {"-1", 3}, {"10", 3}, {"1", 1}, {"9", 9}};
    for (const Case& c : cases) {
        BGenUtil::IniWrite("App", "ConfigurableDrills", c.stored);
        drills::fMDI& f = open_frame();
        // The setup drill and two basic ones come first, so a stored "9" gives 12 drills in all.
        EXPECT_EQ(f.DrillCount(), 3 + c.drills) << c.stored;
        f.Unload();
        // A refused value is replaced in the file as well: "-1" comes back as "3".
        EXPECT_EQ(ini("App", "ConfigurableDrills"), std::to_string(c.drills)) << c.stored;
    }
    EXPECT_EQ(ended, 6); // every close ends the program
}

TEST_F(Frame, OpensADrillShowsItsIntroductionOnceAndGivesTheMenuBack) {
    unlock();
    write_intro("tsb1", "How moves are written.\r\n");
    drills::fMDI& f = open_frame();
    // Set up before the menu choice, since the introduction holds up ChooseMenu until it is
    // closed.
    when_shown("fintro", [](ui::Form& intro) {
        auto& i = static_cast<drills::fintro&>(intro);
        EXPECT_EQ(i.Caption(), "Basics - Move Representation");
        EXPECT_EQ(i.kIntroText.Text(), "How moves are written.\r\n");
        // Ticked before Return closes the window; this is what leaves ShowIntro at False for the
        // drill.
        ui::test::Click(i.kDontShow);
        ui::test::PressKey(i.kOKButton, ui::vbKeyReturn);
    });
    ui::test::ChooseMenu(f.mnuDBN[2]);
    // LoadPoints comes before the window is loaded because its result can refuse the drill.
    EXPECT_EQ(log, (std::vector<std::string>{"LoadPoints", "Load Move Representation",
                                             "ConfigureDrill"}));
    EXPECT_EQ(f.CurrentDrill(), f.Drill(2));
    // The menu stays off while a drill runs, so no second one can be started from it.
    EXPECT_FALSE(f.mnuD.Enabled());
    EXPECT_EQ(ini("tsb1", "ShowIntro"), "False");
    EXPECT_EQ(ini("tsb2", "ShowIntro"), ""); // other drills keep theirs
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->MDIParent(), &f);

    // Help on the running drill, then Quit.
    ui::test::ChooseMenu(f.mnuHD); // opening Help enables "This drill"
    EXPECT_TRUE(f.mnuHD.Enabled());
    log.clear();
    ui::test::Click(window->kQuitButton);
    // The button reaches the window's Quit first, and the unloading follows from it.
    EXPECT_EQ(log, (std::vector<std::string>{"Quit", "QueryUnload"}));
    EXPECT_EQ(f.CurrentDrill(), nullptr);
    EXPECT_TRUE(f.mnuD.Enabled());

    // Picked again: a new window, loaded afresh, and no introduction.
    ui::DoEvents();
    log.clear();
    ui::test::ChooseMenu(f.mnuDBN[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"LoadPoints", "Load Move Representation",
                                             "ConfigureDrill"}));
    EXPECT_TRUE(window->Visible());
}

TEST_F(Frame, AWindowThatIsNotReadyIsReportedAndTheMenuComesBack) {
    unlock();
    // The introduction is there to be shown, but no step is set up to close it, so the refusal has
    // to come first.
    write_intro("tsb2", "Timers.");
    drills::fMDI& f = open_frame();
    // A descriptor like the second basic drill's whose window is not ready.
    auto& basic = static_cast<drills::cbasicdrill&>(*f.Drill(3));
    struct Refusing : RecordingDrill {
        using RecordingDrill::RecordingDrill;
        // Does not log, unlike the method it replaces, so the empty log at the end shows that no
        // other step ran.
        int32_t LoadPoints() override { return -1; }
    };
    // Takes the constants of the second basic drill but makes its own window. It is not in the
    // drill table and is started directly, so its menu item and the disabled Drill menu are set by
    // hand.
    drills::cbasicdrill refusing(basic.Constants(),
                                 [this] { return std::make_shared<Refusing>(log); });
    refusing.SetMenuItem(&f.mnuDBN[3]);
    f.mnuD.SetEnabled(false);
    refusing.LoadDrill();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    // The code follows the text with nothing between, so -1 reads as "reason-1".
    EXPECT_EQ(prompts.Messages[0].Prompt, "Can't load drill, reason-1");
    EXPECT_EQ(prompts.Messages[0].Icon(), kernel::vbCritical);
    EXPECT_TRUE(f.mnuD.Enabled());
    EXPECT_EQ(log, std::vector<std::string>{}); // never loaded, never shown
}

TEST_F(Frame, RunsQuestionsAnswersAndReviewsOnItsTimers) {
    unlock();
    drills::fMDI& f = open_frame();
    ui::test::ChooseMenu(f.mnuDBN[3]);
    ASSERT_NE(window, nullptr);
    log.clear();
    ui::test::Click(window->kAdvanceButton); // Begin
    EXPECT_EQ(window->kAdvanceButton.Caption(), "Advance");
    EXPECT_EQ(window->xtime.Get_XTime(), 1);
    // FireTimer gives false for a timer that is not running, so the calls both drive the drill and
    // show which timer is armed.
    EXPECT_FALSE(ui::test::FireTimer(window->kAnswerTimer)); // not started yet
    ASSERT_TRUE(ui::test::FireTimer(window->kQuestionTimer));
    EXPECT_EQ(window->xtime.Get_XTime(), 3);
    window->Answer(true); // right: no review, the delay timer runs
    // A right answer runs three phases in one go: EndATime and StartRtime go on, and EndRtime
    // waits at 6 for the delay timer.
    EXPECT_EQ(window->xtime.Get_XTime(), 6);
    ASSERT_TRUE(ui::test::FireTimer(window->kDelayTimer));
    // From 6 the run wraps round to 1, the next question.
    EXPECT_EQ(window->xtime.Get_XTime(), 1);
    ASSERT_TRUE(ui::test::FireTimer(window->kQuestionTimer));
    ASSERT_TRUE(ui::test::FireTimer(window->kAnswerTimer)); // time out: skipped
    EXPECT_EQ(window->xtime.Get_XTime(), 6);
    ASSERT_TRUE(ui::test::FireTimer(window->kDelayTimer));
    ASSERT_TRUE(ui::test::FireTimer(window->kQuestionTimer));
    window->Answer(false); // missed: the review waits for Resume
    // After a miss StartRtime waits at 5. The delay timer is not running yet, so only Resume leads
    // on to EndRtime.
    EXPECT_EQ(window->xtime.Get_XTime(), 5);
    EXPECT_FALSE(ui::test::FireTimer(window->kDelayTimer));
    ui::test::Click(window->kPauseButton); // Resume
    EXPECT_EQ(window->xtime.Get_XTime(), 6);
    // Sixteen entries for three items: five phases each, and the Resume that the missed one needs
    // before its EndRtime.
    EXPECT_EQ(log, (std::vector<std::string>{"StartQTime", "StartATime", "EndATime", "StartRtime",
                                             "EndRtime", "StartQTime", "StartATime", "EndATime",
                                             "StartRtime", "EndRtime", "StartQTime", "StartATime",
                                             "EndATime", "StartRtime", "Resume", "EndRtime"}));
    EXPECT_EQ(window->items, 3);
}

TEST_F(Frame, PausesAndResumes) {
    unlock();
    drills::fMDI& f = open_frame();
    ui::test::ChooseMenu(f.mnuDBN[3]);
    ASSERT_NE(window, nullptr);
    ui::test::Click(window->kAdvanceButton);
    ui::test::FireTimer(window->kQuestionTimer);
    // Paused from the button while the answer time runs: no timer goes on.
    ui::test::Click(window->kPauseButton);
    EXPECT_FALSE(ui::test::FireTimer(window->kAnswerTimer));
    EXPECT_EQ(window->xtime.Get_XTime(), 3);
    ui::test::Click(window->kPauseButton); // Resume runs the end of the review
    // The interrupted answer time is not given back: XTime goes from 3 to 6, where the delay timer
    // leads on to the next question.
    EXPECT_EQ(window->xtime.Get_XTime(), 6);
    ASSERT_TRUE(ui::test::FireTimer(window->kDelayTimer));
    EXPECT_EQ(window->xtime.Get_XTime(), 1);

    // A pause asked for inside a phase stops the run before its next phase.
    ui::test::FireTimer(window->kQuestionTimer);
    window->pause_in_end_answer = true;
    log.clear();
    window->Answer(true);
    // Pause is logged from within EndATime. StartRtime does not follow, and XTime stays at the
    // phase that asked for the pause.
    EXPECT_EQ(log, (std::vector<std::string>{"EndATime", "Pause"}));
    EXPECT_EQ(window->xtime.Get_XTime(), 4);
}

TEST_F(Frame, AnErrorInAPhaseIsReportedAndTheDrillWaits) {
    unlock();
    drills::fMDI& f = open_frame();
    ui::test::ChooseMenu(f.mnuDBN[3]);
    // Set before Begin, but it takes effect only when the question timer leads on to StartATime.
    window->fail_in_start_answer = true;
    ui::test::Click(window->kAdvanceButton);
    log.clear();
    ui::test::FireTimer(window->kQuestionTimer);
    EXPECT_EQ(log, std::vector<std::string>{"StartATime"}); // no endless loop
    ASSERT_EQ(crashes, 1);
    // The report names the sequencer's Advance, not the phase method in which the error arose.
    EXPECT_EQ(crash_texts[0], "cxtime.Advance: Invalid procedure call or argument");
}

TEST_F(Frame, ConfiguresADrillWithTheDialog) {
    unlock();
    drills::fMDI& f = open_frame();
    when_shown("fgncf", [](ui::Form& form) {
        auto& d = static_cast<drills::fgncf&>(form);
        EXPECT_EQ(d.kDrillCaption.Text(), "Configurable Drill 2");
        EXPECT_EQ(d.kRightPoints.Caption(), "50");
        ui::test::Click(d.kOrientation[2]);
        EXPECT_EQ(d.kRightPoints.Caption(), "100");
        // The labels start out shown, so this click hides them and 100 becomes 200; notation 1
        // then doubles that to 400.
        ui::test::Click(d.kShowLabels);
        ui::test::Click(d.kNotation[1]);
        EXPECT_EQ(d.kRightPoints.Caption(), "400");
        EXPECT_EQ(d.kWrongPoints.Caption(), "-100");
        EXPECT_EQ(d.kSkippedPoints.Caption(), "-50");
        // Instant review and a recorded score exclude each other: choice 1 disables the box and
        // choice 0 gives it back.
        ui::test::Click(d.kInstantReview[1]);
        EXPECT_FALSE(d.kRecordScore.Enabled());
        ui::test::Click(d.kInstantReview[0]);
        EXPECT_TRUE(d.kRecordScore.Enabled());
        d.kDrillCaption.SetText("  Hard drill ");
        ui::test::Click(d.kApplyButton);
    });
    // Index 5 is the second configurable drill, whose settings are in section tsgx2.
    ui::test::ChooseMenu(f.mnuDN2[5]);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(log.back(), "ConfigureDrill True");
    EXPECT_FALSE(window->config.Get_Cancelled());
    EXPECT_EQ(window->config.Get_RightPoints(), 400);
    EXPECT_EQ(window->config.Get_Orientation(), 2);
    EXPECT_EQ(ini("tsgx2", "DrillCaption"), "Hard drill"); // the descriptor stores it trimmed
    EXPECT_EQ(ini("tsgx2", "Orientation"), "2");
    EXPECT_EQ(ini("tsgx2", "ShowLabels"), "False");
    EXPECT_EQ(ini("tsgx2", "MoveNotation"), "1");
    // The new caption also reaches the menu item and the window's title, not just the file.
    EXPECT_EQ(f.mnuDN2[5].Caption(), "Hard drill");
    EXPECT_EQ(window->Caption(), "Hard drill");

    // From the window's own Configure button: Cancel gives back what the file holds.
    when_shown("fgncf", [](ui::Form& form) {
        auto& d = static_cast<drills::fgncf&>(form);
        // Had this choice survived Cancel, the right points below would be 200 instead of 400.
        ui::test::Click(d.kOrientation[1]);
        d.kDrillCaption.SetText("Other title");
        ui::test::Click(d.kCancelButton);
    });
    window->ConfigureDrill(false);
    EXPECT_TRUE(window->config.Get_Cancelled());
    EXPECT_EQ(window->config.Get_Orientation(), 2);
    EXPECT_EQ(window->config.Get_RightPoints(), 400);
    EXPECT_EQ(f.mnuDN2[5].Caption(), "Hard drill");
}

TEST_F(Frame, ClosingWhileADrillRunsQuitsItWithoutAQuestion) {
    unlock();
    drills::fMDI& f = open_frame();
    ui::test::ChooseMenu(f.mnuDBN[2]);
    log.clear();
    ui::test::CloseWindow(f);
    // Closing the frame ends the drill through QuitNow, where the window's own button goes through
    // Quit.
    EXPECT_EQ(log, (std::vector<std::string>{"QuitNow", "QueryUnload"}));
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(ended, 1);
    // The frame's own closing work is still done: the drill count is written back.
    EXPECT_EQ(ini("App", "ConfigurableDrills"), "3");
}

TEST_F(Frame, PictureOfTheFrameWithItsDrillMenuOpen) {
    unlock();
    drills::fMDI& f = open_frame();
    // A fixed size, since the placement of a first start depends on the screen.
    f.Move(0, 0, 9000, 6000);
    ui::DoEvents();
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "drill_frame_menu.png").string();
    // The variable holds the path of a file, so the picture goes beside it; without the variable
    // it goes to the tests' temporary folder.
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "drill_frame_menu.png").string();
    ASSERT_TRUE(ui::test::SavePngWithMenu(f, f.mnuD, path));
    // The picture's content is not compared; the size only rules out an empty or barely started
    // file.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
} // namespace drilltest
