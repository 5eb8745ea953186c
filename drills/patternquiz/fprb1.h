// The Matching Shapes drill: a shape alone in the question square, then the answer array
// in which the user clicks the same shape; no timers, no score, no review.
#pragma once

#include "drills/patternquiz/drillcounts.h"
#include "drills/patternquiz/shapewindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"

namespace patternquiz {

class fprb1 : public ShapeWindow {
public:
    fprb1();
    void MDITerminate() override;

    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> EndQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override { return 1; }
    std::optional<int32_t> EndRtime() override { return 1; }

    ui::Frame kDrillFrame{*this, "kDrillFrame"};
    ui::CommandButton kAdvanceButton{kDrillFrame, "kAdvanceButton"};
    ui::CommandButton kQuitButton{kDrillFrame, "kQuitButton"};
    DrillCounts counts{kDrillFrame};

protected:
    bool can_exit_in(int32_t) const override { return true; }
    void kSquare_Click(int16_t index) override;

private:
    void Form_Load();
    void Form_Resize();
    void drill_setup();
    void kAdvanceButton_Click();
    void save_and_quit();
};

} // namespace patternquiz
