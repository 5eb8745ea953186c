/*
 * Lets tests act on forms as a user would and read back what is shown. Most input passes through
 * mouse and key, which let pending layouts settle and then send Qt events straight to the
 * control's widget. WindowClick instead enters at the top-level window and TypedKey at the window
 * system where it can, so that Qt's own routing takes part. Handlers run by an event may destroy
 * the widget, which is why those paths hold it in a QPointer and look again. Post, WhenShown and
 * Wait let steps run from the event loop, and the remaining functions read captions, pictures and
 * window-manager state.
 */
#include "ui/testing.h"

#include "ui/app.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/ui_private.h"
#include "ui/xwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <optional>

// The window system's key path (QtGui's, the one its own test library uses).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);

namespace ui::test {

namespace {

// The widget that receives the control's input (its focus proxy when it has one).
QWidget* target(Control& c) {
    // A container answers with its client widget, any other control with its own. Focus proxies
    // are followed by keyTarget, not here, so mouse input ignores them.
    QWidget* w = detail::WidgetOf(c);
    if (auto* k = dynamic_cast<Container*>(&c)) w = detail::ClientOf(*k);
    return w;
}

QWidget* keyTarget(Control& c) {
    QWidget* w = target(c);
    if (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

Qt::KeyboardModifiers modsOf(int16_t shift) {
    Qt::KeyboardModifiers m;
    if (shift & vbShiftMask) m |= Qt::ShiftModifier;
    if (shift & vbCtrlMask) m |= Qt::ControlModifier;
    if (shift & vbAltMask) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton qtButton(int16_t b) {
    // Any value but right and middle counts as left, 0 included; mouse therefore tests for 0
    // itself when the pointer moves.
    return b == vbRightButton    ? Qt::RightButton
           : b == vbMiddleButton ? Qt::MiddleButton
                                 : Qt::LeftButton;
}

// Twips to fractional pixels.
QPointF pixelOf(float x, float y) {
    // At 15 twips to the pixel, 150 becomes 10.0 and 160 about 10.67. The fraction is kept, as
    // mouse passes the exact point along beside the whole pixel.
    return QPointF(x / Screen().TwipsPerPixelX(), y / Screen().TwipsPerPixelY());
}

QPointF middle(Control& c) {
    QWidget* w = target(c);
    return w ? QPointF(w->rect().center()) : QPointF();
}

// The deepest child under the point, which Qt would give the event to.
QWidget* receiverAt(QWidget* w, QPoint& pos) {
    QWidget* child = w->childAt(pos);
    // A child is taken only when it belongs to the same control, such as the viewport of a list.
    // Over a nested control the event stays with w. When a child is taken, pos is rewritten into
    // its coordinates.
    if (child && detail::ControlOf(child) == detail::ControlOf(w)) {
        pos = child->mapFrom(w, pos);
        return child;
    }
    return w;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint global,
               std::optional<QPointF> exact = std::nullopt) {
    QMouseEvent e(type, QPointF(pos), QPointF(global), button, buttons, mods);
    // The event is made from whole pixels, so the exact point is registered beside it for the time
    // of delivery. It is cleared afterwards because the event lives on this stack frame only.
    detail::SetExactPosition(&e, exact);
    QApplication::sendEvent(w, &e);
    detail::SetExactPosition(nullptr, std::nullopt);
}

// A user acts on what is laid out: the posted events (layouts) go first, and a list lays
// out its items. Timers and posted test steps are left for the event loop.
void settle(QPointer<QWidget>& w) {
    // Running posted events can delete the widget, so the pointer comes in by reference and
    // callers test it again afterwards.
    QCoreApplication::sendPostedEvents();
    if (!w) return;
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) view->doItemsLayout();
}

void mouse(Control& c, QEvent::Type type, int16_t button, int16_t shift, QPointF exact) {
    QPointer<QWidget> w = target(c);
    if (!w) return;
    settle(w);
    // What was posted may have closed the window for good (a handler of the press did).
    if (!w) return;
    // Floor rather than a cast, which rounds towards zero: -0.5 belongs to pixel -1, not to pixel
    // 0.
    QPoint pos(int(std::floor(exact.x())), int(std::floor(exact.y())));
    // Taken before receiverAt, which may change pos into a child's coordinates.
    QPoint global = w->mapToGlobal(pos);
    QWidget* r = receiverAt(w, pos);
    // As Qt reports it, a move has no button of its own but lists those held, a press lists its
    // button as held, and a release no longer does.
    Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : qtButton(button);
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                            : type == QEvent::MouseMove
                                ? Qt::MouseButtons(button ? qtButton(button) : Qt::NoButton)
                                : Qt::MouseButtons(qtButton(button));
    // By now pos is in the receiver's pixels, while exact is still in those of the control's
    // target widget.
    sendMouse(r, type, pos, b, held, modsOf(shift), global, exact);
}

void key(Control& c, QEvent::Type type, int qtKey, int16_t shift, const QString& text) {
    // The key goes to this control whether it has the focus or not; KeyboardKey and TypedKey
    // follow the focus instead.
    QPointer<QWidget> w = keyTarget(c);
    if (!w) return;
    settle(w);
    if (!w) return;
    QKeyEvent e(type, qtKey, modsOf(shift), text);
    QApplication::sendEvent(w, &e);
}

// Qt's own sequence for a double click: the second press arrives as MouseButtonDblClick, and each
// of the two has its release.
void dblClick(Control& c, QPointF m) {
    mouse(c, QEvent::MouseButtonPress, vbLeftButton, 0, m);
    mouse(c, QEvent::MouseButtonRelease, vbLeftButton, 0, m);
    mouse(c, QEvent::MouseButtonDblClick, vbLeftButton, 0, m);
    mouse(c, QEvent::MouseButtonRelease, vbLeftButton, 0, m);
}

} // namespace

void Click(Control& c) {
    QPointF m = middle(c);
    mouse(c, QEvent::MouseButtonPress, vbLeftButton, 0, m);
    mouse(c, QEvent::MouseButtonRelease, vbLeftButton, 0, m);
}

void ClickAt(Control& c, float x, float y, int16_t button, int16_t shift) {
    QPointF p = pixelOf(x, y);
    mouse(c, QEvent::MouseButtonPress, button, shift, p);
    mouse(c, QEvent::MouseButtonRelease, button, shift, p);
}

namespace {
// How long the window system may take to hand on the focus or a key: long on a busy machine,
// and only waited out when something goes wrong.
constexpr qint64 kArrival = 5000;

// Whether a click at the middle of w, given to its window, reaches w: a window just shown
// (a frame's child) may still be laid out under another widget. Runs the events until it
// does, for a while at most.
bool waitUntilUnderTheMouse(QPointer<QWidget>& w) {
    QElapsedTimer t;
    t.start();
    for (;;) {
        // Tested on each turn, as the events run below may delete the widget.
        if (!w) return false;
        QWidget* top = w->window();
        QWidget* at = top->childAt(w->mapTo(top, w->rect().center()));
        // A hit on something inside the widget, such as a viewport, counts as a hit on it.
        if (at == w || (at && w->isAncestorOf(at))) return true;
        if (t.elapsed() >= kArrival) {
            qWarning("WindowClick: %s is under the mouse, not %s",
                     at ? at->metaObject()->className() : "nothing", w->metaObject()->className());
            return false;
        }
        // Events get up to 20 ms, then a short sleep leaves the processor to the window system and
        // other processes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}
} // namespace

void WindowClick(Control& c, int16_t button) {
    QPointer<QWidget> w = target(c);
    if (!w) return;
    settle(w);
    // The window handle is null until the native window has been created, and without one there is
    // nothing to send to.
    if (!w || !w->window()->windowHandle()) return;
    // A timeout is only warned about: if the widget still exists the click is sent anyway and goes
    // to whatever lies at that point.
    waitUntilUnderTheMouse(w);
    if (!w || !w->window()->windowHandle()) return;
    QWindow* window = w->window()->windowHandle();
    // The place in the window from the widgets alone: the window system's late reports on
    // where the window went reach the window before its widgets.
    const QPointF local = w->mapTo(w->window(), w->rect().center());
    const QPoint global = w->mapToGlobal(w->rect().center());
    const Qt::MouseButton b = qtButton(button);
    // Sent to the window rather than the widget, so that Qt itself finds the receiver under the
    // point, a step that Click leaves out.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, local, local, QPointF(global), b,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(window, &e);
    }
}

void DblClick(Control& c) {
    dblClick(c, middle(c));
}

void DblClickAt(Control& c, float x, float y) {
    dblClick(c, pixelOf(x, y));
}

void MouseDown(Control& c, int16_t button, int16_t shift, float x, float y) {
    mouse(c, QEvent::MouseButtonPress, button, shift, pixelOf(x, y));
}
void MouseMove(Control& c, int16_t button, int16_t shift, float x, float y) {
    mouse(c, QEvent::MouseMove, button, shift, pixelOf(x, y));
}
void MouseUp(Control& c, int16_t button, int16_t shift, float x, float y) {
    mouse(c, QEvent::MouseButtonRelease, button, shift, pixelOf(x, y));
}

void KeyDown(Control& c, int16_t keyCode, int16_t shift) {
    // With empty text the control sees a key but no character; KeyPress and Type send both.
    key(c, QEvent::KeyPress, detail::QtKeyOf(keyCode), shift, QString());
}

void KeyUp(Control& c, int16_t keyCode, int16_t shift) {
    key(c, QEvent::KeyRelease, detail::QtKeyOf(keyCode), shift, QString());
}

namespace {
void typeCharacter(Control& c, const std::string& character, int16_t shift) {
    // A character of several UTF-8 bytes has no single code and counts as 0 here, so it is
    // identified by its text alone.
    int16_t keyAscii =
        character.size() == 1 ? int16_t(static_cast<unsigned char>(character[0])) : 0;
    QString text = keyAscii == 13 ? QString("\r") : detail::ToQt(character);
    // Qt names a letter key by its capital: "a" and "A" both give key 65 and differ in text and
    // Shift. The control codes 13, 8, 27 and 9 have keys of their own.
    int qtKey = keyAscii == 13   ? Qt::Key_Return
                : keyAscii == 8  ? Qt::Key_Backspace
                : keyAscii == 27 ? Qt::Key_Escape
                : keyAscii == 9  ? Qt::Key_Tab
                : text.isEmpty() ? 0
                                 : int(text.at(0).toUpper().unicode());
    // A capital implies Shift, as on a keyboard, even when the caller did not pass it.
    if (keyAscii >= 'A' && keyAscii <= 'Z') shift |= vbShiftMask;
    key(c, QEvent::KeyPress, qtKey, shift, text);
    key(c, QEvent::KeyRelease, qtKey, shift, text);
}
} // namespace

void KeyPress(Control& c, int16_t keyAscii, int16_t shift) {
    typeCharacter(c, std::string(1, char(keyAscii)), shift);
}

void Type(Control& c, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        // One step takes a whole character, so a two-byte "é" is typed once. The minimum of 1
        // keeps the loop moving should the length come back as 0.
        size_t len = std::max<size_t>(1, kernel::Utf8CharLength(text, i));
        typeCharacter(c, text.substr(i, len), 0);
        i += len;
    }
}

void PressKey(Control& c, int16_t keyCode, int16_t shift) {
    // Return and Escape carry their control character as from a real keyboard; other keys are sent
    // without text.
    QString text = keyCode == vbKeyReturn   ? QString("\r")
                   : keyCode == vbKeyEscape ? QString(QChar(27))
                                            : QString();
    key(c, QEvent::KeyPress, detail::QtKeyOf(keyCode), shift, text);
    key(c, QEvent::KeyRelease, detail::QtKeyOf(keyCode), shift, text);
}

void KeyboardKey(Form& form, int16_t keyCode) {
    // Focus changes still under way are finished first, since the receiver is picked from the
    // focus widget, then the active window, then the form's window.
    QApplication::processEvents();
    QPointer<QWidget> to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    if (!to) to = detail::WidgetOf(form)->window();
    const QString text = keyCode == vbKeyReturn   ? QString("\r")
                         : keyCode == vbKeyEscape ? QString(QChar(27))
                                                  : QString();
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, detail::QtKeyOf(keyCode), Qt::NoModifier, text);
        // Checked for press and release separately: the press may close the window, as Return on a
        // default button does.
        if (to) QApplication::sendEvent(to, &e);
    }
}

void TypedKey(int16_t keyCode, int16_t shift) {
    QApplication::processEvents();
    const int key = detail::QtKeyOf(keyCode);
    const Qt::KeyboardModifiers mods = modsOf(shift);
    // The key's release, once Qt has handed it on (the window system's events come in their
    // own time).
    struct ReleaseSeen : QObject {
        explicit ReleaseSeen(int k) : key(k) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // Only events from the window system are spontaneous, so keys sent by the program
            // itself do not count as the release awaited here.
            if (e->type() != QEvent::KeyRelease || !e->spontaneous()) return false;
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Shift and Tab come as Backtab.
            if (k == key || (key == Qt::Key_Tab && k == Qt::Key_Backtab)) seen = true;
            // The filter only watches; the key goes on to its receiver.
            return false;
        }
        int key;
        bool seen = false;
    } release(key);
    if (detail::OnX11()) {
        // The keyboard types into the window the manager has given the focus: the one with
        // the focused widget, once the manager has made it so (slow on a busy machine).
        // A manager that passed over the window's request for the focus (it keeps it from a
        // window that asks while the user types elsewhere) is asked again, as a user clicks.
        QPointer<QWidget> focus = QApplication::focusWidget();
        QWindow* want = focus ? focus->window()->windowHandle() : nullptr;
        QElapsedTimer t;
        t.start();
        // Both views have to agree, Qt's idea of the focus window and the server's, because the
        // typed key goes where the server's focus is.
        auto focused = [&] {
            return QGuiApplication::focusWindow() == want && detail::HasServerFocus(want);
        };
        // Ends early when the focus widget is destroyed, and otherwise asks for the focus again
        // every 500 ms until the time is up.
        for (qint64 asked = 0; want && focus && !focused() && t.elapsed() < kArrival;) {
            if (t.elapsed() - asked >= 500) {
                asked = t.elapsed();
                detail::Activate(focus->window());
            }
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // Running out of time is reported but does not stop the key from being typed.
        if (want && !focused())
            qWarning("TypedKey: the window manager gave no focus to \"%s\" in %lld ms",
                     qPrintable(want->title()), static_cast<long long>(kArrival));
    }
    // In place before the key is typed, so that a quick release cannot slip past. On the
    // application object it sees the events of every receiver in this thread.
    qApp->installEventFilter(&release);
    // True means that the server types the key, and the result arrives later as ordinary events.
    // On false the key is fed into Qt by hand further down.
    if (detail::TypeOnServer(key, mods)) {
        QElapsedTimer t;
        t.start();
        while (!release.seen && t.elapsed() < kArrival)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!release.seen) {
            QWindow* at = QGuiApplication::focusWindow();
            qWarning("TypedKey: key %d did not come back from the server in %lld ms (focus: %s)",
                     key, static_cast<long long>(kArrival), at ? qPrintable(at->title()) : "none");
        }
        qApp->removeEventFilter(&release);
        QApplication::processEvents();
        return;
    }
    qApp->removeEventFilter(&release);
    // Without the server the key goes to the window Qt holds as focused, and with none there is
    // nothing to type into.
    QWindow* to = QGuiApplication::focusWindow();
    if (!to) return;
    // No keyboard layout is involved on this path, so the text a key would produce is made up
    // here.
    QString text = keyCode == vbKeyReturn   ? QString("\r")
                   : keyCode == vbKeyEscape ? QString(QChar(27))
                   : keyCode == vbKeyTab    ? QString("\t")
                   : keyCode == vbKeySpace  ? QString(" ")
                                            : QString();
    // Letter and digit codes double as character codes, letters as capitals. The A key gives "a",
    // with Shift "A", and with Ctrl or Alt no text at all.
    if ((keyCode >= vbKeyA && keyCode <= vbKeyZ) || (keyCode >= vbKey0 && keyCode <= vbKey9))
        text = QString(QChar(keyCode));
    if (keyCode >= vbKeyA && keyCode <= vbKeyZ && !(mods & Qt::ShiftModifier))
        text = text.toLower();
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) text.clear();
    // The press can delete the window, and the release is then dropped.
    QPointer<QWindow> alive = to;
    qt_handleKeyEvent(to, QEvent::KeyPress, key, mods, text);
    if (alive) qt_handleKeyEvent(to, QEvent::KeyRelease, key, mods, text);
    QApplication::processEvents();
}

