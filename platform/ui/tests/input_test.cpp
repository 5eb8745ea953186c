// Keys, mouse, drag and drop, menus and timers, driven as a user would.
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/picturebox.h"
#include "ui/testing.h"
#include "ui/textbox.h"
#include "ui/timer.h"
#include "ui/ui_private.h"

#include <QAction>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

// A KeyPress handler gets the character by reference, and what it leaves there is what the box
// receives. Typing "ab1c2" sends 'a' (97), which becomes 97 - 32 = 65, 'A'; the digits become 0,
// which drops them, so the text ends as "ABC".
TEST(Keys, KeyPressChangesOrDropsTheKey) {
    Form f;
    TextBox t(f, "txt");
    t.OnKeyPress = [](int16_t& k) {
        if (k >= 'a' && k <= 'z')
            k = int16_t(k - 32); // upper case
        else if (k >= '0' && k <= '9')
            k = 0; // no digits
    };
    f.Show();
    test::Type(t, "ab1c2");
    EXPECT_EQ(t.Text(), "ABC");
}

TEST(Keys, KeyDownUpAndPreview) {
    Form f;
    TextBox t(f, "txt");
    std::vector<std::string> log;
    // With preview on, the form's KeyDown runs before the text box's, and both work on the same
    // code: setting it to 0 in the form keeps the key from the control.
    f.SetKeyPreview(true);
    f.OnKeyDown = [&](int16_t& code, int16_t shift) {
        log.push_back("form down " + std::to_string(code) + "/" + std::to_string(shift));
        if (code == vbKeyF2) code = 0; // the form takes F2
    };
    t.OnKeyDown = [&](int16_t& code, int16_t) {
        log.push_back("text down " + std::to_string(code));
    };
    t.OnKeyUp = [&](int16_t& code, int16_t) { log.push_back("text up " + std::to_string(code)); };
    f.Show();
    // Left is 37 and the Ctrl mask is 2, hence "37/2". PressKey sends press and release, KeyDown
    // the press alone, so F2 (113) leaves just the form's line; a "text down 113" would mean that
    // the form's zero was ignored.
    test::PressKey(t, vbKeyLeft, vbCtrlMask);
    test::KeyDown(t, vbKeyF2);
    EXPECT_EQ(log, (std::vector<std::string>{"form down 37/2", "text down 37", "text up 37",
                                             "form down 113/0"}));
}

TEST(Keys, ChangeTellsTypedFromCode) {
    Form f;
    TextBox t(f, "txt");
    std::vector<bool> byCode;
    // ChangedByCode is read inside the handler, while the change it describes is being reported.
    t.OnChange = [&] { byCode.push_back(t.ChangedByCode()); };
    f.Show();
    t.SetText("x");
    test::Type(t, "y");
    t.SetText("xy"); // unchanged: no event
    // This check has to stay above the SetText calls below, since the handler is still connected
    // and would add their changes to the list.
    EXPECT_EQ(byCode, (std::vector<bool>{true, false}));
    EXPECT_EQ(t.Text(), "xy");
    t.SetMultiLine(true);
    t.SetText("one\r\ntwo");
    EXPECT_EQ(t.Text(), "one\r\ntwo");
    // Positions count from 0 and the line break counts as two characters, CR and LF: "one" takes 0
    // to 2, the break 3 and 4, so "two" starts at 5.
    t.SetSelStart(5);
    t.SetSelLength(3);
    EXPECT_EQ(t.SelText(), "two");
    t.SetSelText("2");
    EXPECT_EQ(t.Text(), "one\r\n2");
    t.SetText("\x99"); // the trade mark sign survives the Qt boundary
    EXPECT_EQ(t.Text(), "\x99");
}

