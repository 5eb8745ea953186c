/*
 * Drives the grid model through its public setters and checks the table, the current cell, the
 * sort orders and the notices a view gets. Texts can be read by row and column, but formats are
 * read at the current cell, so the checks move it with SetRow and SetCol first. Small tests use
 * fixed tables; larger ones replay random changes against a plain table, or on a second grid
 * driven another way. Notices are caught by subclasses that override changed(). One test covers
 * the text helpers for folding case and reading numbers.
 */
#include "grid/gridmodel.h"
#include "grid/gridtext.h"
#include "kernel/runtime_error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace ui;

namespace {

// A grid of one fixed row and column, rows given as Tab-separated texts after the header.
void fill(FlexGridModel& g, int32_t cols, const std::vector<std::string>& rows) {
    // The column count comes first, because AddItem drops texts that have no column to go to.
    g.SetCols(cols);
    // A new grid has two rows. Cutting it to the header makes the first added item land at row 1,
    // with no blank row before it.
    g.SetRows(1);
    for (auto& r : rows)
        g.AddItem(r);
}

// Reads from the first row below the fixed ones, so expected lists leave out the header: entry 0
// is grid row 1.
std::vector<std::string> column(const FlexGridModel& g, int32_t col) {
    std::vector<std::string> out;
    for (int32_t r = g.FixedRows(); r < g.Rows(); ++r)
        out.push_back(g.TextMatrix(r, col));
    return out;
}

} // namespace

TEST(FlexGridModel, NewGridLikeTheControl) {
    FlexGridModel g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ColWidth(0), FlexGridModel::kDefaultColWidth);
}

TEST(FlexGridModel, RowsShrinkAndGrowKeepingTheRest) {
    FlexGridModel g;
    fill(g, 3, {"1\ta\tb", "2\tc\td", "3\te\tf"});
    g.SetRow(3);
    // The header and three items make rows 0 to 3. With three rows left, the current row 3 lies
    // outside and moves to the last one, 2.
    g.SetRows(3);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Row(), 2) << "the current row follows a shrink";
    g.SetRows(5);
    EXPECT_EQ(g.TextMatrix(2, 1), "c");
    EXPECT_EQ(g.TextMatrix(3, 1), "") << "a dropped row comes back empty";
    // Two columns leave indexes 0 and 1, so reading column 2 must raise rather than give the old
    // text.
    g.SetCols(2);
    EXPECT_THROW(g.TextMatrix(1, 2), kernel::RuntimeError);
    EXPECT_THROW(g.SetRows(0), kernel::RuntimeError) << "fewer rows than fixed rows";
    g.SetRows(1);
    EXPECT_EQ(g.Row(), 0) << "the header alone";
    g.AddItem("4");
    EXPECT_EQ(g.TopRow(), 1) << "the top row is the first row below the fixed ones";
}

// Rows cut off and added again (a move list repainted) come back as new rows: no text, no
// format of their own, the default height, also after the columns changed.
TEST(FlexGridModel, RowsAddedAgainComeBackWithoutTheirOldContent) {
    FlexGridModel g;
    g.SetCols(3);
    g.SetRows(4);
    // This alignment belongs to the column, not to a row, so it must outlast the cut; the loop
    // below expects it in column 1 of the returned rows.
    g.SetColAlignment(1, flexAlignRightCenter);
    g.SetRowHeight(3, 600);
    g.SetRow(3);
    g.SetCol(1);
    g.SetText("Nf3");
    g.SetCellAlignment(flexAlignCenterCenter);
    g.SetCellFontBold(true);
    g.SetCellFontSize(14.25f);
    g.SetCellForeColor(0x0000FF);
    g.SetCellBackColor(0x00FF00);
    g.SetRows(1);
    // The column count changes while the rows are away, so rows that come back must have four
    // cells and not the three they were cut with.
    g.SetCols(4);
    g.SetRows(5);
    for (int32_t r = 1; r < 5; ++r)
        for (int32_t c = 0; c < 4; ++c) {
            g.SetRow(r);
            g.SetCol(c);
            EXPECT_EQ(g.Text(), "") << r << "," << c;
            EXPECT_EQ(g.CellAlignment(), c == 1 ? flexAlignRightCenter : flexAlignGeneral);
            EXPECT_FALSE(g.CellFontBold());
            EXPECT_FLOAT_EQ(g.CellFontSize(), 8.25f);
            // A cell without a colour of its own reports -1, which sets it apart from black, 0.
            EXPECT_EQ(g.CellForeColor(), -1);
            EXPECT_EQ(g.CellBackColor(), -1);
            EXPECT_EQ(g.RowHeight(r), FlexGridModel::kDefaultRowHeight);
        }
}

