// The editor's own public members, and the dialogs and move lists the game asks for.
#include "controls/quillpad/quillpad.h"

#include "chess/bstatic.h"
#include "controls/quillpad/dialogs/fnewgame.h"
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "controls/table/cmovelist.h"
#include "controls/table/ctbl.h"

namespace quillpad {

std::string quillpad::Get_OCXPath() const {
    return DataFolder();
}

void quillpad::Test1() {
    guarded("Test1", [&] { chess::BStatic::RunTest(); });
}

// Gives nullptr until the table exists.
table::CTblBox* quillpad::Get_Chessbox() {
    return tbl_ ? tbl_->Get_TblBox() : nullptr;
}

std::string quillpad::Get_Version() {
    return guarded("Get_Version", std::string(), [&] {
        // The address of a function in this library tells which library's version is wanted. If
        // the lookup fails, the result is an empty string.
        return controls::LibraryVersionOf(reinterpret_cast<const void*>(&DataFolder));
    });
}

// The game's makers.

std::unique_ptr<chess::ipromotedialog> quillpad::NewPromoteDialog() {
    // The caller owns the dialog, which holds a pointer to tracer_ and so must not outlive this
    // control.
    return std::make_unique<fpromote>(&tracer_);
}

std::unique_ptr<chess::inewgamedialog> quillpad::NewNewGameDialog() {
    return std::make_unique<fnewgame>(&tracer_);
}

std::shared_ptr<chess::imovelist> quillpad::NewMovelist() {
    // The grid and key handlers cast the game's lists back to table::CMovelist, so another type
    // made here would leave them without a list.
    return table::CMovelist::Make();
}

std::string quillpad::GetOpinionString(const std::string& opinion, bool alwaysOnTop) {
    // Lives on the stack, so the dialog is gone once the opinion is returned.
    fopinion dialog(&tracer_);
    return dialog.GetOpinionString(opinion, alwaysOnTop);
}

} // namespace quillpad
