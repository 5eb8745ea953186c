// The viewer's show grid of one game line: the rows of the line's raw move list that the
// user is meant to see (every move row, and the spawn rows of a move row only while the user
// has opened it), the selected cell, and the painting of the control's one move grid while
// the line is the game's current line. The cells belong to the raw move list; the show grid
// holds them without owning them.
#pragma once

#include "chess/imovelist.h"
#include "controls/table/cmovecell.h"
#include "controls/table/ctblgame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace chess {
class CGame;
class cgameline;
} // namespace chess
namespace ui {
class FlexGrid;
}
namespace table {
class crawmoves;
}

namespace quillview {

class CMovelist : public chess::iviewmovelist, public table::itblmovelist {
public:
    CMovelist() = default;
    CMovelist(const CMovelist&) = delete;
    CMovelist& operator=(const CMovelist&) = delete;

    // Rows, expansion and painting.
    void Initialize(chess::cgameline& line) override;
    void FreeObjects() override;
    // Empties the rows shown; the selection and the remembered top row stay.
    void ClearMovelist() override;
    void LoadCells() override;
    void LoadTheGrid(int32_t lFromRow);
    void SaveTopRow() override;
    void set_top_row(int32_t lRow);
    void make_row_visible();
    void assure_grid_rows_exist(int32_t lRow);
    // Raises error 9 outside rows 0 to LastShowRow and columns 0 to 2.
    table::CMovecell* Get_ShowCell(int32_t lRow, int32_t lCol);
    chess::cgameline* Get_Gameline() const { return gameline_; }
    int32_t Get_LastShowRow() const { return last_show_row_; }
    int32_t Get_LastLoadedCol() const { return last_loaded_col_; }
    int32_t Get_LastShowCol();
    void get_last_move_rc(int32_t& row, int32_t& col);
    int32_t Get_SavedTopRow() const { return saved_top_row_; }

    // Selection and navigation.
    void SelectCell(int32_t lRow, int32_t lCol) override;
    void SelectHomeCell() override;
    // 0 selected, 1 not found.
    int32_t SelectMoveRef(const std::string& szWBMove);
    void SelectMove(const std::string& szWBMove) override { SelectMoveRef(szWBMove); }
    void SelectNextMove() { MoveNextMove(); }
    void MoveNextMove();
    void MoveNextAny();
    void MovePrevMove();
    void MovePrevAny();
    void MoveLast();
    int32_t CurrentRow() override { return current_row_; }
    int32_t CurrentCol() override { return current_col_; }
    std::string Get_PGNMove();
    table::CMovecell* Get_SelectedCell();
    // The move reference of the line's own selected cell ("W12", "B7"; "" at row 0).
    std::string SelectedWBMove();
    std::string Get_SelectedMove() override { return SelectedWBMove(); }
    void HighlightCurrentMove() override;
    void Restore() override;

    // The rest of the line's list interface: the show grid takes no moves.
    void RestoreGrid() override { LoadTheGrid(0); }
    void InitFirstRow() override {}
    int32_t AddRecord(chess::CMoveDetail&) override { return 1; }
    int32_t Get_LastMoveColor() override { return 0; }
    chess::imovecell* MoveCell(int32_t row, int32_t col) override { return at(row, col); }
    int32_t LastGridRow() override { return last_show_row_; }
    int32_t LastGridCol() override { return Get_LastShowCol(); }
    bool CanDeletePrevious() override { return false; }
    void SetResult(const std::string&) override {}
    void FlushComments() override {}

    std::string Get_Module() const { return "CMovelist"; }

private:
    table::CMovecell* at(int32_t row, int32_t col) const;
    int32_t kind_at(int32_t row, int32_t col) const;
    table::crawmoves* raw() const;
    ui::FlexGrid* grid();
    std::shared_ptr<chess::CGame> game() const;
    bool is_current_line();
    bool loading();
    void init_row_zero();
    void reset_current_cell();
    void show_comment(const std::string& comment);
    // Every comment of a cell's move: a variation's first move also carries the comment
    // before it (the variation's opening comment), and a spawn cell the comment after the
    // variation's first move, which its own record does not hold.
    std::string comments_of(table::CMovecell& cell);
    bool has_comments(table::CMovecell& cell);
    bool opens_line(const table::CMovecell& cell) const;
    void select_cell(int32_t row, int32_t col);
    void select_cell_move(int32_t row, int32_t col);
    void select_cell_home();
    void select_backline();
    void step(bool forward, bool spawns);
    template <class Body> void guarded(const char* procedure, Body&& body);

    std::weak_ptr<chess::CGame> game_;
    chess::cgameline* gameline_ = nullptr;
    ui::FlexGrid* move_grid_ = nullptr;
    std::vector<table::CMovecell*> show_cells_; // row-major, 3 a row
    int32_t current_row_ = 0;
    int32_t current_col_ = 0;
    int32_t saved_top_row_ = 1;
    int32_t last_show_row_ = 0;
    int32_t last_loaded_col_ = 0;
    bool in_select_cell_ = false;
};

} // namespace quillview
