// What the tests of both PGN controls do on their host form: provide the chess font beside
// the control, read the move grid and the board, and use the move grid as a user would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chess {
class CGame;
}
namespace ui {
class FlexGrid;
class Menu;
} // namespace ui

namespace controls::testing {

// Copies the program folder's chess font into the folder (the control's data folder).
void ProvideFont(const std::string& dataFolder);
// The move grid's rows, "c0|c1|c2" each.
std::vector<std::string> GridRows(ui::FlexGrid& grid);
// The men of the game's current line, rank 8 first, "." for an empty square.
std::string BoardText(chess::CGame& game);
// A click, a double click, a right press and release on the cell; choice: the item the
// popup the right button opens chooses (nullptr: none is expected).
void ClickCell(ui::FlexGrid& grid, int32_t row, int32_t col);
void DblClickCell(ui::FlexGrid& grid, int32_t row, int32_t col);
void RightClickCell(ui::FlexGrid& grid, int32_t row, int32_t col, ui::Menu* choice);

} // namespace controls::testing
