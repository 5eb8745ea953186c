// The phase sequencer: steps one drill window through the six phases of an item (question,
// answer and review time, each a start and an end), calling the window's phase methods in
// order until one of them answers that the window now waits.
#pragma once

#include <cstdint>
#include <string>

namespace drills {

class DrillWindow;

class cxtime {
public:
    DrillWindow* Get_DrillForm() const;
    // The window owns its sequencer: the link back is not counted.
    void Let_DrillForm(DrillWindow* window);
    // The phase that ran last; writing it chooses where the next Advance goes on.
    int32_t Get_XTime() const;
    void Let_XTime(int32_t phase);
    // Runs the phases after XTime until one returns 0; a call made while a run is in
    // progress does nothing. A run also stops at a pause asked for during it (RequestPause),
    // after a phase method that failed (the error is reported) and after a whole cycle in
    // which no phase waited.
    void Advance();
    // Asks the run in progress to stop before its next phase.
    void RequestPause() { pause_requested_ = true; }
    bool Running() const { return running_; }
    std::string Module() const { return "cxtime"; }

private:
    DrillWindow* drill_form_ = nullptr;
    int32_t xtime_ = 0;
    bool running_ = false;
    bool pause_requested_ = false;
};

} // namespace drills