void PressButton(Control& button, bool byKeyboard) {
    // Comes first because TypedKey sends to whatever has the focus, not to a control it is given.
    button.SetFocus();
    if (byKeyboard)
        TypedKey(vbKeyReturn);
    else
        Click(button);
}

void ChooseItem(ComboBox& combo, int32_t index) {
    auto* w = static_cast<QComboBox*>(detail::WidgetOf(combo));
    // Refuses what a user could not pick: an index outside the list, or any item of a disabled
    // box.
    if (index < 0 || index >= w->count() || !combo.EffectivelyEnabled()) return;
    w->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // raised by hand. It is also raised when the item was already the current one.
    emit w->activated(index);
}

namespace {
// The middle of a list item, in the list's own twips; nullopt when it is not shown.
std::optional<QPointF> itemPoint(ListBox& list, int32_t index) {
    auto* w = static_cast<QListWidget*>(detail::WidgetOf(list));
    // An index outside the list gives a null item and so no point, and the callers then do
    // nothing.
    QListWidgetItem* item = w->item(index);
    if (!item) return std::nullopt;
    QPointer<QWidget> alive = w;
    settle(alive);
    if (!alive) return std::nullopt;
    // Scrolling follows settle, because the item's rectangle is right only once the list is laid
    // out, and a click needs the item in view.
    w->scrollToItem(item);
    // The rectangle is in viewport coordinates. Mapped to the list it is in the widget pixels that
    // mouse expects, and receiverAt finds the viewport again from there.
    return QPointF(w->viewport()->mapTo(w, w->visualItemRect(item).center()));
}
} // namespace

