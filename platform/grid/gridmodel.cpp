/*
 * Holds the grid's table and current cell, and tells a view of changes through one virtual hook.
 * Setters check or clamp what they are given, change the data, then call notify, which passes the
 * change on, collects it while a cell run is open, or marks it pending while Redraw is off. rows_
 * may be longer than the table: live_rows_ is the table's end and written_rows_ bounds the rows
 * that may hold content, so code that writes or moves rows must keep both right.
 */
#include "grid/gridmodel.h"

#include "grid/gridtext.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace ui {
namespace {

const std::string kEmpty;
constexpr const char* kSource = "MSFlexGrid";

[[noreturn]] void badRow() {
    kernel::Raise(30009, kSource, "Invalid Row value");
}
[[noreturn]] void badCol() {
    kernel::Raise(30010, kSource, "Invalid Col value");
}

} // namespace

// Two rows by the two columns of the member defaults, so the current cell (1, 1) is the one cell
// not fixed. written_rows_ stays 0, as nothing has content yet.
FlexGridModel::FlexGridModel() {
    rows_.resize(2);
    live_rows_ = 2;
    for (auto& r : rows_)
        r.Cells.resize(cols_);
    colWidth_.assign(cols_, -1);
    colAlignment_.assign(cols_, flexAlignGeneral);
}

FlexGridModel::~FlexGridModel() = default;

// An open run comes first, whatever Redraw says; Redraw is consulted when CloseCellRun sends the
// collected changes here again.
void FlexGridModel::notify(Change c) {
    if (run_)
        run_owed_ |= uint8_t(1u << int(c));
    else if (redraw_)
        changed(c);
    else
        pending_ = true;
}

void FlexGridModel::CloseCellRun() {
    if (!run_) return;
    // Cleared before the loop, or notify would put each bit back into run_owed_.
    run_ = false;
    const uint8_t owed = std::exchange(run_owed_, 0);
    for (Change c : {Change::Structure, Change::Layout, Change::Current, Change::Cells})
        if (owed & (1u << int(c))) notify(c);
}

void FlexGridModel::checkRow(int32_t row) const {
    if (row < 0 || row >= Rows()) badRow();
}

void FlexGridModel::checkCol(int32_t col) const {
    if (col < 0 || col >= cols_) badCol();
}

// With no rows or columns left the indexes rest at 0, which is then no valid place, so checkRow
// and checkCol still raise.
void FlexGridModel::clampCurrent() {
    int32_t lastRow = std::max(0, Rows() - 1), lastCol = std::max(0, cols_ - 1);
    row_ = std::min(row_, lastRow);
    rowSel_ = std::min(rowSel_, lastRow);
    col_ = std::min(col_, lastCol);
    colSel_ = std::min(colSel_, lastCol);
    // std::clamp needs low <= high: with a single, fixed row, fixedRows_ is 1 but lastRow is 0.
    topRow_ = std::clamp(topRow_, std::min(fixedRows_, lastRow), lastRow);
}

void FlexGridModel::SetRows(int32_t rows) {
    if (rows < fixedRows_ || rows < 0) kernel::Raise(30009, kSource, "Invalid Row value");
    if (rows == Rows()) return;
    // Rows taken off stay where they are, emptied, for the rows added later: a table cut back
    // and filled again makes no new cells and moves no rows. Only the rows written since they
    // were last emptied need emptying.
    for (int32_t r = rows; r < std::min(live_rows_, written_rows_); ++r)
        empty_row(rows_[size_t(r)]);
    // With 10 rows and the mark at 4, SetRows(2) empties rows 2 and 3 and sets the mark to 2; rows
    // 4 to 9 held nothing already.
    written_rows_ = std::min(written_rows_, rows);
    if (size_t(rows) > rows_.size()) {
        size_t made = rows_.size();
        rows_.resize(size_t(rows));
        for (; made < rows_.size(); ++made)
            rows_[made].Cells.resize(cols_);
    }
    live_rows_ = rows;
    clampCurrent();
    notify(Change::Structure);
}

// Formats are reset in place, not freed, so a non-null Format does not mean the cell has settings
// of its own; readers must test its fields.
void FlexGridModel::empty_row(RowData& row) {
    row.Height = -1;
    for (Cell& c : row.Cells) {
        c.Text.clear();
        if (c.Format) *c.Format = CellFormat{};
    }
}

