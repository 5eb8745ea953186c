// Selection: the selected cell, the board and comment it shows, the board lock, the
// highlighted squares, the grid's cursor, the way back to a parent line; navigation.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"
#include "common/scopedvalue.h"
#include "grid/gridmodel.h"
#include "kernel/vbruntime.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace table {

void CMovelist::SelectCell(int32_t lRow, int32_t lCol) {
    // A place outside the table is no cell to select: nothing happens, no error box.
    if (lRow < 0 || lCol < 0 || lCol > 2) return;
    if (select_first_move_quietly(lRow, lCol)) return;
    select_guarded(lRow, lCol, [&](int32_t& location) { select_cell(lRow, lCol, location); });
}

void CMovelist::SelectFirstMove() {
    // A list without row 1, or a traced one, asks through MoveCell (which raises or traces).
    if (table_rows_ < 2 || common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        imovelist::SelectFirstMove();
        return;
    }
    SelectCell(1, first_move_col());
}

void CMovelist::SelectFirstMoveAtLoadEnd(LoadEndFacts& facts) {
    if (!facts.known) {
        facts.quiet = load_ends_quietly();
        facts.known = true;
    }
    if (facts.quiet && table_rows_ >= 2) {
        const int32_t col = first_move_col();
        if (chess::CMoveDetail* move = first_move_to_select_quietly(1, col)) {
            select_quietly(1, col, *move, nullptr);
            return;
        }
    }
    // The general steps may flush a comment: the next line asks again.
    facts.known = false;
    SelectFirstMove();
}

int32_t CMovelist::first_move_col() {
    const CMovecell* dots = at(1, 1);
    return dots && std::string_view(dots->Get_Text()) == "..." ? 2 : 1;
}

void CMovelist::select_entered(int32_t row, int32_t col) {
    CMovecell* cell = at(row, col);
    const bool plain = entering_quietly_ && row >= 1 && row < grid_rows_ && cell &&
                       cell->Get_CellType() == ctMove && first_row_laid_out();
    if (!plain) {
        SelectCell(row, col);
        return;
    }
    const std::shared_ptr<chess::CMoveDetail>& move = cell->Get_MoveDetail();
    select_entered_plain(row, col, *cell,
                         move && (move == last_move_detail_ ? record_traced_ : move->Traced()));
}

void CMovelist::select_entered_plain(int32_t row, int32_t col, CMovecell& cell, bool traced) {
    // What select_cell does here: nothing is shown, the comments were flushed, the first
    // row stands, and a move cell of a move row is no way back to a parent line.
    select_guarded(row, col, [&](int32_t& location) {
        location = 2000;
        current_row_ = row;
        current_col_ = col;
        // select_cell_move of a move cell under a quiet load. The board that hands the record
        // over holds its position already.
        if (const std::shared_ptr<chess::CMoveDetail>& move = cell.Get_MoveDetail()) {
            if (!gameline_->HandsOver(*move)) show_after_board(*move, true);
            show_comment(*move, traced, row, col);
        }
        location = 3103;
        lock_board(select_set_locked(), true);
        location = 6000;
    });
}

