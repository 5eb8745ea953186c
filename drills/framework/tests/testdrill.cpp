/*
 * Provides the drill window, program and fixture that the framework's tests share. RecordingDrill
 * logs each call it gets and moves through the states of xtime by its buttons and timers, so a
 * test can compare the log with the expected order. TestProgram builds a small catalogue whose
 * drills all use one window factory. DrillFixture points the global settings and hooks at a
 * temporary folder and its own counters, then undoes this in TearDown.
 */
#include "testdrill.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "drills/framework/drillstartup.h"
#include "frame/cdebug.h"
#include "frame/crashlog.h"
#include "frame/endprogram.h"
#include "ui/app.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace drilltest {

RecordingDrill::RecordingDrill(std::vector<std::string>& calls)
    : DrillWindow("fTestDrill"), log_(calls) {
    xtime.Let_DrillForm(this);
    kAdvanceButton.SetCaption("Begin");
    kAdvanceButton.OnClick = [this] {
        if (kAdvanceButton.Caption() == "Begin") kAdvanceButton.SetCaption("Advance");
        xtime.Advance();
    };
    kPauseButton.OnClick = [this] {
        if (kPauseButton.Caption() == "Resume")
            Resume();
        else
            Pause();
    };
    kQuitButton.OnClick = [this] {
        log("Quit");
        Drill()->ExitDrill();
    };
    for (ui::Timer* t : {&kQuestionTimer, &kAnswerTimer, &kDelayTimer}) {
        t->SetInterval(2000);
        t->SetEnabled(false);
    }
    // Each timer works once per start: it turns itself off, then advances only if the drill is
    // still in the state it was timing, 1 here, 3 for the answer and 6 for the delay. A late tick
    // after an answer or a pause therefore cannot skip a step.
    kQuestionTimer.OnTimer = [this] {
        kQuestionTimer.SetEnabled(false);
        if (xtime.Get_XTime() == 1) xtime.Advance();
    };
    kAnswerTimer.OnTimer = [this] {
        kAnswerTimer.SetEnabled(false);
        if (xtime.Get_XTime() == 3) xtime.Advance();
    };
    kDelayTimer.OnTimer = [this] {
        kDelayTimer.SetEnabled(false);
        if (xtime.Get_XTime() == 6) xtime.Advance();
    };
    OnLoad = [this] { log("Load " + Drill()->MenuCaption()); };
    OnQueryUnload = [this](int16_t&, int16_t) { log("QueryUnload"); };
}

int32_t RecordingDrill::LoadPoints() {
    log("LoadPoints");
    scores.Initialize(Drill()->DrillId());
    // The caller gets the value the test set, whatever Initialize returned.
    return points_result;
}

void RecordingDrill::ConfigureDrill() {
    log("ConfigureDrill");
}

void RecordingDrill::ConfigureDrill(bool starting) {
    log(std::string("ConfigureDrill ") + (starting ? "True" : "False"));
    // Must come first: the menu caption is taken from the configuration, and the window's caption
    // from the menu caption.
    config.Configure(*Drill(), starting);
    Drill()->SetMenuCaption(config.Get_DrillCaption());
    SetCaption(Drill()->MenuCaption());
}

void RecordingDrill::QuitNow() {
    log("QuitNow");
}

std::optional<int32_t> RecordingDrill::StartQTime() {
    log("StartQTime");
    kQuestionTimer.SetEnabled(true);
    return 0;
}

std::optional<int32_t> RecordingDrill::StartATime() {
    log("StartATime");
    // Raised before the timer starts, so the failed step leaves no answer timer running.
    if (fail_in_start_answer) kernel::Raise(5, "fTestDrill", "Invalid procedure call or argument");
    kAnswerTimer.SetEnabled(true);
    return 0;
}

std::optional<int32_t> RecordingDrill::EndATime() {
    xtime.Let_XTime(4);
    log("EndATime");
    ++items;
    // Lets a test pause in the middle of a step, with the state already at 4 and the item counted.
    if (pause_in_end_answer) Pause();
    return 1;
}

std::optional<int32_t> RecordingDrill::StartRtime() {
    xtime.Let_XTime(5);
    log("StartRtime");
    // A right answer needs no review and returns 1; a missed one returns 0 and stays until Resume.
    if (!missed) return 1;
    kPauseButton.SetCaption("Resume"); // the review waits for Resume
    return 0;
}

std::optional<int32_t> RecordingDrill::EndRtime() {
    xtime.Let_XTime(6);
    log("EndRtime");
    kDelayTimer.SetEnabled(true);
    return 0;
}

// Sets missed before advancing because StartRtime reads it to choose between going on and waiting.
// The timer is stopped first so that it cannot time out an item already answered.
void RecordingDrill::Answer(bool r) {
    missed = !r;
    if (r) ++right;
    kAnswerTimer.SetEnabled(false);
    if (xtime.Get_XTime() == 3) xtime.Advance();
}

void RecordingDrill::Pause() {
    log("Pause");
    // Stops all three, so it need not know which step is being timed.
    for (ui::Timer* t : {&kQuestionTimer, &kAnswerTimer, &kDelayTimer})
        t->SetEnabled(false);
    xtime.RequestPause();
    kPauseButton.SetCaption("Resume");
}