TEST(Mouse, EventsCarryTwipsButtonAndShift) {
    Form f;
    PictureBox p(f, "pic");
    p.SetBorderStyle(0);
    p.Move(0, 0, 3000, 3000);
    std::vector<std::string> log;
    auto rec = [&](const char* what) {
        // The returned handler outlives this call of rec, so it copies the parameter what; the log
        // belongs to the test and can be held by reference.
        return [&, what](int16_t b, int16_t s, float x, float y) {
            log.push_back(std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) +
                          " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
    };
    p.OnMouseDown = rec("down");
    p.OnMouseMove = rec("move");
    p.OnMouseUp = rec("up");
    p.OnClick = [&] { log.push_back("click"); };
    f.Show();
    test::MouseDown(p, vbLeftButton, vbShiftMask, 150, 300);
    test::MouseMove(p, vbLeftButton, 0, 450, 600);
    test::MouseUp(p, vbLeftButton, 0, 450, 600);
    // The click comes after the release, and each event carries its own shift state: 1 on the
    // press, 0 once Shift is no longer given.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 1 150,300", "move 1 0 450,600",
                                             "up 1 0 450,600", "click"}));

    log.clear();
    p.Scale(0, 0, 100, 100); // a scale of its own
    // The helper still takes twips, while the handler gets the box's own units: 1500 of 3000 twips
    // is 50 of 100, and 750 is 25. With no release sent, neither "up" nor "click" follows.
    test::MouseDown(p, vbRightButton, 0, 1500, 750);
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 0 50,25"}));
}

TEST(Mouse, DoubleClickOrderAndDisabledContainer) {
    Form f;
    Frame fr(f, "fra");
    fr.Move(0, 0, 3000, 3000);
    Label l(fr, "lbl");
    l.Move(300, 300, 1000, 500);
    std::vector<std::string> log;
    l.OnClick = [&] { log.push_back("click"); };
    l.OnDblClick = [&] { log.push_back("dbl"); };
    l.OnMouseUp = [&](int16_t, int16_t, float, float) { log.push_back("up"); };
    f.Show();
    test::DblClick(l);
    // The second press reports the double click, and its release brings just "up", so a double
    // click counts as one click and not two.
    EXPECT_EQ(log, (std::vector<std::string>{"up", "click", "dbl", "up"}));
    log.clear();
    fr.SetEnabled(false); // blocks the label's input
    test::Click(l);
    EXPECT_TRUE(log.empty());
}

TEST(DragDrop, DropOnAnotherLabelOrClickOnTheSource) {
    Form f;
    ControlArray<Label> sq(f, "kSquare");
    sq[0].Move(0, 0, 600, 600);
    sq[0].SetDragMode(vbAutomatic);
    sq[0].SetTag("a1");
    std::vector<std::string> log;
    sq[0].OnDragDrop = [&](int16_t index, Control& source, float x, float y) {
        log.push_back(source.Name() + "(" + std::to_string(source.Index()) + ") " + source.Tag() +
                      " on " + std::to_string(index) + " at " + std::to_string(int(x)) + "," +
                      std::to_string(int(y)));
    };
    sq[0].OnClick = [&](int16_t index) { log.push_back("click " + std::to_string(index)); };
    sq[0].OnMouseDown = [&](int16_t, int16_t, int16_t, float, float) { log.push_back("down"); };
    // Element 1 takes its drag mode and handlers from element 0, so those are set before this
    // line; the position, tag and visibility are then its own.
    sq.Load(1);
    sq[1].Move(600, 0, 600, 600);
    sq[1].SetTag("b1");
    sq[1].SetVisible(true);
    f.Show();
    test::DragDropAt(sq[0], sq[1], 150, 300);
    test::DragDrop(sq[1], sq[1]);
    // The index is that of the label dropped on, while source is the one dragged. A drag released
    // over its own source is a click instead. No "down" appears, as automatic dragging takes the
    // press before the MouseDown handler would see it.
    EXPECT_EQ(log, (std::vector<std::string>{"kSquare(0) a1 on 1 at 150,300", "click 1"}));
}

