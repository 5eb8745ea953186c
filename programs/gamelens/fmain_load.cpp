// The main window's start: what it builds and reads when it loads, the appearance applied
// to the viewer control, the control's events and its unrecoverable errors, and the Board,
// Options and Help menus.
#include "programs/gamelens/fmain.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/reportabend.h"
#include "controls/table/ctblboard.h"
#include "frame/fabout.h"
#include "frame/program.h"
#include "library/cgamefile.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/mainsteps.h"
#include "programs/editor/settings.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/gamelens/frames/cwffiles.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

namespace gamelens {

using editor::ReadBool;
using editor::ReadLong;
using editor::ReadSingle;

const char* const kProgramTitle = "Orvanta PGN Viewer";

// Design calls virtual steps, which reach this class's versions because its own constructor body
// is already running and its controls and menus are built.
fMain::fMain()
    : ui::Form("fMain"),
      FileWindow("GAMELENS", kProgramTitle, {wmFiles, wmGame, wmDatabase}, "*.pgn") {
    Design();
}

// Defined here because the header only declares the frame classes, and their unique_ptr members
// need the full types to delete them.
fMain::~fMain() = default;

// The order matters: control properties first, then the game file, then the frames that use it,
// then the saved layout and options, and the first view last.
void fMain::Form_Load() {
    frame::Traced("fMain", "Form_Load", [&] {
        // The control as designed on the window.
        com::PropertyBag designed;
        // These are the starting values for the control; load_options runs later, so the user's
        // saved options are applied over them.
        designed.WriteProperty("BackColor", int32_t(12632256));
        designed.WriteProperty("BoardColor", int32_t(128));
        designed.WriteProperty("ChessFontName", std::string("Courier New"));
        designed.WriteProperty("ChessFontString", std::string("KQRBNPkqrbnp"));
        designed.WriteProperty("HighlightColor", int32_t(8454016));
        designed.WriteProperty("LabelColor", int32_t(16777215));
        com::LoadProperties(kPgn, &designed);

        layout_.Start(editor::StartPlacement(*this));

        kPgn.Get_Game()->Let_Locked(true);

        kGameTitle.SetBorderStyle(0);
        editor::SetUpTitles(editor::FilesPanelOf(*this), "PGN Viewer",
                            " Orvanta. The viewer shows PGN files and never changes them.");
        editor::StartGameTitle(kGameTitle);

        // Has to exist before wf_database_->Initialize, which takes the address of this object for
        // its game list.
        game_file_ = std::make_shared<library::cgamefile>();
        // No mode has the value -1, so a divider move or menu update that arrives while the frames
        // are being made falls into the default branch and touches none of them.
        window_mode_ = -1;
        wf_files_ = std::make_unique<cwffiles>();
        wf_files_->Initialize(*this);
        wf_game_ = std::make_unique<cwfgame>(gameframe::Variant::Viewer);
        wf_game_->Initialize(*this);
        wf_database_ = std::make_unique<cwfdatabase>();
        wf_database_->Initialize(*this);

        // The saved divider places are read before ShowFirst, whose mode change moves the divider
        // to the place for Files.
        layout_.ReadPlaces();

        SetLoadFolder(editor::StartFiles(editor::FilesPanelOf(*this), "Game files (*.pgn)"));
        WindowTitle("");
        load_options();
        layout_.PlaceWindow();

        kPgn.Let_AllowListRClick(true);
        editor::LoadViewerLayout(kPgn, this);

        load_menu_files();
        // Must come after all three frames are made: Let_WindowMode calls each of them, hiding two
        // and showing one.
        ShowFirst(wmFiles);
    });
}

// ManualVariations is false when the setting is missing.
void fMain::load_options() {
    diagram::LoadProgramChessFont();
    editor::LoadControlOptions(kPgn);
    kPgn.Let_ManualVariations(ReadBool("Options", "ManualVariations", false));
}

// The mode is stored before the menus are refreshed. In Game mode the refresh is left to the game
// frame; in the other modes it just enables the File menu.
void fMain::kPgn_GameModeChanged(int32_t mode) {
    game_mode_ = mode;
    set_menu_enables();
}

// The main window counts as level 0 and hands on no title of its own.
void fMain::kPgn_VariationSelected(int32_t line) {
    frame::Traced("fMain", "kPgn_VariationSelected",
                  [&] { gameframe::VaryWindows().VariationSelected(*this, line, 0, ""); });
}

void fMain::kPgn_PopupWorkBoard(const std::string& caption, const std::string& image) {
    frame::Traced("fMain", "kPgn_PopupWorkBoard",
                  [&] { diagram::fDiagram::PopupWorkBoard(caption, image); });
}

void fMain::mnuBF_Click() {
    table::CTblBoard* board = kPgn.Get_Board();
    // Switches between two orientations: 1 becomes 2, and any other value becomes 1.
    board->Let_Orientation(board->Get_Orientation() == 1 ? 2 : 1);
}

void fMain::mnuO_Click() {
    frame::Traced("fMain", "mnuO_Click", [&] {
        // The options window is made on first use and kept for later calls. The layout is worked
        // out again after it, since the options may have changed what is shown.
        if (!options_) options_ = std::make_unique<editor::fOptions>();
        options_->ShowOptions(*this);
        layout_.Resized();
    });
}

void fMain::mnuHA_Click() {
    frame::fabout about(false);
    about.Load();
    about.Show(ui::vbModal);
    // A modal window may have been hidden rather than unloaded when Show returns, so it is
    // unloaded here if still loaded.
    if (about.Loaded()) about.Unload();
}

} // namespace gamelens
