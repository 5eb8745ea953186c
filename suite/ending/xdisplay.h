// A private X display for tests that run the real programs: an Xvfb server of its own,
// the top-level windows on it and the close box of a window (what a window manager sends
// when the user clicks it).
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <sys/types.h>

namespace endingtest {

class XDisplay {
public:
    // Starts Xvfb on a free display; Name() is empty when it could not start.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    const std::string& Name() const { return name_; }
    // A shown top-level window whose title begins with `prefix` and holds `text`; 0 if none.
    xcb_window_t FindWindow(const std::string& prefix, const std::string& text);
    // Asks the window to close, as its close box does.
    void Close(xcb_window_t window);

private:
    std::string title(xcb_window_t window);
    xcb_atom_t atom(const char* name);

    pid_t server_ = -1;
    std::string name_;
    xcb_connection_t* connection_ = nullptr;
};

} // namespace endingtest
