#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

using namespace ui;

namespace {

// A dialog with OK (default) and Cancel buttons, remembering its answer after Unload.
class fAsk : public Form {
public:
    fAsk() : Form("fAsk") {
        cmdOK.SetCaption("&OK");
        cmdOK.SetDefault(true);
        cmdCancel.SetCaption("Cancel");
        cmdCancel.SetCancel(true);
        cmdOK.OnClick = [this] {
            Answer = "ok";
            Hide();
        };
        cmdCancel.OnClick = [this] {
            Answer = "cancel";
            Unload();
        };
        OnLoad = [this] { ++Loads; };
    }
    CommandButton cmdOK{*this, "cmdOK"};
    CommandButton cmdCancel{*this, "cmdCancel"};
    Label lblInfo{*this, "lblInfo"};
    std::string Answer;
    int Loads = 0;
};

} // namespace

TEST(Form, LoadShowUnloadKeepsTheObject) {
    fAsk f;
    std::vector<std::string> log;
    f.OnLoad = [&] { log.push_back("Load"); };
    f.OnQueryUnload = [&](int16_t& cancel, int16_t mode) {
        log.push_back("QueryUnload " + std::to_string(mode));
        cancel = log.size() < 3; // the first close is refused
    };
    f.OnUnload = [&](int16_t&) { log.push_back("Unload"); };
    f.Show();
    EXPECT_TRUE(f.Loaded());
    EXPECT_TRUE(f.Visible());
    test::CloseWindow(f);
    EXPECT_TRUE(f.Loaded());
    test::CloseWindow(f);
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "QueryUnload 0", "QueryUnload 0", "Unload"}));
    f.Show();
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(log.back(), "Load");
    EXPECT_TRUE(f.Unload());
}

TEST(Form, ModalEndsOnHideOrUnload) {
    fAsk f;
    test::Post([&] { test::PressKey(f.cmdCancel, vbKeyReturn); });
    f.Show(vbModal); // Enter on a focused button clicks it: Cancel unloads
    EXPECT_EQ(f.Answer, "cancel");
    EXPECT_FALSE(f.Loaded());

    test::Post([&] { test::PressKey(f.lblInfo, vbKeyReturn); }); // Enter: the default button
    f.Show(vbModal);
    EXPECT_EQ(f.Answer, "ok");
    EXPECT_TRUE(f.Loaded()); // hidden, still loaded
    EXPECT_FALSE(f.Visible());

    test::Post([&] { test::PressKey(f.lblInfo, vbKeyEscape); });
    f.Show(vbModal);
    EXPECT_EQ(f.Answer, "cancel");
    EXPECT_EQ(f.Loads, 2);
}

TEST(Form, OneButtonBothDefaultAndCancel) {
    Form f;
    CommandButton b(f, "cmdClose");
    Label l(f, "lbl");
    b.SetDefault(true);
    b.SetCancel(true);
    int clicks = 0;
    b.OnClick = [&] { ++clicks; };
    f.Show();
    test::PressKey(l, vbKeyReturn);
    test::PressKey(l, vbKeyEscape);
    EXPECT_EQ(clicks, 2);
    b.SetEnabled(false);
    test::PressKey(l, vbKeyReturn);
    EXPECT_EQ(clicks, 2);
}

TEST(Form, GeometryInTwips) {
    Form f;
    EXPECT_FLOAT_EQ(Screen().TwipsPerPixelX(), 15);
    f.Show();
    f.Move(1500, 750, 6000, 4500);
    // Outer size with the frame; the inner size is what the frame leaves.
    EXPECT_FLOAT_EQ(f.Width(), 6000);
    EXPECT_FLOAT_EQ(f.Height(), 4500);
    EXPECT_FLOAT_EQ(f.Left(), 1500);
    EXPECT_FLOAT_EQ(f.Top(), 750);
    EXPECT_LE(f.ScaleWidth(), 6000);
    EXPECT_GT(f.ScaleWidth(), 5800);
    float inner = f.ScaleHeight();
    Menu mnuFile(f, "mnuFile");
    mnuFile.SetCaption("&File");
    EXPECT_LT(f.ScaleHeight(), inner); // the menu bar takes its part
    EXPECT_FLOAT_EQ(f.Height(), 4500);
    f.Center();
    EXPECT_NEAR(f.Left(), (Screen().Width() - f.Width()) / 2, 15);
}