void ClickItem(ListBox& list, int32_t index, int16_t shift) {
    if (auto p = itemPoint(list, index)) {
        mouse(list, QEvent::MouseButtonPress, vbLeftButton, shift, *p);
        mouse(list, QEvent::MouseButtonRelease, vbLeftButton, shift, *p);
    }
}

void DblClickItem(ListBox& list, int32_t index) {
    if (auto p = itemPoint(list, index)) dblClick(list, *p);
}

void DragDrop(Control& source, Control& t) {
    QWidget* tw = target(t);
    QPoint m = tw ? tw->rect().center() : QPoint();
    // The middle is turned into twips because DragDropAt takes twips and converts them back.
    DragDropAt(source, t, detail::TwX(m.x()), detail::TwY(m.y()));
}

void DragDropAt(Control& source, Control& t, float x, float y) {
    QWidget* sw = target(source);
    QWidget* tw = target(t);
    if (!sw || !tw) return;
    QPoint start = sw->rect().center();
    QPoint startGlobal = sw->mapToGlobal(start);
    QPointF exact = pixelOf(x, y);
    QPoint endGlobal =
        tw->mapToGlobal(QPoint(int(std::floor(exact.x())), int(std::floor(exact.y()))));
    // Press, move and release all go to this one widget, as Qt keeps sending to the pressed widget
    // while the button is held. The end point in its coordinates may therefore lie outside it.
    QWidget* r = receiverAt(sw, start);
    sendMouse(r, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, {}, startGlobal);
    QPoint endLocal = r->mapFromGlobal(endGlobal);
    sendMouse(r, QEvent::MouseMove, endLocal, Qt::NoButton, Qt::LeftButton, {}, endGlobal);
    // The drop carries the exact point of the target the test named.
    std::optional<QPointF> drop;
    // Only an automatic drag gets the exact point, which is measured in the target's own pixels;
    // otherwise the release carries the plain position.
    if (source.DragMode() == vbAutomatic) drop = exact;
    sendMouse(r, QEvent::MouseButtonRelease, endLocal, Qt::LeftButton, Qt::NoButton, {}, endGlobal,
              drop);
}

