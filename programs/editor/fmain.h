// The editor's main window: a left-hand panel of five frames (Files, New, Game, Database,
// Book) beside a divider, the hosted editor control kPgn, the menus, the recent-files list
// and the command-line request. Commands that depend on what is open go, by the window
// mode, to the frame controller of that mode.
#pragma once

#include "com/formcomponent.h"
#include "controls/common/reportabend.h"
#include "controls/quillpad/quillpad.h"
#include "dialogs/icommondialog.h"
#include "frame/bmain.h"
#include "grid/flexgrid.h"
#include "programs/editor/crecentfiles.h"
#include "programs/editor/dialogs/foptions.h"
#include "programs/editor/filewindow.h"
#include "programs/editor/frames/iwframe.h"
#include "programs/editor/mainlayout.h"
#include "programs/editor/recentmenu.h"
#include "tree/treeview.h"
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
#include <functional>
#include <memory>
#include <string>

namespace library {
class cgamefile;
}

namespace editor {

class cwffiles;
class cwfnewgame;
class cwfgame;

// Window modes.
enum : int32_t { wmFiles = 0, wmNew = 1, wmGame = 2, wmDatabase = 3, wmBook = 4 };
// Where the game in the control came from.
enum : int32_t {
    gsNone = 0,
    gsPGNFile = 1,
    gsNewGame = 2,
    gsDatabase = 3,
    gsNewDatabaseGame = 4,
    gsBook = 5,
    gsNewBookGame = 6
};

// The start position as a board image.
extern const char* const kStartBoard;
// "Orvanta Game and Book Editor", the title of the window's message boxes.
extern const char* const kProgramTitle;

class fMain : public ui::Form,
              public editor::FileWindow<fMain>,
              public BMain::IMainWindow,
              public ioptionshost {
public:
    // Makes the database and book frames (tests hand in stand-ins).
    struct FrameMakers {
        std::function<std::unique_ptr<iwfdatabase>()> Database;
        std::function<std::unique_ptr<iwfbook>()> Book;
    };
    explicit fMain(FrameMakers makers = {});
    ~fMain() override;

    // BMain's main window.
    void Show() override { ui::Form::Show(); }
    void DoCommand() override;

    // State read and set by the frames.
    int32_t Get_WindowMode() const { return window_mode_; }
    void Let_WindowMode(int32_t mode);
    int32_t Get_GameSource() const { return game_source_; }
    void Let_GameSource(int32_t source) { game_source_ = source; }
    const std::string& Get_LoadedFile() const { return loaded_file_; }
    void Let_LoadedFile(const std::string& file) { loaded_file_ = file; }
    int32_t Get_LoadedType() const { return loaded_type_; }
    void Let_LoadedType(int32_t type) { loaded_type_ = type; }
    bool Get_Changed() const { return changed_; }
    void Let_Changed(bool changed);
    int32_t Get_GameMode() const { return game_mode_; }
    cwffiles& Get_WfFiles() { return *wf_files_; }
    cwfgame& Get_WfGame() { return *wf_game_; }
    iwfdatabase& Get_WfDatabase() { return *wf_database_; }
    iwfbook& Get_WfBook() { return *wf_book_; }
    library::cgamefile& Get_GameFile() { return *game_file_; }
    std::shared_ptr<library::cgamefile> Get_SharedGameFile() { return game_file_; }
    std::string Get_Module() const { return "fMain"; }
    float Get_DividerPosition(int32_t mode) const { return layout_.Place(mode); }

    // True when the caller may go on (nothing unsaved, or the user agreed to lose it).
    bool PromptForSave();
    void WindowTitle(const std::string& title);
    void GameTitle(const std::string& title);
    void ResizeTable() override;
    void Redraw() override;
    quillpad::quillpad& OptionsControl() override { return kPgn; }
    table::CTblBox* OptionsChessbox() override { return kPgn.Get_Chessbox(); }

    // Recent files.
    void AddFileToMenu(const std::string& path) { recent_.Add(path); }
    void RefreshMenuFiles() { recent_.Show(); }
    const crecentfiles& RecentFiles() const { return recent_.List(); }
    RecentMenu& RecentFilesMenu() { return recent_; }

    // Button handlers (index = the window mode of the button's frame).
    void kLoadButton_Click(int16_t index);
    void kSaveButton_Click(int16_t index);
    void kCloseButton_Click(int16_t index);
    void kCancelButton_Click(int16_t index);
    void kDeleteButton_Click(int16_t index);

    // The face. Control arrays are indexed by the window mode of their frame.
    ui::ControlArray<ui::Frame> kLeftFrame{*this, "kLeftFrame", {0, 1, 2, 3, 4}};
    ui::Label kDivider{*this, "kDivider"};
    ui::ControlArray<ui::CommandButton> kLoadButton{*this, "kLoadButton", {0, 1, 3, 4}};
    ui::ControlArray<ui::CommandButton> kSaveButton{*this, "kSaveButton", {2, 3, 4}};
    ui::ControlArray<ui::CommandButton> kCloseButton{*this, "kCloseButton", {1, 2, 3, 4}};
    ui::ControlArray<ui::CommandButton> kCancelButton{*this, "kCancelButton", {1, 2}};
    ui::ControlArray<ui::CommandButton> kDeleteButton{*this, "kDeleteButton", {3, 4}};
    ui::CommandButton kClearButton{kLeftFrame[1], "kClearButton"};
    ui::CommandButton kPositionButton{kLeftFrame[1], "kPositionButton"};
    ui::Label kFolder{kLeftFrame[0], "kFolder"};
    ui::ComboBox kPattern{kLeftFrame[0], "kPattern"};
    ui::FileListBox kFileList{kLeftFrame[0], "kFileList"};
    ui::Label kGameLockedLabel{kLeftFrame[2], "kGameLockedLabel"};
    ui::TreeView kBookTree{kLeftFrame[4], "kBookTree"};
    ui::PictureBox kLoadFrame{*this, "kLoadFrame"};
    ui::Label kOVLabel{kLoadFrame, "kOVLabel"};
    ui::Label kPELabel{kLoadFrame, "kPELabel"};
    ui::Label kCPLabel{kLoadFrame, "kCPLabel"};
    ui::Label kGameTitle{*this, "kGameTitle"};
    ui::PictureBox kBookFrame{*this, "kBookFrame"};
    ui::Label kBookTitle{kBookFrame, "kBookTitle"};
    ui::ControlArray<ui::FlexGrid> kGrid{*this, "kGrid", {3, 4}};
    quillpad::quillpad kPgn{*this, "kPgn"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

    // Menus.
    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuFNG{mnuF, "mnuFNG"}, mnuFND{mnuF, "mnuFND"}, mnuFNB{mnuF, "mnuFNB"},
        mnuFL0{mnuF, "mnuFL0"}, mnuFL{mnuF, "mnuFL"}, mnuFS{mnuF, "mnuFS"}, mnuFA{mnuF, "mnuFA"},
        mnuFL1{mnuF, "mnuFL1"}, mnuFI{mnuF, "mnuFI"}, mnuFE{mnuF, "mnuFE"}, mnuFP{mnuF, "mnuFP"},
        mnuFF{mnuF, "mnuFF"}, mnuFSL{mnuF, "mnuFSL"};
    ui::ControlArray<ui::Menu> mnuMF{mnuF, "mnuMF", {1}};
    ui::Menu mnuMFL{mnuF, "mnuMFL"}, mnuFX{mnuF, "mnuFX"};
    ui::Menu mnuE{*this, "mnuE"};
    ui::Menu mnuEO{mnuE, "mnuEO"}, mnuEL{mnuE, "mnuEL"}, mnuEL01{mnuE, "mnuEL01"},
        mnuET{mnuE, "mnuET"}, mnuEC{mnuE, "mnuEC"}, mnuEP{mnuE, "mnuEP"}, mnuEL02{mnuE, "mnuEL02"},
        mnuETAppend{mnuE, "mnuETAppend"}, mnuECAppend{mnuE, "mnuECAppend"},
        mnuEL03{mnuE, "mnuEL03"}, mnuEG1{mnuE, "mnuEG1"};
    ui::Menu mnuEGO{mnuEG1, "mnuEGO"}, mnuEGL01{mnuEG1, "mnuEGL01"}, mnuEGR{mnuEG1, "mnuEGR"},
        mnuEGD{mnuEG1, "mnuEGD"}, linEGL02{mnuEG1, "linEGL02"}, mnuEGI{mnuEG1, "mnuEGI"},
        mnuEGE{mnuEG1, "mnuEGE"}, linE2L03{mnuEG1, "linE2L03"}, mnuEGT{mnuEG1, "mnuEGT"};
    ui::Menu mnuEGTC{mnuEGT, "mnuEGTC"}, mnuEGTW{mnuEGT, "mnuEGTW"}, mnuEGTB{mnuEGT, "mnuEGTB"},
        mnuEGTD{mnuEGT, "mnuEGTD"}, mnuEGTA{mnuEGT, "mnuEGTA"};
    ui::Menu mnuEGP{mnuEG1, "mnuEGP"};
    ui::Menu mnuES{mnuE, "mnuES"};
    ui::Menu mnuB{*this, "mnuB"};
    ui::Menu mnuBF{mnuB, "mnuBF"};
    ui::Menu mnuO{*this, "mnuO"};
    ui::Menu mnuOA{mnuO, "mnuOA"}, mnuOG{mnuO, "mnuOG"}, mnuOC{mnuO, "mnuOC"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"}, mnuHT{mnuH, "mnuHT"}, mnuHF{mnuH, "mnuHF"}, mnuHP{mnuH, "mnuHP"},
        mnuHG{mnuH, "mnuHG"}, mnuHL1{mnuH, "mnuHL1"}, mnuHA{mnuH, "mnuHA"};
    // Pop-up menus, never shown in the menu bar.
    ui::Menu popG{*this, "popG"};
    ui::Menu popGSA{popG, "popGSA"}, popGSD{popG, "popGSD"}, popGL1{popG, "popGL1"},
        popGC{popG, "popGC"};
    ui::Menu popOVB{*this, "popOVB"};
    ui::Menu popOVBR{popOVB, "popOVBR"}, popOVBA{popOVB, "popOVBA"};
    ui::Menu popOVC{*this, "popOVC"};
    ui::Menu popOVCR{popOVC, "popOVCR"}, popOVCL1{popOVC, "popOVCL1"}, popOVCA{popOVC, "popOVCA"},
        popOVCD{popOVC, "popOVCD"}, popOVCL2{popOVC, "popOVCL2"}, popOVCMU{popOVC, "popOVCMU"},
        popOVCMD{popOVC, "popOVCMD"};
    ui::Menu popOVG{*this, "popOVG"};
    ui::Menu popOVGR{popOVG, "popOVGR"}, popOVGL1{popOVG, "popOVGL1"}, popOVGSA{popOVG, "popOVGSA"},
        popOVGSD{popOVG, "popOVGSD"}, popOVGL2{popOVG, "popOVGL2"}, popOVGC{popOVG, "popOVGC"};

private:
    // Design (fmain_design.cpp).
    void design_face() override;
    void design_menus() override;
    void wire_handlers() override;
    void wire_menus();

    // State and layout (fmain_state.cpp).
    void set_menu_enables() override;

    // Start-up (fmain_load.cpp).
    void Form_Load();
    void load_options();
    void kPgn_GameModeChanged(int32_t mode);
    void kPgn_InsertingThreat();

    // Opening files (fmain_open.cpp).
    // FileWindow calls these two in place of its own.
    friend class FileWindow<fMain>;
    void empty_own_frames();
    int32_t load_into_frames(const std::string& file, std::string& reason);
    bool is_cgl_file(const std::string& file);
    void mnuFL_Click();
    void close_game();

    // Saving and new documents (fmain_save.cpp).
    std::string game_text();
    bool title_new_book_game();
    void mnuFNG_Click();
    void mnuFND_Click();
    void mnuFNB_Click();
    void mnuFA_Click();
    void mnuF_Click();
    // Runs a command on the frame of the Database or Book mode; nothing in the others.
    template <class F> void in_list_modes(F command) {
        if (iwfgamelist* list = list_frame()) command(*list);
    }

    // Edit menu (fmain_edit.cpp).
    void mnuE_Click();
    void mnuEO_Click();
    int32_t members_in_clipboard();
    void game_command(const std::function<void()>& command);

    // Board, options, help (fmain_options.cpp).
    void mnuBF_Click();
    void mnuOA_Click();
    void mnuOG_Click();
    void mnuH_Click();
    void mnuHT_Click();
    void mnuHA_Click();

    // Keys and closing (fmain_close.cpp).
    void Form_QueryUnload(int16_t& cancel, int16_t mode);
    void Form_KeyDown(int16_t keyCode);

    // The list frame of the current mode (database or book), nullptr in the others.
    iwfgamelist* list_frame();
    iwframe* frame_of(int32_t mode);

    FrameMakers makers_;
    std::shared_ptr<library::cgamefile> game_file_;
    std::unique_ptr<cwffiles> wf_files_;
    std::unique_ptr<cwfnewgame> wf_newgame_;
    std::unique_ptr<cwfgame> wf_game_;
    std::unique_ptr<iwfdatabase> wf_database_;
    std::unique_ptr<iwfbook> wf_book_;

    int32_t window_mode_ = 0;
    int32_t game_source_ = 0;
    std::string loaded_file_;
    int32_t loaded_type_ = 0;
    bool changed_ = false;
    int32_t game_mode_ = 0;
    MainLayout layout_{*this,
                       kDivider,
                       {"Load", "New", "Game", "Database", "Book"},
                       [this] { return window_mode_; },
                       [this] {
                           if (iwframe* f = frame_of(window_mode_)) f->DividerMove();
                       }};
    RecentMenu recent_{mnuMF, mnuMFL};
    std::unique_ptr<fOptions> options_;
};

} // namespace editor
