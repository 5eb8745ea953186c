// The man interface: one object per kind of man and board, shared by every square of the
// board that holds a man of that kind. A man object reads the board and never changes it,
// except for trial moves that it undoes at once.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

class CBoard;
class csquare;

enum enumMoveType : int32_t {
    mtNone = 0,
    mtStandard = 1,
    mtCastling = 2,
    mtEnPassant = 3,
    mtPromotion = 4,
};

class ichessman {
public:
    virtual ~ichessman() = default;

    // Lets go of the board.
    virtual void FreeObjects() = 0;
    // Whether the king on objSquare is attacked along its rays (only the king computes it).
    virtual bool KingInCheckRadial(csquare& objSquare) = 0;
    // The squares the man on objSquare may go to by its movement rule, as a square list.
    virtual std::string EligibleSquares(csquare& objSquare) = 0;
    // Binds the object to the board whose men it reads.
    virtual void Initialize(CBoard& objBoard) = 0;
    // The board Initialize bound it to; none before.
    virtual CBoard* Get_Board() const = 0;
    virtual std::string Module() = 0;
    // Judges the move from objFromSquare to objToSquare; the result is in MoveType and
    // ShortMove (mtNone and the empty text when refused).
    virtual void ExecuteMove(csquare& objFromSquare, csquare& objToSquare) = 0;
    virtual int32_t MoveType() = 0;
    // Man letter, checker's square, the squares towards the king ending with the king's;
    // empty when the man on szFromSquare does not attack szToSquare.
    virtual std::string PathToKing(const std::string& szFromSquare,
                                   const std::string& szToSquare) = 0;
    // SAN text of the last ExecuteMove, without check marks and promotion man.
    virtual const std::string& ShortMove() = 0;
};

} // namespace chess
