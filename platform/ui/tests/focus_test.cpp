// Where the focus goes when the control that holds it hides or is disabled: keys still
// reach the form (its preview, Esc and Enter).
#include "ui/app.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/testing.h"
#include "ui/textbox.h"
#include "ui/ui_private.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace ui;

namespace {

// A key as the keyboard sends it: to the focused widget, or to the active window.
void KeyFromKeyboard(Form& f, int qtKey, const QString& text) {
    DoEvents();
    QWidget* to = QApplication::focusWidget();
    if (!to) to = detail::WidgetOf(f)->window();
    for (auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(to, &e);
    }
}

// A drill's window: Begin in the set-up frame, Pause and Quit in the run frame.
class fDrill : public Form {
public:
    fDrill() : Form("fDrill") {
        Move(0, 0, 6000, 4000);
        kCfgFrame.Move(120, 120, 2400, 1200);
        kBegin.Move(120, 240, 1200, 375);
        kRunFrame.Move(120, 1500, 2400, 1200);
        kRunFrame.SetVisible(false);
        kPause.Move(120, 240, 1200, 375);
        kPause.SetEnabled(false);
        kQuit.Move(120, 720, 1200, 375);
        SetKeyPreview(true);
        OnKeyPress = [this](int16_t& k) { keys.push_back(k); };
        kBegin.OnClick = [this] { begin(); };
    }
    std::function<void()> begin;
    std::vector<int> keys;
    Frame kCfgFrame{*this, "kCfgFrame"};
    CommandButton kBegin{kCfgFrame, "kBegin"};
    Frame kRunFrame{*this, "kRunFrame"};
    CommandButton kPause{kRunFrame, "kPause"};
    CommandButton kQuit{kRunFrame, "kQuit"};
};

} // namespace

