#include "ui/form.h"

#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/menu.h"
#include "ui/ui_private.h"
#include "ui/windowsframe.h"
#include "ui/xwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>

namespace ui {

namespace {

// The layer's lists are never destroyed: a form that is a static of a program is destroyed
// at exit, in whatever order the statics go, and still finds them.
std::vector<Form*>& loadedForms() {
    static auto& forms = *new std::vector<Form*>;
    return forms;
}

// Every form object, loaded or not.
std::vector<Form*>& allForms() {
    static auto& forms = *new std::vector<Form*>;
    return forms;
}

QHash<Form*, QList<QEventLoop*>>& modalLoops() {
    static auto& loops = *new QHash<Form*, QList<QEventLoop*>>;
    return loops;
}

// The forms shown modally, the last on top.
std::vector<Form*>& modalStack() {
    static auto& stack = *new std::vector<Form*>;
    return stack;
}

// Whether a form's window has a title bar: as on Windows, a caption or a control box.
bool titled(const Form& f) {
    return f.BorderStyle() != vbBSNone && (f.ControlBox() || !f.Caption().empty());
}

int16_t stateOf(Qt::WindowStates s) {
    if (s & Qt::WindowMinimized) return vbMinimized;
    if (s & Qt::WindowMaximized) return vbMaximized;
    return vbNormal;
}

bool sizable(const Form& f) {
    return f.BorderStyle() == vbSizable || f.BorderStyle() == vbSizableToolWindow;
}

// The frames window managers gave, by kind of window (title bar, resizable).
QHash<int, QMargins>& learntFrames() {
    static auto& frames = *new QHash<int, QMargins>;
    return frames;
}

class FormClient : public detail::OwnWidget {
public:
    FormClient(QWidget* parent, Form* f) : OwnWidget(parent), form(f) {}
    void paintEvent(QPaintEvent*) override {
        if (!form) return;
        QPainter p(this);
        p.fillRect(rect(), detail::ToQColor(form->BackColor()));
        p.end();
        if (form->Loaded() && !detail::Ending()) {
            detail::DispatchScope scope(form);
            form->OnPaint.Fire(form->Index());
        }
    }
    Form* form;
};

} // namespace

namespace detail {

// The Windows frame around the form's client area (none for an MDI child).
WindowsFrame WindowsFrameOf(const Form& f);

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* f) : QWidget(nullptr, Qt::Window), form(f) {
        client = new FormClient(this, f);
    }
    ~FormWindow() override { ReleaseDialogs(this); }

    void layoutChildren() {
        int top = 0;
        if (menuBar && !menuBar->isHidden()) {
            int h = menuBar->sizeHint().height();
            menuBar->setGeometry(0, 0, width(), h);
            top = h;
        }
        if (client) client->setGeometry(0, top, width(), std::max(0, height() - top));
    }

    int menuHeight() const {
        return menuBar && !menuBar->isHidden() ? menuBar->sizeHint().height() : 0;
    }

    // The places asked of the window system lately: its answers may come late and out of
    // order, so only a place that none of them explains is the user's or the manager's.
    static constexpr qint64 kAnswerTime = 3000, kSettleTime = 500; // ms
    void remember(const QRect& outer) {
        const qint64 now = clock().elapsed();
        while (!asked.empty() && now - asked.front().second > kAnswerTime)
            asked.pop_front();
        asked.emplace_back(outer, now);
    }
    bool wasAsked(const QRect& outer) const {
        const qint64 now = clock().elapsed();
        // While the window is being placed, what the manager does is part of the answer.
        if (!asked.empty() && now - asked.back().second <= kSettleTime) return true;
        for (const auto& [rect, when] : asked)
            if (rect == outer && now - when <= kAnswerTime) return true;
        return false;
    }
    static const QElapsedTimer& clock() {
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return timer;
    }

