// Values every program keeps for its whole run. Its start-up fills them before anything
// else runs; the utilities and the program frame read them.
#pragma once

#include <cstdint>
#include <string>

namespace Globals {

inline std::string AppFolder; // the program folder, no trailing "/"
inline std::string IniFile;   // full path of the program's own settings file
inline float TwipsPerPixelX = 15;
inline float TwipsPerPixelY = 15;
inline std::string QuoteChar = "\"";
inline int32_t TraceLevel = 0;
inline bool TraceOn = false;
inline bool AlwaysOnTop = false; // set by the main window from its settings

// The editor's command line.
inline std::string CommandFile;
inline int32_t CommandChapter = 0;
inline int32_t CommandGame = 0;
inline int32_t CommandGameLine = 0;
inline std::string CommandMove;

} // namespace Globals
