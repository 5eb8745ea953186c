/*
 * Runs real programs' windows against a private X server over one XCB connection, which the
 * constructor opens and the destructor closes before it ends the server process. Lookups ask the
 * server afresh: the root's children are filtered by map state and then compared by title. Clicks
 * and keys go as synthetic events straight to a window, a key passing from its name to a keysym to
 * a keycode first. Sending returns before the program has reacted, so a test calls Settle to wait.
 * Settle relies on the root's event mask set in the constructor and discards whatever events were
 * queued before its ping.
 */
#include "suite/ending/xdisplay.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace endingtest {

XDisplay::XDisplay() {
    int fds[2];
    // On this return server_ is still -1, name_ empty and connection_ null, so the destructor has
    // nothing to undo.
    if (pipe(fds) != 0) return;
    // The server writes the number of the display it took to the descriptor it is given.
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd",   fd,          "-screen",
                                  "0",    "1280x1024x24", "-nolisten", "tcp"};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn is
    // done.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end. It inherits that under the same number, which is why the
    // number can be passed as an argument.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A failed spawn may leave server_ unspecified; -1 is what the read loop and the destructor
    // test for.
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end: only then does read() report the end of the pipe
    // when the server dies before writing its number.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    // The 20 seconds are for each byte, not for the whole number. "7\n" gives "7" and so the name
    // ":7"; a timeout, an error or the end of the pipe stops the loop as well.
    while (server_ > 0 && poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be
    // disconnected. So connection_ is kept for the destructor and only the name is cleared.
    if (xcb_connection_has_error(connection_)) {
        name_.clear();
        return;
    }
    // The programs answer pings to the root window.
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // The substructure bit serves ping twice: it brings the destroy notices of top-level windows,
    // and it lets the answers that programs send to the root reach this connection.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XDisplay::~XDisplay() {
    if (connection_) xcb_disconnect(connection_);
    // kill() with 0 or -1 would signal a whole group of processes instead of one child.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    // A server that has not ended five seconds after the signal (it happens) would keep the
    // test waiting for ever.
    for (int i = 0; i < 100; ++i) {
        // WNOHANG makes waitpid return 0 at once while the server still runs. Its pid comes back
        // when it has ended, and the child is then reaped.
        if (waitpid(server_, nullptr, WNOHANG) == server_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(server_, SIGKILL);
    // SIGKILL can't be caught or ignored, so this wait may block; it reaps the child.
    waitpid(server_, nullptr, 0);
}

// The 0 (only_if_exists) has the server create an atom it doesn't know yet, so XCB_ATOM_NONE means
// that the request failed. Each call is a round trip, as nothing is cached.
xcb_atom_t XDisplay::atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The length of 256 counts four-byte units, so a title is cut after 1024 bytes. A window without
// the property, or with one of another type, gives an empty title, as does a failed request.
std::string XDisplay::title(xcb_window_t window) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 256),
        nullptr);
    std::string text;
    if (r)
        text.assign(static_cast<const char*>(xcb_get_property_value(r)),
                    size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return text;
}

std::vector<xcb_window_t> XDisplay::shownWindows() {
    std::vector<xcb_window_t> shown;
    if (!connection_) return shown;
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr);
    if (!tree) return shown;
    // The list lies inside the reply, so tree may be freed only after the loop.
    xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (Shown(children[i])) shown.push_back(children[i]);
    std::free(tree);
    return shown;
}

xcb_window_t XDisplay::FindWindow(const std::string& prefix, const std::string& text,
                                  xcb_window_t other) {
    for (xcb_window_t w : shownWindows()) {
        if (w == other) continue;
        std::string t = title(w);
        // rfind with position 0 tests the beginning only. The text is sought in the whole title,
        // the prefix included: prefix "Game" and text "am" match "Game 1". When several windows
        // match, the lowest in the stack wins.
        if (t.rfind(prefix, 0) == 0 && t.find(text) != std::string::npos) return w;
    }
    return 0;
}

std::string XDisplay::Titles() {
    std::string all;
    for (xcb_window_t w : shownWindows())
        all += "'" + title(w) + "' ";
    return all;
}

int XDisplay::ShownCount() {
    return int(shownWindows().size());
}

// Viewable means that the window and all its ancestors are mapped. A window destroyed in the
// meantime yields no reply and counts as not shown.
bool XDisplay::Shown(xcb_window_t window) {
    if (!connection_) return false;
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return shown;
}

