// The scan utility's start procedure and the program around it.
#pragma once

#include <memory>

namespace diagram {
class fDiagram;
}

namespace gamesieve {

class fPgn;
class ffilter;
class fMain;

// The program's windows, made by the start procedure and living until the program ends.
struct Windows {
    Windows();
    ~Windows();
    std::unique_ptr<fPgn> Pgn;
    std::unique_ptr<diagram::fDiagram> Diagram;
    std::unique_ptr<ffilter> Filter;
    std::unique_ptr<fMain> Main;
};

// Start-up in order: the program-wide settings, the splash window, tracing, the hidden
// game host, the "Board Position" window and the filter dialog, then the main window and
// the version notice. A failure shows the start-up error box and ends the program.
void Main(Windows& windows);

// The program: start-up, then the main window's events until it closes.
int Start(int argc, char** argv);

} // namespace gamesieve
