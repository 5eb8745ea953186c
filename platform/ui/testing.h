// Driving the windows as a user would: every call sends real input events through the
// window layer, so the same events and handlers follow. Positions are twips in the
// control's own coordinates.
#pragma once

#include "ui/control.h"
#include "ui/picture.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {
class ComboBox;
class Form;
class ListBox;
class Menu;
class Timer;
} // namespace ui

namespace ui::test {

// A press and release of the left button in the middle of the control (or at x, y).
void Click(Control& c);
void ClickAt(Control& c, float x, float y, int16_t button = vbLeftButton, int16_t shift = 0);
// A press and release in the middle of the control given to its window, which routes them as
// it does a user's: the press to the widget under the pointer and on to the parents that
// ignore it, the release to the widget the press was given to.
void WindowClick(Control& c, int16_t button = vbLeftButton);
void DblClick(Control& c);
void DblClickAt(Control& c, float x, float y);

void MouseDown(Control& c, int16_t button, int16_t shift, float x, float y);
void MouseMove(Control& c, int16_t button, int16_t shift, float x, float y);
void MouseUp(Control& c, int16_t button, int16_t shift, float x, float y);

// Keys go to the control as if it had the focus.
void KeyDown(Control& c, int16_t keyCode, int16_t shift = 0);
void KeyUp(Control& c, int16_t keyCode, int16_t shift = 0);
// A character key: key down, key press (with its ascii value, Windows-1252) and key up.
void KeyPress(Control& c, int16_t keyAscii, int16_t shift = 0);
// A key for each character of the text: a UTF-8 character as itself, any other byte as
// its Windows-1252 character.
void Type(Control& c, const std::string& text);
// A key without a character (arrows, F keys ...), Enter and Escape: down, then up.
void PressKey(Control& c, int16_t keyCode, int16_t shift = 0);

// A key from the keyboard (as PressKey): to the widget with the focus, or with none to the
// active window (the form's window when none is active).
void KeyboardKey(Form& form, int16_t keyCode);

// A key typed on the keyboard, delivered as the window system delivers one: on a real
// display through the X server to the window that has the input focus (the window
// manager's idea of it), elsewhere through the window system's input path to the focus
// window. Qt then finds the widget with the focus, as it does for a user's key; a window
// blocked by a modal one does not get it. Events run until it has arrived.
void TypedKey(int16_t keyCode, int16_t shift = 0);

// A button pressed as a user does: given the focus and clicked, or given the focus and
// Enter typed (TypedKey).
void PressButton(Control& button, bool byKeyboard);

// The user picks item i of a combo box's list (Click follows).
void ChooseItem(ComboBox& combo, int32_t index);
// A click on item i of a list box (shift: vbShiftMask, vbCtrlMask for multi-select); a
// double click with DblClickItem.
void ClickItem(ListBox& list, int32_t index, int16_t shift = 0);
void DblClickItem(ListBox& list, int32_t index);

// Presses on source, moves onto target and releases there (at x, y of target; default: middle).
void DragDrop(Control& source, Control& target);
void DragDropAt(Control& source, Control& target, float x, float y);

// Opens the menus above the item (each raises Click as it opens), then chooses it.
// openedFrom: the popup menu it was shown from (not opened again).
void ChooseMenu(Menu& item, Menu* openedFrom = nullptr);
// The next PopupMenu chooses this item (nullptr: dismissed without a choice).
void QueuePopupChoice(Menu* item);

// The close box of the window.
void CloseWindow(Form& form);

// Runs f from the event loop (for instance while a modal form is up).
void Post(std::function<void()> f);
// Runs steps from the event loop once a form of that name is shown (a modal one too).
void WhenShown(const std::string& formName, std::function<void(Form&)> steps);
// Runs the event loop for a while (timers).
void Wait(int milliseconds);
// The timer's interval has passed: Timer is raised now when the timer is enabled with an
// interval, and its next interval starts. Returns whether it fired. No real waiting.
bool FireTimer(Timer& timer);

// The text the screen shows in the control (UTF-8): a form's title, a label's, frame's or
// button's caption, a text box's or combo box's text, a list box's items one a line.
std::string ShownText(const Control& c);

// Saves a picture of the control or form (its client area) as a PNG file.
bool SavePng(const Control& c, const std::string& path);
bool SavePng(const Picture& picture, const std::string& path);

// Whether windows are real X windows (a display, perhaps a window manager's frames).
bool OnRealDisplay();
// The window as the screen shows it: on a real display with the frame the window manager
// draws, elsewhere its client area. Events run first, so that it is drawn.
Picture WindowPicture(const Form& form);
// The frame (pixels) the window manager draws around the shown form; none offscreen.
struct FramePixels {
    int left = 0, top = 0, right = 0, bottom = 0;
};
FramePixels WindowFrame(const Form& form);
// The control as it is drawn now (a container: its inner area).
Picture ControlPicture(const Control& control);
// A pixel of a picture, 0x00BBGGRR.
int32_t PixelColor(const Picture& picture, int32_t x, int32_t y);

// The width (twips) the control needs to show its caption whole in its font and style:
// the text of a label (and its border) or a frame's title, a check box's or option
// button's box, gap and text, a command button's text and margins; 0 for a word-wrapped
// label and for controls without a caption.
float CaptionWidth(const Control& control);
// What a user sees wrong in the shown form, as the window system shows it: a visible control
// not whole inside its form's client area (or its container's inner area), a visible
// control over one of another container, a caption wider than its box, a wrapped text
// taller than its box. One line for each fault; none when the window shows whole.
std::vector<std::string> ViewFaults(const Form& form);
// The same for the dialog shown modally now (a message box), its title bar included.
std::vector<std::string> DialogFaults();
// Whether a dialog of the window system (not a form) is shown modally now.
bool DialogShown();
// The picture of that dialog, as WindowPicture takes a form's.
Picture DialogPicture();
// What that dialog shows: its title, then the text of each label shown in it, one a line
// (UTF-8); empty when none is shown.
std::string DialogText();
// Closes that dialog without an answer; false when none is shown.
bool CloseDialog();

// The titles of the program's shown windows as the window manager stacks them, bottom to
// top (a real display with a manager); empty elsewhere.
std::vector<std::string> StackedTitles();
// The title of the program's window that takes the keyboard now; empty when none does.
std::string ActiveTitle();
// What the window manager lets the user do with the shown form ("MINIMIZE", "MAXIMIZE_HORZ",
// "RESIZE", "CLOSE", ...), on a real display with a manager; empty elsewhere.
std::vector<std::string> WindowActions(const Form& form);
// What the shown form asks the window manager to offer ("RESIZE", "MINIMIZE", "MAXIMIZE",
// "CLOSE"), which a manager may not all honour (openbox keeps its minimise); on a real
// display only, empty elsewhere.
std::vector<std::string> AskedActions(const Form& form);

// Saves a picture of the whole window (menu bar included) with the menu dropped down.
bool SavePngWithMenu(const Form& form, const Menu& menu, const std::string& path);

} // namespace ui::test
