// What a game line and its game use of the line's move list: the grid model of the line's
// moves (row 0 the header row, column 0 the move numbers, columns 1 and 2 White and Black)
// and its cells. The move list of the editor control implements it; the control makes one
// for every line (igamecontrol::NewMovelist).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace chess {

class CMoveDetail;
class cgameline;

enum enumCellType : int32_t {
    ctEmpty = 0,
    ctHeader = 1,
    ctNumber = 2,
    ctMove = 3,
    ctDots = 4,
    ctSpawn = 5,
    ctResult = 6,
};

class imovecell {
public:
    virtual ~imovecell() = default;
    virtual int32_t CellType() = 0;
    // A number cell reads the move number and "."; that of a spawn row begins with "---".
    virtual std::string Text() = 0;
    virtual void Let_Text(const std::string& text) = 0;
    // The move of a move cell, the first move of the variation of a spawn cell (whose
    // VaryLineKey names the variation line); nullptr for other cells.
    virtual std::shared_ptr<CMoveDetail> MoveDetail() = 0;
    // Whether variations start at this cell (the viewer's number cells).
    virtual bool Get_HasVariations() { return false; }
};

class imovelist {
public:
    virtual ~imovelist() = default;
    // Binds the list to its line (not owned) and the line's game; the line's key is set.
    virtual void Initialize(cgameline& line) = 0;
    virtual void FreeObjects() = 0;
    // True when the list, once freed, may be initialized again for another line of the game
    // that made it (a line its game keeps does so); false lists are made anew for each line.
    virtual bool ServesAgain() const { return false; }
    // FreeObjects of a list that serves again, which its holder keeps to initialize again.
    virtual void FreeKept() { FreeObjects(); }
    // Deletes the lines named by its spawn cells (CGame::DeleteGameLine), then empties the
    // list back to its header row and repaints the grid.
    virtual void ClearMovelist() = 0;
    // ClearMovelist of a list whose last step was ClearMovelist, nothing shown since.
    virtual void ClearMovelistAgain() { ClearMovelist(); }
    virtual void RestoreGrid() = 0;
    // Once a load is over: the repaint RestoreGrid put off while it ran, if any.
    virtual void FinishPaint() {}
    // Once the game's load has read: the board a selection put off while it ran, shown now
    // (show) or dropped because every line is shown again; the layout a visit put off, made.
    virtual void SettleOwedBoard(bool /*show*/) {}
    // Once the game's load has read and its lines' first moves are selected: the comment
    // box's text a selection put off while it ran, written now (show) or dropped because the
    // main line is shown next, which writes the box anew.
    virtual void SettleOwedComment(bool /*show*/) {}
    virtual void SaveTopRow() = 0;
    // Row 1 from the line's first move number and colour.
    virtual void InitFirstRow() = 0;
    // Places a copy of the record and selects it: 0 placed, 1 refused (not that side's move).
    virtual int32_t AddRecord(CMoveDetail& record) = 0;
    // AddRecord of a record the caller gives up: a list may keep it instead of a copy.
    virtual int32_t TakeRecord(std::shared_ptr<CMoveDetail> record) { return AddRecord(*record); }
    // Colour of the last move entered, 0 before the first.
    virtual int32_t Get_LastMoveColor() = 0;
    // The king status of the last record taken, found only after it was taken (not ksSafe).
    virtual void KingStatusMended(int32_t /*status*/) {}
    // The cell at row, column; nullptr where the grid has none.
    virtual imovecell* MoveCell(int32_t row, int32_t col) = 0;
    // 0 for a list with its header row only.
    virtual int32_t LastGridRow() = 0;
    virtual int32_t LastGridCol() = 0;
    virtual int32_t CurrentRow() = 0;
    virtual int32_t CurrentCol() = 0;
    virtual void SelectCell(int32_t row, int32_t col) = 0;
    // Selects the line's first move: row 1's White cell, or Black's past the dots of a line
    // that starts with Black.
    virtual void SelectFirstMove() {
        imovecell* cell = MoveCell(1, 1);
        SelectCell(1, cell && cell->Text() == "..." ? 2 : 1);
    }
    // What a load's end asks of its game once for all its lines: asked by the first line that
    // needs it, and again after a line whose selection could change it.
    struct LoadEndFacts {
        bool known = false;
        bool quiet = false;
    };
    // SelectFirstMove at the end of a load.
    virtual void SelectFirstMoveAtLoadEnd(LoadEndFacts& /*facts*/) { SelectFirstMove(); }
    virtual bool CanDeletePrevious() = 0;
    // Main line only: empty removes the result cell, any other text sets it.
    virtual void SetResult(const std::string& result) = 0;
    virtual void FlushComments() = 0;
};

// The viewer's move list, which shows a selection of the line's raw move list, and the off-
// screen grid that the raw move lists of a viewer game share.
class iviewmovelist : public imovelist {
public:
    virtual void SelectHomeCell() = 0;
    // Builds the rows shown from the line's raw move list (after a load); every row closed
    // that was never opened.
    virtual void LoadCells() = 0;
    // Repaints the visible grid from the cells it shows.
    virtual void Restore() = 0;
    // The selected move as "W" or "B" and its number; empty when none is selected.
    virtual std::string Get_SelectedMove() = 0;
    virtual void SelectMove(const std::string& wbMove) = 0;
};

class isoftgrid {
public:
    virtual ~isoftgrid() = default;
};

} // namespace chess
