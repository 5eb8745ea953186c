/*
 * Puts a pad on a visible host form, turns its callbacks into text records and drives it through
 * its move grid as a user would. The records pile up until a load drops them or a test takes them,
 * while error reports stay for the fixture's whole life.
 */
#include "controls/quillpad/tests/fixture.h"

#include "controls/common/testing/hostactions.h"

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

namespace quillpad::test {

// The bracketed line replaces White's second move, so the grid splits move 2: Nf3 in row 2, the
// variation in row 3, Nc6 in row 4.
const char* const kVariationGame =
    "[Event \"Fixture\"]\n[Site \"Here\"]\n[Date \"2026.01.02\"]\n[Round \"1\"]\n"
    "[White \"White\"]\n[Black \"Black\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 2. Nf3 (2. Nc3 Nf6) 2... Nc6 {a comment} 3. Bb5 a6 *\n";

PadHost::PadHost() {
    ui::StartApp();
    controls::testing::ProvideFont(DataFolder());
    form = std::make_unique<ui::Form>("fHost");
    form->Move(0, 0, 15000, 9600);
    pad = std::make_unique<quillpad>(*form, "quillpad1");
    // The handlers are attached before the properties load, so events raised during set-up are
    // recorded too.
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
    // The pad goes first, while its form and the event lists still exist. Left to member order,
    // the lists would be destroyed before the pad whose handlers write to them.
    pad.reset();
    form.reset();
}

bool PadHost::Load(const std::string& pgn) {
    // The editor plays the games it loads.
    game().Let_GameMode(chess::pqxgmPlay);
    int32_t r = game().LoadPGNFromBuffer(pgn);
    ui::DoEvents();
    // Cleared after the pending events have run, so a test sees just what its own actions raise. A
    // failed load is reported but does not stop the test; callers check the result.
    events.clear();
    if (r != chess::lrSuccess)
        ADD_FAILURE() << "load " << r << ": " << game().Get_PGNErrorText() << " " << abends.size();
    return r == chess::lrSuccess;
}

std::vector<std::string> PadHost::Grid() {
    return controls::testing::GridRows(pad->kMoveGrid);
}

std::string PadHost::Board() {
    return controls::testing::BoardText(game());
}

ui::Label& PadHost::Square(const std::string& name) {
    return pad->kSquareLabel[int16_t(chess::BStatic::ANSquareIndex(name))];
}

std::vector<std::string> PadHost::TakeEvents() {
    std::vector<std::string> e;
    // The swap empties the record, so a second call in a row returns nothing.
    e.swap(events);
    return e;
}

void PadHost::ClickCell(int32_t row, int32_t col) {
    controls::testing::ClickCell(pad->kMoveGrid, row, col);
}

void PadHost::DblClickCell(int32_t row, int32_t col) {
    controls::testing::DblClickCell(pad->kMoveGrid, row, col);
}

void PadHost::GridMenu(int32_t row, int32_t col, ui::Menu& item) {
    controls::testing::RightClickCell(pad->kMoveGrid, row, col, &item);
}

} // namespace quillpad::test
