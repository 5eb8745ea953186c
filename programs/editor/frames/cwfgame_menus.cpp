// The game frame's look in Game mode: showing and hiding it with the editor control, the
// move list's stored layout, the layout beside the divider, the menus, and the clipboard.
#include "programs/editor/frames/cwfgame.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "controls/table/cmovelist.h"
#include "controls/table/ctblgrid.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "programs/editor/fmain.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

namespace editor {

// The move list's layout travels both ways here: the first showing reads divider and column widths
// from the settings, later ones reapply only the divider kept in divider_position_, and hiding
// takes both back from the grid and writes them out.
void cwfgame::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    table::CTblGrid* grid = m.kPgn.Get_MoveList();
    m.kLeftFrame[2].SetVisible(show);
    m.kPgn.SetVisible(show);
    m.kGameTitle.SetVisible(show);
    if (show) {
        if (!shown_once_) {
            // The stored layout is given to the move list on the first showing.
            divider_position_ = ReadTwips("PGNMoveList", "DividerLeft", 5300);
            // A stored divider of zero or less cannot be used: 0 becomes 5300, while 1 is still
            // accepted.
            if (divider_position_ < 1) divider_position_ = 5300;
            for (int32_t c = 0; c < 3; ++c)
                grid->Let_ColWidth(c,
                                   ReadTwips("PGNMoveList", "ColWidth" + std::to_string(c), 1140));
            kpgn_loaded_ = true;
        }
        shown_once_ = true;
        m.mnuE.SetVisible(!book_locked_);
        m.mnuB.SetVisible(true);
        m.mnuOG.SetEnabled(true);
        grid->Let_DividerLeft(divider_position_);
        return;
    }
    // Only a frame that was shown has a layout of its own to keep.
    if (!shown_once_) return;
    divider_position_ = grid->Get_DividerLeft();
    // A grid without a usable divider position writes nothing, column widths included, so the
    // settings keep their last values.
    if (divider_position_ <= 0) return;
    BGenUtil::IniWrite("PGNMoveList", "DividerLeft", divider_position_);
    for (int32_t c = 0; c < 3; ++c)
        BGenUtil::IniWrite("PGNMoveList", "ColWidth" + std::to_string(c), grid->Get_ColWidth(c));
}

// Also run by the new-game frame to place the title and the editor control, so it must not depend
// on this frame being visible.
void cwfgame::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[2].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    // Sizes are checked before the moves: with the divider at the right edge w is zero or less,
    // and the title and control keep their last place.
    if (w > 0 && h > 0) {
        m.kGameTitle.Move(x, 0, w, m.kGameTitle.Height());
        float y = m.kGameTitle.Height();
        h -= m.kGameTitle.Height();
        if (h > 0) {
            m.kPgn.Move(x, y, w, h);
            ui::Label& locked = m.kGameLockedLabel;
            locked.Move(0, m.kPgn.Top() + m.kPgn.Height() - locked.Height(),
                        m.kLeftFrame[2].Width(), locked.Height());
        }
    }
    ui::DoEvents();
}

void cwfgame::set_edits_visible() {
    fMain& m = *host_;
    m.mnuE.SetVisible(!book_locked_);
    for (ui::Menu* item : {&m.mnuEO, &m.mnuEL, &m.mnuEC, &m.mnuECAppend, &m.mnuEG1})
        item->SetVisible(true);
    for (ui::Menu* item : {&m.mnuET, &m.mnuETAppend, &m.mnuES})
        item->SetVisible(false);
    m.mnuEP.SetVisible(editable_);
    // The book frame disables "Game ..."; the game frame takes it back.
    m.mnuEG1.SetEnabled(true);
}

void cwfgame::SetMenuEnables() {
    fMain& m = *host_;
    // A running load wins over everything else: File and Edit stay off until loading_ is cleared
    // and this is called again.
    if (loading_) {
        m.mnuF.SetEnabled(false);
        m.mnuE.SetEnabled(false);
    } else if (game_loaded_) {
        m.mnuF.SetEnabled(true);
        m.mnuE.SetEnabled(true);
        m.mnuFA.SetEnabled(m.Get_GameSource() == gsBook ? m.Get_WfBook().Get_CanExtract() : true);
    } else {
        int32_t mode = m.Get_GameMode();
        m.mnuF.SetEnabled(mode != chess::pqxgmSetup);
        m.mnuE.SetEnabled(mode == chess::pqxgmPlay);
    }
}

