/*
 * Draws a grid model in a scrolling Qt widget and turns mouse, key and scroll bar input into
 * changes of that model. The control owns the widget, and the widget reads rows, columns, colours
 * and selection back from the control each time it paints. Input goes through userSelect or
 * userSelectRows, which update the model, scroll the moving end into view and raise OnEnterCell if
 * the current cell differs. The changed() hook brings the scroll bars into line and queues a
 * repaint. Painting and hit testing share one layout routine, so a click lands on the cell drawn
 * there.
 */
#include "grid/flexgrid.h"

#include "grid/gridtext.h"
#include "ui/types.h"
#include "ui/ui_private.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kResizeMargin = 3; // pixels either side of a fixed cell's edge

// The general alignment is handled first, because the arithmetic below fits only the nine fixed
// positions; there LeadingNumber decides whether the text sits right or left.
int alignmentFlags(int32_t alignment, const std::string& text) {
    if (alignment == flexAlignGeneral) {
        bool number = false;
        LeadingNumber(text, &number);
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    // The quotient by 3 picks the horizontal side and the remainder the vertical one: 4 gives 1
    // and 1, centred both ways, while 2 gives 0 and 2, left and bottom.
    int h = alignment / 3 == 0   ? Qt::AlignLeft
            : alignment / 3 == 1 ? Qt::AlignHCenter
                                 : Qt::AlignRight;
    int v = alignment % 3 == 0   ? Qt::AlignTop
            : alignment % 3 == 1 ? Qt::AlignVCenter
                                 : Qt::AlignBottom;
    return h | v;
}

} // namespace

