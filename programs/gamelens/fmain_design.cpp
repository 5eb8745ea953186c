// The main window's design: controls, captions, menus, and the handlers bound to them.
#include "programs/gamelens/fmain.h"

#include "frame/cwinhelp.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/mainsteps.h"
#include "programs/gamelens/frames/cwfdatabase.h"
#include "programs/hoardex/gameframe/cwfgame.h"

namespace gamelens {
namespace {

// Gives the left-hand buttons one left edge and size, so just the top differs. A button at 240
// ends at 240 + 375 = 615, which leaves 105 free above the next one at 720.
void place(ui::CommandButton& button, const char* caption, float top) {
    button.SetCaption(caption);
    button.Move(120, top, 1455, 375);
}

} // namespace

// Sets what stays fixed. The sizes of the grid and the frames here are starting values, replaced
// when the divider is placed.
void fMain::design_face() {
    SetCaption(std::string("Orvanta") + char(153) + " PGN Viewer");
    SetDesignSize(12630, 5775);
    SetBackColor(0x00E0E0E0);
    // Lets the form see keys before the control that has the focus; without it F3 would not reach
    // Form_KeyDown while the grid or a list has the focus.
    SetKeyPreview(true);
    const char* frameCaptions[] = {"[Files]", "[Game]", "[Database]"};
    // The three frames lie on the same spot, so they all start hidden and Let_WindowMode brings
    // out the one that belongs to the mode.
    for (int16_t i = 0; i < 3; ++i) {
        kLeftFrame[i].SetCaption(frameCaptions[i]);
        kLeftFrame[i].Move(0, 0, 2400, 5000);
        kLeftFrame[i].SetVisible(false);
    }
    // The button arrays are created on the form and moved into their frames here. A button's index
    // is also its frame's index, so Load goes to frames 0 and 2, Close to 1 and 2, and Cancel to
    // 1.
    for (int16_t i : kLoadButton.Indices())
        kLoadButton[i].SetContainer(kLeftFrame[i]);
    for (int16_t i : kCloseButton.Indices())
        kCloseButton[i].SetContainer(kLeftFrame[i]);
    kCancelButton[1].SetContainer(kLeftFrame[1]);

    place(kLoadButton[0], "Load File", 240);
    place(kCloseButton[1], "Close [F3]", 240);
    place(kCancelButton[1], "Cancel Load", 720);
    // Shown by cwfdatabase::kLoadButton_Click for the length of a load and hidden again
    // afterwards.
    kCancelButton[1].SetVisible(false);
    place(kLoadButton[2], "Load Game", 240);
    place(kCloseButton[2], "Close [F3]", 720);

    kFolder.SetAlignment(ui::vbCenter);
    kFolder.SetFontName("MS Sans Serif");
    kFolder.SetFontSize(8.25f);
    kFolder.SetFontBold(true);
    kPattern.Move(0, 0, 2400, 315);

    editor::DesignTitles(kLoadFrame, kOVLabel, kPELabel, kCPLabel, 12, 9.75f);
    kGameTitle.SetAlignment(ui::vbCenter);
    kGameTitle.SetFontName("MS Sans Serif");
    kGameTitle.SetFontSize(9.75f);
    kGameTitle.SetFontBold(true);
    kDivider.SetBackColor(0x00808000);
    kDivider.SetMousePointer(ui::vbSizeWE);

    // The grid appears with Database mode, through cwfdatabase::Let_Visible.
    kGrid[2].SetVisible(false);
    kGrid[2].SetAllowUserResizing(ui::flexResizeColumns);
    kPgn.SetVisible(false);
}

// A caption of "-" makes a separator line, and "&" marks the access key of the letter after it.
void fMain::design_menus() {
    mnuF.SetCaption("&File");
    mnuFL.SetCaption("&Load");
    mnuFSL.SetCaption("-");
    // Element 1 starts blank and hidden; recent_ holds this array and the separator mnuMFL, and
    // fills them from the recent-files list.
    mnuMF[1].SetCaption("");
    mnuMF[1].SetVisible(false);
    mnuMFL.SetCaption("-");
    mnuFX.SetCaption("E&xit");
    mnuB.SetCaption("&Board");
    mnuBF.SetCaption("&Flip");
    mnuO.SetCaption("&Options");
    mnuH.SetCaption("&Help");
    mnuHC.SetCaption("&Contents");
    mnuHF.SetCaption("Chess &fonts");
    mnuHP.SetCaption("&Pgn files");
    mnuHL1.SetCaption("-");
    mnuHA.SetCaption("&About this program ...");
    mnuHB.SetCaption("About this &book");
    mnuHB.SetVisible(false);
    popG.SetCaption("popGridMenu");
    popGSA.SetCaption("Sort ascending");
    popGSD.SetCaption("Sort descending");
    popGL1.SetCaption("-");
    popGC.SetCaption("Grid columns ...");
    // Hiding a top-level menu keeps it off the menu bar, yet PopupMenu can still open it over the
    // grid.
    popG.SetVisible(false);
}

// Runs from the constructor, before Form_Load has made the frame objects. The handlers therefore
// capture this and look up wf_game_ or wf_database_ when they are called, not here.
void fMain::wire_handlers() {
    OnLoad = [this] { Form_Load(); };
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
    // Form_KeyDown gets a copy of the key code, so the key goes on to the focused control even
    // when it was F3.
    OnKeyDown = [this](int16_t& key, int16_t) { Form_KeyDown(key); };

    layout_.Wire();

    editor::WireButtons(kLoadButton, [this](int16_t i) { kLoadButton_Click(i); });
    editor::WireButtons(kCloseButton, [this](int16_t i) { kCloseButton_Click(i); });
    kCancelButton[1].OnClick = [this](int16_t i) { kCancelButton_Click(i); };

    editor::WireFiles(
        editor::FilesPanelOf(*this), [this] { kLoadButton_Click(0); },
        [this] { kPattern_Click(); });

    kPgn.OnGameChanged = [this] { wf_game_->kPgn_GameChanged(); };
    kPgn.OnGameModeChanged = [this](int32_t mode) { kPgn_GameModeChanged(mode); };
    kPgn.OnVariationSelected = [this](int32_t line) { kPgn_VariationSelected(line); };
    kPgn.OnPopupWorkBoard = [this](std::string& caption, std::string& image) {
        kPgn_PopupWorkBoard(caption, image);
    };

    ui::FlexGrid& grid = kGrid[2];
    // The grid can be touched before Form_Load has made the database frame, hence the test of
    // wf_database_ here and in OnMouseDown.
    grid.OnClick = [this](int16_t i) {
        if (i == 2 && wf_database_) wf_database_->kMemberGrid_Click();
    };
    // A double click does what the Load Game button does, once the user has agreed to lose
    // changes. kLoadButton_Click ignores its index and goes by the window mode.
    grid.OnDblClick = [this](int16_t i) {
        if (PromptForSave() && i == 2) kLoadButton_Click(2);
    };
    grid.OnMouseDown = [this](int16_t i, int16_t b, int16_t s, float x, float y) {
        if (i == 2 && wf_database_) wf_database_->kBookGrid_MouseDown(b, s, x, y);
    };
    wire_menus();
}

void fMain::wire_menus() {
    mnuF.OnClick = [this] { mnuF_Click(); };
    mnuFL.OnClick = [this] { mnuFL_Click(); };
    mnuMF[1].OnClick = [this](int16_t i) { mnuMF_Click(i); };
    // Unloading asks before unsaved changes are lost.
    mnuFX.OnClick = [this] { Unload(); };
    mnuBF.OnClick = [this] { mnuBF_Click(); };
    mnuO.OnClick = [this] { mnuO_Click(); };
    mnuHC.OnClick = [] { frame::HelpObject().ShowAppContents(); };
    mnuHF.OnClick = [] { frame::HelpObject().ShowOVFontsContents(); };
    mnuHP.OnClick = [] { frame::HelpObject().ShowPGNFileContents(); };
    mnuHA.OnClick = [this] { mnuHA_Click(); };
    // These three act on the game grid; the menu is opened from cwfdatabase::kBookGrid_MouseDown,
    // so the frame exists by then.
    popGSA.OnClick = [this] { wf_database_->popGSA_Click(); };
    popGSD.OnClick = [this] { wf_database_->popGSD_Click(); };
    popGC.OnClick = [this] { wf_database_->mnuEG2_Click(); };
}

} // namespace gamelens
