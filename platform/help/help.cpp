#include "help/help.h"

#include "kernel/prompt.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

#ifdef ORVANTA_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace help {
namespace {

QPointer<QTextBrowser> g_browser;

QTextBrowser* browser() {
    if (!g_browser) {
        g_browser = new QTextBrowser;
        g_browser->setAttribute(Qt::WA_DeleteOnClose, false);
        g_browser->setOpenExternalLinks(true);
        g_browser->resize(720, 560);
        // Esc closes the help, as it closes the suite's dialogs.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), g_browser);
        esc->setContext(Qt::WindowShortcut);
        QObject::connect(esc, &QShortcut::activated, g_browser, [] { g_browser->close(); });
        QObject::connect(g_browser, &QTextBrowser::sourceChanged, g_browser, [](const QUrl&) {
            QString title = g_browser->documentTitle();
            g_browser->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
        });
    }
    return g_browser;
}

// The window that asks for help: the modal window on top, else the active one. The help
// window belongs to it, so that it stacks above it and, above a modal window, takes input
// while that window keeps the rest of the program waiting.
QWindow* askingWindow() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) w = QApplication::activeWindow();
    if (!w || w == g_browser || !w->isVisible()) return nullptr;
    w = w->window();
    return w->windowHandle();
}

#ifdef ORVANTA_XCB
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

// Whether the X server gives the keyboard to the window (true off X).
bool holdsServerFocus(QWindow* window) {
#ifdef ORVANTA_XCB
    xcb_connection_t* c = connection();
    if (!c) return true;
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool has = r && r->focus == xcb_window_t(window->winId());
    std::free(r);
    return has;
#else
    (void)window;
    return true;
#endif
}

// Waits, within a bound, until Qt has handled the events the X server sent so far: the
// news of a property change on the window comes after them.
void catchUpWithServer(QWindow* window) {
#ifdef ORVANTA_XCB
    xcb_connection_t* c = connection();
    if (!c) return;
    static constexpr char kName[] = "_ORVANTA_HELP_MARK";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    if (!r) return;
    struct Mark : QAbstractNativeEventFilter {
        xcb_window_t window;
        xcb_atom_t atom;
        bool seen = false;
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
            if (type != "xcb_generic_event_t") return false;
            auto* e = static_cast<xcb_generic_event_t*>(message);
            if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->window == window && p->atom == atom) seen = true;
            }
            return false;
        }
    } mark;
    mark.window = xcb_window_t(window->winId());
    mark.atom = r->atom;
    std::free(r);
    qApp->installNativeEventFilter(&mark);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, mark.window, mark.atom, XCB_ATOM_CARDINAL, 32, 0,
                        nullptr);
    xcb_flush(c);
    QElapsedTimer t;
    t.start();
    while (!mark.seen && t.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    qApp->removeNativeEventFilter(&mark);
    xcb_delete_property(c, mark.window, mark.atom);
    xcb_flush(c);
#else
    (void)window;
#endif
}

// Waits, within a bound, until the window system's news of a modal window's arrival has
// been handled. Qt answers a focus change on a window the modal one blocks by asking for
// the modal window's activation: such a request made after the help asked for the keyboard
// would take it back from the help. Once the server gives the modal window the focus, the
// focus changes that led there have been sent, and Qt handles them before the help asks.
void settleFocusOn(QWindow* modal) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000 && modal->isVisible() && !holdsServerFocus(modal))
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (modal->isVisible()) catchUpWithServer(modal);
}

void report(const std::string& text) {
    kernel::MsgBox(text, kernel::vbExclamation); // a path is UTF-8 and shows as written
}

} // namespace

std::string HtmlFileFor(const std::string& helpFile) {
    auto slash = helpFile.rfind('/');
    std::string folder = slash == std::string::npos ? "." : helpFile.substr(0, slash);
    std::string name = slash == std::string::npos ? helpFile : helpFile.substr(slash + 1);
    auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return folder + "/help/" + name + ".html";
}

bool WinHelp(const std::string& helpFile, int32_t command, int32_t data) {
    if (command == HELP_QUIT) {
        if (g_browser) g_browser->close();
        return true;
    }
    if (command != HELP_CONTENTS && command != HELP_CONTEXT) return false;
    std::string html = HtmlFileFor(helpFile);
    if (!QFileInfo(QString::fromStdString(html)).isFile()) {
        report("The help file \"" + html + "\" cannot be found.");
        return false;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        report("Help cannot be shown: the program has no window system.");
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(html));
    if (command == HELP_CONTEXT) url.setFragment(QString::number(data));
    QTextBrowser* b = browser();
    b->setSource(url);
    if (command == HELP_CONTENTS) b->verticalScrollBar()->setValue(0);
    b->winId();
    QWindow* over = askingWindow();
    if (over && over->modality() != Qt::NonModal) settleFocusOn(over);
    if (QWindow* own = b->windowHandle(); own && own->transientParent() != over) {
        // A shown window takes its new owner (and with it what a modal window lets
        // through) when it is mapped again. An owned help window is a dialog of its owner:
        // only so does an X window manager learn the owner and keep the help above it, where
        // it would keep a modal window without minimise button (read as the whole program's)
        // above every plain window of the program.
        if (b->isVisible()) b->hide();
        const Qt::WindowFlags kind = over ? Qt::Dialog : Qt::Window;
        if ((b->windowFlags() & Qt::WindowType_Mask) != kind) {
            b->setWindowFlags(kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
            b->winId();
            own = b->windowHandle();
        }
        own->setTransientParent(over);
    }
    b->show();
    b->raise();
    b->activateWindow();
    return true;
}

bool HelpWindowVisible() {
    return g_browser && g_browser->isVisible();
}

int HelpWindowScroll() {
    return g_browser ? g_browser->verticalScrollBar()->value() : 0;
}

std::string HelpWindowTitle() {
    return g_browser ? g_browser->windowTitle().toStdString() : std::string();
}

std::string HelpWindowSelection() {
    return g_browser ? g_browser->textCursor().selectedText().toStdString() : std::string();
}

std::string HelpWindowLocation() {
    if (!g_browser) return "";
    QUrl u = g_browser->source();
    std::string s = u.toLocalFile().toStdString();
    if (u.hasFragment()) s += "#" + u.fragment().toStdString();
    return s;
}

} // namespace help
