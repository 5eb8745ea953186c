// The start procedure of the pattern drill program and the program's description for the
// drill framework.
#pragma once

#include "drills/framework/drillprogram.h"

namespace patternquiz {

drills::DrillProgram Program();
// The program: the start-up, then the frame's events until it closes.
int Main(int argc, char** argv);

} // namespace patternquiz
