// The editor's command line: a file name in double quotes, then, each after a comma, up
// to three numbers (chapter, game, game line) and a word (the move, such as "W15"); or an
// unquoted text, which is the file name and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// The same from the program's arguments: with two or more, each is one part (file, chapter,
// game, game line, move), so that any file name is taken as it is; one that names an
// existing file is that file; else the one argument is read as a command line.
CommandLineValues ParseCommandArguments(const std::vector<std::string>& args);
// Whether path names a plain file of 0 bytes (there, but holding nothing to open).
bool IsEmptyFile(const std::string& path);

} // namespace frame
