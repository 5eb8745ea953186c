/*
 * Fills a grid with one row per game and turns what the user selects there back into game numbers.
 * Rows move when sorted, so the number in column 0 is the one link between a row and its game, and
 * row_member and member_row translate between the two. init_grid must run first, because the
 * header texts it writes are the tag names that the row code later looks up. Refresh then rebuilds
 * the rows and sorts them, and selection goes through SelectRow or SelectRows. Mouse presses leave
 * flags that the following Click consumes.
 */
#include "programs/editor/frames/cgamelist.h"

#include "common/bgenutil.h"
#include "grid/flexgrid.h"
#include "kernel/vbruntime.h"
#include "library/cgamefile.h"
#include "library/window/ccolumnchooser.h"
#include "programs/editor/settings.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/menu.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace editor {

// The grid and buttons are held by reference and must outlive the list; the chooser is owned.
cgamelist::cgamelist(ui::FlexGrid& grid, ui::CommandButton& load, ui::CommandButton& del,
                     std::unique_ptr<library::ccolumnchooser> chooser, std::string section,
                     bool bookStyle)
    : grid_(grid), load_(load), del_(del), chooser_(std::move(chooser)),
      section_(std::move(section)), book_style_(bookStyle) {}

// Defined here because the header only forward-declares ccolumnchooser, and unique_ptr needs the
// complete type to delete it.
cgamelist::~cgamelist() = default;

void cgamelist::init_grid() {
    // One more than the chosen tags, for the game number in column 0.
    int32_t cols = chooser_->Get_Columns() + 1;
    grid_.SetRows(2);
    grid_.SetCols(cols);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    grid_.SetRow(0);
    grid_.SetCol(0);
    grid_.SetText("Game");
    grid_.SetColWidth(0, std::max<int32_t>(0, ReadLong(section_, "ColWidth0", 960)));
    grid_.SetColAlignment(0, 7);
    grid_.SetCellAlignment(7);
    for (int32_t i = 1; i < cols; ++i) {
        grid_.SetColWidth(
            i, std::max<int32_t>(0, ReadLong(section_, "ColWidth" + std::to_string(i), 2000)));
        grid_.SetColAlignment(i, chooser_->Get_AlignData(i));
        grid_.SetCol(i);
        grid_.SetCellAlignment(chooser_->Get_AlignTitle(i));
        grid_.SetText(chooser_->Get_TagName(i));
    }
    grid_.SetCol(0);
    int32_t col = ReadLong(section_, "SortCol", 0);
    int32_t code = ReadLong(section_, "SortCode", 5);
    // The stored column may no longer exist after columns were removed: a SortCol of 6 in a grid
    // of 4 columns falls back to 0. Any code but 6 counts as 5, ascending.
    sort_grid(col >= 0 && col < cols ? col : 0, code == 6 ? 6 : 5);
}

// Builds the cells from column 1 on, parted by tabs, reading each column's tag from the header
// row. A missing value still gets its tab, so later values stay in their own columns.
std::string cgamelist::row_string(int32_t member) const {
    std::string text;
    for (int32_t i = 1; i < grid_.Cols(); ++i) {
        std::string value = games_ ? games_->Get_TagValue(member, grid_.TextMatrix(0, i)) : "";
        // A tab would split the cell.
        std::replace(value.begin(), value.end(), '\t', ' ');
        if (i > 1) text += '\t';
        text += value;
    }
    return text;
}

