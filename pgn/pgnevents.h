// The loader's yield to pending window events. The hosting control sets the pump (the
// window layer's DoEvents); without one a yield does nothing. Tests set a pump that acts
// while a load runs (a cancel, a second load).
#pragma once

#include <functional>

namespace pgn {

void SetEventPump(std::function<void()> pump);
// Runs the pump once, when there is one.
void DoEvents();

} // namespace pgn
