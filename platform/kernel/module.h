// The running program and the modules (executable, shared libraries) of the process.
#pragma once

#include <string>
#include <vector>

namespace kernel {

// Full path of the executable.
std::string ExePath();

// The executable's folder, without a trailing "/".
std::string ProgramFolder();

// The executable's file name without its extension.
std::string ExeName();

// Full path of the shared library or executable that holds the address; the executable
// for nullptr; empty when the address lies in no module.
std::string ModuleFileName(const void* addressInModule);

// Records the arguments of the program; each program's main calls it first.
void SetCommandLine(int argc, const char* const* argv);

// The command line after the program name, rebuilt from the recorded arguments: joined by
// one blank; an argument with a blank or tab (or an empty one) is put in double quotes
// unless it holds a double quote itself, which means the quotes came through as typed.
std::string CommandLine();
// The recorded arguments after the program name, each as it was given.
std::vector<std::string> CommandArguments();

} // namespace kernel