// Adds a row for every game; false when the game file changed while the window's events
// ran between two steps (the rows are then stale and filled again).
bool cgamelist::fill_rows() {
    grid_.SetRedraw(false);
    grid_.SetRows(1);
    grid_.SetRow(0);
    int32_t games = games_ ? games_->Get_Games() : 0;
    for (int32_t m = 1; m <= games; ++m) {
        grid_.AddItem(std::to_string(m) + "\t" + row_string(m));
        // With 25000 games the window gets its turn after 10000 and 20000; the last game needs no
        // pause because the loop ends there.
        if (m % kFillStep != 0 || m == games) continue;
        if (progress_) progress_(m, games);
        grid_.SetRedraw(true);
        ui::DoEvents();
        grid_.SetRedraw(false);
        // The events just run may have swapped or changed the game file, so the count taken at the
        // start is checked before more rows are added.
        if (refill_again_ || !games_ || games_->Get_Games() != games) break;
    }
    grid_.SetRedraw(true);
    return !refill_again_ && grid_.Rows() == games + 1;
}

// DoEvents inside the fill can lead back into this method, so a nested call just leaves a mark and
// the outer call repeats the fill until one pass ends undisturbed.
void cgamelist::Refresh() {
    if (filling_) {
        // A change while the list fills: the running refill starts again.
        refill_again_ = true;
        return;
    }
    filling_ = true;
    // The button states are remembered because the buttons are off during the fill, when row
    // numbers and games may not match.
    bool load = load_.Enabled(), del = del_.Enabled();
    load_.SetEnabled(false);
    del_.SetEnabled(false);
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::DoEvents();
    do {
        refill_again_ = false;
    } while (!fill_rows());
    filling_ = false;
    int32_t games = grid_.Rows() - 1;
    // A list shorter than kFillStep reports nothing; one of exactly 10000 games gets just this
    // closing call.
    if (progress_ && games >= kFillStep) progress_(games, games);
    load_.SetEnabled(load);
    del_.SetEnabled(del);
    // The fill puts the current row on the header, so a refill does not keep the selection.
    // Callers that want it back select the game by its number afterwards.
    sort_grid(sort_col_, sort_code_);
    ui::Screen().SetMousePointer(ui::vbDefault);
    if (book_style_) SelectRow(grid_.Rows() > 1 ? 1 : 0);
}

// Reads the game number from column 0. A row out of range and the header, whose text is no number,
// both give 0; the 2e9 limit keeps the conversion within int32_t.
int32_t cgamelist::row_member(int32_t row) const {
    if (row < 0 || row >= grid_.Rows()) return 0;
    double v = kernel::vb::Val(grid_.TextMatrix(row, 0));
    return std::isfinite(v) && std::fabs(v) < 2e9 ? int32_t(v) : 0;
}

// Records the order in the members and the settings, so the next Refresh and the next start use
// it, then sorts and selects the same game again.
void cgamelist::sort_grid(int32_t col, int32_t code) {
    sort_col_ = col;
    sort_code_ = code;
    BGenUtil::IniWrite(section_, "SortCol", col);
    BGenUtil::IniWrite(section_, "SortCode", code);
    // The number's text is kept rather than the row, since sorting moves the game to another row.
    std::string current = grid_.Row() > 0 ? grid_.TextMatrix(grid_.Row(), 0) : "";
    if (grid_.Rows() > 2) {
        // The block starts at row 1 to keep the header out of the sort, and spans the one column
        // that serves as key.
        grid_.SetRow(1);
        grid_.SetRowSel(grid_.Rows() - 1);
        grid_.SetCol(col);
        grid_.SetColSel(col);
        // Numbers need a numeric sort; as text, 10 would come before 2.
        if (col == 0)
            grid_.Sort(code == 5 ? ui::flexSortNumericAscending : ui::flexSortNumericDescending);
        else
            grid_.Sort(code == 5 ? ui::flexSortStringNoCaseAscending
                                 : ui::flexSortStringNoCaseDescending);
    }
    grid_.SetRow(0);
    if (current.empty()) return;
    for (int32_t r = 1; r < grid_.Rows(); ++r)
        if (grid_.TextMatrix(r, 0) == current) {
            SelectRow(r);
            return;
        }
}

