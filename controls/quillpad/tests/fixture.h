// A host form with the editor control on it, scripted prompts, and a record of the
// control's events and error reports.
#pragma once

#include "controls/quillpad/quillpad.h"

#include "chess/cgame.h"
#include "common/ipgncontrolabend.h"
#include "kernel/prompt.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillpad::test {

class PadHost : public ::testing::Test, public common::IPGNControlAbend {
protected:
    PadHost();
    ~PadHost() override;

    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string& text) override {
        abends.push_back(module + "." + routine + " " + std::to_string(location) + " " +
                         std::to_string(number) + " " + text);
    }

    chess::CGame& game() { return *pad->Get_Game(); }
    // Loads a PGN text into the game; true when it loaded.
    bool Load(const std::string& pgn);
    // The move grid's rows, "c0|c1|c2" each.
    std::vector<std::string> Grid();
    // The men of the current line's board, rank 8 first, "." for an empty square.
    std::string Board();
    ui::Label& Square(const std::string& name);
    // The events since the last call, one text each ("GameChanged", "MoveSelected 1,1" ...).
    std::vector<std::string> TakeEvents();
    // Clicks the move grid's cell as a user would.
    void ClickCell(int32_t row, int32_t col);
    void DblClickCell(int32_t row, int32_t col);
    // Opens the grid popup on a cell and chooses the item.
    void GridMenu(int32_t row, int32_t col, ui::Menu& item);

    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    std::unique_ptr<ui::Form> form;
    std::unique_ptr<quillpad> pad;
    std::vector<std::string> events, abends;
};

// A game with a variation and a comment.
extern const char* const kVariationGame;

} // namespace quillpad::test
