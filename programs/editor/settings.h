// Settings of the editor's INI file read as numbers and Booleans by the suite's one rule
// (common/settingnumbers.h): a word, an empty value or a number outside the range gives
// the default.
#pragma once

#include "common/settingnumbers.h"

#include <cstdint>
#include <string>

namespace editor {

int32_t ReadLong(const std::string& section, const std::string& key, int32_t def,
                 int32_t low = std::numeric_limits<int32_t>::min(),
                 int32_t high = std::numeric_limits<int32_t>::max());
float ReadSingle(const std::string& section, const std::string& key, float def,
                 float low = -3.0e38f, float high = 3.0e38f);
bool ReadBool(const std::string& section, const std::string& key, bool def);
// A man or font size in points, from 1 to BGenUtil::kMostPointSize.
int32_t ReadPointSize(const std::string& section, const std::string& key, int32_t def);
// A width or a place in twips, from 0 to the screen's width.
int32_t ReadTwips(const std::string& section, const std::string& key, int32_t def);

} // namespace editor
