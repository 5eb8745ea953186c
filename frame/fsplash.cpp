/*
 * Shows the splash window and takes it down again by a timer. The name and title must be set
 * before the form loads, because Form_Load copies them into the labels. It then fits the labels,
 * draws the picture, stacks everything from top to bottom, sizes the window around it and starts
 * the timer, whose tick unloads the form.
 */
#include "frame/fsplash.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/appversion.h"
#include "ui/app.h"

namespace frame {
namespace {

void style_label(ui::Label& label, const char* face, float size, bool bold, int16_t alignment) {
    label.SetFont(ui::NewFont(face, size, bold));
    label.SetAlignment(alignment);
    label.SetBackStyle(ui::vbTransparent);
}

} // namespace

fsplash::fsplash() : ui::Form("fsplash") {
    SetBorderStyle(ui::vbFixedDialog);
    SetCaption(""); // no title bar
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    style_label(kTitle1Label, "Times New Roman", 11.25f, true, ui::vbCenter);
    style_label(kAppNameLabel, "Times New Roman", 14.25f, true, ui::vbCenter);
    style_label(kCopyrightLabel, "Arial", 8.25f, false, ui::vbLeftJustify);
    kSplashImage.SetBorderStyle(0);
    kSplashImage.Move(0, 0, 4800, 2400);
    // Off until Form_Load has finished the layout, so the waiting time starts there.
    kTimer.SetEnabled(false);
    OnLoad = [this] { Form_Load(); };
    kTimer.OnTimer = [this] { kTimer_Timer(); };
}

void fsplash::Let_AppName(const std::string& name) {
    app_name_ = BGenUtil::Trim(name);
}

// The suite's picture: a corner of a board with a few men.
void fsplash::draw_picture() {
    // Keeps the drawing in the picture box, so it survives a repaint.
    kSplashImage.SetAutoRedraw(true);
    kSplashImage.SetBackColor(0xE0F0F0);
    float w = kSplashImage.Width(), h = kSplashImage.Height();
    // Four rows fill the height: 2400 / 4 = 600, and eight such squares fill the width of 4800.
    float square = h / 4;
    for (int r = 0; r < 4; ++r)
        for (int f = 0; f < 8 && f * square < w; ++f)
            if ((r + f) % 2)
                kSplashImage.Line(f * square, r * square, (f + 1) * square, (r + 1) * square,
                                  0x4A7AA8, ui::PictureBox::LineBoxFilled);
    kSplashImage.SetFont(ui::NewFont("Chess Cases", 24));
    const char* men[] = {"k", "q", "t", "m"};
    for (int i = 0; i < 4; ++i) {
        // The men stand on every second column, in turn on the second and third row. With squares
        // of 600 they start at 90, 1290, 2490 and 3690.
        kSplashImage.SetCurrentX(square * (2 * i) + square * 0.15f);
        kSplashImage.SetCurrentY(square * (i % 2 ? 2 : 1));
        kSplashImage.Print(men[i], false);
    }
}

void fsplash::Form_Load() {
    kTitle1Label.SetBorderStyle(0);
    kTitle1Label.SetCaption(title_);
    kAppNameLabel.SetBorderStyle(0);
    kCopyrightLabel.SetBorderStyle(0);
    kAppNameLabel.SetCaption(app_name_);
    kCopyrightLabel.SetCaption(ProgramVersion().Copyright);
    // Fitted after the captions are set and before the layout below reads the labels' heights.
    BGenUtil::FitLabel(kTitle1Label);
    BGenUtil::FitLabel(kAppNameLabel);
    BGenUtil::FitLabel(kCopyrightLabel);
    draw_picture();

    // A margin of seven pixels in twips, 105 at 15 twips per pixel.
    float m = 7 * Globals::TwipsPerPixelX;
    float w = kSplashImage.Width();
    kTitle1Label.Move(m, m, w);
    kAppNameLabel.Move(m, m + kTitle1Label.Height(), w);
    kSplashImage.Move(m, kAppNameLabel.Top() + kAppNameLabel.Height());
    kCopyrightLabel.Move(m, kSplashImage.Top() + kSplashImage.Height() + 2 * m, w);
    // The window's outer size: the frame adds the difference between outer and inner size.
    float frameW = Width() - ScaleWidth(), frameH = Height() - ScaleHeight();
    // One margin is left of the content and two are right of it. The window is centred only after
    // this, when its size is final.
    Move(Left(), Top(), w + 3 * m + frameW,
         kCopyrightLabel.Top() + 2 * kCopyrightLabel.Height() + m + frameH);
    BGenUtil::CenterForm(*this);
    kTimer.SetInterval(2000);
    kTimer.SetEnabled(true);
}

void fsplash::kTimer_Timer() {
    // Stopped first, so that DoEvents cannot let in another tick before the form is unloaded.
    kTimer.SetEnabled(false);
    ui::DoEvents();
    Unload();
}

} // namespace frame
