// What the window layer asks of an X window manager: the frame a window will get before it
// is shown, window types that drop the minimise and maximise buttons, empty titles.
#include "ui/xwindow.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#ifdef ORVANTA_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#ifdef ORVANTA_XTEST
#include <xcb/xtest.h>
#endif
#endif

namespace ui::detail {

// The platform name is read once and kept for the whole run, so the first call has to come after
// the QGuiApplication has been made.
bool OnX11() {
    static const bool x11 = QGuiApplication::platformName() == "xcb";
    return x11;
}

#ifdef ORVANTA_XCB
namespace {

// Qt's own connection, borrowed and so not closed here. It is null without an application object
// or off X, which is why the callers test it before any request.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Each call is a round trip to the server. The 0 lets the server create a name it does not know
// yet, so XCB_ATOM_NONE means that the request itself failed.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The root of the server's first screen; other screens are not looked at.
xcb_window_t root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit values of a property of a window (empty when it has none).
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                 xcb_atom_t type) {
    std::vector<uint32_t> values;
    // Reads at most 64 values; a longer list is cut there. A property of another type than the one
    // asked for comes back without data, and so gives an empty list too.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 64), nullptr);
    if (r && r->format == 32) {
        auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        // The length is in bytes: 16 bytes are 4 values.
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    // xcb hands each reply over to the caller to free; a null one does no harm here.
    std::free(r);
    return values;
}

// Whether a window manager that keeps to the extended hints runs.
bool windowManagerRuns(xcb_connection_t* c) {
    // A manager that keeps to the hints puts this property on the root window; that it is there is
    // all that is tested.
    xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    return !property32(c, root(c), check, XCB_ATOM_WINDOW).empty();
}

} // namespace

// Makes an unmapped probe window, copies the hints that shape a frame onto it, asks the manager
// for its extents and polls the probe until they appear. This blocks the calling thread for up to
// about a second; after that the result is nullopt.
std::optional<QMargins> FrameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c) return std::nullopt;
    if (!windowManagerRuns(c)) return QMargins(); // no manager, no frame
    // Makes the native window if there is none yet; without it windowHandle() in the next line
    // could be null.
    window->winId();
    auto id = xcb_window_t(window->windowHandle()->winId());
    // The question goes through a stand-in with the window's hints, so that what the manager
    // does to answer it (a configure event of the old size, say) does not reach the window.
    xcb_window_t probe = xcb_generate_id(c);
    // X refuses a window with a width or height of 0, hence the lower limit of 1. The probe is
    // never mapped, so nothing shows on the screen.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root(c), 0, 0,
                      uint16_t(std::max(1, window->width())),
                      uint16_t(std::max(1, window->height())), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // SetDecor writes the first of these, so it has to run before this for its choice to count in
    // the answer.
    for (const char* name : {"_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE", "WM_NORMAL_HINTS"}) {
        xcb_atom_t a = atom(c, name);
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        // A property the window lacks has no type and is skipped, which also keeps a format of 0
        // out of the division. The server wants a count of items, not bytes: Motif hints of 20
        // bytes in format 32 are 20 / (32 / 8) = 5 items.
        if (r && r->type != XCB_ATOM_NONE)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, probe, a, r->type, r->format,
                                uint32_t(xcb_get_property_value_length(r) / (r->format / 8)),
                                xcb_get_property_value(r));
        std::free(r);
    }
    xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    // The manager answers a request on an unmapped window by setting its extents.
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = probe;
    e.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Goes to the root window with the substructure masks, since that is where a window manager
    // listens for requests from clients.
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    std::optional<QMargins> answer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    do {
        std::vector<uint32_t> v = property32(c, probe, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {
            // The property lists left, right, top, bottom, while QMargins takes left, top, right,
            // bottom. So {1, 2, 20, 3} becomes QMargins(1, 20, 2, 3).
            answer = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
            break;
        }
        QThread::msleep(1);
    } while (std::chrono::steady_clock::now() < until);
    // Reached with or without an answer, as nothing returns between making the probe and here; an
    // early return added above would leave the probe on the server.
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answer;
}