void cwfgame::EnableMenuItems() {
    fMain& m = *host_;
    bool book = m.Get_GameSource() == gsBook;
    bool extract = book ? m.Get_WfBook().Get_CanExtract() : true;
    for (ui::Menu* item : {&m.mnuFNG, &m.mnuFND, &m.mnuFNB})
        item->SetEnabled(!book_locked_);
    m.mnuFA.SetEnabled(book ? extract : !book_locked_);
    m.mnuFI.SetEnabled(false);
    m.mnuFE.SetEnabled(false);
    m.mnuFP.SetEnabled(!book_locked_ && extract);
    m.mnuFF.SetEnabled(false);
    for (ui::Menu* item : {&m.mnuET, &m.mnuECAppend, &m.mnuETAppend})
        item->SetEnabled(!book_locked_);

    auto game = m.kPgn.Get_Game();
    std::string text;
    // Copy is offered only when the game, written out as text, holds something besides blanks.
    game->GetSaveBuffer(text, 0, 0, false, chess::pqxpfExport);
    m.mnuEC.SetEnabled(!BGenUtil::Trim(text).empty());
    std::string clip = BGenUtil::Trim(ui::Clipboard::GetText());
    bool paste = false;
    if (!clip.empty() && editable_) {
        // The clipboard is parsed into a scratch game file, so the game shown is not touched; a
        // text with two games gives 2 and leaves Paste off.
        library::cgamefile probe;
        probe.LoadFromBuffer(clip);
        paste = probe.Get_Games() == 1;
    }
    m.mnuEP.SetEnabled(paste);

    // A locked game, or a move list of another type, gives a null list, and the six items below
    // are then all disabled without a call on it.
    auto list =
        editable_ ? std::dynamic_pointer_cast<table::CMovelist>(game->Get_MoveList()) : nullptr;
    m.mnuEGO.SetEnabled(list && list->CanEditOpinion());
    m.mnuEGR.SetEnabled(list && list->CanDeletePrevious());
    m.mnuEGD.SetEnabled(list && list->CanDeleteToEnd());
    m.mnuEGI.SetEnabled(list && list->CanInsertVariation());
    m.mnuEGE.SetEnabled(list && list->CanDeleteVariation());
    m.mnuEGT.SetEnabled(list && list->CanAddResult());
}

void cwfgame::mnuEC_Click() {
    fMain& m = *host_;
    auto game = m.kPgn.Get_Game();
    std::string text;
    game->GetSaveBuffer(text, 0, 0, false, game->Get_PGNFileType());
    text = BGenUtil::Trim(text);
    // An empty game leaves the clipboard as it was instead of clearing it.
    if (!text.empty()) {
        ui::Clipboard::Clear();
        ui::Clipboard::SetText(text);
    }
    // Copying saves nothing: the changed flag stays as it is.
}

// The message starts as the general failure and is narrowed on the way down; only a load that
// succeeds returns before the box, so a refused save prompt also ends in "Paste failed".
void cwfgame::mnuEP_Click() {
    fMain& m = *host_;
    std::string message = "Paste failed";
    if (m.PromptForSave()) {
        std::string text = BGenUtil::Trim(ui::Clipboard::GetText());
        if (text.empty()) {
            message = "Clipboard is empty.";
        } else {
            library::cgamefile clip;
            clip.LoadFromBuffer(text);
            if (clip.Get_Games() < 1) {
                message = "Clipboard goes not contain a chess game image.";
            } else {
                const int32_t result = m.kPgn.Get_Game()->LoadPGNFromBuffer(clip.Get_GameBuffer(1));
                // Recorded before the result is tested, so that a game stopped at a bad move still
                // makes a later save ask first.
                take_load_result(result);
                if (result == chess::lrSuccess) return;
            }
        }
    }
    kernel::MsgBox(message, kernel::vbOKOnly, kProgramTitle);
}

} // namespace editor