    // What the window system did to the window (a user moved or resized it, the manager
    // maximised it) becomes the form's place.
    void adoptPlace(const QEvent* e) {
        if (!e->spontaneous() || !form || !OnX11() || !isVisible() || sub ||
            (windowState() & Qt::WindowMinimized))
            return;
        QRect outer = geometry().marginsAdded(frame);
        if (wasAsked(outer)) return;
        QRect last = asked.empty() ? QRect() : asked.back().first;
        // What did not change keeps the form's own twips; a new size is the client area the
        // window shows now in the Windows frame.
        const WindowsFrame model = WindowsFrameOf(*form);
        const float modelH = model.Height() + (menuHeight() ? kWindowsMenuBar : 0);
        const float width = TwX(geometry().width()) + model.Width();
        const float height = TwY(geometry().height() - menuHeight()) + modelH;
        Access::SetGeometry(*form, outer.x() == last.x() ? form->Left() : TwX(outer.x()),
                            outer.y() == last.y() ? form->Top() : TwY(outer.y()),
                            outer.width() == last.width() ? form->Width() : width,
                            outer.height() == last.height() ? form->Height() : height);
        remember(outer);
    }

    void moveEvent(QMoveEvent* e) override { adoptPlace(e); }

    void resizeEvent(QResizeEvent* e) override {
        adoptPlace(e);
        layoutChildren();
        if (form && form->Loaded() && !Ending() && isVisible()) {
            DispatchScope scope(form);
            form->OnResize.Fire(form->Index());
        }
    }

    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (Ending() || !form) return;
        if (!form->ControlBox() && !sub) {
            // A window without a control box has no close box of its own; one the window
            // manager draws anyway does what its cancel button does (shown or not), else
            // what Esc does.
            if (Control* cancel = form->CancelButton(); cancel && cancel->EffectivelyEnabled()) {
                FireClick(*cancel);
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            QWidget* to = focus && focus->window() == this ? focus : client;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            QCoreApplication::sendEvent(to, &press);
            QCoreApplication::sendEvent(to, &release);
            return;
        }
        DispatchScope scope(form);
        form->Unload(vbFormControlMenu);
    }

    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && form && !sub && form->IsModal() &&
            (windowState() & Qt::WindowMinimized))
            // A window manager that minimises a modal window all the same: it comes straight
            // back, since the program waits for it.
            QTimer::singleShot(0, this, [this] {
                if (!form || !form->IsModal() || !(windowState() & Qt::WindowMinimized)) return;
                form->SetWindowState(vbNormal);
                showNormal();
                Activate(this);
            });
        // The user's doing, not the manager's answer to a state or a showing of ours.
        if (e->type() == QEvent::WindowStateChange && e->spontaneous() && form && !sub &&
            clock().elapsed() - stateAskedAt > kSettleTime)
            Access::WindowStateChanged(*form, stateOf(windowState()));
        if (e->type() == QEvent::ActivationChange && form && form->Loaded() && !Ending()) {
            DispatchScope scope(form);
            if (isActiveWindow())
                form->OnActivate.Fire(form->Index());
            else
                form->OnDeactivate.Fire(form->Index());
        }
        QWidget::changeEvent(e);
    }

    Form* form;
    QWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    QMdiSubWindow* sub = nullptr;
    qint64 stateAskedAt = -kAnswerTime;         // when the state was last set or the window shown
    QMargins frame;                             // the frame the outer size was divided by
    std::deque<std::pair<QRect, qint64>> asked; // outer places in pixels, when asked
};

QWidget* OwnerWindow() {
    for (auto it = modalStack().rbegin(); it != modalStack().rend(); ++it)
        if (QWidget* w = WidgetOf(**it); w && w->isVisible()) return w;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

FormWindow* WindowOf(const Form& f) {
    return static_cast<FormWindow*>(WidgetOf(f));
}

WindowsFrame WindowsFrameOf(const Form& f) {
    if (WindowOf(f)->sub) return {};
    return WindowsFrameOf(f.BorderStyle(), titled(f));
}

QMenuBar* MenuBarOf(Form& f) {
    FormWindow* w = WindowOf(f);
    if (!w->menuBar) {
        w->menuBar = new QMenuBar(w);
        w->menuBar->setNativeMenuBar(false);
        w->menuBar->hide(); // until it holds a visible menu
        w->layoutChildren();
    }
    return w->menuBar;
}

void MenuBarChanged(Form& f) {
    FormWindow* w = WindowOf(f);
    if (!w->menuBar) return;
    bool any = false;
    for (QAction* a : w->menuBar->actions())
        any = any || a->isVisible();
    const bool had = !w->menuBar->isHidden();
    w->menuBar->setVisible(any);
    if (any != had)
        Access::Refit(f);
    else
        w->layoutChildren();
}

void Access::AddControl(Form& f, Control* c) {
    f.controls_.push_back(c);
}

void Access::ForgetControl(Form& f, Control* c) {
    auto it = std::find(f.controls_.begin(), f.controls_.end(), c);
    if (it != f.controls_.end()) f.controls_.erase(it);
    if (f.default_ == c) f.default_ = nullptr;
    if (f.cancel_ == c) f.cancel_ = nullptr;
}

void Access::AddArray(Form& f, ArrayBase* a) {
    f.arrays_.push_back(a);
}

void Access::DetachMDI(Form& f) {
    f.mdiParent_ = nullptr;
    if (f.loaded_) f.finishUnload();
}

void Access::RemoveArray(Form& f, ArrayBase* a) {
    auto it = std::find(f.arrays_.begin(), f.arrays_.end(), a);
    if (it != f.arrays_.end()) f.arrays_.erase(it);
}

} // namespace detail

