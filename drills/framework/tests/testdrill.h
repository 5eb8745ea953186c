// A drill program for the framework's tests: a recording drill window with the phase
// methods of a timed drill with review, and a frame of the notation drills' shape.
#pragma once

#include "drills/framework/cbasicdrill.h"
#include "drills/framework/cconfigdrill.h"
#include "drills/framework/cxtime.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillwindow.h"
#include "drills/framework/fcth.h"
#include "drills/framework/fgncf.h"
#include "drills/framework/standardframe.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/commandbutton.h"
#include "ui/timer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace drilltest {

// Records every call the framework makes; its phases follow the timed drills with review.
class RecordingDrill : public drills::DrillWindow {
public:
    explicit RecordingDrill(std::vector<std::string>& log);

    int32_t LoadPoints() override;
    void ConfigureDrill() override;
    void ConfigureDrill(bool starting) override;
    void QuitNow() override;
    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override;
    std::optional<int32_t> EndRtime() override;

    // The user's answer of the current item: true right, false missed.
    void Answer(bool right);
    void Pause();
    void Resume();

    ui::CommandButton kAdvanceButton{*this, "kAdvanceButton"};
    ui::CommandButton kPauseButton{*this, "kPauseButton"};
    ui::CommandButton kQuitButton{*this, "kQuitButton"};
    ui::Timer kQuestionTimer{*this, "kQuestionTimer"};
    ui::Timer kAnswerTimer{*this, "kAnswerTimer"};
    ui::Timer kDelayTimer{*this, "kDelayTimer"};

    drills::cxtime xtime;
    drills::fcth scores;
    drills::fgncf config;
    int32_t points_result = 0;
    bool missed = false; // the last item was missed: it is reviewed
    bool pause_in_end_answer = false;
    bool fail_in_start_answer = false;
    int32_t items = 0, right = 0;

private:
    void log(const std::string& s) { log_.push_back(s); }
    std::vector<std::string>& log_;
};

// A notation-like program: setup "tss01", basics "tsb1" and "tsb2", configurable "tsgx".
drills::DrillProgram TestProgram(std::vector<std::string>& log, RecordingDrill*& last);

// Each case works in a folder of its own, with scripted prompts and no real program end.
class DrillFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the frame as start-up does (without the splash and the notices).
    drills::fMDI& open_frame();
    void write_intro(const std::string& file, const std::string& text);
    std::string ini(const std::string& section, const std::string& key);

    std::string folder;
    std::vector<std::string> log;
    RecordingDrill* window = nullptr;
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    int ended = 0, crashes = 0;
    std::vector<std::string> crash_texts;
    std::vector<std::unique_ptr<drills::DrillFrame>> frames_;
};

} // namespace drilltest