// Random runs of row changes (cut back, grown again, rows added at the end or between,
// removed, columns changed) with texts, heights and formats written between them leave the
// grid as a plain table of the same changes: rows that come back hold nothing of before.
TEST(FlexGridModel, RowChangesLeaveWhatAPlainTableLeaves) {
    // One row of the reference table. A height of -1 stands for the default height, and bold keeps
    // "not set" (-1) apart from "set to false" (0), though both must read as not bold.
    struct Row {
        std::vector<std::string> texts;
        int32_t height = -1;
        std::vector<int8_t> bold; // -1: the grid font's
    };
    // The fixed seed repeats the same changes on each execution, so the run and step printed with
    // a failure lead back to it.
    std::mt19937 rng(20270104);
    // Gives 0 to n - 1. n must be positive, as the remainder by zero is undefined; the callers
    // keep at least one row and one column.
    auto pick = [&](int32_t n) { return int32_t(rng() % uint32_t(n)); };
    for (int32_t run = 0; run < 60; ++run) {
        FlexGridModel g;
        std::vector<Row> plain(2, Row{{"", ""}, -1, {-1, -1}});
        int32_t cols = 2;
        // Captures cols by reference, so a row made after a column change has the current width.
        auto fresh = [&] {
            return Row{std::vector<std::string>(size_t(cols)), -1,
                       std::vector<int8_t>(size_t(cols), -1)};
        };
        for (int32_t step = 0; step < 80; ++step) {
            const int32_t rows = int32_t(plain.size());
            switch (pick(10)) {
            case 0: { // cut back or grow
                // Gives 1 to 12 rows; zero would go below the fixed row and raise.
                const int32_t n = 1 + pick(12);
                g.SetRows(n);
                plain.resize(size_t(n), fresh());
                break;
            }
            case 1: { // a row at the end or between
                // One time in three the item goes to the end by -1. Otherwise the place is 0 to
                // rows: 0 puts it above the header, and rows itself is again the end.
                const int32_t at = pick(3) == 0 ? -1 : pick(rows + 1);
                const std::string text = "i" + std::to_string(step);
                g.AddItem(text, at);
                Row row = fresh();
                row.texts[0] = text;
                plain.insert(at < 0 ? plain.end() : plain.begin() + at, row);
                break;
            }
            case 2:
                // With the header alone there is nothing to remove, and pick(0) would divide by
                // zero. Otherwise the place runs from 1 to rows - 1, since removing a fixed row
                // raises.
                if (rows > 1) {
                    const int32_t at = 1 + pick(rows - 1);
                    g.RemoveItem(at);
                    plain.erase(plain.begin() + at);
                }
                break;
            case 3: { // columns
                cols = 1 + pick(4);
                g.SetCols(cols);
                // Narrowing discards the cells on the right for good. Going from 3 columns to 1
                // and back to 3 leaves columns 1 and 2 empty and without a bold setting.
                for (Row& row : plain) {
                    row.texts.resize(size_t(cols));
                    row.bold.resize(size_t(cols), -1);
                }
                break;
            }
            case 4: {
                const int32_t r = pick(rows), height = 100 + pick(500);
                g.SetRowHeight(r, height);
                plain[size_t(r)].height = height;
                break;
            }
            case 5: {
                const int32_t r = pick(rows), c = pick(cols);
                g.SetRow(r);
                g.SetCol(c);
                const bool bold = pick(2) == 1;
                g.SetCellFontBold(bold);
                plain[size_t(r)].bold[size_t(c)] = bold ? 1 : 0;
                break;
            }
            case 6: { // a cell written whole
                const int32_t r = pick(rows), c = pick(cols);
                const bool bold = pick(2) == 1;
                const std::string text = "w" + std::to_string(step);
                g.WriteCell(r, c, flexAlignLeftCenter, bold, text);
                plain[size_t(r)].texts[size_t(c)] = text;
                plain[size_t(r)].bold[size_t(c)] = bold ? 1 : 0;
                break;
            }
            case 7: { // the current cell's text
                const int32_t r = pick(rows), c = pick(cols);
                const std::string text = "c" + std::to_string(step);
                g.SetRow(r);
                g.SetCol(c);
                g.SetText(text);
                plain[size_t(r)].texts[size_t(c)] = text;
                break;
            }
            // Takes both 8 and 9, so writes by row and column come up twice as often as each other
            // change.
            default: {
                const int32_t r = pick(rows), c = pick(cols);
                const std::string text = "t" + std::to_string(step);
                g.SetTextMatrix(r, c, text);
                plain[size_t(r)].texts[size_t(c)] = text;
            }
            }
            // Stops the test on a mismatch, because the loop below runs to the grid's row count
            // and would index past the end of the plain table.
            ASSERT_EQ(g.Rows(), int32_t(plain.size())) << run << ':' << step;
            for (int32_t r = 0; r < g.Rows(); ++r) {
                const Row& row = plain[size_t(r)];
                EXPECT_EQ(g.RowHeight(r),
                          row.height < 0 ? FlexGridModel::kDefaultRowHeight : row.height)
                    << run << ':' << step << " row " << r;
                for (int32_t c = 0; c < cols; ++c) {
                    EXPECT_EQ(g.TextMatrix(r, c), row.texts[size_t(c)])
                        << run << ':' << step << " at " << r << ',' << c;
                    // Bold can only be read at the current cell, so this walk ends on the last row
                    // and column. The next step starts there, and a cut then has to move the
                    // current cell as well.
                    g.SetRow(r);
                    g.SetCol(c);
                    EXPECT_EQ(g.CellFontBold(), row.bold[size_t(c)] == 1)
                        << run << ':' << step << " at " << r << ',' << c;
                }
            }
        }
    }
}

