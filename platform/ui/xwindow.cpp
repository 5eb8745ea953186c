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

#ifdef ORVANTA_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace ui::detail {

bool OnX11() {
    static const bool x11 = QGuiApplication::platformName() == "xcb";
    return x11;
}

#ifdef ORVANTA_XCB
namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_window_t root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The 32-bit values of a property of a window (empty when it has none).
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                 xcb_atom_t type) {
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 64), nullptr);
    if (r && r->format == 32) {
        auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        values.assign(v, v + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

// Whether a window manager that keeps to the extended hints runs.
bool windowManagerRuns(xcb_connection_t* c) {
    xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    return !property32(c, root(c), check, XCB_ATOM_WINDOW).empty();
}

} // namespace

std::optional<QMargins> FrameExtents(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c) return std::nullopt;
    if (!windowManagerRuns(c)) return QMargins(); // no manager, no frame
    window->winId();
    auto id = xcb_window_t(window->windowHandle()->winId());
    // The question goes through a stand-in with the window's hints, so that what the manager
    // does to answer it (a configure event of the old size, say) does not reach the window.
    xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root(c), 0, 0,
                      uint16_t(std::max(1, window->width())),
                      uint16_t(std::max(1, window->height())), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const char* name : {"_MOTIF_WM_HINTS", "_NET_WM_WINDOW_TYPE", "WM_NORMAL_HINTS"}) {
        xcb_atom_t a = atom(c, name);
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, a, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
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
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    std::optional<QMargins> answer;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    do {
        std::vector<uint32_t> v = property32(c, probe, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) {
            answer = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
            break;
        }
        QThread::msleep(1);
    } while (std::chrono::steady_clock::now() < until);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answer;
}

void WaitUntilViewable(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    auto id = xcb_window_t(window->windowHandle()->winId());
    xcb_flush(c); // the map request Qt has queued
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    do {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
        bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        if (viewable) return;
        QThread::msleep(1);
    } while (std::chrono::steady_clock::now() < until);
}

std::optional<QMargins> ShownFrame(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return std::nullopt;
    if (!windowManagerRuns(c)) return QMargins();
    std::vector<uint32_t> v = property32(c, xcb_window_t(window->windowHandle()->winId()),
                                         atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (v.size() != 4) return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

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
    for (xcb_atom_t name : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_WM_ICON_NAME)})
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
}

void SetBorderOnly(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    // Motif hints: decorations given, only the border (Qt can ask for a title or nothing).
    const uint32_t hints[5] = {2, 0, 2, 0, 0};
    xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->windowHandle()->winId()),
                        motif, motif, 32, 5, hints);
    xcb_flush(c);
}

void SetSkipTaskbar(QWidget* window, bool skip) {
    xcb_connection_t* c = connection();
    if (!OnX11() || !c || !window->windowHandle()) return;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(window->windowHandle()->winId());
    e.type = atom(c, "_NET_WM_STATE");
    e.data.data32[0] = skip ? 1 : 0; // add, remove
    e.data.data32[1] = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    e.data.data32[3] = 1; // from an application
    xcb_send_event(c, 0, root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

#else

void SetSkipTaskbar(QWidget*, bool) {}
void SetBorderOnly(QWidget*) {}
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

void SetWithoutMinimise(QWidget* window, bool without) {
    if (!OnX11()) return;
    // The toolbar type is what window managers (openbox among them) read as "no minimise
    // and no maximise button"; the dialog or normal type follows it in the list.
    constexpr int kToolbarType = 0x8;
    window->winId();
    QWindow* h = window->windowHandle();
    if (!h) return;
    const int wanted = without ? kToolbarType : 0;
    if (h->property("_q_xcb_wm_window_type").toInt() == wanted) return;
    h->setProperty("_q_xcb_wm_window_type", wanted);
    // The type is read when the platform window is made.
    bool shown = window->isVisible();
    if (shown) window->hide();
    const QRect place = window->geometry();
    h->destroy();
    h->create();
    h->setGeometry(place); // the new platform window starts where the old one was
    if (shown) window->show();
}

} // namespace ui::detail
