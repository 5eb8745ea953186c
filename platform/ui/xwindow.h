// The window layer's dealings with an X window manager (no-ops on other platforms).
#pragma once

#include <QMargins>
#include <QSize>
#include <QtCore/qnamespace.h>

#include <optional>
#include <string>
#include <vector>

class QWidget;
class QWindow;

namespace ui::detail {

// Whether windows are X windows (the xcb platform).
bool OnX11();
// The frame the window manager gives the (not yet shown) window, asked of the manager;
// no frame when none runs; nullopt off X or when the manager does not answer.
std::optional<QMargins> FrameExtents(QWidget* window);
// Waits (a little) until a window just shown is on the screen, framed by the manager.
void WaitUntilViewable(QWidget* window);
// The frame the manager gave a shown window; nullopt before it has framed it.
std::optional<QMargins> ShownFrame(QWidget* window);
// The inner size the window system gave a shown window; nullopt off X.
std::optional<QSize> ShownSize(QWidget* window);
// Leaves the window's title empty (Qt would name it after the program).
void SetEmptyTitle(QWidget* window);
// What the window manager is asked to draw and allow (Motif hints): a title bar or the
// border alone, and the close, minimise, maximise and resize a window has (before it is
// shown). A manager that draws a close box anyway leaves closing to the window.
struct WindowDecor {
    bool title = true, close = true, minimise = true, maximise = true, resize = true;
};
void SetDecor(QWidget* window, const WindowDecor& decor);
// Keeps a shown window out of the task bar (or puts it back).
void SetSkipTaskbar(QWidget* window, bool skip);
// Asks for a window without minimise and maximise buttons (or with them again).
void SetWithoutMinimise(QWidget* window, bool without);
// The window manager's stacking order of its windows, bottom to top (the X windows); empty
// off X or without a manager.
std::vector<unsigned long> StackingOrder();
// What the window manager lets the user do with a shown window, by the names of the extended
// hints' actions less their prefix ("MINIMIZE", "MAXIMIZE_HORZ", "RESIZE", ...); empty off
// X or without a manager.
std::vector<std::string> AllowedActions(QWidget* window);
// What the window asks the window manager to offer (its Motif functions: "RESIZE",
// "MINIMIZE", "MAXIMIZE", "CLOSE"); empty off X or where it asks nothing.
std::vector<std::string> AskedActions(QWidget* window);
// Types a key (a Qt key, with Shift, Ctrl and Alt as the modifiers say) through the X
// server, as the keyboard would, to the window that has the input focus; returns once the
// server has taken it. False off X or where the server cannot take made-up input.
bool TypeOnServer(int qtKey, Qt::KeyboardModifiers modifiers);
// Whether the X server gives the keyboard to the window now (Qt learns of it later, and may
// still hold a focus the server has moved on); true off X.
bool HasServerFocus(QWindow* window);

} // namespace ui::detail
