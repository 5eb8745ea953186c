/*
 * Sizes and places the 64 square labels, the rank and file labels and the picture box kBoard
 * around them, and turns colours, locks and the highlight switch into calls on them. Layout has
 * two stages. The size_ methods measure a letter and set the labels' extents; the draw_ methods
 * then read rank label 0 and square 1 back and place the squares and labels from those two, so
 * measuring has to come first. The table supplies orientation and label visibility. Setup and the
 * Let_k members must have bound the table, squares, labels and box before a layout.
 */
#include "controls/table/ctblboard.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "common/cdebug.h"
#include "controls/table/cdiagram.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblsquare.h"
#include "controls/table/itblgame.h"
#include "controls/table/tblcommon.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"
#include "ui/picturebox.h"

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "CTblBoard";

// A value half-way between two whole numbers goes to the even one: 142.5 gives 142 and 143.5 gives
// 144.
float round_twips(float v) {
    return static_cast<float>(kernel::vb::RoundHalfEven(v));
}

} // namespace

// A table made or gone may stand where another stood: the labels known are known no more.
CTblBoard::CTblBoard() {
    SquareLabelsChanged();
}
CTblBoard::~CTblBoard() {
    SquareLabelsChanged();
}

// Slot 0 of squares_ stays empty so that square numbers 1..64 index the array directly. Calling
// Setup again destroys the earlier squares, so a pointer got from Get_TblSquare does not outlive
// the next call.
void CTblBoard::Setup(ctbl* table) {
    common::Guarded(TracerOf(table), kModule, "Setup", [&] {
        table_ = table;
        SquareLabelsChanged();
        // Each square is complete before the next is made; no events run in between.
        for (int32_t i = 1; i <= 64; ++i) {
            squares_[i] = std::make_unique<ctblsquare>();
            squares_[i]->Setup(table);
        }
    });
}

// The board keeps ownership of the square it returns. A valid index gives null until Setup has
// made the squares.
ctblsquare* CTblBoard::Get_TblSquare(int32_t index) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_TblSquare", static_cast<ctblsquare*>(nullptr),
        [&]() -> ctblsquare* {
            if (index < 1 || index > 64) kernel::Raise(9, kModule, "Subscript out of range");
            return squares_[index].get();
        },
        index);
}

void CTblBoard::Let_LabelsHeld(bool held) {
    // Slot 0 is empty, and so are the others before Setup, hence the test on each square.
    for (auto& square : squares_)
        if (square && square->Get_Adapter()) square->Get_Adapter()->Let_Held(held);
    // Stored before apply_locks runs, because that returns at once while held_ is true. A lock set
    // during the hold was only recorded; the release brings kBoard into line with it.
    held_ = held;
    if (!held && kBoard_) apply_locks();
}

uint64_t CTblBoard::Get_LabelStamp() {
    return SquareLabelStamp();
}

// Unlike Get_TblSquare this runs outside Guarded, so the error goes straight to the caller. The
// result is null until Setup has made the squares.
chess::isquarelabel* CTblBoard::Get_BoardSquare(int32_t square) {
    if (square < 1 || square > 64) kernel::Raise(9, kModule, "Subscript out of range");
    return squares_[square] ? squares_[square]->Get_Label() : nullptr;
}

ui::Label* CTblBoard::Get_kFileLabel(int32_t index) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_kFileLabel", static_cast<ui::Label*>(nullptr),
        [&]() -> ui::Label* { return detail::slot(file_labels_, index, kModule); }, index);
}

void CTblBoard::Let_kFileLabel(int32_t index, ui::Label* label) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_kFileLabel",
        [&] { detail::slot(file_labels_, index, kModule) = label; }, index);
}

ui::Label* CTblBoard::Get_kRankLabel(int32_t index) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_kRankLabel", static_cast<ui::Label*>(nullptr),
        [&]() -> ui::Label* { return detail::slot(rank_labels_, index, kModule); }, index);
}

void CTblBoard::Let_kRankLabel(int32_t index, ui::Label* label) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_kRankLabel",
        [&] { detail::slot(rank_labels_, index, kModule) = label; }, index);
}