void CloseWindow(Form& form) {
    QWidget* w = detail::WidgetOf(form);
    // The event is delivered directly, so the form's own close handling runs; QWidget::close,
    // which would also hide the window, is not called.
    QCloseEvent e;
    QApplication::sendEvent(w, &e);
}

void Post(std::function<void()> f) {
    // The timer needs qApp as its context, so the application has to exist first.
    StartApp();
    // The step runs at the next turn of whichever event loop is active, so one posted before a
    // modal dialog opens can act on that dialog.
    QTimer::singleShot(0, qApp, std::move(f));
}

void WhenShown(const std::string& formName, std::function<void(Form&)> steps) {
    Post([formName, steps] {
        for (Form* f : Forms())
            if (f->Name() == formName && f->Visible()) {
                // Runs once, for the first visible form of that name, and leaves the loop at once,
                // since the steps may open or close forms.
                steps(*f);
                return;
            }
        // Not shown yet: the same check is posted again for the next turn, with no limit on how
        // often.
        WhenShown(formName, steps);
    });
}

void Wait(int ms) {
    StartApp();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Events keep running during the wait, so timers and repaints go on; the sleep avoids a
        // busy loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
}

// Labels and frames are asked for their caption through their own classes before the widget's type
// is tried. List items are joined by line breaks, and a kind that matches no branch gives empty
// text.
std::string ShownText(const Control& c) {
    QString shown;
    QWidget* w = detail::WidgetOf(c);
    if (dynamic_cast<const Form*>(&c))
        shown = w->windowTitle();
    else if (auto* l = dynamic_cast<const Label*>(&c))
        shown = detail::ToQt(l->Caption()); // drawn by the label itself
    else if (auto* fr = dynamic_cast<const Frame*>(&c))
        shown = detail::ToQt(fr->Caption());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        shown = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        shown = p->toPlainText();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        shown = b->text();
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        shown = cb->currentText();
    else if (auto* list = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < list->count(); ++i)
            shown += (i ? "\n" : "") + list->item(i)->text();
    return shown.toStdString();
}

