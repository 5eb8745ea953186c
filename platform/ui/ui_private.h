// For the platform libraries only (grid, tree, dialogs, picture, com ...): the Qt side of
// the window layer. Not for program code.
//
//   QWidget* w = ui::detail::WidgetOf(control);      // the control's widget
//   QWidget* c = ui::detail::ClientOf(container);    // where its children's widgets go
//   ui::detail::Bind(widget, control);               // a widget of your own control
//
// A control of another library derives from ui::Control (or ui::Container), makes its widget
// in its constructor with ClientOf(*GetContainer()) as parent, and calls SetWidget(*this, w):
// the layer then positions it, shows it, applies font/colours and routes its mouse, key and
// focus events to the control's events.
#pragma once

#include "ui/control.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/picture.h"

#include "kernel/textcode.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui::detail {

struct Peer {
    QPointer<QWidget> widget;    // the control's widget (a form: its top-level window)
    QPointer<QWidget> client;    // containers: the parent of the children's widgets
    bool clickOnRelease = false; // the layer raises Click for a press and release on it
    bool applyColors = true;     // the layer sets the widget's palette from Back/ForeColor
    bool applyFont = true;
    bool dblClick = false;                // the layer raises DblClick for a double click on it
    bool wantsReturn = false;             // Enter goes to the control, not to the default button
    bool isButton = false;                // Enter on it clicks it
    std::vector<QPointer<QObject>> bound; // the widgets whose events are the control's
    // Widget pixels to the control's own scale (default: twips).
    std::function<QPointF(QPointF)> toScale;
};

// A widget of the layer's own drawing: it keeps the mouse and key events it gets, so they
// do not reach the control of the container around it as well.
class OwnWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// A menu's Qt side.
struct MenuData {
    QAction* action = nullptr;
    QMenu* submenu = nullptr; // made when the first item is added
    QWidget* host = nullptr;  // the menu bar or parent submenu holding the action
};

struct PictureData {
    QImage image;
};

// The widget of a control (nullptr for a control without one, e.g. a timer).
QWidget* WidgetOf(const Control& control);
// Where the widgets of a container's children go.
QWidget* ClientOf(const Container& container);
// Gives a control its widget (the layer takes ownership) and applies the stored properties.
void SetWidget(Control& control, QWidget* widget, bool clickOnRelease = false);
// Routes the events of a widget (or a part of one, such as a viewport) to a control.
void Bind(QWidget* widget, Control& control);
// The window a window opened now without an owner belongs to: the modal form on top, else
// the active window (nullptr when there is none).
QWidget* OwnerWindow();
// Makes a window the active one at once.
void Activate(QWidget* window);
// The control a widget (or its nearest bound ancestor) belongs to.
Control* ControlOf(const QObject* widget);

// The widget style of the layer's controls: the Windows metrics of check boxes and option
// buttons (box side and the gap to the caption, in pixels).
constexpr int kIndicator = 13, kIndicatorSpacing = 4;
QStyle* NewWindowsMetricsStyle();
// The width (pixels) a window needs to show its whole title in its title bar.
int TitleWidth(const QString& title);

// Units and conversions at the Qt boundary. A text shows as written in either encoding
// (see kernel::ShownText); what the user enters comes back in the encoding asked for.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text, kernel::Encoding encoding = kernel::Encoding::Utf8);
// Pixels from twips (rounded) and back, along x and y.
int PxX(float twips);
int PxY(float twips);
float TwX(double pixels);
float TwY(double pixels);
QColor ToQColor(int32_t color);
int32_t FromQColor(const QColor& color);
QFont ToQFont(const Font& font);
// DrawStyle to a pen style.
Qt::PenStyle PenStyleOf(int16_t drawStyle);
// The sunken two-pixel border of BorderStyle 1.
void DrawSunkenBorder(QPainter& p, const QRect& r);

// Picture <-> QImage.
const QImage& ImageOf(const Picture& picture);
Picture MakePicture(const QImage& image);
// The control or form as it is drawn now (a form: its client area).
QImage Grab(const Control& control);

// Event dispatch: while a scope is open (a handler runs), destroying controls waits for
// the event loop.
class DispatchScope {
public:
    explicit DispatchScope(Control* control);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};
bool InDispatch();
// Destroys an unloaded control now, or, when a handler runs, once none does.
void Discard(std::unique_ptr<Control> control);
// Keeps an object until no handler runs (nor, for a form, its modal loop).
void Defer(std::shared_ptr<void> object, const Control* control);
// Has the waiting objects go from the event loop, if nothing holds them back.
void PostFlush();
// The loaded-forms list became empty.
void NoFormsLeft();
Qt::CursorShape CursorOf(int16_t pointer);
// Runs f once the event loop is back at its top (after the current events are handled).
void Later(std::function<void()> f);
// Whether End was called.
bool Ending();
// Whether the process is exiting (End, or main returned): windows are left to the system,
// whose platform may already be gone while the statics holding forms are destroyed.
bool Exiting();

// A modal loop of the layer (a form shown modally, a box, a common dialog) runs while a
// scope is open: the stack below it waits for the loop to return, so a program ended then
// ends without unwinding it.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
bool InModalLoop();
// The boxes and dialogs still running over a window that goes: a box lives on the stack of
// the handler that opened it, so the window must not destroy it as its child. Each is taken
// off the window and closed unanswered.
void ReleaseDialogs(QWidget* window);

// The control under a point of the screen (near: a control whose window is tried first).
Control* ControlAt(QPoint global, Control* near);

// A test's mouse event may carry its exact position (fractional pixels of the control's own
// area), so that handlers get the twips the test gave rather than whole pixels.
void SetExactPosition(const QEvent* e, std::optional<QPointF> local);
std::optional<QPointF> ExactPosition(const QEvent* e);

// Keyboard and mouse translation.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
int16_t ButtonOf(Qt::MouseButtons buttons);
int16_t KeyCodeOf(int qtKey);
int QtKeyOf(int16_t keyCode);

// Fires the common events of a control as the layer does for its own widgets; other
// libraries' controls whose widgets emit signals call these.
void FireClick(Control& control);
void FireDblClick(Control& control);

struct Access {
    static void SetIndex(Control& c, int16_t index) { c.index_ = index; }
    static void SetVisibleFlag(Control& c, bool v) { c.visible_ = v; }
    static void SetGeometry(Control& c, float l, float t, float w, float h) {
        c.left_ = l, c.top_ = t, c.width_ = w, c.height_ = h;
    }
    static void AddArray(Form& f, ArrayBase* a);
    static void WindowStateChanged(Form& f, int16_t state);
    // The form's frame or menu bar changed: its window is placed again.
    static void Refit(Form& f);
    static void DetachMDI(Form& f);
    static void RemoveArray(Form& f, ArrayBase* a);
    static Peer* PeerOf(const Control& c) { return c.peer_; }
    static void Apply(Control& c) { c.ApplyAll(); }
    static void SetForm(Control& c, Form* f) { c.form_ = f; }
    static void Orphan(Control& c) { c.container_ = nullptr; }
    // Off its container and form, which may go before it.
    static void Detach(Control& c);
    static void AddControl(Form& f, Control* c);
    static void ForgetControl(Form& f, Control* c);
};

} // namespace ui::detail