// The widget keeps no copy of the grid's contents, only the state of a scroll bar update and of a
// column drag. Sizes here are in pixels, while the model holds twips.
class FlexGridWidget : public QAbstractScrollArea {
public:
    FlexGridWidget(QWidget* parent, FlexGrid* grid) : QAbstractScrollArea(parent), g(grid) {
        setFocusPolicy(Qt::StrongFocus);
        setFrameShape(QFrame::Box);
        viewport()->setMouseTracking(true);
        // Scrolling by the user writes the bar's value into the model. The qualified call skips
        // FlexGrid::SetTopRow and its limit, since the bar's range already ends at maxTop(). While
        // syncing is set the bar is following the model, so nothing is written back.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing) g->FlexGridModel::SetTopRow(v);
            viewport()->update();
        });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!syncing) g->leftCol_ = v;
            viewport()->update();
        });
    }

    // A negative size becomes 0. A row or column of 0 pixels is not painted and cannot be hit by
    // the pointer.
    int rowPx(int32_t r) const { return std::max(0, detail::PxY(float(g->RowHeight(r)))); }
    int colPx(int32_t c) const { return std::max(0, detail::PxX(float(g->ColWidth(c)))); }
    int fixedHeight() const {
        int h = 0;
        for (int32_t r = 0; r < std::min(g->FixedRows(), g->Rows()); ++r)
            h += rowPx(r);
        return h;
    }
    int fixedWidth() const {
        int w = 0;
        for (int32_t c = 0; c < std::min(g->FixedCols(), g->Cols()); ++c)
            w += colPx(c);
        return w;
    }
    // The largest top row that still fills the view down to the last row.
    int32_t maxTop() const {
        // Row heights are added from the last row upwards until they overflow the space below the
        // fixed rows. With 20 rows of 16 pixels, one of them fixed, and a view of 116 pixels, 100
        // are available: rows 19 to 14 use 96, row 13 would make 112, so the result is 14.
        int avail = viewport()->height() - fixedHeight();
        int32_t top = g->Rows() - 1, used = 0;
        while (top >= g->FixedRows()) {
            used += rowPx(top);
            if (used > avail) break;
            --top;
        }
        // If even the last row is too tall, top + 1 equals Rows() and is brought back to the last
        // row. If everything fits, the result is FixedRows(), which leaves the bar nothing to
        // scroll.
        return std::clamp(top + 1, g->FixedRows(), std::max(g->FixedRows(), g->Rows() - 1));
    }
    // Works as maxTop() does, with column widths from the right.
    int32_t maxLeft() const {
        int avail = viewport()->width() - fixedWidth();
        int32_t left = g->Cols() - 1, used = 0;
        while (left >= g->FixedCols()) {
            used += colPx(left);
            if (used > avail) break;
            --left;
        }
        return std::clamp(left + 1, g->FixedCols(), std::max(g->FixedCols(), g->Cols() - 1));
    }

    void syncScrollBars() {
        // Calls made below can lead back here through changed() or the bars' signals; the flag
        // ends such a nested call at once.
        if (syncing) return;
        syncing = true;
        int32_t top = maxTop(), left = maxLeft();
        // setRange may move the bar's value and emit valueChanged. With syncing set, that interim
        // value does not overwrite the model's top row.
        verticalScrollBar()->setRange(g->FixedRows(), top);
        // The page is estimated from the height of row 0 and is at least 1, also when that row has
        // no height. The Page Up and Page Down keys use the same step.
        verticalScrollBar()->setPageStep(std::max(1, viewport()->height() / std::max(1, rowPx(0))));
        horizontalScrollBar()->setRange(g->FixedCols(), left);
        // The model's position is limited before it is copied to the bars, so a grid that has lost
        // rows or a view that has grown leaves no gap below the last row.
        if (g->FlexGridModel::TopRow() > top) g->FlexGridModel::SetTopRow(top);
        g->leftCol_ = std::clamp(g->leftCol_, g->FixedCols(), left);
        verticalScrollBar()->setValue(g->FlexGridModel::TopRow());
        horizontalScrollBar()->setValue(g->leftCol_);
        syncing = false;
    }

    bool selected(int32_t r, int32_t c) const {
        // RowSel and ColSel may lie before Row and Col, so the ends are put in order first: Row 5
        // with RowSel 2 covers rows 2 to 5.
        int32_t r0 = std::min(g->Row(), g->RowSel()), r1 = std::max(g->Row(), g->RowSel());
        int32_t c0 = std::min(g->Col(), g->ColSel()), c1 = std::max(g->Col(), g->ColSel());
        if (r < g->FixedRows() || c < g->FixedCols()) return false;
        bool inRows = r >= r0 && r <= r1, inCols = c >= c0 && c <= c1;
        switch (g->SelectionMode()) {
        case flexSelectionByRow:
            return inRows;
        case flexSelectionByColumn:
            return inCols;
        default:
            return inRows && inCols;
        }
    }

    // Colours are chosen in layers: the grid's colour for fixed or ordinary cells, then the cell's
    // own format, then the selection colours, which override both.
    void paintCell(QPainter& p, const QRect& rect, int32_t r, int32_t c, const QFont& base) {
        const auto& cell = g->cell(r, c);
        const auto* f = cell.Format.get();
        bool fixed = r < g->FixedRows() || c < g->FixedCols();
        bool sel = selected(r, c);
        const FlexGrid::Colors& colors = g->colors_;
        int32_t back = fixed ? colors.BackFixed : g->BackColor();
        // A negative value in the format means that nothing is set for this cell; Bold works the
        // same way, with 0 for explicitly not bold. The format pointer may be null.
        if (f && f->BackColor >= 0) back = f->BackColor;
        p.fillRect(rect, detail::ToQColor(sel ? colors.BackSel : back));
        p.setPen(detail::ToQColor(fixed ? colors.LinesFixed : colors.Lines));
        // The lines take up the last pixel column and row inside the rectangle, so neighbouring
        // cells do not draw over each other's lines.
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        if (!fixed && r == g->Row() && c == g->Col() && hasFocus()) {
            QPen pen(Qt::DotLine);
            p.setPen(pen);
            // drawRect covers one pixel more than the rectangle's width, so taking off 2 keeps the
            // dotted frame just inside the grid lines.
            p.drawRect(rect.adjusted(0, 0, -2, -2));
        }
        if (cell.Text.empty()) return;
        QFont font = base;
        if (f && f->Bold >= 0) font.setBold(f->Bold != 0);
        if (f && f->Size > 0) font.setPointSizeF(f->Size);
        p.setFont(font);
        int32_t fore = fixed ? colors.ForeFixed : g->ForeColor();
        if (f && f->ForeColor >= 0) fore = f->ForeColor;
        p.setPen(detail::ToQColor(sel ? colors.ForeSel : fore));
        QString text = detail::ToQt(cell.Text);
        p.drawText(rect.adjusted(2, 0, -3, -1),
                   alignmentFlags(g->effectiveAlignment(r, c), cell.Text) | Qt::TextSingleLine,
                   text);
    }

    // The rows (or columns) shown: the fixed ones, then from the first scrolled one.
    template <class Size>
    std::vector<std::pair<int32_t, int>> shown(int32_t fixed, int32_t count, int32_t first,
                                               int limit, Size size) const {
        // Each pair holds an index and its starting pixel. With one fixed item, first 5, size 20
        // and limit 70 the result is (0,0), (5,20), (6,40), (7,60); the last one may be cut off by
        // the edge. Items of size 0 are listed too, so callers must allow for them.
        std::vector<std::pair<int32_t, int>> out;
        int pos = 0;
        for (int32_t i = 0; i < std::min(fixed, count) && pos < limit; ++i) {
            out.emplace_back(i, pos);
            pos += size(i);
        }
        // Starting no lower than fixed keeps a fixed item from being listed twice.
        for (int32_t i = std::max(first, fixed); i < count && pos < limit; ++i) {
            out.emplace_back(i, pos);
            pos += size(i);
        }
        return out;
    }

    void paint(QPaintEvent*) {
        QPainter p(viewport());
        // The whole view is filled first, so this colour remains wherever no cell is painted.
        p.fillRect(viewport()->rect(), detail::ToQColor(g->colors_.Bkg));
        QFont base = detail::ToQFont(*g->Font());
        auto rows = shown(g->FixedRows(), g->Rows(), g->FlexGridModel::TopRow(),
                          viewport()->height(), [this](int32_t r) { return rowPx(r); });
        auto cols = shown(g->FixedCols(), g->Cols(), g->leftCol_, viewport()->width(),
                          [this](int32_t c) { return colPx(c); });
        for (auto [r, y] : rows)
            for (auto [c, x] : cols) {
                QRect rect(x, y, colPx(c), rowPx(r));
                if (rect.width() > 0 && rect.height() > 0) paintCell(p, rect, r, c, base);
            }
    }

    bool viewportEvent(QEvent* e) override {
        switch (e->type()) {
        case QEvent::Paint:
            paint(static_cast<QPaintEvent*>(e));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // Handled by the filter and the window layer; not passed on to the form.
            e->accept();
            return true;
        case QEvent::Resize:
            // The largest top row and left column depend on the size of the view, so the ranges
            // are worked out again.
            syncScrollBars();
            break;
        default:
            break;
        }
        return QAbstractScrollArea::viewportEvent(e);
    }

    // The column whose right edge in the fixed row lies under the pointer; -1 for none.
    int32_t resizeColumnAt(QPoint pos) const {
        // Only the fixed rows offer a grip, so a grid without them has a fixedHeight() of 0 and no
        // column can be dragged. An edge at x = 100 answers to positions 97 to 103; where two
        // edges are that close, the column further left is taken.
        if (!(g->allowResizing_ & flexResizeColumns) || pos.y() >= fixedHeight()) return -1;
        auto cols = shown(g->FixedCols(), g->Cols(), g->leftCol_, viewport()->width(),
                          [this](int32_t c) { return colPx(c); });
        for (auto [c, x] : cols)
            if (std::abs(pos.x() - (x + colPx(c))) <= kResizeMargin) return c;
        return -1;
    }

    // Sees the viewport's mouse events before the window layer raises the control's.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != viewport()) return false;
        auto* me = dynamic_cast<QMouseEvent*>(e);
        if (!me || !g->EffectivelyEnabled()) return false;
        QPoint pos = me->position().toPoint();
        // The cell under the pointer is stored before anything else, so it is current for the
        // selection code below and for handlers that read MouseRow and MouseCol. Returning true
        // below keeps the event from them; false passes it on.
        g->cellAt(pos.x(), pos.y(), g->mouseRow_, g->mouseCol_);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() != Qt::LeftButton) break;
            if ((resizing = resizeColumnAt(pos)) >= 0) {
                // Holds the pointer position that would mean width 0. A 60 pixel column pressed at
                // x = 102 stores 42, so moving to 112 gives 70 and the column does not jump at the
                // start of the drag.
                resizeStart = pos.x() - colPx(resizing);
                return true;
            }
            pressSelect(me->modifiers() & Qt::ShiftModifier);
            break;
        case QEvent::MouseMove:
            if (resizing >= 0) {
                g->SetColWidth(resizing, int32_t(detail::TwX(std::max(0, pos.x() - resizeStart))));
                return true;
            }
            viewport()->setCursor(resizeColumnAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
            // Dragging stretches the selection only over ordinary cells. Outside the cells the
            // stored row or column is -1, which fails this test as well.
            if ((me->buttons() & Qt::LeftButton) && g->mouseRow_ >= g->FixedRows() &&
                g->mouseCol_ >= g->FixedCols())
                g->userSelect(g->mouseRow_, g->mouseCol_, true);
            break;
        case QEvent::MouseButtonRelease:
            if (resizing >= 0) {
                resizing = -1;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

    // Uses the cell stored by eventFilter, so it must run after cellAt. A press outside the cells
    // or in the fixed corner leaves the selection alone.
    void pressSelect(bool extend) {
        int32_t r = g->mouseRow_, c = g->mouseCol_;
        if (r < 0 || c < 0) return;
        bool fixedRow = r < g->FixedRows(), fixedCol = c < g->FixedCols();
        if (fixedRow && fixedCol) return;
        if (fixedRow) {
            // A header selects its whole column.
            if (g->Rows() <= g->FixedRows()) return;
            g->userSelect(g->FixedRows(), c, false);
            // The far end is set after userSelect has scrolled to the first row, so choosing a
            // column does not send the view to its last row.
            g->SetRowSel(g->Rows() - 1);
        } else if (fixedCol) {
            g->userSelect(r, g->FixedCols(), false);
            g->SetColSel(g->Cols() - 1);
        } else {
            g->userSelect(r, c, extend);
        }
    }

    void keyPressEvent(QKeyEvent* e) override {
        int32_t r = g->RowSel(), c = g->ColSel();
        // Without a chosen row (the anchor in the fixed rows) Shift chooses as the key alone.
        bool extend = (e->modifiers() & Qt::ShiftModifier) && g->Row() >= g->FixedRows();
        // Shift moves the far end of the selection from where it stands; a plain key starts from
        // the current cell instead.
        if (!extend) r = g->Row(), c = g->Col();
        // A list of whole rows: Home and End go to its first and its last row.
        const bool rows = g->wholeRowsSelected();
        int page = std::max(1, verticalScrollBar()->pageStep());
        switch (e->key()) {
        case Qt::Key_Up:
            --r;
            break;
        case Qt::Key_Down:
            ++r;
            break;
        case Qt::Key_Left:
            --c;
            break;
        case Qt::Key_Right:
            ++c;
            break;
        case Qt::Key_PageUp:
            r -= page;
            break;
        case Qt::Key_PageDown:
            r += page;
            break;
        case Qt::Key_Home:
            if (rows || (e->modifiers() & Qt::ControlModifier)) r = g->FixedRows();
            c = g->FixedCols();
            break;
        case Qt::Key_End:
            if (rows || (e->modifiers() & Qt::ControlModifier)) r = g->Rows() - 1;
            c = g->Cols() - 1;
            break;
        default:
            QAbstractScrollArea::keyPressEvent(e);
            return;
        }
        // Without an ordinary cell there is nothing to select, and the limits passed to std::clamp
        // below would be in the wrong order.
        if (g->Rows() <= g->FixedRows() || g->Cols() <= g->FixedCols()) return;
        r = std::clamp(r, g->FixedRows(), g->Rows() - 1);
        c = std::clamp(c, g->FixedCols(), g->Cols() - 1);
        const bool vertical = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                              e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown ||
                              e->key() == Qt::Key_Home || e->key() == Qt::Key_End;
        // Up and down movement keeps a whole-row selection whole; Left and Right go through
        // userSelect and choose a single cell.
        if (vertical && rows)
            g->userSelectRows(r, extend);
        else
            g->userSelect(r, c, extend);
    }

    void focusInEvent(QFocusEvent* e) override {
        // The dotted frame of the current cell depends on the focus, so gaining or losing it needs
        // a repaint.
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QAbstractScrollArea::focusOutEvent(e);
        viewport()->update();
    }

    // Not owned: the grid deletes this widget in its destructor.
    FlexGrid* g;
    bool syncing = false;
    // The column being dragged, or -1 when no drag is under way.
    int32_t resizing = -1;
    int resizeStart = 0;
};

namespace {
// The cast relies on the constructor, which gives the control a FlexGridWidget. The result is null
// until then, so callers that may run early test it.
FlexGridWidget* widgetOf(const FlexGrid& g) {
    return static_cast<FlexGridWidget*>(detail::WidgetOf(g));
}
} // namespace

FlexGrid::FlexGrid(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 2400, 1500);
    // paintCell applies the control's colours and font itself, so the peer is told not to.
    detail::Access::PeerOf(*this)->applyColors = false;
    detail::Access::PeerOf(*this)->applyFont = false;
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    auto* w = new FlexGridWidget(detail::ClientOf(parent), this);
    detail::SetWidget(*this, w, true);
    detail::Bind(w->viewport(), *this);
    // Installed after the layer's own filter, so it runs first.
    w->viewport()->installEventFilter(w);
    // The starting cell counts as already reported, so OnEnterCell waits for a real change.
    lastRow_ = Row();
    lastCol_ = Col();
    measureFont();
}

