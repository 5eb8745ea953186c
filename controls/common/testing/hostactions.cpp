/*
 * Lets tests act on a control's move grid and read back what it and the board show. The click
 * helpers turn a row and column into a point in twips at the middle of the cell, send the mouse
 * input there and then run pending events, so a test can check the outcome as soon as they return.
 */
#include "controls/common/testing/hostactions.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "grid/flexgrid.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace controls::testing {

namespace {

// Adds up the columns from the left edge, so the grid must not be scrolled sideways. With 15 twips
// per pixel and widths 600 and 900, column 1 gives 15 + 600 + 450 = 1065.
float cell_x(ui::FlexGrid& g, int32_t col) {
    float x = ui::Screen().TwipsPerPixelX();
    for (int32_t c = 0; c < col; ++c)
        x += float(g.ColWidth(c));
    return x + float(g.ColWidth(col)) / 2;
}

float cell_y(ui::FlexGrid& g, int32_t row) {
    float y = ui::Screen().TwipsPerPixelY();
    if (row == 0) return y + float(g.RowHeight(0)) / 2;
    // Row 0 stays in place as the heading while the others scroll, so counting resumes at TopRow.
    // A row above TopRow is out of view and gets no valid point.
    y += float(g.RowHeight(0));
    for (int32_t r = g.TopRow(); r < row; ++r)
        y += float(g.RowHeight(r));
    return y + float(g.RowHeight(row)) / 2;
}

} // namespace

void ProvideFont(const std::string& dataFolder) {
    namespace fs = std::filesystem;
    const char* bin = std::getenv("ORVANTA_BIN");
    if (!bin) return;
    fs::path source = fs::path(bin) / "casefont.ttf";
    fs::path target = fs::path(dataFolder) / "casefont.ttf";
    std::error_code ec;
    if (fs::exists(target, ec) || !fs::exists(source, ec)) return;
    // The copy is made under a name with the process id and then renamed, so tests running side by
    // side never see a half-written font. The last remove clears what a failed copy or rename left
    // behind.
    fs::path part = target;
    part += ".part" + std::to_string(::getpid());
    fs::copy_file(source, part, ec);
    if (!ec) fs::rename(part, target, ec);
    fs::remove(part, ec);
}

std::vector<std::string> GridRows(ui::FlexGrid& g) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < g.Rows(); ++r)
        rows.push_back(g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2));
    return rows;
}

std::string BoardText(chess::CGame& game) {
    std::shared_ptr<chess::cgameline> line = game.Get_CurrentGameLine();
    if (!line) return "";
    std::string out;
    for (int rank = 8; rank >= 1; --rank) {
        for (int file = 1; file <= 8; ++file) {
            std::string m = line->Get_Board()->Get_ANMan(chess::BStatic::FileRankAN(file, rank));
            out += (m.empty() || m == " ") ? "." : m;
        }
        if (rank > 1) out += "/";
    }
    return out;
}

void ClickCell(ui::FlexGrid& g, int32_t row, int32_t col) {
    ui::test::ClickAt(g, cell_x(g, col), cell_y(g, row));
    ui::DoEvents();
}

void DblClickCell(ui::FlexGrid& g, int32_t row, int32_t col) {
    ui::test::DblClickAt(g, cell_x(g, col), cell_y(g, row));
    ui::DoEvents();
}

void RightClickCell(ui::FlexGrid& g, int32_t row, int32_t col, ui::Menu* choice) {
    float x = cell_x(g, col), y = cell_y(g, row);
    // Queued before the press, so the choice is already waiting when the popup opens.
    if (choice) ui::test::QueuePopupChoice(choice);
    ui::test::MouseDown(g, ui::vbRightButton, 0, x, y);
    ui::test::MouseUp(g, ui::vbRightButton, 0, x, y);
    ui::DoEvents();
}

} // namespace controls::testing