TEST(Form, LookupByName) {
    fAsk f;
    EXPECT_EQ(f.FindControl("cmdok"), &f.cmdOK);
    EXPECT_EQ(f.FindControl("nothing"), nullptr);
    ControlArray<Label> squares(f, "kSquare");
    squares.Load(3);
    EXPECT_EQ(f.FindControl("kSquare", 3), &squares[3]);
}

TEST(Form, FlagsChangeWhileShown) {
    Form f;
    f.Show();
    f.SetAlwaysOnTop(true);
    EXPECT_TRUE(f.AlwaysOnTop());
    EXPECT_TRUE(f.Visible());
    f.SetAlwaysOnTop(false);
    f.SetBorderStyle(vbFixedDialog);
    f.SetControlBox(false);
    f.SetShowInTaskbar(false);
    EXPECT_TRUE(f.Visible());
    f.SetMousePointer(vbHourglass);
    Screen().SetMousePointer(vbHourglass);
    Screen().SetMousePointer(vbDefault);
    f.SetWindowState(vbMinimized);
    EXPECT_EQ(f.WindowState(), vbMinimized);
    f.SetWindowState(vbNormal);
}

TEST(ControlArray, LoadCopiesElementZeroAndHandlersGetTheIndex) {
    Form f;
    ControlArray<Label> sq(f, "kSquare");
    sq[0].SetCaption("x");
    sq[0].SetBackColor(vbRed);
    sq[0].SetFontBold(true);
    sq[0].Move(0, 0, 300, 300);
    std::vector<int> clicked;
    sq[0].OnClick = [&](int16_t index) { clicked.push_back(index); };
    Label& one = sq.Load(1);
    EXPECT_FALSE(one.Visible());
    EXPECT_EQ(one.Caption(), "x");
    EXPECT_EQ(one.BackColor(), vbRed);
    EXPECT_TRUE(one.FontBold());
    EXPECT_NE(one.Font(), sq[0].Font());
    EXPECT_EQ(one.Index(), 1);
    one.Move(300, 0);
    one.SetVisible(true);
    f.Show();
    test::Click(sq[1]);
    test::Click(sq[0]);
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));

    EXPECT_THROW(sq.Load(1), kernel::RuntimeError);
    EXPECT_THROW(sq[7], kernel::RuntimeError);
    EXPECT_THROW(sq.Unload(0), kernel::RuntimeError);
    EXPECT_EQ(sq.UBound(), 1);
    EXPECT_EQ(sq.Count(), 2);
    f.Unload(); // loaded elements go with the form
    EXPECT_FALSE(sq.Exists(1));
    EXPECT_TRUE(sq.Exists(0));
}

TEST(ControlArray, UnloadFromOwnHandlerIsDeferred) {
    Form f;
    ControlArray<CommandButton> b(f, "cmd");
    b.Load(1).SetVisible(true);
    int clicks = 0;
    b[1].OnClick = [&] {
        ++clicks;
        b.Unload(1);
    };
    f.Show();
    test::Click(b[1]); // the button's own click handler unloads it
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.Exists(1));
    DoEvents();
    b.Load(1);
}

TEST(ControlArray, FormUnloadFromHandlerThenReload) {
    Form f;
    ControlArray<Label> l(f, "lbl");
    f.OnLoad = [&] {
        l.Load(1).SetVisible(true);
        l[1].Move(0, 0, 500, 500);
    };
    l[0].OnClick = [&](int16_t) {
        f.Unload();
        f.Show();
    };
    f.Show();
    test::Click(l[1]);
    EXPECT_TRUE(l.Exists(1)); // reloaded by the new Load
    DoEvents();
    EXPECT_TRUE(f.Loaded());
}

TEST(Form, SeveralInstancesAndFirstResize) {
    fAsk a, b;
    int resizes = 0;
    a.OnResize = [&] { ++resizes; };
    a.OnLoad = [&] { a.Move(0, 0, 5000, 3000); }; // laid out before it shows
    a.Show();
    b.Show();
    EXPECT_EQ(resizes, 1);
    a.cmdOK.SetValue(true);
    EXPECT_EQ(a.Answer, "ok");
    EXPECT_EQ(b.Answer, "");
    a.Show();
    a.Move(0, 0, 6000, 3000);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(Forms().size(), 2u);
    a.Unload();
    EXPECT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0], &b);
}

