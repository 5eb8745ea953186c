// Chess-font man strings: the character of the font that draws each man, in the man
// order "KQRBNPkqrbnp". A configured string may write a character as "((", a number from
// 0 to 255, "))".
#pragma once

#include <string>

inline constexpr const char* kManOrder = "KQRBNPkqrbnp";

// The font character of a man letter (blanks at both ends ignored, first character only),
// or "" for a letter that is no man or lies beyond the end of the font string.
std::string FontCharacterOf(const std::string& man, const std::string& fontString);

// Turns the "((n))" codes of a configured font string into their characters; a code
// outside 0..255 gives a blank, an unreadable one character 20.
std::string TranslateFontString(const std::string& configured);