namespace {
QRect innerPlace(const Form& f, const detail::FormWindow* w, const QMargins& frame);
} // namespace

const std::vector<Form*>& Forms() {
    return loadedForms();
}

namespace detail {
void DestroyLater(std::shared_ptr<void> object, const Control* control) {
    Defer(std::move(object), control);
}
} // namespace detail

Form::Form(std::string name) : Container(nullptr, std::move(name)) {
    detail::Access::SetForm(*this, this);
    allForms().push_back(this);
    auto* w = new detail::FormWindow(this);
    detail::Peer* p = peer();
    p->widget = w;
    p->client = w->client;
    p->clickOnRelease = true;
    p->dblClick = true;
    p->applyColors = false;
    detail::Bind(w->client, *this);
    detail::Bind(w, *this);
    caption_ = Name();
    w->setWindowTitle(detail::ToQt(caption_));
    detail::Access::SetGeometry(*this, 0, 0, 4800, 3600);
    detail::Access::SetVisibleFlag(*this, false);
    applyFlags();
    w->winId(); // the platform window, whose frame the sizes take into account
    Move(0, 0, 4800, 3600);
}

Form::~Form() {
    *alive_ = false;
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    allForms().erase(std::remove(allForms().begin(), allForms().end(), this), allForms().end());
    for (QEventLoop* l : modalLoops().take(this))
        l->quit();
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
    detail::FormWindow* w = detail::WindowOf(*this);
    // What the window does while it goes raises no more of the form's events.
    if (w) {
        w->form = nullptr;
        if (auto* c = dynamic_cast<FormClient*>(w->client)) c->form = nullptr;
    }
    if (w && w->sub && !detail::Exiting()) {
        w->setParent(nullptr);
        delete w->sub;
        w->sub = nullptr;
    }
}

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    loadedForms().push_back(this);
    try {
        for (const auto& step : loadSteps_)
            step();
    } catch (...) {
        loaded_ = false;
        auto& forms = loadedForms();
        forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
        throw;
    }
    detail::DispatchScope scope(this);
    OnLoad.Fire(Index());
}

