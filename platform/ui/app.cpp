#include "ui/app.h"

#include "kernel/ansi.h"
#include "kernel/clipboard_hook.h"
#include "kernel/file_version.h"
#include "kernel/module.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/textcode.h"
#include "ui/form.h"
#include "ui/ui_private.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <unistd.h>

namespace ui {

namespace {

int g_argc = 1;
char g_arg0[] = "orvanta";
char* g_argvStore[] = {g_arg0, nullptr};
char** g_argv = g_argvStore;
QEventLoop* g_runLoop = nullptr;
bool g_ending = false;
bool g_exiting = false;
bool g_systemEnding = false;
// The forms are being asked to end on the system's request: a second request, under a
// question of theirs, ends the program at once (read in the signal handler).
volatile sig_atomic_t g_askingToEnd = 0;
int g_depth = 0;
int g_modalDepth = 0;
float g_tppX = 15, g_tppY = 15;

// An error that escapes an event handler ends the program after saying so, as the
// Windows run time does, instead of unwinding through the window system.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override {
        try {
            return QApplication::notify(receiver, e);
        } catch (const kernel::RuntimeError& err) {
            fail(err.Number, err.Description);
        } catch (const std::exception& err) {
            fail(0, err.what());
        }
        return false;
    }

private:
    [[noreturn]] static void fail(int32_t number, const std::string& description) {
        g_ending = true;
        ShowRuntimeError(number, description);
        std::exit(1);
    }
};

// A request to end the program (SIGTERM, as a task manager sends) asks the forms as Windows
// does (QueryUnload mode vbAppTaskManager); a form may refuse. A program listens from its
// start, so that the request is heard in the modal windows of its start-up too; a test
// only while Run runs.
int g_termPipe[2] = {-1, -1};
std::unique_ptr<QSocketNotifier> g_termNotifier;
struct sigaction g_previousTerm {};

void onTerm(int) {
    // Asked again while the forms answer the first request (the user has not answered a
    // question about unsaved work): the system insists, and nothing more is written.
    if (g_askingToEnd) _exit(0);
    char c = 1;
    [[maybe_unused]] ssize_t n = write(g_termPipe[1], &c, 1);
}

// Asks every form to unload in the mode of the system's request; false when one refused.
bool unloadAll(int16_t mode) {
    g_systemEnding = true;
    if (mode == vbAppTaskManager) g_askingToEnd = 1;
    bool agreed = true;
    // One form's unloading may destroy another (a window frees the dialogs it owns): each
    // next one is taken from the forms still loaded.
    std::vector<Form*> asked;
    for (;;) {
        Form* next = nullptr;
        for (Form* f : Forms())
            if (std::find(asked.begin(), asked.end(), f) == asked.end()) {
                next = f;
                break;
            }
        if (!next) break;
        asked.push_back(next);
        if (!(agreed = next->Unload(mode))) break;
    }
    g_askingToEnd = 0;
    g_systemEnding = false;
    return agreed;
}

bool inModal() {
    return detail::InModalLoop() || QApplication::activeModalWidget() != nullptr;
}

void askFormsToEnd() {
    char c;
    while (read(g_termPipe[0], &c, 1) > 0) {
    }
    if (!unloadAll(vbAppTaskManager)) return;
    // Every form agreed; a step of the start-up or a box still waiting would go on.
    if (!g_runLoop || inModal()) End();
}

// main returned or exit was called: from here on the statics go, among them forms of the
// programs and, before them, parts of the window system.
void markExiting() {
    g_exiting = true;
}

// False when it listens already (or cannot).
bool listen_for_term() {
    if (g_termNotifier) return false;
    if (g_termPipe[0] < 0 && pipe2(g_termPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        g_termPipe[0] = g_termPipe[1] = -1;
    if (g_termPipe[0] < 0) return false;
    g_termNotifier = std::make_unique<QSocketNotifier>(g_termPipe[0], QSocketNotifier::Read);
    QObject::connect(g_termNotifier.get(), &QSocketNotifier::activated, [] { askFormsToEnd(); });
    struct sigaction sa {};
    sa.sa_handler = onTerm;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, &g_previousTerm);
    return true;
}

void stop_listening_for_term() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_termNotifier.reset();
}

} // namespace

