/*
 * Shows a game's tag pairs in a grid and lets the user edit, add or delete them. The Edit and View
 * overloads all go through open, which sets the shared state, loads the grid and blocks in Show.
 * Edited values live in the grid cells until keep_grid_values writes them back, which happens
 * before each reload of the grid and once after the form closes. Additions and deletions act on
 * the tag pairs at once, and a new result also goes straight to the game. There is no way to
 * discard: Done keeps everything.
 */
#include "controls/quillpad/dialogs/fedittags.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igamecontrol.h"
#include "common/blanks.h"
#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/quillpad/dialogs/faddtag.h"
#include "controls/quillpad/dialogs/feditresult.h"
#include "controls/quillpad/dialogs/fedittag.h"
#include "controls/table/bgenutil.h"
#include "controls/table/cmovelist.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "pgn/cpgntags.h"
#include "ui/app.h"

#include <algorithm>

namespace quillpad {
namespace {

constexpr const char* kObject = "fedittags";
// Rows 1 to 7 hold the Seven Tag Roster; row 7 is the Result tag.
constexpr int32_t kResultRow = 7;

// Raises error 91 when the game has no PGN file or its tags are of another type, so the result is
// never null. The caller does not own the tags, and the local file reference ends here, so the
// pointer is good only while something else keeps the file alive.
pgn::cpgntags* tags_of(chess::CGame& game) {
    std::shared_ptr<chess::ipgnfile> file = game.Get_PGNFile();
    auto* tags = file ? dynamic_cast<pgn::cpgntags*>(file->Get_PGNTags()) : nullptr;
    if (!tags) kernel::Raise(91, kObject, "Object variable or With block variable not set");
    return tags;
}

// The encoding of the game's document, which an entered value must fit.
kernel::Encoding encoding_of(chess::CGame* game) {
    // Without a game or a control the encoding is taken to be Utf8.
    chess::igamecontrol* control = game ? game->Get_quillpad() : nullptr;
    return control ? control->Get_TextEncoding() : kernel::Encoding::Utf8;
}

} // namespace

fedittags::fedittags(common::cdebug* tracer) : ui::Form("fedittags"), tracer_(tracer) {
    SetCaption("PGN Tags");
    SetBorderStyle(ui::vbSizable);
    SetControlBox(false);
    SetDesignSize(7350, 3900);
    kTagGrid.SetCols(2);
    kTagGrid.SetFixedRows(1);
    kTagGrid.SetFixedCols(1);
    dialog::Button(kAddButton, "Add Tag", 0, 0, 1215, 375);
    dialog::Button(kDoneButton, "Done [Esc]", 0, 0, 1455, 375, true, true);
    kClickLabel.SetBorderStyle(ui::vbFixedSingle);
    kClickLabel.Move(0, 0, 3495, 255);

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [](int16_t& cancel, int16_t) { cancel = 0; };
    kAddButton.OnClick = [this] {
        common::Guarded(tracer_, kObject, "kAddButton_Click", [&] { tag_add(); });
    };
    kDoneButton.OnClick = [this] {
        common::Guarded(tracer_, kObject, "kDoneButton_Click", [&] { Hide(); });
    };
    kTagGrid.OnClick = [this] { kTagGrid_Click(); };
}

void fedittags::Edit(chess::CGame& game) {
    common::Guarded(tracer_, kObject, "Edit", [&] { open(game, tags_of(game), false); });
}

void fedittags::Edit(chess::CGame& game, pgn::cpgntags& tags) {
    common::Guarded(tracer_, kObject, "Edit", [&] { open(game, &tags, false); });
}

void fedittags::View(chess::CGame& game) {
    common::Guarded(tracer_, kObject, "View", [&] { open(game, tags_of(game), true); });
}

void fedittags::View(chess::CGame& game, pgn::cpgntags& tags) {
    common::Guarded(tracer_, kObject, "View", [&] { open(game, &tags, true); });
}

void fedittags::open(chess::CGame& game, pgn::cpgntags* tags, bool viewOnly) {
    view_only_ = viewOnly;
    changed_ = false;
    game_ = &game;
    tags_ = tags;
    // The destructor clears both pointers on every way out, an exception included, so the form
    // never keeps a game or tags beyond the call. Whatever needs them has to run inside open;
    // changed_ stays readable afterwards.
    struct Release {
        fedittags& d;
        ~Release() {
            d.tags_ = nullptr;
            d.game_ = nullptr;
        }
    } release{*this};
    // Form_Load reads tags_ and view_only_, so both must be set before this.
    Load();
    kClickLabel.SetCaption(viewOnly ? "Tags and values are view-only"
                                    : "Click a tag to modify/delete it.");
    table::BGenUtil::SetAlwaysOnTop(this, game.Get_AlwaysOnTop() ? 1 : 0);
    Show(ui::vbModal);
    // Has to come before Unload, while the grid still holds the edited cells, and before the
    // release of tags_, without which nothing would be written.
    if (changed_ && !viewOnly) keep_grid_values();
    Unload();
}

void fedittags::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        table::BGenUtil::CenterForm(*this);
        kTagGrid.SetRows(1);
        const char* headers[2] = {"Tag", "Value"};
        for (int32_t col = 0; col < 2; ++col) {
            // Alignment, font and text apply to the current cell, so row and column are set first.
            kTagGrid.SetRow(0);
            kTagGrid.SetCol(col);
            kTagGrid.SetCellAlignment(ui::flexAlignCenterCenter);
            kTagGrid.SetCellFontBold(true);
            kTagGrid.SetText(headers[col]);
        }
        load_grid();
        kClickLabel.SetBorderStyle(0);
        kAddButton.SetEnabled(!view_only_);
        kAddButton.SetVisible(!view_only_);
        kTagGrid.SetEnabled(!view_only_);
    });
}

