// A private X display for tests that run the real programs: an Xvfb server of its own,
// the top-level windows on it, the close box of a window (what a window manager sends
// when the user clicks it) and the keys a user presses in a window.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace endingtest {

class XDisplay {
public:
    // Starts Xvfb on a free display; Name() is empty when it could not start.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    const std::string& Name() const { return name_; }
    // A shown top-level window whose title begins with `prefix` and holds `text`, other than
    // `other` (a box titled as its main window); 0 if none.
    xcb_window_t FindWindow(const std::string& prefix, const std::string& text,
                            xcb_window_t other = 0);
    // The titles of the shown top-level windows (for a failure's message).
    std::string Titles();
    // Whether the window is shown.
    bool Shown(xcb_window_t window);
    // How many top-level windows are shown (a menu that opens is one more).
    int ShownCount();
    // Asks the window to close, as its close box does.
    void Close(xcb_window_t window);
    // Gives the window the keyboard, as a click on its title bar does.
    void Focus(xcb_window_t window);
    // The top-level window that has the keyboard (0 when none).
    xcb_window_t FocusedWindow();
    // Whether the program of the window has handled every event sent to it so far, and what
    // they queued, within the limit: it answers a ping (_NET_WM_PING) once it has read them
    // and a second one once their handlers have run (or wait in a modal loop they opened).
    bool Settle(xcb_window_t window, std::chrono::steady_clock::duration limit);
    // Presses and releases a key in the focused window: a character or a key name ("Return",
    // "Escape", "Tab", "Down", "F1" ...), after "alt+", "ctrl+" or "shift+" for a modifier.
    void Key(xcb_window_t window, const std::string& key);
    // Types the text, one character after the other.
    void Type(xcb_window_t window, const std::string& text);
    // Presses and releases a mouse button (1 left, 3 right) at a point of the window (pixels
    // from its top left corner).
    void Click(xcb_window_t window, int16_t x, int16_t y, uint8_t button);

private:
    // The shown top-level windows, bottom first.
    std::vector<xcb_window_t> shownWindows();
    std::string title(xcb_window_t window);
    // One ping answered within the limit.
    bool ping(xcb_window_t window, std::chrono::steady_clock::time_point until);
    xcb_atom_t atom(const char* name);
    // The key code and the shift it needs for a key symbol; 0 when no key gives it.
    std::pair<xcb_keycode_t, bool> code(uint32_t keysym);
    // A key (or with `button` a mouse button) pressed and released in the window, at a point
    // of it.
    void send(xcb_window_t window, bool button, uint8_t detail, uint16_t state,
              std::pair<int16_t, int16_t> at = {0, 0});

    pid_t server_ = -1;
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
    uint32_t pings_ = 0;
};

} // namespace endingtest
