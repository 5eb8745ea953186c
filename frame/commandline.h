// The editor's command line: a file name in double quotes, then, each after a comma, up
// to three numbers (chapter, game, game line) and a word (the move, such as "W15"); or an
// unquoted text, which is the file name and nothing else.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

struct CommandLineValues {
    std::string File;
    int32_t Chapter = 0;
    int32_t Game = 0;
    int32_t GameLine = 0;
    std::string Move;
};

// Never fails: a number that cannot be read (or lies beyond 32 bits) gives 0, and a quote
// that is never closed takes the rest of the line as the file name.
CommandLineValues ParseCommandLine(const std::string& commandLine);

} // namespace frame