void fedittags::Form_Resize() {
    common::Guarded(tracer_, kObject, "Form_Resize", [&] {
        const float tpp = ui::Screen().TwipsPerPixelX();
        const float m = 5 * tpp;
        const float innerW = ScaleWidth(), innerH = ScaleHeight();
        // The order matters: the label is placed from the Done button, and the grid takes its size
        // from the Add button and the label. In view mode the Add button is hidden and the grid
        // uses the full width.
        kAddButton.Move(innerW - kAddButton.Width() - m, m);
        kDoneButton.Move(m, innerH - kDoneButton.Height() - m);
        kClickLabel.Move(m, kDoneButton.Top() - kDoneButton.Height());
        // Too small a window leaves the grid at no size rather than a negative one.
        const float gridW = std::max(0.0f, view_only_ ? innerW - 2 * m : kAddButton.Left() - 2 * m);
        const float gridH = std::max(0.0f, kClickLabel.Top() - 2 * m);
        kTagGrid.Move(m, m, gridW, gridH);
        // The first column gets a fifth of the grid, the second the rest less 25 pixels. With an
        // inner width of 7350 and 15 twips per pixel, the Add button starts at 6060, the grid is
        // 5910 wide and the columns get 1182 and 4353.
        const double col0 = kernel::vb::RoundHalfEven(gridW * 0.2);
        const double col1 = std::max(0.0, kernel::vb::RoundHalfEven(gridW - col0 - 25 * tpp));
        kTagGrid.SetColWidth(0, static_cast<int32_t>(col0));
        kTagGrid.SetColWidth(1, static_cast<int32_t>(col1));
    });
}

void fedittags::kTagGrid_Click() {
    common::Guarded(tracer_, kObject, "kTagGrid_Click", [&] {
        selected_row_ = kTagGrid.Row();
        // Must run before an editor opens, because fedittag asks Get_CanDelete for the row
        // recorded here.
        set_can_flags();
        if (!can_edit_) return;
        if (selected_row_ == kResultRow)
            result_edit();
        else
            tag_edit();
    });
}

// Grid row r shows tag r - 1, since row 0 is the header. Cells are overwritten from the tag pairs,
// and filling them moves the current cell to the last row, so callers save the row beforehand and
// select one again afterwards.
void fedittags::load_grid() {
    common::Guarded(tracer_, kObject, "load_grid", [&] {
        if (!tags_) return;
        const int32_t count = tags_->Get_Tags();
        kTagGrid.SetRows(count + 1);
        for (int32_t i = 0; i < count; ++i) {
            kTagGrid.SetRow(i + 1);
            kTagGrid.SetCol(0);
            kTagGrid.SetCellAlignment(ui::flexAlignLeftCenter);
            kTagGrid.SetText(tags_->Get_TagName(i));
            kTagGrid.SetCol(1);
            kTagGrid.SetCellAlignment(ui::flexAlignLeftCenter);
            kTagGrid.SetText(tags_->Get_TagValue(pgn::TagKey(i)));
        }
    });
}

// Writes every row back by tag name, not by position. It must run before load_grid, which would
// replace edited cells with the old values.
void fedittags::keep_grid_values() {
    common::Guarded(tracer_, kObject, "keep_grid_values", [&] {
        if (!tags_) return;
        // In quotes, which the tags take off: a value's own quotes at its ends stay.
        for (int32_t r = 1; r < kTagGrid.Rows(); ++r)
            tags_->Let_TagValue(kTagGrid.TextMatrix(r, 0), "\"" + kTagGrid.TextMatrix(r, 1) + "\"");
    });
}

void fedittags::set_can_flags() {
    if (view_only_ || selected_row_ < 1) {
        can_edit_ = false;
        can_delete_ = false;
        return;
    }
    can_edit_ = true;
    // Row 7 can be edited but not deleted; row 8 is the first that can.
    can_delete_ = selected_row_ > kResultRow;
}