// This is a request the program may refuse or answer with a question, so the window can still be
// there afterwards.
void XDisplay::Close(xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void XDisplay::Focus(xcb_window_t window) {
    // When the window stops being viewable the focus reverts to the pointer root, which
    // FocusedWindow reports as 0.
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

// The focus often lies on a control deep inside a window, so the search climbs parent by parent.
// With the focus on 9, whose parent 5 is a child of the root, w goes from 9 to 5 and 5 is
// returned.
xcb_window_t XDisplay::FocusedWindow() {
    if (!connection_) return 0;
    xcb_get_input_focus_reply_t* f =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    xcb_window_t w = f ? f->focus : xcb_window_t(XCB_NONE);
    std::free(f);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Up to the child of the root.
    while (w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != root) {
        xcb_query_tree_reply_t* t =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, w), nullptr);
        // A failed query, as for a window that has just gone, reads as no parent; the climb ends
        // and the last window reached is returned.
        xcb_window_t parent = t ? t->parent : xcb_window_t(XCB_NONE);
        std::free(t);
        if (parent == root || parent == XCB_NONE) break;
        w = parent;
    }
    return w == root || w == XCB_INPUT_FOCUS_POINTER_ROOT ? 0 : w;
}

bool XDisplay::ping(xcb_window_t window, std::chrono::steady_clock::time_point until) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_atom_t protocols = atom("WM_PROTOCOLS"), pingAtom = atom("_NET_WM_PING");
    // A fresh number for every ping keeps a late answer to an earlier one from counting for this
    // one.
    const uint32_t token = ++pings_;
    // What came before (the end of windows whose ids the server may have given anew) is
    // no answer.
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_))
        std::free(e);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = pingAtom;
    event.data.data32[1] = token;
    event.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
    const int fd = xcb_get_file_descriptor(connection_);
    while (std::chrono::steady_clock::now() < until) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
            bool answer = false, gone = false;
            // The top bit marks events that came through a send request, as the answers do;
            // without the mask they would match no type.
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                // A program answers by sending the same message back with the window field changed
                // to the root, so the token returns untouched.
                answer = m->window == root && m->type == protocols &&
                         m->data.data32[0] == pingAtom && m->data.data32[1] == token;
            } else if (type == XCB_DESTROY_NOTIFY) {
                gone = reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == window;
            } else if (type == 0) {
                // Type 0 is an error. Sending to a window that no longer exists produces one that
                // names its id.
                gone = reinterpret_cast<xcb_generic_error_t*>(e)->resource_id == window;
            }
            std::free(e);
            if (answer) return true;
            // The window (or its program) went: nobody answers.
            if (gone) return false;
        }
        // A broken connection delivers no further events, so waiting for the limit would be
        // pointless.
        if (xcb_connection_has_error(connection_)) return false;
        pollfd p{fd, POLLIN, 0};
        // The queue must be emptied before this wait, because XCB may already hold events it has
        // read and the descriptor would not signal those. The short timeout lets the loop look at
        // the deadline again.
        poll(&p, 1, 20);
    }
    return false;
}

bool XDisplay::Settle(xcb_window_t window, std::chrono::steady_clock::duration limit) {
    if (!connection_ || !window) return false;
    const auto until = std::chrono::steady_clock::now() + limit;
    // Both pings share one deadline, so the limit covers the two together. The second is sent only
    // after the first was answered.
    return ping(window, until) && ping(window, until);
}

