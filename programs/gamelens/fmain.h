// The viewer's main window: a left-hand panel of three frames (Files, Game, Database)
// beside a divider, the hosted viewer control kPgn or the game grid right of it, the
// menus, the recent-files list and the command-line request. The viewer saves nothing it
// shows: games are read-only.
#pragma once

#include "com/formcomponent.h"
#include "controls/common/reportabend.h"
#include "controls/quillview/quillview.h"
#include "dialogs/icommondialog.h"
#include "frame/bmain.h"
#include "grid/flexgrid.h"
#include "programs/editor/crecentfiles.h"
#include "programs/editor/dialogs/foptions.h"
#include "programs/editor/filewindow.h"
#include "programs/editor/mainlayout.h"
#include "programs/editor/recentmenu.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "programs/hoardex/gameframe/igamehost.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/picturebox.h"

#include <array>
#include <memory>
#include <string>

namespace library {
class cgamefile;
}
namespace gameframe {
class cwfgame;
}

namespace gamelens {

class cwffiles;
class cwfdatabase;
using gameframe::cwfgame;

// Window modes.
enum : int32_t { wmFiles = 0, wmGame = 1, wmDatabase = 2 };
// Where the game in the control came from.
enum : int32_t { gsNone = 0, gsPGNFile = 1, gsDatabase = 3 };

// "Orvanta PGN Viewer", the title of the window's message boxes.
extern const char* const kProgramTitle;

class fMain : public ui::Form,
              public editor::FileWindow<fMain>,
              public BMain::IMainWindow,
              public editor::ioptionshost,
              public gameframe::hoststate<fMain>,
              public gameframe::ivarysource {
public:
    fMain();
    ~fMain() override;

    // Start-up's main window.
    void Show() override { ui::Form::Show(); }
    void DoCommand() override;

    // State read and set by the frames.
    void Let_WindowMode(int32_t mode) override;
    cwfgame& Get_WfGame() { return *wf_game_; }
    cwfdatabase& Get_WfDatabase() { return *wf_database_; }
    library::cgamefile& Get_GameFile() { return *game_file_; }
    float Get_DividerPosition(int32_t mode) const { return layout_.Place(mode); }

    // True when the caller may go on (nothing changed, or the user agreed to lose it).
    bool PromptForSave() override;
    void WindowTitle(const std::string& title) override;
    void GameTitle(const std::string& title) override;
    void ResizeTable() override;
    void Redraw() override;
    float OptionsCapturedLeft() override { return 1800; }
    quillview::quillview& OptionsControl() override { return kPgn; }

    // What the shared game frame and the variation windows use of the window.
    ui::Menu& HostOptionsMenu() override { return mnuO; }
    ui::Menu* HostChangeFolderItem() override { return nullptr; }
    quillview::quillview& VarySourceControl() override { return kPgn; }

    // Recent files.
    void AddFileToMenu(const std::string& path) { recent_.Add(path); }
    void RefreshMenuFiles() { recent_.Show(); }
    const editor::crecentfiles& RecentFiles() const { return recent_.List(); }
    editor::RecentMenu& RecentFilesMenu() { return recent_; }

    // Button handlers (index = the window mode of the button's frame).
    void kLoadButton_Click(int16_t index);
    void kCloseButton_Click(int16_t index);
    void kCancelButton_Click(int16_t index);

    // The face. Control arrays are indexed by the window mode of their frame.
    ui::ControlArray<ui::Frame> kLeftFrame{*this, "kLeftFrame", {0, 1, 2}};
    ui::Label kDivider{*this, "kDivider"};
    ui::ControlArray<ui::CommandButton> kLoadButton{*this, "kLoadButton", {0, 2}};
    ui::ControlArray<ui::CommandButton> kCloseButton{*this, "kCloseButton", {1, 2}};
    ui::ControlArray<ui::CommandButton> kCancelButton{*this, "kCancelButton", {1}};
    ui::Label kFolder{kLeftFrame[0], "kFolder"};
    ui::ComboBox kPattern{kLeftFrame[0], "kPattern"};
    ui::FileListBox kFileList{kLeftFrame[0], "kFileList"};
    ui::PictureBox kLoadFrame{*this, "kLoadFrame"};
    ui::Label kOVLabel{kLoadFrame, "kOVLabel"};
    ui::Label kPELabel{kLoadFrame, "kPELabel"};
    ui::Label kCPLabel{kLoadFrame, "kCPLabel"};
    ui::Label kGameTitle{*this, "kGameTitle"};
    ui::ControlArray<ui::FlexGrid> kGrid{*this, "kGrid", {2}};
    quillview::quillview kPgn{*this, "kPgn"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

    // Menus.
    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuFL{mnuF, "mnuFL"}, mnuFSL{mnuF, "mnuFSL"};
    ui::ControlArray<ui::Menu> mnuMF{mnuF, "mnuMF", {1}};
    ui::Menu mnuMFL{mnuF, "mnuMFL"}, mnuFX{mnuF, "mnuFX"};
    ui::Menu mnuB{*this, "mnuB"};
    ui::Menu mnuBF{mnuB, "mnuBF"};
    ui::Menu mnuO{*this, "mnuO"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"}, mnuHF{mnuH, "mnuHF"}, mnuHP{mnuH, "mnuHP"},
        mnuHL1{mnuH, "mnuHL1"}, mnuHA{mnuH, "mnuHA"}, mnuHB{mnuH, "mnuHB"};
    // The game grid's pop-up menu, never shown in the menu bar.
    ui::Menu popG{*this, "popG"};
    ui::Menu popGSA{popG, "popGSA"}, popGSD{popG, "popGSD"}, popGL1{popG, "popGL1"},
        popGC{popG, "popGC"};

private:
    // Design (fmain_design.cpp).
    void design_face() override;
    void design_menus() override;
    void wire_handlers() override;
    void wire_menus();

    // State and layout (fmain_state.cpp).
    void frame_divider_move();
    void set_menu_enables() override;

    // Start-up, appearance and the control's events (fmain_load.cpp).
    void Form_Load();
    void load_options();
    void kPgn_GameModeChanged(int32_t mode);
    void kPgn_VariationSelected(int32_t line);
    void kPgn_PopupWorkBoard(const std::string& caption, const std::string& image);
    void mnuBF_Click();
    void mnuO_Click();
    void mnuHA_Click();

    // Opening files (fmain_open.cpp).
    // FileWindow calls this in place of its own.
    friend class editor::FileWindow<fMain>;
    void empty_own_frames();
    void mnuF_Click();
    void mnuFL_Click();
    void close_game();

    // Keys and closing (fmain_close.cpp).
    void Form_QueryUnload(int16_t& cancel, int16_t mode);
    void Form_KeyDown(int16_t keyCode);

    std::shared_ptr<library::cgamefile> game_file_;
    std::unique_ptr<cwffiles> wf_files_;
    std::unique_ptr<cwfgame> wf_game_;
    std::unique_ptr<cwfdatabase> wf_database_;

    editor::MainLayout layout_{*this,
                               kDivider,
                               {"Load", "Game", "Database"},
                               [this] { return window_mode_; },
                               [this] { frame_divider_move(); }};
    editor::RecentMenu recent_{mnuMF, mnuMFL};
    std::unique_ptr<editor::fOptions> options_;
};

} // namespace gamelens
