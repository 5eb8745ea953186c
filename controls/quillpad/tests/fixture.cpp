#include "controls/quillpad/tests/fixture.h"

#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "com/propertybag.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblcaptured.h"
#include "kernel/module.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace quillpad::test {

const char* const kVariationGame =
    "[Event \"Fixture\"]\n[Site \"Here\"]\n[Date \"2026.01.02\"]\n[Round \"1\"]\n"
    "[White \"White\"]\n[Black \"Black\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 2. Nf3 (2. Nc3 Nf6) 2... Nc6 {a comment} 3. Bb5 a6 *\n";

namespace {

// The chess font beside the control's file (the test program here), as in the program folder.
void provide_font() {
    namespace fs = std::filesystem;
    const char* bin = std::getenv("ORVANTA_BIN");
    if (!bin) return;
    fs::path source = fs::path(bin) / "casefont.ttf";
    fs::path target = fs::path(DataFolder()) / "casefont.ttf";
    std::error_code ec;
    if (fs::exists(target, ec) || !fs::exists(source, ec)) return;
    fs::path part = target;
    part += ".part" + std::to_string(::getpid());
    fs::copy_file(source, part, ec);
    if (!ec) fs::rename(part, target, ec);
    fs::remove(part, ec);
}

} // namespace

PadHost::PadHost() {
    ui::StartApp();
    alarm(30); // a dialog left open would hold the test for ever
    provide_font();
    form = std::make_unique<ui::Form>("fHost");
    form->Move(0, 0, 15000, 9600);
    pad = std::make_unique<quillpad>(*form, "quillpad1");
    pad->SetAbendNotify(this);
    pad->OnGameChanged = [this] { events.push_back("GameChanged"); };
    pad->OnGameModeChanged = [this](int32_t m) {
        events.push_back("GameModeChanged " + std::to_string(m));
    };
    pad->OnMoveSelected = [this](int32_t r, int32_t c) {
        events.push_back("MoveSelected " + std::to_string(r) + "," + std::to_string(c));
    };
    pad->OnVariationSelected = [this](int32_t i) {
        events.push_back("VariationSelected " + std::to_string(i));
    };
    pad->OnInsertingThreat = [this] { events.push_back("InsertingThreat"); };
    com::LoadProperties(*pad, nullptr);
    // The sizes the editor's options give the men.
    pad->Get_Board()->Let_ManSize(14);
    pad->Get_Captured()->Let_ManSize(14);
    pad->Get_Chessbox()->Let_ManSize(18);
    form->Show();
    pad->Move(0, 0, 14000, 8400);
    pad->UserControl_Show();
    ui::DoEvents();
}

PadHost::~PadHost() {
    alarm(0);
    pad.reset();
    form.reset();
}

bool PadHost::Load(const std::string& pgn) {
    // The editor plays the games it loads.
    game().Let_GameMode(chess::pqxgmPlay);
    int32_t r = game().LoadPGNFromBuffer(pgn);
    ui::DoEvents();
    events.clear();
    if (r != chess::lrSuccess)
        ADD_FAILURE() << "load " << r << ": " << game().Get_PGNErrorText() << " " << abends.size();
    return r == chess::lrSuccess;
}

std::vector<std::string> PadHost::Grid() {
    std::vector<std::string> rows;
    ui::FlexGrid& g = pad->kMoveGrid;
    for (int32_t r = 0; r < g.Rows(); ++r)
        rows.push_back(g.TextMatrix(r, 0) + "|" + g.TextMatrix(r, 1) + "|" + g.TextMatrix(r, 2));
    return rows;
}

std::string PadHost::Board() {
    std::shared_ptr<chess::cgameline> line = game().Get_CurrentGameLine();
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

ui::Label& PadHost::Square(const std::string& name) {
    return pad->kSquareLabel[int16_t(chess::BStatic::ANSquareIndex(name))];
}

std::vector<std::string> PadHost::TakeEvents() {
    std::vector<std::string> e;
    e.swap(events);
    return e;
}

namespace {

float cell_x(ui::FlexGrid& g, int32_t col) {
    float x = ui::Screen().TwipsPerPixelX();
    for (int32_t c = 0; c < col; ++c)
        x += float(g.ColWidth(c));
    return x + float(g.ColWidth(col)) / 2;
}

float cell_y(ui::FlexGrid& g, int32_t row) {
    float y = ui::Screen().TwipsPerPixelY();
    if (row == 0) return y + float(g.RowHeight(0)) / 2;
    y += float(g.RowHeight(0));
    for (int32_t r = g.TopRow(); r < row; ++r)
        y += float(g.RowHeight(r));
    return y + float(g.RowHeight(row)) / 2;
}

} // namespace

void PadHost::ClickCell(int32_t row, int32_t col) {
    ui::FlexGrid& g = pad->kMoveGrid;
    ui::test::ClickAt(g, cell_x(g, col), cell_y(g, row));
    ui::DoEvents();
}

void PadHost::DblClickCell(int32_t row, int32_t col) {
    ui::FlexGrid& g = pad->kMoveGrid;
    ui::test::DblClickAt(g, cell_x(g, col), cell_y(g, row));
    ui::DoEvents();
}

void PadHost::GridMenu(int32_t row, int32_t col, ui::Menu& item) {
    ui::FlexGrid& g = pad->kMoveGrid;
    float x = cell_x(g, col), y = cell_y(g, row);
    ui::test::QueuePopupChoice(&item);
    ui::test::MouseDown(g, ui::vbRightButton, 0, x, y);
    ui::test::MouseUp(g, ui::vbRightButton, 0, x, y);
    ui::DoEvents();
}

} // namespace quillpad::test
