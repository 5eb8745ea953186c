// The viewer's start: the program-wide values, the splash window, tracing, the file named
// on the command line, the main window and the chess-font test; then the event loop until
// the window closes.
#pragma once

#include <string>

namespace gamelens {

class fMain;

// The file a command line names: the trimmed line, or the text between its first two
// double quotes (what follows the closing quote is ignored); a lone quote stays part of
// the name. Empty when the result names no existing, non-empty file.
std::string CommandLineFile(const std::string& commandLine);
// Reads the process command line into the program-wide command-line file.
void do_command();
// The start-up steps with the main window; a failure shows the start-up error box.
void Main(fMain& window);
int Start(int argc, char** argv);

} // namespace gamelens