void CMovelist::select_cell(int32_t lRow, int32_t lCol, int32_t& location) {
    if (!gameline_ || !game_) return; // not bound to a line yet
    last_selection_ = selections_;
    selected_row_ = lRow;
    selected_col_ = lCol;
    int32_t entryRow = current_row_, entryCol = current_col_;
    // Under a load nothing is shown: the line's lookup is left out.
    const bool loading = pgn_loading();
    bool shown = !loading && is_current_line() && grid();
    // With display updates off the grid keeps what it has.
    const bool painted = shown && !display_off();
    location = 1000;
    if (painted) settle_grid(true);
    lay_out_first_row(painted);
    if (shown) {
        int32_t row = lRow, col = lCol;
        game_->MoveSelectChange(row, col);
        // A row past the last one selects the last row; the table never grows here.
        if (painted) assure_rows_exist(std::min(lRow, grid_rows_));
    }
    int32_t target = lRow < grid_rows_ ? lRow : grid_rows_ - 1;
    // The comments a move entered under a load flushed just before need no second flush.
    if (!viewer_ &&
        !(comments_flushed_ && !common::TracerRef(chess::BStatic::Tracer).get().Tracing()))
        FlushComments();
    location = 2000;
    CMovecell* cell = at(target, lCol);
    if (!cell && !viewer_) target = 0;
    int32_t kind = cell ? cell->Get_CellType() : -1;
    if (IsMoveOrSpawn(kind)) {
        current_row_ = target;
        current_col_ = lCol;
        select_cell_move(target, lCol);
    } else if (target == 0) {
        select_cell_home();
        current_row_ = 0;
        current_col_ = 0;
    }
    location = 2500;
    if (painted && is_current_line()) {
        try {
            if (viewer_ || current_row_ < grid()->Rows()) grid()->SetRow(current_row_);
            grid()->SetCol(current_col_);
        } catch (...) {
        }
    }
    location = 3000;
    bool isMain = gameline_->Get_IsMain();
    location = 3100;
    if (!isMain && target == 0 && lCol == 0) {
        current_row_ = previous_row_;
        current_col_ = previous_col_;
        location = 3101;
        if (imlline* back = gameline_->Get_BackLine()) {
            location = 3102;
            select_backline(back);
        }
    } else {
        location = 3103;
        // The viewer plays no moves: its board is never locked by a selection, so that its
        // squares keep their popup and their drag.
        const bool locked = select_set_locked();
        lock_board(locked && !viewer_, false);
        // Under a load no move is highlighted (unless traced, the call is left out).
        if (!loading || common::TracerRef(chess::BStatic::Tracer).get().Tracing())
            HighlightCurrentMove();
    }
    location = 4000;
    if (painted) {
        if (grid()->Rows() > 1 && target == 0 && lCol == 0 && is_current_line())
            grid()->SetTopRow(1);
        location = 5000;
        if (is_current_line()) make_row_visible();
    }
    if (!isMain && current_row_ == 0 && current_col_ == 0) {
        current_row_ = entryRow;
        current_col_ = entryCol;
    }
    location = 6000;
}

void CMovelist::lay_out_first_row(bool shown, bool owe) {
    // A line whose start was set again before its first move (the set-up dialog) gets its
    // first row laid out anew.
    if (!owe) pay_first_row(true);
    if (!first_row_ready_) {
        guarded("InitFirstRow", [&] { set_first_row(owe); });
    } else if (!first_move_added_ && (first_move_color_ != gameline_->Get_FirstMoveColor() ||
                                      first_move_number_ != gameline_->Get_FirstMoveNumber())) {
        guarded("InitFirstRow", [&] { set_first_row(owe); });
        if (shown && !viewer_ && grid()->Rows() > 1)
            for (int32_t c = 0; c <= 2; ++c)
                if (CMovecell* cell = at(1, c)) cell->Update(*grid());
    }
}

void CMovelist::select_cell_home() {
    bool isMain = gameline_->Get_IsMain();
    if (isMain && !viewer_) gameline_->HighlightMoveSquares("", "");
    if ((isMain || viewer_) && grid_rows_ > 1) {
        CMovecell* first = kind_at(1, 1) == ctMove   ? at(1, 1)
                           : kind_at(1, 2) == ctMove ? at(1, 2)
                                                     : nullptr;
        if (first && first->Get_MoveDetail()) {
            chess::CMoveDetail& move = *first->Get_MoveDetail();
            ShowBeforeBoard(*gameline_, move);
            gameline_->Let_CastlingFlags(move.Get_CastlingFlags(chess::mdbaAfter));
        } else if (!gameline_->Get_StartingBoard().empty()) {
            gameline_->Let_BoardImage(gameline_->Get_StartingBoard());
        }
    }
    write_box(nullptr, gameline_->Get_Comment());
}

