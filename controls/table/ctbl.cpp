/*
 * Builds the tables of a chess control's face (board, captured men, optional box of men, comments,
 * move grid) and lays their controls out. Initialize binds the game and creates the tables, and
 * has to come before a layout, which reaches through them. The layout setters store their value
 * and run DrawControl, which places the controls from the top down and records the width and
 * height they take. Let_DisplayOff suspends that: values set meanwhile are kept, and switching on
 * again brings comment, layout, captured men, grid and highlight up to date.
 */
#include "controls/table/ctbl.h"

#include "chess/bstatic.h"
#include "common/cdebug.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgame.h"
#include "controls/table/ctblgrid.h"
#include "controls/table/itblgame.h"
#include "controls/table/tblcommon.h"
#include "grid/flexgrid.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "ctbl";

float bottom(const ui::Control& c) {
    return c.Top() + c.Height();
}
float right(const ui::Control& c) {
    return c.Left() + c.Width();
}

} // namespace

ctbl::ctbl(common::cdebug* tracer, bool withBox)
    : tracer_(tracer), with_box_(withBox), chess_font_(std::make_unique<cchessfont>(tracer)) {}

// Defined here because the header only forward-declares CTblBox and itblgame, and unique_ptr needs
// the complete types to delete them. Members are destroyed in reverse order of declaration, so the
// tables go before own_game_, the game interface they work through.
ctbl::~ctbl() = default;

cchessfont* ctbl::Get_ChessFont() {
    return chess_font_.get();
}

CTblBoard* ctbl::Get_TblBoard() {
    return board_.get();
}

void ctbl::Initialize(chess::CGame& game) {
    own_game_ = std::make_unique<ctblgame>(game);
    Initialize(own_game_.get());
}

// The game is held as a plain pointer, so it must outlive its use here. It is set before the Setup
// calls, which lets a table reach it through Get_Game from then on.
void ctbl::Initialize(itblgame* game) {
    common::Guarded(tracer_, kModule, "Initialize", [&] {
        game_ = game;
        board_ = std::make_unique<CTblBoard>();
        board_->Setup(this);
        taken_ = std::make_unique<CTblCaptured>();
        taken_->Setup(this);
        if (with_box_) {
            box_ = std::make_unique<CTblBox>();
            box_->Setup(this);
        }
        comments_ = std::make_unique<CTblComments>();
        comments_->Setup(this);
        grid_ = std::make_unique<CTblGrid>();
        grid_->Setup(this);
    });
}

// While display is off, DrawControl returns at once and only the flag changes; the layout run by
// Let_DisplayOff(false) then picks it up.
void ctbl::Let_ShowChessBox(bool show) {
    common::Guarded(
        tracer_, kModule, "Let_ShowChessBox",
        [&] {
            show_chess_box_ = show;
            DrawControl();
        },
        show);
}

void ctbl::Let_ShowMoveGrid(bool show) {
    common::Guarded(
        tracer_, kModule, "Let_ShowMoveGrid",
        [&] {
            show_move_grid_ = show;
            DrawControl();
        },
        show);
}

void ctbl::Let_CommentFormat(int32_t style) {
    common::Guarded(
        tracer_, kModule, "Let_CommentFormat",
        [&] {
            comment_format_ = style;
            DrawControl();
        },
        style);
}

void ctbl::Let_ShowCapturedMen(bool show) {
    common::Guarded(
        tracer_, kModule, "Let_ShowCapturedMen",
        [&] {
            show_captured_men_ = show;
            DrawControl();
        },
        show);
}

void ctbl::Let_ShowBoardLabels(bool show) {
    common::Guarded(
        tracer_, kModule, "Let_ShowBoardLabels",
        [&] {
            show_board_labels_ = show;
            DrawControl();
        },
        show);
}

void ctbl::Let_Orientation(int32_t orientation) {
    common::Guarded(
        tracer_, kModule, "Let_Orientation",
        [&] {
            if (orientation == orientation_) return;
            orientation_ = orientation;
            DrawControl();
        },
        orientation);
}