bool SavePng(const Control& c, const std::string& path) {
    QImage img = detail::Grab(c);
    return !img.isNull() && img.save(QString::fromStdString(path), "PNG");
}

bool SavePng(const Picture& picture, const std::string& path) {
    return !picture.Empty() && detail::ImageOf(picture).save(QString::fromStdString(path), "PNG");
}

bool OnRealDisplay() {
    StartApp();
    return detail::OnX11();
}

std::vector<std::string> StackedTitles() {
    std::vector<std::string> titles;
    if (!OnRealDisplay()) return titles;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The titles keep the order in which the window manager reports its windows. internalWinId is
    // compared because winId would create a native window where there is none yet.
    for (unsigned long id : detail::StackingOrder())
        for (QWidget* w : windows)
            if (w->isVisible() && w->windowHandle() && w->internalWinId() == id)
                titles.push_back(w->windowTitle().toStdString());
    return titles;
}

std::vector<std::string> WindowActions(const Form& form) {
    if (!OnRealDisplay()) return {};
    return detail::AllowedActions(detail::WidgetOf(form)->window());
}

std::vector<std::string> AskedActions(const Form& form) {
    if (!OnRealDisplay()) return {};
    return detail::AskedActions(detail::WidgetOf(form)->window());
}

std::string ActiveTitle() {
    QWidget* w = QApplication::activeWindow();
    return w ? w->windowTitle().toStdString() : std::string();
}