void CMovelist::select_cell_move(int32_t row, int32_t col) {
    CMovecell& cell = *at(row, col);
    std::shared_ptr<chess::CMoveDetail> move = cell.Get_MoveDetail();
    if (!move) return;
    bool loading = pgn_loading();
    const bool quiet = loading && !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
    // The board that hands the record over holds its position already: the position kept as a
    // move is not written out for it (the viewer's list selects every move it enters).
    if (!quiet || !gameline_->HandsOver(*move)) show_after_board(*move, quiet);
    if (cell.Get_CellType() == ctMove) {
        if (viewer_) {
            gameline_->Let_CastlingFlags(move->Get_CastlingFlags(chess::mdbaAfter));
        } else if (!loading) {
            gameline_->Let_CastlingFlags(move->Get_CastlingFlags(chess::mdbaAfter));
            gameline_->Let_EPSquare(move->Get_EPSquare(chess::mdbaAfter));
        }
        show_comment(*move, move->Traced(), row, col);
    } else {
        if (!viewer_ && !loading) {
            gameline_->Let_CastlingFlags(move->Get_CastlingFlags(chess::mdbaAfter));
            gameline_->Let_EPSquare(move->Get_EPSquare(chess::mdbaAfter));
        }
        imlline* vary = vary_line(move.get());
        write_box(nullptr, vary ? vary->Get_Comment() : move->Get_Comment());
    }
    // The board table gets its lock for the new position from select_cell, right after.
}

void CMovelist::show_after_board(chess::CMoveDetail& move, bool quiet) {
    // Under an untraced load a board that holds the position already is left alone, and one
    // that does not takes the men of an untraced record as they stand (as they are stored,
    // where the board can take them so).
    if (!quiet) {
        gameline_->Let_BoardArray(move.Get_AfterBoard());
        return;
    }
    if (!move.Traced() && gameline_->ShowStoredBoard(move.AfterStore())) return;
    const std::span<const int32_t> after = move.AfterBoard();
    if (gameline_->HoldsBoard(after)) return;
    if (move.Traced())
        gameline_->Let_BoardArray(move.Get_AfterBoard());
    else
        gameline_->Let_BoardArray(after);
}

void CMovelist::show_comment(chess::CMoveDetail& move, bool traced, int32_t row, int32_t col) {
    // The comment in place unless traced (a conditional of the two would copy it).
    if (traced)
        write_box(nullptr, move.Get_Comment());
    else if (!owe_comment(entry_face_, row, col, move))
        write_box(entry_face_, move.Comment());
}

void CMovelist::write_box(imlface* face, const std::string& text) {
    if (owed_comment_.record) [[unlikely]]
        owed_comment_ = {};
    if (face)
        face->Let_CommentBoxText(text);
    else
        game_->Let_CommentBoxText(text);
}

bool CMovelist::owe_comment(imlface* face, int32_t row, int32_t col,
                            const chess::CMoveDetail& move) {
    if (move.Comment().size() < kOwedCommentBytes || !pgn_loading()) return false;
    const CMovecell* cell = at(row, col);
    if (!cell || cell->Get_MoveDetail().get() != &move) return false;
    if (!face) face = game_->Get_Face();
    if (!face) return false;
    owed_comment_ = {face, cell->Get_MoveDetail()};
    return true;
}

void CMovelist::pay_owed_comment() {
    const OwedComment owed = std::exchange(owed_comment_, {});
    // A comment owed to the box of another game (whose load ended before it was settled) goes.
    if (owed.record && game_ && owed.face == game_->Get_Face())
        owed.face->Let_CommentBoxText(owed.record->Comment());
}

void CMovelist::SettleOwedComment(bool show) {
    if (show)
        pay_owed_comment();
    else
        owed_comment_ = {};
}

