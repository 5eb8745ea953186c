// The library's start: its native stores checked, the program-wide values, the splash window,
// tracing, the main window, the one-time notices, then the restored view; then the event loop.
#pragma once

namespace hoardex {

class fMain;

// The exit code when a native store of the folder is missing or damaged.
inline constexpr int kStoresMissing = 1;

void Main(fMain& window);
int Start(int argc, char** argv);

} // namespace hoardex