void Form::Show(int16_t style, Form* owner) {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (style == vbModal && Visible() && !IsModal())
        kernel::Raise(400, Name(), "Form already displayed; can't show modally");
    Load();
    if (!loaded_) return;
    owner_ = owner;
    if (!Visible()) applyTabOrder();
    if (mdiParent_) {
        if (!mdiParent_->Loaded() || !mdiParent_->Visible()) mdiParent_->Show();
        auto* area = static_cast<QMdiArea*>(detail::ClientOf(*mdiParent_));
        if (!w->sub) {
            w->sub = area->addSubWindow(w, Qt::SubWindow | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint);
            w->sub->setOption(QMdiSubWindow::RubberBandResize, false);
            // The child's frame passes the focus it is given to the child, whose window
            // takes the keys when no control of it has them (the frame's own widget would
            // hand them to the program's frame instead).
            w->sub->setFocusProxy(w);
        }
        w->show();
        w->sub->showMaximized();
        area->setActiveSubWindow(w->sub);
        // The active child takes the keys: the frame's window would keep them from it.
        if (!w->isAncestorOf(QApplication::focusWidget())) w->setFocus(Qt::ActiveWindowFocusReason);
        detail::Access::SetVisibleFlag(*this, true);
        if (!shownSinceLoad_) {
            // A child is laid out for the size it is shown at, as a top-level form is.
            shownSinceLoad_ = true;
            detail::DispatchScope scope(this);
            OnResize.Fire(Index());
        }
        return;
    }
    if (!IsModal()) {
        if (style == vbModal) {
            if (windowState_ == vbMinimized) SetWindowState(vbNormal);
            shownModal_ = true;
            applyFlags();
        }
        w->setWindowModality(style == vbModal ? Qt::ApplicationModal : Qt::NonModal);
        // A window opened from another stays above it: its owner's, or for a modal one the
        // window it was opened from.
        QWidget* ow = owner && detail::WidgetOf(*owner) ? detail::WidgetOf(*owner)->window()
                      : style == vbModal                ? detail::OwnerWindow()
                                                        : nullptr;
        if (ow == w) ow = nullptr;
        w->winId();
        if (ow) ow->winId();
        if (w->windowHandle())
            w->windowHandle()->setTransientParent(ow ? ow->windowHandle() : nullptr);
    }
    applyXHints();
    // The window system's late reports on the hidden window may have changed Qt's idea of
    // its place: it shows where the form is.
    if (windowState_ == vbNormal && !w->isVisible() &&
        w->geometry() != innerPlace(*this, w, w->frame))
        placeWindow(Control::Left(), Control::Top(), Control::Width(), Control::Height());
    w->stateAskedAt = w->clock().elapsed();
    w->show();
    // As on Windows the window is up when Show returns: the manager has framed and placed
    // it, so what it did is not taken for a user's doing, nor does it undo a later Move.
    if (windowState_ != vbMinimized) detail::WaitUntilViewable(w);
    if (!w->asked.empty()) w->remember(w->asked.back().first);
    detail::SetSkipTaskbar(w, !showInTaskbar_);
    detail::Access::SetVisibleFlag(*this, true);
    w->raise();
    detail::Activate(w);
    if (!shownSinceLoad_) {
        // The first showing after Load raises Resize, so the form lays itself out.
        shownSinceLoad_ = true;
        detail::DispatchScope scope(this);
        OnResize.Fire(Index());
    }
    designSize_.reset();
    if (style == vbModal) {
        QEventLoop loop;
        modalLoops()[this].append(&loop);
        modalStack().push_back(this);
        ++modalDepth_;
        const std::shared_ptr<bool> alive = alive_;
        {
            detail::ModalScope modal;
            loop.exec();
        }
        // Destroyed under its own loop (its owner went): its destructor ended the loop.
        if (!*alive) return;
        --modalDepth_;
        auto& stack = modalStack();
        if (auto it = std::find(stack.rbegin(), stack.rend(), this); it != stack.rend())
            stack.erase(std::next(it).base());
        if (modalLoops().contains(this)) modalLoops()[this].removeAll(&loop);
        if (!modalDepth_) {
            w->setWindowModality(Qt::NonModal);
            shownModal_ = false;
            if (loaded_) applyFlags();
        }
        detail::PostFlush(); // what waited for the modal loop to end
    }
}

void Form::Hide() {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (w->sub) w->sub->hide();
    const bool active = w->isVisible() && w->isActiveWindow();
    QWindow* up = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    w->hide();
    if (up && (active || modalDepth_ > 0))
        // The focus goes back to the window it was opened from.
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->windowHandle() == up && t->isVisible()) {
                detail::Activate(t);
                break;
            }
    detail::Access::SetVisibleFlag(*this, false);
    if (modalLoops().contains(this))
        for (QEventLoop* l : modalLoops().value(this))
            l->quit();
}

void Form::SetVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

bool Form::Unload(int16_t mode) {
    if (!loaded_) return true;
    detail::DispatchScope scope(this);
    int16_t cancel = 0;
    OnQueryUnload.Fire(Index(), cancel, mode);
    if (cancel) return false;
    if (auto* mdi = dynamic_cast<MDIForm*>(this))
        for (Form* child : mdi->Children())
            if (!child->Unload(vbFormMDIForm)) return false;
    OnUnload.Fire(Index(), cancel);
    if (cancel) return false;
    finishUnload();
    return true;
}

