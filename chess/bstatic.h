// Square numbers and names, man codes, colours and board images: the board constants and
// square arithmetic of the whole chess model.
//
// Square index: file + 8 * (rank - 1), a1 = 1, h1 = 8, a2 = 9, h8 = 64. Square name: file
// letter and rank digit, lower case ("e4"). Man code: the character code of a man letter
// ("KQRBNP" White, "kqrbnp" Black), 32 for an empty square. Board image: 64 characters, the
// man letter or a blank of squares 1 to 64.
#pragma once

#include "chess/boardarray.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace common {
class cdebug;
}

namespace chess {

enum enumWBColor : int32_t {
    pqxwbcNone = 0,
    pqxwbcEither = 0,
    pqxwbcNumber = 0,
    pqxwbcWhite = 1,
    pqxwbcBlack = 2,
};

namespace BStatic {

// A square given as a name or as a number; monostate is the Null value.
using SquareValue = std::variant<std::monostate, std::string, int32_t, double>;

// Module statics, written by InitStatic (and valid before it, with the same values).
extern std::array<std::string, 65> SquareNames; // 1..64: "a1", "b1" .. "h8"
extern int32_t EmptySquareCode;                 // 32
extern float TwipsPerPixelX;
extern float TwipsPerPixelY;
extern std::string QuoteChar; // the double quote
extern std::string CrLf;
// The tracer the traced operations report to; nullptr: the chess model's (ChessTracer).
extern common::cdebug* Tracer;

// Sets the statics; the control passes the screen's twips per pixel.
void InitStatic(float twipsPerPixelX = 15.0f, float twipsPerPixelY = 15.0f);
int32_t RunTest();

// 1 for the codes of "B".."R", 2 for "b".."r", 0 otherwise.
inline int32_t ManColorFromCode(int32_t code) {
    if (code >= 66 && code <= 82) return pqxwbcWhite;
    if (code >= 98 && code <= 114) return pqxwbcBlack;
    return pqxwbcNone;
}
// 2 for 1, 1 for 2, 0 for anything else.
inline int32_t OtherColor(int32_t color) {
    if (color == pqxwbcWhite) return pqxwbcBlack;
    if (color == pqxwbcBlack) return pqxwbcWhite;
    return pqxwbcNone;
}
// to takes text, or "-" for none (how an absent e.p. square or set of rights is written).
inline void AssignOrDash(std::string& to, const std::string& text) {
    if (!text.empty())
        to = text;
    else if (to.size() != 1 || to[0] != '-')
        to.assign(1, '-');
}

// The characters of the codes 1 to 64. An array without elements 1..64 raises error 9, a
// code outside 0..255 error 5.
std::string BoardArrayToImage(std::span<const int32_t> manArray);
// The codes of characters 1 to 64; a shorter image raises error 5.
BoardArray ImageToBoardArray(const std::string& image);
// The same written over men, without making an array.
void ImageToMen(const std::string& image, std::array<int32_t, kBoardArraySize>& men);

// file + 8 * (rank - 1) when that lies in 1..64, else 0 (FileRankAN: two blanks).
int32_t FileRankIndex(int32_t file, int32_t rank);
std::string FileRankAN(int32_t file, int32_t rank);

// File and rank of a name, untested ("Z9" gives 26 and 9); an empty name raises error 5.
void ANFileRank(const std::string& name, int32_t& file, int32_t& rank);
int32_t ANFile(const std::string& name);
int32_t ANRank(const std::string& name);

// 1..64 for a text of exactly two characters naming a square (file letter in either case),
// else -1; blanks around the name are not trimmed.
int32_t ANSquareIndex(const std::string& name);
// The same, untraced for a name as written ("e4").
inline int32_t SquareIndex(const std::string& name) {
    if (name.size() == 2 && name[0] >= 'a' && name[0] <= 'h' && name[1] >= '1' && name[1] <= '8')
        return (name[0] - 'a') + 8 * (name[1] - '0') - 7;
    return ANSquareIndex(name);
}
// The name of a square index 1..64; other indexes give the empty text.
std::string SquareAN(int32_t index);

// The square as index and name; index -1 and the empty name when it is no square. A number
// is rounded half to even. A Null or a number outside the 32-bit range is reported and
// leaves index and name as passed.
void GetSquareIndexAndAN(const SquareValue& square, int32_t& index, std::string& name);
bool ValidSquare(const SquareValue& square);

// True for an empty text or exactly one of "KQRBNPkqrbnp", blanks around it ignored.
bool IsValidMan(const std::string& man);

// Compare two names by rank digit, by file letter (case ignored), or test a diagonal.
// An empty name raises error 5.
bool SameRank(const std::string& a, const std::string& b);
bool SameFile(const std::string& a, const std::string& b);
bool SameDiagonal(const std::string& a, const std::string& b);

} // namespace BStatic
} // namespace chess
