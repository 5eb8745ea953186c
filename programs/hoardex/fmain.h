// The library's main window: in library mode the [Book] frame with the tree of books and
// chapters beside the chosen chapter's games (or the cover panel), in game mode the
// [Game] frame beside the viewer control showing the chosen game read-only. A draggable
// divider separates the sides; each mode keeps its own divider position.
#pragma once

#include "com/formcomponent.h"
#include "controls/common/reportabend.h"
#include "controls/quillview/quillview.h"
#include "dialogs/icommondialog.h"
#include "grid/flexgrid.h"
#include "programs/editor/dialogs/foptions.h"
#include "programs/editor/mainlayout.h"
#include "programs/editor/windowdesign.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/gameframe/igamehost.h"
#include "tree/treeview.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/picturebox.h"

#include <array>
#include <memory>
#include <string>

namespace gameframe {
class cwfgame;
}

namespace hoardex {

class cwfovb1;

// "Orvanta Personal Game Library", the title of the window's message boxes.
extern const char* const kProgramTitle;

class fMain : public ui::Form,
              public editor::WindowDesign<fMain>,
              public gameframe::hoststate<fMain>,
              public gameframe::ivarysource,
              public editor::ioptionshost {
public:
    fMain();
    ~fMain() override;

    // State read and set by the frames, the tree and the start-up.
    void Let_WindowMode(int32_t mode) override;
    const std::string& Get_LastWBMove() const { return last_wb_move_; }
    bool Get_OnTop() const { return on_top_; }
    float Get_DividerPos(int32_t mode) const { return layout_.Place(mode); }
    cwfovb1& Get_WfBook() { return *wf_book_; }
    gameframe::cwfgame& Get_WfGame() { return *wf_game_; }
    std::string Get_Module() const { return "fMain"; }

    void WindowTitle(const std::string& title) override;
    void GameTitle(const std::string& title) override;
    // The game appearance dialog's view of the window.
    void ResizeTable() override;
    void Redraw() override;
    controls::pgncontrol& OptionsControl() override { return kPgn; }
    int32_t OptionsHelpContext() override { return 2; }
    editor::fOptions* Get_OptionsDialog() { return options_.get(); }

    // The game frame's and the variation list's view of the window.
    ui::Menu& HostOptionsMenu() override { return mnuOG; }
    ui::Menu* HostChangeFolderItem() override { return &mnuFC; }
    quillview::quillview& VarySourceControl() override { return kPgn; }

    // Handlers (also the test-driving entry points).
    void kLoadButton_Click(int16_t index);
    void kCloseButton_Click(int16_t index);
    void kCancelButton_Click(int16_t index);
    void kPathButton_Click();
    void mnuBF_Click();
    void mnuOA_Click();
    void mnuOG_Click();
    // The font dialog for the tree or the game list; the choice is kept under the section.
    // Cancel keeps the font (and writes it back as it was).
    void ChangeFont(ui::Control& control, const std::string& section);

    // The face.
    quillview::quillview kPgn{*this, "kPgn"};
    ui::ControlArray<ui::Frame> kLeftFrame{*this, "kLeftFrame", {0, 1}};
    ui::CommandButton kPathButton{kLeftFrame[0], "kPathButton"};
    ui::ControlArray<ui::CommandButton> kLoadButton{*this, "kLoadButton", {0}};
    ui::Label kPathLabel{kLeftFrame[0], "kPathLabel"};
    ui::TreeView kBookTree{kLeftFrame[0], "kBookTree"};
    ui::ControlArray<ui::CommandButton> kCancelButton{*this, "kCancelButton", {1}};
    ui::ControlArray<ui::CommandButton> kCloseButton{*this, "kCloseButton", {1}};
    ui::PictureBox kBookFrame{*this, "kBookFrame"};
    ui::Label kBookTitle{kBookFrame, "kBookTitle"};
    ui::FlexGrid kGameList{kBookFrame, "kGameList"};
    ui::PictureBox kLoadFrame{*this, "kLoadFrame"};
    ui::Label kOVLabel{kLoadFrame, "kOVLabel"};
    ui::Label kPELabel{kLoadFrame, "kPELabel"};
    ui::Label kCPLabel{kLoadFrame, "kCPLabel"};
    ui::Label kGameTitle{*this, "kGameTitle"};
    ui::Label kDivider{*this, "kDivider"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};
    // The game list's delete button: the library deletes nothing, so it is never shown.
    ui::CommandButton kNoDeleteButton{kBookFrame, "kNoDeleteButton"};

    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuFC{mnuF, "mnuFC"}, mnuFL1{mnuF, "mnuFL1"}, mnuFX{mnuF, "mnuFX"};
    ui::Menu mnuB{*this, "mnuB"};
    ui::Menu mnuBF{mnuB, "mnuBF"};
    ui::Menu mnuO{*this, "mnuO"};
    ui::Menu mnuOA{mnuO, "mnuOA"}, mnuOG{mnuO, "mnuOG"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"}, mnuHF{mnuH, "mnuHF"}, mnuHG{mnuH, "mnuHG"},
        mnuHL1{mnuH, "mnuHL1"}, mnuHA{mnuH, "mnuHA"}, mnuHB{mnuH, "mnuHB"};
    // Pop-up menus, never shown in the menu bar.
    ui::Menu popB{*this, "popB"};
    ui::Menu popBU{popB, "popBU"}, popBD{popB, "popBD"}, popBL1{popB, "popBL1"},
        popBF{popB, "popBF"};
    ui::Menu popC{*this, "popC"};
    ui::Menu popCF{popC, "popCF"};
    ui::Menu popOVG{*this, "popOVG"};
    ui::Menu popOVGSA{popOVG, "popOVGSA"}, popOVGSD{popOVG, "popOVGSD"},
        popOVGL1{popOVG, "popOVGL1"}, popOVGC{popOVG, "popOVGC"}, popOVGL2{popOVG, "popOVGL2"},
        popOVGF{popOVG, "popOVGF"};

private:
    // fmain_design.cpp
    void design_face() override;
    void design_menus() override;
    void wire_handlers() override;
    void wire_menus();
    // fmain_load.cpp
    void Form_Load();
    void load_options();
    void Form_QueryUnload();
    // fmain_layout.cpp
    void divider_move();
    void frame_divider_move();
    void Form_Resize();
    // fmain_events.cpp
    void Form_KeyDown(int16_t key);
    void close_game();
    void set_menu_enables() override;
    void mnuF_Click();
    void kPgn_GameModeChanged(int32_t mode);
    void kPgn_VariationSelected(int32_t index);
    void kPgn_PopupWorkBoard(const std::string& caption, const std::string& image);
    void mnuHA_Click();

    std::string last_wb_move_;
    bool on_top_ = false;
    editor::MainLayout layout_{*this,
                               kDivider,
                               {"Book", "Game"},
                               [this] { return window_mode_; },
                               [this] { frame_divider_move(); }};
    std::unique_ptr<gameframe::cwfgame> wf_game_;
    std::unique_ptr<cwfovb1> wf_book_;
    std::unique_ptr<editor::fOptions> options_;
};

} // namespace hoardex