void RecordingDrill::Resume() {
    log("Resume");
    kPauseButton.SetCaption("Pause");
    missed = false;
    // Goes on from the review state wherever the pause came. With missed cleared above, the item
    // is not held for review again.
    xtime.Let_XTime(5);
    xtime.Advance();
}

drills::DrillProgram TestProgram(std::vector<std::string>& log, RecordingDrill*& last) {
    drills::DrillProgram p;
    p.Name = "drilltest";
    p.FrameTitle = " Test Drills ";
    p.SplashCaption = "Test Drills";
    p.TraceName = "tdrl";
    p.AppIntroId = "tsapp";
    p.LockedPrefixes = {"tsb", "tsg"};
    p.CountAboveNine = 3;
    // Holds the caller's log and last by reference, so both must outlive the program and its
    // factories. The pointer put in last does not own the window; it names the newest one and is
    // valid only while that window lives.
    auto make = [&log, &last] {
        auto w = std::make_shared<RecordingDrill>(log);
        last = w.get();
        return std::shared_ptr<drills::DrillWindow>(w);
    };
    auto basic = [make](std::string id, std::string caption, int32_t help) {
        // Copies everything it uses, since the drill is made long after basic has returned. For
        // "tsb1" the constants begin "ctsb1", "tsb1", "tsb1", "Basics - Move Representation".
        return [=] {
            drills::DrillConstants c{"c" + id,      id,  id, "Basics - " + caption, caption,
                                     "Basic Drill", help};
            return std::make_shared<drills::cbasicdrill>(c, make);
        };
    };
    drills::DrillCatalogue cat;
    cat.Setup = [make] {
        drills::DrillConstants c{"ctss01",
                                 "tss01",
                                 "tss01",
                                 "Setup",
                                 "Format drill area",
                                 "Setup",
                                 20000,
                                 drills::DrillConstants::Configure::None,
                                 false,
                                 true};
        return std::make_shared<drills::cbasicdrill>(c, make);
    };
    cat.Basic = {basic("tsb1", "Move Representation", 21100), basic("tsb2", "Timers", 21200)};
    cat.Configurable = [make] {
        drills::DrillConstants c{
            "ctsgx", "tsgx", "tsgx", "Configurable Drill", "", "Configurable Drill", 21900};
        return std::make_shared<drills::cconfigdrill>(c, make);
    };
    p.MakeFrame = [cat] { return std::make_unique<drills::fMDI>(cat); };
    return p;
}

void DrillFixture::SetUp() {
    ui::StartApp();
    // An array and not a pointer to a literal, because mkdtemp writes the unique name into it.
    // Each test gets its own folder.
    char tmpl[] = "/tmp/drilltest_XXXXXX";
    folder = mkdtemp(tmpl);
    Globals::AppFolder = folder;
    Globals::IniFile = folder + "/drilltest.ini";
    frame::EndProgram = [this] { ++ended; };
    frame::cdebug::ShowCrash = [this](const frame::CrashReport& r) {
        ++crashes;
        crash_texts.push_back(r.ErrModule + "." + r.Routine + ": " + r.ErrorText);
    };
    // Set here because open_frame asks the current program for its frame.
    drills::DrillProgram p = TestProgram(log, window);
    drills::SetProgram(p);
    drills::ScoreHistory::Today = [] { return kernel::vb::DateSerial(2026, 12, 31); };
}

void DrillFixture::TearDown() {
    drills::CloseMainFrame();
    if (drills::MainFrame()) drills::SetMainFrame(nullptr);
    // Walks a copy, as unloading a form can change the list itself.
    for (ui::Form* f : std::vector<ui::Form*>(ui::Forms()))
        f->Unload();
    // Queued events run while the frames still exist; only then are the frames destroyed, and the
    // events that causes are run before the hooks are put back.
    ui::DoEvents();
    frames_.clear();
    ui::DoEvents();
    frame::EndProgram = [] { ui::End(); };
    drills::ScoreHistory::Today = [] { return kernel::vb::Date(); };
    std::error_code ec;
    // With an error code a failed removal does not throw out of TearDown.
    std::filesystem::remove_all(folder, ec);
}

// frames_ takes ownership and keeps the frame until TearDown, so the reference stays valid for the
// whole test. The cast relies on TestProgram's MakeFrame, which makes an fMDI. The frame is
// registered as the main one before it is shown.
drills::fMDI& DrillFixture::open_frame() {
    auto frame = drills::Program().MakeFrame();
    auto* f = static_cast<drills::fMDI*>(frame.release());
    frames_.emplace_back(f);
    drills::SetMainFrame(f);
    f->Show();
    return *f;
}

void DrillFixture::write_intro(const std::string& file, const std::string& text) {
    // Binary mode keeps line ends as given, and an empty text still creates the file.
    std::ofstream(folder + "/" + file + ".txt", std::ios::binary) << text;
}

std::string DrillFixture::ini(const std::string& section, const std::string& key) {
    // A missing key reads as an empty string, the same as an empty value.
    return BGenUtil::IniRead(section, key, "");
}

} // namespace drilltest