void FlexGridModel::RefillRows(int32_t keep, int32_t rows) {
    // The rows cut off stay in place, emptied, and stand for the rows added again.
    SetRows(keep);
    // The current row was clamped by the first call and is not restored: with row 7 current,
    // RefillRows(1, 10) leaves row 0 current.
    SetRows(rows);
}

void FlexGridModel::SetCols(int32_t cols) {
    if (cols < fixedCols_ || cols < 0) badCol();
    if (cols == cols_) return;
    cols_ = cols;
    // Includes the kept rows past live_rows_, which SetRows hands out again without checking their
    // width.
    for (auto& r : rows_)
        r.Cells.resize(cols_);
    colWidth_.resize(cols_, -1);
    colAlignment_.resize(cols_, flexAlignGeneral);
    clampCurrent();
    notify(Change::Structure);
}

void FlexGridModel::SetFixedRows(int32_t n) {
    if (n < 0 || n > Rows()) badRow();
    fixedRows_ = n;
    // Moves the current cell out of rows that became fixed: with row 1 current, three fixed rows
    // make it row 3. When every row is fixed there is nowhere to go and it stays.
    if (row_ < n && n < Rows()) row_ = rowSel_ = n;
    clampCurrent();
    notify(Change::Layout);
}

void FlexGridModel::SetFixedCols(int32_t n) {
    if (n < 0 || n > cols_) badCol();
    fixedCols_ = n;
    if (col_ < n && n < cols_) col_ = colSel_ = n;
    clampCurrent();
    notify(Change::Layout);
}

// Drops the block in both directions, so a caller building one sets Row and Col first, then RowSel
// and ColSel.
void FlexGridModel::SetRow(int32_t row) {
    checkRow(row);
    row_ = rowSel_ = row;
    colSel_ = col_;
    notify(Change::Current);
}

void FlexGridModel::SetCol(int32_t col) {
    checkCol(col);
    col_ = colSel_ = col;
    rowSel_ = row_;
    notify(Change::Current);
}

void FlexGridModel::SetRowSel(int32_t row) {
    checkRow(row);
    rowSel_ = row;
    notify(Change::Current);
}

void FlexGridModel::SetColSel(int32_t col) {
    checkCol(col);
    colSel_ = col;
    notify(Change::Current);
}

void FlexGridModel::SetSelectionMode(int32_t mode) {
    selectionMode_ = std::clamp(mode, int32_t(flexSelectionFree), int32_t(flexSelectionByColumn));
    notify(Change::Current);
}

// Clamps where SetRow would raise: with 10 rows and one fixed, 0 gives 1 and 50 gives 9.
void FlexGridModel::SetTopRow(int32_t row) {
    int32_t last = std::max(0, Rows() - 1);
    topRow_ = std::clamp(row, std::min(fixedRows_, last), last);
    notify(Change::Layout);
}

bool FlexGridModel::RowIsVisible(int32_t row) const {
    checkRow(row);
    return true;
}

const FlexGridModel::Cell& FlexGridModel::cell(int32_t row, int32_t col) const {
    checkRow(row);
    checkCol(col);
    return rows_[row].Cells[col];
}

FlexGridModel::Cell& FlexGridModel::currentCell() {
    checkRow(row_);
    checkCol(col_);
    return rows_[row_].Cells[col_];
}

FlexGridModel::CellFormat& FlexGridModel::currentFormat() {
    Cell& c = currentCell();
    // Marked after currentCell has checked the place, so a failed call leaves the mark alone.
    // Without it, SetRows could cut the row off and leave its format in place.
    wrote(row_);
    if (!c.Format) c.Format = std::make_unique<CellFormat>();
    return *c.Format;
}

const FlexGridModel::CellFormat* FlexGridModel::currentFormatOrNull() const {
    return cell(row_, col_).Format.get();
}

// A format made for another setting, such as bold, still has Alignment -1, and the column's
// alignment applies.
int32_t FlexGridModel::effectiveAlignment(int32_t row, int32_t col) const {
    const Cell& c = cell(row, col);
    if (c.Format && c.Format->Alignment >= 0) return c.Format->Alignment;
    return colAlignment_[col];
}

const std::string& FlexGridModel::Text() const {
    return cell(row_, col_).Text;
}

void FlexGridModel::SetText(const std::string& text) {
    currentCell().Text = text;
    wrote(row_);
    notify(Change::Cells);
}

