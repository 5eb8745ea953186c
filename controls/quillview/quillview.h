// The PGN viewer control: a board with its captured men, a move grid and a comment box over
// one CGame, read-only. The move grid shows the main line of a game with the variations of
// every move folded away until the user opens their row. A host places it on a form, raises
// InitProperties or ReadProperties (com::LoadProperties), calls UserControl_Show when it
// shows the control, and handles its events:
//
//   quillview::quillview view(form, "quillview1");
//   com::LoadProperties(view, nullptr);
//   view.OnPopupWorkBoard = [&](std::string& caption, std::string& image) { ... };
//   view.UserControl_Show();
//   view.Get_Game()->LoadPGNFromBuffer(text);
//
// Events are raised synchronously; a handler may call back into the control.
#pragma once

#include "controls/common/pgncontrol.h"
#include "ui/menu.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quillview {

class CMovelist;
class csoftgrid;

class quillview : public controls::pgncontrol {
public:
    // Start-up (UserControl_Initialize): statics, data folder, tracer, chess font, game and
    // tables, the face bound to them.
    quillview(ui::Container& host, std::string name);
    // Termination (UserControl_Terminate).
    ~quillview() override;
    const char* TypeName() const override { return "quillview"; }

    // The sixth event (dispatch identifier 6).
    ui::Event<std::string&, std::string&> OnPopupWorkBoard; // szCaption, szBoardImage

    // Public members of the viewer alone, in their interface order.
    bool Get_AllowListRClick() const { return allow_list_rclick_; }
    void Let_AllowListRClick(bool allow) { allow_list_rclick_ = allow; }
    std::string Get_OCXPath() const;
    bool Get_NewArrowKeys() const { return new_arrow_keys_; }
    void Let_NewArrowKeys(bool keys) { new_arrow_keys_ = keys; }
    void Test1() {}
    void Test2() {}
    void Test3() {}
    std::string Get_Version() override;

    bool Get_EditingComment() const { return editing_comment_; }

    // A comment box that loads unlocked.
    void ReadProperties(const com::PropertyBag& bag) override;

    // What the game asks of its control.
    bool Get_IsViewer() override { return true; }
    // The viewer makes no moves of its own: no promotion picker, no new game.
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override { return nullptr; }
    std::shared_ptr<chess::imovelist> NewMovelist() override;
    std::shared_ptr<chess::imovelist> NewRawMovelist() override;

    std::string Get_Module() const { return "quillview"; }

    // The board popup and the grid popup.
    ui::Menu popM1, popM1F, popM1P;
    ui::Menu popG1, popG1ET, popG1EP;

protected:
    const member_table& members() const override;

private:
    void design_menus();
    void wire_handlers();

    // Board, comment and drag and drop.
    void dragdrop_offboard(ui::Control& source);
    void kTable_MouseUp(int16_t button);
    void kComment_Change();
    void kComment_GotFocus();
    void kComment_LostFocus();

    // Move grid, keys and popups.
    CMovelist* current_show_grid();
    void kMoveGrid_MouseDown(int16_t button);
    void kMoveGrid_Click();
    void kMoveGrid_DblClick();
    void UserControl_KeyDown(int16_t keyCode);
    void popM1F_Click();
    void popup_work_board();

    std::shared_ptr<csoftgrid> soft_grid_;
    bool allow_list_rclick_ = false;
    bool new_arrow_keys_ = false;
    bool editing_comment_ = false;

    bool grid_click_pending_ = false;
    int32_t grid_mouse_row_ = 0, grid_mouse_col_ = 0;
};

// The folder of this library's file: the control's data folder.
std::string DataFolder();

} // namespace quillview
