// The four one-shot timers of a timed drill's phases: the question's time (QS), the delay
// before the answer (AD), the answer's time (AS) and the delay after it (QD).
#pragma once

#include "ui/timer.h"

#include <cstdint>
#include <functional>

namespace drills {

struct PhaseTimers {
    ui::Timer& QS;
    ui::Timer& AD;
    ui::Timer& AS;
    ui::Timer& QD;

    // Each timer's tick goes to tick with the phase it ends (1 to 4) and whether it ends
    // that phase only while the item is unanswered (all but QD).
    void Wire(const std::function<void(ui::Timer&, int32_t, bool)>& tick) const;
    // The timer runs once after seconds (a time below a second still leaves a moment).
    static void Start(ui::Timer& timer, int32_t seconds);
    void StopAll() const;
    // Whether the timer's tick still ends phase, the drill's phase now.
    static bool Due(const ui::Timer& timer, int32_t phase, int32_t now);
};

} // namespace drills
