// The public members and events, the dialogs and the move lists the game asks for, and
// what the move lists ask of the face.
#include "controls/quillpad/quillpad.h"

#include "chess/bstatic.h"
#include "chess/cgame.h"
#include "controls/quillpad/dialogs/cprogress.h"
#include "controls/quillpad/dialogs/fnewgame.h"
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "controls/table/cchessfont.h"
#include "controls/table/cmovelist.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcomments.h"
#include "kernel/file_version.h"
#include "kernel/module.h"
#include "kernel/vbruntime.h"

#include <algorithm>

namespace quillpad {

namespace {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

} // namespace

void quillpad::Let_FormattedComments(bool formatted) {
    guarded("Let_FormattedComments", [&] {
        formatted_comments_ = formatted;
        Get_Comments()->Let_FormattedComments(formatted_comments_);
    });
}

std::string quillpad::Get_OCXPath() const {
    return DataFolder();
}

int32_t quillpad::Get_GameMode() {
    return guarded("Get_GameMode", int32_t{chess::pqxgmBoardOnly},
                   [&] { return game_ ? game_->Get_GameMode() : int32_t{chess::pqxgmBoardOnly}; });
}

void quillpad::Let_GameMode(int32_t eGameMode) {
    guarded("Let_GameMode", [&] { OnGameModeChanged.Fire(Index(), eGameMode); });
}

void quillpad::SetAbendNotify(common::IPGNControlAbend* objAbendNotify) {
    guarded("SetAbendNotify", [&] { tracer_.SetAbendNotify(objAbendNotify); });
}

void quillpad::Test1() {
    guarded("Test1", [&] { chess::BStatic::RunTest(); });
}

table::CTblCaptured* quillpad::Get_Captured() {
    return tbl_ ? tbl_->Get_TblTaken() : nullptr;
}
table::CTblComments* quillpad::Get_Comments() {
    return tbl_ ? tbl_->Get_TblComments() : nullptr;
}
table::CTblGrid* quillpad::Get_MoveList() {
    return tbl_ ? tbl_->Get_TblGrid() : nullptr;
}
table::CTblBoard* quillpad::Get_Board() {
    return tbl_ ? tbl_->Get_GameTblBoard() : nullptr;
}
table::CTblBox* quillpad::Get_Chessbox() {
    return tbl_ ? tbl_->Get_TblBox() : nullptr;
}

std::string quillpad::Get_Version() {
    return guarded("Get_Version", std::string(), [&] {
        std::string file = kernel::ModuleFileName(reinterpret_cast<const void*>(&DataFolder));
        return kernel::ControlVersionText(kernel::ReadFileVersion(file));
    });
}

std::string quillpad::Get_ChessFontName() {
    return guarded("Get_ChessFontName", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_Font()->Name(); });
}

void quillpad::Let_ChessFontName(std::string& name) {
    guarded("Let_ChessFontName", [&] {
        if (!ui::FontKnownBy(kWorkLabel, name)) return;
        tbl_->Get_ChessFont()->Get_Font()->SetName(trimmed(name));
        Get_Board()->Resize();
        PropertyChanged("ChessFontName");
    });
}

std::string quillpad::Get_ChessFontString() {
    return guarded("Get_ChessFontString", std::string(),
                   [&] { return tbl_->Get_ChessFont()->Get_FontString(); });
}

void quillpad::Let_ChessFontString(std::string& text) {
    guarded("Let_ChessFontString", [&] {
        tbl_->Get_ChessFont()->Let_FontString(text);
        PropertyChanged("ChessFontString");
    });
}

void quillpad::MoveSelectChange(int32_t& row, int32_t& col) {
    guarded("MoveSelectChange", [&] { OnMoveSelected.Fire(Index(), row, col); });
}

void quillpad::Let_GameChanged(bool changed) {
    guarded("Let_GameChanged", [&] {
        game_changed_ = changed;
        if (changed) OnGameChanged.Fire(Index());
    });
}

// The game's makers.

std::unique_ptr<chess::ipromotedialog> quillpad::NewPromoteDialog() {
    return std::make_unique<fpromote>(&tracer_);
}

std::unique_ptr<chess::inewgamedialog> quillpad::NewNewGameDialog() {
    return std::make_unique<fnewgame>(&tracer_);
}

std::shared_ptr<chess::iprogress> quillpad::NewProgress() {
    return std::make_shared<cprogress>(&tracer_);
}

std::shared_ptr<chess::imovelist> quillpad::NewMovelist() {
    return std::make_shared<table::CMovelist>();
}

std::string quillpad::GetOpinionString(const std::string& opinion, bool alwaysOnTop) {
    fopinion dialog(&tracer_);
    return dialog.GetOpinionString(opinion, alwaysOnTop);
}

} // namespace quillpad
