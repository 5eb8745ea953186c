// The PGN editor control: a board with its box of men and captured men, a move grid and a
// comment box over one CGame. A host places it on a form, raises InitProperties or
// ReadProperties (com::LoadProperties), calls UserControl_Show when it shows the control,
// and handles its events:
//
//   quillpad::quillpad pad(form, "quillpad1");
//   com::LoadProperties(pad, nullptr);
//   pad.OnGameChanged = [&] { ... };
//   pad.UserControl_Show();
//   pad.Get_Game()->LoadPGNFromBuffer(text);
//
// Events are raised synchronously; a handler may call back into the control.
#pragma once

#include "controls/common/pgncontrol.h"
#include "controls/table/imovelisthost.h"
#include "ui/menu.h"

#include <cstdint>
#include <memory>
#include <string>

namespace table {
class CTblBox;
class CMovelist;
} // namespace table

namespace quillpad {

class quillpad : public controls::pgncontrol, public table::imlopinion {
public:
    // Start-up (UserControl_Initialize): statics, data folder, tracer, chess font, game and
    // tables, the face bound to them.
    quillpad(ui::Container& host, std::string name);
    // Termination (UserControl_Terminate).
    ~quillpad() override;
    const char* TypeName() const override { return "quillpad"; }

    // The sixth event (dispatch identifier 6).
    ui::Event<> OnInsertingThreat;

    // Public members of the editor alone, in their interface order.
    std::string Get_OCXPath() const;
    bool Get_NewArrowKeys() const { return false; }
    void Let_NewArrowKeys(bool) {}
    void SetupComplete();
    void SetupShowWindow();
    void SetupBoardStarting();
    void SetupBoardClear();
    void Test1();
    void Test2() {}
    void Test3() {}
    table::CTblBox* Get_Chessbox();
    std::string Get_Version() override;
    void Let_TraceLevel(int32_t level);

    void UserControl_GotFocus();

    // What the game asks of its control.
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override;
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override;
    std::shared_ptr<chess::imovelist> NewMovelist() override;

    // The opinion dialog, for the move lists.
    std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop) override;

    std::string Get_Module() const { return "quillpad"; }

    // The box of men.
    ui::PictureBox kBox;
    ui::Label kBoxClearLabel;
    ui::ControlArray<ui::Label> kBoxLabel;

    // The board popup.
    ui::Menu popM1, popM1W, popM1L, popM1S, popM1L2, popM1C, popM1L1, popM1F;
    // The grid popup.
    ui::Menu popG1, popG1EO, popG1EOC, popG1EOE, popG1EOQ, popG1EOEE, popG1EOQQ, popG1EOEQ,
        popG1EOQE, popG1EOS, popG1TG, popG1TGC, popG1TGW, popG1TGB, popG1TGD, popG1TGA, popGL1,
        popG1ET, popGL3, popG1DP, popG1DE, popGL2, popG1AN, popGL4, popG1IV, popG1IT, popG1DV;

protected:
    void bind_own_face() override;
    const member_table& members() const override;

private:
    // Start-up.
    void design_box();
    void design_menus();
    void wire_handlers();

    // Moves and set-up on the board.
    void kSquareLabel_DragDrop(int16_t index, ui::Control& source);
    void kSquareLabel_MouseUp(int16_t button);
    void kTable_MouseUp(int16_t button);
    void kBoxLabel_DragDrop(int16_t index, ui::Control& source);
    void kBoxClearLabel_DragDrop(ui::Control& source);
    void dragdrop_onboard(int32_t target, ui::Control& source);
    void dragdrop_offboard(ui::Control& source);
    void place_man(const std::string& man, int32_t square);
    void box_highlight_square(ui::Label& label);
    void box_reset_highlight();
    void redraw_captured();
    bool can_add_null_move();

    // Move grid.
    void kMoveGrid_MouseDown(int16_t button);
    void kMoveGrid_Click();
    void kMoveGrid_DblClick();
    void wire_grid();
    void grid_popup();
    void set_opinion(const std::string& opinion);
    void set_result(const std::string& result);

    // Keys and comment box.
    void UserControl_KeyDown(int16_t keyCode);
    void UserControl_KeyPress(int16_t keyAscii);
    void kComment_Change();
    void kComment_GotFocus();
    void kComment_KeyPress(int16_t& keyAscii);
    void kComment_LostFocus();
    void after_key();
    // The move list the keys act on; nullptr while they stand aside.
    table::CMovelist* key_list();

    std::string selected_box_man_;
    bool right_click_mark_ = false;
    bool busy_ = false;

    bool pending_click_ = false;
    int32_t pending_row_ = 0, pending_col_ = 0;

    bool comment_focus_ = false;
};

// The folder of this library's file: the control's data folder.
std::string DataFolder();

} // namespace quillpad
