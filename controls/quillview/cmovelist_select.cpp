// The show grid's selection: selecting a cell (and with it the line's position, the comment
// box, the move highlight and the host's MoveSelected), opening and closing a row's
// variations, going back from a variation, the steps of the keys and move references.
#include "controls/quillview/showgrid_impl.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "controls/table/crawmoves.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "grid/flexgrid.h"
#include "kernel/vbruntime.h"

namespace quillview {

using table::ctDots;
using table::ctEmpty;
using table::ctMove;
using table::ctSpawn;

namespace {

// Holds a flag true for one scope and clears it in the destructor, so early returns and exceptions
// also release it. It does not nest: an inner instance on the same flag would clear it while the
// outer one still runs, so test the flag before building one.
struct busy_flag {
    bool& flag;
    explicit busy_flag(bool& f) : flag(f) { flag = true; }
    ~busy_flag() { flag = false; }
};

// The move number of a number cell's text: trimmed, everything up to its last blank dropped.
std::string number_text(const std::string& text) {
    // The full stop stays in the result: a text ending in " 12." gives "12.". SelectMoveRef
    // compares with the stop included, and SelectedWBMove cuts it off.
    std::string s = kernel::vb::Trim(text);
    size_t blank = s.find_last_of(' ');
    if (blank != std::string::npos) s = kernel::vb::Trim(s.substr(blank + 1));
    return s;
}

} // namespace

void CMovelist::SelectCell(int32_t lRow, int32_t lCol) {
    guarded("SelectCell", [&] {
        // The top row is taken before selecting, because opening a row reloads the grid. It is put
        // back afterwards, and make_row_visible then scrolls only as the new selection needs.
        if (grid()) saved_top_row_ = grid()->TopRow();
        select_cell(lRow, lCol);
        // Asked after the selection, since going back from a variation can make another line
        // current; the grid then no longer shows this one.
        if (is_current_line()) {
            set_top_row(saved_top_row_);
            make_row_visible();
        }
    });
}

void CMovelist::select_cell(int32_t row, int32_t col) {
    // The host's handler and the game can call back in during a selection; such a nested call on
    // the same list is dropped without effect.
    if (in_select_cell_) return;
    busy_flag busy(in_select_cell_);
    std::shared_ptr<chess::CGame> g = game();
    if (!g || !gameline_) return;

    // A click on a move number is turned into a cell beside it. If the row has variations, it also
    // toggles them open or closed, and Black's cell is then preferred over White's; otherwise
    // White's comes first.
    if (row >= 1 && col == 0) {
        table::CMovecell* number = at(row, 0);
        if (number && number->Get_HasVariations()) {
            number->Let_Expanded(!number->Get_Expanded());
            const int32_t keepRow = current_row_, keepCol = current_col_;
            LoadCells();
            // Rebuilding resets the selection; the selection below sets it.
            current_row_ = keepRow;
            current_col_ = keepCol;
            LoadTheGrid(row);
            col = IsMoveOrSpawn(kind_at(row, 2)) ? 2 : 1;
        } else {
            col = IsMoveOrSpawn(kind_at(row, 1)) ? 1 : 2;
        }
    }

    const int32_t oldRow = current_row_, oldCol = current_col_;
    // While a PGN is loading, or when this line is not on display, the selection changes silently:
    // no event to the host and no cursor move in the grid.
    const bool announced = is_current_line() && grid() && !g->Get_PGNLoading();
    if (announced) {
        // Copies go into the call, so row and col keep the requested cell whatever happens to r
        // and c.
        int32_t r = row, c = col;
        g->MoveSelectChange(r, c);
        assure_grid_rows_exist(row);
    }

    // A row past the end falls back to the last one: with last_show_row_ 6, row 9 selects in row
    // 6. If the cell there is neither a move nor a spawn and the row is not 0, the old selection
    // stays.
    const int32_t target = std::min(row, last_show_row_);
    if (IsMoveOrSpawn(kind_at(target, col))) {
        current_row_ = target;
        current_col_ = col;
        select_cell_move(target, col);
    } else if (target == 0) {
        select_cell_home();
        current_row_ = 0;
        current_col_ = 0;
    }

    // Checked again because the host's handler ran in between and may have switched lines.
    if (announced && is_current_line() && grid()) {
        if (current_row_ < grid()->Rows()) grid()->SetRow(current_row_);
        grid()->SetCol(current_col_);
    }

    const bool isMain = gameline_->Get_IsMain();
    // Cell (0, 0) of a variation is the way out: instead of a highlight, the line it branched from
    // is selected.
    if (isMain || target != 0 || col != 0) {
        HighlightCurrentMove();
    } else if (gameline_->Get_BackLine()) {
        select_backline();
    }
    // A variation that was left this way keeps its earlier selected cell, so (0, 0) does not
    // overwrite the place the user had reached in it.
    if (!isMain && current_row_ == 0 && current_col_ == 0) {
        current_row_ = oldRow;
        current_col_ = oldCol;
    }
}

void CMovelist::show_comment(const std::string& comment) {
    std::shared_ptr<chess::CGame> g = game();
    auto* root = g ? dynamic_cast<table::ctbl*>(g->Get_Tables()) : nullptr;
    if (root && root->Get_TblComments()) root->Get_TblComments()->Let_Comment(comment);
}

// Puts the line into the position after the cell's move and shows its comments. A cell without a
// move record changes nothing here, though select_cell has already stored it as the selection.
void CMovelist::select_cell_move(int32_t row, int32_t col) {
    table::CMovecell* cell = at(row, col);
    std::shared_ptr<chess::CMoveDetail> move = cell ? cell->Get_MoveDetail() : nullptr;
    if (!move) return;
    gameline_->Let_BoardImage(move->Get_AfterImage());
    // A spawn cell sets the board image but leaves the castling flags as they were.
    if (cell->Get_CellType() == ctMove)
        gameline_->Let_CastlingFlags(move->Get_CastlingFlags(chess::mdbaAfter));
    show_comment(comments_of(*cell));
    if (std::shared_ptr<chess::CBoard> board = gameline_->Get_Board())
        board->Let_Locked(board->Get_Locked());
}

namespace {

// The cell of a line's first move in its raw list: White's cell of row 1, or Black's after
// dots. A null move shows as dots but keeps its record; the dots before Black's move keep none.
table::CMovecell* first_move_cell(table::crawmoves* list) {
    // For a line starting with Black, (1, 1) holds dots without a record, so the loop goes on to
    // (1, 2). Dots with a record are a null move and count as the first move. Another kind of cell
    // ends the search with null.
    if (!list) return nullptr;
    for (int32_t c = 1; c <= 2; ++c) {
        table::CMovecell* cell = list->MoveCell(1, c);
        if (!cell) return nullptr;
        const int32_t kind = cell->Get_CellType();
        if ((kind == ctMove || kind == ctDots) && cell->Get_MoveDetail()) return cell;
        if (kind != ctDots) return nullptr;
    }
    return nullptr;
}

// Null unless the cell is a spawn cell whose record leads to a chess::cgameline; callers then fall
// back to the record's own comment.
std::shared_ptr<chess::cgameline> vary_line_of(table::CMovecell& cell) {
    std::shared_ptr<chess::CMoveDetail> move = cell.Get_MoveDetail();
    if (cell.Get_CellType() != ctSpawn || !move) return nullptr;
    return std::dynamic_pointer_cast<chess::cgameline>(move->Get_VaryLine());
}

// The pointer returned does not own the list, so the callers keep the line alive while they use
// it.
table::crawmoves* raw_list(chess::cgameline& line) {
    return table::crawmoves::Of(line.Get_RawMoveList().get());
}

// Two comments of one move, each on its own lines.
std::string joined(std::string first, const std::string& second) {
    // An empty side adds no line break: "a" and "" give "a", while "a" and "b" give "a\r\nb".
    if (first.empty()) return second;
    if (!second.empty()) first.append("\r\n").append(second);
    return first;
}

} // namespace

bool CMovelist::opens_line(const table::CMovecell& cell) const {
    // Compares addresses, which works because the show grid points at the raw list's own cells; a
    // copied cell would never match. The main line is left out because its comment is shown at the
    // home cell.
    return gameline_ && !gameline_->Get_IsMain() && first_move_cell(raw()) == &cell;
}

std::string CMovelist::comments_of(table::CMovecell& cell) {
    std::shared_ptr<chess::CMoveDetail> move = cell.Get_MoveDetail();
    if (!move) return {};
    if (cell.Get_CellType() == ctSpawn) {
        std::shared_ptr<chess::cgameline> vary = vary_line_of(cell);
        if (!vary) return move->Get_Comment();
        table::CMovecell* first = first_move_cell(raw_list(*vary));
        return joined(vary->Get_Comment(),
                      first ? first->Get_MoveDetail()->Get_Comment() : std::string());
    }
    return opens_line(cell) ? joined(gameline_->Get_Comment(), move->Get_Comment())
                            : move->Get_Comment();
}

// Follows the same cases as comments_of without building the text. Change the two together, or the
// answer here will disagree with what the comment box shows.
bool CMovelist::has_comments(table::CMovecell& cell) {
    std::shared_ptr<chess::CMoveDetail> move = cell.Get_MoveDetail();
    if (!move) return false;
    if (cell.Get_CellType() == ctSpawn) {
        std::shared_ptr<chess::cgameline> vary = vary_line_of(cell);
        if (!vary) return !move->Comment().empty();
        table::CMovecell* first = first_move_cell(raw_list(*vary));
        return !vary->Comment().empty() || (first && !first->Get_MoveDetail()->Comment().empty());
    }
    return !move->Comment().empty() || (opens_line(cell) && !gameline_->Comment().empty());
}

// On the main line this clears the move highlight and returns the board to the position before the
// first move. In a variation only the line's comment is shown, and the board stays as it is.
void CMovelist::select_cell_home() {
    if (gameline_->Get_IsMain()) {
        if (std::shared_ptr<chess::CBoard> board = gameline_->Get_Board())
            board->HighlightMoveSquares("", "");
        if (last_show_row_ >= 1) {
            table::CMovecell* first = nullptr;
            // The first move is in column 2 when Black begins. If neither cell of row 1 is a move
            // with a record, the line's starting board is used, provided it has one.
            if (kind_at(1, 1) == ctMove)
                first = at(1, 1);
            else if (kind_at(1, 2) == ctMove)
                first = at(1, 2);
            if (first && first->Get_MoveDetail()) {
                gameline_->Let_BoardImage(first->Get_MoveDetail()->Get_BeforeImage());
                gameline_->Let_CastlingFlags(
                    first->Get_MoveDetail()->Get_CastlingFlags(chess::mdbaBefore));
            } else if (!gameline_->Get_StartingBoard().empty()) {
                gameline_->Let_BoardImage(gameline_->Get_StartingBoard());
            }
        }
    }
    show_comment(gameline_->Get_Comment());
}

void CMovelist::select_backline() {
    std::shared_ptr<chess::CGame> g = game();
    std::shared_ptr<chess::cgameline> back = gameline_->Get_BackLine();
    if (g && back) g->SelectGameLineByObject(back, true);
}

// Marks the from and to squares of the selected cell's move. Where a condition fails, it returns
// without touching the squares already marked.
void CMovelist::HighlightCurrentMove() {
    guarded("HighlightCurrentMove", [&] {
        std::shared_ptr<chess::CGame> g = game();
        if (!g || g->Get_PGNLoading() || !gameline_) return;
        auto* root = dynamic_cast<table::ctbl*>(g->Get_Tables());
        if (!root || !root->Get_GameTblBoard() || !root->Get_GameTblBoard()->Get_HighlightMoves())
            return;
        table::CMovecell* cell = at(current_row_, current_col_);
        if (!cell || !IsMoveOrSpawn(cell->Get_CellType()) || !cell->Get_MoveDetail()) return;
        const std::string from = cell->Get_MoveDetail()->Get_MoveSquare(chess::mdbaBefore);
        const std::string to = cell->Get_MoveDetail()->Get_MoveSquare(chess::mdbaAfter);
        if (from.empty() || to.empty()) return;
        if (std::shared_ptr<chess::CBoard> board = gameline_->Get_Board())
            board->HighlightMoveSquares(from, to);
    });
}

void CMovelist::SelectHomeCell() {
    guarded("SelectHomeCell", [&] {
        if (!gameline_) return;
        if (gameline_->Get_IsMain()) {
            // Has to come before SelectCell, which reads the grid's top row first and restores it
            // at the end.
            if (grid()) grid()->SetTopRow(1);
            SelectCell(0, 0);
            return;
        }
        // A variation starts at its first move, since selecting (0, 0) there would leave it for
        // its back line.
        const int32_t col = kind_at(1, 1) == ctMove ? 1 : 2;
        if (grid()) grid()->SetTopRow(1);
        SelectCell(1, col);
    });
}

int32_t CMovelist::SelectMoveRef(const std::string& szWBMove) {
    int32_t result = 1;
    guarded("SelectMove", [&] {
        std::string ref = kernel::vb::UCase(kernel::vb::Trim(szWBMove));
        // This return leaves only the lambda, so the function still reports 1, not found.
        if (ref.empty() || (ref[0] != 'W' && ref[0] != 'B')) return;
        const int32_t col = ref[0] == 'W' ? 1 : 2;
        // " b7 " becomes "B7", which means column 2 and the number text "7.". Spawn cells are
        // passed over, and the first matching row wins.
        const std::string wanted = ref.substr(1) + ".";
        for (int32_t r = 1; r <= last_show_row_; ++r) {
            if (kind_at(r, col) != ctMove || !at(r, 0)) continue;
            if (number_text(at(r, 0)->Get_Text()) != wanted) continue;
            SelectCell(r, col);
            result = 0;
            return;
        }
    });
    return result;
}

// From the selection, in reading order: forward the next wanted cell, backward the one
// before; a place without a cell or past the rows ends the walk without a selection.
void CMovelist::step(bool forward, bool spawns) {
    auto wanted = [&](int32_t kind) { return kind == ctMove || (spawns && kind == ctSpawn); };
    int32_t r = current_row_, c = current_col_;
    if (forward) {
        // From a number cell, the walk counts as standing on the row's first move or spawn, so the
        // search starts just after that cell.
        if (spawns && c == 0) c = IsMoveOrSpawn(kind_at(r, 1)) ? 1 : 2;
        if (r == 0) {
            r = 1;
            c = 1;
        } else if (c == 1) {
            c = 2;
        } else {
            ++r;
            c = 1;
        }
        for (; r <= last_show_row_;) {
            if (!at(r, c)) return;
            if (wanted(kind_at(r, c))) {
                SelectCell(r, c);
                return;
            }
            if (c == 1) {
                c = 2;
            } else {
                ++r;
                c = 1;
            }
        }
        return;
    }
    const int32_t firstKind = kind_at(1, 1);
    // At or before the first move, a step back selects the home cell, which in a variation leads
    // back to the parent line. Dots or an empty cell at (1, 1) mean that Black's cell holds the
    // first move.
    if (r == 0 || (r == 1 && c == 1) ||
        (r == 1 && c == 2 && (firstKind == ctDots || firstKind == ctEmpty))) {
        SelectCell(0, 0);
        return;
    }
    for (;;) {
        // Reading order reversed: from (3, 1) the walk tries (2, 2), then (2, 1). It ends without
        // a selection once it passes row 1.
        if (c == 2) {
            c = 1;
        } else {
            --r;
            c = 2;
        }
        if (r < 1) return;
        if (wanted(kind_at(r, c))) {
            SelectCell(r, c);
            return;
        }
    }
}

void CMovelist::MoveNextMove() {
    guarded("MoveNextMove", [&] { step(true, false); });
}
void CMovelist::MoveNextAny() {
    guarded("MoveNextAny", [&] { step(true, true); });
}
void CMovelist::MovePrevMove() {
    guarded("MovePrevMove", [&] { step(false, false); });
}
void CMovelist::MovePrevAny() {
    guarded("MovePrevAny", [&] { step(false, true); });
}

// The last move: a result cell after it is not selectable.
void CMovelist::MoveLast() {
    guarded("MoveLast", [&] {
        int32_t row = last_show_row_, col = Get_LastShowCol();
        if (!IsMoveOrSpawn(kind_at(row, col))) get_last_move_rc(row, col);
        SelectCell(row, col);
    });
}

std::string CMovelist::Get_PGNMove() {
    std::string text;
    guarded("Get_PGNMove", [&] {
        table::CMovecell* cell = Get_SelectedCell();
        if (cell && cell->Get_MoveDetail()) text = cell->Get_MoveDetail()->Get_PGNMove();
    });
    return text;
}

table::CMovecell* CMovelist::Get_SelectedCell() {
    return at(current_row_, current_col_);
}

// The line's own selection, so that a variation shown in the grid never names a move of
// the main line.
std::string CMovelist::SelectedWBMove() {
    std::string ref;
    guarded("SelectedWBMove", [&] {
        // Only the two move columns have a reference. Column 1 beside "12." gives "W12", column 2
        // gives "B12".
        if (current_col_ != 1 && current_col_ != 2) return;
        table::CMovecell* number = at(current_row_, 0);
        std::string n = number ? number_text(number->Get_Text()) : std::string();
        if (n.empty()) return;
        ref = (current_col_ == 1 ? "W" : "B") + n.substr(0, n.size() - 1);
    });
    return ref;
}

void CMovelist::Restore() {
    guarded("Restore", [&] {
        LoadTheGrid(0);
        // Uses select_cell because SelectCell would first overwrite saved_top_row_ with the grid's
        // present top row, losing the position restored on the next line.
        select_cell(current_row_, current_col_);
        set_top_row(saved_top_row_);
    });
}

} // namespace quillview
