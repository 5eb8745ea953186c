// One half-move of the loaded drill game's main line, as the drill windows read it.
#pragma once

#include <cstdint>
#include <string>

namespace notequiz {

struct DrillMove {
    int32_t MoveColor = 0; // 1 White, 2 Black
    std::string BeforeImage, FromSquare, ToSquare, AfterImage, PGNMove, Comment;
    bool Used = false;
};

} // namespace notequiz
