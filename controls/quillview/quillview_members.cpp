// The public members and events, and the move lists and progress strip the game asks for.
#include "controls/quillview/quillview.h"

#include "controls/quillview/cmovelist.h"

#include "chess/cgame.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/table/cchessfont.h"
#include "controls/table/crawmoves.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "kernel/file_version.h"
#include "kernel/module.h"
#include "kernel/vbruntime.h"

namespace quillview {

void quillview::Let_FormattedComments(bool formatted) {
    guarded("Let_FormattedComments", [&] {
        formatted_comments_ = formatted;
        Get_Comments()->Let_FormattedComments(formatted_comments_);
    });
}

// Gives the data folder, not the path of the library file; Get_Version finds that one itself.
std::string quillview::Get_OCXPath() const {
    return DataFolder();
}

int32_t quillview::Get_GameMode() {
    // Board-only mode stands for no game and for an error alike, so callers cannot tell these from
    // a game really in that mode.
    return guarded("Get_GameMode", int32_t{chess::pqxgmBoardOnly},
                   [&] { return game_ ? game_->Get_GameMode() : int32_t{chess::pqxgmBoardOnly}; });
}

// The host hears of the mode; the game keeps its own (Game.GameMode changes it).
void quillview::Let_GameMode(int32_t eGameMode) {
    guarded("Let_GameMode", [&] { OnGameModeChanged.Fire(Index(), eGameMode); });
}

void quillview::SetAbendNotify(common::IPGNControlAbend* objAbendNotify) {
    guarded("SetAbendNotify", [&] { tracer_.SetAbendNotify(objAbendNotify); });
}

// This getter and the next three answer null until tbl_ is set. The colour and font members below
// use the table without asking, so they need it in place.
table::CTblCaptured* quillview::Get_Captured() {
    return tbl_ ? tbl_->Get_TblTaken() : nullptr;
}
table::CTblComments* quillview::Get_Comments() {
    return tbl_ ? tbl_->Get_TblComments() : nullptr;
}
table::CTblGrid* quillview::Get_MoveList() {
    return tbl_ ? tbl_->Get_TblGrid() : nullptr;
}
table::CTblBoard* quillview::Get_Board() {
    return tbl_ ? tbl_->Get_GameTblBoard() : nullptr;
}

std::string quillview::Get_Version() {
    return guarded("Get_Version", std::string(), [&] {
        // The function's address only serves to find the module that holds this code, so the
        // version read is the library's and not the host program's.
        std::string file = kernel::ModuleFileName(reinterpret_cast<const void*>(&DataFolder));
        return kernel::ControlVersionText(kernel::ReadFileVersion(file));
    });
}

std::string quillview::Get_ChessFontName() {
    return guarded("Get_ChessFontName", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_Font()->Name(); });
}

void quillview::Let_ChessFontName(std::string& name) {
    guarded("Let_ChessFontName", [&] {
        // An unknown font leaves the old one in place and reports no property change.
        if (!ui::FontKnownBy(kWorkLabel, name)) return;
        tbl_->Get_ChessFont()->Get_Font()->SetName(kernel::vb::Trim(name));
        // Comes after SetName so that the board is laid out with the new font.
        Get_Board()->Resize();
        PropertyChanged("ChessFontName");
    });
}

std::string quillview::Get_ChessFontString() {
    return guarded("Get_ChessFontString", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_FontString(); });
}

void quillview::Let_ChessFontString(std::string& text) {
    guarded("Let_ChessFontString", [&] {
        tbl_->Get_ChessFont()->Let_FontString(text);
        PropertyChanged("ChessFontString");
    });
}

bool quillview::Get_Enabled() {
    // The table's own flag is the state, with no copy kept here. Moves can still be selected while
    // it is false.
    return guarded("Get_Enabled", false, [&] { return kTable.Enabled(); });
}

void quillview::Let_Enabled(bool enabled) {
    guarded("Let_Enabled", [&] {
        kTable.SetEnabled(enabled);
        PropertyChanged("Enabled");
    });
}

int32_t quillview::Get_HighlightColor() {
    // A failure answers 0, which looks the same as a stored colour of 0; the other colour getters
    // do likewise.
    return guarded("Get_HighlightColor", int32_t{0},
                   [&] { return Get_Board()->Get_HighlightColor(); });
}

void quillview::Let_HighlightColor(int32_t color) {
    guarded("Let_HighlightColor", [&] {
        // The change is reported only after the board has taken the colour, so a set that throws
        // reports nothing.
        Get_Board()->Let_HighlightColor(color);
        PropertyChanged("HighlightColor");
    });
}

int32_t quillview::Get_BoardColor() {
    return guarded("Get_BoardColor", int32_t{0}, [&] { return Get_Board()->Get_BoardColor(); });
}

void quillview::Let_BoardColor(int32_t color) {
    guarded("Let_BoardColor", [&] {
        Get_Board()->Let_BoardColor(color);
        PropertyChanged("BoardColor");
    });
}

int32_t quillview::Get_LabelColor() {
    return guarded("Get_LabelColor", int32_t{0}, [&] { return Get_Board()->Get_LabelColor(); });
}

void quillview::Let_LabelColor(int32_t color) {
    guarded("Let_LabelColor", [&] {
        Get_Board()->Let_LabelColor(color);
        PropertyChanged("LabelColor");
    });
}

int32_t quillview::Get_BackColor() {
    return guarded("Get_BackColor", int32_t{0}, [&] { return kTable.BackColor(); });
}

void quillview::Let_BackColor(int32_t color) {
    guarded("Let_BackColor", [&] {
        // The control and its table are coloured together; Get_BackColor reads the table alone and
        // would not show a difference between them.
        SetBackColor(color);
        kTable.SetBackColor(color);
        PropertyChanged("BackColor");
    });
}

void quillview::MoveSelectChange(int32_t& row, int32_t& col) {
    guarded("MoveSelectChange", [&] { OnMoveSelected.Fire(Index(), row, col); });
}

void quillview::Let_GameChanged(bool changed) {
    guarded("Let_GameChanged", [&] {
        game_changed_ = changed;
        // Each true fires the event, even if the flag was already true; false clears the flag
        // silently.
        if (changed) OnGameChanged.Fire(Index());
    });
}

// The game's makers.

std::shared_ptr<chess::iprogress> quillview::NewProgress() {
    // The strip gets the address of this control's tracer, so it must not use it after the control
    // is gone.
    return std::make_shared<quillpad::cprogress>(&tracer_);
}

std::shared_ptr<chess::imovelist> quillview::NewMovelist() {
    // current_show_grid casts to this type; a list of another type would leave the grid's clicks
    // and keys without effect.
    return std::make_shared<CMovelist>();
}

std::shared_ptr<chess::imovelist> quillview::NewRawMovelist() {
    return table::crawmoves::AsModelList(std::make_shared<table::crawmoves>());
}

} // namespace quillview
