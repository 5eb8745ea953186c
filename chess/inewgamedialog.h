// The modal "New Game" dialog that edits a line's start position through a FEN codec.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

class cfen;

class inewgamedialog {
public:
    virtual ~inewgamedialog() = default;
    // Takes its six values from the codec, shows itself modally and returns when it closes;
    // its Continue button writes the values back into the codec first.
    virtual void Edit(cfen& fen, bool alwaysOnTop) = 0;

    // The dialog's values, readable after it has closed.
    virtual int32_t Get_BoardSetup() = 0;        // 0 "Startup position", 1 "Manual setup"
    virtual int32_t Get_ColorToMove() = 0;       // 1 White, 2 Black
    virtual std::string Get_CastlingFlags() = 0; // subset of "KQkq" in that order, or "-"
    virtual std::string Get_EPSquare() = 0;      // empty, or a lower-case square name
    virtual int32_t Get_FirstMoveNumber() = 0;
    virtual int32_t Get_FiftyMoveClock() = 0;
};

} // namespace chess
