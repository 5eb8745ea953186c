// The grid model of one game line: a table of move cells, three columns (move number, White,
// Black) by as many rows as the line needs, row 0 the header. Every move of the line enters
// through AddRecord; the list keeps the selected cell, moves it, opens and closes variation
// rows, cuts the line, keeps the result cell and the opinions, says which edits the selected
// cell allows, and paints the control's move grid while its line is the current one.
//
// The viewer's raw move list (crawmoves) is the same engine without editing: it writes into
// the game's off-screen grid and differs where its constructor's flag says so.
#pragma once

#include "chess/boardarray.h"
#include "controls/table/cmovecell.h"
#include "controls/table/imovelisthost.h"

#include "controls/table/ctblgame.h"
#include "pgn/pgnhooks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chess {
class CMoveDetail;
class cgameline;
} // namespace chess

namespace table {

class clinelink;
class CMovelist;

// The members of an editor list that renew makes as the constructor leaves them, in one
// step: all but its cells, link, room and texts (CMovelist). They go by size, the larger
// first, so that no room is lost between them: a game makes a list for every line.
struct CMovelistState {
    // The count of lock writes after this list's last unlock by a move entered quietly
    // (UINT64_MAX: another lock or none since).
    uint64_t unlocked_at_ = UINT64_MAX;
    uint64_t last_selection_ = 0;
    // The selections begun when the last ClearMovelist ended.
    uint64_t cleared_at_ = UINT64_MAX;
    // The count of lines named as of line_starts_.
    uint64_t starts_named_ = 0;
    // No cell of the editor's list before this place is marked changed (the viewer's cells
    // tell the list nothing: 0 for it).
    size_t clean_below_ = 0;
    // No row past this one holds a move's cell: the lookups of the last move start here, not
    // at the last row, which a long line of null moves (dots) would make them walk back from.
    int32_t move_row_bound_ = 0;
    // The repaint owed: its grid, last cell and the grid's cursor after it (with
    // paint_owed_).
    ui::FlexGridModel* owed_grid_ = nullptr;
    imlgame* game_ = nullptr;
    imlline* gameline_ = nullptr;
    ui::FlexGridModel* move_grid_ = nullptr;
    // While a variation's first move enters at once: the list of the line it starts.
    CMovelist* trip_list_ = nullptr;
    // What a trip asks of the game once: nothing it does changes either.
    struct TripFacts {
        bool off = false;           // display_off()
        imlline* current = nullptr; // the game's current line
    };
    // Meanwhile, what quiet_trip_list found of the game.
    TripFacts trip_facts_;
    // Meanwhile, while the spawn is selected: its record, which names that list's line.
    const chess::CMoveDetail* trip_record_ = nullptr;
    // The spawn noted by note_trip_spawn.
    struct TripSpawn {
        CMovelist* list = nullptr;
        int32_t row = 0, col = 0;
        const chess::CMoveDetail* record = nullptr;
    } trip_spawn_;
    // Entering a move quietly: the face of the comment box, asked of the game once.
    imlface* entry_face_ = nullptr;
    // The stamp of the line's board when a board was owed.
    imlline::BoardStamp owed_stamp_;

    int32_t selected_row_ = -1, selected_col_ = -1;
    int32_t room_for_rows_ = 48; // the rows a load makes room for at once
    int32_t table_rows_ = -1;    // rows as last sized; -1 before the first sizing
    int32_t owed_last_row_ = 0, owed_last_col_ = 0;
    int32_t owed_cursor_row_ = -1, owed_cursor_col_ = -1;
    int32_t grid_rows_ = 0;
    int32_t current_row_ = 0;
    int32_t current_col_ = 0;
    int32_t first_move_color_ = 0;
    int32_t first_move_number_ = 0;
    int32_t last_move_color_ = 0;
    int32_t last_move_number_ = 0;
    int32_t spawn_row_ = 0;
    int32_t spawn_col_ = 0;
    // The move number the last spawn row opened shows.
    int32_t spawn_number_ = 0;
    int32_t saved_top_row_ = 1;
    int32_t previous_row_ = 0;
    int32_t previous_col_ = 0;
    int32_t select_depth_ = 0;