// The index is not range-checked here: callers keep to 1..64, and to 0..7 for the rank and file
// labels below.
ui::Label& CTblBoard::square_label(int32_t index) {
    ctblsquare& sq = need(squares_[index].get(), kModule);
    return need(sq.Get_kBoardSquare(), kModule);
}
ui::Label& CTblBoard::rank_label(int32_t index) {
    return need(rank_labels_[index], kModule);
}
ui::Label& CTblBoard::file_label(int32_t index) {
    return need(file_labels_[index], kModule);
}

bool CTblBoard::show_labels() {
    return need(table_, kModule).Get_ShowBoardLabels();
}

// The layout takes the orientation from the table, while the public Get_Orientation asks the game.
int32_t CTblBoard::orientation() {
    return need(table_, kModule).Get_Orientation();
}

// Public members.

void CTblBoard::Let_HighlightMoves(bool highlight) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_HighlightMoves",
        [&] {
            // Stored first, since refresh_highlight reads the member to choose between marking the
            // current move and clearing the marks.
            highlight_moves_ = highlight;
            refresh_highlight();
        },
        highlight);
}

int32_t CTblBoard::Get_Orientation() {
    return common::Guarded(TracerOf(table_), kModule, "Get_Orientation", int32_t{0}, [&] {
        return need(need(table_, kModule).Get_Game(), kModule).Get_Orientation();
    });
}

void CTblBoard::Let_Orientation(int32_t orientation) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_Orientation",
        [&] {
            itblgame& game = need(need(table_, kModule).Get_Game(), kModule);
            // The game must have the new orientation before the captured men are drawn:
            // DrawCapturedMen reads it back through Get_Orientation to decide which line of each
            // row holds the pawns. Without a current board there is nothing to redraw.
            game.Let_Orientation(orientation);
            if (chess::CBoard* board = game.Get_CurrentBoard())
                need(table_->Get_TblTaken(), kModule).DrawCapturedMen(*board);
        },
        orientation);
}

bool CTblBoard::Get_ShowLabels() {
    return common::Guarded(TracerOf(table_), kModule, "Get_ShowLabels", false,
                           [&] { return show_labels(); });
}

void CTblBoard::Let_ShowLabels(bool show) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_ShowLabels",
        [&] { need(table_, kModule).Let_ShowBoardLabels(show); }, show);
}

ui::Picture CTblBoard::Picture(bool bIncludeTakenMen) {
    return common::Guarded(
        TracerOf(table_), kModule, "BoardPicture", ui::Picture(),
        [&] {
            cdiagram diagram;
            diagram.Setup(table_);
            return diagram.GetBoardPicture(bIncludeTakenMen);
        },
        bIncludeTakenMen);
}

void CTblBoard::Let_ManSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_ManSize",
        [&] {
            // The box is hidden while its 64 squares change size and the face is laid out, and
            // shown again at the end. The squares are sized before DrawControl because placing
            // depends on their new extent.
            need(kBoard_, kModule).SetVisible(false);
            man_size_ = size;
            size_board_squares();
            need(table_, kModule).DrawControl();
            kBoard_->SetVisible(true);
        },
        size);
}

void CTblBoard::Let_OldManSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_OldManSize",
        [&] {
            // The squares take their new side but keep their old top left corners, so they are out
            // of step with each other until DrawControls places them.
            man_size_ = size;
            size_board_squares();
        },
        size);
}

// Internal members.

void CTblBoard::Let_HighlightColor(int32_t color) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_HighlightColor",
        [&] {
            highlight_color_ = color;
            refresh_highlight();
        },
        color);
}

// Without a table, game or current board this does nothing; the switch and colour stay stored for
// a later call.
void CTblBoard::refresh_highlight() {
    itblgame* game = table_ ? table_->Get_Game() : nullptr;
    chess::CBoard* board = game ? game->Get_CurrentBoard() : nullptr;
    if (!board) return;
    if (highlight_moves_)
        game->HighlightCurrentMove();
    else
        board->HighlightMoveSquares("", "");
}

// The board is enabled only when neither lock is set. With both set, releasing one leaves it
// disabled. During a hold nothing reaches the box, not even the check that it is bound.
void CTblBoard::apply_locks() {
    if (held_) return;
    ui::PictureBox& board = need(kBoard_, kModule);
    // Every selection sets the lock again: the board is told only of a change.
    const bool enabled = !game_locked_ && !line_locked_;
    if (board.Enabled() != enabled) board.SetEnabled(enabled);
}

