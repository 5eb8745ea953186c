// The board of the control face: the picture box kBoard framing the 64 square labels, the
// eight rank labels down its left edge and the eight file labels along its foot. It sizes
// the squares from the man size, places squares and labels for the orientation, holds the
// board and label colours, the highlight colour and switch, and the game and line locks
// (a locked board is a disabled kBoard). Hosts reach it as the control's Board.
#pragma once

#include "chess/igametables.h"
#include "chess/itbl.h"
#include "ui/picture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class Label;
class PictureBox;
} // namespace ui

namespace table {

class ctbl;
class ctblsquare;

enum enumMoveMode : int32_t {
    mmDrag = 0,
    mmClick = 1,
};

class CTblBoard : public chess::itblboard, public chess::igametblboard {
public:
    CTblBoard();
    ~CTblBoard() override;
    CTblBoard(const CTblBoard&) = delete;
    CTblBoard& operator=(const CTblBoard&) = delete;

    // Public members.
    bool Get_HighlightMoves() const { return highlight_moves_; }
    void Let_HighlightMoves(bool highlight);
    // The game's orientation; the let sets it through the game and redraws the captured men.
    int32_t Get_Orientation();
    void Let_Orientation(int32_t orientation);
    bool Get_ShowLabels();
    void Let_ShowLabels(bool show);
    // A picture of the board as the screen shows it, with the captured-men rows when
    // bIncludeTakenMen is set; an empty picture when it cannot be made.
    ui::Picture Picture(bool bIncludeTakenMen);
    int32_t Get_ManSize() const { return man_size_; }
    void Let_ManSize(int32_t size);

    // Internal members.
    int32_t Get_HighlightColor() override { return highlight_color_; }
    void Let_HighlightColor(int32_t color);
    bool Get_GameLocked() const { return game_locked_; }
    void Let_GameLocked(bool locked) override;
    bool Get_LineLocked() const { return line_locked_; }
    void Let_LineLocked(bool locked) override;
    // Visible of kBoard.
    void Let_BoardVisible(bool visible) override;
    int32_t Get_MoveMode() const { return move_mode_; }
    void Let_MoveMode(int32_t mode);
    // Places squares and labels for the orientation and sizes kBoard around them.
    void DrawControls();
    int32_t Get_BoardColor() const { return board_color_; }
    void Let_BoardColor(int32_t color);
    int32_t Get_LabelColor() const { return label_color_; }
    void Let_LabelColor(int32_t color);
    // Square 1..64; nullptr (and an error reported) for another index.
    ctblsquare* Get_TblSquare(int32_t index);
    // Holds or releases every square label (csquarelabel::Let_Held) and the board's lock:
    // while held, the locks are kept and the board is left as it is; released, it shows them.
    void Let_LabelsHeld(bool held);
    // The chess model's view of square 1..64's label; another index raises error 9.
    chess::isquarelabel* Get_BoardSquare(int32_t square) override;
    uint64_t Get_LabelStamp() override;
    ui::PictureBox* Get_kBoard() const { return kBoard_; }
    void Let_kBoard(ui::PictureBox* box) { kBoard_ = box; }
    ui::Label* Get_kFileLabel(int32_t index);
    void Let_kFileLabel(int32_t index, ui::Label* label);
    ui::Label* Get_kRankLabel(int32_t index);
    void Let_kRankLabel(int32_t index, ui::Label* label);
    // Measures the labels and the squares again (no placing).
    void Resize();
    void Setup(ctbl* table);
    std::string Get_Module() const { return "CTblBoard"; }

    // The viewer's: stores the man size and sizes the squares, without a layout.
    int32_t Get_OldManSize() const { return man_size_; }
    void Let_OldManSize(int32_t size);

private:
    void draw_squares();
    void draw_rank_labels();
    void draw_file_labels();
    void size_board_labels();
    void size_board_squares();
    void do_resize();
    void refresh_highlight();
    void apply_locks();
    ui::Label& square_label(int32_t index);
    ui::Label& rank_label(int32_t index);
    ui::Label& file_label(int32_t index);
    bool show_labels();
    int32_t orientation();

    int32_t board_color_ = 0xFFFFFF;
    int32_t label_color_ = 0xFFFFFF;
    int32_t highlight_color_ = 0;
    bool highlight_moves_ = false;
    int32_t man_size_ = 18;
    int32_t move_mode_ = mmDrag;
    bool game_locked_ = false;
    bool line_locked_ = false;
    bool held_ = false;
    std::array<std::unique_ptr<ctblsquare>, 65> squares_;
    ui::PictureBox* kBoard_ = nullptr;
    std::array<ui::Label*, 8> rank_labels_{};
    std::array<ui::Label*, 8> file_labels_{};
    ctbl* table_ = nullptr;
};

} // namespace table
