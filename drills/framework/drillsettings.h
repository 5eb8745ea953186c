// Drill settings as the drill programs store them: Booleans as "True"/"False" (or a
// number), whole numbers in decimal, in the program's settings file.
#pragma once

#include <cstdint>
#include <string>

namespace drills {

// "True" or "False" in any letter case, or a number (0 is false); anything else, a
// missing key or an empty value gives the default.
bool ReadBool(const std::string& section, const std::string& key, bool def);
// A whole number; a value that is no number raises error 13 "Type mismatch".
int32_t ReadLong(const std::string& section, const std::string& key, int32_t def);
// The same conversions on a text already read.
bool BoolFromText(const std::string& text, bool def);
int32_t LongFromText(const std::string& text);

} // namespace drills