TEST(FormDeathTest, EndQuitsWithoutFurtherEvents) {
    EXPECT_EXIT(
        {
            Form f;
            f.OnQueryUnload = [](int16_t&, int16_t) { std::_Exit(3); };
            f.OnUnload = [](int16_t&) { std::_Exit(4); };
            f.Show();
            End();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Form, ReleasedFromItsOwnHandler) {
    auto owned = std::make_unique<fAsk>();
    fAsk* f = owned.get();
    bool released = false;
    f->cmdOK.OnClick = [&] {
        f->Unload();
        DestroyLater(std::move(owned)); // the form goes once this handler is done
        released = true;
    };
    f->Show();
    test::Click(f->cmdOK);
    EXPECT_TRUE(released);
    EXPECT_EQ(owned, nullptr);
    DoEvents();
    EXPECT_TRUE(Forms().empty());
}

TEST(FormDeathTest, AnErrorEscapingAHandlerEndsTheProgramWithItsMessage) {
    EXPECT_EXIT(
        {
            Form f;
            Label l(f, "lbl");
            l.OnClick = [] { kernel::Raise(5, "lbl", "Invalid procedure call or argument"); };
            f.Show();
            test::Click(l);
        },
        ::testing::ExitedWithCode(1), "Run-time error '5':");
}

TEST(Form, HeightZeroGivesTheSmallestWindow) {
    Form probe("fProbe");
    probe.Load(); // loaded, never shown
    float h = probe.Height();
    probe.SetHeight(0);
    float title = probe.Height(); // caption and borders
    probe.SetHeight(h);
    EXPECT_GE(title, 0);
    EXPECT_LT(title, 1500);
    EXPECT_FLOAT_EQ(probe.Height(), h);
    probe.SetBorderStyle(vbBSNone);
    probe.SetHeight(0);
    EXPECT_FLOAT_EQ(probe.Height(), 0);
    probe.Unload();
}

TEST(Form, DestructionWaitsForHandlersAndModalLoops) {
    // A loaded button's handler shows a modal dialog, in which the button is unloaded and
    // the dialog released: both go only once the handler and the loop are done.
    Form f;
    ControlArray<CommandButton> cmd(f, "cmd");
    auto dialog = std::make_unique<fAsk>();
    fAsk* d = dialog.get();
    bool after = false;
    cmd[0].OnClick = [&](int16_t) {
        test::Post([&] {
            cmd.Unload(1);
            DestroyLater(std::move(dialog));
            DoEvents(); // nothing goes yet: a handler and a modal loop run
            d->Hide();
        });
        d->Show(vbModal);
        after = d->Answer.empty(); // the dialog is still there
    };
    cmd.Load(1).SetVisible(true);
    f.Show();
    test::Click(cmd[1]);
    EXPECT_TRUE(after);
    EXPECT_FALSE(cmd.Exists(1));
    auto listed = [&] { return std::count(Forms().begin(), Forms().end(), static_cast<Form*>(d)); };
    EXPECT_EQ(listed(), 1); // hidden, still loaded, not yet destroyed
    DoEvents();
    EXPECT_EQ(listed(), 0);
}

TEST(ControlArray, ADialogDestroyedRightAfterItsModalQuestion) {
    // Elements loaded at run time, unloaded from a handler of one of them: the form may go
    // before the elements do.
    struct fPick : Form {
        fPick() : Form("fPick") {
            k[0].OnClick = [this](int16_t index) {
                Picked = index;
                Unload();
            };
            OnLoad = [this] {
                for (int16_t i = 1; i <= 3; ++i)
                    k.Load(i).SetVisible(true);
            };
        }
        ControlArray<Label> k{*this, "k"};
        int Picked = -1;
    };
    auto f = std::make_unique<fPick>();
    test::Post([&] { test::Click(f->k[2]); });
    f->Show(vbModal);
    EXPECT_EQ(f->Picked, 2);
    f.reset();
    DoEvents();
}

TEST(Form, RunEndsWhenTheLastFormUnloadsAndTerminationAsksTheForms) {
    Form a("fA"), b("fB");
    std::vector<int> modes;
    int refusals = 1;
    a.OnQueryUnload = [&](int16_t& cancel, int16_t mode) {
        modes.push_back(mode);
        if (refusals-- > 0) {
            cancel = 1; // refuses the first request; the next one comes later
            test::Post([] { ::raise(SIGTERM); });
        }
    };
    a.Show();
    b.Show();
    test::Post([] { ::raise(SIGTERM); });
    EXPECT_EQ(ui::Run(), 0);
    EXPECT_EQ(modes, (std::vector<int>{vbAppTaskManager, vbAppTaskManager}));
    EXPECT_FALSE(a.Loaded());
    EXPECT_FALSE(b.Loaded());
}

namespace {

// The client area a design gives is kept whatever frame and menu bar the form gets, until the
// form is shown; the outer size is the Windows frame's around it.
TEST(Form, ADesignSizeIsTheClientAreaInsideTheWindowsFrame) {
    struct Case {
        const char* what;
        int16_t style;
        std::string caption;
        bool controlBox, menu;
        float width, height; // outer, twips
    } cases[] = {
        {"fixed dialog", vbFixedDialog, "Title", true, false, 4500 + 90, 1845 + 375},
        {"sizable with a menu bar", vbSizable, "Title", true, true, 4500 + 120, 1845 + 405 + 285},
        {"border only", vbFixedSingle, "", false, false, 4500 + 90, 1845 + 90},
        {"no border", vbBSNone, "Title", true, false, 4500, 1845},
    };
    for (const Case& c : cases) {
        Form f("fDesign");
        f.SetDesignSize(4500, 1845);
        // The design's order: the size first, the frame's properties and the menus after.
        f.SetBorderStyle(c.style);
        f.SetCaption(c.caption);
        f.SetControlBox(c.controlBox);
        std::optional<Menu> menu;
        if (c.menu) menu.emplace(f, "mnuFile").SetCaption("File");
        EXPECT_FLOAT_EQ(f.ScaleWidth(), 4500) << c.what;
        EXPECT_FLOAT_EQ(f.ScaleHeight(), 1845) << c.what;
        EXPECT_FLOAT_EQ(f.Width(), c.width) << c.what;
        EXPECT_FLOAT_EQ(f.Height(), c.height) << c.what;
        f.Show();
        EXPECT_FLOAT_EQ(f.Height(), c.height) << c.what << " once shown";
        // Shown, a changed frame keeps the outer size, as on Windows.
        if (c.style != vbBSNone) {
            f.SetCaption(c.caption.empty() ? "Title" : "");
            f.SetControlBox(!c.controlBox);
            EXPECT_FLOAT_EQ(f.Height(), c.height) << c.what;
            EXPECT_NE(f.ScaleHeight(), 1845) << c.what;
        }
        f.Unload();
    }
}

// A window without a control box: a close box the window manager draws anyway does what
// Esc does, so nothing edited is kept; a window with one unloads.
TEST(Form, TheCloseBoxOfAWindowWithoutControlBoxIsEsc) {
    StartApp();
    fAsk withCancel;
    withCancel.SetControlBox(false);
    withCancel.Show();
    test::CloseWindow(withCancel);
    EXPECT_EQ(withCancel.Answer, "cancel");
    EXPECT_FALSE(withCancel.Loaded());

    fAsk withoutCancel;
    withoutCancel.SetControlBox(false);
    withoutCancel.cmdCancel.SetCancel(false);
    int16_t closedBy = -1;
    withoutCancel.OnQueryUnload = [&](int16_t&, int16_t mode) { closedBy = mode; };
    withoutCancel.Show();
    test::CloseWindow(withoutCancel);
    EXPECT_TRUE(withoutCancel.Loaded()) << "Esc means nothing to it, nor does the close box";
    EXPECT_EQ(withoutCancel.Answer, "");

    withoutCancel.SetControlBox(true);
    test::CloseWindow(withoutCancel);
    EXPECT_EQ(closedBy, vbFormControlMenu);
    EXPECT_FALSE(withoutCancel.Loaded());
}

} // namespace
