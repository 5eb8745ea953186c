// The FlexGrid surface without a window: rows and columns of text cells with their formats,
// the current cell and the selection block, sorting, rows added from Tab-separated text.
// The on-screen grid (FlexGrid) is this model with a view; the viewer's off-screen grid is
// the model alone. Rows and columns count from 0 and include the fixed ones.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Cell and column alignment settings.
enum : int32_t {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

// Sort orders for Let_Sort.
enum : int32_t {
    flexSortNone = 0,
    flexSortGenericAscending = 1, flexSortGenericDescending = 2,
    flexSortNumericAscending = 3, flexSortNumericDescending = 4,
    flexSortStringNoCaseAscending = 5, flexSortStringNoCaseDescending = 6,
    flexSortStringAscending = 7, flexSortStringDescending = 8,
};

enum : int32_t { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

class FlexGridModel {
public:
    FlexGridModel();
    virtual ~FlexGridModel();
    FlexGridModel(const FlexGridModel&) = delete;
    FlexGridModel& operator=(const FlexGridModel&) = delete;

    // Row and column counts; growing adds empty cells, shrinking drops what lies beyond.
    int32_t Get_Rows() const { return int32_t(rows_.size()); }
    void Let_Rows(int32_t rows);
    int32_t Get_Cols() const { return cols_; }
    void Let_Cols(int32_t cols);
    int32_t Get_FixedRows() const { return fixedRows_; }
    void Let_FixedRows(int32_t n);
    int32_t Get_FixedCols() const { return fixedCols_; }
    void Let_FixedCols(int32_t n);

    // The current cell. Setting Row or Col collapses the selection block to the cell.
    int32_t Get_Row() const { return row_; }
    void Let_Row(int32_t row);
    int32_t Get_Col() const { return col_; }
    void Let_Col(int32_t col);
    // The far corner of the selection block.
    int32_t Get_RowSel() const { return rowSel_; }
    void Let_RowSel(int32_t row);
    int32_t Get_ColSel() const { return colSel_; }
    void Let_ColSel(int32_t col);
    int32_t Get_SelectionMode() const { return selectionMode_; }
    void Let_SelectionMode(int32_t mode);

    // The first non-fixed row in view. Without a window every row counts as visible.
    virtual int32_t Get_TopRow() const { return topRow_; }
    virtual void Let_TopRow(int32_t row);
    virtual bool Get_RowIsVisible(int32_t row) const;

    // The current cell's text and formats.
    const std::string& Get_Text() const;
    void Let_Text(const std::string& text);
    int32_t Get_CellAlignment() const;
    void Let_CellAlignment(int32_t alignment);
    bool Get_CellFontBold() const;
    void Let_CellFontBold(bool bold);
    float Get_CellFontSize() const;    // 0: the grid's font size
    void Let_CellFontSize(float size);
    int32_t Get_CellForeColor() const; // 0x00BBGGRR; -1: the grid's colour
    void Let_CellForeColor(int32_t colour);
    int32_t Get_CellBackColor() const;
    void Let_CellBackColor(int32_t colour);

    // Any cell's text by row and column, or by the index row * Cols + col.
    const std::string& Get_TextMatrix(int32_t row, int32_t col) const;
    void Let_TextMatrix(int32_t row, int32_t col, const std::string& text);
    const std::string& Get_TextArray(int32_t index) const;
    void Let_TextArray(int32_t index, const std::string& text);

    // Column widths and row heights in twips; -1 (the setting) restores the default.
    int32_t Get_ColWidth(int32_t col) const;
    void Let_ColWidth(int32_t col, int32_t twips);
    int32_t Get_RowHeight(int32_t row) const;
    void Let_RowHeight(int32_t row, int32_t twips);
    int32_t Get_ColAlignment(int32_t col) const;
    void Let_ColAlignment(int32_t col, int32_t alignment);

    // The grid font that cells without their own size use.
    const std::string& Get_FontName() const { return fontName_; }
    void Let_FontName(const std::string& name);
    float Get_FontSize() const { return fontSize_; }
    void Let_FontSize(float size);
    bool Get_FontBold() const { return fontBold_; }
    void Let_FontBold(bool bold);

    // Empties every cell's text and format; the row and column counts stay.
    void Clear();
    // Adds a row whose cells take the Tab-separated parts of item, at the end or before
    // row index.
    void AddItem(const std::string& item, int32_t index = -1);
    void RemoveItem(int32_t index);
    // Sorts rows Row..RowSel (every non-fixed row when the two are equal) on the columns
    // Col..ColSel, left to right; flexSort... orders.
    void Let_Sort(int32_t order);
    // Off while many cells change: the view repaints once when it is switched on again.
    bool Get_Redraw() const { return redraw_; }
    void Let_Redraw(bool redraw);
    virtual void Refresh() {}

    // Default sizes in twips.
    static constexpr int32_t kDefaultColWidth = 960;
    static constexpr int32_t kDefaultRowHeight = 240;

protected:
    struct CellFormat {
        int32_t Alignment = -1;  // -1: the column's alignment
        int8_t Bold = -1;        // -1: the grid font's
        float Size = 0;          // 0: the grid font's
        int32_t ForeColor = -1;  // -1: the grid's colours
        int32_t BackColor = -1;
    };
    struct Cell {
        std::string Text;
        std::unique_ptr<CellFormat> Format; // most cells have none
    };
    struct RowData {
        std::vector<Cell> Cells;
        int32_t Height = -1;     // twips; -1: the default
    };

    // What the view learns of a change; the model calls it after each change while Redraw
    // is on, and once with Structure when Redraw is switched on again.
    enum class Change { Cells, Structure, Current, Layout };
    virtual void changed(Change) {}

    const Cell& cell(int32_t row, int32_t col) const;
    int32_t effectiveAlignment(int32_t row, int32_t col) const;
    void checkRow(int32_t row) const;
    void checkCol(int32_t col) const;

    std::vector<RowData> rows_;
    std::vector<int32_t> colWidth_;
    std::vector<int32_t> colAlignment_;

private:
    Cell& currentCell();
    CellFormat& currentFormat();
    const CellFormat* currentFormatOrNull() const;
    void clampCurrent();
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
    std::string fontName_ = "MS Sans Serif";
    float fontSize_ = 8.25f;
    bool fontBold_ = false;
    bool redraw_ = true;
    bool pending_ = false;
};

} // namespace ui
