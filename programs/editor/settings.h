// Settings of the editor's INI file read as numbers and Booleans, as the program writes
// them: a number as decimal text (its leading number counts), a Boolean as True, False or
// a number. Anything else gives the default.
#pragma once

#include <cstdint>
#include <string>

namespace editor {

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def);
float ReadSingle(const std::string& section, const std::string& key, float def);
bool ReadBool(const std::string& section, const std::string& key, bool def);

} // namespace editor