// Polls the server for up to about a second and then returns just the same, so a caller cannot
// tell from it whether the window did appear.
void WaitUntilViewable(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    auto id = xcb_window_t(window->windowHandle()->winId());
    xcb_flush(c); // the map request Qt has queued
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    do {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
        // Viewable means that the window and all its ancestors are mapped. Where the manager has
        // put the window into a frame, the frame must therefore be mapped as well. A failed reply
        // counts as not yet.
        bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        if (viewable) return;
        QThread::msleep(1);
    } while (std::chrono::steady_clock::now() < until);
}

// Reads the window's own property once, without asking the manager or waiting. Right after showing
// a window, call WaitUntilViewable first, or the property may not be there yet.
std::optional<QMargins> ShownFrame(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return std::nullopt;
    if (!windowManagerRuns(c)) return QMargins();
    std::vector<uint32_t> v = property32(c, xcb_window_t(window->windowHandle()->winId()),
                                         atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (v.size() != 4) return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Asks the server instead of Qt, whose own record may lag behind. The size is in the server's
// pixels and leaves out the frame.
std::optional<QSize> ShownSize(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return std::nullopt;
    xcb_get_geometry_reply_t* r = xcb_get_geometry_reply(
        c, xcb_get_geometry(c, xcb_window_t(window->windowHandle()->winId())), nullptr);
    std::optional<QSize> size;
    if (r) size = QSize(r->width, r->height);
    std::free(r);
    return size;
}

void SetEmptyTitle(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    auto id = xcb_window_t(window->windowHandle()->winId());
    // Qt names an untitled window after the program; the title stays empty instead.
    for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, name), atom(c, "UTF8_STRING"), 8,
                            0, "");
    // The older pair of names, for managers that do not read the extended ones. Length 0 keeps
    // each property in place but empty, which differs from deleting it.
    for (xcb_atom_t name : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_ICON_NAME)})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
}

void SetDecor(QWidget* window, const WindowDecor& d) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    // Motif hints: functions and decorations given (Qt asks for all functions of a window
    // without buttons, the close among them).
    enum : uint32_t { kFunctions = 1, kDecorations = 2 };
    // Bit 1 of this field would mean all functions, so it is left out here; AskedActions does look
    // for it.
    enum : uint32_t { kFResize = 2, kFMove = 4, kFMinimise = 8, kFMaximise = 16, kFClose = 32 };
    enum : uint32_t {
        kDBorder = 2,
        kDResizeH = 4,
        kDTitle = 8,
        kDMenu = 16,
        kDMinimise = 32,
        kDMaximise = 64
    };
    // Moving and a border are given whatever the decor says; the rest is added bit by bit.
    uint32_t functions = kFMove, decorations = kDBorder;
    if (d.resize) functions |= kFResize, decorations |= kDResizeH;
    if (d.minimise) functions |= kFMinimise, decorations |= kDMinimise;
    if (d.maximise) functions |= kFMaximise, decorations |= kDMaximise;
    if (d.close) functions |= kFClose;
    // The close box has no decoration bit of its own, so the window menu is asked for along with
    // the title when the window can be closed.
    if (d.title) decorations |= d.close ? kDTitle | kDMenu : kDTitle;
    // The first value says which of the next two count; the last two, input mode and status, stay
    // 0. A default WindowDecor gives {3, 62, 126, 0, 0}; a title with all else off gives {3, 4,
    // 10, 0, 0}.
    const uint32_t hints[5] = {kFunctions | kDecorations, functions, decorations, 0, 0};
    // The atom serves as both name and type of the property, and AskedActions reads it back that
    // way.
    xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->windowHandle()->winId()),
                        motif, motif, 32, 5, hints);
    xcb_flush(c);
}

std::vector<unsigned long> StackingOrder() {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c) return {};
    xcb_atom_t list = atom(c, "_NET_CLIENT_LIST_STACKING");
    // Not read through property32, whose limit of 64 values would cut a long list of windows and
    // lose the topmost ones.
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(c), list, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    std::vector<unsigned long> order;
    if (r && r->format == 32) {
        auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        order.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return order;
}