TEST(Menus, NestedChoicesArraysAndPopups) {
    Form f;
    Menu mnuFile(f, "mnuFile");
    mnuFile.SetCaption("&File");
    Menu mnuOpen(mnuFile, "mnuOpen");
    mnuOpen.SetCaption("&Open");
    Menu mnuSep(mnuFile, "mnuSep");
    mnuSep.SetCaption("-");
    ControlArray<Menu> mnuRecent(mnuFile, "mnuRecent");
    // Declared after the array on purpose: the check on items[3] below needs an entry that follows
    // it, to show that a loaded element goes in next to its array and not at the end.
    Menu mnuExit(mnuFile, "mnuExit");
    mnuExit.SetCaption("E&xit");
    Menu pop(f, "popBoard");
    pop.SetVisible(false);
    Menu popFlip(pop, "popFlip");
    popFlip.SetCaption("Flip");
    Menu popMore(pop, "popMore");
    Menu popDeep(popMore, "popDeep");

    std::vector<std::string> log;
    // Opening a menu fires its Click before the chosen item's, so the handler can bring the items
    // up to date. Here each opening flips the tick on Open, and the first one sets it.
    mnuFile.OnClick = [&] {
        log.push_back("file opens");
        mnuOpen.SetChecked(!mnuOpen.Checked());
    };
    mnuOpen.OnClick = [&] { log.push_back("open"); };
    mnuRecent[0].SetCaption("1 a.pgn");
    mnuRecent[0].OnClick = [&](int16_t i) { log.push_back("recent " + std::to_string(i)); };
    popFlip.OnClick = [&] { log.push_back("flip"); };
    popMore.OnClick = [&] { log.push_back("more opens"); };
    popDeep.OnClick = [&] { log.push_back("deep"); };
    f.Show();

    test::ChooseMenu(mnuOpen);
    EXPECT_TRUE(mnuOpen.Checked());
    EXPECT_TRUE(mnuOpen.Data().action->isChecked()); // choosing it does not untick it
    mnuRecent.Load(1).SetCaption("2 b.pgn");
    std::vector<Menu*> items = mnuFile.Items();
    // The five are Open, the separator, Recent 0, Recent 1 and Exit.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[3], &mnuRecent[1]); // loaded after its array, before Exit
    test::ChooseMenu(mnuRecent[1]);
    mnuOpen.SetEnabled(false);
    test::ChooseMenu(mnuOpen); // disabled: nothing but the opening

    // The choice is queued first because PopupMenu returns only when the menu has closed. "flip"
    // is logged before "after popup", so the chosen item's handler has run by then.
    test::QueuePopupChoice(&popFlip);
    f.PopupMenu(pop);
    log.push_back("after popup");
    // popDeep sits in a submenu, so reaching it opens popMore and fires that Click first.
    test::QueuePopupChoice(&popDeep);
    f.PopupMenu(pop);
    // A null choice closes the popup with nothing chosen, and the log gains no entry.
    test::QueuePopupChoice(nullptr);
    f.PopupMenu(pop);
    EXPECT_EQ(
        log, (std::vector<std::string>{"file opens", "open", "file opens", "recent 1", "file opens",
                                       "flip", "after popup", "more opens", "deep"}));
}

TEST(Timers, FireStopAndOneShot) {
    Form f;
    Timer tmr(f, "tmr");
    Timer once(f, "once");
    int ticks = 0, shots = 0;
    tmr.OnTimer = [&] {
        // Disabling a timer in its own handler stops it at once: ticks stays at 3, although the
        // 120 ms wait has room for many more 5 ms intervals.
        if (++ticks == 3) tmr.SetEnabled(false);
    };
    once.OnTimer = [&] {
        ++shots;
        once.SetEnabled(false);
    };
    Timer never(f, "never");
    int nevers = 0;
    never.OnTimer = [&] { ++nevers; };
    tmr.SetInterval(5);
    once.SetInterval(5);
    never.SetInterval(0);
    test::Wait(120);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(nevers, 0);
    // The interval of 5 is kept while the timer is disabled. Counting goes on from 3, so the next
    // tick is 4, the handler's test for 3 no longer matches and the timer keeps running.
    tmr.SetEnabled(true);
    test::Wait(30);
    EXPECT_GT(ticks, 3);
}

