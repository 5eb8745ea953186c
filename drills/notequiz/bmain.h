// The start procedure of the notation drill program and the program's description for the
// drill framework.
#pragma once

#include "drills/framework/drillprogram.h"

namespace notequiz {

drills::DrillProgram Program();
// The program: the start-up, then the frame's events until it closes.
int Main(int argc, char** argv);

} // namespace notequiz