// The widget goes first, while the model it shows still exists.
FlexGrid::~FlexGrid() {
    delete detail::WidgetOf(*this);
}

float FlexGrid::gridFontSize() const {
    return Font()->Size();
}
bool FlexGrid::gridFontBold() const {
    return Font()->Bold();
}

void FlexGrid::FontChanged() {
    Control::FontChanged();
    // The row height must be measured before the layout change is announced, because the scroll
    // ranges are computed from it.
    measureFont();
    changed(Change::Layout);
}

// Rows without a height of their own fit the grid font: 240 twips for 8.25 points.
void FlexGrid::measureFont() {
    QFontMetrics m(detail::ToQFont(*Font()));
    // The default is a lower limit, so a small font does not shrink the rows. At 15 twips a pixel,
    // a font 21 pixels high gives 24 pixels, or 360 twips.
    rowHeight_ = std::max(kDefaultRowHeight, int32_t(std::lround(detail::TwY(m.height() + 3))));
}

int32_t FlexGrid::TopRow() const {
    return FlexGridModel::TopRow();
}

void FlexGrid::SetTopRow(int32_t row) {
    FlexGridWidget* w = widgetOf(*this);
    // Only the upper end is limited here, and only once a widget exists to measure against.
    int32_t top = w ? std::min(row, w->maxTop()) : row;
    FlexGridModel::SetTopRow(top);
}

