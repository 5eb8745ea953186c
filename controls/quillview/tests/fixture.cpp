/*
 * Puts a live viewer on a host form and turns what it does into text that tests can compare. The
 * constructor connects the event handlers and the error report before it loads properties and
 * shows the control, so early events and errors are recorded too. Tests then load a game, act
 * through the click and key helpers, and read the outcome as events, grid rows, board or selected
 * move. Load and TakeEvents both empty the shared event list, so a check sees only what came after
 * them.
 */
#include "controls/quillview/tests/fixture.h"

#include "controls/quillview/cmovelist.h"

#include "controls/common/testing/hostactions.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "com/propertybag.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "kernel/module.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace quillview::test {

// The main line runs from 1. e4 to 4. Ba4, so a walk through it ends at W4. (2. Bc4) is the
// one-move variation, which a double click does not open.
const char* const kNestedGame =
    "[Event \"Nested\"]\n[Site \"Here\"]\n[Date \"2026.01.02\"]\n[Round \"1\"]\n"
    "[White \"White\"]\n[Black \"Black\"]\n[Result \"*\"]\n\n"
    "1. e4 e5 2. Nf3 (2. Nc3 Nf6 (2... Bc5 3. Na4) 3. f4) (2. Bc4) 2... Nc6 {a comment} "
    "3. Bb5 (3. Bc4 {the Italian} Bc5) a6 (3... Nf6 4. O-O) 4. Ba4 *\n";

ViewHost::ViewHost() {
    ui::StartApp();
    // The font is provided before the control is created, so it is there when the control first
    // needs it.
    controls::testing::ProvideFont(DataFolder());
    form = std::make_unique<ui::Form>("fHost");
    form->Move(0, 0, 15000, 9600);
    view = std::make_unique<quillview>(*form, "quillview1");
    view->SetAbendNotify(this);
    view->OnGameChanged = [this] { events.push_back("GameChanged"); };
    view->OnGameModeChanged = [this](int32_t m) {
        events.push_back("GameModeChanged " + std::to_string(m));
    };
    view->OnMoveSelected = [this](int32_t r, int32_t c) {
        events.push_back("MoveSelected " + std::to_string(r) + "," + std::to_string(c));
    };
    view->OnVariationSelected = [this](int32_t i) {
        events.push_back("VariationSelected " + std::to_string(i));
    };
    view->OnPopupWorkBoard = [this](std::string& caption, std::string& image) {
        events.push_back("PopupWorkBoard " + caption + " " + image);
    };
    com::LoadProperties(*view, nullptr);
    view->Get_Board()->Let_ManSize(14);
    view->Get_Captured()->Let_ManSize(14);
    // The appearance the viewer programs give it: the comment box below the board.
    view->Get_Comments()->Let_Style(1);
    view->Get_Comments()->Let_FontSize(8);
    view->Get_MoveList()->Let_FontSize(10);
    form->Show();
    view->Move(0, 0, 14000, 8400);
    view->UserControl_Show();
    ui::DoEvents();
}

ViewHost::~ViewHost() {
    // Released here rather than with the members: events and abends are declared after view and
    // would be destroyed first, while the handlers still write to them.
    view.reset();
    form.reset();
}

bool ViewHost::Load(const std::string& pgn) {
    int32_t r = game().LoadPGNFromBuffer(pgn);
    // Lets queued work finish first, so that events raised by loading are cleared and not counted
    // in the test. Error reports in abends are kept.
    ui::DoEvents();
    events.clear();
    if (r != chess::lrSuccess)
        ADD_FAILURE() << "load " << r << ": " << game().Get_PGNErrorText() << " " << abends.size();
    return r == chess::lrSuccess;
}

std::vector<std::string> ViewHost::Grid() {
    return controls::testing::GridRows(view->kMoveGrid);
}

std::string ViewHost::Board() {
    return controls::testing::BoardText(game());
}

ui::Label& ViewHost::Square(const std::string& name) {
    // Labels belong to squares, not to places on the screen, so "a1" stays the same label when the
    // board is flipped.
    return view->kSquareLabel[int16_t(chess::BStatic::ANSquareIndex(name))];
}

std::vector<std::string> ViewHost::TakeEvents() {
    std::vector<std::string> e;
    e.swap(events);
    return e;
}

void ViewHost::ClickCell(int32_t row, int32_t col) {
    controls::testing::ClickCell(view->kMoveGrid, row, col);
}

void ViewHost::DblClickCell(int32_t row, int32_t col) {
    controls::testing::DblClickCell(view->kMoveGrid, row, col);
}

void ViewHost::RightClickCell(int32_t row, int32_t col, ui::Menu* choice) {
    controls::testing::RightClickCell(view->kMoveGrid, row, col, choice);
}

void ViewHost::Key(int16_t keyCode) {
    // Moving the focus ends any editing of the comment box; the events must run before the key, or
    // the control would still leave it to the box.
    view->kTable.SetFocus();
    ui::DoEvents();
    ui::test::PressKey(view->kTable, keyCode);
    ui::DoEvents();
}

std::string ViewHost::Selected() {
    std::shared_ptr<chess::cgameline> line = game().Get_CurrentGameLine();
    auto* shown = line ? dynamic_cast<CMovelist*>(line->Get_MoveList().get()) : nullptr;
    // "?" means there is no show grid at all, unlike the empty text of the row-0 cell.
    return shown ? shown->SelectedWBMove() : "?";
}

} // namespace quillview::test
