// The answer checker of the notation drills: a typed move judged against the game's move
// under the drill's notation, 0 Abbreviated (marks may be left out, a pawn capture may be
// written by its two files) or 1 Short (exactly the game move's marks).
#pragma once

#include "drills/notequiz/cpgnparse.h"

#include <cstdint>
#include <string>

namespace notequiz {

class canswer {
public:
    int32_t Get_MoveNotation() const { return notation_; }
    void Let_MoveNotation(int32_t notation) { notation_ = notation; }
    // The images are not consulted; any notation other than 0 and 1 makes every answer wrong.
    bool IsCorrect(const std::string& beforeImage, const std::string& afterImage,
                   const std::string& fromSquare, const std::string& toSquare,
                   const std::string& typedMove, const std::string& gameMove);
    std::string Module() const { return "canswer"; }

private:
    bool is_correct_abbreviated() const;
    bool is_correct_short() const;
    bool base_move_ok() const;
    bool check_special_pawn_cap() const;
    bool quals_ok() const;

    int32_t notation_ = 0;
    std::string from_, to_;
    cpgnparse typed_, game_;
};

} // namespace notequiz
