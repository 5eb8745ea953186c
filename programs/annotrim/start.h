// The finisher's start procedure and the program around it.
#pragma once

namespace annotrim {

class fMain;

// Start-up in order: the program-wide settings ("annotrim.ini"), the splash window, the
// trace writer (never switched on), the main window, the version notice. A failure shows
// the start-up error box and ends the program.
void Main(fMain& window);

// The program: start-up, then the window's events until it closes.
int Start(int argc, char** argv);

} // namespace annotrim