bool CMovelist::select_set_locked() {
    previous_row_ = current_row_;
    previous_col_ = current_col_;
    int32_t r = current_row_, c = current_col_;
    // A spawn cell is no move: the last move is another cell, or none; a move above it in
    // its column (the one it hangs on, most often the row above) says there is one.
    if (r >= 1 && c >= 1 && kind_at(r, c) == ctSpawn) {
        for (int32_t above = r - 1; above >= 1; --above)
            if (kind_at(above, c) == ctMove) return !is_empty_variation(r, c);
    }
    // A move in the last row, that row's last, is the last move: the rows are not searched.
    if (r < 1 || r != grid_rows_ - 1 || kind_at(r, c) != ctMove ||
        (c != 2 && kind_at(r, 2) == ctMove))
        get_last_move_rc(r, c);
    bool locked = true;
    if (current_row_ == r && current_col_ == c) {
        if (result_.empty()) locked = false;
    } else if (r == 0 && c == 0) {
        locked = false;
    }
    if (is_empty_variation(current_row_, current_col_)) locked = false;
    return locked;
}

void CMovelist::lock_board(bool locked, bool entered_quietly) {
    if (entered_quietly && !locked && unlocked_at_ == lock_writes_ &&
        gameline_->HoldsUnlockedBoard())
        return;
    gameline_->Let_BoardLocked(locked);
    ++lock_writes_;
    unlocked_at_ = entered_quietly && !locked ? lock_writes_ : UINT64_MAX;
}

void CMovelist::select_backline(imlline* back) {
    std::string key = gameline_->Get_GamelineKey();
    imlgame* game = game_;
    const uint64_t since = selections_;
    game->SelectGameLineByObject(back, !viewer_);
    imlline* current = game->Get_CurrentGameLine();
    CMovelist* parent = !current  ? nullptr
                        : viewer_ ? raw_list_of(current)
                                  : current->Get_MoveList();
    if (!parent || parent->grid_rows_ <= 1) return;
    int32_t r, c;
    if (parent->first_cell_starting(key, r, c) && !parent->selected_quietly(r, c, since))
        parent->SelectCell(r, c);
}