TEST(FlexGridModel, CurrentCellAddressesTextAndFormats) {
    FlexGridModel g;
    g.SetCols(3);
    g.SetRows(3);
    g.SetRow(0);
    g.SetCol(2);
    g.SetText("Black");
    g.SetCellAlignment(flexAlignCenterCenter);
    g.SetCellFontBold(true);
    g.SetCellForeColor(0x0000FF);
    g.SetCellFontSize(14.25f);
    EXPECT_EQ(g.TextMatrix(0, 2), "Black");
    // TextArray counts cells row by row: row times columns plus column, here 0 * 3 + 2 = 2.
    EXPECT_EQ(g.TextArray(0 * 3 + 2), "Black");
    g.SetCol(1);
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.CellAlignment(), flexAlignGeneral) << "a cell without its own takes the column's";
    EXPECT_FLOAT_EQ(g.CellFontSize(), 8.25f);
    g.SetCol(2);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_EQ(g.CellAlignment(), flexAlignCenterCenter);
    EXPECT_EQ(g.CellForeColor(), 0x0000FF);
    EXPECT_FLOAT_EQ(g.CellFontSize(), 14.25f);
    // Set after the cell exists, the column's alignment still reaches cell (0, 1), which has none
    // of its own; it is looked up on reading.
    g.SetColAlignment(1, flexAlignRightCenter);
    g.SetCol(1);
    EXPECT_EQ(g.CellAlignment(), flexAlignRightCenter);

    g.Clear();
    g.SetCol(2);
    EXPECT_EQ(g.Rows(), 3) << "Clear keeps the rows";
    EXPECT_EQ(g.Text(), "");
    EXPECT_FALSE(g.CellFontBold());
}

TEST(FlexGridModel, SettingRowOrColCollapsesTheSelection) {
    FlexGridModel g;
    g.SetCols(4);
    g.SetRows(10);
    g.SetRow(2);
    // The selection runs from the current cell to RowSel and ColSel, so the current cell is placed
    // first: here rows 2 to 6.
    g.SetRowSel(6);
    g.SetColSel(3);
    EXPECT_EQ(g.RowSel(), 6);
    // Only the column is set, yet both ends collapse: RowSel returns from 6 to the current row 2.
    g.SetCol(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 2);
    g.SetRowSel(5);
    g.SetRow(4);
    EXPECT_EQ(g.RowSel(), 4);
}

