// A move entered quietly (a load that nothing shows or traces), in one pass: the plain cases,
// a White move opening a row at the end, a Black move beside it or in a row of its own past a
// variation's spawn rows, and a variation line's first move into its fresh list, write the
// cells, the record and the selection as the general steps leave them, and only those. A
// variation's first move into the spawn its trip opened goes straight to the cell's steps.
#include "controls/table/movelist_impl.h"

#include "controls/table/cmovelistlink.h"
#include "controls/table/loadingface.h"

#include "chess/cmovedetail.h"
#include "common/scopedvalue.h"

namespace table {

int32_t CMovelist::enter_quietly(std::shared_ptr<chess::CMoveDetail>& held) {
    chess::CMoveDetail& move = *held;
    const int32_t r = current_row_, c = current_col_;
    // The list's own facts first: they cost no call.
    if (viewer_ || !load_shortcuts_ || !gameline_ || !game_ || in_select_cell_) return kNotEntered;
    // A variation line's first move, into its fresh list at its home cell.
    const bool first = !first_move_added_;
    if (first ? trip_list_ || r != 0 || c != 0 || last_move_number_ != 0 || grid_rows_ < 2
              : !first_row_ready_ || r < 1 || last_move_number_ == 0)
        return kNotEntered;
    const bool white = move.MoveColor() == kWhite;
    Place place = Place::kBeside;
    if (first) {
        // Its place is known: row 1, in its own column.
    } else if (trip_list_) {
        // A variation's first move, into the spawn its trip opened in its own column.
        const CMovecell* spawn = at(r, c);
        if (c != (white ? 1 : 2) || r >= grid_rows_ || !spawn || spawn->Get_CellType() != ctSpawn ||
            spawn->Get_Text() != "???" || !first_row_laid_out())
            return kNotEntered;
    } else if (white) {
        // Past a Black move or a spawn beside it: a row of fresh cells at the end.
        if (c != 2 || is_empty_variation(r, c) || !fresh_row_next()) return kNotEntered;
        const CMovecell* black = at(r, 2);
        if (!black || black->Get_Text().empty()) return kNotEntered;
        place = Place::kWhiteRow;
    } else if (c != 1 || r >= grid_rows_) {
        return kNotEntered;
    } else if (r == grid_rows_ - 1 && kind_at(r, 1) == ctMove) {
        // Beside the White move of the last row.
        if (!at(r, 2)) return kNotEntered;
    } else {
        // Past the spawn rows of a variation on the White move: a row of its own at the end,
        // dots beside that move and before this one.
        if ((r == grid_rows_ - 1 && kind_at(r, 1) != ctSpawn) || is_empty_variation(r, 1) ||
            !fresh_row_next())
            return kNotEntered;
        const CMovecell* beside = at(previous_move_row(r, 1), 2);
        if (!beside) return kNotEntered;
        place = Place::kBlackRow;
    }
    common::cdebug& tracer = common::TracerRef(chess::BStatic::Tracer).get();
    if (tracer.Tracing() || move.Traced()) return kNotEntered;
    imlface* face = nullptr;
    bool unheard = false;
    // The list's own link is asked without the virtual call.
    cgamelink* own = link_ ? &link_->GameLink() : nullptr;
    if (!(game_ == own ? own->loading_face(face, unheard) : game_->LoadingFace(face, unheard)) ||
        (first && gameline_->Get_IsMain()))
        return kNotEntered;
    // A comment box changed by hand is flushed the general way first.
    if (face ? face->Get_CommentChanged() : game_->Get_CommentChanged()) return kNotEntered;
    try {
        if (const int32_t number = first ? gameline_->Get_FirstMoveNumber() : 0;
            first && first_row_ready_ && first_move_number_ == number)
            enter_first(held, white, number, face, unheard);
        else if (first || trip_list_)
            enter_general(held, white, first, face, unheard);
        else
            enter_plain(held, place, face, unheard);
    } catch (...) {
        if (common::detail::ReportCaught(tracer, Get_Module(), "AddRecord")) throw;
        return 1;
    }
    return 0;
}

inline bool CMovelist::fresh_row_next() {
    // As fresh_row_at_end finds it, the load known to be untraced with shortcuts on.
    return !holes_ && table_rows_ == grid_rows_ && !(paint_owed_ && grid_rows_ <= owed_last_row_);
}

[[gnu::always_inline]] inline void CMovelist::take_entered(chess::CMoveDetail& move) {
    last_move_detail_.reset();
    ever_entered_ = true;
    record_traced_ = false;
    record_owned_ = false;
    // A found move's squares are written already, "-" where there is none.
    if (move.EPSquare(chess::mdbaBefore).empty() || move.EPSquare(chess::mdbaAfter).empty())
        fill_record_squares(move);
}

[[gnu::always_inline]] inline void
CMovelist::write_entered(CMovecell& cell, int32_t row, std::shared_ptr<chess::CMoveDetail>& held,
                         bool bold) {
    chess::CMoveDetail& move = *held;
    // A fresh cell, still marked from its making, past any repaint owed, is written as a new
    // one: it has nothing to pay or to mark.
    if (cell.Get_CellType() == ctEmpty && cell.Get_Text().empty() && cell.Get_Changed() &&
        !(paint_owed_ && row <= owed_last_row_))
        cell.FillMove(move, std::move(held), bold);
    else
        cell.Let_Move(move.PGNMove(), move.Opinion(), std::move(held), bold);
    note_kind(row, cell);
}

[[gnu::always_inline]] inline void CMovelist::select_entered_quietly(int32_t row, int32_t col,
                                                                     chess::CMoveDetail& move,
                                                                     imlface* face, bool last) {
    select_guarded(row, col, [&](int32_t& location) {
        select_entered_body(row, col, move, face, last, location);
    });
}

[[gnu::always_inline]] inline void CMovelist::select_entered_body(int32_t row, int32_t col,
                                                                  chess::CMoveDetail& move,
                                                                  imlface* face, bool last,
                                                                  int32_t& location) {
    // What select_cell does for the cell: nothing is shown, the comments were looked at, the
    // first row stands, and a move cell of a move row is no way back to a parent line.
    location = 2000;
    current_row_ = row;
    current_col_ = col;
    // The board that hands the record over holds its position already.
    if (!gameline_->HandsOver(move)) show_after_board(move, true);
    if (owe_comment(face, row, col, move))
        empty_box_ = nullptr;
    else
        show_entered_comment(move.Comment(), face);
    location = 3103;
    // The list's last move (the last row's last) locks the board only past a result.
    bool locked;
    if (last) {
        previous_row_ = row;
        previous_col_ = col;
        locked = !result_.empty();
    } else {
        locked = select_set_locked();
    }
    lock_board(locked, true);
    location = 6000;
}

void CMovelist::enter_plain(std::shared_ptr<chess::CMoveDetail>& held, Place place, imlface* face,
                            bool unheard) {
    chess::CMoveDetail& move = *held;
    take_entered(move);
    const bool white = place == Place::kWhiteRow;
    const bool bold = !move.Comment().empty();
    const int32_t status = move.KingStatus();
    const int32_t col = white ? 1 : 2;
    int32_t row;
    char digits[16];
    if (place == Place::kBeside) {
        row = current_row_;
        if (!numbered(row, last_move_number_)) {
            // The row's number as a quiet load writes it: the list's last move number.
            if (!at(row, 0)) cell_create(row, 0);
            at(row, 0)->Let_TextAndType(NumberText(last_move_number_, digits), ctNumber);
        }
        current_col_ = col;
        write_entered(*at(row, col), row, held, bold);
    } else {
        // A row of fresh cells written in one step: its number, the dots before a Black
        // move, the move.
        row = grid_rows_;
        const int32_t white_row = white ? 0 : previous_move_row(current_row_, 1);
        CellRef* cells = append_fresh_row();
        if (!white) at(white_row, 2)->Let_TextAndType("...", ctDots);
        current_row_ = row;
        current_col_ = col;
        if (!white) cells[1]->FillLabel("...", ctDots);
        cells[0]->FillLabel(NumberText(last_move_number_, digits), ctNumber);
        cells[col]->FillMove(move, std::move(held), bold);
        note_kind(row, *cells[col]);
    }
    note_line_start(row, col);
    last_move_row_ = row;
    select_entered_quietly(row, col, move, face, true);
    end_of_game(status, white ? "1-0" : "0-1");
    last_move_color_ = white ? kWhite : kBlack;
    if (!white) ++last_move_number_;
    if (!unheard) game_->Let_Changed(true);
}

void CMovelist::enter_first(std::shared_ptr<chess::CMoveDetail>& held, bool white, int32_t number,
                            imlface* face, bool unheard) {
    chess::CMoveDetail& move = *held;
    // The back line's spawn is looked at as a quiet entry finds it.
    common::ScopedValue<bool> quiet(entering_quietly_, true);
    start_numbers(number);
    take_entered(move);
    const bool bold = !move.Comment().empty();
    const int32_t status = move.KingStatus();
    const int32_t col = white ? 1 : 2;
    current_row_ = 1;
    current_col_ = col;
    if (!at(1, col)) cell_create(1, col);
    CMovecell& cell = *at(1, col);
    write_entered(cell, 1, held, bold);
    note_line_start(1, col);
    last_move_row_ = 1;
    if (white || kind_at(1, 1) == ctDots) write_back_cell(cell.Get_Text());
    // The list's one row of moves, but for a Black move beside this one.
    select_entered_quietly(1, col, move, face,
                           grid_rows_ == 2 && (!white || kind_at(1, 2) != ctMove));
    end_of_game(status, white ? "1-0" : "0-1");
    last_move_color_ = white ? kWhite : kBlack;
    if (!white) ++last_move_number_;
    first_move_added_ = true;
    if (!unheard) game_->Let_Changed(true);
}

void CMovelist::enter_general(std::shared_ptr<chess::CMoveDetail>& held, bool white, bool first,
                              imlface* face, bool unheard) {
    // The general entry's state, its comments flushed, around the cell's own steps.
    common::ScopedValue<imlface*> entry(entry_face_, face);
    common::ScopedValue<bool> flushed(comments_flushed_, true);
    common::ScopedValue<bool> quiet(entering_quietly_, true);
    if (first) {
        // The first row a visit left owed, but for its number, made anew here.
        pay_first_row(false);
        start_numbers(gameline_->Get_FirstMoveNumber());
    }
    last_move_detail_ = std::move(held);
    record_owned_ = true;
    record_traced_ = false;
    ever_entered_ = true;
    if (!first) {
        add_move_variation();
    } else if (white) {
        add_move_white();
        last_move_color_ = kWhite;
    } else {
        add_move_black();
        last_move_color_ = kBlack;
        ++last_move_number_;
    }
    first_move_added_ |= first;
    if (!unheard) game_->Let_Changed(true);
    // A record its cell took stays whole.
    if (last_move_detail_ && last_move_detail_.use_count() == 1) last_move_detail_->FreeObjects();
    last_move_detail_.reset();
    record_owned_ = false;
}

void CMovelist::show_entered_comment(const std::string& comment, imlface* face) {
    // Called within the entry's selection: the selection before it is selections_ - 1.
    const void* box = face ? static_cast<const void*>(face) : static_cast<const void*>(game_);
    if (comment.empty()) {
        // A box left empty by the entry before, no selection made since, stays so.
        if (empty_box_ == box && empty_box_at_ + 1 == selections_) {
            empty_box_at_ = selections_;
            return;
        }
        empty_box_ = box;
        empty_box_at_ = selections_;
    } else {
        empty_box_ = nullptr;
    }
    write_box(face, comment);
}

} // namespace table