namespace {

// A shown window with the window manager's frame: only the screen holds the frame, once
// the manager has framed the window and given it its size.
QImage framedShot(QWidget* w) {
    std::optional<QMargins> frame;
    // Waits up to 2 seconds in steps of 10 ms until the frame is known and the size shown agrees
    // with the widget's. After that the picture is taken regardless.
    for (int waited = 0; waited < 2000; waited += 10) {
        frame = detail::ShownFrame(w);
        if (frame && detail::ShownSize(w) == w->size()) break;
        Wait(10);
    }
    w->raise();
    Wait(50);
    // With no frame reported the margins are zero and the picture covers the inside alone.
    const QMargins m = frame.value_or(QMargins());
    QRect r = w->geometry().marginsAdded(m);
    QImage shot = w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    // Other windows may lie over it: the inside is the window's own drawing.
    QPainter p(&shot);
    // The inside starts after the frame's left and top margins, so the window's own drawing is
    // placed at that offset.
    p.drawImage(m.left(), m.top(), w->grab().toImage());
    p.end();
    return shot;
}

} // namespace

Picture WindowPicture(const Form& form) {
    Wait(50);
    QWidget* w = detail::WidgetOf(form);
    // A child window of a frame (MDI) has no frame of the window manager's.
    if (!OnRealDisplay() || !w->isVisible() || !w->isWindow())
        return detail::MakePicture(detail::Grab(form));
    return detail::MakePicture(framedShot(w));
}

