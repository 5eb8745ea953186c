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
    void keepCurrentInView();
    void fireEnterCell();
    void measureFont();

    int32_t leftCol_ = 1;
    int32_t mouseRow_ = -1, mouseCol_ = -1;
    int32_t allowResizing_ = flexResizeNone;
    int32_t lastRow_ = -1, lastCol_ = -1;
    int32_t rowHeight_ = kDefaultRowHeight;
};

} // namespace ui
