// The game (CGame) as its tables reach it: its mode, orientation, load state and changed
// flag, the current line's board and move list, and the control that hosts it. The
// control's object given to CGame::Initialize also implements itblcontrol; the move list a
// line hands out implements itblmovelist.
#pragma once

#include "controls/table/itblgame.h"

namespace chess {
class CGame;
}

namespace table {

// What the tables ask of a line's move list beyond chess::imovelist.
class itblmovelist {
public:
    virtual ~itblmovelist() = default;
    // Marks the from and to squares of the selected move (CMovelist.HighlightCurrentMove).
    virtual void HighlightCurrentMove() = 0;
};

class ctblgame : public itblgame {
public:
    explicit ctblgame(chess::CGame& game) : game_(game) {}

    int32_t Get_GameMode() override;
    int32_t Get_Orientation() override;
    void Let_Orientation(int32_t orientation) override;
    bool Get_PGNLoading() override;
    void Let_Changed(bool changed) override;
    itblcontrol* Get_AXControl() override;
    chess::CBoard* Get_CurrentBoard() override;
    void HighlightCurrentMove() override;
    void RestoreGrid() override;

private:
    chess::CGame& game_;
};

} // namespace table
