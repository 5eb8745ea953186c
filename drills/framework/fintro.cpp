/*
 * Shows an introduction text in a modal window and remembers whether the user wants to see it
 * again. ShowIntro takes the text from its source or from a file, loads the form, waits for it to
 * close, stores the "don't show" choice and unloads. Form_Load and Form_QueryUnload restore and
 * save the window's placement around that. The source is kept as a plain pointer, so it must live
 * as long as this window may still use it.
 */
#include "drills/framework/fintro.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/drillsettings.h"
#include "drills/framework/fmdi.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "ui/app.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace drills {
namespace {
constexpr const char* kObject = "fintro";
}

std::string ReadIntroText(const std::string& introFile) {
    std::string path = BGenUtil::PathJoin(Globals::AppFolder, introFile + ".txt");
    if (!BGenUtil::FileExists(path)) return "";
    // Binary mode hands over the bytes as they are in the file, with no conversion of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fintro::fintro() : Form("fintro") {
    SetCaption("Introduction");
    SetDesignSize(6015, 3090);
    kIntroText.SetMultiLine(true);
    kIntroText.SetScrollBars(ui::vbVertical);
    kIntroText.SetLocked(true);
    kDontShow.SetCaption("Don't show this again");
    // Only the sizes count in these Move calls; Form_Resize works out the positions.
    kDontShow.Move(0, 0, 3000, 255);
    kOKButton.SetCaption("OK");
    kOKButton.Move(0, 0, 1335, 375);
    kOKButton.SetDefault(true);
    kOKButton.SetCancel(true);
    kHelpButton.SetCaption("Help");
    kHelpButton.Move(0, 0, 1335, 375);
    // The window opens on OK, which goes on; the tick is the choice made on purpose.
    kOKButton.SetTabIndex(0);
    kHelpButton.SetTabIndex(1);
    kDontShow.SetTabIndex(2);
    kIntroText.SetTabIndex(3);
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    kOKButton.OnClick = [this] { kOKButton_Click(); };
    kHelpButton.OnClick = [this] { kHelpButton_Click(); };
}

void fintro::ShowIntro(IntroSource& source) {
    frame::Traced(kObject, "ShowIntro", [&] {
        // This has to be set before Load, because Form_Load asks the source for the window's
        // height.
        source_ = &source;
        drill_id_ = source.DrillId();
        if (!ReadBool(drill_id_, "ShowIntro", true)) return;
        std::string text = BGenUtil::Trim(source.IntroText());
        // The source's own text wins, and the file is read only when that text is blank. The
        // file's text is not trimmed, so a file holding nothing but spaces still opens the window.
        if (text.empty()) text = ReadIntroText(source.IntroFile());
        if (text.empty()) return;
        Load();
        kIntroText.SetText(text);
        std::string caption = BGenUtil::Trim(source.IntroCaption());
        SetCaption(caption.empty() ? "Introduction" : caption);
        // A negative help context means no help. With 0 the button opens the help contents, and
        // with a positive number that topic.
        kHelpButton.SetEnabled(source.HelpContext() >= 0);
        // The form can be shown again for another source, so a tick left from the last time must
        // not count for this one.
        kDontShow.SetValue(ui::vbUnchecked);
        Show(ui::vbModal);
        // Closed with OK or with its close box: the tick counts either way.
        if (kDontShow.Value() != ui::vbUnchecked) BGenUtil::IniWrite(drill_id_, "ShowIntro", false);
        // OK only hides the window, so it is unloaded here, which runs Form_QueryUnload and saves
        // the placement. After the close box it may already be unloaded.
        if (Loaded()) Unload();
    });
}

void fintro::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        if (MainFrame()) SetIcon(MainFrame()->Icon());
        int16_t state = ui::vbNormal;
        const float designed = source_ ? source_->IntroHeight() : 3090;
        float l = 0, t = 0, w = 6015, h = designed;
        bool restored = !BGenUtil::IniRead("WindowStates", "fintro", "").empty() &&
                        BGenUtil::RestoreWindowStateOf("fintro", ui::Screen().Width(),
                                                       ui::Screen().Height(), state, l, t, w, h);
        // A failed restore may have changed the values, so the size is set again before it is used
        // for centring.
        if (!restored) {
            w = 6015;
            h = designed;
            l = (ui::Screen().Width() - w) / 2;
            t = (ui::Screen().Height() - h) / 2;
        }
        left_ = l, top_ = t, width_ = w, height_ = h;
        Move(l, t, w, h);
    });
}

void fintro::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        // The margin is 5 pixels in twips, for example 75 at 15 twips per pixel. The layout runs
        // from the bottom up: with an inner height of 3090, OK stands at 2640, the tick box at
        // 2310, and the text gets 2310 - 150 = 2160.
        float m = 5 * Globals::TwipsPerPixelX;
        float inner_w = ScaleWidth(), inner_h = ScaleHeight();
        // A window too small for the layout keeps the controls at zero sizes and places.
        kOKButton.Move(m, std::max(0.0f, inner_h - kOKButton.Height() - m));
        kDontShow.Move(m, std::max(0.0f, kOKButton.Top() - kDontShow.Height() - m));
        kIntroText.Move(m, m, std::max(0.0f, inner_w - 2 * m),
                        std::max(0.0f, kDontShow.Top() - 2 * m));
        kHelpButton.Move(m + kOKButton.Width() + m, kOKButton.Top());
    });
}

void fintro::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        int16_t state = WindowState();
        // Only a normal window has a size worth keeping. If it closes minimised or maximised, the
        // rectangle set in Form_Load is saved instead.
        if (state == ui::vbNormal) {
            left_ = Left(), top_ = Top(), width_ = Width(), height_ = Height();
        }
        BGenUtil::SaveWindowState(*this, state, int32_t(left_), int32_t(top_), int32_t(width_),
                                  int32_t(height_));
    });
}

void fintro::kOKButton_Click() {
    // Hiding keeps the form loaded, so ShowIntro can still read the tick box once Show returns.
    frame::Traced(kObject, "kOKButton_Click", [&] { Hide(); });
}

void fintro::kHelpButton_Click() {
    if (!source_) return;
    int32_t context = source_->HelpContext();
    if (context <= 0)
        frame::HelpObject().ShowAppContents();
    else
        frame::HelpObject().ShowAppContext(context);
}

} // namespace drills
