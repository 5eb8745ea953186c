// What the display tables use of the game that owns them and of the control that shows
// the game: its mode, orientation and load state, the changed flag, the current line's
// board and move list, and the control's size. The control implements these over CGame
// and itself; tests script them.
#pragma once

#include <cstdint>

namespace chess {
class CBoard;
}

namespace table {

// The control face (quillpad or quillview) as the tables see it.
class itblcontrol {
public:
    virtual ~itblcontrol() = default;
    // The control's width and height, whole twips.
    virtual int32_t Get_ctlWidth() = 0;
    virtual int32_t Get_ctlHeight() = 0;
    // Sizes kTable to the root's TableWidth and TableHeight plus three pixels each.
    virtual void ShrinkTable() = 0;
};

// The game (CGame) as the tables see it.
class itblgame {
public:
    virtual ~itblgame() = default;
    // enumGameMode: 0 board only, 1 set-up, 2 play.
    virtual int32_t Get_GameMode() = 0;
    // enumWBColor: the side at the bottom; the let passes a change on to the table root.
    virtual int32_t Get_Orientation() = 0;
    virtual void Let_Orientation(int32_t orientation) = 0;
    virtual bool Get_PGNLoading() = 0;
    virtual void Let_Changed(bool changed) = 0;
    // The control that hosts the game; nullptr when there is none.
    virtual itblcontrol* Get_AXControl() = 0;
    // The board of the current game line; nullptr when the game has no current line.
    virtual chess::CBoard* Get_CurrentBoard() = 0;
    // The current line's move list marks its selected move on the board.
    virtual void HighlightCurrentMove() = 0;
    // The current line's move list repaints the move grid (the viewer's loads it from
    // row 0).
    virtual void RestoreGrid() = 0;
};

} // namespace table
