// The start procedure of a drill program: program-wide values, the program's own objects
// and statics, the splash window, tracing, the frame, the version notice, the chess-font
// test and the welcome introduction. A failure shows the start-up error box and ends.
#pragma once

#include "drills/framework/drillprogram.h"

namespace drills {

// Runs the start-up; returns with the frame open (MainFrame), or after the error box.
void Main(const DrillProgram& program);
// The splash window with the program's caption; nothing in a development build.
void ShowSplash();
// Releases the frame (tests, and a program after its event loop).
void CloseMainFrame();
// A drill program's run: the window layer for the command line with the screen's prompts,
// the native stores when it needs them (NeedsStores), the start-up (Main), the event loop
// until the program ends, then the frame released. The program's exit code.
int Run(int argc, char** argv, const DrillProgram& program);

} // namespace drills
