// The start program of a program of the folder: it links the kernel and the window core
// alone, so it starts whatever else is missing, and opens the program's body from its own
// folder. A body, or a library of the folder that the body needs, that is missing or damaged
// is named in the error box of the platform (53 "File not found", 48 "Error in loading DLL",
// 453 for a body without its entry) instead of the loader's line or a fault.
#pragma once

#include <string>

namespace frame {

// The start program's exit code when the body could not be started.
inline constexpr int kBodyNotStarted = 1;

// Opens the body (its file name in the program folder), which must be there and whole, as
// must every library of the folder it needs, and returns what its entry returns for the
// command line; else shows the error box in the program's title and returns
// kBodyNotStarted once the box is closed.
int StartBody(int argc, char** argv, const std::string& body);

} // namespace frame