    // While a variation's visit returns through the game: the line shown again.
    bool trip_returning_ = false;
    bool holes_ = false;      // a place of the table may have lost its cell
    bool paint_owed_ = false; // a repaint is owed (owed_grid_ and the rest)
    bool paint_held_ = false; // one is held through a visit (hold_paint)
    bool board_owed_ = false; // a board is owed (owed_men_)
    // The header row as make_header_row wrote it, and after Initialize as it names the line
    // (main or not) and untouched since.
    bool header_made_ = false;
    bool header_fresh_ = false;
    bool header_main_ = false;
    bool first_row_ready_ = false;
    // The first row's cells a visit put off (see visit_and_return), and their number and colour.
    bool first_row_owed_ = false;
    struct OwedFirst {
        int32_t number = 0, color = 0;
    } owed_first_;
    bool first_move_added_ = false;
    bool starts_known_ = false;
    bool in_select_cell_ = false;
    bool freed_ = false;            // freed as renewable: made as new before it is bound again
    bool record_owned_ = false;     // the entered record is the list's to keep
    bool record_traced_ = false;    // the entered record's getters are traced
    bool comments_flushed_ = false; // entering a move under a load, comments flushed
    // Entering a move under an untraced load of the editor's list, with shortcuts on.
    bool entering_quietly_ = false;
};

// A comment owed to the comment box of face: the record that holds it.
struct OwedComment {
    imlface* face = nullptr;
    std::shared_ptr<chess::CMoveDetail> record;
};

class CMovelist : public chess::imovelist,
                  public pgn::ipgnmovelist,
                  public itblmovelist,
                  public std::enable_shared_from_this<CMovelist>,
                  private CMovelistState {
public:
    CMovelist();
    // An editor list as the constructor makes it: one a load freed, kept for the next line,
    // where there is one (cmovelist_spares.cpp).
    static std::shared_ptr<CMovelist> Make();
    virtual ~CMovelist();
    CMovelist(const CMovelist&) = delete;
    CMovelist& operator=(const CMovelist&) = delete;

    // Public members (type library order).
    void EditOpinion();
    void SetOpinion(const std::string& szOpinion);
    // 0 selected, 1 no such move.
    int32_t SelectMove(const std::string& szWBMove);
    bool CanAddVariation();
    void SelectNextMove();
    int32_t CurrentRow() override { return current_row_; }
    int32_t CurrentCol() override { return current_col_; }
    std::string PGNMove();
    bool CanAddResult();
    bool CanInsertVariation();
    bool CanEditOpinion();
    bool CanDeleteVariation();
    bool CanDeletePrevious() override;
    bool CanDeleteToEnd();
    void DeleteVariation();
    void DeleteToEnd();
    int32_t LastGridRow() override { return grid_rows_ - 1; }
    int32_t LastGridCol() override;
    void InsertVariation() override;
    // The cell at that place; nullptr where it holds none or lies outside the table.
    CMovecell* MoveCell(int32_t lRow, int32_t lCol) override;
    void SelectCell(int32_t lRow, int32_t lCol) override;
    // Untraced, the dots of row 1 read in place.
    void SelectFirstMove() override;
    // Untraced, the game's facts asked once for the load's lines.
    void SelectFirstMoveAtLoadEnd(LoadEndFacts& facts) override;
    void InsertThreat() override;
    // Under a quiet load, the spawn opened and the variation's first move entered at once.
    bool OpenVariationAtOnce(bool threat, const std::shared_ptr<chess::CMoveDetail>& first,
                             chess::cgameline* line, int32_t& added) override;
    bool CanAddNullMove();

    // Members of the control's own classes.
    // Binds the list to a game line of the chess model (through a link it owns).
    void Initialize(chess::cgameline& line) override;
    // Binds the list to a line.
    void Initialize(imlline& line);
    void FreeObjects() override { free_objects(true); }
    // A freed list its line keeps is made as new when the line's next Initialize binds it.
    bool ServesAgain() const override { return renewable(); }
    void FreeKept() override { free_objects(false); }
    void ClearMovelist() override;
    void ClearMovelistAgain() override;
    void InitFirstRow() override;
    void RestoreGrid() override;
    // The repaint a load put off (RestoreGrid while loading), done now.
    void FinishPaint() override;
    void SettleOwedBoard(bool show) override;
    void SettleOwedComment(bool show) override;
    // Before a cell of the list changes what it shows: a repaint put off writes it as it was.
    void CellChanging(const CMovecell& cell) {
        header_fresh_ = false;
        // A cell at its place past the repaint owed has nothing to pay.
        const int32_t row = cell.Get_Row(), col = cell.Get_Col();
        const bool placed = at(row, col) == &cell;
        if (paint_owed_ && (row <= owed_last_row_ || !placed)) pay_place(row, col, &cell);
        // The cell is marked changed after this.
        cell_marked(row, col, placed);
    }
    // A cell of the list marked changed from outside its setters.
    void CellMarked(const CMovecell& cell) {
        cell_marked(cell.Get_Row(), cell.Get_Col(), at(cell.Get_Row(), cell.Get_Col()) == &cell);
    }
    void UpdateGrid() {
        // A move entered quietly has nothing to update.
        if (!entering_quietly_) update_grid();
    }
    void SaveTopRow() override;
    imlline* Get_Gameline() const { return gameline_; }
    // The link the list made to a chess model's line; nullptr when bound otherwise.
    clinelink* Get_Link() const { return link_.get(); }
    int32_t Get_GridRows() const { return grid_rows_; }
    void Let_GridRows(int32_t rows);
    virtual std::string Get_Module() const { return "CMovelist"; }
    int32_t MoveRows();
    void TestTheGrid() {}
    // True for the viewer's raw move list (crawmoves).
    bool Get_IsRaw() const { return viewer_; }
    // Off: a load takes the general steps everywhere (for tests that compare the two ways).
    static void Let_LoadShortcuts(bool on) { load_shortcuts_ = on; }
    static bool Get_LoadShortcuts() { return load_shortcuts_; }

    // Entering moves: 0 entered, 1 refused (not that side's move).
    int32_t AddRecord(chess::CMoveDetail& move) override;
    int32_t TakeRecord(std::shared_ptr<chess::CMoveDetail> move) override;
    CMovecell* Get_SelectedCell();
    CMovecell* Get_LastMoveCell();
    int32_t Get_LastMoveColor() override { return last_move_color_; }
    void KingStatusMended(int32_t status) override;
    // The move reference ("W" or "B" and a number) of the move after the last one.
    std::string Get_LastMoveColorAndNumber() override;
    int32_t Get_PlyCount();
    int32_t Get_LastMoveNumber() const { return last_move_number_; }
    int32_t Get_FirstMoveColor() const { return first_move_color_; }
    bool Get_FirstMoveAdded() const { return first_move_added_; }
    const std::string& Get_Result() const { return result_; }
    int32_t Get_SavedTopRow() const { return saved_top_row_; }

    // Navigation.
    void MoveNextAny();
    void MoveNextMove();
    void MovePrevAny();
    void MovePrevMove();
    void MoveLast();
    void SelectHomeCell();
    void FlushComments() override;
    void HighlightCurrentMove() override;

    // Results and opinions.
    void SetResult(const std::string& result) override;
    void AddOpinionCharacter(const std::string& character);
    void BackSpace();

protected:
    // viewer: the raw move list's behaviour (off-screen grid, no editing).
    explicit CMovelist(bool viewer);
    void insert_variation(bool threat);
    // held: the record itself, which the raw list keeps; nullptr: a copy is made.
    int32_t add_record(chess::CMoveDetail& move, std::shared_ptr<chess::CMoveDetail> held);
    // The raw move list of a viewer line, as this engine.
    static CMovelist* raw_list_of(imlline* line);

    // The move record the raw list keeps after AddRecord.
    std::shared_ptr<chess::CMoveDetail> last_move_detail_;
    int32_t last_move_row_ = 0;
    bool ever_entered_ = false;

private:
    // Store.
    CellRef& slot(int32_t row, int32_t col) {
        if (row < 0 || row >= table_rows_ || col < 0 || col > 2) no_slot();
        return cells_[size_t(row) * 3 + size_t(col)];
    }
    // Raises the subscript error of a place outside the table.
    [[noreturn]] void no_slot();
    [[gnu::always_inline]] CMovecell* at(int32_t row, int32_t col) {
        if (row < 0 || row >= table_rows_ || col < 0 || col > 2) return nullptr;
        return cells_[size_t(row) * 3 + size_t(col)].get();
    }
    int32_t kind_at(int32_t row, int32_t col) {
        CMovecell* c = at(row, col);
        return c ? c->Get_CellType() : -1;
    }
    // Every write that may leave a move's cell at a row tells the bound of the move rows.
    void note_kind(int32_t row, const CMovecell& cell) {
        if (cell.Get_CellType() == ctMove) move_row_bound_ = std::max(move_row_bound_, row);
    }
    void cell_create(int32_t row, int32_t col);
    // A line's numbers from its first move's: the list's last move number and first colour,
    // and row 1's number cell, new.
    void start_numbers(int32_t number);
    void cell_destroy(int32_t row, int32_t col);
    void destroy_rows(int32_t first);
    void cell_copy(int32_t sr, int32_t sc, int32_t tr, int32_t tc);
    // Let_GridRows(Get_GridRows() + 1): one row more at the end, its cells new. True where they
    // are fresh cells past any repaint owed (the quick way a load takes).
    bool add_table_row();
    // Whether add_table_row takes the quick way: a row of fresh cells at the end.
    bool fresh_row_at_end();
    // That row, where fresh_row_at_end: its first place (the number cell's).
    CellRef* append_fresh_row();
    void assure_rows_exist(int32_t row);
    void make_row_visible();
    bool is_current_line();
    // Whether the game loads; a move entered quietly knows it without asking.
    bool pgn_loading() { return entering_quietly_ || (game_ && game_->Get_PGNLoading()); }
    // True while the control shows nothing (its display updates are off).
    bool display_off();
    // Bound through its own link to an untraced line, the model untraced too.
    bool quiet_link();
    // The grid, asked of the game again while the face has bound none yet.
    ui::FlexGridModel* grid();
    // Writes the cells from (0, 0) to the last row's last cell: all, or the changed ones.
    enum class Paint { Full, Changed };
    void paint(ui::FlexGridModel& grid, Paint how);
    // Repaints put off under a load (cmovelist_paint.cpp). The cells of RestoreGrid are
    // written once the load is over; a cell that changes before is written first as it
    // stood, and another RestoreGrid of the grid drops what is owed instead.
    void owe_paint(ui::FlexGridModel& grid);
    // The repaint put off for the grid by whichever list owes it: done (pay) or given up
    // because the grid is written anew.
    void settle_grid(bool pay);
    // Whether a list owes the grid a repaint.
    static bool grid_owed(const ui::FlexGridModel& grid);
    // Writes the cell of a place of the repaint owed, once; cell: the one expected there.
    void pay_place(int32_t row, int32_t col, const CMovecell* cell);
    void place_changing(int32_t row, int32_t col) {
        if (paint_owed_) pay_place(row, col, nullptr);
    }
    void forget_paint();
    // A visit from this list, the current line, that comes back to it: the repaint it owes
    // the grid is held (nothing of it paid meanwhile, as none would be owed) instead of
    // dropped, and extended on the way back to the rows the visit leaves. False: dropped.
    bool hold_paint();
    // The held repaint owed again, over the rows as they stand, as a repaint on the way back
    // would owe it.
    void extend_held_paint(ui::FlexGridModel& grid);
    // A held repaint the visit never came back to: dropped.
    void drop_held_paint();
    // What owing a repaint and dropping it untouched leaves: the cells it covers unmarked.
    void clear_changes();
    // The change marks of the places before `places` cleared, but for those `written` tells
    // (none: all), from the first place that may be marked.
    void clear_marks(size_t places, const std::vector<uint8_t>* written);
    // The place may hold a cell marked changed from now on.
    void may_mark(size_t place) { clean_below_ = std::min(clean_below_, place); }
    // A cell of the list marked changed: its place, where it stands at it; a cell not placed
    // yet (no row or column) is in no place; one away from its place may be in any.
    void cell_marked(int32_t row, int32_t col, bool placed) {
        if (placed)
            may_mark(size_t(row) * 3 + size_t(col));
        else if (row >= 0 && col >= 0)
            may_mark(0);
    }
    // RestoreGrid's body; select: the current cell is selected again at the end.
    void restore_grid(bool select);
    // Its steps for the current line, whose grid is bound; off: the display updates are.
    void repaint_current(bool select, bool off);
    // That selection. Where the home cell's is next (the main line shown after a load,
    // unheard and untraced), only what the home cell's leaves as it was: the line's rights and
    // e.p. square after the move.
    void select_current();
    // Each cell of the repaint owed that is not written yet.
    template <class Visit> void for_owed_unwritten(Visit&& visit);
    void update_grid();
    void set_header_row();
    // The header row of a new list, its cells made in place (untraced, shortcuts on).
    void make_header_row();
    // header_set: the header row holds what it would write already.
    void clear_rows(bool header_set = false);
    // ClearMovelist of a new list under an untraced load, in fewer steps; false where the
    // general steps are to be taken.
    bool clear_fresh_list();
    // UpdateGrid's repaint; true when its selection of the current cell follows.
    bool repaint_grid();
    // Whether a clear's selection of the home cell repeats, unheard, the one the clear
    // before made, with nothing changed since (before: asked before the clear, else after
    // its repaint).
    bool home_selected_unheard(bool before);
    template <class Body> void guarded(const char* procedure, Body&& body);
    template <class R, class Body> R guarded(const char* procedure, R result, Body&& body);

    // Entering moves.
    void write_move_cell(CMovecell& cell);
    // The record for the cell of the move being entered: the entered record itself where the
    // list alone holds it, else a copy.
    // traced: whether that record is traced.
    std::shared_ptr<chess::CMoveDetail> take_record(bool traced);
    // The record's fields a copy would fill in, filled in the record itself.
    static void fill_record_squares(chess::CMoveDetail& move, bool traced = false);
    // Under a quiet load, a plain move entered in one pass, its record held by its cell from
    // here: 0 entered, 1 failed as AddRecord fails; kNotEntered, nothing changed, where the
    // general steps are to be taken.
    static constexpr int32_t kNotEntered = -1;
    int32_t enter_quietly(std::shared_ptr<chess::CMoveDetail>& held);
    // Where a plain move goes: beside the White move of the last row, or into a row of fresh
    // cells at the end, a White move's or a Black move's past spawn rows.
    enum class Place { kBeside, kWhiteRow, kBlackRow };
    // Whether a row of fresh cells can be added at the end, past any repaint owed, under a
    // quiet load (fresh_row_at_end, its load's facts known).
    bool fresh_row_next();
    // Its pass: cells, record, selection; face: the comment box's, or nullptr for the game's;
    // unheard: the game's Let_Changed tells no one.
    void enter_plain(std::shared_ptr<chess::CMoveDetail>& held, Place place, imlface* face,
                     bool unheard);
    // The same for a variation line's first move, into row 1 of its fresh list, its first row
    // laid out for its start already; number: the line's first move number.
    void enter_first(std::shared_ptr<chess::CMoveDetail>& held, bool white, int32_t number,
                     imlface* face, bool unheard);
    // The steps those passes share: the list's entry state and the record's squares; the
    // move's cell, which takes the record; its selection (last: the cell is the last row's
    // last, where the lock is known without a search).
    void take_entered(chess::CMoveDetail& move);
    void write_entered(CMovecell& cell, int32_t row, std::shared_ptr<chess::CMoveDetail>& held,
                       bool bold);
    void select_entered_quietly(int32_t row, int32_t col, chess::CMoveDetail& move, imlface* face,
                                bool last);
    void select_entered_body(int32_t row, int32_t col, chess::CMoveDetail& move, imlface* face,
                             bool last, int32_t& location);
    // The general entry's cell steps alone, as it leaves them: first, a variation line's first
    // move into its fresh list; else a variation's first move into the spawn its trip opened.
    void enter_general(std::shared_ptr<chess::CMoveDetail>& held, bool white, bool first,
                       imlface* face, bool unheard);
    // The entered move's comment in the comment box, from within its selection. An empty
    // comment is not written again where the entry before wrote one, with no selection since
    // (only selections write the box with a text under a load).
    void show_entered_comment(const std::string& comment, imlface* face);
    void add_move_white();
    void add_move_black();
    void add_move_variation();
    // The entered record's king status (traced as its record is).
    int32_t king_status();
    // A move that mates or draws ends the main line's game: its result, mate's as given.
    void end_of_game(int32_t status, const char* mate);
    void set_back_cell_text(imlline* parent, const std::string& text);
    // The first move or spawn cell, row by row, whose record starts the line of that key (a
    // line of the game): its place in row and col; nullptr where none does
    // (cmovelist_starts.cpp).
    CMovecell* first_cell_starting(const std::string& key, int32_t& row, int32_t& col);
    // Under a quiet load, the spawn a trip from the parent opened for this line, noted when
    // the trip left; it is what first_cell_starting of the line's key finds there. Asked
    // once; nullptr where the general look is to be taken.
    void note_trip_spawn(CMovelist& parent, int32_t row, int32_t col,
                         const chess::CMoveDetail& record);
    CMovecell* trip_spawn_in(CMovelist& parent, const std::string& key);
    // The first move's text into the back line's cell that starts this line, as
    // set_back_cell_text writes it; the spawn noted for a quiet trip is looked at first.
    void write_back_cell(const std::string& text);
    bool trip_spawn_holds(const std::string& text);
    // Whether this line's back line is the one the parent list shows.
    bool backs_onto(CMovelist& parent);
    // The cell at that place was given a record, or its record a key: known to name a line
    // where it does.
    void note_line_start(int32_t row, int32_t col) {
        if (starts_known_) note_known_line_start(row, col);
    }
    void note_known_line_start(int32_t row, int32_t col);
    // A record of the list named a line it did not name before: the places known may miss it.
    void named_line(int32_t row, int32_t col);
    void forget_line_starts() {
        if (!starts_known_) return;
        starts_known_ = false;
        line_starts_.clear();
    }
    // Whether the row's number cell shows that move number already.
    bool numbered(int32_t row, int32_t n);
    void do_std_move_number();
    void write_move_number();
    void let_row_move_number(int32_t row, int32_t n);
    int32_t get_row_move_number(int32_t row);
    int32_t previous_move_number(int32_t row);
    bool is_vary_row(int32_t row);
    void get_last_move_rc(int32_t& row, int32_t& col);
    void refuse(chess::CMoveDetail& move, const std::string& side);
    imlline* vary_line(const chess::CMoveDetail* move);

    // Selection.
    // SelectCell's guard (trace, nesting, error report) around a selection's body.
    template <class Body> void select_guarded(int32_t lRow, int32_t lCol, Body&& body);
    void select_cell(int32_t lRow, int32_t lCol, int32_t& location);
    // The selection of the cell of a move just entered: SelectCell, in fewer steps where a
    // quiet load shows nothing of it.
    void select_entered(int32_t row, int32_t col);
    // Its fewer steps, where the cell is a move row's move cell under a quiet load; traced:
    // whether the cell's record is.
    void select_entered_plain(int32_t row, int32_t col, CMovecell& cell, bool traced);
    // True when a selection would lay out nothing of the first row.
    bool first_row_laid_out() {
        return first_row_ready_ &&
               (first_move_added_ || (first_move_color_ == gameline_->Get_FirstMoveColor() &&
                                      first_move_number_ == gameline_->Get_FirstMoveNumber()));
    }
    // The first row's layout a selection makes first (InitFirstRow when it is due).
    void lay_out_first_row(bool shown, bool owe = false);
    // InitFirstRow's steps; owe: its cells left owed, written as they would have been by
    // pay_first_row when the list is next entered, laid out or settled.
    void set_first_row(bool owe);
    void pay_first_row(bool number);
    void write_first_row(int32_t first_number, int32_t first_color, bool number);
    void select_cell_home();
    void select_cell_move(int32_t row, int32_t col);
    // The line's board at the position after the move; quiet: under an untraced load.
    void show_after_board(chess::CMoveDetail& move, bool quiet);
    // The comment of the move at that place in the comment box; traced: whether the record
    // is.
    void show_comment(chess::CMoveDetail& move, bool traced, int32_t row, int32_t col);
    // A text into the comment box of face (nullptr: the game's); a comment owed goes.
    void write_box(imlface* face, const std::string& text);
    // Under a load, the long comment of the untraced record the cell at that place holds,
    // owed to the box of face (nullptr: the game's) instead of written: true then.
    bool owe_comment(imlface* face, int32_t row, int32_t col, const chess::CMoveDetail& move);
    // The comment owed to the box of this list's game, written to it.
    void pay_owed_comment();
    bool select_set_locked();
    // The line's board locked as a selection leaves it. Entering moves quietly, an unlock that
    // repeats the list's last one, no lock written since and the board still unlocked, is
    // left out: it would change nothing.
    void lock_board(bool locked, bool entered_quietly);
    // FlushComments where the comment box changed: its text to the selected cell or line.
    void flush_changed_comment();
    // Selects the line back, at the cell its variation starts from.
    void select_backline(imlline* back);
    // True when selecting that cell again would change nothing: a quiet load, and the list's
    // own selection of it is the last one made, and made after selection number since.
    bool selected_quietly(int32_t row, int32_t col, uint64_t since);
    int32_t previous_move_row(int32_t row, int32_t col);
    void step(bool forward, bool spawns);

    // Variations and deletion.
    // SaveTopRow as the spawn rows open.
    void save_top_row();
    void insert_variation_white_ct3(bool threat);
    void insert_variation_white_ct5(bool threat);
    void insert_variation_black(bool threat, bool markRow);
    void spawn_row_white(int32_t row, bool threat, bool fresh);
    // The number cell of a spawn row, its kind set already unless it is (fresh) a new one.
    void number_spawn_row(int32_t row, int32_t n, bool fresh);
    // Opens count rows below row; true where they are new rows at the end, each holding a
    // new cell that no one has touched.
    bool open_grid_rows(int32_t row, int32_t count);
    // A spawn row's cell made new, unless it is (fresh) already.
    void spawn_cell(int32_t row, int32_t col, bool fresh);
    // The text and kind of a spawn row's cell, written at once where the cell is new (fresh,
    // or just made by cell_create); the cell.
    CMovecell& spawn_text(int32_t row, int32_t col, std::string_view text, int32_t kind,
                          bool fresh);
    void move_grid_row(int32_t source, int32_t target);
    void set_cell_empty(int32_t row, int32_t col);
    void delete_variation_white(int32_t row);
    void delete_variation_black(int32_t row);
    void shift_rows_up(int32_t from, int32_t by);
    void delete_move_white(int32_t row);
    void delete_move_black(int32_t row);
    void delete_walk(int32_t row, int32_t col);
    void clear_variations();
    bool is_empty_variation(int32_t row, int32_t col) {
        CMovecell* cell = at(row, col);
        return cell && cell->Get_CellType() == ctSpawn &&
               std::string_view(cell->Get_Text()) == "???";
    }
    // The spawn rows at the move or spawn cell (r, c) and, with start, the record the spawn
    // starts from; false where that cell opens none.
    bool open_spawn(int32_t r, int32_t c, bool threat, bool start);

    // A variation's start under a quiet load (cmovelist_trip.cpp).
    // Loading the editor's list, untraced, with shortcuts on.
    bool loading_quietly();
    // The list of the variation's line when making that line current would only lead back
    // here at once, showing nothing (the variation's list new, its line not current);
    // nullptr where the general steps are to be taken. facts: what it found on the way.
    // The caller has found the list loading quietly.
    CMovelist* quiet_trip_list(imlline* line, TripFacts& facts);
    // select_cell's steps for a move or spawn cell under a quiet load that shows nothing:
    // the selection, the board after the move, the lock and the comment box (given a
    // comment); board false: the board left as it stands.
    void select_quietly(int32_t row, int32_t col, chess::CMoveDetail& move,
                        const std::string* comment, bool board = true);
    // SelectCell of a variation's move cell while a load ends with the main line shown
    // next, in fewer steps; false where the general steps are to be taken.
    bool select_first_move_quietly(int32_t row, int32_t col);
    // Row 1's column of the line's first move: Black's past the dots.
    int32_t first_move_col();
    // The game's part of it: a load that ends with the main line shown next, untraced, and
    // no comment changed.
    bool load_ends_quietly();
    // The line's part: the move record of a variation's move cell to select that way, else
    // nullptr.
    chess::CMoveDetail* first_move_to_select_quietly(int32_t row, int32_t col);
    // SelectCell of the spawn whose first move the trip enters, in fewer steps, its line's
    // comment emptied.
    void select_spawn_quietly(int32_t row, int32_t col, chess::CMoveDetail& first);
    // What making the variation's line current and coming back leaves, in fewer steps.
    void visit_and_return(CMovelist& vary, const TripFacts& facts);
    // The board a spawn's selection shows, put off until the load has read: untouched until
    // then, it is shown only if the load is cancelled (which shows no line again).
    // stamp: the line's board's as the men are owed.
    void owe_board(const chess::BoardStore& men, const imlline::BoardStamp& stamp);
    void forget_owed_board() {
        board_owed_ = false;
        owed_men_ = {};
    }

    // Results and opinions.
    void set_result_add(const std::string& result);
    void set_result_clear();
    void result_place(int32_t& row, int32_t& col);
    void opinion_changed(CMovecell& cell, chess::CMoveDetail& move);
    void store_opinion(const std::string& opinion);
    bool is_last_move_cell();
    bool is_first_move_cell(int32_t row, int32_t col);

    // Freed lists kept for Make or by their lines (cmovelist_spares.cpp).
    // Whether a freed list is made as new for its next line: an untraced editor list of this
    // class, with shortcuts on and no repaint owed.
    bool renewable() const;
    // Whether FreeObjects keeps such a list for Make: only its freer holds it.
    bool keeps_for_next();
    // FreeObjects; offered: a renewable list is kept for Make where keeps_for_next (not
    // where its holder keeps it).
    void free_objects(bool offered);
    // FreeObjects' end for such a list.
    void keep_for_next();
    // A kept list made as the constructor makes it, its cells' room and its header cells
    // kept.
    void renew();

    // A game makes a list for every line: the members go by size, the larger first, so that
    // no room is lost between them (CMovelistState holds the most).
    static inline bool load_shortcuts_ = true;
    // Selections begun in any list; the number of this list's last one and the cell it asked.
    static inline uint64_t selections_ = 0;
    // The comment box a quiet entry left empty (its face, or the game's link), and the
    // selection that did.
    static inline const void* empty_box_ = nullptr;
    static inline uint64_t empty_box_at_ = 0;
    // A load selects every move it enters, and the comment box takes each one's comment, to
    // be written over by the next: a comment of this size or more is owed to the box instead
    // of copied there, its record held, until another text takes its place or the load has
    // read (one load runs at a time).
    static constexpr size_t kOwedCommentBytes = 64 << 10;
    static inline OwedComment owed_comment_;
    // Lock writes through any list's line (unlocked_at_ counts them after this list's last
    // unlock by a move entered quietly).
    static inline uint64_t lock_writes_ = 0;
    std::unique_ptr<clinelink> link_; // the chess model's line, when bound to one
    std::vector<CellRef> cells_;      // row-major, 3 a row
    // Under a quiet load, with starts_known_: by key, the places, in order, whose cells may
    // hold a record that names that line (no other does), known as of named_lines_ ==
    // starts_named_.
    std::unordered_map<std::string, std::vector<uint32_t>> line_starts_;
    static inline uint64_t named_lines_ = 0;
    // The places of the repaint owed that are written (with paint_owed_; empty while none is).
    std::vector<uint8_t> owed_written_;
    std::string result_;
    // The board owed (owe_board): its men, held as the record stores them, their entries
    // made only if it is shown (its stamp is owed_stamp_).
    chess::BoardStore owed_men_;
    const bool viewer_;
};

} // namespace table