std::pair<xcb_keycode_t, bool> XDisplay::code(uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_keycode_t first = setup->min_keycode;
    // The range includes both ends: keycodes 8 to 255 make 248, which still fits the byte.
    const uint8_t count = uint8_t(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
    // Keycode 0 can stand for "not found" because X keycodes start at 8.
    std::pair<xcb_keycode_t, bool> found{0, false};
    if (!r) return found;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
    const int per = r->keysyms_per_keycode;
    // The table has one row of `per` symbols for each keycode; column 0 is the plain key and
    // column 1 the shifted one. With first 8 and per 4, a match at index 121 is k 30, level 1:
    // keycode 38 with shift. The first match ends both loops.
    for (int k = 0; k < count && !found.first; ++k)
        for (int level = 0; level < std::min(per, 2) && !found.first; ++level)
            if (syms[k * per + level] == keysym) found = {xcb_keycode_t(first + k), level == 1};
    std::free(r);
    return found;
}

void XDisplay::send(xcb_window_t window, bool button, uint8_t detail, uint16_t state,
                    std::pair<int16_t, int16_t> at) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root, at.first, at.second),
        nullptr);
    // The event carries the point relative to the root too; if the translation fails, the window's
    // own coordinates stand in.
    std::pair<int16_t, int16_t> onRoot = r ? std::pair(r->dst_x, r->dst_y) : at;
    std::free(r);
    // A key event and a button event have the same layout.
    const uint8_t press = button ? XCB_BUTTON_PRESS : XCB_KEY_PRESS;
    const uint8_t release = button ? XCB_BUTTON_RELEASE : XCB_KEY_RELEASE;
    // The press must go out before the release. For button 3 the press carries the state passed
    // in, and the release carries XCB_BUTTON_MASK_1 << 2, which is button 3's mask.
    for (uint8_t type : {press, release}) {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = detail;
        event.time = XCB_CURRENT_TIME;
        event.root = root;
        event.event = window;
        event.child = XCB_NONE;
        event.root_x = onRoot.first;
        event.root_y = onRoot.second;
        event.event_x = at.first;
        event.event_y = at.second;
        event.same_screen = 1;
        // A released button is held until then.
        event.state =
            button && type == release ? uint16_t(XCB_BUTTON_MASK_1 << (detail - 1)) : state;
        // The event reaches the clients that selected this mask on the window itself; as
        // propagation is off, it is not passed on to the window's ancestors.
        const uint32_t mask = type == XCB_KEY_PRESS      ? XCB_EVENT_MASK_KEY_PRESS
                              : type == XCB_KEY_RELEASE  ? XCB_EVENT_MASK_KEY_RELEASE
                              : type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS
                                                         : XCB_EVENT_MASK_BUTTON_RELEASE;
        xcb_send_event(connection_, 0, window, mask, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection_);
}

void XDisplay::Key(xcb_window_t window, const std::string& key) {
    // The numbers are X keysyms, which code() then looks up in the server's keyboard mapping.
    static const std::pair<const char*, uint32_t> kNames[] = {
        {"Return", 0xff0d}, {"Escape", 0xff1b}, {"Tab", 0xff09},  {"BackSpace", 0xff08},
        {"Up", 0xff52},     {"Down", 0xff54},   {"Left", 0xff51}, {"Right", 0xff53},
        {"space", 0x20},    {"Home", 0xff50},   {"End", 0xff57},  {"Delete", 0xffff}};
    uint16_t state = 0;
    std::string rest = key;
    // Each prefix is tried once and in this order, so modifiers are written alt, ctrl, shift:
    // "ctrl+shift+Tab" leaves "Tab".
    for (auto [prefix, mask] : {std::pair<const char*, uint16_t>{"alt+", XCB_MOD_MASK_1},
                                {"ctrl+", XCB_MOD_MASK_CONTROL},
                                {"shift+", XCB_MOD_MASK_SHIFT}})
        if (rest.rfind(prefix, 0) == 0) {
            state |= mask;
            rest = rest.substr(std::strlen(prefix));
        }
    // For printable Latin-1 characters the keysym equals the character code, so "a" is 0x61.
    uint32_t keysym = rest.size() == 1 ? uint32_t(static_cast<unsigned char>(rest[0])) : 0;
    for (auto [name, sym] : kNames)
        if (rest == name) keysym = sym;
    // Function keys are numbered in sequence from F1: "F5" gives 0xffbe + 4 = 0xffc2. The length
    // test leaves a lone "F" as the letter.
    if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1])))
        keysym = 0xffbe + uint32_t(std::atoi(rest.c_str() + 1) - 1);
    auto [keycode, shifted] = code(keysym);
    // A symbol that no key produces is passed over without any event.
    if (!keycode) return;
    // Shift is added when the symbol sits on the shifted level, so "A" needs no "shift+" from the
    // caller.
    send(window, false, keycode, uint16_t(state | (shifted ? XCB_MOD_MASK_SHIFT : 0)));
}

// Works byte by byte, each one a full press and release with its own shift: "Ab" sends the first
// with shift and the second without.
void XDisplay::Type(xcb_window_t window, const std::string& text) {
    for (char c : text)
        Key(window, std::string(1, c));
}

void XDisplay::Click(xcb_window_t window, int16_t x, int16_t y, uint8_t button) {
    send(window, true, button, 0, {x, y});
}

} // namespace endingtest