void cgamelist::MouseDown(int16_t button, int16_t shift, ui::Menu& ascending, ui::Menu& descending,
                          const std::function<void()>& popup) {
    // A press below the last row counts as one on the last row.
    int32_t row = std::min(grid_.MouseRow(), grid_.Rows() - 1);
    pressed_col_ = std::max(0, grid_.MouseCol());
    clicked_header_ = grid_.TextMatrix(0, pressed_col_);
    if (button == ui::vbLeftButton) {
        if (row <= 0) {
            grid_.SetRow(0);
            grid_.SetColSel(grid_.Col());
            // The click that follows this press would select a row, so it is told to do nothing.
            ignore_click_ = true;
            if (book_style_) SelectRow(0);
        } else if (shift != 0) {
            range_click_ = true;
        }
        return;
    }
    if (button != ui::vbRightButton) return;
    // A single selection moves to the row pressed; a block stays, so the menu's commands apply to
    // all of it.
    if (grid_.Row() == grid_.RowSel()) {
        SelectRow(row);
        ui::DoEvents();
    }
    if (book_style_ && grid_.Rows() <= 1) return;
    ascending.SetCaption("Sort '" + clicked_header_ + "' ascending");
    descending.SetCaption("Sort '" + clicked_header_ + "' decending");
    popup();
}

void cgamelist::Click() {
    if (!ignore_click_) {
        if (range_click_) {
            int32_t sel = grid_.RowSel();
            // A range that starts on the header is moved to row 1, the first game.
            if (grid_.Row() == 0) grid_.SetRow(1);
            SelectRows(grid_.Row(), sel);
        } else {
            SelectRow(grid_.Row());
        }
        range_click_ = false;
    }
    ignore_click_ = false;
}

void cgamelist::KeyUp(int16_t key, int16_t shift) {
    switch (key) {
    case ui::vbKeyUp:
    case ui::vbKeyDown:
    case ui::vbKeyPageUp:
    case ui::vbKeyPageDown:
    case ui::vbKeyHome:
    case ui::vbKeyEnd:
        break;
    default:
        return;
    }
    if (grid_.Rows() <= 1 || grid_.Row() <= 0) return;
    if (shift & ui::vbShiftMask)
        SelectRows(grid_.Row(), grid_.RowSel());
    else
        SelectRow(grid_.Row());
}

// Sorts on the column of the last mouse press, which MouseDown stored before the menu opened.
void cgamelist::SortPressedColumn(bool ascending) {
    sort_grid(pressed_col_, ascending ? 5 : 6);
}

void cgamelist::EditColumns() {
    chooser_->EditColumns();
    if (!chooser_->Get_IniChanged()) return;
    // The columns that stay keep their widths, found by their tags.
    std::map<std::string, int32_t> widths;
    for (int32_t c = 1; c < grid_.Cols(); ++c)
        widths.emplace(grid_.TextMatrix(0, c), grid_.ColWidth(c));
    const int32_t numbers = grid_.ColWidth(0);
    // init_grid reads widths by column number, which would give a moved tag the width of its new
    // position. With the map, a White column 3000 wide that moves from 2 to 4 stays 3000 wide.
    init_grid();
    grid_.SetColWidth(0, numbers);
    for (int32_t c = 1; c < grid_.Cols(); ++c)
        if (auto kept = widths.find(grid_.TextMatrix(0, c)); kept != widths.end())
            grid_.SetColWidth(c, kept->second);
    Refresh();
}

// Row 0 means no game, and a row out of range is treated the same way. The Load and Delete buttons
// follow the result, Delete also needing can_delete_.
void cgamelist::SelectRow(int32_t row) {
    if (grid_.Rows() <= 0) {
        row = 0;
    } else if (row >= 0 && row < grid_.Rows()) {
        grid_.SetRow(row);
        if (!grid_.RowIsVisible(row)) grid_.SetTopRow(row);
        grid_.SetCol(0);
        grid_.SetColSel(grid_.Cols() - 1);
    } else {
        row = 0;
        grid_.SetRow(0);
    }
    load_.SetEnabled(row != 0);
    del_.SetEnabled(row != 0 && can_delete_);
}