void CTblBoard::Let_GameLocked(bool locked) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_GameLocked",
        [&] {
            // Releasing the game lock does not by itself enable the board: a line lock stored in
            // the meantime is taken into account by apply_locks at this point.
            game_locked_ = locked;
            apply_locks();
        },
        locked);
}

void CTblBoard::Let_LineLocked(bool locked) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_LineLocked",
        [&] {
            line_locked_ = locked;
            // While the game is locked the line lock waits for the game lock's release.
            if (!game_locked_) apply_locks();
        },
        locked);
}

void CTblBoard::Let_BoardVisible(bool visible) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_BoardVisible",
        [&] { need(kBoard_, kModule).SetVisible(visible); }, visible);
}

void CTblBoard::Let_MoveMode(int32_t mode) {
    if (mode != move_mode_) move_mode_ = mode;
}

void CTblBoard::Let_BoardColor(int32_t color) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_BoardColor",
        [&] {
            // A repeated colour ends here, before the box is needed or touched.
            if (color == board_color_) return;
            board_color_ = color;
            need(kBoard_, kModule).SetBackColor(color);
        },
        color);
}

void CTblBoard::Let_LabelColor(int32_t color) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_LabelColor",
        [&] {
            // Stored before Resize, which sets the fore colour of all sixteen labels again from
            // this member.
            label_color_ = color;
            for (int32_t i = 0; i <= 7; ++i) {
                rank_label(i).SetForeColor(color);
                file_label(i).SetForeColor(color);
            }
            Resize();
        },
        color);
}

void CTblBoard::Resize() {
    common::Guarded(TracerOf(table_), kModule, "Resize", [&] { do_resize(); });
}

void CTblBoard::do_resize() {
    size_board_labels();
    size_board_squares();
}

// Rank label 0 serves as the probe: it sizes itself to "1", and its rounded extent becomes the
// measure for the rest. Rank labels become squares of that height, which the draw_ methods use as
// the margin around the squares. Labels keep their position here.
void CTblBoard::size_board_labels() {
    common::Guarded(TracerOf(table_), kModule, "size_board_labels", [&] {
        ui::Label& first = rank_label(0);
        float left = round_twips(first.Left());
        first.SetAutoSize(false);
        first.SetFontName("Courier New");
        first.SetCaption("1");
        first.SetAutoSize(true);
        first.SetLeft(left);
        float w1 = round_twips(first.Width()), h1 = round_twips(first.Height());
        for (int32_t i = 0; i <= 7; ++i) {
            ui::Label& l = rank_label(i);
            l.SetAutoSize(false);
            l.SetFontName("Courier New");
            // A label's index is tied to its rank, not to its place on screen: index 0 is rank 8
            // and index 7 is rank 1, whichever side is at the bottom. This also replaces the
            // probe's "1" on label 0.
            l.SetCaption(std::to_string(8 - i));
            l.Move(l.Left(), l.Top(), h1, h1);
            l.SetForeColor(label_color_);
            l.SetVisible(true);
        }
        for (int32_t i = 0; i <= 7; ++i) {
            ui::Label& l = file_label(i);
            l.SetFontName("Courier New");
            l.SetCaption(std::string(1, static_cast<char>('a' + i)));
            // The width is provisional: draw_file_labels widens each file label to a full square.
            l.Move(l.Left(), l.Top(), w1, h1);
            l.SetForeColor(label_color_);
            l.SetVisible(true);
        }
    });
}

void CTblBoard::size_board_squares() {
    common::Guarded(TracerOf(table_), kModule, "size_board_squares", [&] {
        // Measured on a1's label: the letter "K" at the man size, border included.
        ui::Label& a1 = square_label(1);
        std::string caption = a1.Caption();
        a1.SetCaption("");
        a1.SetAutoSize(false);
        a1.SetFontSize(static_cast<float>(man_size_));
        a1.SetAutoSize(true);
        a1.SetCaption("K");
        // Read while the label still fits itself to "K". Putting the old caption back first would
        // measure that caption instead.
        float h = a1.Height(), w = a1.Width();
        a1.SetCaption(caption);
        a1.SetAutoSize(false);
        // The larger extent is used both ways, so the cells are square and the letter fits in
        // either direction.
        float side = std::max(h, w);
        for (int32_t i = 1; i <= 64; ++i) {
            ui::Label& l = square_label(i);
            l.SetAutoSize(false);
            l.SetFontSize(static_cast<float>(man_size_));
            l.Move(l.Left(), l.Top(), side, side);
            l.SetVisible(true);
        }
    });
}