TEST(Focus, KeysReachTheFormAfterTheFocusedControlGoes) {
    struct Case {
        const char* what;
        std::function<void(fDrill&)> begin;
    };
    const Case cases[] = {
        {"its frame hides, another shows",
         [](fDrill& d) {
             d.kPause.SetEnabled(true);
             d.kCfgFrame.SetVisible(false);
             d.kRunFrame.SetVisible(true);
         }},
        {"its frame hides after the next one shows",
         [](fDrill& d) {
             d.kPause.SetEnabled(true);
             d.kRunFrame.SetVisible(true);
             d.kCfgFrame.SetVisible(false);
         }},
        {"it hides, nothing else takes the focus",
         [](fDrill& d) {
             d.kBegin.SetVisible(false);
             d.kCfgFrame.SetVisible(false);
         }},
        {"it is disabled", [](fDrill& d) { d.kBegin.SetEnabled(false); }},
        {"its frame is disabled", [](fDrill& d) { d.kCfgFrame.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        StartApp();
        fDrill d;
        d.begin = [&] { c.begin(d); };
        d.Show();
        d.kBegin.SetFocus();
        test::Click(d.kBegin);
        KeyFromKeyboard(d, Qt::Key_Escape, QString(QChar(27)));
        KeyFromKeyboard(d, Qt::Key_A, "a");
        EXPECT_EQ(d.keys, (std::vector<int>{27, 'a'})) << c.what;
        Control* active = d.ActiveControl();
        EXPECT_TRUE(!active ||
                    (active->Visible() && active->EffectivelyEnabled() && active != &d.kBegin))
            << c.what << ": " << active->Name();
    }
}

// The drill window as a child of a program's frame: a typed key reaches the child's preview
// whichever widget of the frame took the focus when Begin went.
TEST(Focus, TypedKeysReachAFrameChildsPreviewAfterBeginGoes) {
    struct Case {
        const char* what;
        bool byMouse;
        std::function<void(fDrill&)> begin;
    };
    const Case cases[] = {
        {"clicked; its frame hides, another shows", true,
         [](fDrill& d) {
             d.kPause.SetEnabled(true);
             d.kCfgFrame.SetVisible(false);
             d.kRunFrame.SetVisible(true);
         }},
        {"by Enter; it hides, nothing else takes the focus", false,
         [](fDrill& d) {
             d.kBegin.SetVisible(false);
             d.kCfgFrame.SetVisible(false);
         }},
        {"clicked; it is disabled", true, [](fDrill& d) { d.kBegin.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        StartApp();
        MDIForm frame;
        frame.Move(0, 0, 9000, 7000);
        fDrill d;
        d.SetMDIParent(&frame);
        d.SetControlBox(false);
        d.begin = [&] { c.begin(d); };
        frame.Show();
        d.Show();
        DoEvents();
        d.kBegin.SetFocus();
        if (c.byMouse)
            test::WindowClick(d.kBegin);
        else
            test::TypedKey(vbKeyReturn);
        ASSERT_FALSE(d.kCfgFrame.Visible() && d.kBegin.Visible() && d.kBegin.Enabled()) << c.what;
        test::TypedKey(vbKeyEscape);
        test::TypedKey(vbKeyA);
        EXPECT_EQ(d.keys, (std::vector<int>{27, 'a'})) << c.what;
        d.Unload();
        frame.Unload();
    }
}

namespace {

// Controls made in another order than the window reads them, two of them in a group of
// options inside a frame, and one given a place in the tab order by its design.
class fJumbled : public Form {
public:
    fJumbled() : Form("fJumbled") {
        Move(0, 0, 6000, 4500);
        kApply.Move(120, 3000, 1200, 375);
        kTitle.Move(120, 120, 3000, 285);
        kSide.Move(120, 600, 2400, 1200);
        kBlack.Move(120, 600, 1800, 255);
        kWhite.Move(120, 240, 1800, 255);
        kLabels.Move(120, 2040, 1800, 255);
        kCancel.Move(1440, 3000, 1200, 375);
        kHelp.Move(2760, 3000, 1200, 375);
        kSideLabel.Move(120, 240, 1800, 255);
        kTitleLabel.Move(3240, 120, 1200, 255);
        kWhite.SetValue(true);
    }
    CommandButton kApply{*this, "kApply"};
    CommandButton kCancel{*this, "kCancel"};
    Frame kSide{*this, "kSide"};
    OptionButton kBlack{kSide, "kBlack"};
    CheckBox kLabels{*this, "kLabels"};
    OptionButton kWhite{kSide, "kWhite"};
    TextBox kTitle{*this, "kTitle"};
    CommandButton kHelp{*this, "kHelp"};
    // Labels take no focus: the order passes over them.
    Label kSideLabel{kSide, "kSideLabel"};
    Label kTitleLabel{*this, "kTitleLabel"};
};

std::string focusName(Form& f) {
    Control* c = f.ActiveControl();
    return c ? c->Name() : "-";
}

} // namespace

TEST(Focus, TabGoesInReadingOrderAndEntersAGroupAtItsChoice) {
    StartApp();
    {
        fJumbled f;
        f.Show();
        f.kTitle.SetFocus();
        std::vector<std::string> order;
        for (int i = 0; i < 6; ++i) {
            test::TypedKey(vbKeyTab);
            order.push_back(focusName(f));
        }
        EXPECT_EQ(order, (std::vector<std::string>{"kWhite", "kLabels", "kApply", "kCancel",
                                                   "kHelp", "kTitle"}));
        // An arrow key in the group chooses as it moves; Tab then leaves the group.
        f.kWhite.SetFocus();
        test::TypedKey(vbKeyDown);
        EXPECT_EQ(focusName(f), "kBlack");
        EXPECT_TRUE(f.kBlack.Value());
        EXPECT_FALSE(f.kWhite.Value());
        test::TypedKey(vbKeyTab);
        EXPECT_EQ(focusName(f), "kLabels");
        test::TypedKey(vbKeyTab, vbShiftMask);
        EXPECT_EQ(focusName(f), "kBlack");
        f.Unload();
    }
    {
        // A design's tab order holds over the reading order.
        fJumbled f;
        int16_t tab = 0;
        for (Control* c : std::initializer_list<Control*>{&f.kHelp, &f.kTitle, &f.kApply})
            c->SetTabIndex(tab++);
        f.Show();
        f.kHelp.SetFocus();
        std::vector<std::string> order;
        for (int i = 0; i < 3; ++i) {
            test::TypedKey(vbKeyTab);
            order.push_back(focusName(f));
        }
        EXPECT_EQ(order, (std::vector<std::string>{"kTitle", "kApply", "kWhite"}));
        f.Unload();
    }
}

// A button that disables itself while it works keeps the focus for the next key: Space
// advances again instead of pressing the button the focus passed to meanwhile.
TEST(Focus, AButtonEnabledAgainTakesBackTheFocus) {
    StartApp();
    Form f("fAdvance");
    f.Move(0, 0, 4000, 3000);
    CommandButton kAdvance{f, "kAdvance"}, kQuit{f, "kQuit"}, kHelp{f, "kHelp"};
    kAdvance.Move(120, 120, 1200, 375);
    kQuit.Move(120, 600, 1200, 375);
    kHelp.Move(120, 1080, 1200, 375);
    int advanced = 0, quit = 0;
    kAdvance.OnClick = [&] {
        kAdvance.SetEnabled(false);
        ++advanced;
        DoEvents();
        kAdvance.SetEnabled(true);
    };
    kQuit.OnClick = [&] { ++quit; };
    f.Show();
    kAdvance.SetFocus();
    test::TypedKey(vbKeySpace);
    test::TypedKey(vbKeySpace);
    EXPECT_EQ(advanced, 2);
    EXPECT_EQ(quit, 0);
    EXPECT_EQ(f.ActiveControl(), &kAdvance);
    // A focus the user moved meanwhile stays where the user put it.
    kAdvance.SetEnabled(false);
    kHelp.SetFocus();
    kAdvance.SetEnabled(true);
    EXPECT_EQ(f.ActiveControl(), &kHelp);
    f.Unload();
}
