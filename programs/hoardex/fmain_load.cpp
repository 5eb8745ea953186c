// The main window's start and end: what it builds and reads when it loads, the appearance
// options given to the viewer control, the control's unrecoverable errors and what the
// window saves as it closes.
#include "programs/hoardex/fmain.h"

#include "chess/cgame.h"
#include "com/propertybag.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "controls/common/reportabend.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/endprogram.h"
#include "frame/program.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/editor/mainsteps.h"
#include "programs/editor/settings.h"
#include "programs/hoardex/covbtree.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

#include <algorithm>

namespace hoardex {

using editor::ReadBool;
using editor::ReadLong;
using editor::ReadSingle;

const char* const kProgramTitle = "Orvanta Personal Game Library";

namespace {

constexpr const char* kObject = "fMain";

} // namespace

// Design runs in this body, when all controls exist as members and virtual calls reach the
// overrides of fMain.
fMain::fMain() : ui::Form("fMain"), WindowDesign("HOARDEX") {
    Design();
}

// Defined here because the header only declares the classes held by wf_game_ and wf_book_, and a
// unique_ptr needs the full type to delete its object.
fMain::~fMain() = default;

void fMain::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        com::LoadProperties(kPgn, nullptr);
        layout_.Start(editor::StartPlacement(*this));

        on_top_ = ReadBool("App", "AlwaysOnTop", false);
        Globals::AlwaysOnTop = on_top_;
        mnuOA.SetChecked(on_top_);
        frame::SetAlwaysOnTop(*this, on_top_ ? 1 : 0);
        // Locks the viewer's game, as the library only shows games.
        kPgn.Get_Game()->Let_Locked(true);

        kLoadFrame.SetBorderStyle(0);
        for (ui::Label* l : {&kOVLabel, &kPELabel, &kCPLabel, &kGameTitle, &kPathLabel})
            l->SetBorderStyle(0);
        kOVLabel.SetCaption(std::string("Varnhollow Orvanta") + char(153));
        kPELabel.SetCaption("Personal Game Library");
        kCPLabel.SetCaption(std::string("Copyright ") + char(169) +
                            " Varnhollow Orvanta. Your books are only read here.");
        BGenUtil::FitLabel(kOVLabel);
        BGenUtil::FitLabel(kPELabel);
        BGenUtil::FitLabel(kCPLabel);
        editor::StartGameTitle(kGameTitle);
        BGenUtil::FitLabel(kPathLabel, "X");
        kPgn.SetHelpContextID(2);

        // Neither mode is active yet. Handlers that branch on the mode thus do nothing until
        // Let_WindowMode(0) below, which needs both frame objects whatever mode it sets.
        window_mode_ = -1;
        wf_game_ = std::make_unique<gameframe::cwfgame>(gameframe::Variant::Library);
        wf_game_->Initialize(*this);
        wf_book_ = std::make_unique<cwfovb1>();
        wf_book_->Initialize(*this);

        // At first start each divider leaves its frame's buttons in view: a fifth of the
        // window, or the button and a margin.
        float def = 0.2f * ScaleWidth();
        auto clear_of = [def](const ui::CommandButton& b) {
            return std::max(def, b.Left() + b.Width() + 120);
        };
        // With the designed button places and a width of 9165, a fifth is 1833. Load Game ends at
        // 1920 + 1455, so with the margin the library divider gets 3495; Close needs only 120 +
        // 1455 + 120 = 1695, so the game divider gets 1833.
        layout_.ReadPlaces({clear_of(kLoadButton[0]), clear_of(kCloseButton[1])});

        // The keys are those ChangeFont writes under the section it is given.
        kBookTree.SetFontName(BGenUtil::IniRead("BookTree", "FontName", "Arial"));
        kBookTree.SetFontSize(ReadSingle("BookTree", "FontSize", 10, 1, BGenUtil::kMostPointSize));
        kBookTree.SetFontBold(ReadBool("BookTree", "FontBold", false));
        kGameList.SetFontName(BGenUtil::IniRead("GameList", "FontName", "Arial"));
        kGameList.SetFontSize(ReadSingle("GameList", "FontSize", 10, 1, BGenUtil::kMostPointSize));
        kGameList.SetFontBold(ReadBool("GameList", "FontBold", false));
        WindowTitle("");
        load_options();

        layout_.PlaceWindow();
        kPgn.Let_AllowListRClick(true);
        editor::LoadViewerLayout(kPgn, this);
        kPgn.UserControl_Show();

        // The library is put in view before LoadBooks fills it, and the menus follow the mode just
        // set.
        Let_WindowMode(0);
        set_menu_enables();
        wf_book_->LoadBooks();
        ui::DoEvents();
    });
}

void fMain::load_options() {
    diagram::LoadProgramChessFont();
    editor::LoadControlOptions(kPgn);
    kPgn.Let_ManualVariations(ReadBool("Options", "ManualVariations", false));
}

// Saves the state and takes the window apart, in an order that matters: the game or book is closed
// first, and what is to be saved from the book frame is saved before it is terminated.
void fMain::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        // The mode serves as the button index, which works because both use 0 for the book and 1
        // for the game. A window that never reached a mode skips this.
        if (window_mode_ == 0 || window_mode_ == 1) kCloseButton_Click(int16_t(window_mode_));
        gameframe::VaryWindows().CloseAll();
        // The tree has to be saved before Terminate ends the book frame that owns it.
        wf_book_->Get_OVBTree().SaveBooks();
        frame::HelpObject().HelpExit();
        if (options_ && options_->Loaded()) options_->Unload();
        wf_book_->Terminate();
        // If the game frame does not report the viewer as loaded, the stored grid layout is left
        // as it is.
        if (wf_game_->Get_KPGNLoaded()) editor::SaveGridLayout(kPgn);
        // Runs after the close above, which may have switched the mode and so kept the game
        // divider's place.
        layout_.Save();
    });
    // The work boards it opened must not keep the program running without its window.
    frame::EndProgram();
}

void fMain::WindowTitle(const std::string& title) {
    SetCaption(editor::WindowCaption(title, "Personal Game Library"));
}

void fMain::GameTitle(const std::string& title) {
    editor::ShowGameTitle(kGameTitle, title);
}

} // namespace hoardex
