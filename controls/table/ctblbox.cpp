/*
 * Lays out the box of men from a single measurement: the first man label is fitted to "Q" in the
 * chess font, and its height gives the cell for all twelve. The clear label goes on top, the men
 * follow in two columns, and the picture box is then fitted around them. The table, its chess
 * font, the box and all the labels must be bound before a layout.
 */
#include "controls/table/ctblbox.h"

#include "common/cdebug.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/tblcommon.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"
#include "ui/picturebox.h"

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "CTblBox";

} // namespace

void CTblBox::Let_ManSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_ManSize",
        [&] {
            // The size is stored first because do_resize reads it, and the box is laid out before
            // the whole face is drawn.
            man_size_ = size;
            do_resize();
            need(table_, kModule).DrawControl();
        },
        size);
}

void CTblBox::Resize() {
    common::Guarded(TracerOf(table_), kModule, "Resize", [&] { do_resize(); });
}

ui::Label* CTblBox::Get_kBoxSquare(int32_t index) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_kBoxSquare", static_cast<ui::Label*>(nullptr),
        [&]() -> ui::Label* { return detail::slot(kBoxSquare_, index, kModule); }, index);
}

void CTblBox::Let_kBoxSquare(int32_t index, ui::Label* label) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_kBoxSquare",
        [&] { detail::slot(kBoxSquare_, index, kModule) = label; }, index);
}

// The index is not range-checked; do_resize stays within 0..11.
ui::Label& CTblBox::man_label(int32_t index) {
    return need(kBoxSquare_[index], kModule);
}

void CTblBox::do_resize() {
    common::Guarded(TracerOf(table_), kModule, "do_resize", [&] {
        cchessfont& font = need(need(table_, kModule).Get_ChessFont(), kModule);
        std::string men = font.Get_ManString();
        std::string face = font.Get_Font()->Name();
        float size = static_cast<float>(man_size_);

        // The man cell: the height of "Q" in the chess font at the man size.
        ui::Label& first = man_label(0);
        first.SetAutoSize(false);
        first.SetFontName(face);
        first.SetFontSize(size);
        first.SetCaption("Q");
        first.SetAutoSize(true);
        first.Refresh();
        float cell = static_cast<float>(kernel::vb::RoundHalfEven(first.Height()));
        first.SetAutoSize(false);
        first.Refresh();
        // Taken before label 0 is made square, so the clear label gets the fitted width and height
        // of "Q", not the rounded cell.
        float wq = first.Width(), hq = first.Height();

        ui::Label& clear = need(kClear_, kModule);
        clear.SetFontSize(size);
        clear.Move(0, 0, wq, hq);

        for (int32_t i = 0; i < 12; ++i) {
            ui::Label& l = man_label(i);
            l.SetAutoSize(false);
            l.SetFontName(face);
            l.SetFontSize(size);
            l.Move(l.Left(), l.Top(), cell, cell);
            l.SetVisible(true);
            // The man string must hold at least twelve letters, since substr throws once i is past
            // its end. The caption is the font's character for the man, while the tag keeps the
            // plain letter.
            std::string man = men.substr(i, 1);
            l.SetCaption(font.Get_FontCharacter(man));
            l.SetTag(man);
        }

        float right = man_label(0).Width();
        float top = clear.Top() + clear.Height();
        for (int32_t r = 0; r < 6; ++r) {
            ui::Label& white = man_label(r);
            // The second six men pair with the first six, so row 1 holds labels 1 and 7.
            ui::Label& black = man_label(r + 6);
            white.Move(0, top);
            black.Move(right, top);
            white.SetVisible(true);
            black.SetVisible(true);
            top += man_label(0).Height();
        }

        ui::PictureBox& box = need(kBox_, kModule);
        box.SetWidth(man_label(1).Width() + man_label(0).Width());
        // Label 5 is the last in its column. With a clear label 300 high and cells of 300, its top
        // is 300 + 5 * 300 = 1800 and the box is 2100 high.
        box.SetHeight(man_label(5).Top() + man_label(5).Height());
    });
}

} // namespace table
