// The main window's start: what it builds and reads when it loads, the appearance options
// applied to the editor control, the control's events and its unrecoverable errors.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/reportabend.h"
#include "controls/table/ctblbox.h"
#include "controls/table/ctblgrid.h"
#include "frame/alwaysontop.h"
#include "frame/ftutor.h"
#include "frame/program.h"
#include "library/cgamefile.h"
#include "programs/editor/dialogs/foptions.h"
#include "programs/editor/frames/cwfdatabase.h"
#include "programs/editor/frames/cwffiles.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/cwfnewgame.h"
#include "programs/editor/frames/cwfovb1.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/mainsteps.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

namespace editor {

// Brings the window from construction to its first display. The constructor fills in the makers
// the caller left empty and designs the controls; Form_Load then reads the saved settings, creates
// the frame objects, applies options and layout and shows the Files frame last. The frame objects
// get the window itself in Initialize, so game_file_ and window_mode_ are set before the first of
// them. The later methods answer events of the editor control.
fMain::fMain(FrameMakers makers)
    : ui::Form("fMain"),
      FileWindow("EDITOR", kProgramTitle, {wmFiles, wmGame, wmDatabase}, "*.pgn;*.ovb"),
      makers_(std::move(makers)) {
    if (!makers_.Database) makers_.Database = [] { return std::make_unique<cwfdatabase>(); };
    if (!makers_.Book) makers_.Book = [] { return std::make_unique<cwfovb1>(); };
    Design();
}

// Defined here, where the frame and dialog types are complete, as the unique_ptr members need them
// to be when they are destroyed.
fMain::~fMain() = default;

void fMain::Form_Load() {
    frame::Traced("fMain", "Form_Load", [&] {
        com::LoadProperties(kPgn, nullptr);
        layout_.Start(StartPlacement(*this));

        Globals::AlwaysOnTop = ReadBool("App", "AlwaysOnTop", false);
        mnuOA.SetChecked(Globals::AlwaysOnTop);
        if (Globals::AlwaysOnTop) frame::SetAlwaysOnTop(*this, 1);
        kPgn.Get_Game()->Let_AlwaysOnTop(Globals::AlwaysOnTop);

        for (ui::Label* l : {&kGameLockedLabel, &kGameTitle})
            l->SetBorderStyle(0);
        SetUpTitles(FilesPanelOf(*this), "Game and Book Editor",
                    " Orvanta. Games and books are yours: the editor only writes them.");
        StartGameTitle(kGameTitle);

        game_file_ = std::make_shared<library::cgamefile>();
        // No mode applies while the frames are set up; ShowFirst names the first one at the end.
        window_mode_ = -1;
        wf_files_ = std::make_unique<cwffiles>();
        wf_files_->Initialize(*this);
        wf_newgame_ = std::make_unique<cwfnewgame>();
        wf_newgame_->Initialize(*this);
        wf_game_ = std::make_unique<cwfgame>();
        wf_game_->Initialize(*this);
        wf_database_ = makers_.Database();
        wf_database_->Initialize(*this);
        wf_book_ = makers_.Book();
        wf_book_->Initialize(*this);

        layout_.ReadPlaces();

        SetLoadFolder(StartFiles(FilesPanelOf(*this), "Game files (*.pgn; *.ovb)"));
        // Nothing is loaded yet that could be saved. Form_KeyDown asks for the button's enabled
        // state, so it does not save on F4 either.
        kSaveButton[3].SetEnabled(false);
        kSaveButton[4].SetEnabled(false);
        WindowTitle("");
        load_options();

        layout_.PlaceWindow();
        kPgn.SetAbendNotify(this);
        LoadControlLayout(kPgn);
        // load_options has set this size already; it is set again so that it holds after
        // LoadControlLayout. 18 is the fallback when no size is saved.
        kPgn.Get_Chessbox()->Let_ManSize(ReadLong("ManSizes", "Box", 18));
        kPgn.Get_MoveList()->Let_FontSize(ReadLong("PGNMoveList", "FontSize", 10));

        load_menu_files();
        ShowFirst(wmFiles);
    });
}

void fMain::load_options() {
    LoadControlOptions(kPgn);
    kPgn.Get_Chessbox()->Let_ManSize(ReadLong("ManSizes", "Box", 18));
    kPgn.Let_NewArrowKeys(ReadBool("Options", "NewArrowKeys", true));
}

void fMain::kPgn_GameModeChanged(int32_t mode) {
    // The mode is stored first, so set_menu_enables works with the new one.
    game_mode_ = mode;
    set_menu_enables();
}

void fMain::kPgn_InsertingThreat() {
    frame::fitwarn warning;
    warning.ShowTutorial();
}

} // namespace editor
