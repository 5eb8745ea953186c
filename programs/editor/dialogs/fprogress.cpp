#include "programs/editor/dialogs/fprogress.h"

#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "ui/app.h"

#include <utility>

namespace editor {

fprogress::fprogress() : ui::Form("fprogress") {
    SetBorderStyle(ui::vbFixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(4800, 975);
    kStage.Move(120, 120, 4560, 255);
    kBar.Move(120, 480, 4560, 255);
    kBar.SetBackColor(ui::RGB(255, 255, 255));
    kBar.SetAutoRedraw(true);
    // The work starts from the window's own modal loop: the events that showing the window
    // runs come before that loop, and a work ended there would leave it waiting.
    kStart.SetInterval(1);
    kStart.SetEnabled(false);
    kStart.OnTimer = [this] {
        if (!IsModal()) return;
        kStart.SetEnabled(false);
        run_work();
    };
    // The user cannot close it; the system ending the program may.
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) {
        if (working_ && mode == ui::vbFormControlMenu) cancel = 1;
    };
}

void fprogress::Run(ui::Form& owner, const std::string& caption,
                    const std::function<void()>& work) {
    work_ = &work;
    ran_ = false;
    error_ = nullptr;
    pace_.Reset();
    SetCaption(caption);
    kStage.SetCaption("");
    Load();
    if (Loaded()) {
        BGenUtil::DrawProgressBar(kBar, 0, 0);
        frame::HonourAlwaysOnTop(*this);
        Center(&owner);
        kStart.SetEnabled(true);
        Show(ui::vbModal, &owner);
        kStart.SetEnabled(false);
        if (Loaded()) Unload();
    }
    // A window that could not be shown leaves the work to be done without it.
    if (!ran_) run_work();
    work_ = nullptr;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void fprogress::run_work() {
    if (ran_ || !work_) return;
    ran_ = true;
    working_ = true;
    try {
        (*work_)();
    } catch (...) {
        error_ = std::current_exception();
    }
    working_ = false;
    if (Visible()) Hide();
}

void fprogress::Step(const std::string& text, int64_t done, int64_t total) {
    const bool fresh = text != kStage.Caption();
    if (fresh) pace_.Reset();
    if (!pace_.Due() || !Loaded() || !Visible()) return;
    if (fresh) kStage.SetCaption(text);
    BGenUtil::DrawProgressBar(kBar, done, total);
    ui::DoEvents();
}

} // namespace editor