// Unlike SelectRow, this leaves the buttons alone. last may be above first, after an upward
// selection, so code that reads the block takes the smaller and larger of Row and RowSel.
void cgamelist::SelectRows(int32_t first, int32_t last) {
    grid_.SetCol(0);
    grid_.SetRow(first);
    grid_.SetRowSel(last);
    grid_.SetColSel(grid_.Cols() - 1);
    grid_.Refresh();
}

void cgamelist::SelectAll() {
    if (grid_.Rows() > 1) SelectRows(1, grid_.Rows() - 1);
}

// A number that is not listed leaves the selection as it was.
void cgamelist::SelectMemberRow(int32_t member) {
    if (int32_t row = member_row(member)) SelectRow(row);
}

int32_t cgamelist::Get_SelectedMember() const {
    return grid_.Row() > 0 ? row_member(grid_.Row()) : 0;
}

int32_t cgamelist::member_row(int32_t member) const {
    if (member < 1) return 0;
    for (int32_t r = 1; r < grid_.Rows(); ++r)
        if (row_member(r) == member) return r;
    return 0;
}

std::string cgamelist::selected_rows_buffer() {
    std::string text;
    // The header is cut off the block. In an empty list first is 1 and last is 0, so the text
    // stays empty and the selection is left alone.
    int32_t first = std::max(1, std::min(grid_.Row(), grid_.RowSel()));
    int32_t last = std::min(std::max(grid_.Row(), grid_.RowSel()), grid_.Rows() - 1);
    for (int32_t r = first; r <= last && games_; ++r)
        text += games_->Get_GameBuffer(row_member(r));
    if (first <= last) SelectRows(first, last);
    return text;
}

std::vector<int32_t> cgamelist::SelectedMembers() const {
    std::vector<int32_t> members;
    if (grid_.Row() <= 0) return members;
    int32_t a = std::min(grid_.Row(), grid_.RowSel()), b = std::max(grid_.Row(), grid_.RowSel());
    for (int32_t r = std::max(1, a); r <= b && r < grid_.Rows(); ++r)
        members.push_back(row_member(r));
    return members;
}

bool cgamelist::SeveralSelected() const {
    return grid_.Row() != grid_.RowSel();
}

bool cgamelist::HasGameRows() const {
    return grid_.Rows() > 1;
}

void cgamelist::update_row(int32_t row, int32_t member) {
    for (int32_t i = 1; i < grid_.Cols(); ++i) {
        std::string value = games_ ? games_->Get_TagValue(member, grid_.TextMatrix(0, i)) : "";
        if (grid_.TextMatrix(row, i) != value) grid_.SetTextMatrix(row, i, value);
    }
}

// The row is rewritten in place without a new sort, so an edited tag may leave it out of order
// until the next sort or refill.
void cgamelist::GameClosed() {
    int32_t row = grid_.Row(), member = Get_SelectedMember();
    if (row > 0) update_row(row, member);
    SelectRow(member_row(member));
}

void cgamelist::DeleteSelected() {
    if (!games_) return;
    std::vector<int32_t> members = SelectedMembers();
    for (size_t i = 0; i < members.size(); ++i) {
        int32_t m = members[i];
        games_->DeleteGames(m, m);
        // Each deletion moves later games down by one. For members 5, 2, 7: deleting 5 turns 7
        // into 6, deleting 2 turns 6 into 5, and the last step deletes 5. The grid still shows the
        // old numbers until the caller refreshes.
        for (size_t j = i + 1; j < members.size(); ++j)
            if (members[j] > m) --members[j];
    }
}

// Saved under the column's number, the same keys init_grid reads.
void cgamelist::Terminate() {
    for (int32_t c = 0; c < grid_.Cols(); ++c)
        BGenUtil::IniWrite(section_, "ColWidth" + std::to_string(c), grid_.ColWidth(c));
}

} // namespace editor