void ctbl::Let_DisplayOff(bool off) {
    common::Guarded(
        tracer_, kModule, "Let_DisplayOff",
        [&] {
            if (off == display_off_) return;
            // Placed ahead of the early return so that it runs on both changes: the labels are
            // held on going off and released on coming back, before the face is drawn again.
            if (board_) board_->Let_LabelsHeld(off);
            // Has to be cleared before the DrawControl call below, which does nothing while it is
            // set.
            display_off_ = off;
            if (off) return;
            if (comments_) comments_->ShowComment();
            if (!game_) return;
            DrawControl();
            if (chess::CBoard* board = game_->Get_CurrentBoard())
                if (taken_) taken_->DrawCapturedMen(*board);
            game_->RestoreGrid();
            game_->HighlightCurrentMove();
        },
        off);
}

void ctbl::DrawControl() {
    common::Guarded(tracer_, kModule, "DrawControl", [&] {
        if (display_off_) return;
        itblgame& game = need(game_, kModule);
        CTblBoard& tblBoard = need(board_.get(), kModule);
        CTblCaptured& taken = need(taken_.get(), kModule);
        // Game mode 1 hides the comment box without touching comment_format_, which applies again
        // in the other modes.
        int32_t style = game.Get_GameMode() == 1 ? 0 : comment_format_;

        for (int32_t i = 0; i <= 7; ++i) {
            need(tblBoard.Get_kRankLabel(i), kModule).SetVisible(show_board_labels_);
            need(tblBoard.Get_kFileLabel(i), kModule).SetVisible(show_board_labels_);
        }

        // Orientation 1 puts label 0 above the board and label 1 below it; any other value swaps
        // them.
        ui::Label& upper = need(taken.Get_kTakenLabel(orientation_ == 1 ? 0 : 1), kModule);
        ui::Label& lower = need(taken.Get_kTakenLabel(orientation_ == 1 ? 1 : 0), kModule);
        // Running top edge: it stays 0 without captured men, so the board then starts at the very
        // top.
        float t = 0;
        if (show_captured_men_) {
            upper.Move(0, 0);
            upper.SetVisible(true);
            t = upper.Height();
        } else {
            upper.SetVisible(false);
        }

        ui::PictureBox& board = need(tblBoard.Get_kBoard(), kModule);
        board.Move(0, t);
        tblBoard.DrawControls();

        if (show_captured_men_) {
            t = bottom(board);
            lower.Move(0, t);
            lower.SetVisible(true);
            table_height_ = t + lower.Height();
        } else {
            lower.SetVisible(false);
            table_height_ = bottom(board);
        }

        if (with_box_) {
            ui::PictureBox& box = need(need(box_.get(), kModule).Get_kBox(), kModule);
            float l = right(board);
            // Centres the box on the board's height: a board 6000 high at top 300 with a box 4000
            // high gives 1000 + 300 = 1300.
            t = (board.Height() - box.Height()) / 2 + board.Top();
            if (show_chess_box_) {
                box.Move(l, t);
                box.SetVisible(true);
                table_width_ = right(box);
            } else {
                box.SetVisible(false);
                table_width_ = board.Width();
            }
        } else {
            table_width_ = board.Width();
        }

        CTblGrid& grid = need(grid_.get(), kModule);
        grid.DrawGrid();
        // Replaces the width set from the board or box, so it must follow both that step and
        // DrawGrid.
        if (show_move_grid_) table_width_ = right(need(grid.Get_kMoveGrid(), kModule));

        itblcontrol& control = need(game.Get_AXControl(), kModule);
        float w = 0;
        if (style == pqxcsNormal)
            w = need(kDivider_, kModule).Left();
        else if (style == pqxcsWide)
            w = static_cast<float>(control.Get_ctlWidth());
        ui::TextBox& comment = need(need(comments_.get(), kModule).Get_kComment(), kModule);
        if (style > 0) {
            ui::Control& above =
                show_captured_men_
                    ? static_cast<ui::Control&>(
                          need(taken.Get_kTakenLabel(game.Get_Orientation() == 1 ? 1 : 0), kModule))
                    : board;
            // The height left below can be negative: a control height of 0 with t at 4800 gives h
            // = -4800, and the comment box is then moved but not resized.
            t = bottom(above) + 3 * chess::BStatic::TwipsPerPixelX;
            float h = static_cast<float>(control.Get_ctlHeight()) - t;
            // Too little room (a narrow or minimised control): the box keeps its size.
            if (w > 5 && h > 5)
                comment.Move(0, t, w, h);
            else
                comment.Move(0, t);
            comment.SetVisible(true);
        } else {
            comment.SetVisible(false);
        }

        // Comes last, when table_width_ and table_height_ hold the new layout.
        control.ShrinkTable();
    });
}

} // namespace table
