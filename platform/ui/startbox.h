// The window core's entry for the start program of a program of the folder. The start
// program links nothing of the suite: it opens the window core by name and looks this entry
// up, so that a body or a library of the folder it cannot open is named in a box.
#pragma once

#include <cstdint>

namespace ui {

// The name the start program looks the entry up by.
inline constexpr const char* kStartErrorEntry = "orvanta_start_error";

} // namespace ui

// The window layer for the command line with the screen's prompts, then the box of the
// run-time error (ShowRuntimeError) in the program's title; returns once it is closed.
extern "C" __attribute__((visibility("default"))) void
orvanta_start_error(int argc, char** argv, int32_t number, const char* description);
