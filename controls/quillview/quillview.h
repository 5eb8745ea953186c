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

#include "chess/igamecontrol.h"
#include "com/dispatch.h"
#include "com/propertybag.h"
#include "common/cdebug.h"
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
class CTblCaptured;
class CTblComments;
class CTblGrid;
} // namespace table

namespace quillview {

class CMovelist;
class csoftgrid;

class quillview : public ui::UserControl,
                  public com::Persistable,
                  public com::Dispatch,
                  public chess::igamecontrol,
                  public table::itblcontrol {
public:
    // Start-up (UserControl_Initialize): statics, data folder, tracer, chess font, game and
    // tables, the face bound to them.
    quillview(ui::Container& host, std::string name);
    // Termination (UserControl_Terminate).
    ~quillview() override;
    const char* TypeName() const override { return "quillview"; }

    // Events (dispatch identifiers 1 to 6).
    ui::Event<> OnGameChanged;
    ui::Event<int32_t> OnGameModeChanged;                                             // eGameMode
    ui::Event<std::string&, std::string&, std::string&, std::string&> OnBoardChanged; // never
    ui::Event<int32_t, int32_t> OnMoveSelected;                                       // lRow, lCol
    ui::Event<int32_t> OnVariationSelected;                 // lIndex, 1-based
    ui::Event<std::string&, std::string&> OnPopupWorkBoard; // szCaption, szBoardImage

    // Public members, in their interface order.
    bool Get_AllowListRClick() const { return allow_list_rclick_; }
    void Let_AllowListRClick(bool allow) { allow_list_rclick_ = allow; }
    bool Get_FormattedComments() const { return formatted_comments_; }
    void Let_FormattedComments(bool formatted);
    std::string Get_OCXPath() const;
    bool Get_NewArrowKeys() const { return new_arrow_keys_; }
    void Let_NewArrowKeys(bool keys) { new_arrow_keys_ = keys; }
    bool Get_ManualVariations() const { return manual_variations_; }
    void Let_ManualVariations(bool manual) { manual_variations_ = manual; }
    int32_t Get_GameMode();
    void Let_GameMode(int32_t eGameMode) override;
    bool Get_GameChanged() override { return game_changed_; }
    void SetAbendNotify(common::IPGNControlAbend* objAbendNotify);
    void Test1() {}
    void Test2() {}
    void Test3() {}
    table::CTblCaptured* Get_Captured();
    table::CTblComments* Get_Comments();
    table::CTblGrid* Get_MoveList();
    std::shared_ptr<chess::CGame> Get_Game() const { return game_; }
    table::CTblBoard* Get_Board();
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
    int32_t Get_ctlLeft() { return 0; }
    int32_t Get_ctlTop() { return 0; }
    int32_t Get_ctlWidth() override;
    int32_t Get_ctlHeight() override;
    void ShrinkTable() override;
    int32_t Get_abstraction_type();
    void Let_abstraction_type(int32_t eType);
    int32_t Get_MoveMode() const { return move_mode_; }
    void Let_MoveMode(int32_t mode);
    bool Get_EditingComment() const { return editing_comment_; }
    common::cdebug& Tracer() { return tracer_; }

    // The host's events of the control object.
    void InitProperties() override;
    void ReadProperties(const com::PropertyBag& bag) override;
    void WriteProperties(com::PropertyBag& bag) override;
    void UserControl_Show();
    void UserControl_GotFocus();

    // What the game asks of its control.
    common::cdebug* Get_Tracer() override { return &tracer_; }
    bool Get_IsViewer() override { return true; }
    // The viewer makes no moves of its own: no promotion picker, no new game.
    std::unique_ptr<chess::ipromotedialog> NewPromoteDialog() override { return nullptr; }
    std::unique_ptr<chess::inewgamedialog> NewNewGameDialog() override { return nullptr; }
    std::shared_ptr<chess::imovelist> NewMovelist() override;
    std::shared_ptr<chess::imovelist> NewRawMovelist() override;
    std::shared_ptr<chess::iprogress> NewProgress() override;

    // Late-bound access by the members' names.
    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override;
    void LetProperty(const std::string& member, const com::Variant& value) override;

    std::string Get_Module() const { return "quillview"; }

    // The face.
    ui::PictureBox kDivider;
    ui::PictureBox kProgress;
    ui::TextBox kComment;
    ui::FlexGrid kMoveGrid;
    ui::PictureBox kTable;
    ui::PictureBox kBoard;
    ui::ControlArray<ui::Label> kSquareLabel;
    ui::ControlArray<ui::Label> kFileLabel;
    ui::ControlArray<ui::Label> kRankLabel;
    ui::ControlArray<ui::Label> kTakenLabel;
    ui::Label kWorkLabel;

    // The board popup and the grid popup.
    ui::Menu popM1, popM1F, popM1P;
    ui::Menu popG1, popG1ET, popG1EP;

private:
    template <class Body> void guarded(const char* procedure, Body&& body) {
        common::Guarded(tracer_, "quillview", procedure, std::forward<Body>(body));
    }
    template <class R, class Body> R guarded(const char* procedure, R result, Body&& body) {
        return common::Guarded(tracer_, "quillview", procedure, std::move(result),
                               std::forward<Body>(body));
    }

    // Start-up and layout.
    void design_face();
    void design_menus();
    void wire_handlers();
    void init_game_table();
    void init_game();
    void apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
                          int32_t label);
    void UserControl_Resize();
    void kDivider_MouseDown(int16_t button);
    void kDivider_MouseMove(float x);
    void kDivider_MouseUp();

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
    void grid_disengage();
    void UserControl_KeyDown(int16_t keyCode);
    void popM1F_Click();
    void popup_work_board();

    common::cdebug tracer_;
    std::shared_ptr<csoftgrid> soft_grid_;
    std::shared_ptr<chess::CGame> game_;
    table::ctbl* tbl_ = nullptr;
    int32_t min_width_ = 0, min_height_ = 0;
    std::string startup_font_name_ = "Courier New";
    std::string startup_font_string_ = "KQRBNPkqrbnp";
    bool divider_dragging_ = false;
    bool in_divider_move_ = false;

    bool allow_list_rclick_ = false;
    bool formatted_comments_ = false;
    bool new_arrow_keys_ = false;
    bool manual_variations_ = false;
    bool game_changed_ = false;
    bool editing_comment_ = false;
    int32_t move_mode_ = 0;

    bool grid_click_pending_ = false;
    int32_t grid_mouse_row_ = 0, grid_mouse_col_ = 0;
};

// The folder of this library's file: the control's data folder.
std::string DataFolder();

} // namespace quillview
