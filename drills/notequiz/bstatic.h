// The notation drills' start-up values and small board helpers: the screen's twips per
// pixel and the chess font (copied once at start-up into the board display classes), the
// man's chess-font character, the other colour and square names.
#pragma once

#include <cstdint>
#include <string>

namespace notequiz::BStatic {

// Start-up step 300: the twips per pixel and the chess font of the font table.
void InitGlobals();
// The character that draws the man in the chess font (" " for no man).
std::string ChessFontCharacter(const std::string& man);
// 1 gives 2, 2 gives 1, anything else 0.
int32_t OtherColor(int32_t color);
// 0 to 63 for a square name after every blank is removed ("e 4" is e4); -1 otherwise.
int32_t ANSquareIndex(const std::string& name);
std::string SquareAN(int32_t index);

} // namespace notequiz::BStatic