std::vector<std::string> AllowedActions(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return {};
    std::vector<std::string> names;
    const std::string prefix = "_NET_WM_ACTION_";
    // The property holds atoms, not text, so each entry costs one more round trip for its name.
    for (uint32_t a : property32(c, xcb_window_t(window->windowHandle()->winId()),
                                 atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM)) {
        xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        if (!r) continue;
        // The name in the reply has no closing zero, so its length has to be passed.
        std::string name(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r)));
        std::free(r);
        // "_NET_WM_ACTION_RESIZE" becomes "RESIZE"; a name without the prefix is dropped.
        if (name.rfind(prefix, 0) == 0) names.push_back(name.substr(prefix.size()));
    }
    return names;
}

std::vector<std::string> AskedActions(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return {};
    xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    std::vector<uint32_t> hints =
        property32(c, xcb_window_t(window->windowHandle()->winId()), motif, motif);
    // Without the flag for functions in the first value, the second one has no meaning.
    if (hints.size() < 2 || !(hints[0] & 1)) return {};
    std::vector<std::string> names;
    // Bit 1 stands for all functions and so yields all four names. Otherwise each bit counts
    // alone: 36, which is move (4) and close (32), gives just "CLOSE".
    for (auto [bit, name] : {std::pair<uint32_t, const char*>{2, "RESIZE"},
                             {8, "MINIMIZE"},
                             {16, "MAXIMIZE"},
                             {32, "CLOSE"}})
        if (hints[1] & (bit | 1)) names.push_back(name);
    return names;
}

// The state of a mapped window belongs to the manager, so the change is asked for by message and
// not written to the property.
void SetSkipTaskbar(QWidget* window, bool skip) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(window->windowHandle()->winId());
    e.type = atom(c, "_NET_WM_STATE");
    e.data.data32[0] = skip ? 1 : 0; // add, remove
    // The second property, data32[2], stays 0: only one state changes.
    e.data.data32[1] = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    e.data.data32[3] = 1; // from an application
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

#ifdef ORVANTA_XTEST
namespace {

// The X key symbol of a Qt key; 0 for keys not listed.
uint32_t keysymOf(int qtKey) {
    // Qt's letter codes are those of the capitals, but keycodeOf looks for the symbol without
    // Shift, so Key_C becomes 'c'. This must come before the next test, whose range holds the
    // letters too.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return uint32_t('a' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) return uint32_t(qtKey);
    // The function keys are numbered in a row in both sets: F5 is 0xffbe + 4 = 0xffc2.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 0xffbeu + uint32_t(qtKey - Qt::Key_F1);
    // Tab and Backtab share a symbol; TypeOnServer adds the Shift that tells them apart.
    static const std::pair<int, uint32_t> keys[] = {
        {Qt::Key_Escape, 0xff1b}, {Qt::Key_Return, 0xff0d},  {Qt::Key_Enter, 0xff8d},
        {Qt::Key_Tab, 0xff09},    {Qt::Key_Backtab, 0xff09}, {Qt::Key_Backspace, 0xff08},
        {Qt::Key_Left, 0xff51},   {Qt::Key_Up, 0xff52},      {Qt::Key_Right, 0xff53},
        {Qt::Key_Down, 0xff54},   {Qt::Key_PageUp, 0xff55},  {Qt::Key_PageDown, 0xff56},
        {Qt::Key_Home, 0xff50},   {Qt::Key_End, 0xff57},     {Qt::Key_Delete, 0xffff},
        {Qt::Key_Insert, 0xff63}, {Qt::Key_Shift, 0xffe1},   {Qt::Key_Control, 0xffe3},
        {Qt::Key_Alt, 0xffe9},
    };
    for (const auto& [qt, sym] : keys)
        if (qt == qtKey) return sym;
    return 0;
}

// The key code that gives the symbol without a modifier; 0 when the keyboard has none.
xcb_keycode_t keycodeOf(xcb_connection_t* c, uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    // With key codes 8 to 255, the count is 248.
    const uint8_t first = setup->min_keycode, count = uint8_t(setup->max_keycode - first + 1);
    xcb_get_keyboard_mapping_reply_t* r =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, count), nullptr);
    xcb_keycode_t code = 0;
    if (r) {
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        const int per = r->keysyms_per_keycode;
        // The table has one row of `per` symbols for each key code, and the first in a row is the
        // one without modifiers. A symbol that needs Shift on this keyboard is therefore not
        // found. The first match ends the search.
        for (int k = 0; k < count && !code; ++k)
            if (per > 0 && syms[k * per] == keysym) code = xcb_keycode_t(first + k);
    }
    std::free(r);
    return code;
}

} // namespace