TEST(Timers, FiredByTheTestOnlyWhileEnabledWithAnInterval) {
    Form f;
    Timer tmr(f, "tmr");
    int ticks = 0;
    tmr.OnTimer = [&] {
        ++ticks;
        tmr.SetEnabled(false);
    };
    EXPECT_FALSE(test::FireTimer(tmr)); // no interval yet
    // A minute is far longer than the test takes, so the ticks counted come from FireTimer and not
    // from the clock.
    tmr.SetInterval(60000);
    EXPECT_TRUE(test::FireTimer(tmr));
    EXPECT_FALSE(test::FireTimer(tmr)); // the handler disabled it
    tmr.SetEnabled(true);
    // FireTimer's result tells whether the timer was due to fire. Of the four calls two return
    // true, which gives the 2 ticks below.
    EXPECT_TRUE(test::FireTimer(tmr));
    EXPECT_EQ(ticks, 2);
}

TEST(Keys, FormWithoutControlsGetsKeysAndAccentsSurvive) {
    Form f;
    std::string typed;
    f.OnKeyPress = [&](int16_t& k) { typed += char(k); };
    f.Show();
    // With no control to take the focus, the form itself gets the keys. The accented letter is the
    // single byte 0xE9, passed as 233 in the int16_t and turned back into the same byte by the
    // handler's cast.
    test::Type(f, "a\xE9");
    EXPECT_EQ(typed, "a\xE9");
    EXPECT_EQ(Screen().ActiveForm(), &f);
}

TEST(Menus, ShortcutsComeBeforeTheControlsKeys) {
    Form f;
    Menu mnuFile(f, "mnuFile");
    Menu mnuSave(mnuFile, "mnuSave");
    mnuSave.SetCaption("&Save");
    mnuSave.SetShortcut("F4");
    Menu pop(f, "popHidden");
    // Hiding the top menu does not switch off the shortcuts inside it: Ctrl+N below still reaches
    // popNew.
    pop.SetVisible(false);
    Menu popNew(pop, "popNew");
    popNew.SetShortcut("Ctrl+N");
    TextBox t(f, "txt");
    std::vector<std::string> log;
    mnuSave.OnClick = [&] { log.push_back("save"); };
    popNew.OnClick = [&] { log.push_back("new"); };
    t.OnKeyDown = [&](int16_t& k, int16_t) { log.push_back("key " + std::to_string(k)); };
    f.Show();
    test::PressKey(t, vbKeyF4);
    test::PressKey(t, vbKeyN, vbCtrlMask);
    // A disabled item gives up its shortcut, so the second F4 goes on to the text box as an
    // ordinary key, code 115.
    mnuSave.SetEnabled(false);
    test::PressKey(t, vbKeyF4);
    EXPECT_EQ(log, (std::vector<std::string>{"save", "new", "key 115"}));
    EXPECT_THROW(mnuSave.SetShortcut("Nonsense+Key+Here"), kernel::RuntimeError);
}

TEST(Focus, GotAndLostFocusAndTheActiveControl) {
    Form f;
    TextBox a(f, "txtA"), b(f, "txtB");
    b.Move(0, 600);
    std::vector<std::string> log;
    a.OnGotFocus = [&] { log.push_back("a got"); };
    a.OnLostFocus = [&] { log.push_back("a lost"); };
    b.OnGotFocus = [&] { log.push_back("b got"); };
    f.Show();
    a.SetFocus();
    b.SetFocus();
    // Lets any focus events still waiting be delivered before the log is compared.
    DoEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"a got", "a lost", "b got"}));
    EXPECT_EQ(f.ActiveControl(), &b);
    b.SetVisible(false);
    EXPECT_THROW(b.SetFocus(), kernel::RuntimeError); // as Windows: hidden controls take no focus
}

TEST(Keys, TextBoxLimits) {
    Form f;
    TextBox t(f, "txt");
    f.Show();
    t.SetMaxLength(3);
    test::Type(t, "abcdef");
    EXPECT_EQ(t.Text(), "abc");
    t.SetLocked(true);
    test::Type(t, "x");
    EXPECT_EQ(t.Text(), "abc");
    t.SetLocked(false);
    t.SetMaxLength(0);
    // Selects the "b" of "abc". The typed "Z" replaces it and leaves the caret behind itself, at
    // position 2.
    t.SetSelStart(1);
    t.SetSelLength(1);
    test::Type(t, "Z");
    EXPECT_EQ(t.Text(), "aZc");
    EXPECT_EQ(t.SelStart(), 2);
}
