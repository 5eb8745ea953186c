/*
 * Shows short information windows that the user can switch off one by one. A single class, ftutor,
 * does the work, and each derived class only hands it a constant record with the texts, sizes,
 * help topic and the place of its setting. ShowTutorial reads the setting, loads and fills the
 * form, shows it modally and afterwards stores the user's tick. The form keeps a reference to its
 * record, so a record must outlive its window; those here are constants at namespace level.
 */
#include "frame/ftutor.h"

#include "common/bgenutil.h"
#include "common/settingnumbers.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"

namespace frame {
namespace {

// The values go by position and must follow the field order of TutorSettings. The sizes here read:
// window 4710 by 2175, text at 120 from the top and 4455 by 1095 large, check box at 1320, buttons
// at 1680.
const TutorSettings kBook{"ftutrbook",
                          "InfoWindows",
                          "ftutrbook",
                          "Quick Tutorial",
                          true,
                          500000,
                          "ftutrbook",
                          false,
                          4710,
                          2175,
                          120,
                          4455,
                          1095,
                          1320,
                          1680,
                          "After creating a book, you're next step would be to add one"
                          " or more chapters. Add your first chapter by right-clicking"
                          " the book title in the tree, and selecting 'Add chapter'."};

// The text goes into the label, and the window can be resized. The text ends at 120 + 2055 = 2175,
// above the check box at 2280.
const TutorSettings kChapter{
    "ftutrchap",
    "ShowTutorial",
    "NewChapter",
    "Quick Tutorial",
    false,
    500100,
    "ftutrchap",
    true,
    6420,
    3165,
    120,
    6135,
    2055,
    2280,
    2640,
    "After adding a chapter, you typically would do one of two things:\r\n\r\n"
    "1. You can add more chapters. You do that by right-clicking"
    " the chapter title you want to add the new chapter AFTER"
    " (or the book title, if want to add the new chapter as the first"
    " one), and then clicking 'Add chapter'.\r\n\r\n"
    "2. You can start adding games to the chapter you've just created."
    " Click the 'Help' button for the ways to do that."};

// The text starts at the very top and ends at 1335, above the check box at 1440 and the buttons at
// 1800.
const TutorSettings kDatabase{"ftutrdb",
                              "ShowTutorial",
                              "NewDatabase",
                              "Quick Tutorial",
                              false,
                              400500,
                              "ftutrdb",
                              true,
                              4950,
                              2325,
                              0,
                              4695,
                              1335,
                              1440,
                              1800,
                              "After creating a database, your next step would be"
                              " to start adding games to it."
                              " Click the 'Help' button for the ways to do that. Note that a"
                              " database doesn't become a database until it has more than one"
                              " game in it."};

// Shares the section and the sizes of the book window but has its own key, so a tick in one does
// not silence the other.
const TutorSettings kThreat{"fitwarn",
                            "InfoWindows",
                            "fitwarn",
                            "WARNING",
                            true,
                            30060003,
                            "ftutrbook",
                            false,
                            4710,
                            2175,
                            120,
                            4455,
                            1095,
                            1320,
                            1680,
                            "WARNING - Inserting threat variations creates a file that is NOT"
                            " in PGN format, and the file will be unreadable by PGN programs"
                            " other than those in Orvanta."
                            "Unless you going to be placing in the Orvanta"
                            " Book file, you should avoid using threat variations."};

// "True", "False" or a number (0 is False); anything else shows the window.
bool flag_value(const std::string& text) {
    // The two words are tried before the number and compare without regard to case, so "false"
    // also hides the window.
    if (kernel::vb::StrCompText(text, "False") == 0) return false;
    if (kernel::vb::StrCompText(text, "True") == 0) return true;
    std::string t = BGenUtil::Trim(text);
    // The cast is needed because isdigit is undefined for negative char values, which letters
    // above 127 can give. So "0" hides the window, while "1" and "-1" show it.
    if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-'))
        return BGenUtil::SettingNumber(t).value_or(0) != 0;
    // Empty text or a word such as "yes" ends here, so a spoiled setting shows the window rather
    // than hiding it.
    return true;
}

} // namespace

// The form takes its name from the record, and the record's address is kept for the handlers and
// for ShowTutorial.
ftutor::ftutor(const TutorSettings& s) : ui::Form(s.FormName), settings_(s) {
    SetBorderStyle(s.Sizable ? ui::vbSizable : ui::vbFixedSingle);
    SetMinButton(s.Sizable);
    SetMaxButton(s.Sizable);
    SetDesignSize(s.Width, s.Height);
    kTextBox.SetMultiLine(true);
    kTextBox.SetScrollBars(ui::vbVertical);
    kTextBox.SetLocked(true);
    // The text box and the label take the same place; TextInBox decides which one is visible.
    kTextBox.Move(120, s.TextTop, s.TextWidth, s.TextHeight);
    kTextLabel.Move(120, s.TextTop, s.TextWidth, s.TextHeight);
    kTextLabel.SetWordWrap(true);
    kTextLabel.SetBackStyle(ui::vbTransparent);
    kTextLabel.SetBorderStyle(1);
    kTextBox.SetVisible(s.TextInBox);
    kTextLabel.SetVisible(!s.TextInBox);
    kNoShow.Move(120, s.CheckTop, 3615, 255);
    kNoShow.SetCaption("Don't show this again.");
    kDoneButton.Move(120, s.ButtonTop, 1335, 375);
    kDoneButton.SetCaption("OK");
    kDoneButton.SetDefault(true);
    // OK is both the default and the cancel button, so Escape closes the window like a click on
    // OK, and a tick already made is still stored.
    kDoneButton.SetCancel(true);
    kHelpButton.Move(1560, s.ButtonTop, 1335, 375);
    kHelpButton.SetCaption("Help");
    // The window opens on OK, which goes on; the tick is the choice made on purpose.
    kDoneButton.SetTabIndex(0);
    kHelpButton.SetTabIndex(1);
    kNoShow.SetTabIndex(2);
    kTextBox.SetTabIndex(3);
    OnLoad = [this] { Guarded(settings_.Module, "Form_Load", [&] { Form_Load(); }); };
    kDoneButton.OnClick = [this] {
        // Only hides the form: ShowTutorial still has to read the check box, which needs the form
        // loaded.
        Guarded(settings_.Module, "kDoneButton_Click", [&] { Hide(); });
    };
    kHelpButton.OnClick = [this] {
        // Opens the record's topic in the program's own help file and leaves the window open.
        Guarded(settings_.Module, "kHelpButton_Click",
                [&] { HelpObject().ShowAppContext(settings_.HelpContext); });
    };
}

void ftutor::Form_Load() {
    HonourAlwaysOnTop(*this);
    BGenUtil::CenterForm(*this);
    SetCaption(settings_.Caption);
    // The label's border from the constructor is taken off here; a text box keeps its own.
    if (!settings_.TextInBox) kTextLabel.SetBorderStyle(0);
}

void ftutor::set_tutor_text() {
    // Fills only the control that the constructor made visible.
    if (settings_.TextInBox)
        kTextBox.SetText(settings_.Text);
    else
        kTextLabel.SetCaption(settings_.Text);
}

void ftutor::ShowTutorial() {
    Guarded(settings_.Module, "ShowTutorial", [&] {
        // Asked before Load, so a window that is switched off is never loaded by this call.
        if (!flag_value(BGenUtil::IniRead(settings_.Section, settings_.Key, true))) return;
        Load();
        HonourAlwaysOnTop(*this);
        // Must come before the modal Show, which returns only when the user is done.
        set_tutor_text();
        Show(ui::vbModal);
        // Closed through the title bar: gone before the box is read, nothing is written.
        if (!Loaded()) return;
        // Only a tick is written. Without one the setting stays as it was, and the window appears
        // again next time.
        if (kNoShow.Value() > 0) BGenUtil::IniWrite(settings_.Section, settings_.Key, false);
        // OK has only hidden the form, so it is unloaded here, after the check box was read.
        Unload();
    });
}

// The derived classes add no behaviour; the record alone makes the difference.
ftutrbook::ftutrbook() : ftutor(kBook) {}
ftutrchap::ftutrchap() : ftutor(kChapter) {}
ftutrdb::ftutrdb() : ftutor(kDatabase) {}
fitwarn::fitwarn() : ftutor(kThreat) {}

} // namespace frame
