// What the chess model needs of a game line: its board, its game, its castling rights and
// en passant square, and the facts of its start position. cgameline implements it; tests
// script it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace chess {

class CBoard;
class igame;

class igameline {
public:
    virtual ~igameline() = default;

    // The line's own board.
    virtual std::shared_ptr<CBoard> Get_Board() = 0;
    // The game that owns the line; nullptr before the line is initialised.
    virtual std::shared_ptr<igame> Get_Game() = 0;
    // True when the line is the game's current line.
    virtual bool Get_IsCurrent() = 0;

    // Castling rights: letters of "KQkq" in that order, "-" or empty for none.
    virtual std::string Get_CastlingFlags() = 0;
    virtual void Let_CastlingFlags(const std::string& flags) = 0;
    // Removes one letter ("K", "Q", "k" or "q") from the rights.
    virtual void StrikeCastlingFlag(const std::string& flag) = 0;
    // En passant square: a square name or "-"; an empty text is stored as "-".
    virtual std::string Get_EPSquare() = 0;
    virtual void Let_EPSquare(const std::string& square) = 0;

    // The start position: 0 standard start, 1 set up by hand.
    virtual int32_t Get_BoardSetup() = 0;
    // Colour (1 White, 2 Black) and number of the line's first move.
    virtual int32_t Get_FirstMoveColor() = 0;
    virtual int32_t Get_FirstMoveNumber() = 0;
};

} // namespace chess
