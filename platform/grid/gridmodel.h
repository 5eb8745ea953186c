// The FlexGrid surface without a window: rows and columns of text cells with their formats,
// the current cell and the selection block, sorting, rows added from Tab-separated text.
// The on-screen grid (FlexGrid) is this model with a view; the viewer's off-screen grid is
// the model alone. Rows and columns count from 0 and include the fixed ones.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Cell and column alignment settings.
enum : int32_t {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

// Sort orders.
enum : int32_t {
    flexSortNone = 0,
    flexSortGenericAscending = 1,
    flexSortGenericDescending = 2,
    flexSortNumericAscending = 3,
    flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5,
    flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7,
    flexSortStringDescending = 8,
};

enum : int32_t { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

class FlexGridModel {
public:
    FlexGridModel();
    virtual ~FlexGridModel();
    FlexGridModel(const FlexGridModel&) = delete;
    FlexGridModel& operator=(const FlexGridModel&) = delete;

    // Row and column counts; growing adds empty cells, shrinking drops what lies beyond.
    int32_t Rows() const { return live_rows_; }
    void SetRows(int32_t rows);
    // SetRows(keep), then SetRows(rows): a table cut back and written anew.
    void RefillRows(int32_t keep, int32_t rows);
    int32_t Cols() const { return cols_; }
    void SetCols(int32_t cols);
    int32_t FixedRows() const { return fixedRows_; }
    void SetFixedRows(int32_t n);
    int32_t FixedCols() const { return fixedCols_; }
    void SetFixedCols(int32_t n);

    // The current cell. Setting Row or Col collapses the selection block to the cell.
    int32_t Row() const { return row_; }
    void SetRow(int32_t row);
    int32_t Col() const { return col_; }
    void SetCol(int32_t col);
    // The far corner of the selection block.
    int32_t RowSel() const { return rowSel_; }
    void SetRowSel(int32_t row);
    int32_t ColSel() const { return colSel_; }
    void SetColSel(int32_t col);
    int32_t SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(int32_t mode);

    // The first non-fixed row in view. Without a window every row counts as visible.
    virtual int32_t TopRow() const { return topRow_; }
    virtual void SetTopRow(int32_t row);
    virtual bool RowIsVisible(int32_t row) const;

    // The current cell's text and formats.
    const std::string& Text() const;
    void SetText(const std::string& text);
    int32_t CellAlignment() const;
    void SetCellAlignment(int32_t alignment);
    bool CellFontBold() const;
    void SetCellFontBold(bool bold);
    float CellFontSize() const; // the grid font's unless the cell has its own
    void SetCellFontSize(float size);
    int32_t CellForeColor() const; // 0x00BBGGRR; -1: the grid's colour
    void SetCellForeColor(int32_t colour);
    int32_t CellBackColor() const;
    void SetCellBackColor(int32_t colour);
    // SetRow, SetCol, SetCellAlignment, SetCellFontBold and SetText in one call, with the
    // same changes and notifications in the same order.
    void WriteCell(int32_t row, int32_t col, int32_t alignment, bool bold,
                   const std::string& text) {
        // In a run, a cell inside the table is written in place; the rest takes the long way.
        if (run_ && row >= 0 && row < live_rows_ && col >= 0 && col < cols_) {
            write_in_run(row, col, alignment, bold, text);
            return;
        }
        write_cell(row, col, alignment, bold, text);
    }
    // A run of writes that fill many cells at once: while a run is open the view is told
    // nothing; closing it tells the view once of each kind of change the run made (in the
    // order Structure, Layout, Current, Cells). Runs do not nest.
    void OpenCellRun() { run_ = true; }
    void CloseCellRun();

    // Any cell's text by row and column, or by the index row * Cols + col.
    const std::string& TextMatrix(int32_t row, int32_t col) const;
    void SetTextMatrix(int32_t row, int32_t col, const std::string& text);
    const std::string& TextArray(int32_t index) const;
    void SetTextArray(int32_t index, const std::string& text);

    // Column widths and row heights in twips; -1 (the setting) restores the default.
    int32_t ColWidth(int32_t col) const;
    void SetColWidth(int32_t col, int32_t twips);
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    int32_t ColAlignment(int32_t col) const;
    void SetColAlignment(int32_t col, int32_t alignment);