void fedittags::tag_edit() {
    common::Guarded(tracer_, kObject, "tag_edit", [&] {
        const int32_t row = kTagGrid.Row();
        kTagGrid.SetCol(1);
        const std::string name = kTagGrid.TextMatrix(row, 0);
        const std::string old = kTagGrid.TextMatrix(row, 1);
        fedittag dialog(tracer_);
        dialog.EditTag(this, name, old, game_ && game_->Get_AlwaysOnTop(), encoding_of(game_));
        if (dialog.Get_Cancelled()) return;
        // Returns right after the deletion, because the grid has been reloaded and row may now
        // belong to another tag.
        if (dialog.Get_DeleteTag()) {
            tag_delete();
            changed_ = true;
            return;
        }
        // The dialog trims its value, so pressing OK on an untouched "Paris " yields "Paris" and
        // counts as a change.
        if (dialog.Get_TagValue() != old) {
            kTagGrid.SetTextMatrix(row, 1, dialog.Get_TagValue());
            changed_ = true;
        }
    });
}

void fedittags::result_edit() {
    common::Guarded(tracer_, kObject, "result_edit", [&] {
        if (!game_) return;
        auto* moves = dynamic_cast<table::CMovelist*>(game_->Get_MoveList().get());
        // A move list of another type, or none, is treated like one that refuses a result: the
        // user gets a message instead of the dialog.
        if (moves && moves->CanAddResult()) {
            kTagGrid.SetCol(1);
            const std::string name = kTagGrid.TextMatrix(kResultRow, 0);
            const std::string old = kTagGrid.TextMatrix(kResultRow, 1);
            feditresult dialog(tracer_);
            dialog.EditResult(this, name, old, game_->Get_AlwaysOnTop());
            if (dialog.Get_Cancelled() || dialog.Get_TagValue() == old) return;
            kTagGrid.SetTextMatrix(kResultRow, 1, dialog.Get_TagValue());
            changed_ = true;
            // The game learns the result now, while the cell waits for keep_grid_values.
            game_->Let_Result(dialog.Get_TagValue());
            return;
        }
        std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
        if (!line || line->Get_IsMain())
            kernel::MsgBox(std::string("You cannot edit this result tag. It has been") +
                           " determined by the state of the game.");
        else
            kernel::MsgBox(std::string("You cannot edit the result tag in a variation.") +
                           " Switch to the primary game line.");
    });
}

void fedittags::tag_add() {
    common::Guarded(tracer_, kObject, "tag_add", [&] {
        if (!tags_) return;
        std::string name;
        {
            faddtag dialog(tracer_);
            name = common::TrimBlanks(dialog.GetTagname(*tags_, game_ && game_->Get_AlwaysOnTop()));
        }
        if (name.empty()) return;
        // Values edited in the grid survive the reload.
        keep_grid_values();
        // Passes the tag index of the current row, so row 9 gives 8. It has to be read before
        // load_grid moves the current row.
        tags_->AddTag(name, kTagGrid.Row() - 1);
        load_grid();
        kTagGrid.SetCol(0);
        // Looks the tag up by its exact name, so no position is assumed for it.
        int32_t row = 1;
        while (row < kTagGrid.Rows() && kTagGrid.TextMatrix(row, 0) != name)
            ++row;
        if (row >= kTagGrid.Rows()) return; // the tag pairs refused the name
        kTagGrid.SetRow(row);
        changed_ = true;
        // Acts as a click on the new row, which opens the value editor at once. Cancelling there
        // leaves the added tag in place.
        kTagGrid_Click();
    });
}

void fedittags::tag_delete() {
    common::Guarded(tracer_, kObject, "tag_delete", [&] {
        if (!tags_) return;
        // Taken before load_grid moves the current row.
        const int32_t idx = kTagGrid.Row() - 1;
        kTagGrid.SetCol(0);
        // Runs while the grid and the tag pairs still list the same tags; after the deletion it
        // would write a value for the removed name.
        keep_grid_values();
        tags_->DeleteTag(pgn::TagKey(idx));
        changed_ = true;
        load_grid();
        // Selects the row above the deleted one: deleting row 9 gives idx 8 and selects row 8.
        // Only rows after 7 can be deleted, so this never lands on the header.
        kTagGrid.SetRow(idx);
    });
}

// Each call builds its own dialog, so no state carries over between games. The returned flag tells
// whether something changed and is false for a view.
void RegisterTagGridDialog() {
    pgn::SetTagGridDialog([](chess::CGame& game, pgn::cpgntags& tags, bool editable) {
        fedittags dialog(&game.Tracer());
        if (!editable) {
            dialog.View(game, tags);
            return false;
        }
        dialog.Edit(game, tags);
        return dialog.Get_Changed();
    });
}

} // namespace quillpad