void StartApp(int argc, char** argv) {
    if (QCoreApplication::instance()) return;
    // Without a display (CI, a terminal) windows go off screen rather than failing.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 0 && argv) {
        g_argc = argc;
        g_argv = argv;
        kernel::SetCommandLine(argc, argv);
    }
    // The application object lives as long as the process.
    new Application(g_argc, g_argv);
    // Registered after the platform plugin is loaded, so it runs before the plugin's statics
    // are destroyed at exit.
    std::atexit(markExiting);
    QApplication::setStyle(detail::NewWindowsMetricsStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    // The session ends: each form is asked (QueryUnload mode vbAppWindows) and may refuse.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
        if (!unloadAll(vbAppWindows)) manager.cancel();
    });
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        g_tppX = float(1440.0 / s->logicalDotsPerInchX());
        g_tppY = float(1440.0 / s->logicalDotsPerInchY());
    }
    if (argc > 0 && argv) listen_for_term();
}

int Run() {
    StartApp();
    if (Forms().empty()) return 0;
    bool listening = listen_for_term();
    QEventLoop loop;
    g_runLoop = &loop;
    if (!Forms().empty()) loop.exec();
    g_runLoop = nullptr;
    if (listening) stop_listening_for_term();
    return 0;
}

void ShowRuntimeError(int32_t number, const std::string& description) {
    const std::string text =
        "Run-time error '" + std::to_string(number) + "':\r\n\r\n" + description;
    std::fprintf(stderr, "%s\n", text.c_str());
    kernel::MsgBox(text, kernel::vbCritical, App().Title());
}

bool SystemEnding() {
    return g_systemEnding;
}