// The three draw_ calls come first because the height of kBoard is taken from where file label 0
// ends up.
void CTblBoard::DrawControls() {
    common::Guarded(TracerOf(table_), kModule, "DrawControls", [&] {
        draw_rank_labels();
        draw_file_labels();
        draw_squares();
        float px = chess::BStatic::TwipsPerPixelX;
        float r = rank_label(0).Height();
        float w = square_label(1).Width();
        ui::PictureBox& board = need(kBoard_, kModule);
        // There is a margin of one rank label on both sides, plus four pixels. With squares of
        // 600, a margin of 240 and 15 twips to the pixel this is 4800 + 480 + 60 = 5340. The
        // height agrees: file label 0 starts at 5040, is 240 high, and 60 is added.
        board.SetWidth(8 * w + 2 * r + 4 * px);
        ui::Label& f0 = file_label(0);
        board.SetHeight(f0.Top() + f0.Height() + 4 * px);
    });
}

void CTblBoard::draw_squares() {
    common::Guarded(TracerOf(table_), kModule, "draw_squares", [&] {
        float r = rank_label(0).Height();
        float s = square_label(1).Height();
        int32_t o = orientation();
        // An orientation other than 1 or 2 hides the squares and places none. The rank and file
        // labels follow the same rule.
        if (o != 1 && o != 2) {
            for (int32_t i = 1; i <= 64; ++i)
                square_label(i).SetVisible(false);
            return;
        }
        float y = r;
        for (int32_t row = 0; row < 8; ++row) {
            float x = r;
            for (int32_t col = 0; col < 8; ++col) {
                // White at the bottom: a8 at the top left; Black: h1 there.
                int32_t b = o == 1 ? 7 - row : row;
                int32_t a = o == 1 ? col : 7 - col;
                // Squares count from a1 along each rank. For White at the bottom, row 0 and column
                // 0 give b = 7, a = 0 and index 57, which is a8; for Black they give b = 0, a = 7
                // and index 8, which is h1.
                ui::Label& l = square_label(b * 8 + a + 1);
                l.SetVisible(true);
                l.Move(x, y);
                x += s;
            }
            y += s;
        }
    });
}

void CTblBoard::draw_rank_labels() {
    common::Guarded(TracerOf(table_), kModule, "draw_rank_labels", [&] {
        float r = rank_label(0).Height();
        float w = square_label(1).Width();
        int32_t o = orientation();
        if (o != 1 && o != 2) {
            for (int32_t i = 7; i >= 0; --i)
                rank_label(i).SetVisible(false);
            return;
        }
        bool show = show_labels();
        // Centres the label on its square. With w = 600 and r = 240 this is 180, so the first
        // label runs from 420 to 660, in the middle of the top row from 240 to 840.
        float y = (w - r) / 2;
        for (int32_t n = 0; n <= 7; ++n) {
            // From the top down, White's view takes labels 0 to 7, reading 8 to 1; Black's view
            // takes them in reverse.
            ui::Label& l = rank_label(o == 1 ? n : 7 - n);
            l.SetVisible(show);
            l.Move(0, y + r, r);
            y += w;
        }
    });
}

void CTblBoard::draw_file_labels() {
    common::Guarded(TracerOf(table_), kModule, "draw_file_labels", [&] {
        float r = rank_label(0).Height();
        ui::Label& a1 = square_label(1);
        float w = a1.Width(), h = a1.Height();
        int32_t o = orientation();
        if (o != 1 && o != 2) {
            for (int32_t i = 0; i <= 7; ++i)
                file_label(i).SetVisible(false);
            return;
        }
        bool show = show_labels();
        // The file labels start under the eighth row: with h = 600 and r = 240 their top is 4800 +
        // 240 = 5040.
        float x = r, top = 8 * h + r;
        for (int32_t n = 0; n <= 7; ++n) {
            ui::Label& l = file_label(o == 1 ? n : 7 - n);
            // Labels are placed even when they are not shown. DrawControls reads the top and
            // height of file label 0, so the size of kBoard does not depend on the label switch.
            l.SetVisible(show);
            l.Move(x, top, w, r);
            x += w;
        }
    });
}

} // namespace table
