#include "controls/quillpad/dialogs/cprogress.h"

#include "chess/cgame.h"
#include "common/cdebug.h"
#include "controls/table/ctbl.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/picturebox.h"

namespace quillpad {
namespace {

constexpr const char* kObject = "cprogress";
constexpr int32_t errTypeMismatch = 13;

// The bar of step i of n on box, width and height as stored. A load steps through far more
// chunks than the bar has pixels: a bar that ends in the pixel the last one drawn since the
// box was cleared (drawn, -1 for none) ended in is not drawn again.
void draw_bar(ui::PictureBox& box, float width, float height, int32_t i, int32_t n,
              int64_t& drawn) {
    if (n == 0) kernel::Raise(11, kObject, "Division by zero");
    const float bar = static_cast<float>(i) / static_cast<float>(n) * width;
    const auto end = static_cast<int64_t>(bar / ui::Screen().TwipsPerPixelX());
    if (end == drawn) return;
    box.SetCurrentX(0);
    box.SetCurrentY(0);
    box.Line(0, 0, bar, height, cprogress::kBarColor, ui::PictureBox::LineBoxFilled);
    drawn = end;
}

} // namespace

cprogress::cprogress(common::cdebug* tracer) : tracer_(tracer) {}

void cprogress::Let_OcxProgress(ui::PictureBox* box) {
    common::Guarded(tracer_, kObject, "Let_OcxProgress", [&] {
        ocx_ = box;
        ocx_drawn_ = -1;
        if (!box) return;
        strip_width_ = box->Width();
        strip_height_ = box->Height();
    });
}

void cprogress::Let_UsrProgress(const std::any& box) {
    ui::PictureBox* picture = nullptr;
    if (box.has_value()) {
        if (box.type() == typeid(ui::PictureBox*))
            picture = std::any_cast<ui::PictureBox*>(box);
        else
            kernel::Raise(errTypeMismatch, kObject, "Type mismatch");
    }
    usr_ = picture;
    usr_drawn_ = -1;
    if (picture) {
        host_width_ = picture->Width();
        host_height_ = picture->Height();
    }
}

std::any cprogress::Get_UsrProgress() {
    return usr_ ? std::any(usr_) : std::any();
}

void cprogress::SetPosition() {
    common::Guarded(tracer_, kObject, "SetPosition", [&] {
        if (!ocx_ || !game_) return;
        auto* tbl = dynamic_cast<table::ctbl*>(game_->Get_Tables());
        table::CTblBoard* board = tbl ? tbl->Get_TblBoard() : nullptr;
        ui::PictureBox* picture = board ? board->Get_kBoard() : nullptr;
        if (!picture) return;
        const float left = (picture->Width() - ocx_->Width()) / 2;
        const float top = picture->Top() + (picture->Height() - ocx_->Height()) / 2;
        ocx_->Move(left, top);
    });
}

void cprogress::ShowProgress(int32_t i, int32_t n) {
    if (quiet_) return;
    common::Guarded(tracer_, kObject, "ShowProgress", [&] {
        show_progress_ocx(i, n);
        show_progress_usr(i, n);
    });
}

void cprogress::show_progress_ocx(int32_t i, int32_t n) {
    common::Guarded(tracer_, kObject, "show_progress_ocx", [&] {
        if (!ocx_) kernel::Raise(91, kObject, "Object variable not set");
        // A hidden strip has kept no picture: it shows again from its plain background.
        const bool hidden = !ocx_->Visible() || hide_owed_;
        if (hidden && n != 0) {
            ocx_->Cls();
            ocx_drawn_ = -1;
        }
        draw_bar(*ocx_, strip_width_, strip_height_, i, n, ocx_drawn_);
        hide_owed_ = false;
        if (!ocx_->Visible()) ocx_->SetVisible(true);
    });
}

void cprogress::show_progress_usr(int32_t i, int32_t n) {
    // Errors ignored: without a host box there is nothing to draw on.
    try {
        if (usr_) draw_bar(*usr_, host_width_, host_height_, i, n, usr_drawn_);
    } catch (...) {
    }
}

void cprogress::Hide() {
    // The host may clear its box before the next line: that line's first bar is drawn.
    usr_drawn_ = -1;
    common::Guarded(tracer_, kObject, "Hide", [&] {
        // Each hide and show of a widget under the pointer asks the display where it is.
        hide_owed_ = ocx_ && ocx_->Visible() && game_ && game_->PGNLoading();
        if (ocx_ && !hide_owed_) ocx_->SetVisible(false);
    });
}

void cprogress::LoadEnded() {
    if (!hide_owed_) return;
    common::Guarded(tracer_, kObject, "Hide", [&] {
        hide_owed_ = false;
        if (ocx_) ocx_->SetVisible(false);
    });
}

} // namespace quillpad
