// The display tables of the control as the game uses them: the table root that the game
// creates and owns, with its board, captured-men, comments and move-grid tables. The
// control's tables implement it over the window layer; tests record what the game asks.
#pragma once

#include "chess/itbl.h"

#include <cstdint>
#include <string>

namespace chess {

class CBoard;
class CGame;

// The board table, as far as the game locks it and hides its picture box.
class igametblboard {
public:
    virtual ~igametblboard() = default;
    virtual void Let_GameLocked(bool locked) = 0;
    virtual void Let_LineLocked(bool locked) = 0;
    // Visible of the board picture box (CTblBoard.Get_kBoard).
    virtual void Let_BoardVisible(bool visible) = 0;
};

class itblcaptured {
public:
    virtual ~itblcaptured() = default;
    // Shows the men missing from board's position; not while the game loads PGN.
    virtual void DrawCapturedMen(CBoard& board) = 0;
    virtual void Clear() = 0;
};

class itblcomments {
public:
    virtual ~itblcomments() = default;
    virtual void Let_Comment(const std::string& comment) = 0;
    // Locked of the comment box (Get_kComment).
    virtual void Let_CommentLocked(bool locked) = 0;
};

class itblgrid {
public:
    virtual ~itblgrid() = default;
    // Visible of the move grid (Get_kMoveGrid) and of the divider beside it (Get_kDivider).
    virtual void Let_MoveGridVisible(bool visible) = 0;
    virtual void Let_DividerVisible(bool visible) = 0;
    // The grid's redraw switch, off for the length of a PGN load.
    virtual void Let_MoveGridRedraw(bool redraw) = 0;
    // The grid's current row (the viewer sets it to 1 when its game is cleared).
    virtual void Let_MoveGridRow(int32_t) {}
};

// The table root (ctbl).
class igametables : public itbl {
public:
    // Creates the tables and binds them to the control's constituent controls.
    virtual void Initialize(CGame& game) = 0;
    virtual igametblboard* Get_GameTblBoard() = 0;
    virtual itblcaptured* Get_TblTaken() = 0;
    virtual itblcomments* Get_TblComments() = 0;
    virtual itblgrid* Get_TblGrid() = 0;
    // Lays out and redraws the control's face.
    virtual void DrawControl() = 0;
    virtual void Let_ShowMoveGrid(bool show) = 0;
    virtual void Let_ShowChessBox(bool show) = 0;
    // Redraws when the value differs from the one held.
    virtual void Let_Orientation(int32_t orientation) = 0;
};

} // namespace chess
