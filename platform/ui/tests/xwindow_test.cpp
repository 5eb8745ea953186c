// Windows as a window manager shows them: title bars and buttons, places and sizes at once,
// disabled containers, the check-box metrics. Runs offscreen and on a real X display (with
// openbox in test.sh); what only a window manager shows is checked only there.
#include "ui/app.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/picturebox.h"
#include "ui/testing.h"
#include "ui/textbox.h"
#include "ui/ui_private.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>

#ifdef ORVANTA_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Twips in a pixel at 96 dots per inch (1440 / 96). The tests use it as the one-pixel tolerance of
// a place and to turn pixel counts into twips.
const float tpp = 15;

#ifdef ORVANTA_XCB
// What the X server holds about a form's window.
struct XFacts {
    // An empty allowed list is how the waiting loops below tell that the manager has not taken the
    // window yet.
    std::vector<std::string> allowed, state; // _NET_WM_ALLOWED_ACTIONS, _NET_WM_STATE
    std::vector<uint32_t> extents;           // left, right, top, bottom
    std::string netName, name;               // _NET_WM_NAME, WM_NAME
    bool managed = false;                    // a window manager runs
};

// Qt's own connection, borrowed: nothing here closes it. Qt gives a null interface when it runs on
// another platform than X, such as offscreen, so the tests ask OnRealDisplay() before they come
// here.
xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// One round trip to the server for each call. The 0 (only_if_exists) lets the server create an
// atom it does not know yet, so asking for a name no program has used still gives a usable number.
xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    auto* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_atom_t a = r->atom;
    // xcb hands a reply over as malloc memory that the caller frees.
    free(r);
    return a;
}

std::string atomName(xcb_atom_t a) {
    xcb_connection_t* c = connection();
    auto* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
    // The name in the reply has no closing zero, so the string is built from its length.
    std::string s(xcb_get_atom_name_name(r), size_t(xcb_get_atom_name_name_length(r)));
    free(r);
    return s;
}

// Reads a property whatever its type, at most 1024 units of four bytes (4096 bytes). A property
// the window does not have comes back with length zero and so as an empty string, which the
// callers read as "not set".
std::string bytes(xcb_window_t w, xcb_atom_t property) {
    xcb_connection_t* c = connection();
    auto* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    std::string s(static_cast<const char*>(xcb_get_property_value(r)),
                  size_t(xcb_get_property_value_length(r)));
    free(r);
    return s;
}

// For properties of 32-bit items, such as atoms, window ids and extents: 16 bytes of
// _NET_FRAME_EXTENTS become four numbers. The bytes are copied, not read through a cast pointer,
// since a string's buffer holds no uint32_t objects.
std::vector<uint32_t> words(xcb_window_t w, xcb_atom_t property) {
    std::string b = bytes(w, property);
    std::vector<uint32_t> v(b.size() / 4);
    if (!v.empty()) memcpy(v.data(), b.data(), v.size() * 4);
    return v;
}

// A snapshot of this moment: the manager sets these properties on its own schedule, so a caller
// that waits for it calls this again. The form must have been shown, as its widget has no
// windowHandle() before its native window exists.
XFacts FactsOf(const Form& f) {
    XFacts x;
    auto w = xcb_window_t(detail::WidgetOf(f)->windowHandle()->winId());
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    // A manager that follows the EWMH standard puts this property on the root window while it
    // runs; an X server without one leaves it unset.
    x.managed = !words(root, atom("_NET_SUPPORTING_WM_CHECK")).empty();
    for (uint32_t a : words(w, atom("_NET_WM_ALLOWED_ACTIONS")))
        x.allowed.push_back(atomName(a));
    for (uint32_t a : words(w, atom("_NET_WM_STATE")))
        x.state.push_back(atomName(a));
    x.extents = words(w, atom("_NET_FRAME_EXTENTS"));
    x.netName = bytes(w, atom("_NET_WM_NAME"));
    x.name = bytes(w, XCB_ATOM_WM_NAME);
    return x;
}

// Notes a minimising of the window.
class StateWatch : public QObject {
public:
    // The flag belongs to the caller and must outlive the watch. It is set and never cleared here,
    // so a minimise that is undone between two polls is still seen.
    StateWatch(QWidget* w, bool& minimised) : w_(w), minimised_(minimised) {
        w->installEventFilter(this);
    }
    // Needs the widget alive: the test declares the watch after its form, so the watch is
    // destroyed first.
    ~StateWatch() override { w_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        // Qt sends this event once the state has changed, so isMinimized() already gives the new
        // state. The false returned below lets the widget handle the event as usual.
        if (e->type() == QEvent::WindowStateChange && w_->isMinimized()) minimised_ = true;
        return false;
    }

private:
    QWidget* w_;
    bool& minimised_;
};

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
#endif