void Form::finishUnload() {
    loaded_ = false;
    shownSinceLoad_ = false;
    Hide();
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    // Elements loaded at run time go; what they hold may still be running a handler.
    auto arrays = arrays_;
    for (detail::ArrayBase* a : arrays)
        a->UnloadLoaded();
    if (forms.empty()) detail::NoFormsLeft();
}

void Form::SetCaption(const std::string& caption) {
    bool hadTitle = titled(*this);
    caption_ = caption;
    detail::FormWindow* w = detail::WindowOf(*this);
    w->setWindowTitle(detail::ToQt(caption));
    if (caption.empty()) detail::SetEmptyTitle(w);
    if (titled(*this) != hadTitle) {
        // The title bar comes or goes; the outer size stays (a design keeps its client area).
        applyFlags();
        refitWindow();
    }
}

void Form::SetIcon(const Picture& icon) {
    icon_ = icon;
    if (!icon.Empty())
        detail::WindowOf(*this)->setWindowIcon(QIcon(QPixmap::fromImage(detail::ImageOf(icon))));
}

namespace {

// The Windows frame in pixels: the frame of platforms whose windows have none (offscreen).
QMargins windowsPixels(const Form& f) {
    const detail::WindowsFrame m = detail::WindowsFrameOf(f);
    return {detail::PxX(m.left), detail::PxY(m.top), detail::PxX(m.right), detail::PxY(m.bottom)};
}

// The frame the form's window gets: none without a border; on X the window manager's, asked
// once for each kind of window; elsewhere Windows'.
QMargins frameOf(detail::FormWindow* w, const Form& f) {
    if (f.BorderStyle() == vbBSNone || w->sub) return {};
    if (!detail::OnX11()) return windowsPixels(f);
    const int kind = (titled(f) ? 1 : 0) | (sizable(f) ? 2 : 0);
    auto it = learntFrames().constFind(kind);
    if (it != learntFrames().constEnd()) return *it;
    std::optional<QMargins> m = detail::FrameExtents(w);
    if (!m) return windowsPixels(f);
    learntFrames().insert(kind, *m);
    return *m;
}

// The Windows frame and menu bar around the client area (twips).
float frameWidth(const Form& f) {
    return detail::WindowsFrameOf(f).Width();
}
float frameHeight(const Form& f, const detail::FormWindow* w) {
    return detail::WindowsFrameOf(f).Height() + (w->menuHeight() ? detail::kWindowsMenuBar : 0);
}

// Where the window's inner area (menu bar and client) goes for the form's place, in pixels:
// the manager's frame at Left, Top, then the client area the Windows frame leaves.
QRect innerPlace(const Form& f, const detail::FormWindow* w, const QMargins& frame) {
    const QSize inner(std::max(1, detail::PxX(f.Width() - frameWidth(f))),
                      std::max(1, detail::PxY(f.Height() - frameHeight(f, w))) + w->menuHeight());
    const QPoint corner(detail::PxX(f.Left()) + frame.left(), detail::PxY(f.Top()) + frame.top());
    return QRect(corner, inner);
}

} // namespace

void Form::Move(float left, std::optional<float> top, std::optional<float> width,
                std::optional<float> height) {
    if ((width && *width != Control::Width()) || (height && *height != Control::Height()))
        designSize_.reset();
    placeWindow(left, top.value_or(Control::Top()), width.value_or(Control::Width()),
                height.value_or(Control::Height()));
}

void Form::SetDesignSize(float width, float height) {
    detail::FormWindow* w = detail::WindowOf(*this);
    placeWindow(Control::Left(), Control::Top(), width + frameWidth(*this),
                height + frameHeight(*this, w));
    designSize_ = {width, height};
}

void Form::refitWindow() {
    if (designSize_)
        SetDesignSize(designSize_->first, designSize_->second);
    else
        placeWindow(Control::Left(), Control::Top(), Control::Width(), Control::Height());
}

void detail::Access::Refit(Form& f) {
    f.refitWindow();
}