void FlexGrid::SetLeftCol(int32_t col) {
    FlexGridWidget* w = widgetOf(*this);
    leftCol_ = std::clamp(col, FixedCols(), w ? w->maxLeft() : std::max(FixedCols(), Cols() - 1));
    changed(Change::Layout);
}

bool FlexGrid::RowIsVisible(int32_t row) const {
    checkRow(row);
    FlexGridWidget* w = widgetOf(*this);
    if (!w || row < FixedRows()) return true;
    int32_t top = FlexGridModel::TopRow();
    if (row < top) return false;
    // The top row counts as visible even when taller than the view; otherwise keepCurrentInView
    // could not settle on such a row.
    if (row == top) return true;
    int avail = w->viewport()->height() - w->fixedHeight(), used = 0;
    // Heights are added from the top row through the one asked for. With 100 pixels available and
    // rows of 16, top row 5 makes row 10 visible (96) and row 11 not (112).
    for (int32_t r = top; r <= row; ++r) {
        used += w->rowPx(r);
        if (used > avail) return false;
    }
    return true;
}

void FlexGrid::cellAt(int px, int py, int32_t& row, int32_t& col) const {
    FlexGridWidget* w = widgetOf(*this);
    // Row and column are found separately, so a pointer below the last row can still give a column
    // together with row -1.
    row = col = -1;
    if (!w || px < 0 || py < 0) return;
    auto rows = w->shown(FixedRows(), Rows(), FlexGridModel::TopRow(), w->viewport()->height(),
                         [w](int32_t r) { return w->rowPx(r); });
    for (auto [r, y] : rows)
        if (py >= y && py < y + w->rowPx(r)) row = r;
    auto cols = w->shown(FixedCols(), Cols(), leftCol_, w->viewport()->width(),
                         [w](int32_t c) { return w->colPx(c); });
    for (auto [c, x] : cols)
        if (px >= x && px < x + w->colPx(c)) col = c;
}

