// The body of a program: everything the program is, as a shared library beside its start
// program (lib<program>_body.so). The start program opens it and calls its entry.
#pragma once

namespace frame {

// The name the start program looks the entry up by.
inline constexpr const char* kProgramBodyEntry = "orvanta_program_body";

} // namespace frame

// The program as its main was: the command line in, the program's exit code out. Each
// body defines it once.
extern "C" __attribute__((visibility("default"))) int orvanta_program_body(int argc, char** argv);