// The outer size is Windows': the client area is what it leaves inside the Windows frame,
// and the window manager's frame goes around that.
void Form::placeWindow(float left, float top, float width, float height) {
    detail::FormWindow* w = detail::WindowOf(*this);
    // The size hints first: whether the window can be resized changes its frame.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!sizable(*this)) w->setFixedSize(w->size());
    const QMargins frame = frameOf(w, *this);
    const float frameW = frameWidth(*this), frameH = frameHeight(*this, w);
    // A window is never smaller than its frame, caption and menu bar.
    detail::Access::SetGeometry(*this, left, top, std::max(frameW, width),
                                std::max(frameH, height));
    // Moved while minimised or maximised: the place it comes back to.
    if (windowState_ == vbNormal)
        normal_.reset();
    else
        normal_ = NormalPlace{Control::Left(), Control::Top(), Control::Width(), Control::Height()};
    const QRect inner = innerPlace(*this, w, frame);
    w->frame = frame;
    w->remember(inner.marginsAdded(frame));
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The inner place, so that the window system need not know the frame to place it.
    w->setGeometry(inner);
    if (!sizable(*this)) w->setFixedSize(inner.size());
    w->layoutChildren();
}

// The inner size follows from the outer one at once, as the window system may take a while.
float Form::ScaleWidth() const {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (w->sub) return detail::TwX(w->client->width());
    return std::max(0.f, Control::Width() - frameWidth(*this));
}
float Form::ScaleHeight() const {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (w->sub) return detail::TwY(w->client->height());
    return std::max(0.f, Control::Height() - frameHeight(*this, w));
}

// The state set, at once (a window manager applies it in its own time), or the one the
// user gave the window since.
int16_t Form::WindowState() const {
    detail::FormWindow* w = detail::WindowOf(*this);
    return w->sub ? stateOf(w->windowState()) : windowState_;
}

void Form::keepNormalPlace() {
    if (windowState_ == vbNormal)
        normal_ = NormalPlace{Control::Left(), Control::Top(), Control::Width(), Control::Height()};
}

void Form::SetWindowState(int16_t state) {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (state != vbNormal) keepNormalPlace();
    if (state != windowState_) w->asked.clear(); // the maximised place is the form's
    w->stateAskedAt = w->clock().elapsed();
    windowState_ = state;
    Qt::WindowStates s = state == vbMinimized   ? Qt::WindowMinimized
                         : state == vbMaximized ? Qt::WindowMaximized
                                                : Qt::WindowNoState;
    w->setWindowState(s);
    if (state == vbNormal && normal_) {
        // Back to the normal place, whatever the window system did meanwhile.
        NormalPlace p = *normal_;
        normal_.reset();
        Move(p.left, p.top, p.width, p.height);
    }
}

void Form::stateChanged(int16_t state) {
    if (state == windowState_) return;
    if (state != vbNormal) keepNormalPlace();
    windowState_ = state;
    if (state == vbNormal && normal_) {
        detail::Access::SetGeometry(*this, normal_->left, normal_->top, normal_->width,
                                    normal_->height);
        normal_.reset();
    }
}

void detail::Access::WindowStateChanged(Form& f, int16_t state) {
    f.stateChanged(state);
}

void Form::applyFlags() {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (w->sub) return;
    Qt::WindowFlags f;
    switch (borderStyle_) {
    case vbFixedDialog:
        f = Qt::Dialog;
        break;
    case vbFixedToolWindow:
    case vbSizableToolWindow:
        f = Qt::Tool;
        break;
    default:
        f = showInTaskbar_ ? Qt::Window : Qt::Tool;
        break;
    }
    const bool withTitle = titled(*this);
    if (borderStyle_ == vbBSNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint;
        if (withTitle) f |= Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            bool plain = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
            if (offersMinimise()) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && plain) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (onTop_) f |= Qt::WindowStaysOnTopHint;
    if (w->windowFlags() != f) {
        bool shown = w->isVisible();
        w->setWindowFlags(f);
        if (shown) w->show();
    }
    bool plain = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
    detail::SetWithoutMinimise(w, withTitle && !(controlBox_ && minButton_ && plain));
    applyXHints();
}

void Form::applyXHints() {
    detail::FormWindow* w = detail::WindowOf(*this);
    if (w->sub) return;
    if (caption_.empty()) detail::SetEmptyTitle(w);
    if (borderStyle_ == vbBSNone) return;
    const bool plain = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
    detail::SetDecor(w, {titled(*this), controlBox_, offersMinimise(),
                         controlBox_ && maxButton_ && plain, sizable(*this)});
}

