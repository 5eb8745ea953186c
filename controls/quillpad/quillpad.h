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

#include "chess/igamecontrol.h"
#include "com/dispatch.h"
#include "com/propertybag.h"
#include "common/cdebug.h"
#include "controls/table/imovelisthost.h"
#include "controls/table/itblgame.h"
#include "grid/flexgrid.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"
#include "ui/usercontrol.h"

#include <cstdint>
#include <memory>
#include <string>

namespace chess {
class CGame;
}
namespace common {
class IPGNControlAbend;
}
namespace table {
class ctbl;
class CTblBoard;
class CTblBox;
class CTblCaptured;
class CTblComments;
class CTblGrid;
class CMovelist;
} // namespace table

namespace quillpad {

class quillpad : public ui::UserControl,
                 public com::Persistable,
                 public com::Dispatch,
                 public chess::igamecontrol,
                 public table::itblcontrol,
                 public table::imlopinion {
public:
    // Start-up (UserControl_Initialize): statics, data folder, tracer, chess font, game and
    // tables, the face bound to them.
    quillpad(ui::Container& host, std::string name);
    // Termination (UserControl_Terminate).
    ~quillpad() override;
    const char* TypeName() const override { return "quillpad"; }

    // Events (dispatch identifiers 1 to 6).
    ui::Event<> OnGameChanged;
    ui::Event<int32_t> OnGameModeChanged;                                             // eGameMode
    ui::Event<std::string&, std::string&, std::string&, std::string&> OnBoardChanged; // never
    ui::Event<int32_t, int32_t> OnMoveSelected;                                       // lRow, lCol
    ui::Event<int32_t> OnVariationSelected; // lIndex, 1-based
    ui::Event<> OnInsertingThreat;

    // Public members, in their interface order.
    bool Get_FormattedComments() const { return formatted_comments_; }
    void Let_FormattedComments(bool formatted);
    std::string Get_OCXPath() const;
    bool Get_NewArrowKeys() const { return false; }
    void Let_NewArrowKeys(bool) {}
    bool Get_ManualVariations() const { return manual_variations_; }
    void Let_ManualVariations(bool manual) { manual_variations_ = manual; }
    void SetupComplete();
    void SetupShowWindow();
    void SetupBoardStarting();
    void SetupBoardClear();
    int32_t Get_GameMode();
    void Let_GameMode(int32_t eGameMode) override;
    bool Get_GameChanged() override { return game_changed_; }
    void SetAbendNotify(common::IPGNControlAbend* objAbendNotify);
    void Test1();
    void Test2() {}
    void Test3() {}
    table::CTblCaptured* Get_Captured();
    table::CTblComments* Get_Comments();
    table::CTblGrid* Get_MoveList();
    std::shared_ptr<chess::CGame> Get_Game() const { return game_; }
    table::CTblBoard* Get_Board();
    table::CTblBox* Get_Chessbox();
    std::string Get_Version();
    std::string Get_ChessFontName() override;
    void Let_ChessFontName(std::string& name);
    std::string Get_ChessFontString();
    void Let_ChessFontString(std::string& text);
    int32_t Get_MinWidth() const { return min_width_; }
    int32_t Get_MinHeight() const { return min_height_; }
    bool Get_Enabled();
    void Let_Enabled(bool enabled);
    int32_t Get_HighlightColor();
    void Let_HighlightColor(int32_t color);
    int32_t Get_BoardColor();
    void Let_BoardColor(int32_t color);
    int32_t Get_LabelColor();
    void Let_LabelColor(int32_t color);
    int32_t Get_BackColor();
    void Let_BackColor(int32_t color);

    // Internal members (the game and the tables call them).
    void MoveSelectChange(int32_t& row, int32_t& col) override;
    void Let_GameChanged(bool changed) override;
    int32_t Get_ctlLeft();
    int32_t Get_ctlTop();
    int32_t Get_ctlWidth() override;
    int32_t Get_ctlHeight() override;
    void ShrinkTable() override;
    int32_t Get_abstraction_type();
    void Let_abstraction_type(int32_t eType);
    int32_t Get_MoveMode() const { return move_mode_; }
    void Let_MoveMode(int32_t mode);
    void Let_TraceLevel(int32_t level);
    common::cdebug& Tracer() { return tracer_; }

    // The host's events of the control object.
    void InitProperties() override;
    void ReadProperties(const com::PropertyBag& bag) override;
    void WriteProperties(com::PropertyBag& bag) override;
    void UserControl_Show();
    void UserControl_GotFocus();

    // What the game asks of its control.
    common::cdebug* Get_Tracer() override { return &tracer_; }
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override;
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override;
    std::shared_ptr<chess::imovelist> NewMovelist() override;
    std::shared_ptr<chess::iprogress> NewProgress() override;

    // The opinion dialog, for the move lists.
    std::string GetOpinionString(const std::string& opinion, bool alwaysOnTop) override;

    // Late-bound access by the members' names.
    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override;
    void LetProperty(const std::string& member, const com::Variant& value) override;

    std::string Get_Module() const { return "quillpad"; }

    // The face.
    ui::PictureBox kDivider;
    ui::PictureBox kProgress;
    ui::TextBox kComment;
    ui::FlexGrid kMoveGrid;
    ui::PictureBox kTable;
    ui::PictureBox kBox;
    ui::Label kBoxClearLabel;
    ui::ControlArray<ui::Label> kBoxLabel;
    ui::PictureBox kBoard;
    ui::ControlArray<ui::Label> kSquareLabel;
    ui::ControlArray<ui::Label> kFileLabel;
    ui::ControlArray<ui::Label> kRankLabel;
    ui::ControlArray<ui::Label> kTakenLabel;
    ui::Label kWorkLabel;

    // The board popup.
    ui::Menu popM1, popM1W, popM1L, popM1S, popM1L2, popM1C, popM1L1, popM1F;
    // The grid popup.
    ui::Menu popG1, popG1EO, popG1EOC, popG1EOE, popG1EOQ, popG1EOEE, popG1EOQQ, popG1EOEQ,
        popG1EOQE, popG1EOS, popG1TG, popG1TGC, popG1TGW, popG1TGB, popG1TGD, popG1TGA, popGL1,
        popG1ET, popGL3, popG1DP, popG1DE, popGL2, popG1AN, popGL4, popG1IV, popG1IT, popG1DV;

private:
    template <class Body> void guarded(const char* procedure, Body&& body) {
        common::Guarded(tracer_, "quillpad", procedure, std::forward<Body>(body));
    }
    template <class R, class Body> R guarded(const char* procedure, R result, Body&& body) {
        return common::Guarded(tracer_, "quillpad", procedure, std::move(result),
                               std::forward<Body>(body));
    }

    // Start-up and layout.
    void design_face();
    void design_menus();
    void wire_handlers();
    void init_files_and_paths();
    void init_game_table();
    void init_game();
    void apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
                          int32_t label);
    void UserControl_Resize();
    void kDivider_MouseDown(int16_t button);
    void kDivider_MouseMove(float x);
    void kDivider_MouseUp();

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
    void grid_disengage();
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

    common::cdebug tracer_;
    std::shared_ptr<chess::CGame> game_;
    table::ctbl* tbl_ = nullptr;
    int32_t min_width_ = 0, min_height_ = 0;
    std::string startup_font_name_ = "Courier New";
    std::string startup_font_string_ = "KQRBNPkqrbnp";
    bool divider_dragging_ = false;
    bool divider_busy_ = false;

    bool formatted_comments_ = false;
    bool manual_variations_ = false;
    bool game_changed_ = false;

    std::string selected_box_man_;
    bool right_click_mark_ = false;
    bool busy_ = false;
    int32_t move_mode_ = 0;

    bool pending_click_ = false;
    int32_t pending_row_ = 0, pending_col_ = 0;

    bool comment_focus_ = false;
};

// The folder of this library's file: the control's data folder.
std::string DataFolder();

} // namespace quillpad
