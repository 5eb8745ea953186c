// Drives the windowless grid with operations read from the input: counts, current cell,
// selection, texts, rows added and removed, sorts. Errors the grid raises are expected;
// anything else (a crash, a sanitizer report, a broken invariant) is a fault.
#include "grid/gridmodel.h"
#include "kernel/runtime_error.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::FlexGridModel g;
    size_t i = 0;
    auto next = [&]() -> int32_t { return i < size ? int32_t(data[i++]) : 0; };
    auto text = [&]() {
        size_t n = size_t(next()) % 16;
        std::string s;
        while (n-- && i < size)
            s += char(data[i++]);
        return s;
    };
    while (i < size) {
        int32_t op = next() % 16, a = next() - 8, b = next() - 8;
        try {
            switch (op) {
            case 0:
                g.SetRows(a + 8);
                break;
            case 1:
                g.SetCols(b + 8);
                break;
            case 2:
                g.SetFixedRows(a);
                break;
            case 3:
                g.SetFixedCols(b);
                break;
            case 4:
                g.SetRow(a + 8);
                break;
            case 5:
                g.SetCol(b + 8);
                break;
            case 6:
                g.SetRowSel(a + 8);
                break;
            case 7:
                g.SetColSel(b + 8);
                break;
            case 8:
                g.SetText(text());
                break;
            case 9:
                g.AddItem(text(), a);
                break;
            case 10:
                g.RemoveItem(a + 8);
                break;
            case 11:
                g.Sort(a + 8);
                break;
            case 12:
                g.SetCellFontBold(a & 1);
                g.SetCellAlignment(b);
                break;
            case 13:
                g.Clear();
                break;
            case 14:
                g.SetTextArray(a * 8 + b, text());
                break;
            case 15:
                g.SetTopRow(a + 8);
                g.SetRedraw(b & 1);
                break;
            }
        } catch (const kernel::RuntimeError&) {
        }
        // The current cell always lies inside the grid while it has cells.
        if (g.Rows() > 0 && g.Cols() > 0 &&
            (g.Row() >= g.Rows() || g.Col() >= g.Cols() || g.RowSel() >= g.Rows() ||
             g.ColSel() >= g.Cols() || g.Row() < 0 || g.Col() < 0))
            std::abort();
    }
    return 0;
}