bool CMovelist::selected_quietly(int32_t row, int32_t col, uint64_t since) {
    // Under an untraced load the list's own selection of that spawn cell, the last selection
    // made anywhere, is not made again: it would leave the same cell, board, comment box and
    // lock.
    return load_shortcuts_ && !viewer_ && last_selection_ > since &&
           last_selection_ == selections_ && selected_row_ == row && selected_col_ == col &&
           current_row_ == row && current_col_ == col && kind_at(row, col) == ctSpawn && game_ &&
           game_->Get_PGNLoading() && !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

void CMovelist::HighlightCurrentMove() {
    guarded("HighlightCurrentMove", [&] {
        if (viewer_ || !game_ || game_->Get_PGNLoading() || !game_->Get_HighlightMoves() ||
            !is_current_line())
            return;
        CMovecell* cell = Get_SelectedCell();
        if (!cell || !IsMoveOrSpawn(cell->Get_CellType()) || !cell->Get_MoveDetail()) return;
        chess::CMoveDetail& move = *cell->Get_MoveDetail();
        gameline_->HighlightMoveSquares(move.Get_MoveSquare(chess::mdbaBefore),
                                        move.Get_MoveSquare(chess::mdbaAfter));
    });
}

void CMovelist::FlushComments() {
    guarded("FlushComments", [&] {
        if (!game_) return;
        if (entry_face_ ? entry_face_->Get_CommentChanged() : game_->Get_CommentChanged())
            flush_changed_comment();
    });
}

void CMovelist::flush_changed_comment() {
    pay_owed_comment();
    std::string text = kernel::vb::Trim(game_->Get_CommentBoxText());
    if (current_row_ == 0 && current_col_ == 0) {
        gameline_->Let_Comment(text);
    } else if (CMovecell* cell = Get_SelectedCell()) {
        cell->Let_Bold(!text.empty());
        if (grid() && is_current_line() && !display_off()) {
            settle_grid(true);
            cell->Restore(*grid());
        }
        std::shared_ptr<chess::CMoveDetail> move = cell->Get_MoveDetail();
        if (move && cell->Get_CellType() == ctMove) {
            move->Let_Comment(text);
        } else if (move && cell->Get_CellType() == ctSpawn) {
            if (imlline* vary = vary_line(move.get()))
                vary->Let_Comment(text);
            else
                move->Let_Comment(text);
        }
    }
    game_->Let_CommentChanged(false);
}

// One navigation: the first accepted cell from the selected one, forward or backward.
void CMovelist::step(bool forward, bool spawns) {
    int32_t r = current_row_, c = current_col_;
    if (!forward && ((r == 1 && c == 1) || r == 0 ||
                     (r == 1 && c == 2 && (kind_at(1, 1) == ctDots || kind_at(1, 1) == ctEmpty)))) {
        SelectCell(0, 0);
        return;
    }
    for (;;) {
        if (forward) {
            if (c == 1)
                c = 2;
            else {
                ++r;
                c = 1;
            }
            if (r >= grid_rows_ || !at(r, c)) return;
        } else {
            if (c == 2)
                c = 1;
            else {
                --r;
                c = 2;
            }
            if (r < 1) return;
        }
        int32_t kind = kind_at(r, c);
        if (kind == ctMove || (spawns && kind == ctSpawn)) {
            SelectCell(r, c);
            return;
        }
    }
}

void CMovelist::MoveNextAny() {
    guarded("MoveNextAny", [&] { step(true, true); });
}
void CMovelist::MoveNextMove() {
    guarded("MoveNextMove", [&] { step(true, false); });
}
void CMovelist::SelectNextMove() {
    guarded("SelectNextMove", [&] { step(true, false); });
}
void CMovelist::MovePrevAny() {
    guarded("MovePrevAny", [&] { step(false, true); });
}
void CMovelist::MovePrevMove() {
    guarded("MovePrevMove", [&] { step(false, false); });
}

void CMovelist::MoveLast() {
    guarded("MoveLast", [&] {
        int32_t r = LastGridRow(), c = LastGridCol();
        // A result ends the table but is no cell to select: the last move stands before it.
        if (kind_at(r, c) == ctResult) get_last_move_rc(r, c);
        SelectCell(r, c);
    });
}

void CMovelist::SelectHomeCell() {
    guarded("SelectHomeCell", [&] {
        if (!gameline_ || gameline_->Get_IsMain())
            SelectCell(0, 0);
        else
            SelectCell(1, kind_at(1, 1) == ctMove ? 1 : 2);
    });
}

int32_t CMovelist::SelectMove(const std::string& szWBMove) {
    return guarded("SelectMove", int32_t{1}, [&] {
        std::string ref = kernel::vb::UCase(kernel::vb::Trim(szWBMove));
        int32_t col = ref.empty() ? 0 : ref[0] == 'W' ? 1 : ref[0] == 'B' ? 2 : 0;
        if (col == 0) return 1;
        std::string number = ref.substr(1) + ".";
        for (int32_t r = 1; r < grid_rows_; ++r) {
            CMovecell* cell = at(r, col);
            CMovecell* numberCell = at(r, 0);
            if (!cell || !numberCell || cell->Get_CellType() != ctMove) continue;
            std::string text = numberCell->Get_Text();
            // The viewer's rows with variations read "+ " before their number.
            if (viewer_ && text.size() > 2 && text.compare(0, 2, "+ ") == 0) text.erase(0, 2);
            if (text == number) {
                SelectCell(r, col);
                return 0;
            }
        }
        return 1;
    });
}

std::string CMovelist::PGNMove() {
    return guarded("PGNMove", std::string{}, [&] {
        if (viewer_ && !ever_entered_) return std::string();
        CMovecell* cell = Get_SelectedCell();
        return cell && cell->Get_MoveDetail() ? cell->Get_MoveDetail()->Get_PGNMove()
                                              : std::string();
    });
}

int32_t CMovelist::previous_move_row(int32_t row, int32_t col) {
    for (int32_t r = std::min(row, grid_rows_ - 1); r >= 1; --r)
        if (kind_at(r, col) == ctMove) return r;
    return 1;
}

void CMovelist::select_quietly(int32_t row, int32_t col, chess::CMoveDetail& move,
                               const std::string* comment, bool board) {
    select_guarded(row, col, [&](int32_t& location) {
        last_selection_ = selections_;
        selected_row_ = row;
        selected_col_ = col;
        location = 2000;
        current_row_ = row;
        current_col_ = col;
        if (board) show_after_board(move, true);
        if (comment) write_box(entry_face_, *comment);
        location = 3103;
        lock_board(select_set_locked(), false);
        location = 6000;
    });
}

void CMovelist::select_spawn_quietly(int32_t row, int32_t col, chess::CMoveDetail& first) {
    // What select_cell does for the spawn here: nothing is shown, the comments were flushed,
    // the first row stands; the board shows the variation's first move, the comment box the
    // variation's comment, which the start has just emptied. Where the load's end shows every line
    // again, this line's board keeps the position before its next move, which the reader finds as
    // it left it: the board is owed, and shown only if the load is cancelled with the board
    // untouched. (The lock the selection writes leaves the stamp as it is.)
    const chess::BoardStore& after = first.AfterStore();
    imlline::BoardStamp stamp;
    if (after.size() == chess::kBoardArraySize && game_->Get_LinesShownAfterLoad())
        stamp = gameline_->Get_BoardStamp();
    static const std::string kEmptied;
    select_quietly(row, col, first, &kEmptied, !stamp.known);
    if (stamp.known) owe_board(after, stamp);
}

void CMovelist::owe_board(const chess::BoardStore& men, const imlline::BoardStamp& stamp) {
    owed_men_ = men;
    owed_stamp_ = stamp;
    board_owed_ = true;
}

void CMovelist::SettleOwedBoard(bool show) {
    // A line visited by its spawn whose first move never came lays out its first row.
    pay_first_row(true);
    const chess::BoardStore owed = std::exchange(owed_men_, {});
    if (!std::exchange(board_owed_, false) || !show || !gameline_) return;
    // A board set or moved since shows what it was given.
    if (gameline_->Get_BoardStamp() != owed_stamp_) return;
    const std::span<const int32_t> men = owed.view();
    if (!gameline_->HoldsBoard(men)) gameline_->Let_BoardArray(men);
}

bool CMovelist::select_first_move_quietly(int32_t row, int32_t col) {
    if (!load_ends_quietly()) return false;
    chess::CMoveDetail* move = first_move_to_select_quietly(row, col);
    if (!move) return false;
    select_quietly(row, col, *move, nullptr);
    return true;
}

bool CMovelist::load_ends_quietly() {
    return game_ && game_->Get_PGNLoading() && game_->Get_MainShownNext() &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing() &&
           !game_->Get_CommentChanged();
}

chess::CMoveDetail* CMovelist::first_move_to_select_quietly(int32_t row, int32_t col) {
    if (viewer_ || !load_shortcuts_ || !game_ || !gameline_ || row < 1 || row >= grid_rows_ ||
        gameline_->Get_IsMain() || !first_row_laid_out())
        return nullptr;
    CMovecell* cell = at(row, col);
    chess::CMoveDetail* move =
        cell && cell->Get_CellType() == ctMove ? cell->Get_MoveDetail().get() : nullptr;
    // What select_cell does here: nothing is shown, no comment is flushed, the first row
    // stands; the comment box it would write is written anew by the main line's home cell.
    return move && !move->Traced() ? move : nullptr;
}

} // namespace table
