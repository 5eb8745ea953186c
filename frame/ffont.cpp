/*
 * Asks the user whether the chess font draws a white queen and turns the answer into a number.
 * TestFont loads the form, shows it modally and reads result_ after a button has hidden it.
 * Form_Load sets the fonts and texts, and Form_Resize lays the controls out again from the bottom
 * edge up. The handlers for loading, resizing and the answer buttons run inside Traced under the
 * name in kObject.
 */
#include "frame/ffont.h"

#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/crashlog.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>

namespace frame {
namespace {

constexpr const char* kObject = "ffont";

} // namespace

ffont::ffont() : ui::Form("ffont") {
    SetCaption("Chess Font Test");
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetBorderStyle(ui::vbSizable);
    SetDesignSize(4005, 4110);
    kManLabel.Move(0, 0, 735, 615);
    kManLabel.SetBackColor(ui::vbWhite);
    kAskLabel.SetBackStyle(ui::vbTransparent);
    kAskLabel.SetWordWrap(true);
    kDoYouLabel.SetBackStyle(ui::vbTransparent);
    kDoYouLabel.SetFont(ui::NewFont("MS Sans Serif", 9.75f));
    kDoYouLabel.SetHeight(375);
    for (int16_t i = 0; i < 4; ++i) {
        kAskButton[i].Move(0, 0, 3135, 375);
        // The index is captured by value, so each button keeps its own number after the loop.
        kAskButton[i].OnClick = [this, i] { kAskButton_Click(i); };
    }
    kAskButton[3].SetDefault(true);
    OnLoad = [this] { Traced(kObject, "Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { Traced(kObject, "Form_Resize", [&] { Form_Resize(); }); };
}

int32_t ffont::TestFont() {
    int32_t result = 0;
    Traced(kObject, "TestFont", [&] {
        ui::DoEvents();
        Load();
        HonourAlwaysOnTop(*this);
        // Blocks until an answer hides the form or the window goes away. Hiding leaves the form
        // loaded, so it is unloaded on the next line.
        Show(ui::vbModal);
        if (Loaded()) Unload();
        result = result_;
    });
    return result;
}

void ffont::Form_Load() {
    HonourAlwaysOnTop(*this);
    BGenUtil::CenterForm(*this);
    HonourAlwaysOnTop(*this);
    for (ui::Label* l : {&kManLabel, &kAskLabel, &kDoYouLabel})
        l->SetBorderStyle(0);
    // AutoSize is off while the font changes and on again before the caption is set below, so the
    // label takes the size of the queen.
    kManLabel.SetAutoSize(false);
    kManLabel.SetFont(ui::NewFont("Chess Cases", 24));
    kManLabel.SetAutoSize(true);
    kAskLabel.SetCaption(std::string("You should see a white queen") +
                         " (NOT an alphabetic 'q' or a small white block)" +
                         " above of this message." +
                         " If you don't, try rebooting and try this test again. If" +
                         " it still fails, notify support (" + SupportAddress() + ")");
    kDoYouLabel.SetCaption("Do you see the White Queen?");
    kAskButton[0].SetCaption("Yes, I see the queen. Keep going.");
    kAskButton[1].SetCaption("No. I will reboot and try again.");
    kAskButton[2].SetCaption("No, but keep going anyway.");
    kAskButton[3].SetCaption("Nothing works. I need help.");
    kManLabel.SetCaption("q");
}

void ffont::Form_Resize() {
    // A minimized window has no room to lay out.
    if (WindowState() == ui::vbMinimized) return;
    // A margin of five pixels in twips: 75 at 15 twips per pixel.
    float m = 5 * ui::Screen().TwipsPerPixelX();
    float innerW = ScaleWidth(), innerH = ScaleHeight();
    kManLabel.Move(m, m);
    float buttonH = kAskButton[0].Height();
    // Stacks the buttons upwards from the bottom edge. With an inner height of 4000, a margin of
    // 75 and buttons 375 high, button 3 stands at 3550 and button 0 at 2200.
    for (int16_t i = 0; i < 4; ++i)
        kAskButton[i].Move(m, innerH - m - (4 - i) * buttonH - (3 - i) * m);
    // A window too small for the layout keeps every size at least zero.
    float textW = std::max(0.0f, innerW - 2 * m);
    // The question sits just above button 0, and the message below takes what is left between the
    // queen and the question.
    kDoYouLabel.Move(m, kAskButton[0].Top() - m - kDoYouLabel.Height(), textW);
    float askTop = kManLabel.Top() + kManLabel.Height();
    kAskLabel.Move(m, askTop, textW, std::max(0.0f, kDoYouLabel.Top() - m - askTop));
}

void ffont::kAskButton_Click(int16_t index) {
    Traced(kObject, "kAskButton_Click", [&] {
        // The numbers follow the captions set in Form_Load. Answers 0 and 2 hide the form and so
        // end the modal call; the help answer leaves it open, so the user can still choose
        // another.
        switch (index) {
        case 0:
            result_ = 0;
            Hide();
            break;
        case 1:
            EndProgram();
            break;
        case 2:
            result_ = 1;
            Hide();
            break;
        case 3:
            cwinhelp().ShowOVFontsContext(100);
            break;
        default:
            break;
        }
    });
}

} // namespace frame
