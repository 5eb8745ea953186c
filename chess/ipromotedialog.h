// The promotion picker, shown modally by the control when a pawn reaches the last rank.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

class ipromotedialog {
public:
    virtual ~ipromotedialog() = default;
    // The chess font the four men are drawn in.
    virtual void SetChessFont(const std::string& fontName) = 0;
    virtual void SetLeftAndTop(int32_t left, int32_t top) = 0;
    // The letter of the man picked: "Q", "R", "B" or "N"; empty when none was picked.
    virtual std::string AskWhitePiece(bool alwaysOnTop) = 0;
    // The same for Black: "q", "r", "b" or "n"; empty when none was picked.
    virtual std::string AskBlackPiece(bool alwaysOnTop) = 0;
};

} // namespace chess