void FlexGridModel::write_cell(int32_t row, int32_t col, int32_t alignment, bool bold,
                               const std::string& text) {
    if (run_) {
        // A place outside the table: the row moves (where it is inside) before the error.
        checkRow(row);
        row_ = rowSel_ = row;
        colSel_ = col_;
        checkCol(col);
        write_in_run(row, col, alignment, bold, text);
        return;
    }
    SetRow(row);
    SetCol(col);
    wrote(row_);
    // The current cell found again after each change, as each setter finds it (the current
    // place always lies inside the table).
    auto current = [this]() -> Cell& { return rows_[size_t(row_)].Cells[size_t(col_)]; };
    Cell& c = current();
    if (!c.Format) c.Format = std::make_unique<CellFormat>();
    c.Format->Alignment = std::clamp(alignment, 0, int32_t(flexAlignGeneral));
    notify(Change::Cells);
    Cell& b = current();
    if (!b.Format) b.Format = std::make_unique<CellFormat>();
    b.Format->Bold = bold ? 1 : 0;
    notify(Change::Cells);
    current().Text = text;
    notify(Change::Cells);
}

int32_t FlexGridModel::CellAlignment() const {
    return effectiveAlignment(row_, col_);
}

void FlexGridModel::SetCellAlignment(int32_t alignment) {
    currentFormat().Alignment = std::clamp(alignment, 0, int32_t(flexAlignGeneral));
    notify(Change::Cells);
}

bool FlexGridModel::CellFontBold() const {
    auto* f = currentFormatOrNull();
    return f && f->Bold >= 0 ? f->Bold != 0 : gridFontBold();
}

void FlexGridModel::SetCellFontBold(bool bold) {
    currentFormat().Bold = bold ? 1 : 0;
    notify(Change::Cells);
}

float FlexGridModel::CellFontSize() const {
    auto* f = currentFormatOrNull();
    return f && f->Size > 0 ? f->Size : gridFontSize();
}

void FlexGridModel::SetCellFontSize(float size) {
    currentFormat().Size = size > 0 ? size : 0;
    notify(Change::Cells);
}

int32_t FlexGridModel::CellForeColor() const {
    auto* f = currentFormatOrNull();
    return f ? f->ForeColor : -1;
}

void FlexGridModel::SetCellForeColor(int32_t colour) {
    currentFormat().ForeColor = colour;
    notify(Change::Cells);
}

int32_t FlexGridModel::CellBackColor() const {
    auto* f = currentFormatOrNull();
    return f ? f->BackColor : -1;
}

void FlexGridModel::SetCellBackColor(int32_t colour) {
    currentFormat().BackColor = colour;
    notify(Change::Cells);
}

const std::string& FlexGridModel::TextMatrix(int32_t row, int32_t col) const {
    return cell(row, col).Text;
}

void FlexGridModel::SetTextMatrix(int32_t row, int32_t col, const std::string& text) {
    checkRow(row);
    checkCol(col);
    rows_[row].Cells[col].Text = text;
    wrote(row);
    notify(Change::Cells);
}

// With 3 columns, index 7 is row 2, column 1. A table without columns is refused before the
// division; an index past the last row is caught by cell.
const std::string& FlexGridModel::TextArray(int32_t index) const {
    if (cols_ == 0 || index < 0) badRow();
    return cell(index / cols_, index % cols_).Text;
}

void FlexGridModel::SetTextArray(int32_t index, const std::string& text) {
    if (cols_ == 0 || index < 0) badRow();
    SetTextMatrix(index / cols_, index % cols_, text);
}

int32_t FlexGridModel::ColWidth(int32_t col) const {
    checkCol(col);
    return colWidth_[col] < 0 ? kDefaultColWidth : colWidth_[col];
}

void FlexGridModel::SetColWidth(int32_t col, int32_t twips) {
    checkCol(col);
    colWidth_[col] = twips < 0 ? -1 : twips;
    notify(Change::Layout);
}

int32_t FlexGridModel::RowHeight(int32_t row) const {
    checkRow(row);
    return rows_[row].Height < 0 ? defaultRowHeight() : rows_[row].Height;
}

void FlexGridModel::SetRowHeight(int32_t row, int32_t twips) {
    checkRow(row);
    rows_[row].Height = twips < 0 ? -1 : twips;
    // A height counts as content: unmarked, it could survive a cut and return when SetRows grows
    // the table again.
    wrote(row);
    notify(Change::Layout);
}

int32_t FlexGridModel::ColAlignment(int32_t col) const {
    checkCol(col);
    return colAlignment_[col];
}

void FlexGridModel::SetColAlignment(int32_t col, int32_t alignment) {
    checkCol(col);
    colAlignment_[col] = std::clamp(alignment, 0, int32_t(flexAlignGeneral));
    notify(Change::Cells);
}

