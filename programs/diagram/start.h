// The diagram program's start procedure and the program around it.
#pragma once

namespace diagram {

class fDiagram;

// Start-up in order: the program-wide settings (and the chess-font defaults of
// "diagram.ini" on first use), the splash window, tracing, the diagram window with the
// version notice, the chess-font test. A failure shows the start-up error box and ends
// the program.
void Main(fDiagram& window);

// The program: start-up, then the diagram window's events until it closes.
int Start(int argc, char** argv);

} // namespace diagram