bool Form::offersMinimise() const {
    const bool plain = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
    return controlBox_ && minButton_ && plain && !shownModal_;
}

void Form::SetBorderStyle(int16_t style) {
    borderStyle_ = style;
    applyFlags();
    refitWindow();
}

void Form::SetControlBox(bool v) {
    const bool hadTitle = titled(*this);
    controlBox_ = v;
    applyFlags();
    if (titled(*this) != hadTitle) refitWindow();
}
void Form::SetMinButton(bool v) {
    minButton_ = v;
    applyFlags();
}
void Form::SetMaxButton(bool v) {
    maxButton_ = v;
    applyFlags();
}
void Form::SetShowInTaskbar(bool v) {
    showInTaskbar_ = v;
    applyFlags();
    QWidget* w = detail::WidgetOf(*this);
    if (w->isVisible()) detail::SetSkipTaskbar(w, !v);
}
void Form::SetAlwaysOnTop(bool v) {
    onTop_ = v;
    applyFlags();
}

void Form::SetBackColor(int32_t color) {
    Control::SetBackColor(color);
    detail::WindowOf(*this)->client->update();
}

void Form::SetMousePointer(int16_t pointer) {
    Control::SetMousePointer(pointer);
    QWidget* w = detail::WidgetOf(*this);
    if (pointer == vbDefault)
        w->unsetCursor();
    else
        w->setCursor(detail::CursorOf(pointer));
}

void Form::Center(const Form* over) {
    float l, t;
    if (over) {
        l = over->Left() + (over->Width() - Width()) / 2;
        t = over->Top() + (over->Height() - Height()) / 2;
    } else {
        QScreen* s = QGuiApplication::primaryScreen();
        QRect r = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
        l = detail::TwX(r.x()) + (detail::TwX(r.width()) - Width()) / 2;
        t = detail::TwY(r.y()) + (detail::TwY(r.height()) - Height()) / 2;
    }
    Move(std::max(0.f, l), std::max(0.f, t));
}

Control* Form::FindControl(const std::string& name, int16_t index) const {
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (Control* c : controls_)
        if (same(c->Name(), name) && (index < 0 || c->Index() == index)) return c;
    return nullptr;
}

Control* Form::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != detail::WidgetOf(*this)->window()) return nullptr;
    Control* c = detail::ControlOf(focus);
    return c == this ? nullptr : c;
}

void Form::SetMDIParent(MDIForm* frame) {
    mdiParent_ = frame;
}

void Form::ApplyAll() {
    Control::ApplyAll();
    detail::WindowOf(*this)->client->update();
}

// MDIForm

MDIForm::MDIForm(std::string name) : Form(std::move(name)) {
    detail::FormWindow* w = detail::WindowOf(*this);
    delete w->client;
    auto* area = new QMdiArea(w);
    area->setViewMode(QMdiArea::SubWindowView);
    w->client = area;
    peer()->client = area;
    detail::Bind(area->viewport(), *this);
    w->layoutChildren();
    SetBackColor(vbApplicationWorkspace);
}

MDIForm::~MDIForm() {
    // Children outliving the frame keep their windows, as hidden top-level ones.
    for (Form* f : allForms()) {
        if (f->MDIParent() != this) continue;
        detail::FormWindow* w = detail::WindowOf(*f);
        if (w && w->sub) {
            w->hide();
            w->setParent(nullptr, Qt::Window);
            w->sub = nullptr;
        }
        detail::Access::DetachMDI(*f);
    }
}

std::vector<Form*> MDIForm::Children() const {
    std::vector<Form*> r;
    for (Form* f : Forms())
        if (f->MDIParent() == this) r.push_back(f);
    return r;
}

Form* MDIForm::ActiveForm() const {
    auto* area = static_cast<QMdiArea*>(detail::ClientOf(*this));
    QMdiSubWindow* s = area->activeSubWindow();
    if (!s) return nullptr;
    auto* fw = dynamic_cast<detail::FormWindow*>(s->widget());
    return fw ? fw->form : nullptr;
}

} // namespace ui
