// The board statics of the coordinate drill program and its square-name reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace squarequiz::BStatic {

struct Statics {
    float TwipsPerPixelX = 15, TwipsPerPixelY = 15;
    std::string QuoteChar = "\"";
    std::string LineBreak = "\r\n";
    int32_t EmptySquare = 32;
    std::array<std::string, 65> SquareNames; // 1 "a1" ... 64 "h8"; 0 unused
};

const Statics& Get();
void InitGlobals();
// The board index (a1 = 0 ... h8 = 63) of a square name, -1 for any other text. Blanks
// are not stripped: " e4" and "e4 " are no square names.
int32_t ANSquareIndex(const std::string& name);

} // namespace squarequiz::BStatic
