// The root of the display tables of one control face: it owns the board table, the box
// of men, the captured-men, comment and move grid tables and the control's chess font,
// holds the show flags, the comment style and the orientation, and lays the whole face
// out (DrawControl). Every CGame owns one; the control binds the face's controls to it
// and to its tables once, before the first layout.
//
//   auto game = chess::CGame::Create(tracer, std::make_unique<table::ctbl>(tracer));
//   auto* tbl = static_cast<table::ctbl*>(game->Get_Tables());
//   tbl->Let_kTable(&kTable); tbl->Get_TblBoard()->Let_kBoard(&kBoard); ...
//   game->Initialize(control);
//
// The control given to CGame::Initialize also implements table::itblcontrol (its size and
// ShrinkTable); the move lists its NewMovelist makes implement table::itblmovelist.
#pragma once

#include "chess/igametables.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"

#include <cstdint>
#include <memory>
#include <string>

namespace common {
class cdebug;
}
namespace ui {
class PictureBox;
}

namespace table {

class CTblBox;
class itblgame;

enum enumCommentStyle : int32_t {
    pqxcsNone = 0,
    pqxcsNormal = 1,
    pqxcsWide = 2,
};

class ctbl : public chess::igametables {
public:
    // tracer: the control's trace writer (nullptr: the process-wide one). withBox: false for
    // the viewer's root, which has no box of men.
    explicit ctbl(common::cdebug* tracer = nullptr, bool withBox = true);
    ~ctbl() override;
    ctbl(const ctbl&) = delete;
    ctbl& operator=(const ctbl&) = delete;

    ui::PictureBox* Get_kTable() const { return kTable_; }
    void Let_kTable(ui::PictureBox* box) { kTable_ = box; }
    ui::PictureBox* Get_kDivider() const { return kDivider_; }
    void Let_kDivider(ui::PictureBox* box) { kDivider_ = box; }

    // Each let stores its value and lays the face out, also when the value is unchanged.
    bool Get_ShowChessBox() const { return show_chess_box_; }
    void Let_ShowChessBox(bool show) override;
    bool Get_ShowMoveGrid() const { return show_move_grid_; }
    void Let_ShowMoveGrid(bool show) override;
    int32_t Get_CommentFormat() const { return comment_format_; }
    void Let_CommentFormat(int32_t style);
    bool Get_ShowCapturedMen() const { return show_captured_men_; }
    void Let_ShowCapturedMen(bool show);
    bool Get_ShowBoardLabels() const { return show_board_labels_; }
    void Let_ShowBoardLabels(bool show);

    // Twips, as the last layout left them; 0 before the first.
    float Get_TableHeight() const { return table_height_; }
    float Get_TableWidth() const { return table_width_; }

    // Lays the face out; nothing while display updates are off.
    void DrawControl() override;

    // Display updates, on at first. Off (a hidden host that only checks games), the tables
    // keep what they would show, the square labels their captions and colours, and write
    // none of it to the face: no layout, board, captured men, comment box or move grid.
    // On again, the face shows it all as the tables hold it.
    bool Get_DisplayOff() const { return display_off_; }
    void Let_DisplayOff(bool off);

    // enumWBColor; the let lays the face out only when the value changes.
    int32_t Get_Orientation() const { return orientation_; }
    void Let_Orientation(int32_t orientation) override;

    cchessfont* Get_ChessFont() override;
    itblgame* Get_Game() const { return game_; }
    // nullptr in the viewer's root.
    CTblBox* Get_TblBox() const { return box_.get(); }
    CTblBoard* Get_TblBoard() override;
    CTblBoard* Get_GameTblBoard() override { return board_.get(); }
    CTblComments* Get_TblComments() override { return comments_.get(); }
    CTblGrid* Get_TblGrid() override { return grid_.get(); }
    CTblCaptured* Get_TblTaken() override { return taken_.get(); }

    // Creates the tables; called once by the game right after it made the root. The game
    // is reached through a ctblgame made here.
    void Initialize(chess::CGame& game) override;
    // The same with the game given through its table interface (tests, other games).
    void Initialize(itblgame* game);
    std::string Get_Module() const { return "ctbl"; }

    bool Get_HasChessBox() const { return with_box_; }
    common::cdebug* Tracer() const { return tracer_; }

private:
    common::cdebug* tracer_;
    bool with_box_;
    std::unique_ptr<itblgame> own_game_;
    itblgame* game_ = nullptr;
    int32_t orientation_ = 1;
    ui::PictureBox* kTable_ = nullptr;
    ui::PictureBox* kDivider_ = nullptr;
    std::unique_ptr<cchessfont> chess_font_;
    std::unique_ptr<CTblBoard> board_;
    std::unique_ptr<CTblCaptured> taken_;
    std::unique_ptr<CTblBox> box_;
    std::unique_ptr<CTblComments> comments_;
    std::unique_ptr<CTblGrid> grid_;
    bool show_board_labels_ = true;
    bool display_off_ = false;
    bool show_captured_men_ = true;
    bool show_chess_box_ = false;
    bool show_move_grid_ = false;
    int32_t comment_format_ = pqxcsNone;
    float table_width_ = 0;
    float table_height_ = 0;
};

// The tracer the tables of a root report to (the process-wide one without a root).
inline common::cdebug* TracerOf(const ctbl* table) {
    return table ? table->Tracer() : nullptr;
}

} // namespace table
