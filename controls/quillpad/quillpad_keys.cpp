// Keys on the move list of the line on display, and the comment box.
#include "controls/quillpad/quillpad.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "controls/table/cmovecell.h"
#include "controls/table/cmovelist.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblcomments.h"
#include "ui/app.h"
#include "ui/types.h"

namespace quillpad {

// The first DoEvents lets the effects of the key finish before the grid is disengaged; the second
// handles what disengaging it has set off.
void quillpad::after_key() {
    ui::DoEvents();
    grid_disengage();
    ui::DoEvents();
}

// Gives nullptr while the comment box has the focus, so the key handlers leave typed text alone.
// It does the same without a game or a current line.
table::CMovelist* quillpad::key_list() {
    return guarded("key_list", static_cast<table::CMovelist*>(nullptr), [&]() -> table::CMovelist* {
        if (comment_focus_ || !game_) return nullptr;
        std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
        return line ? dynamic_cast<table::CMovelist*>(line->Get_MoveList().get()) : nullptr;
    });
}

void quillpad::UserControl_KeyDown(int16_t keyCode) {
    // Fetched outside the guarded block because the last line needs it too: after_key runs for any
    // key while there is a list, even one without a case here.
    table::CMovelist* list = key_list();
    guarded("UserControl_KeyDown", [&] {
        if (!list) return;
        switch (keyCode) {
        case ui::vbKeyBack:
            list->BackSpace();
            break;
        // Does from the keyboard what a double click does on a spawn cell, but opens the line
        // itself without looking at manual_variations_. On other cells Return has no effect.
        case ui::vbKeyReturn: {
            table::CMovecell* cell = list->Get_SelectedCell();
            if (!cell || cell->Get_CellType() != chess::ctSpawn || !cell->Get_MoveDetail()) break;
            auto vary =
                std::dynamic_pointer_cast<chess::cgameline>(cell->Get_MoveDetail()->Get_VaryLine());
            if (vary) game_->SelectGameLineByObject(vary);
            break;
        }
        case ui::vbKeyInsert:
            if (list->CanInsertVariation()) list->InsertVariation();
            break;
        case ui::vbKeyHome:
            list->SelectHomeCell();
            break;
        case ui::vbKeyEnd:
            list->MoveLast();
            break;
        case ui::vbKeyUp:
            list->MovePrevAny();
            break;
        case ui::vbKeyDown:
            list->MoveNextAny();
            break;
        case ui::vbKeyEscape:
            // Escape goes to the first cell, row 0 and column 0, in a variation; on the main line
            // it does nothing.
            if (list->Get_Gameline() && !list->Get_Gameline()->Get_IsMain()) list->SelectCell(0, 0);
            break;
        default:
            break;
        }
    });
    if (list) after_key();
}

void quillpad::UserControl_KeyPress(int16_t keyAscii) {
    table::CMovelist* list = key_list();
    guarded("UserControl_KeyPress", [&] {
        if (!list) return;
        switch (keyAscii) {
        // '1' and '/' are the unshifted keys of '!' and '?' on a US keyboard, so the opinion can
        // be typed without Shift.
        case '!':
        case '1':
            if (list->CanEditOpinion()) list->AddOpinionCharacter("!");
            break;
        case '?':
        case '/':
            if (list->CanEditOpinion()) list->AddOpinionCharacter("?");
            break;
        case '=':
            list->AddOpinionCharacter("=");
            break;
        default:
            break;
        }
    });
    if (list) after_key();
}

void quillpad::kComment_Change() {
    guarded("kComment_Change", [&] {
        // Text that arrives while a PGN is loading is not the user's edit, so it must not mark the
        // comment as changed.
        if (tbl_ && game_ && !game_->Get_PGNLoading()) Get_Comments()->Let_CommentChanged(true);
    });
}

void quillpad::kComment_GotFocus() {
    guarded("kComment_GotFocus", [&] {
        // A locked box passes the focus on to the table, and comment_focus_ stays false so that
        // keys still reach the move list.
        if (kComment.Locked()) {
            kTable.SetFocus();
            comment_focus_ = false;
        } else {
            comment_focus_ = true;
        }
    });
}

// Without a game line there is nothing to comment on, so the key is swallowed by setting it to 0.
void quillpad::kComment_KeyPress(int16_t& keyAscii) {
    if (!game_ || game_->Get_GameLines() < 1) {
        keyAscii = 0;
        return;
    }
    // Escape ends the editing in any case. Return does so only for plain comments; in formatted
    // ones it stays a key of the text.
    if (keyAscii == ui::vbKeyEscape || (keyAscii == ui::vbKeyReturn && !formatted_comments_)) {
        try {
            kTable.SetFocus();
        } catch (...) {
        }
        // Has its own try block, so the comment is still flushed when the focus could not be
        // moved.
        try {
            std::shared_ptr<chess::cgameline> line = game_->Get_CurrentGameLine();
            if (auto list = line ? line->Get_MoveList() : nullptr) list->FlushComments();
        } catch (...) {
        }
        keyAscii = 0;
        return;
    }
    game_->Let_Changed(true);
}

void quillpad::kComment_LostFocus() {
    guarded("kComment_LostFocus", [&] {
        // Cleared before the flush, so the keys go back to the move list even if storing the
        // comment fails.
        comment_focus_ = false;
        std::shared_ptr<chess::cgameline> line = game_ ? game_->Get_CurrentGameLine() : nullptr;
        if (auto list = line ? line->Get_MoveList() : nullptr) list->FlushComments();
    });
}

} // namespace quillpad