TEST(FlexGridModel, AddItemAndRemoveItem) {
    // An index of -1 appends; another is the grid row the item takes, so 1 is directly below the
    // header. With three columns, the fourth text "extra" is dropped, a short item leaves the
    // remaining cells empty, and leading Tabs skip cells.
    struct Case {
        std::string item;
        int32_t index;
        std::vector<std::string> col0, col2;
    };
    const Case cases[] = {
        {"9\tx\ty", -1, {"1", "2", "9"}, {"b", "d", "y"}},
        {"9\tx\ty", 1, {"9", "1", "2"}, {"y", "b", "d"}},
        {"9", -1, {"1", "2", "9"}, {"b", "d", ""}},
        {"9\tx\ty\textra", 2, {"1", "9", "2"}, {"b", "y", "d"}},
        {"\t\tz", -1, {"1", "2", ""}, {"b", "d", "z"}},
    };
    for (const auto& c : cases) {
        FlexGridModel g;
        fill(g, 3, {"1\ta\tb", "2\tc\td"});
        g.AddItem(c.item, c.index);
        EXPECT_EQ(column(g, 0), c.col0) << c.item << " at " << c.index;
        EXPECT_EQ(column(g, 2), c.col2) << c.item << " at " << c.index;
    }
    FlexGridModel g;
    fill(g, 2, {"1\ta", "2\tb", "3\tc"});
    // Row 3 holds "3". Removing row 1 moves it up, so the current row must become 2.
    g.SetRow(3);
    g.RemoveItem(1);
    EXPECT_EQ(column(g, 1), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(g.Row(), 2) << "the current row stays on its row";
    EXPECT_THROW(g.RemoveItem(0), kernel::RuntimeError) << "a fixed row";
    // The header and two items remain, so place 9 is far past the end.
    EXPECT_THROW(g.AddItem("x", 9), kernel::RuntimeError);
}

TEST(FlexGridModel, SortOrders) {
    struct Case {
        int32_t col, order;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> rows = {"10\tbeta", "9\tAlpha", "100\talpha", "x\tGamma",
                                           "9.5\t"};
    // Numeric orders count "x" as 0, so it comes before 9; generic orders put numbers before
    // texts. String orders compare characters, so "100" precedes "9" and capitals precede small
    // letters. Without case, "Alpha" and "alpha" are equal and keep their entry order in both
    // directions, so descending is not simply ascending reversed.
    const Case cases[] = {
        {0, flexSortNumericAscending, {"x", "9", "9.5", "10", "100"}},
        {0, flexSortNumericDescending, {"100", "10", "9.5", "9", "x"}},
        {0, flexSortGenericAscending, {"9", "9.5", "10", "100", "x"}},
        {0, flexSortGenericDescending, {"x", "100", "10", "9.5", "9"}},
        {0, flexSortStringAscending, {"10", "100", "9", "9.5", "x"}},
        {1, flexSortStringNoCaseAscending, {"", "Alpha", "alpha", "beta", "Gamma"}},
        {1, flexSortStringNoCaseDescending, {"Gamma", "beta", "Alpha", "alpha", ""}},
        {1, flexSortStringAscending, {"", "Alpha", "Gamma", "alpha", "beta"}},
    };
    for (const auto& c : cases) {
        FlexGridModel g;
        fill(g, 2, rows);
        // Sort takes its key from the current column. Setting it also collapses the selection, so
        // the whole table below the header is sorted and not a block.
        g.SetCol(c.col);
        g.Sort(c.order);
        EXPECT_EQ(column(g, c.col), c.expected) << "column " << c.col << " order " << c.order;
    }
}

TEST(FlexGridModel, SortKeepsRowsWholeAndFixedRowsInPlace) {
    FlexGridModel g;
    fill(g, 3, {"1\tb\tB", "2\ta\tA", "3\tc\tC"});
    // Folded, "event" would sort after "c", so a header that took part in the sort would leave row
    // 0.
    g.SetTextMatrix(0, 1, "Event");
    g.SetRow(2);
    g.SetCol(1);
    g.SetCellFontBold(true);
    g.Sort(flexSortStringNoCaseAscending);
    EXPECT_EQ(g.TextMatrix(0, 1), "Event");
    EXPECT_EQ(column(g, 0), (std::vector<std::string>{"2", "1", "3"}));
    EXPECT_EQ(column(g, 2), (std::vector<std::string>{"A", "B", "C"}));
    // The bold cell was in row 2 with key "a", the smallest, so the sort takes it to row 1.
    g.SetRow(1);
    EXPECT_TRUE(g.CellFontBold()) << "a cell's format moves with its row";
}

TEST(FlexGridModel, SortOfASelectedBlockOnly) {
    FlexGridModel g;
    fill(g, 2, {"1\td", "2\tc", "3\tb", "4\ta"});
    // SetRow collapses the selection, so it has to precede SetRowSel. Rows 2 and 3 hold "c" and
    // "b" and change places; "d" and "a" lie outside the block and stay.
    g.SetRow(2);
    g.SetRowSel(3);
    g.SetColSel(1);
    g.Sort(flexSortStringAscending);
    EXPECT_EQ(column(g, 1), (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(FlexGridModel, RedrawOffDefersTheViewUpdate) {
    struct Counting : FlexGridModel {
        int calls = 0;
        void changed(Change) override { ++calls; }
    } g;
    g.SetRedraw(false);
    for (int i = 0; i < 100; ++i)
        g.AddItem("x");
    EXPECT_EQ(g.calls, 0);
    g.SetRedraw(true);
    EXPECT_EQ(g.calls, 1);
}

// WriteCell leaves the grid and tells the view as the five setters it stands for.
TEST(FlexGridModel, WriteCellIsTheFiveSetters) {
    // Logs the current cell with its text and formats at the moment of each notice, so WriteCell
    // has to match the setters in the order of its changes and not only in the end result.
    struct Recording : FlexGridModel {
        std::string log;
        void changed(Change c) override {
            log += std::to_string(int(c)) + "@" + std::to_string(Row()) + "," +
                   std::to_string(Col()) + ":" + Text() + "/" + std::to_string(CellAlignment()) +
                   std::to_string(CellFontBold()) + " ";
        }
    } a, b;
    for (Recording* g : {&a, &b}) {
        g->SetCols(3);
        g->SetRows(4);
        g->log.clear();
    }
    struct Write {
        int32_t row, col, alignment;
        bool bold;
        std::string text;
    };
    // The numbers 42 and -5 pass alignments that have no named constant here; both ways must treat
    // them alike. The last write returns to cell (2, 1) to overwrite its text and bold with
    // nothing.
    for (const Write& w : {Write{2, 1, flexAlignLeftCenter, true, "Nf3"},
                           Write{0, 0, flexAlignCenterCenter, false, "[Home]"},
                           Write{3, 2, 42, false, "1-0"}, Write{2, 1, -5, false, ""}}) {
        a.SetRow(w.row);
        a.SetCol(w.col);
        a.SetCellAlignment(w.alignment);
        a.SetCellFontBold(w.bold);
        a.SetText(w.text);
        // The logs are not cleared between writes, so each comparison covers all the notices so
        // far.
        b.WriteCell(w.row, w.col, w.alignment, w.bold, w.text);
        EXPECT_EQ(b.log, a.log);
        EXPECT_EQ(b.RowSel(), a.RowSel());
        EXPECT_EQ(b.ColSel(), a.ColSel());
    }
    // With four rows and three columns, row 4 and column 3 are the first places outside.
    EXPECT_THROW(b.WriteCell(4, 0, 0, false, "x"), kernel::RuntimeError);
    EXPECT_THROW(b.WriteCell(1, 3, 0, false, "x"), kernel::RuntimeError);
}

// A run of writes leaves the grid as the writes one by one do, and tells the view once of
// each kind of change, when it closes (the grid's Redraw still holds back what it owes).
TEST(FlexGridModel, ACellRunTellsTheViewOnceWhenItCloses) {
    struct Recording : FlexGridModel {
        using FlexGridModel::Change;
        // Keeps the notices in order, so both their number and their sequence can be compared.
        std::vector<Change> told;
        void changed(Change c) override { told.push_back(c); }
    } one, run;
    for (Recording* g : {&one, &run}) {
        g->SetCols(3);
        g->SetRows(5);
        g->told.clear();
    }
    run.OpenCellRun();
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 3; ++c)
            for (Recording* g : {&one, &run})
                g->WriteCell(r, c, r + c, (r + c) % 2 == 1, std::to_string(r * 3 + c));
    run.SetTopRow(2);
    one.SetTopRow(2);
    EXPECT_TRUE(run.told.empty());
    run.CloseCellRun();
    // Fifteen writes and a new top row come down to three notices, in this fixed order whatever
    // order the changes had.
    EXPECT_EQ(run.told,
              (std::vector<Recording::Change>{Recording::Change::Layout, Recording::Change::Current,
                                              Recording::Change::Cells}));
    // The cells are compared only after the notices, because reading formats moves the current
    // cell and may add notices of its own.
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            for (Recording* g : {&one, &run}) {
                g->SetRow(r);
                g->SetCol(c);
            }
            EXPECT_EQ(run.Text(), one.Text());
            EXPECT_EQ(run.CellAlignment(), one.CellAlignment());
            EXPECT_EQ(run.CellFontBold(), one.CellFontBold());
        }
    // A closed run owes nothing more; with Redraw off the view hears once, when it is on.
    run.told.clear();
    run.CloseCellRun();
    run.SetRedraw(false);
    run.OpenCellRun();
    run.WriteCell(1, 1, 0, true, "x");
    run.CloseCellRun();
    EXPECT_TRUE(run.told.empty());
    run.SetRedraw(true);
    // What was held back while Redraw was off arrives as one Structure notice, not as the separate
    // kinds a closing run gives.
    EXPECT_EQ(run.told, std::vector<Recording::Change>{Recording::Change::Structure});
    // A place outside the table raises inside a run as well.
    run.OpenCellRun();
    EXPECT_THROW(run.WriteCell(5, 0, 0, false, "x"), kernel::RuntimeError);
    EXPECT_THROW(run.WriteCell(1, 3, 0, false, "x"), kernel::RuntimeError);
    run.CloseCellRun();
}

// The limit covers building the texts, filling and both sorts. Names come from 5000 values for
// 10000 rows, so the first sort meets many equal keys. The second puts game 10000 in row 1 and
// game 1 in row 10000, the last below the header.
TEST(FlexGridModel, TenThousandGameRowsFillAndSortQuickly) {
    FlexGridModel g;
    g.SetCols(8);
    g.SetRows(1);
    std::mt19937 rng(7);
    auto start = std::chrono::steady_clock::now();
    g.SetRedraw(false);
    for (int m = 1; m <= 10000; ++m) {
        std::string row = std::to_string(m);
        for (int c = 1; c < 8; ++c)
            row += "\tPlayer " + std::to_string(rng() % 5000);
        g.AddItem(row);
    }
    g.SetRedraw(true);
    g.SetCol(2);
    g.Sort(flexSortStringNoCaseAscending);
    g.SetCol(0);
    g.Sort(flexSortNumericDescending);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(secs, 2.0);
    EXPECT_EQ(g.TextMatrix(1, 0), "10000");
    EXPECT_EQ(g.TextMatrix(10000, 0), "1");
}

TEST(GridText, FoldCaseAndLeadingNumber) {
    // The high bytes fold by different distances: C9 to E9 is 20 hex, 8A to 9A is 10 and 9F to FF
    // is 60, so one fixed offset would not do.
    EXPECT_EQ(FoldCase("Ab\xC9\x8A\x9F"), "ab\xE9\x9A\xFF");
    // The flag tells whether the text is a number throughout, blanks around it aside: "12abc"
    // still yields 12 but is not whole, and an empty text yields 0 and is not whole.
    struct Case {
        const char* text;
        double value;
        bool whole;
    };
    const Case cases[] = {{"12", 12, true},  {"  -3.5 ", -3.5, true}, {"12abc", 12, false},
                          {"abc", 0, false}, {"", 0, false},          {".5", 0.5, true}};
    for (const auto& c : cases) {
        bool whole = false;
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text, &whole), c.value) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

// Cutting a grid back and refilling it in one step leaves what the two SetRows calls leave:
// texts, formats, heights, the current cell, selection and top row, and the notices, each
// with the rows a view sees then.
TEST(FlexGridModel, RefillRowsLeavesWhatTwoSetRowsLeave) {
    // A view (or none) that notes each notice, and the row count a view would see with it.
    struct Watched : FlexGridModel {
        void changed(Change c) override {
            notices += std::to_string(int(c)) + (viewed ? std::to_string(Rows()) : "") + ' ';
        }
        bool viewed = false;
        std::string notices;
    };
    // Takes the notices before walking the cells, since the walk moves the current cell. Putting
    // the cell back afterwards does not restore a wider selection, but RowSel and ColSel are
    // already in the text by then.
    auto describe = [](Watched& g) {
        std::string out = std::to_string(g.Rows()) + ' ' + std::to_string(g.Row()) + ',' +
                          std::to_string(g.Col()) + ' ' + std::to_string(g.RowSel()) + ',' +
                          std::to_string(g.ColSel()) + " top " + std::to_string(g.TopRow()) + ' ' +
                          g.notices + '\n';
        const int32_t row = g.Row(), col = g.Col();
        for (int32_t r = 0; r < g.Rows(); ++r) {
            out += std::to_string(g.RowHeight(r));
            for (int32_t c = 0; c < g.Cols(); ++c) {
                g.SetRow(r);
                g.SetCol(c);
                out += ' ' + g.Text() + '~' + std::to_string(g.CellAlignment()) +
                       std::to_string(g.CellFontBold());
            }
            out += '\n';
        }
        g.SetRow(row);
        g.SetCol(col);
        return out;
    };
    std::mt19937 random(20270101);
    for (int32_t i = 0; i < 300; ++i) {
        // The same grid twice: rows written, some formatted, some cut off before.
        const int32_t rows = 1 + int32_t(random() % 12), cut = 1 + int32_t(random() % 12);
        // Keep runs from 0 to 3 and again from 0 to 13, so some rounds ask for 0 rows, fewer than
        // the fixed one, and raise.
        const int32_t keep = int32_t(random() % 4), again = int32_t(random() % 14);
        const bool redraw = random() % 2 != 0, viewed = random() % 2 != 0;
        const int32_t row = int32_t(random() % 16), col = int32_t(random() % 3);
        Watched grids[2];
        for (Watched& g : grids) {
            g.viewed = viewed;
            g.SetCols(3);
            g.SetRows(rows);
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < 3; ++c) {
                    g.SetRow(r);
                    g.SetCol(c);
                    g.SetText("r" + std::to_string(r) + "c" + std::to_string(c));
                    if ((r + c) % 3 == 0) g.SetCellFontBold(true);
                    // Only column 1 can meet this: column 0 gives 0 and column 2 an even product.
                    // It picks rows 1, 5 and 9.
                    if ((r * c) % 4 == 1) g.SetCellAlignment(flexAlignRightCenter);
                }
            if (rows > 2) g.SetRowHeight(rows - 1, 500);
            // With 7 rows and a cut of 3, rows 3 to 6 return blank and the 500 height of row 6 is
            // gone. A cut above the row count grows the grid first and then trims it.
            g.SetRows(cut);
            g.SetRows(rows);
            g.SetRow(std::min(row, g.Rows() - 1));
            g.SetCol(col);
            g.SetTopRow(row);
            g.SetRedraw(redraw);
            // Starts the record here, so that the setup's notices stay out of the comparison.
            g.notices.clear();
        }
        std::string outcome[2];
        for (int32_t way = 0; way < 2; ++way) {
            Watched& g = grids[way];
            // A raise is an outcome too, and its message and the state it leaves are compared.
            // With keep 2 and again 0, the first SetRows succeeds and the second raises, so
            // RefillRows must also leave two rows.
            try {
                if (way == 0) {
                    g.SetRows(keep);
                    g.SetRows(again);
                } else {
                    g.RefillRows(keep, again);
                }
                outcome[way] = "done";
            } catch (const kernel::RuntimeError& e) {
                outcome[way] = e.what();
            }
            // Releases the notices held back while Redraw was off, so they are in the record
            // before describe copies it.
            g.SetRedraw(true);
            outcome[way] += '\n' + describe(g);
        }
        EXPECT_EQ(outcome[1], outcome[0])
            << "rows " << rows << " cut " << cut << " keep " << keep << " again " << again
            << " redraw " << redraw << " viewed " << viewed;
    }
}
