// A yes-or-no setting of the program's settings file: the word True or False, or a number
// (0 false, any other true); the default when the key is missing or empty.
#pragma once

#include <string>

namespace gamesieve {

bool IniBool(const std::string& section, const std::string& key, bool def);

} // namespace gamesieve
