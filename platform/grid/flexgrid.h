// The on-screen FlexGrid: the grid model shown in a window, with scrolling, the row and
// column under the mouse, selection by mouse and keys, and the grid's own events.
#pragma once

#include "com/dispatch.h"
#include "grid/gridmodel.h"
#include "ui/control.h"

namespace ui {

enum : int32_t {
    flexResizeNone = 0,
    flexResizeColumns = 1,
    flexResizeRows = 2,
    flexResizeBoth = 3,
};

class FlexGrid : public Control, public FlexGridModel, public com::Dispatch {
public:
    FlexGrid(Container& parent, std::string name);
    ~FlexGrid() override;
    const char* TypeName() const override { return "MSFlexGrid"; }

    // Scrolling: the first row in view below the fixed rows, and whether a row is fully
    // in view (fixed rows always are; so is the top row, however tall).
    int32_t TopRow() const override;
    void SetTopRow(int32_t row) override;
    bool RowIsVisible(int32_t row) const override;
    int32_t LeftCol() const { return leftCol_; }
    void SetLeftCol(int32_t col);

    // The cell under the mouse pointer as of the last mouse event; -1 outside the cells.
    int32_t MouseRow() const { return mouseRow_; }
    int32_t MouseCol() const { return mouseCol_; }

    // Dragging the lines between fixed cells resizes columns (and rows).
    int32_t AllowUserResizing() const { return allowResizing_; }
    void SetAllowUserResizing(int32_t v) { allowResizing_ = v; }

    // Colours beside the control's BackColor and ForeColor (the cells'): the fixed cells,
    // the selected cells, the area beyond the last cell and the lines between cells and
    // between fixed cells.
    int32_t BackColorFixed() const { return colors_.BackFixed; }
    void SetBackColorFixed(int32_t colour) { setColor(colors_.BackFixed, colour); }
    int32_t ForeColorFixed() const { return colors_.ForeFixed; }
    void SetForeColorFixed(int32_t colour) { setColor(colors_.ForeFixed, colour); }
    int32_t BackColorSel() const { return colors_.BackSel; }
    void SetBackColorSel(int32_t colour) { setColor(colors_.BackSel, colour); }
    int32_t ForeColorSel() const { return colors_.ForeSel; }
    void SetForeColorSel(int32_t colour) { setColor(colors_.ForeSel, colour); }
    int32_t BackColorBkg() const { return colors_.Bkg; }
    void SetBackColorBkg(int32_t colour) { setColor(colors_.Bkg, colour); }
    int32_t GridColor() const { return colors_.Lines; }
    void SetGridColor(int32_t colour) { setColor(colors_.Lines, colour); }
    int32_t GridColorFixed() const { return colors_.LinesFixed; }
    void SetGridColorFixed(int32_t colour) { setColor(colors_.LinesFixed, colour); }

    void Refresh() override;
    void FontChanged() override;

    // Raised when the current cell changes (by the user or by code).
    Event<> OnEnterCell;

    // Pixel geometry for the widget; internal.
    struct Geometry;

protected:
    void changed(Change change) override;
    float gridFontSize() const override;
    bool gridFontBold() const override;
    int32_t defaultRowHeight() const override { return rowHeight_; }

private:
    friend class FlexGridWidget;
    void cellAt(int px, int py, int32_t& row, int32_t& col) const;
    void userSelect(int32_t row, int32_t col, bool extend);
    // Whether the selection spans whole rows (every column), as a list of rows selects.
    bool wholeRowsSelected() const;
    // The user moves a selection of whole rows to row (or stretches it there): it stays
    // whole rows.
    void userSelectRows(int32_t row, bool extend);
    void keepCurrentInView();
    void fireEnterCell();
    void measureFont();
    void setColor(int32_t& field, int32_t colour);

    struct Colors {
        int32_t BackFixed = vbButtonFace;
        int32_t ForeFixed = vbButtonText;
        int32_t BackSel = vbHighlight;
        int32_t ForeSel = vbHighlightText;
        int32_t Bkg = vbApplicationWorkspace;
        int32_t Lines = 0x00C0C0C0;
        int32_t LinesFixed = vbBlack;
    } colors_;

    int32_t leftCol_ = 1;
    int32_t mouseRow_ = -1, mouseCol_ = -1;
    int32_t allowResizing_ = flexResizeNone;
    int32_t lastRow_ = -1, lastCol_ = -1;
    int32_t rowHeight_ = kDefaultRowHeight;
};

} // namespace ui
