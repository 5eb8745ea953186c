/*
 * Arms, stops and checks the four phase timers; a timer's place in the list QS, AD, AS, QD gives
 * the phase it ends.
 */
#include "drills/framework/phasetimers.h"

#include <algorithm>
#include <limits>

namespace drills {

void PhaseTimers::Wire(const std::function<void(ui::Timer&, int32_t, bool)>& tick) const {
    int32_t phase = 0;
    for (ui::Timer* t : {&QS, &AD, &AS, &QD}) {
        ++phase;
        // Captures the timer's address and a copy of tick, so the timers must outlive their
        // handlers but this struct need not.
        t->OnTimer = [t, phase, tick] { tick(*t, phase, phase != 4); };
    }
}

void PhaseTimers::Start(ui::Timer& timer, int32_t seconds) {
    // At least a second, and no more than the milliseconds a 32-bit interval holds.
    timer.SetInterval(std::clamp(seconds, 1, std::numeric_limits<int32_t>::max() / 1000) * 1000);
    timer.SetEnabled(true);
}

void PhaseTimers::StopAll() const {
    for (ui::Timer* t : {&QS, &AD, &AS, &QD}) {
        t->SetInterval(0);
        t->SetEnabled(false);
    }
}

bool PhaseTimers::Due(const ui::Timer& timer, int32_t phase, int32_t now) {
    // A tick that arrives after StopAll fails the first two tests.
    return timer.Enabled() && timer.Interval() > 0 && now == phase;
}

} // namespace drills
