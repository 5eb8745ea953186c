// Windows-1252 (one byte a character) and UTF-8, the two encodings a text of the suite can
// be in (see textcode.h); the screen and file paths use UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// Windows-1252 bytes to UTF-8. The five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 controls of the same number, so every byte survives a round trip.
std::string AnsiToUtf8(std::string_view ansi);

// UTF-8 to Windows-1252; a character the code page lacks (or a malformed sequence)
// becomes '?'.
std::string Utf8ToAnsi(std::string_view utf8);

} // namespace kernel
