// The move list's cell table, its life cycle and the repainting of the grid.
#include "controls/table/cmovelist.h"

#include "controls/table/cmovelistlink.h"
#include "controls/table/movelist_impl.h"

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "common/sametext.h"
#include "grid/gridmodel.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace table {

namespace {

// Cells the lists gave up, kept for the next ones: a load makes and drops thousands.
constexpr size_t kSpareCells = 4096;
// The rows a move list makes room for when it first grows under a load: a variation's,
// the header, a row of moves and the row of a variation inside it.
constexpr int32_t kRoomForRows = 48;
constexpr int32_t kRoomForVariationRows = 3;
static_assert(CMovelistState{}.room_for_rows_ == kRoomForRows);

// A stack of spare cells of a fixed room, so that giving one up or taking one is a step
// in place. Never freed: lists freed at exit may still give cells back.
class SpareCells {
public:
    bool empty() const { return count_ == 0; }
    bool has_room() const { return count_ < kSpareCells; }
    void put(CellRef&& cell) { slots_[count_++] = std::move(cell); }
    void take(CellRef& place) { place = std::move(slots_[--count_]); }
    // The top cell, or a new one where none is kept.
    CellRef pop() { return count_ ? std::move(slots_[--count_]) : std::make_unique<CMovecell>(); }

private:
    std::unique_ptr<CellRef[]> slots_ = std::make_unique<CellRef[]>(kSpareCells);
    size_t count_ = 0;
};

SpareCells& spare_cells_kept = *new SpareCells;
SpareCells& spare_cells() {
    return spare_cells_kept;
}

// An empty place takes a new cell, a spare one where there is one.
void fill_place(CellRef& place, SpareCells& spare = spare_cells()) {
    if (spare.empty()) {
        place = std::make_unique<CMovecell>();
        return;
    }
    spare.take(place);
}

// A cell leaves its place traced, or with no room left among the spares: freed, and kept
// as a new one where there is room.
[[gnu::noinline]] void give_up_slowly(CellRef& place, SpareCells& spare) {
    place->FreeObjects();
    if (spare.has_room()) {
        *place = CMovecell();
        spare.put(std::move(place));
    }
    place.reset();
}

// A cell leaves its place: freed, and kept as a new one where the spares have room.
inline void give_up(CellRef& place, SpareCells& spare, bool traced) {
    if (traced || !spare.has_room()) {
        give_up_slowly(place, spare);
        return;
    }
    place->Recycle();
    spare.put(std::move(place));
}

bool tracing() {
    return common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

void give_up(CellRef& place) {
    give_up(place, spare_cells(), tracing());
}

// The cells of the places from first to last, each given up as give_up gives it up, the
// tracer asked once; true where a place held one.
bool give_up_places(CellRef* first, CellRef* last) {
    SpareCells& spare = spare_cells();
    const bool traced = tracing();
    bool any = false;
    for (CellRef* place = first; place != last; ++place) {
        if (!*place) continue;
        any = true;
        give_up(*place, spare, traced);
    }
    return any;
}

// The header row's texts and the blank of an empty cell, made once and never freed: lists
// freed at exit may still be cleared.
enum HeaderText { kHomeText, kBackText, kWhiteText, kBlackText, kNoText };
constexpr std::array<std::string_view, 5> kHeaderNames = {"[Home]", "[Back]", "White", "Black", ""};
const std::array<std::string, 5>& header_texts = *new std::array<std::string, 5>{
    std::string(kHeaderNames[0]), std::string(kHeaderNames[1]), std::string(kHeaderNames[2]),
    std::string(kHeaderNames[3]), std::string(kHeaderNames[4])};
const std::string& text_of(HeaderText which) {
    return header_texts[which];
}

// A header cell as Recycle and Fill leave it with that text (the home cell's: either name).
// Each name is compared at its known length: a few loads.
bool reads_as_made(const CMovecell& cell, HeaderText text) {
    const std::string_view shown = cell.Get_Text();
    const bool named = text == kHomeText
                           ? shown == kHeaderNames[kHomeText] || shown == kHeaderNames[kBackText]
                           : (text == kWhiteText ? shown == kHeaderNames[kWhiteText]
                                                 : shown == kHeaderNames[kBlackText]);
    return named && cell.Get_CellType() == ctHeader && !cell.Get_MoveDetail() &&
           !cell.Get_IsThreat() && !cell.Get_Bold() && !cell.Get_HasVariations() &&
           !cell.Get_Expanded() && cell.Get_TextColor() == 0;
}

// A first-row cell at (1, col) with text and type: its setters are called only where it
// differs, as they change nothing of a cell that holds them already.
void lay_first_row_cell(CMovecell& cell, int32_t col, std::string_view text, int32_t type) {
    if (cell.Get_Row() != 1) cell.Let_Row(1);
    if (cell.Get_Col() != col) cell.Let_Col(col);
    if (cell.Get_CellType() != type || std::string_view(cell.Get_Text()) != text)
        cell.Let_TextAndType(text, type);
}

} // namespace

CMovelist::CMovelist() : CMovelist(false) {}

CMovelist::CMovelist(bool viewer) : viewer_(viewer) {
    if (load_shortcuts_ && !common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        make_header_row();
    } else {
        Let_GridRows(1);
        if (!viewer_) set_header_row();
    }
    saved_top_row_ = 1;
    current_row_ = 0;
    current_col_ = 0;
}

void CMovelist::renew() {
    // Every member as the constructor leaves it (untraced, shortcuts on), the room of the
    // cells and of an owed board kept, and the link, bound to no line, for the next one;
    // FreeObjects gave up the cells but those of the header row.
    static constexpr CMovelistState kNew{};
    static_cast<CMovelistState&>(*this) = kNew;
    // The header row's places, whose cells the list may have kept.
    cells_.resize(std::min(cells_.size(), size_t(3)));
    // An empty map's clear still wipes its buckets.
    if (!line_starts_.empty()) line_starts_.clear();
    owed_written_.clear();
    result_.clear();
    last_move_detail_.reset();
    last_move_row_ = 0;
    ever_entered_ = false;
    make_header_row();
}

void CMovelist::make_header_row() {
    // Most lists are a variation's: the room of its rows is made at once.
    cells_.reserve(size_t(kRoomForVariationRows) * 3);
    static constexpr HeaderText texts[3] = {kHomeText, kWhiteText, kBlackText};
    CMovelist* list = viewer_ ? nullptr : this;
    SpareCells& spare = spare_cells();
    for (int32_t c = 0; c <= 2; ++c) {
        // A kept list's header cell, which it alone holds, is made new in place; one that
        // reads as made already is only placed again. The home cell may read "[Back]": the
        // Initialize that follows names it for its line.
        CellRef& place = size_t(c) < cells_.size() ? cells_[size_t(c)] : cells_.emplace_back();
        if (place) {
            if (!viewer_ && reads_as_made(*place, texts[c])) {
                place->Place(0, c, list);
                continue;
            }
            place->Recycle();
        } else {
            fill_place(place, spare);
        }
        place->Place(0, c, list);
        // The viewer's header cells stay blank.
        if (!viewer_) place->Fill(text_of(texts[c]), ctHeader);
    }
    table_rows_ = grid_rows_ = 1;
    header_made_ = !viewer_;
}

CMovelist::~CMovelist() {
    if (paint_owed_) forget_paint();
}

void CMovelist::Initialize(chess::cgameline& line) {
    // A list its line kept once freed is made as new; a kept list's link is made the line's.
    if (freed_) renew();
    if (link_)
        link_->Rebind(&line);
    else
        link_ = std::make_unique<clinelink>(line, *this);
    Initialize(*link_);
}

bool CMovelist::quiet_link() {
    return link_ && gameline_ == link_.get() && !link_->Line().Tracer().Tracing() &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

void CMovelist::no_slot() {
    kernel::Raise(9, Get_Module(), "Subscript out of range");
}

void CMovelist::cell_create(int32_t row, int32_t col) {
    header_fresh_ = false;
    place_changing(row, col);
    CellRef& place = slot(row, col);
    SpareCells& spare = spare_cells();
    if (!place) {
        fill_place(place, spare);
    } else if (spare.has_room() && !tracing()) {
        // Given up, the cell would go to the top of the spares and be taken straight back.
        place->Recycle();
    } else {
        give_up(place);
        fill_place(place, spare);
    }
    place->Place(row, col, viewer_ ? nullptr : this);
    may_mark(size_t(row) * 3 + size_t(col));
}

void CMovelist::start_numbers(int32_t number) {
    last_move_number_ = number;
    first_move_color_ = gameline_->Get_FirstMoveColor();
    // A new cell, any repaint owed its place paid: its number written at once.
    cell_create(1, 0);
    char digits[16];
    at(1, 0)->Fill(NumberText(number, digits), ctNumber);
}

void CMovelist::cell_destroy(int32_t row, int32_t col) {
    header_fresh_ = false;
    place_changing(row, col);
    CellRef& place = slot(row, col);
    if (!place) return;
    give_up(place);
    holes_ = true;
}

// The cells of the rows from `first` on, the last row first, each as cell_destroy gives it
// up; with no repaint owed, straight from their places.
void CMovelist::destroy_rows(int32_t first) {
    if (paint_owed_) {
        for (int32_t r = table_rows_ - 1; r >= first; --r)
            for (int32_t c = 0; c <= 2; ++c)
                cell_destroy(r, c);
        return;
    }
    // Row by row from the last, each row's cells left to right; untraced, where nothing
    // shows the order, in one walk.
    CellRef* cells = cells_.data();
    if (!common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        if (give_up_places(cells + size_t(first) * 3, cells + size_t(table_rows_) * 3))
            holes_ = true;
        return;
    }
    for (size_t r = size_t(table_rows_); r-- > size_t(first);)
        if (give_up_places(cells + r * 3, cells + r * 3 + 3)) holes_ = true;
}

void CMovelist::cell_copy(int32_t sr, int32_t sc, int32_t tr, int32_t tc) {
    header_fresh_ = false;
    place_changing(tr, tc);
    CellRef& target = slot(tr, tc);
    if (target) {
        give_up(target);
    }
    CMovecell* source = at(sr, sc);
    if (!source) {
        holes_ = true;
        return;
    }
    target = source->CopyObject(viewer_ ? nullptr : this, tr, tc);
    // The viewer's cells keep no list, but they too stand at their new place.
    target->Let_Row(tr);
    target->Let_Col(tc);
    note_kind(tr, *target);
    may_mark(size_t(tr) * 3 + size_t(tc));
    note_line_start(tr, tc);
}

void CMovelist::Let_GridRows(int32_t rows) {
    guarded("Let_GridRows", [&] {
        if (rows < 0) kernel::Raise(9, Get_Module(), "Subscript out of range");
        header_fresh_ = false;
        int32_t present = table_rows_;
        if (rows > present) {
            cells_.resize(size_t(rows) * 3);
            table_rows_ = rows;
            // Every empty place gets a cell, the new rows' and any an edit left empty (only
            // then are the rows there already looked through).
            const size_t from = holes_ || present < 0 ? 0 : size_t(present) * 3;
            holes_ = false;
            for (size_t i = from; i < cells_.size(); ++i)
                if (!cells_[i]) cell_create(int32_t(i / 3), int32_t(i % 3));
        } else if (rows < present) {
            destroy_rows(rows);
            cells_.resize(size_t(rows) * 3);
            table_rows_ = rows;
            move_row_bound_ = std::min(move_row_bound_, std::max(rows - 1, 0));
        }
        grid_rows_ = rows;
    });
}

bool CMovelist::fresh_row_at_end() {
    // Not where a place may be empty, a repaint owed reaches the row, traced, or with
    // shortcuts off.
    return load_shortcuts_ && !holes_ && table_rows_ == grid_rows_ &&
           !(paint_owed_ && grid_rows_ <= owed_last_row_) &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

CellRef* CMovelist::append_fresh_row() {
    // A game's rows, most of them, without growing the table step by step.
    const int32_t row = grid_rows_;
    const size_t places = size_t(row + 1) * 3;
    if (cells_.capacity() < places)
        cells_.reserve(std::max(places * 2, size_t(room_for_rows_) * 3));
    CMovelist* list = viewer_ ? nullptr : this;
    SpareCells& spare = spare_cells();
    // Each cell moved straight from the spares into its place.
    for (int32_t c = 0; c <= 2; ++c)
        cells_.emplace_back(spare.pop())->Place(row, c, list);
    may_mark(size_t(row) * 3);
    table_rows_ = grid_rows_ = row + 1;
    return &cells_[size_t(row) * 3];
}

bool CMovelist::add_table_row() {
    if (!fresh_row_at_end()) {
        Let_GridRows(grid_rows_ + 1);
        return false;
    }
    append_fresh_row();
    return true;
}

void CMovelist::assure_rows_exist(int32_t row) {
    if (row > grid_rows_) Let_GridRows(row + 1);
    if (grid() && grid()->Rows() < grid_rows_) grid()->SetRows(grid_rows_);
}

int32_t CMovelist::LastGridCol() {
    int32_t r = grid_rows_ - 1;
    if (r < 0) return 1;
    CMovecell* c = at(r, 2);
    if (c && (c->Get_CellType() == ctMove || c->Get_CellType() == ctSpawn ||
              c->Get_CellType() == ctResult))
        return 2;
    // The viewer shows Black's null move as dots: the cell still holds the move.
    if (c && c->Get_CellType() == ctDots && c->MoveDetail()) return 2;
    return 1;
}

CMovecell* CMovelist::MoveCell(int32_t lRow, int32_t lCol) {
    return guarded("MoveCell", static_cast<CMovecell*>(nullptr),
                   [&] { return slot(lRow, lCol).get(); });
}

void CMovelist::set_header_row() {
    const HeaderText texts[3] = {gameline_ && !gameline_->Get_IsMain() ? kBackText : kHomeText,
                                 kWhiteText, kBlackText};
    for (int32_t c = 0; c <= 2; ++c) {
        CMovecell* cell = at(0, c);
        if (!cell) continue;
        // The text and the kind at once: one change of the cell.
        if (!viewer_)
            cell->Let_TextAndType(text_of(texts[c]), ctHeader);
        else
            cell->Let_CellType(ctHeader);
    }
}

void CMovelist::Initialize(imlline& line) {
    guarded("Initialize", [&] {
        forget_line_starts();
        gameline_ = &line;
        game_ = line.Get_Game();
        // A variation of the editor starts small: deep nesting makes a list for every move.
        room_for_rows_ = kRoomForRows;
        bool main = false;
        if (!viewer_) {
            main = line.Get_IsMain();
            if (!main) room_for_rows_ = kRoomForVariationRows;
            // A kept home cell names the line as the last one did, most often: it is compared
            // at its known length first.
            CMovecell* home = at(0, 0);
            const std::string_view shown = home ? home->Get_Text() : std::string_view();
            if (home &&
                (main ? shown != kHeaderNames[kHomeText] : shown != kHeaderNames[kBackText]))
                home->Let_Text(text_of(main ? kHomeText : kBackText));
        }
        // A list made under an untraced load gets the room its rows take at once, and its
        // grid when it first asks for it: most lists of a load never do.
        const bool loading = load_shortcuts_ && game_ && game_->Get_PGNLoading();
        const bool quiet = loading && quiet_link();
        move_grid_ = quiet || !game_ ? nullptr : game_->Get_MoveGrid();
        if (loading) cells_.reserve(size_t(room_for_rows_) * 3);
        // Under an untraced load there is no grid to update.
        if (!quiet) UpdateGrid();
        first_row_ready_ = first_row_owed_ = false;
        // The header row as made, named for the line: what a clear would write in it.
        header_fresh_ = std::exchange(header_made_, false) && grid_rows_ == 1 && table_rows_ == 1;
        header_main_ = main;
    });
}

void CMovelist::clear_rows(bool header_set) {
    // A list of its header row alone grows by a row of new cells, which hold no text yet.
    const bool grows = grid_rows_ == 1 && table_rows_ == 1;
    if (grows)
        add_table_row();
    else
        Let_GridRows(2);
    current_row_ = 0;
    current_col_ = 0;
    if (!header_set) set_header_row();
    if (!grows)
        for (int32_t c = 0; c <= 2; ++c)
            if (CMovecell* cell = at(1, c)) cell->Let_Text(text_of(kNoText));
    previous_row_ = 0;
    previous_col_ = 0;
    first_move_added_ = false;
    last_move_number_ = 0;
}

void CMovelist::ClearMovelist() {
    forget_line_starts();
    forget_owed_board();
    if (clear_fresh_list()) {
        cleared_at_ = selections_;
        return;
    }
    guarded("ClearMovelist", [&] {
        clear_variations();
        clear_rows();
        UpdateGrid();
    });
    cleared_at_ = selections_;
}

bool CMovelist::clear_fresh_list() {
    if (!std::exchange(header_fresh_, false)) return false;
    // Under an untraced load a new list, its header row alone as made and named, has no
    // variation to delete, a header that stays and nothing to repaint: only its first row.
    if (!load_shortcuts_ || grid_rows_ != 1 || table_rows_ != 1 || !game_ || !gameline_ ||
        !pgn_loading() || common::TracerRef(chess::BStatic::Tracer).get().Tracing() ||
        gameline_->Get_IsMain() != header_main_)
        return false;
    clear_rows(true);
    return true;
}

// The clear finds nothing to clear and the repaint nothing to write; the selection of the
// home cell it ends with is made again only when someone hears it or it could show
// something new.
void CMovelist::ClearMovelistAgain() {
    forget_line_starts();
    forget_owed_board();
    if (!home_selected_unheard(true)) {
        ClearMovelist();
        return;
    }
    guarded("ClearMovelist", [&] {
        clear_variations();
        clear_rows();
        guarded("UpdateGrid", [&] {
            if (repaint_grid() && !home_selected_unheard(false))
                SelectCell(current_row_, current_col_);
        });
    });
    cleared_at_ = selections_;
}

bool CMovelist::home_selected_unheard(bool before) {
    if (before)
        return load_shortcuts_ && !viewer_ && game_ && gameline_ && cleared_at_ == selections_ &&
               last_selection_ == selections_ && selected_row_ == 0 && selected_col_ == 0 &&
               !pgn_loading() && !common::TracerRef(chess::BStatic::Tracer).get().Tracing() &&
               !game_->Get_MoveSelectedHeard();
    // Where the selection would leave the grid's cursor and top row, and no comment to keep.
    ui::FlexGridModel& g = *grid();
    return current_row_ == 0 && current_col_ == 0 && !display_off() &&
           !game_->Get_CommentChanged() && g.Row() == 0 && g.Col() == 0 &&
           (g.Rows() < 2 || g.TopRow() == 1);
}

void CMovelist::InitFirstRow() {
    guarded("InitFirstRow", [&] { set_first_row(false); });
}

void CMovelist::set_first_row(bool owe) {
    if (!gameline_) return;
    // A layout owed from before is written first, as it would have been.
    pay_first_row(true);
    if (grid_rows_ < 2) Let_GridRows(2);
    first_move_number_ = gameline_->Get_FirstMoveNumber();
    first_move_color_ = gameline_->Get_FirstMoveColor();
    first_row_ready_ = true;
    if (owe) {
        first_row_owed_ = true;
        owed_first_ = {first_move_number_, first_move_color_};
        return;
    }
    write_first_row(first_move_number_, first_move_color_, true);
}

void CMovelist::pay_first_row(bool number) {
    if (std::exchange(first_row_owed_, false))
        write_first_row(owed_first_.number, owed_first_.color, number);
}

void CMovelist::write_first_row(int32_t first_number, int32_t first_color, bool number) {
    if (number) {
        if (!at(1, 0)) cell_create(1, 0);
        char digits[16];
        lay_first_row_cell(*at(1, 0), 0, NumberText(first_number, digits), ctNumber);
    }
    if (first_color == kBlack) {
        if (!at(1, 1)) cell_create(1, 1);
        CMovecell* dots = at(1, 1);
        if (dots->Get_CellType() != ctResult) lay_first_row_cell(*dots, 1, "...", ctDots);
    } else if (!first_move_added_ && kind_at(1, 1) == ctDots && !at(1, 1)->Get_MoveDetail()) {
        // The dots of a line that started with Black before its start was set again (the
        // viewer's dots of a null move hold the move).
        at(1, 1)->Let_TextAndType("", ctEmpty);
    }
}

ui::FlexGridModel* CMovelist::grid() {
    if (!move_grid_ && game_) move_grid_ = game_->Get_MoveGrid();
    return move_grid_;
}

bool CMovelist::display_off() {
    // A trip found it once.
    if (trip_list_) return trip_facts_.off;
    // The viewer's raw lists write into the game's off-screen grid, which is no display.
    return !viewer_ && game_ && game_->Get_DisplayOff();
}

bool CMovelist::is_current_line() {
    if (!game_ || !gameline_) return false;
    imlline* current = game_->Get_CurrentGameLine();
    // The list's own line, or another link to a line of the same key.
    if (!current || current == gameline_) return current != nullptr;
    // Through this list's own link the current line is a link too: untraced, the two lines'
    // keys are read in place.
    if (link_ && gameline_ == link_.get() && game_ == link_->Get_Game()) {
        chess::cgameline& mine = link_->Line();
        chess::cgameline& other = static_cast<clinelink*>(current)->Line();
        if (!mine.Tracer().Tracing() && !other.Tracer().Tracing())
            return common::SameKey(mine.GamelineKey(), other.GamelineKey());
    }
    return current->Get_GamelineKey() == gameline_->Get_GamelineKey();
}

void CMovelist::update_grid() {
    // Under a load there is nothing to update: unless traced, the call ends here.
    if (pgn_loading() && !common::TracerRef(chess::BStatic::Tracer).get().Tracing()) return;
    guarded("UpdateGrid", [&] {
        if (repaint_grid()) SelectCell(current_row_, current_col_);
    });
}

bool CMovelist::repaint_grid() {
    if (!game_ || game_->Get_PGNLoading() || !is_current_line() || !grid()) return false;
    Let_GridRows(grid_rows_);
    if (display_off()) return grid_rows_ >= 2;
    if (grid()->Rows() != grid_rows_) grid()->SetRows(grid_rows_);
    if (grid_rows_ < 2) return false;
    // The viewer's cells reach the off-screen grid only through RestoreGrid.
    settle_grid(true);
    if (!viewer_) paint(*grid(), Paint::Changed);
    grid()->Refresh();
    return true;
}

void CMovelist::select_current() {
    // Back from a variation's visit, the spawn just selected is the last selection made: a
    // second one would leave its board, comment box and lock as they are, and count itself.
    if (trip_returning_ && selected_quietly(current_row_, current_col_, 0)) {
        last_selection_ = ++selections_;
        ++lock_writes_;
        unlocked_at_ = UINT64_MAX;
        return;
    }
    CMovecell* cell = at(current_row_, current_col_);
    chess::CMoveDetail* move = cell && current_row_ >= 1 && IsMoveOrSpawn(cell->Get_CellType())
                                   ? cell->Get_MoveDetail().get()
                                   : nullptr;
    // The home cell's selection shows the board before the first move over the one after
    // this move, and its comment, lock, highlights and grid cursor over this one's.
    const CMovecell* first = kind_at(1, 1) == ctMove ? at(1, 1) : at(1, 2);
    const bool shown_over = first && first->Get_CellType() == ctMove && first->Get_MoveDetail();
    if (!move || !shown_over || !load_shortcuts_ || viewer_ || in_select_cell_ || !game_ ||
        !game_->Get_HomeSelectionFollows() || !gameline_ || !gameline_->Get_IsMain() ||
        pgn_loading() || move->Traced() || game_->Get_CommentChanged() ||
        common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        SelectCell(current_row_, current_col_);
        return;
    }
    ++selections_;
    gameline_->Let_CastlingFlags(move->Get_CastlingFlags(chess::mdbaAfter));
    gameline_->Let_EPSquare(move->Get_EPSquare(chess::mdbaAfter));
}

void CMovelist::SaveTopRow() {
    guarded("SaveTopRow", [&] {
        // A grid left alone (display updates off) tells nothing of the line's rows.
        if (grid() && !display_off()) saved_top_row_ = grid()->TopRow();
    });
}

void CMovelist::make_row_visible() {
    ui::FlexGridModel& g = *grid();
    int32_t r = g.Row();
    if (g.RowIsVisible(r)) return;
    // Each step must move the top row; a grid too small to show the row stops the walk.
    bool down = g.TopRow() < r;
    while (!g.RowIsVisible(r)) {
        int32_t before = g.TopRow();
        g.SetTopRow(down ? before + 1 : before - 1);
        if (g.TopRow() == before) break;
    }
    g.SetRow(r);
}

void CMovelist::free_objects(bool offered) {
    bool kept = false;
    guarded("FreeObjects", [&] {
        forget_line_starts();
        forget_owed_board();
        FinishPaint();
        game_ = nullptr;
        gameline_ = nullptr;
        move_grid_ = nullptr;
        if (last_move_detail_) {
            last_move_detail_->FreeObjects();
            last_move_detail_.reset();
        }
        // The rows first to last (nothing is owed once the paint is finished). A list kept
        // for the next line keeps the header cells it alone holds, for its next header row.
        // A renewable list is made as new before its next line, by Make or by the line that
        // keeps it.
        freed_ = renewable();
        kept = offered && freed_ && keeps_for_next();
        const size_t first = freed_ ? std::min(cells_.size(), size_t(3)) : 0;
        if (give_up_places(cells_.data() + first, cells_.data() + cells_.size())) holes_ = true;
    });
    if (kept) keep_for_next();
}

int32_t CMovelist::MoveRows() {
    return guarded("MoveRows", int32_t{0}, [&] {
        if (grid_rows_ < 2) return grid_rows_;
        int32_t n = 0;
        for (int32_t r = 1; r < grid_rows_; ++r) {
            CMovecell* c = at(r, 0);
            if (!c || c->Get_Text().find('-') == std::string::npos) ++n;
        }
        return n;
    });
}

} // namespace table
