// Settings read as numbers and Booleans, one rule for every program: a number counts as
// the number its text begins with (blanks, a sign, digits or a point, as Val reads it); a
// Boolean is True, False (any letter case) or a number, non-zero being true. A word, an
// empty value, a number far below zero or one outside the range the caller allows gives the
// default, so that no settings file can stop or stall a program.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace BGenUtil {

// The largest point size a setting gives a font or the chess men: a board of bigger men
// fits no screen.
inline constexpr int32_t kMostPointSize = 72;

// The lowest number a setting holds: one below it (below every Long) is read as no number,
// as one beyond a double's range is.
inline constexpr double kLowestSettingNumber = -2147483648.0;

// The number the text begins with; nullopt when it begins with none, or with one beyond a
// double's range or below kLowestSettingNumber.
std::optional<double> SettingNumber(const std::string& text);
int32_t SettingLong(const std::string& text, int32_t def,
                    int32_t low = std::numeric_limits<int32_t>::min(),
                    int32_t high = std::numeric_limits<int32_t>::max());
float SettingSingle(const std::string& text, float def, float low = -3.0e38f, float high = 3.0e38f);
bool SettingBool(const std::string& text, bool def);

// The same on a key of the program's settings file.
int32_t IniReadLong(const std::string& section, const std::string& key, int32_t def,
                    int32_t low = std::numeric_limits<int32_t>::min(),
                    int32_t high = std::numeric_limits<int32_t>::max());
float IniReadSingle(const std::string& section, const std::string& key, float def,
                    float low = -3.0e38f, float high = 3.0e38f);
bool IniReadBool(const std::string& section, const std::string& key, bool def);

} // namespace BGenUtil