void FlexGrid::userSelect(int32_t row, int32_t col, bool extend) {
    if (extend) {
        SetRowSel(row);
        SetColSel(col);
    } else {
        // Redrawing is put back to its earlier state rather than simply turned on, so a caller
        // that had switched it off keeps it off.
        bool redraw = Redraw();
        SetRedraw(false);
        SetRow(row);
        SetCol(col);
        SetRedraw(redraw);
    }
    keepCurrentInView();
    fireEnterCell();
}

bool FlexGrid::wholeRowsSelected() const {
    // With a single column any selection would span the full width, so such a grid does not count
    // as a list of rows.
    return Cols() > 1 && std::min(Col(), ColSel()) == 0 && std::max(Col(), ColSel()) == Cols() - 1;
}

void FlexGrid::userSelectRows(int32_t row, bool extend) {
    bool redraw = Redraw();
    SetRedraw(false);
    if (extend) {
        // When stretching, only the row end moves, and the columns already span the grid.
        // Otherwise the selection is rebuilt from column 0 to the last, which is what
        // wholeRowsSelected() looks for at the next key.
        SetRowSel(row);
    } else {
        SetRow(row);
        SetCol(0);
        SetColSel(Cols() - 1);
    }
    SetRedraw(redraw);
    keepCurrentInView();
    fireEnterCell();
}

