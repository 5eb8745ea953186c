// The library's start: its native stores checked, the program-wide values, the splash window,
// tracing, the main window, the one-time notices, then the restored view; then the event loop.
#pragma once

namespace hoardex {

class fMain;

void Main(fMain& window);
int Start(int argc, char** argv);

} // namespace hoardex
