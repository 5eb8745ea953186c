// The start program of a program of the folder. It links nothing of the suite, so it starts
// whatever of the folder is missing or damaged: it opens the kernel and the window core
// itself, each checked first with every library of the folder it needs, then the
// program's body. Where the window core cannot be opened the file is named on standard
// error; a body, or a library of the folder that the body needs, that is missing or damaged
// is named in the error box of the platform (53 "File not found", 48 "Error in loading
// DLL", 453 for a body without its entry). Never the loader's line or a fault.
#pragma once

#include <string>

namespace frame {

// The start program's exit code when the body could not be started.
inline constexpr int kBodyNotStarted = 1;

// Opens the body (its file name in the program folder), which must be there and whole, as
// must every library of the folder it needs, and returns what its entry returns for the
// command line; else shows the error box in the program's title and returns
// kBodyNotStarted once the box is closed, or, without a window core to show it, names the
// file on standard error and returns kBodyNotStarted.
int StartBody(int argc, char** argv, const std::string& body);

} // namespace frame