// Heights stay, so written_rows_ must not be lowered here.
void FlexGridModel::Clear() {
    for (auto& r : rows_)
        for (auto& c : r.Cells) {
            c.Text.clear();
            c.Format.reset();
        }
    notify(Change::Cells);
}

void FlexGridModel::AddItem(const std::string& item, int32_t index) {
    if (index < -1 || index > Rows()) badRow();
    RowData row;
    row.Cells.resize(cols_);
    size_t start = 0;
    for (int32_t c = 0; c < cols_; ++c) {
        size_t tab = item.find('\t', start);
        // With 3 columns, "a\tb" fills two cells and leaves the third empty; parts beyond the last
        // column are dropped.
        row.Cells[c].Text = item.substr(start, tab == std::string::npos ? tab : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (index < 0 || index == Rows()) {
        // In the place of the first row kept for reuse, if any.
        if (size_t(live_rows_) < rows_.size())
            rows_[size_t(live_rows_)] = std::move(row);
        else
            rows_.push_back(std::move(row));
    } else {
        rows_.insert(rows_.begin() + index, std::move(row));
        // The current cell and the block's far corner move down with their rows.
        if (row_ >= index) ++row_;
        if (rowSel_ >= index) ++rowSel_;
    }
    ++live_rows_;
    // Rows at or after the new one may have moved down by one.
    written_rows_ = std::max(written_rows_ + 1, index < 0 ? live_rows_ : index + 1);
    clampCurrent();
    notify(Change::Structure);
}

void FlexGridModel::RemoveItem(int32_t index) {
    checkRow(index);
    if (index < fixedRows_) kernel::Raise(30015, kSource, "Cannot remove a fixed row");
    // Erased for good, not kept for reuse. written_rows_ may now be too high, which costs needless
    // emptying but misses no row.
    rows_.erase(rows_.begin() + index);
    --live_rows_;
    // If the current row itself goes, the next row takes its index, or clampCurrent steps back
    // when it was the last.
    if (row_ > index) --row_;
    if (rowSel_ > index) --rowSel_;
    clampCurrent();
    notify(Change::Structure);
}

void FlexGridModel::Sort(int32_t order) {
    if (order == flexSortNone) return;
    if (order < flexSortGenericAscending || order > flexSortStringDescending)
        kernel::Raise(380, kSource, "Invalid property value");
    // A block is sorted as selected, even where it takes in fixed rows. In an empty table last
    // becomes -1, and the check below returns before n is computed.
    int32_t first = std::min(row_, rowSel_), last = std::max(row_, rowSel_);
    if (first == last) {
        first = fixedRows_;
        last = Rows() - 1;
    }
    if (last <= first || cols_ == 0) return;
    int32_t c0 = std::min(col_, colSel_), c1 = std::max(col_, colSel_);
    // Relies on ascending orders being odd and descending ones even.
    bool descending = order % 2 == 0;
    size_t n = size_t(last - first + 1), keyCols = size_t(c1 - c0 + 1);

    // Keys are made once per row, so the compare stays cheap for large lists.
    std::vector<SortKey> keys(n * keyCols);
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < keyCols; ++k)
            keys[i * keyCols + k] = MakeSortKey(rows_[first + i].Cells[c0 + k].Text, order);
    std::vector<size_t> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    // Sorts row numbers, so no row moves until the order is settled. Equal rows compare false in
    // both directions and so keep their earlier order, in a descending sort too.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        for (size_t k = 0; k < keyCols; ++k) {
            int cmp = CompareSortKeys(keys[a * keyCols + k], keys[b * keyCols + k]);
            if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    // Whole rows move, with formats and heights; the current cell keeps its index and may then
    // show other text.
    std::vector<RowData> sorted;
    sorted.reserve(n);
    for (size_t i : idx)
        sorted.push_back(std::move(rows_[first + i]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
    // Written and empty rows may change places: with the mark at 3 and rows 1 to 9 sorted, a
    // written row can land at 9, so the mark becomes 10.
    written_rows_ = std::max(written_rows_, last + 1);
    notify(Change::Structure);
}

// Changes held back, whatever their number and kind, reach the view as one Structure; with nothing
// pending it is told nothing.
void FlexGridModel::SetRedraw(bool redraw) {
    bool was = redraw_;
    redraw_ = redraw;
    if (redraw && !was && pending_) {
        pending_ = false;
        changed(Change::Structure);
    }
}

} // namespace ui