// A failed reply, or a focus on any other window, gives false; a null window gives true, as off X.
bool HasServerFocus(QWindow* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window) return true;
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool has = r && r->focus == xcb_window_t(window->winId());
    std::free(r);
    return has;
}

// Finds all key codes before it sends the first event, so that a key the keyboard lacks cannot
// leave a modifier pressed.
bool TypeOnServer(int qtKey, Qt::KeyboardModifiers modifiers) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c) return false;
    std::vector<xcb_keycode_t> held;
    for (auto [mod, key] :
         {std::pair{Qt::ShiftModifier, Qt::Key_Shift},
          std::pair{Qt::ControlModifier, Qt::Key_Control}, std::pair{Qt::AltModifier, Qt::Key_Alt}})
        if (modifiers & mod) held.push_back(keycodeOf(c, keysymOf(key)));
    if (qtKey == Qt::Key_Backtab) held.push_back(keycodeOf(c, keysymOf(Qt::Key_Shift)));
    const xcb_keycode_t code = keycodeOf(c, keysymOf(qtKey));
    if (!code || std::find(held.begin(), held.end(), xcb_keycode_t(0)) != held.end()) return false;
    auto fake = [c](uint8_t type, xcb_keycode_t k) {
        xcb_test_fake_input(c, type, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    for (xcb_keycode_t k : held)
        fake(XCB_KEY_PRESS, k);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    // Modifiers go up in the reverse order: for Ctrl+Shift+A, Shift, Ctrl and A go down, then A,
    // Ctrl and Shift come up.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        fake(XCB_KEY_RELEASE, *it);
    // A round trip: the server has handled the keys when it answers.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}
#else
// Without the XTest extension no key is sent, and false tells the caller so.
bool TypeOnServer(int, Qt::KeyboardModifiers) {
    return false;
}
#endif

#else

// Built without xcb, these give the same answers as the functions above do when OnX11() is false.
bool TypeOnServer(int, Qt::KeyboardModifiers) {
    return false;
}
bool HasServerFocus(QWindow*) {
    return true;
}
void SetSkipTaskbar(QWidget*, bool) {}
void SetDecor(QWidget*, const WindowDecor&) {}
std::vector<unsigned long> StackingOrder() {
    return {};
}
std::vector<std::string> AllowedActions(QWidget*) {
    return {};
}
std::vector<std::string> AskedActions(QWidget*) {
    return {};
}
std::optional<QMargins> FrameExtents(QWidget*) {
    return std::nullopt;
}
void SetEmptyTitle(QWidget*) {}
void WaitUntilViewable(QWidget*) {}
std::optional<QMargins> ShownFrame(QWidget*) {
    return std::nullopt;
}
std::optional<QSize> ShownSize(QWidget*) {
    return std::nullopt;
}

#endif

// Qt reads the type only while it makes the platform window, so a change means destroying that
// window and making a new one. The X window id changes with it, and properties written straight to
// the old window, as by SetDecor and SetEmptyTitle, are lost; call those afterwards.
void SetWithoutMinimise(QWidget* window, bool without) {
    if (!OnX11()) return;
    // The toolbar type is what window managers (openbox among them) read as "no minimise
    // and no maximise button"; the dialog or normal type follows it in the list.
    constexpr int kToolbarType = 0x8;
    window->winId();
    QWindow* h = window->windowHandle();
    if (!h) return;
    const int wanted = without ? kToolbarType : 0;
    // A property never set reads as 0, so asking for the buttons on an unchanged window ends here
    // and spares it the remake.
    if (h->property("_q_xcb_wm_window_type").toInt() == wanted) return;
    h->setProperty("_q_xcb_wm_window_type", wanted);
    // The type is read when the platform window is made.
    bool shown = window->isVisible();
    if (shown) window->hide();
    // Taken before destroy(), for the setGeometry call on the new window.
    const QRect place = window->geometry();
    h->destroy();
    h->create();
    h->setGeometry(place); // the new platform window starts where the old one was
    if (shown) window->show();
}

} // namespace ui::detail
