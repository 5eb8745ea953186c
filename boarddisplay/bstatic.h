// Square names and chess-font characters of the board programs: display square indexes
// 0 to 63 (a1 0, h1 7, a2 8, h8 63), man letters "KQRBNPkqrbnp", and the program's
// chess-font settings that the squares and captured-men labels draw with.
#pragma once

#include <cstdint>
#include <string>

namespace boarddisplay {

// A square given either by its index (a number) or by its name (a text). A text is always
// read as a name: the text "28" is no square.
class SquareId {
public:
    SquareId(int32_t index) : number_(index) {}
    SquareId(double index) : number_(index) {}
    SquareId(const std::string& name) : text_(name), is_text_(true) {}
    SquareId(const char* name) : text_(name), is_text_(true) {}

    bool IsText() const { return is_text_; }
    const std::string& Text() const { return text_; }
    double Number() const { return number_; }

private:
    double number_ = 0;
    std::string text_;
    bool is_text_ = false;
};

namespace BStatic {

// The program chess-font name and man string (12 characters in the order "KQRBNPkqrbnp").
// Set once at start-up, before any board is bound; empty until then.
inline std::string ChessFontName;
inline std::string ChessFontString;

// Sets both from the chess-font table's face and man string; a face that is not installed
// falls back to "Courier New" with the men's own letters "KQRBNPkqrbnp".
void SetProgramChessFont(const std::string& fontName, const std::string& manString);

inline constexpr int32_t kWhite = 1;
inline constexpr int32_t kBlack = 2;

// Index -1 and an empty name when the value names no square.
void GetSquareIndexAndAN(const SquareId& square, int32_t& index, std::string& name);
bool ValidSquare(const SquareId& square);
// An empty (or blank) text or one of the twelve man letters.
bool IsValidMan(const std::string& man);
// 0 to 63, or -1; the file letter may be upper case.
int32_t ANSquareIndex(const std::string& name);
// "a1" for 0 ... "h8" for 63.
std::string SquareAN(int32_t index);
// The man's character in the program chess-font man string: a blank for an empty square
// or a letter that is no man, the empty text while the string is too short.
std::string ChessFontCharacter(const std::string& man);
// 1 gives 2, 2 gives 1, anything else 0.
int32_t OppositeColor(int32_t color);

} // namespace BStatic
} // namespace boarddisplay
