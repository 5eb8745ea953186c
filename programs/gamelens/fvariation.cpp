/*
 * Shows one variation in a viewer control that fills the window. The constructor wires the
 * control's events: a variation chosen here goes back to the shared list with this window's level
 * and caption, and a work board request goes to the diagram window. ShowVariation then copies the
 * parent's look, loads the moves and locks the game.
 */
#include "programs/gamelens/fvariation.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "controls/table/ctblboard.h"
#include "controls/table/ctblcaptured.h"
#include "controls/table/ctblcomments.h"
#include "controls/table/ctblgrid.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/gamelens/cvarywindow.h"

namespace gamelens {

// The list is held by reference and used by a later event, so it must outlive this window.
fvariation::fvariation(cvarywindow& list, int32_t level)
    : ui::Form("fvariation"), list_(list), level_(level) {
    Move(600, 600, 9000, 6000);
    OnResize = [this] { Form_Resize(); };
    kPgn.OnVariationSelected = [this](int32_t line) {
        list_.VariationSelected(*this, kPgn, line, level_, Caption());
    };
    kPgn.OnPopupWorkBoard = [](std::string& caption, std::string& image) {
        diagram::fDiagram::PopupWorkBoard(caption, image);
    };
    com::LoadProperties(kPgn, nullptr);
}

// The settings are copied once, so a later change in the parent control does not reach this window
// through here.
void fvariation::ShowVariation(quillview::quillview& parent, const std::string& text) {
    std::string font = parent.Get_ChessFontName(), men = parent.Get_ChessFontString();
    kPgn.Let_ChessFontName(font);
    kPgn.Let_ChessFontString(men);
    kPgn.Let_BackColor(parent.Get_BackColor());
    kPgn.Let_BoardColor(parent.Get_BoardColor());
    kPgn.Let_LabelColor(parent.Get_LabelColor());
    kPgn.Let_HighlightColor(parent.Get_HighlightColor());
    kPgn.Let_ManualVariations(parent.Get_ManualVariations());
    kPgn.Let_AllowListRClick(parent.Get_AllowListRClick());
    kPgn.Get_Board()->Let_ManSize(parent.Get_Board()->Get_ManSize());
    kPgn.Get_Board()->Let_Orientation(parent.Get_Board()->Get_Orientation());
    kPgn.Get_Board()->Let_ShowLabels(parent.Get_Board()->Get_ShowLabels());
    kPgn.Get_Board()->Let_HighlightMoves(parent.Get_Board()->Get_HighlightMoves());
    kPgn.Get_Captured()->Let_ManSize(parent.Get_Captured()->Get_ManSize());
    kPgn.Get_Captured()->Let_Visible(parent.Get_Captured()->Get_Visible());
    kPgn.Get_MoveList()->Let_FontSize(parent.Get_MoveList()->Get_FontSize());
    kPgn.Get_Comments()->Let_FontSize(parent.Get_Comments()->Get_FontSize());
    kPgn.Get_Comments()->Let_Style(parent.Get_Comments()->Get_Style());
    Show();
    kPgn.UserControl_Show();
    kPgn.Get_Game()->LoadPGNFromBuffer(text);
    // The lock follows the load, so the line is in place before the game becomes read-only.
    kPgn.Get_Game()->Let_Locked(true);
    Form_Resize();
}

void fvariation::Form_Resize() {
    // A window with no inner area, such as a minimised one, leaves the control at its last size.
    if (ScaleWidth() > 0 && ScaleHeight() > 0) kPgn.Move(0, 0, ScaleWidth(), ScaleHeight());
}

} // namespace gamelens
