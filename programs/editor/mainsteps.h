// Steps of the editor's main window that the viewer's and the library's main windows take
// too: the window's first placement, and the settings of the hosted PGN control read when
// the window loads and kept when it closes.
#pragma once

#include "common/window/bgenutil_window.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"

#include <cstdint>
#include <string>

namespace common {
class IPGNControlAbend;
}
namespace controls {
class pgncontrol;
}
namespace ui {
class Form;
class Label;
class PictureBox;
} // namespace ui

namespace editor {

// The help topic of a load that stopped at a move error.
inline constexpr int32_t kLoadErrorContext = 4010100;

// A message box of the main window under the program's title; with a help topic (context)
// its Help button opens the program's help file there.
int32_t ProgramMessage(const std::string& title, const std::string& text, int32_t buttons,
                       int32_t context);

// The file the command line names, trimmed; when it does not exist the user is told so and
// the program ends, and "" is returned.
std::string CommandLineFile(const std::string& title);

// Every button of the array runs click with its index.
template <class Click>
void WireButtons(ui::ControlArray<ui::CommandButton>& buttons, const Click& click) {
    buttons.ForEach([click](ui::CommandButton& b) { b.OnClick = click; });
}

// Asks (under title) before unsaved changes are lost: true when the user goes on anyway.
bool AgreeToLoseChanges(const std::string& title);
// A main window's caption: the title trimmed, or the suite's name and the program's.
std::string WindowCaption(const std::string& title, const std::string& program);
// The game's title above the control, trimmed.
void ShowGameTitle(ui::Label& label, const std::string& title);
// The game's title at start-up: empty, one line high.
void StartGameTitle(ui::Label& label);

// The look of the viewers' title panel: borderless and hidden until shown, its lines
// transparent Arial, the suite's and the program's bold at their sizes, the copyright line
// centred.
void DesignTitles(ui::PictureBox& panel, ui::Label& suite, ui::Label& program, ui::Label& copyright,
                  float suiteSize, float programSize);

// Where a main window opens: its kept placement, else normal and centred on 0.8 of the
// screen.
using Placement = BGenUtil::KeptPlace;
Placement StartPlacement(const ui::Form& window);

// The Options dialog's settings on the control: the chess font, the board's labels and
// highlighting, the men's sizes, the colours, the captured men and the comments.
void LoadControlOptions(controls::pgncontrol& control);
// The men's sizes, the board's side and the comments' font size kept from the last run.
void LoadControlLayout(controls::pgncontrol& control);

// The control at its least size, when it has one.
void FitControl(controls::pgncontrol& control);

// The viewers' control at start-up: its unrecoverable errors told to notify, its kept
// layout (LoadControlLayout) and its game grid's font size and column widths kept in [Grid];
// the grid is kept again with its divider and the board's side when the window closes.
void LoadViewerLayout(controls::pgncontrol& control, common::IPGNControlAbend* notify);
void SaveGridLayout(controls::pgncontrol& control);

} // namespace editor
