// The start procedure of the coordinate drill program and its description for the drill
// framework.
#pragma once

#include "drills/framework/drillprogram.h"
#include "drills/squarequiz/descriptors.h"

namespace squarequiz {

class fMDI;

drills::DrillProgram Program();
// The windows of the program's drills.
DrillWindows Windows();
// The start-up: globals, statics, splash, tracing, the frame, the version notice and the
// welcome text; a failure shows the start-up error box with the step reached.
void Main();
// Makes the program's frame (not shown yet); Frame gives it, CloseFrame releases it.
void OpenFrame();
fMDI* Frame();
void CloseFrame();
// The program: the start-up, then the frame's events until it closes.
int Run(int argc, char** argv);

} // namespace squarequiz
