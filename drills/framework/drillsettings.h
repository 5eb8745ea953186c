// Drill settings as the drill programs store them: Booleans as "True"/"False" (or a
// number), whole numbers in decimal, in the program's settings file. They are read by the
// suite's one rule (common/settingnumbers.h): a word, an empty value or a number outside
// the range gives the default.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace drills {

bool ReadBool(const std::string& section, const std::string& key, bool def);
int32_t ReadLong(const std::string& section, const std::string& key, int32_t def,
                 int32_t low = std::numeric_limits<int32_t>::min(),
                 int32_t high = std::numeric_limits<int32_t>::max());
// The same conversions on a text already read.
bool BoolFromText(const std::string& text, bool def);
int32_t LongFromText(const std::string& text, int32_t def,
                     int32_t low = std::numeric_limits<int32_t>::min(),
                     int32_t high = std::numeric_limits<int32_t>::max());

} // namespace drills