// The form's real outer place on the screen, in twips.
struct Place {
    float left, top, width, height;
};
Place RealPlace(const Form& f) {
    // frameGeometry() takes in the manager's title bar and borders, as the form's Left, Top, Width
    // and Height do; geometry() would give the client area alone.
    QRect r = detail::WidgetOf(f)->frameGeometry();
    return {detail::TwX(r.x()), detail::TwY(r.y()), detail::TwX(r.width()),
            detail::TwY(r.height())};
}

class XWindow : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so StartApp() is called many times in one process.
    void SetUp() override { StartApp(); }
};

// Shows one form for each case and compares what was asked of it with what the manager and the X
// server hold. The cases show that a title bar goes when the border is vbBSNone, or when a form
// has neither a control box nor a caption: "Wait" without a control box keeps its bar, and an
// empty caption with a control box does too.
TEST_F(XWindow, BorderStylesGiveTheWindowsTitleBarsAndButtons) {
#ifndef ORVANTA_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (!test::OnRealDisplay()) GTEST_SKIP() << "only a window manager shows this";
    struct Case {
        const char* what;
        int16_t style;
        // What the form is asked for; the fields after the caption are what the manager is
        // expected to show.
        bool controlBox, minButton, maxButton, inTaskbar;
        std::string caption;
        // The last two are compared only where titleBar is true, so the borderless case's values
        // for them are not read.
        bool titleBar, minimise, maximise;
    } cases[] = {
        {"main window", vbSizable, true, true, true, true, "Main", true, true, true},
        {"fixed dialog", vbFixedDialog, true, false, false, true, "New Game", true, false, false},
        {"dialog, empty caption", vbFixedDialog, true, false, false, false, "", true, false, false},
        {"no control box, no caption", vbFixedDialog, false, false, false, false, "", false, false,
         false},
        {"no control box, a caption", vbFixedDialog, false, false, false, true, "Wait", true, false,
         false},
        {"fixed single", vbFixedSingle, true, true, false, true, "Fixed", true, true, false},
        {"sizable without buttons", vbSizable, true, false, false, true, "Plain", true, false,
         false},
        {"no border", vbBSNone, true, true, true, false, "Splash", false, false, false},
    };
    for (const Case& c : cases) {
        // A new form for each case, so no hint of the case before is left on the window.
        Form f("fHints");
        f.SetBorderStyle(c.style);
        f.SetControlBox(c.controlBox);
        f.SetMinButton(c.minButton);
        f.SetMaxButton(c.maxButton);
        f.SetShowInTaskbar(c.inTaskbar);
        f.SetCaption(c.caption);
        f.Move(1500, 1500, 4500, 3000);
        f.Show();
        // The manager takes the window in its own time.
        XFacts x;
        // Up to 150 polls of 20 ms. The frame, the allowed actions and the taskbar state are
        // separate properties that need not arrive together, so the loop waits for all three. When
        // the time runs out, the checks below run on the last snapshot and report what is missing.
        for (int waited = 0; waited < 3000; waited += 20) {
            test::Wait(20);
            x = FactsOf(f);
            // The skip returns from the whole test, so without a manager the remaining cases are
            // not tried either.
            if (!x.managed) GTEST_SKIP() << "no window manager runs";
            bool skipping = Has(x.state, "_NET_WM_STATE_SKIP_TASKBAR");
            if (x.extents.size() == 4 && !x.allowed.empty() && skipping == !c.inTaskbar) break;
        }
        // An assertion and not an expectation, because the next check indexes the four extents.
        // With extents of 1, 1, 20, 5 the top 20 is more than the left 1, which means a title bar;
        // with four zeros it is not.
        ASSERT_EQ(x.extents.size(), 4u) << c.what;
        // A title bar is taller than the frame's side.
        EXPECT_EQ(x.extents[2] > x.extents[0], c.titleBar) << c.what;
        // Without a title bar there is no button to hide.
        if (c.titleBar) {
            EXPECT_EQ(Has(x.allowed, "_NET_WM_ACTION_MINIMIZE"), c.minimise) << c.what;
            // EWMH has no single maximise action but one for each direction; the horizontal one is
            // taken for the button here.
            EXPECT_EQ(Has(x.allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"), c.maximise) << c.what;
        }
        EXPECT_EQ(Has(x.state, "_NET_WM_STATE_SKIP_TASKBAR"), !c.inTaskbar) << c.what;
        // The manager is asked for no close box where the form has no control box.
        if (c.style != vbBSNone) {
            auto w = xcb_window_t(detail::WidgetOf(f)->windowHandle()->winId());
            // The Motif hints are five words: flags, functions, decorations, input mode and
            // status.
            std::vector<uint32_t> motif = words(w, atom("_MOTIF_WM_HINTS"));
            ASSERT_EQ(motif.size(), 5u) << c.what;
            // Bit 1 of the flags says that the functions word counts, and bit 32 of the functions
            // is close. Flags 3 with functions 62 (2 + 4 + 8 + 16 + 32) include close, so the left
            // side is false; with functions 30 it is true, as for a form without a control box.
            EXPECT_EQ((motif[0] & 1) != 0 && (motif[1] & 32) == 0, !c.controlBox) << c.what;
        }
        // Both names are checked because managers may read either: the first is UTF-8, the second
        // the older property. The captions are ASCII, so their bytes are the same in both.
        EXPECT_EQ(x.netName, c.caption) << c.what;
        EXPECT_EQ(x.name, c.caption) << c.what;
        f.Unload();
    }
#endif
}

// A modal window asks for no minimise, which would leave the program waiting for a window
// out of sight; it keeps its maximise and its sizable border, and shown modeless again it
// offers its minimise again. A manager that keeps the button all the same (openbox reads no
// Motif minimise, and no window type takes the minimise alone) minimises in vain: the window
// comes straight back.
TEST_F(XWindow, AModalWindowOffersNoMinimiseAndKeepsItsMaximiseAndBorder) {
#ifndef ORVANTA_XCB
    GTEST_SKIP() << "built without xcb";
#else
    if (!test::OnRealDisplay()) GTEST_SKIP() << "only a window manager shows this";
    struct Case {
        const char* what;
        int16_t style;
        bool maxButton;
        bool resize;
    } cases[] = {
        {"sizable", vbSizable, true, true},
        {"fixed single", vbFixedSingle, false, false},
    };
    // What the manager allows once it has taken the shown window.
    auto allowed = [](const Form& f) {
        XFacts x;
        // The list starts empty, so at least one poll is made and x.managed is filled in even
        // where no manager runs.
        for (int waited = 0; waited < 3000 && x.allowed.empty(); waited += 20) {
            test::Wait(20);
            x = FactsOf(f);
        }
        return x;
    };
    for (const Case& c : cases) {
        Form owner("fOwner");
        owner.SetCaption("Owner");
        owner.Show();
        Form f("fModal");
        f.SetBorderStyle(c.style);
        f.SetMaxButton(c.maxButton);
        f.SetCaption("Modal");
        f.Move(1500, 1500, 4500, 3000);
        XFacts modal;
        std::vector<uint32_t> motif;
        bool minimised = false, back = false;
        // Installed before the window is shown and minimised, because the window comes back by
        // itself and a poll of isMinimized() could miss the moment it was down.
        StateWatch watch(detail::WidgetOf(f), minimised);
        // Show(vbModal) below returns only after the form is hidden, so whatever must be seen
        // while it is modal runs from this posted call. It ends with f.Hide(), without which Show
        // would go on waiting. The locals it captures by reference stay alive because the test is
        // still inside Show.
        test::Post([&] {
            modal = allowed(f);
            auto w = xcb_window_t(detail::WidgetOf(f)->windowHandle()->winId());
            motif = words(w, atom("_MOTIF_WM_HINTS"));
            // Minimised by the manager all the same (openbox keeps the button), it comes back.
            xcb_client_message_event_t iconify{};
            // The ICCCM request by which a client asks to be iconified. It goes to the root window
            // with the two substructure masks, since that is where a manager listens; sent to the
            // window itself it would not reach the manager.
            iconify.response_type = XCB_CLIENT_MESSAGE;
            iconify.format = 32;
            iconify.window = w;
            iconify.type = atom("WM_CHANGE_STATE");
            iconify.data.data32[0] = 3; // IconicState
            xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
            xcb_send_event(connection(), 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&iconify));
            // xcb only queues a request. Without the flush the message could sit in the buffer
            // while the loops below wait for its effect.
            xcb_flush(connection());
            // First wait until the window was seen minimised, then until it is back. The second
            // loop alone would end at once on a window the manager had not minimised yet.
            for (int waited = 0; waited < 3000 && !minimised; waited += 10)
                test::Wait(10);
            for (int waited = 0; waited < 3000 && detail::WidgetOf(f)->isMinimized(); waited += 10)
                test::Wait(10);
            back = !detail::WidgetOf(f)->isMinimized() && f.WindowState() == vbNormal;
            f.Hide();
        });
        f.Show(vbModal);
        if (!modal.managed) GTEST_SKIP() << "no window manager runs";
        // Asked for no minimise (Motif functions and decorations).
        ASSERT_EQ(motif.size(), 5u) << c.what;
        // Bit 8 is minimise in the functions word, and bit 32 is minimise in the decorations word.
        // The 32 tested in the functions of the test above means close: the two words number their
        // bits differently.
        EXPECT_EQ(motif[1] & 8, 0u) << c.what;
        EXPECT_EQ(motif[2] & 32, 0u) << c.what;
        EXPECT_TRUE(minimised) << c.what;
        EXPECT_TRUE(back) << c.what;
        EXPECT_EQ(Has(modal.allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"), c.maxButton) << c.what;
        EXPECT_EQ(Has(modal.allowed, "_NET_WM_ACTION_RESIZE"), c.resize) << c.what;
        f.Show();
        // The same window shown again, so this also proves that the modal hints were taken off it.
        XFacts modeless = allowed(f);
        EXPECT_TRUE(Has(modeless.allowed, "_NET_WM_ACTION_MINIMIZE")) << c.what;
        EXPECT_EQ(Has(modeless.allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"), c.maxButton) << c.what;
        f.Unload();
    }
#endif
}

// Checks each form right after Move, while it is not yet shown, after Show, and again once the
// window system has answered. The numbers must not change along the way, because a program reads
// them straight after setting them.
TEST_F(XWindow, PlaceAndSizeAreRightAtOnceAndStaySo) {
    struct Case {
        const char* what;
        int16_t style;
        bool controlBox;
        std::string caption;
        // In twips. A sizable form 5010 wide has 5010 - 120 = 4890 of client width, and 3315 - 405
        // = 2910 of client height. The dialog with a title bar takes 375 - 90 = 285 twips, or 19
        // pixels, more height than the one without.
        float frameW, frameH; // the Windows frame around the client area, whatever the screen's
    } cases[] = {
        {"sizable", vbSizable, true, "Sizable", 120, 405},
        {"fixed dialog", vbFixedDialog, true, "Dialog", 90, 375},
        {"no title bar", vbFixedDialog, false, "", 90, 90},
        {"no border", vbBSNone, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        Form f("fPlace");
        f.SetBorderStyle(c.style);
        f.SetControlBox(c.controlBox);
        f.SetCaption(c.caption);
        f.Move(1200, 900, 5010, 3315);
        // The size is fixed here because no step of the test may change it; only the place differs
        // from step to step.
        auto expectPlace = [&](float l, float t, const char* when) {
            EXPECT_FLOAT_EQ(f.Left(), l) << c.what << " " << when;
            EXPECT_FLOAT_EQ(f.Top(), t) << c.what << " " << when;
            EXPECT_FLOAT_EQ(f.Width(), 5010) << c.what << " " << when;
            EXPECT_FLOAT_EQ(f.Height(), 3315) << c.what << " " << when;
        };
        expectPlace(1200, 900, "after Move");
        // Kept to be compared again after the wait, when the manager has put its own frame around
        // the window: that frame must not find its way into the form's numbers.
        const float frameW = f.Width() - f.ScaleWidth(), frameH = f.Height() - f.ScaleHeight();
        EXPECT_FLOAT_EQ(frameW, c.frameW) << c.what;
        EXPECT_FLOAT_EQ(frameH, c.frameH) << c.what;
        f.Show();
        expectPlace(1200, 900, "after Show");
        f.Center();
        // The centre, rounded down to a whole pixel. On a screen 11520 twips high the top is
        // (11520 - 3315) / 2 = 4102.5, which is 273.5 pixels, so 273 pixels or 4095 twips. The
        // checks allow a pixel either way.
        const float l = std::floor((Screen().Width() - 5010) / 2 / tpp) * tpp;
        const float t = std::floor((Screen().Height() - 3315) / 2 / tpp) * tpp;
        EXPECT_NEAR(f.Left(), l, tpp) << c.what;
        EXPECT_NEAR(f.Top(), t, tpp) << c.what;
        // From here on the form must keep exactly the place it reported after Center(), not just
        // stay near the computed one.
        const float left = f.Left(), top = f.Top();
        test::Wait(300);
        expectPlace(left, top, "once the window system is done");
        EXPECT_FLOAT_EQ(f.Width() - f.ScaleWidth(), frameW) << c.what;
        EXPECT_FLOAT_EQ(f.Height() - f.ScaleHeight(), frameH) << c.what;
        if (test::OnRealDisplay()) {
            // The screen shows the window where the form says, with the client area it says
            // inside the window manager's frame.
            Place real = RealPlace(f);
            EXPECT_NEAR(real.left, left, tpp) << c.what;
            EXPECT_NEAR(real.top, top, tpp) << c.what;
            EXPECT_NEAR(detail::TwX(detail::ClientOf(f)->width()), f.ScaleWidth(), tpp) << c.what;
            EXPECT_NEAR(detail::TwY(detail::ClientOf(f)->height()), f.ScaleHeight(), tpp) << c.what;
        }
        f.Unload();
    }
}

// The move below goes to the native window and past the form's own Move, so the form can learn of
// it only from what the window system reports.
TEST_F(XWindow, AUsersMoveOfTheWindowBecomesTheFormsPlace) {
    if (!test::OnRealDisplay()) GTEST_SKIP() << "only a window system moves windows";
    Form f("fMoved");
    f.SetCaption("Moved");
    f.Move(600, 600, 4500, 3000);
    f.Show();
    // Lets the manager finish placing the new window, so that a late answer to Show is not taken
    // for the user's move or undoes it.
    test::Wait(700);
    // As a window manager does when the user drags the title bar.
    detail::WidgetOf(f)->windowHandle()->setFramePosition(QPoint(300, 250));
    test::Wait(300);
    // setFramePosition counts in pixels: 300 of them are 4500 twips, and 250 are 3750.
    EXPECT_NEAR(f.Left(), 300 * tpp, tpp);
    EXPECT_NEAR(f.Top(), 250 * tpp, tpp);
    EXPECT_FLOAT_EQ(f.Width(), 4500);
    f.Unload();
}

TEST_F(XWindow, ControlsTakeTheSizeTheyAreGivenEvenBelowQtsMinimum) {
    Form f("fSmall");
    f.Move(0, 0, 6000, 4500);
    CommandButton button(f, "cmd");
    TextBox text(f, "txt");
    ComboBox combo(f, "cbo");
    ListBox list(f, "lst");
    CheckBox check(f, "chk");
    check.SetCaption("A long caption that wants room");
    button.SetCaption("A long caption");
    std::vector<Control*> controls{&button, &text, &combo, &list, &check};
    f.Show();
    // At 15 twips a pixel these are 0, 2 and 10 pixels, too little for the captions.
    for (float side : {0.f, 30.f, 150.f}) {
        for (Control* c : controls) {
            c->Move(120, 120, side, side);
            // Gives pending layout and resize events the time to push the widget back to its
            // minimum, if anything would.
            test::Wait(20);
            EXPECT_FLOAT_EQ(c->Width(), side) << c->TypeName();
            // The control's own number and the widget's real size are checked apart, since the
            // control could report the size it was given while Qt shows a larger widget.
            QWidget* w = detail::WidgetOf(*c);
            EXPECT_EQ(w->width(), detail::PxX(side)) << c->TypeName() << " " << side;
            EXPECT_EQ(w->height(), detail::PxY(side)) << c->TypeName() << " " << side;
        }
    }
    f.Unload();
}

// A white man on a dark square, as the board draws it.
struct Board : Form {
    // The body runs after the members below are built, so it can place them although they are
    // declared further down.
    Board() : Form("fBoard") {
        Move(0, 0, 4000, 3000);
        box.Move(300, 300, 1800, 900);
        box.SetBackColor(0x3A6B8B);
        man.Move(150, 150, 600, 600);
        man.SetBackStyle(vbTransparent);
        man.SetForeColor(vbWhite);
        man.SetFontName("Arial");
        man.SetFontSize(24);
        man.SetCaption("Q");
        frame.Move(2200, 300, 1600, 900);
        check.Move(100, 300, 1400, 255);
        check.SetCaption("Castle");
    }
    // The order counts: man is built inside box and check inside frame, so each container comes
    // before what it holds, and is destroyed after it.
    PictureBox box{*this, "box"};
    Label man{box, "man"};
    Frame frame{*this, "frame"};
    CheckBox check{frame, "check"};
};

QImage Shot(const Control& c) {
    // Lets waiting paint events run, so that a change made just before is in the picture.
    test::Wait(30);
    return detail::Grab(c);
}

// Only the containers are disabled, and their children are compared pixel for pixel with pictures
// taken before. The clicks after enabling them again prove that the same clicks do count, so the
// zero before was the container's doing.
TEST_F(XWindow, ADisabledContainerBlocksInputAndLeavesTheLookAlone) {
    Board f;
    int clicks = 0;
    f.man.OnClick = [&] { ++clicks; };
    f.Show();
    const QImage man = Shot(f.man), check = Shot(f.check);
    f.box.SetEnabled(false);
    f.frame.SetEnabled(false);
    EXPECT_EQ(Shot(f.man), man) << "a disabled picture box greys its label";
    EXPECT_EQ(Shot(f.check), check) << "a disabled frame greys its check box";
    test::Click(f.man);
    test::Click(f.check);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f.check.Value(), vbUnchecked);
    f.box.SetEnabled(true);
    f.frame.SetEnabled(true);
    test::Click(f.man);
    test::Click(f.check);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.check.Value(), vbChecked);
    f.Unload();
}

TEST_F(XWindow, ADisabledControlDrawsGreyText) {
    Board f;
    f.check.SetForeColor(vbBlack);
    f.Show();
    // Starts from white (255) and keeps the lowest grey level. The columns left of 20 are passed
    // over because the 13-pixel box and its 4-pixel gap end at 17, and the lines of the box are
    // not to be taken for text.
    auto darkest = [](const QImage& img) {
        int v = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 20; x < img.width(); ++x) // the caption, after the box
                v = std::min(v, qGray(img.pixel(x, y)));
        return v;
    };
    // The enabled caption needs at least one pixel under 60, the disabled one may have none at 90
    // or below. The gap between the limits allows for differences in how the font is drawn.
    EXPECT_LT(darkest(Shot(f.check)), 60);
    f.check.SetEnabled(false);
    EXPECT_GT(darkest(Shot(f.check)), 90) << "the caption of a disabled check box is grey";
    // This label is white on dark, so the darkest pixel would say nothing about its text; any
    // change in the picture is enough.
    const QImage before = Shot(f.man);
    f.man.SetEnabled(false);
    EXPECT_NE(Shot(f.man), before) << "a disabled label is drawn disabled";
    f.Unload();
}

TEST_F(XWindow, CheckBoxesAndOptionButtonsHaveTheWindowsMetrics) {
    Form f("fMetrics");
    f.Move(0, 0, 6000, 3000);
    CheckBox check(f, "chk");
    OptionButton option(f, "opt");
    Label label(f, "lbl");
    for (Control* c : std::vector<Control*>{&check, &option, &label})
        c->Move(120, 120, 3000, 255);
    check.SetCaption("White Can O-O-O");
    option.SetCaption("White Can O-O-O");
    label.SetCaption("White Can O-O-O");
    f.Show();
    // The caption begins after the 13-pixel box and a 4-pixel gap, as on Windows.
    const float text = test::CaptionWidth(label);
    // The label has no box, so taking its width away leaves what stands before the caption: 17 *
    // 15 = 255 twips, give or take a pixel.
    EXPECT_NEAR(test::CaptionWidth(check) - text, 17 * tpp, tpp);
    EXPECT_NEAR(test::CaptionWidth(option) - text, 17 * tpp, tpp);
    // "MS Sans Serif" 8 draws this caption about 80 pixels wide; its stand-in stays close.
    EXPECT_LT(text, 90 * tpp);
    // Together the limits are 1050 to 1350 twips.
    EXPECT_GT(text, 70 * tpp);
    f.Unload();
}

} // namespace

namespace {

// A form shown modally: its answer comes from a button.
class fModal : public Form {
public:
    explicit fModal(const char* name, int16_t style) : Form(name) {
        SetBorderStyle(style);
        SetCaption(name);
        SetDesignSize(3000, 1500);
        cmdDone.Move(120, 120, 1215, 375);
        cmdDone.SetCaption("Done");
        // Hiding the form ends its modal Show. The count lets a test tell that the form was closed
        // by one press of the button and not in another way.
        cmdDone.OnClick = [this] {
            ++clicks;
            Hide();
        };
    }
    CommandButton cmdDone{*this, "cmdDone"};
    int clicks = 0;
};

#ifdef ORVANTA_XCB
// The windows of the screen from the bottom up, as the window manager stacks them.
std::vector<uint32_t> Stacking() {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    return words(root, atom("_NET_CLIENT_LIST_STACKING"));
}
// The type of the entries in Stacking() and in WM_TRANSIENT_FOR, so the ids compare directly. The
// form must have been shown.
uint32_t XId(const Form& f) {
    return uint32_t(detail::WidgetOf(f)->windowHandle()->winId());
}
#endif

// As the tags window opens the tag editor: a modal window opened from a modal one belongs
// to it, stacks above it and has the focus; closed, it gives the focus back.
TEST_F(XWindow, AModalWindowOpenedFromAModalOneStaysAboveItAndGivesTheFocusBack) {
    fModal main("fMainWindow", vbSizable), tags("fTags", vbSizable), edit("fEdit", vbFixedDialog);
    tags.SetControlBox(false);
    main.Show();
    bool checked = false;
    // Each posted call runs while the Show(vbModal) that follows it is waiting. The outer one runs
    // with tags open and shows edit; the inner one runs with edit open and clicks its button. That
    // lets edit.Show return, and the outer call goes on to check the focus and close tags.
    test::Post([&] {
        test::Post([&] {
            QWindow* up = detail::WidgetOf(edit)->windowHandle();
            // The owner must be the modal window it was opened from, not the main window, or the
            // manager could stack it under tags.
            EXPECT_EQ(up->transientParent(), detail::WidgetOf(tags)->windowHandle());
            test::Wait(200);
            EXPECT_TRUE(detail::WidgetOf(edit)->isActiveWindow());
#ifdef ORVANTA_XCB
            if (test::OnRealDisplay()) {
                auto w = xcb_window_t(XId(edit));
                std::vector<uint32_t> owner = words(w, XCB_ATOM_WM_TRANSIENT_FOR);
                ASSERT_EQ(owner.size(), 1u);
                EXPECT_EQ(owner[0], XId(tags));
                std::vector<uint32_t> stack = Stacking();
                // The list runs from the bottom up, so the later iterator is the higher window.
                auto at = [&](uint32_t id) { return std::find(stack.begin(), stack.end(), id); };
                EXPECT_GT(at(XId(edit)), at(XId(tags))) << "the editor is below the tags window";
                EXPECT_GT(at(XId(tags)), at(XId(main)));
            }
#endif
            test::Click(edit.cmdDone);
        });
        edit.Show(vbModal);
        test::Wait(200);
        EXPECT_TRUE(detail::WidgetOf(tags)->isActiveWindow()) << "the focus is not back";
        // Reached only after edit has closed; without the flag, a posted call that never ran would
        // leave its checks silently undone.
        checked = true;
        test::Click(tags.cmdDone);
    });
    tags.Show(vbModal);
    EXPECT_TRUE(checked);
    EXPECT_EQ(edit.clicks, 1);
    EXPECT_EQ(tags.clicks, 1);
    main.Unload();
}

// A small dialog whose layout each case spoils in one way.
class fLayout : public Form {
public:
    // The whole design keeps clear of the edges of 4500 by 1800 and of its neighbours: cmdOK ends
    // at 1200 + 375 = 1575, and optA ends at 120 + 1335 = 1455, before optB at 1560. A fault in a
    // case therefore comes from its one change.
    fLayout() : Form("fLayout") {
        SetBorderStyle(vbFixedDialog);
        SetCaption("Layout");
        SetDesignSize(4500, 1800);
        txtName.Move(120, 120, 2700, 285);
        optA.Move(120, 600, 1335, 255);
        optB.Move(1560, 600, 1335, 255);
        cmdOK.Move(120, 1200, 1335, 375);
        cmdOK.SetCaption("OK");
        optA.SetCaption("A");
        optB.SetCaption("B");
        lblNote.Move(3000, 1200, 1335, 255);
        lblNote.SetCaption("Note");
        fraBox.Move(3000, 120, 1335, 855);
        cmdInner.Move(120, 240, 1095, 255);
        cmdInner.SetCaption("In");
        picHolder.SetBorderStyle(0);
        picHolder.Move(2100, 1500, 800, 255);
        lblHeld.Move(0, 0, 600, 180);
    }
    TextBox txtName{*this, "txtName"};
    OptionButton optA{*this, "optA"}, optB{*this, "optB"};
    CommandButton cmdOK{*this, "cmdOK"};
    Label lblNote{*this, "lblNote"};
    // The frame is declared before its button, and the picture box below before its label, since
    // each child is built with its container.
    Frame fraBox{*this, "fraBox"};
    CommandButton cmdInner{fraBox, "cmdInner"};
    PictureBox picHolder{*this, "picHolder"};
    Label lblHeld{picHolder, "lblHeld"};
};

// Cases with numbers: cmdOK moved to 1600 ends at 1975, past the height of 1800; moved to 3600 it
// ends at 4935, past the width of 4500. optB at 1440 overlaps optA, which ends at 1455, by 15
// twips, a single pixel, and that is no fault.
TEST_F(XWindow, ViewFaultsSeeWhatAUserSeesWrong) {
    struct Case {
        const char* what;
        std::function<void(fLayout&)> spoil;
        const char* fault; // a part of a fault expected; none: the window is whole
        // The moved frame expects two: it spans 600 to 1935 across and 900 to 1755 down, over part
        // of cmdOK, and the button it holds lies over cmdOK as well.
        size_t count = 1;  // faults expected
    } cases[] = {
        {"as designed", [](fLayout&) {}, nullptr},
        {"button below the edge", [](fLayout& f) { f.cmdOK.Move(120, 1600); }, "cmdOK at"},
        {"button right of the edge", [](fLayout& f) { f.cmdOK.Move(3600, 1320); }, "cmdOK at"},
        {"text box over the button",
         [](fLayout& f) {
             // Now spans 1000 to 1500 down, over the button that starts at 1200. ZOrder(0) brings
             // it to the front; cmdOK was created later and would otherwise lie on top.
             f.txtName.Move(120, 1000, 1335, 500);
             f.txtName.ZOrder(0);
         },
         "cmdOK is under fLayout.txtName"},
        {"a pixel's rounding between neighbours", [](fLayout& f) { f.optB.Move(1440, 615); },
         nullptr},
        {"a label over the button", [](fLayout& f) { f.lblNote.Move(120, 1200); }, nullptr},
        {"a frame over the button", [](fLayout& f) { f.fraBox.Move(600, 900); },
         "cmdOK is under fLayout.fraBox", 2},
        {"a button of a frame over a label of the form",
         [](fLayout& f) { f.lblNote.Move(3120, 360); }, "overlap"},
        {"a borderless box past the edge, what it holds inside",
         [](fLayout& f) { f.picHolder.Move(2100, 1500, 2600, 255); }, nullptr},
        {"a borderless box past the edge, what it holds cut",
         [](fLayout& f) {
             // The box ends at 2100 + 2600 = 4700, 200 past the edge. Its label now runs from 4200
             // to 4800 on the form and is cut; in the case before it ended at 2700, so nothing
             // visible was lost.
             f.picHolder.Move(2100, 1500, 2600, 255);
             f.lblHeld.Move(2100, 0);
         },
         "lblHeld at"},
        {"a box with a border past the edge",
         [](fLayout& f) {
             // The same overhang as above, but a border is itself something the user sees cut off.
             f.picHolder.Move(2100, 1500, 2600, 255);
             f.picHolder.SetBorderStyle(1);
         },
         "picHolder at"},
        {"caption longer than its button",
         [](fLayout& f) { f.cmdOK.SetCaption("A caption far too long for it"); }, "caption needs"},
    };
    for (const Case& c : cases) {
        fLayout form;
        form.Show();
        // The spoiling is done on a form already shown, so the faults are looked for in the
        // changed window.
        c.spoil(form);
        std::vector<std::string> faults = test::ViewFaults(form);
        if (!c.fault)
            EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
        else {
            // The exact count also catches a sound control reported along with the spoiled one.
            EXPECT_EQ(faults.size(), c.count) << c.what << ": " << ::testing::PrintToString(faults);
            EXPECT_TRUE(
                std::any_of(faults.begin(), faults.end(),
                            [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
                << c.what << ": " << ::testing::PrintToString(faults);
        }
        form.Unload();
    }
}

} // namespace