void DoEvents() {
    StartApp();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void End() {
    g_ending = true;
    // A box still waiting lives on the stack of the handler that opened it, a child of a
    // window that the static destructors would free under it: without them then (what the
    // program keeps is on disk already).
    const bool modal = inModal();
    g_exiting = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    if (modal) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    std::exit(0);
}

namespace detail {

void NoFormsLeft() {
    if (g_runLoop) g_runLoop->quit();
}

bool Ending() {
    return g_ending;
}

bool Exiting() {
    return g_exiting;
}

ModalScope::ModalScope() {
    ++g_modalDepth;
}
ModalScope::~ModalScope() {
    --g_modalDepth;
}

bool InModalLoop() {
    return g_modalDepth > 0;
}

namespace {

// Objects waiting until no handler runs (and, for a form, until it is no longer modal).
struct Pending {
    std::shared_ptr<void> keep;
    const Form* form;
};
// Never destroyed: what still waits at exit is not torn down after the layer's own lists.
std::vector<Pending>& g_pending = *new std::vector<Pending>;
bool g_flushPosted = false;

void flushPending() {
    g_flushPosted = false;
    if (g_depth > 0) return; // the last handler to return posts it again
    std::vector<Pending> now;
    std::vector<Pending> later;
    for (auto& p : g_pending)
        (p.form && p.form->IsModal() ? later : now).push_back(std::move(p));
    g_pending = std::move(later);
    now.clear();
}

} // namespace

void PostFlush() {
    if (g_pending.empty() || g_flushPosted) return;
    g_flushPosted = true;
    QTimer::singleShot(0, qApp, flushPending);
}

void Defer(std::shared_ptr<void> object, const Control* control) {
    if (!object) return;
    g_pending.push_back({std::move(object), dynamic_cast<const Form*>(control)});
    if (g_depth == 0) PostFlush();
}

DispatchScope::DispatchScope(Control*) {
    ++g_depth;
}
DispatchScope::~DispatchScope() {
    if (--g_depth == 0) PostFlush();
}

bool InDispatch() {
    return g_depth > 0;
}

void Later(std::function<void()> f) {
    QTimer::singleShot(0, qApp, std::move(f));
}

int PxX(float twips) {
    return int(std::lround(twips / g_tppX));
}
int PxY(float twips) {
    return int(std::lround(twips / g_tppY));
}
float TwX(double pixels) {
    return float(pixels * g_tppX);
}
float TwY(double pixels) {
    return float(pixels * g_tppY);
}

QString ToQt(const std::string& text) {
    return QString::fromStdString(kernel::ShownText(text));
}
std::string FromQt(const QString& text, kernel::Encoding encoding) {
    std::string utf8 = text.toStdString();
    return encoding == kernel::Encoding::Utf8 ? utf8 : kernel::Utf8ToAnsi(utf8);
}

} // namespace detail

// App

AppObject::AppObject() {
    // The program's version record supplies the defaults.
    if (auto v = kernel::ProgramVersion()) {
        Major = int16_t(v->Major);
        Minor = int16_t(v->Minor);
        Revision = int16_t(v->Revision);
        LegalCopyright = v->Copyright;
        CompanyName = v->Company;
        FileDescription = v->Description;
        ProductName = v->Title;
        title_ = v->Title;
    }
}

std::string AppObject::Path() const {
    return kernel::ProgramFolder();
}
std::string AppObject::EXEName() const {
    return kernel::ExeName();
}

const std::string& AppObject::Title() const {
    if (title_.empty()) title_ = EXEName();
    return title_;
}

void AppObject::SetTitle(const std::string& title) {
    title_ = title;
}

std::string AppObject::Command() const {
    return command_ ? *command_ : kernel::CommandLine();
}

std::vector<std::string> AppObject::Arguments() const {
    if (!command_) return kernel::CommandArguments();
    if (command_->empty()) return {};
    return {*command_};
}

AppObject& App() {
    static AppObject app;
    return app;
}

// Screen

float ScreenObject::TwipsPerPixelX() const {
    StartApp();
    return g_tppX;
}
float ScreenObject::TwipsPerPixelY() const {
    StartApp();
    return g_tppY;
}

float ScreenObject::Width() const {
    StartApp();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? detail::TwX(s->geometry().width()) : 0;
}

float ScreenObject::Height() const {
    StartApp();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? detail::TwY(s->geometry().height()) : 0;
}

namespace detail {
Qt::CursorShape CursorOf(int16_t pointer);
}

void ScreenObject::SetMousePointer(int16_t pointer) {
    StartApp();
    bool had = pointer_ != vbDefault;
    pointer_ = pointer;
    if (pointer == vbDefault) {
        if (had) QApplication::restoreOverrideCursor();
    } else if (had) {
        QApplication::changeOverrideCursor(QCursor(detail::CursorOf(pointer)));
    } else {
        QApplication::setOverrideCursor(QCursor(detail::CursorOf(pointer)));
    }
}

Form* ScreenObject::ActiveForm() const {
    StartApp();
    QWidget* w = QApplication::activeWindow();
    Control* c = w ? detail::ControlOf(w) : nullptr;
    return c ? c->Parent() : nullptr;
}

ScreenObject& Screen() {
    static ScreenObject screen;
    return screen;
}

// Clipboard

namespace Clipboard {

std::string GetText() {
    StartApp();
    return detail::FromQt(QGuiApplication::clipboard()->text());
}

void SetText(const std::string& text) {
    StartApp();
    QGuiApplication::clipboard()->setText(detail::ToQt(text));
}

void Clear() {
    StartApp();
    QGuiApplication::clipboard()->clear();
}

bool GetFormat(int16_t format) {
    StartApp();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    if (!m) return false;
    if (format == vbCFText) return m->hasText();
    if (format == vbCFBitmap) return m->hasImage();
    return false;
}

bool HasAny() {
    StartApp();
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && !m->formats().isEmpty();
}

namespace {

// The native libraries reach the clipboard through the kernel's hook, installed as soon as
// the window layer is loaded.
class LayerClipboard : public kernel::ClipboardService {
public:
    LayerClipboard() { kernel::SetClipboardHook(this); }
    ~LayerClipboard() override {
        if (kernel::ClipboardHook() == this) kernel::SetClipboardHook(nullptr);
    }
    bool HasText() override { return GetFormat(vbCFText); }
    bool HasAny() override { return Clipboard::HasAny(); }
    void Clear() override { Clipboard::Clear(); }
};

LayerClipboard g_layerClipboard;

} // namespace

} // namespace Clipboard

int64_t StartProgram(const std::string& program, const std::vector<std::string>& args) {
    StartApp();
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(program), list, QString(), &pid)) return 0;
    return pid;
}

} // namespace ui
