// A host form with the viewer control on it, scripted prompts, and a record of the
// control's events and error reports.
#pragma once

#include "controls/quillview/quillview.h"

#include "chess/cgame.h"
#include "common/ipgncontrolabend.h"
#include "kernel/prompt.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillview::test {

class ViewHost : public ::testing::Test, public common::IPGNControlAbend {
protected:
    ViewHost();
    ~ViewHost() override;

    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string& text) override {
        abends.push_back(module + "." + routine + " " + std::to_string(location) + " " +
                         std::to_string(number) + " " + text);
    }

    chess::CGame& game() { return *view->Get_Game(); }
    // Loads a PGN text into the game; true when it loaded.
    bool Load(const std::string& pgn);
    // The move grid's rows, "c0|c1|c2" each.
    std::vector<std::string> Grid();
    // The men of the current line's board, rank 8 first, "." for an empty square.
    std::string Board();
    ui::Label& Square(const std::string& name);
    // The events since the last call, one text each ("MoveSelected 1,1" ...).
    std::vector<std::string> TakeEvents();
    // The user's actions on the move grid.
    void ClickCell(int32_t row, int32_t col);
    void DblClickCell(int32_t row, int32_t col);
    // A right click that chooses the item of the popup it opens (nullptr: none expected).
    void RightClickCell(int32_t row, int32_t col, ui::Menu* choice);
    // A key on the control once its table has the focus (the user clicked the board).
    void Key(int16_t keyCode);
    // The selected move of the current line ("W2", "B3", "" at its row-0 cell).
    std::string Selected();

    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<quillview> view;
    std::vector<std::string> events, abends;
};

// Variations inside variations, comments before a variation and after moves, a Black
// variation and a variation of one move.
extern const char* const kNestedGame;

} // namespace quillview::test