    // Empties every cell's text and format; the row and column counts stay.
    void Clear();
    // Adds a row whose cells take the Tab-separated parts of item, at the end or before
    // row index.
    void AddItem(const std::string& item, int32_t index = -1);
    void RemoveItem(int32_t index);
    // Sorts rows Row..RowSel (every non-fixed row when the two are equal) on the columns
    // Col..ColSel, left to right; flexSort... orders.
    void Sort(int32_t order);
    // Off while many cells change: the view repaints once when it is switched on again.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool redraw);
    virtual void Refresh() {}

    // Default sizes in twips.
    static constexpr int32_t kDefaultColWidth = 960;
    static constexpr int32_t kDefaultRowHeight = 240;

protected:
    struct CellFormat {
        int32_t Alignment = -1; // -1: the column's alignment
        int8_t Bold = -1;       // -1: the grid font's
        float Size = 0;         // 0: the grid font's
        int32_t ForeColor = -1; // -1: the grid's colours
        int32_t BackColor = -1;
    };
    struct Cell {
        std::string Text;
        std::unique_ptr<CellFormat> Format; // most cells have none
    };
    struct RowData {
        std::vector<Cell> Cells;
        int32_t Height = -1; // twips; -1: the default
    };

    // What the view learns of a change; the model calls it after each change while Redraw
    // is on, and once with Structure when Redraw is switched on again.
    enum class Change { Cells, Structure, Current, Layout };
    virtual void changed(Change) {}
    // The grid font's size and weight, for cells without their own.
    virtual float gridFontSize() const { return 8.25f; }
    virtual bool gridFontBold() const { return false; }
    // The height of a row without its own, in twips (on screen it follows the font).
    virtual int32_t defaultRowHeight() const { return kDefaultRowHeight; }

    const Cell& cell(int32_t row, int32_t col) const;
    int32_t effectiveAlignment(int32_t row, int32_t col) const;
    void checkRow(int32_t row) const;
    void checkCol(int32_t col) const;

    // The rows; past Rows() the ones taken off, emptied, kept for the rows added later (a
    // format left in them holds only defaults).
    std::vector<RowData> rows_;
    int32_t live_rows_ = 0;
    // Every row from this one on holds nothing: no text, default formats and height.
    int32_t written_rows_ = 0;
    void wrote(int32_t row) { written_rows_ = std::max(written_rows_, row + 1); }
    std::vector<int32_t> colWidth_;
    std::vector<int32_t> colAlignment_;

private:
    // WriteCell in an open run, the place inside the table: the current cell and the
    // selection move to it, nothing is told the view before the run closes.
    void write_in_run(int32_t row, int32_t col, int32_t alignment, bool bold,
                      const std::string& text) {
        row_ = rowSel_ = row;
        col_ = colSel_ = col;
        wrote(row);
        Cell& c = rows_[size_t(row)].Cells[size_t(col)];
        if (!c.Format) c.Format = std::make_unique<CellFormat>();
        c.Format->Alignment = std::clamp(alignment, 0, int32_t(flexAlignGeneral));
        c.Format->Bold = bold ? 1 : 0;
        c.Text = text;
        run_owed_ |= uint8_t((1u << int(Change::Current)) | (1u << int(Change::Cells)));
    }
    void write_cell(int32_t row, int32_t col, int32_t alignment, bool bold,
                    const std::string& text);
    Cell& currentCell();
    CellFormat& currentFormat();
    const CellFormat* currentFormatOrNull() const;
    void clampCurrent();
    // A row as rows cut off are kept: no text, default formats and height.
    static void empty_row(RowData& row);
    void notify(Change c);

    int32_t cols_ = 2;
    int32_t fixedRows_ = 1;
    int32_t fixedCols_ = 1;
    int32_t row_ = 1;
    int32_t col_ = 1;
    int32_t rowSel_ = 1;
    int32_t colSel_ = 1;
    int32_t topRow_ = 1;
    int32_t selectionMode_ = flexSelectionFree;
    bool redraw_ = true;
    bool pending_ = false;
    bool run_ = false;
    uint8_t run_owed_ = 0; // the kinds of change an open run owes the view, a bit each
};

} // namespace ui