Picture DialogPicture() {
    Wait(50);
    QWidget* w = QApplication::activeModalWidget();
    // With no modal dialog up, the result is an empty picture.
    if (!w) return {};
    return detail::MakePicture(OnRealDisplay() ? framedShot(w) : w->grab().toImage());
}

Picture ControlPicture(const Control& c) {
    return detail::MakePicture(detail::Grab(c));
}

int32_t PixelColor(const Picture& picture, int32_t x, int32_t y) {
    const QImage& img = detail::ImageOf(picture);
    // A point outside the picture gives -1, and so does any point of an empty one.
    if (!img.valid(x, y)) return -1;
    return detail::FromQColor(img.pixelColor(x, y));
}

namespace {

// The caption as drawn: access-key marks gone, the widest of its lines.
int textWidth(const QFont& font, const std::string& caption) {
    QString t = detail::ToQt(caption);
    // Done before the split, or a carriage return would stay at the end of each line and be
    // measured.
    t.replace("\r\n", "\n");
    QFontMetrics fm(font);
    int widest = 0;
    for (const QString& line : t.split('\n')) {
        QString shown = line;
        // Removes each "&" not followed by another: "&Open" is measured as "Open", and "A && B"
        // keeps one mark as "A & B".
        shown.remove(QRegularExpression("&(?!&)"));
        widest = std::max(widest, fm.horizontalAdvance(shown));
    }
    return widest;
}

} // namespace

// The width in twips that the caption needs, for comparing with the control's own. It is 0 without
// a widget, for a wrapping label, which has no single width, and for kinds not handled here.
float CaptionWidth(const Control& c) {
    QWidget* w = detail::WidgetOf(c);
    if (!w) return 0;
    int px = 0;
    if (auto* label = dynamic_cast<const Label*>(&c)) {
        if (label->WordWrap()) return 0;
        px = textWidth(detail::ToQFont(*c.Font()), label->Caption()) +
             (label->BorderStyle() != 0 ? 4 : 0);
    } else if (auto* frame = dynamic_cast<const Frame*>(&c)) {
        // The title starts 8 pixels in, 2 pixels of space either side of it.
        px = frame->Caption().empty() ? 0 : 8 + 4 + textWidth(w->font(), frame->Caption());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), button->size());
        QString text = button->text();
        QStyle* style = button->style();
        int textPx = textWidth(button->font(), detail::FromQt(text));
        // For check boxes and option buttons the left edge of the contents already takes in the
        // indicator and the gap after it. A plain button has its margin on both sides instead.
        if (qobject_cast<QCheckBox*>(button))
            px =
                style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).left() + textPx;
        else if (qobject_cast<QRadioButton*>(button))
            px = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left() +
                 textPx;
        else
            px = textPx + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    }
    return detail::TwX(px);
}

bool SavePngWithMenu(const Form& form, const Menu& menu, const std::string& path) {
    QWidget* window = detail::WidgetOf(form)->window();
    QMenu* drop = menu.Data().submenu;
    if (!window || !drop) return false;
    QImage picture = window->grab().toImage();
    // Stays at the corner when the menu's host is not a menu bar; otherwise it is the lower left
    // corner of the menu's title, in window coordinates.
    QPoint at(0, 0);
    if (auto* bar = qobject_cast<QMenuBar*>(menu.Data().host))
        at = bar->mapTo(window, bar->actionGeometry(menu.Data().action).bottomLeft());
    // The menu is drawn without being opened, so its style and size, normally settled on showing,
    // are worked out here. What reaches past the window's picture is cut off.
    drop->ensurePolished();
    drop->adjustSize();
    QPainter painter(&picture);
    painter.drawImage(at, drop->grab().toImage());
    painter.end();
    return picture.save(QString::fromStdString(path), "PNG");
}

} // namespace ui::test
