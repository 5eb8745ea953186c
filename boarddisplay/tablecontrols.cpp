/*
 * Creates the controls of a chess table and gives them their design values. Element 0 of the
 * board's label arrays is designed here, and ctable::Initialize loads the rest.
 */
#include "boarddisplay/tablecontrols.h"

namespace boarddisplay {

namespace {

void design_board_label(ui::Label& label) {
    label.SetFont(ui::NewFont("Courier New", 9.75f));
    label.SetBackStyle(ui::vbTransparent);
    label.SetAlignment(ui::vbCenter);
}

} // namespace

// Members are built in the order of their declaration, so kTable exists before kBoard is placed in
// it, and kBoard before its label arrays.
TableControls::TableControls(ui::Form& window)
    : Window(window), kTable(window, "kTable"), kBoard(kTable, "kBoard"),
      kSquareLabel(kBoard, "kSquareLabel"), kFileLabel(kBoard, "kFileLabel"),
      kRankLabel(kBoard, "kRankLabel"), kCapturedLabel(kTable, "kCapturedLabel", {1, 2}) {
    kTable.Move(0, 0, 4095, 3735);
    kTable.SetBackColor(ui::vbWindowBackground);
    kTable.SetForeColor(ui::vbWindowText);
    kBoard.SetFillColor(ui::vbWhite);
    kBoard.SetBorderStyle(0);
    ui::Label& square = kSquareLabel[0];
    square.SetFont(ui::NewFont("Courier New", 14.25f));
    square.SetBorderStyle(1);
    square.SetAlignment(ui::vbCenter);
    square.SetDragMode(ui::vbAutomatic);
    square.SetForeColor(ui::vbBlack);
    design_board_label(kFileLabel[0]);
    design_board_label(kRankLabel[0]);
    // The captured-men array starts at 1, so it has no element 0 to design.
    for (int16_t i : {1, 2}) {
        ui::Label& captured = kCapturedLabel[i];
        captured.SetFont(ui::NewFont("Arial", 18));
        captured.SetBorderStyle(1);
        captured.SetBackStyle(ui::vbTransparent);
    }
}

} // namespace boarddisplay
