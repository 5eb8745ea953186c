// The timed basic pattern drills: "Timers and Rotation" (fprb2) and, with the review of
// every item not answered right, "Instant Review" (fprb3). The question shape is shown
// turned or mirrored for the study time, then the answer array for the answer time.
#pragma once

#include "drills/patternquiz/timedwindow.h"

namespace patternquiz {

class fprbtimed : public TimedWindow {
public:
    // review: the window of "Instant Review" (fprb3); else "Timers and Rotation" (fprb2).
    explicit fprbtimed(bool review);
    void MDITerminate() override;

protected:
    bool do_review() const override;
    void resume_drill() override;

private:
    void Form_Load();
    void drill_setup();
    void save_and_quit();

    bool review_;
};

} // namespace patternquiz
