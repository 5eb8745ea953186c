/*
 * Turns the sequencer's phase number into the matching virtual call; a number outside 1 to 6 gives
 * nullopt, the same answer as a phase the window does not override.
 */
#include "drills/framework/drillwindow.h"

namespace drills {

DrillWindow::DrillWindow(std::string name) : Form(std::move(name)) {}

std::optional<int32_t> DrillWindow::Phase(int32_t phase) {
    switch (phase) {
    case 1:
        return StartQTime();
    case 2:
        return EndQTime();
    case 3:
        return StartATime();
    case 4:
        return EndATime();
    case 5:
        return StartRtime();
    case 6:
        return EndRtime();
    default:
        return std::nullopt;
    }
}

} // namespace drills
