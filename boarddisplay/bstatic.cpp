/*
 * Converts squares between index and name, checks man letters and maps a man to its chess-font
 * character. GetSquareIndexAndAN takes either form of a SquareId and fills both results, using
 * ANSquareIndex for texts and SquareAN for numbers. The font settings are shared by the program:
 * until SetProgramChessFont has run, ChessFontCharacter gives only blanks or empty texts.
 */
#include "boarddisplay/bstatic.h"

#include "common/fontstring.h"
#include "kernel/vbruntime.h"
#include "ui/font.h"

#include <cmath>

namespace boarddisplay::BStatic {

void SetProgramChessFont(const std::string& fontName, const std::string& manString) {
    bool installed = ui::FontExists(fontName);
    ChessFontName = installed ? fontName : "Courier New";
    ChessFontString = installed ? manString : kManOrder;
}

void GetSquareIndexAndAN(const SquareId& square, int32_t& index, std::string& name) {
    index = -1;
    name.clear();
    if (square.IsText()) {
        std::string t = kernel::vb::Trim(square.Text());
        if (t.size() == 2) t = kernel::vb::LCase(t);
        if (t.size() == 2 && t[0] >= 'a' && t[0] <= 'h' && t[1] >= '1' && t[1] <= '8') {
            // The untrimmed text decides: a name with blanks around it is refused below.
            std::string lower = kernel::vb::LCase(square.Text());
            index = ANSquareIndex(lower);
            if (index >= 0) name = lower;
        }
        return;
    }
    double n = square.Number();
    // A NaN would pass both range tests below, as its comparisons are false, and then reach the
    // integer cast.
    if (!std::isfinite(n)) return;
    // Halves go to the even neighbour: 62.5 gives 62, while 63.5 gives 64 and is refused.
    double whole = kernel::vb::RoundHalfEven(n);
    if (whole < 0 || whole > 63) return;
    index = static_cast<int32_t>(whole);
    name = SquareAN(index);
}

bool ValidSquare(const SquareId& square) {
    int32_t index;
    std::string name;
    GetSquareIndexAndAN(square, index, name);
    return index >= 0 && index <= 63;
}

bool IsValidMan(const std::string& man) {
    std::string t = kernel::vb::Trim(man);
    if (t.empty()) return true;
    return t.size() == 1 && std::string(kManOrder).find(t[0]) != std::string::npos;
}

int32_t ANSquareIndex(const std::string& name) {
    if (kernel::vb::Trim(name).size() != 2 || name.size() < 2) return -1;
    char file = kernel::vb::LowerChar(name.front());
    if (file < 'a' || file > 'h') return -1;
    char last = name.back();
    int32_t rank = last >= '0' && last <= '9' ? last - '0' : 0;
    if (rank < 1 || rank > 8) return -1;
    // For "E4" the file gives 4 and the rank 3 * 8, so the index is 28.
    return (file - 'a') + (rank - 1) * 8;
}

std::string SquareAN(int32_t index) {
    return std::string(1, static_cast<char>('a' + index % 8)) + std::to_string(index / 8 + 1);
}

std::string ChessFontCharacter(const std::string& man) {
    // The blank test comes first because front() needs a text that is not empty.
    char letter = kernel::vb::Trim(man).empty() ? ' ' : man.front();
    size_t p = std::string(kManOrder).find(letter);
    if (letter == ' ' || p == std::string::npos) return " ";
    // 'k' stands at position 6, so a string of 6 characters or fewer has nothing for it.
    if (ChessFontString.size() <= p) return "";
    return std::string(1, ChessFontString[p]);
}

int32_t OppositeColor(int32_t color) {
    return color == kWhite ? kBlack : color == kBlack ? kWhite : 0;
}

} // namespace boarddisplay::BStatic