void FlexGrid::keepCurrentInView() {
    // Follows RowSel, the end that moves when a selection is stretched. Only rows are scrolled;
    // the left column stays as it is.
    int32_t r = RowSel();
    if (r < FixedRows()) return;
    if (r < TopRow()) {
        SetTopRow(r);
    } else {
        // SetTopRow stops at maxTop(), so the top row may cease to advance; the counter ends the
        // loop after at most Rows() steps.
        int32_t guard = Rows();
        while (!RowIsVisible(r) && guard-- > 0)
            SetTopRow(TopRow() + 1);
    }
}

void FlexGrid::fireEnterCell() {
    if (Row() == lastRow_ && Col() == lastCol_) return;
    // The new cell is recorded before the event is raised, so a handler that leads back here does
    // not get the same cell reported again, and one that moves on is compared with the right cell.
    lastRow_ = Row();
    lastCol_ = Col();
    detail::DispatchScope scope(this);
    OnEnterCell.Fire(Index());
}

void FlexGrid::changed(Change change) {
    FlexGridWidget* w = widgetOf(*this);
    // The model can report changes before the widget exists; there is nothing to update then.
    if (!w) return;
    // Structure and layout changes can alter the scroll ranges. For others the bars are touched
    // only if the top row has moved away from the vertical bar's value.
    if (change == Change::Structure || change == Change::Layout)
        w->syncScrollBars();
    else if (w->verticalScrollBar()->value() != FlexGridModel::TopRow())
        w->syncScrollBars();
    w->viewport()->update();
    // Raised last, so a handler finds the scroll bars already matching the model.
    if (change == Change::Current || change == Change::Structure) fireEnterCell();
}

// The field is one of the members of colors_, passed by reference. Colours do not affect the
// layout, so a repaint is enough.
void FlexGrid::setColor(int32_t& field, int32_t colour) {
    field = colour;
    if (FlexGridWidget* w = widgetOf(*this)) w->viewport()->update();
}

void FlexGrid::Refresh() {
    if (FlexGridWidget* w = widgetOf(*this)) {
        w->syncScrollBars();
        // repaint() draws before returning, unlike the queued update() used elsewhere, so the
        // scroll positions have to be brought up to date first.
        w->viewport()->repaint();
    }
}

} // namespace ui
