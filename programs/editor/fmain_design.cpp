// The main window's design: controls, captions, menus, and the handlers bound to them.
#include "programs/editor/fmain.h"

#include "chess/cgame.h"
#include "controls/table/cmovelist.h"
#include "frame/cwinhelp.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/filespanel.h"
#include "programs/editor/mainsteps.h"
#include "ui/app.h"

namespace editor {
namespace {

// Gives the window its look and behaviour in code. design_face places and styles the controls and
// puts the numbered buttons into the left-hand frames, design_menus sets the menu texts, and
// wire_handlers, which ends by calling wire_menus, binds the events. The handlers reach the frame
// objects through the window when an event fires, so they can be bound before Form_Load creates
// those objects. OnLoad itself is bound here, so the wiring has to be done before the window
// loads. In the grids and the left-hand frames, index 3 is the database and 4 the book.
struct ButtonPlace {
    ui::CommandButton& Button;
    const char* Caption;
    // Tops go in steps of 480: a button 375 high at 240 ends at 615, and the next one at 720
    // leaves a gap of 105.
    float Top;
};

void place_buttons(std::initializer_list<ButtonPlace> buttons) {
    for (const ButtonPlace& b : buttons) {
        b.Button.SetCaption(b.Caption);
        b.Button.Move(120, b.Top, 1455, 375);
    }
}

// The text follows the menu conventions: & marks the access key and a lone - makes a separator
// line. Without a shortcut argument the text is empty, its first character tests as zero and
// SetShortcut is not called. A null pointer must not be passed, since that test reads through it.
void caption(ui::Menu& m, const char* text, const char* shortcut = "") {
    m.SetCaption(text);
    if (*shortcut) m.SetShortcut(shortcut);
}

} // namespace

void fMain::design_face() {
    SetCaption("Orvanta Game and Book Editor");
    SetDesignSize(12630, 5775);
    // The form sees keys before the focused control does, which Form_KeyDown needs to answer F1,
    // F3 and F4 wherever the focus is.
    SetKeyPreview(true);
    // The place in this list is the frame's index, and the buttons below use the same index. The
    // loop counts to 5, so an added frame needs both a caption here and a higher bound.
    const char* frameCaptions[] = {"[Files]", "[New]", "[Game]", "[Database]", "[Book]"};
    for (int16_t i = 0; i < 5; ++i) {
        kLeftFrame[i].SetCaption(frameCaptions[i]);
        kLeftFrame[i].Move(0, 0, 2400, 5000);
        kLeftFrame[i].SetVisible(false);
    }
    // A button goes into the frame with its own index: kCloseButton[3] into kLeftFrame[3],
    // [Database]. The arrays need not have a button for each frame, so the loops go by Indices; a
    // button index above 4 would have no frame.
    for (int16_t i : kLoadButton.Indices())
        kLoadButton[i].SetContainer(kLeftFrame[i]);
    for (int16_t i : kSaveButton.Indices())
        kSaveButton[i].SetContainer(kLeftFrame[i]);
    for (int16_t i : kCloseButton.Indices())
        kCloseButton[i].SetContainer(kLeftFrame[i]);
    for (int16_t i : kCancelButton.Indices())
        kCancelButton[i].SetContainer(kLeftFrame[i]);
    for (int16_t i : kDeleteButton.Indices())
        kDeleteButton[i].SetContainer(kLeftFrame[i]);

    place_buttons({{kLoadButton[0], "Load File", 240}});
    // In the [New] frame the Load button starts the board setup, Close completes it and Cancel
    // drops the new game; the three click handlers have a separate case for this.
    place_buttons({{kLoadButton[1], "Setup Window", 240},
                   {kPositionButton, "Starting Position", 720},
                   {kClearButton, "Clear Board", 1200},
                   {kCloseButton[1], "Setup Complete", 1680},
                   {kCancelButton[1], "Cancel Setup", 2160}});
    place_buttons({{kSaveButton[2], "Save [F4]", 240},
                   {kCloseButton[2], "Close [F3]", 720},
                   {kCancelButton[2], "Cancel Load", 1200}});
    kCancelButton[2].SetVisible(false);
    for (int16_t i : {3, 4})
        place_buttons({{kLoadButton[i], "Load Game", 240},
                       {kSaveButton[i], "Save [F4]", 720},
                       {kDeleteButton[i], "Delete Game[s]", 1200},
                       {kCloseButton[i], "Close [F3]", 1680}});

    kFolder.SetAlignment(ui::vbCenter);
    kFolder.SetFontBold(true);
    kFolder.SetBorderStyle(1);
    kPattern.Move(0, 0, 2400, 315);
    kGameLockedLabel.SetCaption("Locked");
    kGameLockedLabel.SetForeColor(ui::vbRed);
    kGameLockedLabel.SetFontBold(true);
    kGameLockedLabel.SetAlignment(ui::vbCenter);
    kGameLockedLabel.Move(0, 3000, 2400, 375);
    kGameLockedLabel.SetVisible(false);
    // 2160 is the next step of 480 after the Close button at 1680. With 120 on the left and a
    // width of 2160, 120 stays free on the right of a 2400 wide frame.
    kBookTree.Move(120, 2160, 2160, 2400);

    kLoadFrame.SetBorderStyle(0);
    kLoadFrame.SetVisible(false);
    kOVLabel.SetFontName("Times New Roman");
    kOVLabel.SetFontSize(36);
    kOVLabel.SetFontBold(true);
    kOVLabel.SetBackStyle(ui::vbTransparent);
    kPELabel.SetFontName("Times New Roman");
    kPELabel.SetFontSize(18);
    kPELabel.SetBackStyle(ui::vbTransparent);
    kCPLabel.SetAlignment(ui::vbCenter);
    kCPLabel.SetBackStyle(ui::vbTransparent);
    kGameTitle.SetAlignment(ui::vbCenter);
    kGameTitle.SetFontBold(true);

    kBookFrame.SetBorderStyle(0);
    kBookFrame.SetVisible(false);
    kBookTitle.SetAlignment(ui::vbCenter);
    kBookTitle.SetFontBold(true);
    // The book's grid sits inside kBookFrame, so it moves and hides with it. Its own visible flag
    // is set to false below, so both have to be switched on before the grid shows.
    kGrid[4].SetContainer(kBookFrame);
    for (int16_t i : {3, 4}) {
        kGrid[i].SetAllowUserResizing(ui::flexResizeColumns);
        kGrid[i].SetVisible(false);
    }
    kPgn.SetVisible(false);
}

void fMain::design_menus() {
    caption(mnuF, "&File");
    caption(mnuFNG, "New &Game", "F2");
    caption(mnuFND, "New &Database");
    caption(mnuFNB, "New &Book");
    caption(mnuFL0, "-");
    caption(mnuFL, "&Load");
    caption(mnuFS, "&Save", "F4");
    caption(mnuFA, "Save &as ...");
    caption(mnuFL1, "-");
    caption(mnuFI, "&Import game[s] ...");
    caption(mnuFE, "&Export as database ...");
    caption(mnuFP, "A&ppend to database ...");
    caption(mnuFF, "Extract game files to ...");
    caption(mnuFSL, "-");
    // The recent files start from this one entry, empty and hidden until there is something to
    // list. RefreshMenuFiles hands the array to ShowRecentFiles together with mnuMFL, the
    // separator below.
    caption(mnuMF[1], "");
    mnuMF[1].SetVisible(false);
    caption(mnuMFL, "-");
    caption(mnuFX, "E&xit");

    caption(mnuE, "&Edit");
    caption(mnuEO, "Clipboard contents");
    caption(mnuEL, "Clear clipboard");
    caption(mnuEL01, "-");
    caption(mnuET, "Cut");
    caption(mnuEC, "&Copy");
    caption(mnuEP, "Paste");
    caption(mnuEL02, "-");
    caption(mnuETAppend, "Cut/Append");
    caption(mnuECAppend, "Copy/Append");
    caption(mnuEL03, "-");
    caption(mnuEG1, "Game ...");
    caption(mnuEGO, "&Opinion (!?=)");
    caption(mnuEGL01, "-");
    caption(mnuEGR, "Delete p&receding");
    caption(mnuEGD, "&Delete to end");
    caption(linEGL02, "-");
    caption(mnuEGI, "&Insert variation");
    caption(mnuEGE, "D&elete variation");
    caption(linE2L03, "-");
    caption(mnuEGT, "&Terminate game ...");
    caption(mnuEGTC, "Clear");
    caption(mnuEGTW, "1-0");
    caption(mnuEGTB, "0-1");
    caption(mnuEGTD, "1/2-1/2");
    caption(mnuEGTA, "Abandon (*)");
    caption(mnuEGP, "&PGN tags");
    caption(mnuES, "Select all");

    caption(mnuB, "&Board");
    caption(mnuBF, "&Flip");
    caption(mnuO, "&Options");
    caption(mnuOA, "&Always on top");
    caption(mnuOG, "&Game appearance ...");
    caption(mnuOC, "&RLV fields ...");
    caption(mnuH, "&Help");
    caption(mnuHC, "&Contents");
    caption(mnuHT, "&This window function");
    caption(mnuHF, "Chess &fonts");
    caption(mnuHP, "&Pgn files");
    caption(mnuHG, "&Game libraries");
    caption(mnuHL1, "-");
    caption(mnuHA, "&About this program ...");

    caption(popG, "popGridMenu");
    caption(popGSA, "Sort ascending");
    caption(popGSD, "Sort descending");
    caption(popGL1, "-");
    caption(popGC, "Grid columns ...");
    caption(popOVB, "popOVB");
    caption(popOVBR, "Edit book title ...");
    caption(popOVBA, "Add chapter");
    caption(popOVC, "popOVC");
    caption(popOVCR, "Edit chapter title ...");
    caption(popOVCL1, "-");
    caption(popOVCA, "Add chapter");
    caption(popOVCD, "Delete chapter");
    caption(popOVCL2, "-");
    caption(popOVCMU, "Move up");
    caption(popOVCMD, "Move down");
    caption(popOVG, "popOVG");
    caption(popOVGR, "Edit game title ...");
    caption(popOVGL1, "-");
    caption(popOVGSA, "Sort ascending");
    caption(popOVGSD, "Sort decending");
    caption(popOVGL2, "-");
    caption(popOVGC, "Grid columns ...");
    // These four are pop-up menus: hidden at the top level, they stay off the menu bar. The items
    // of popG act on the database, those of the other three on the book.
    for (ui::Menu* pop : {&popG, &popOVB, &popOVC, &popOVG})
        pop->SetVisible(false);
}

void fMain::wire_handlers() {
    OnLoad = [this] { Form_Load(); };
    // cancel is a reference: Form_QueryUnload sets it to 1 when PromptForSave returns false, and
    // the window stays open.
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
    OnKeyDown = [this](int16_t& key, int16_t) { Form_KeyDown(key); };

    layout_.Wire();

    WireButtons(kLoadButton, [this](int16_t i) { kLoadButton_Click(i); });
    WireButtons(kSaveButton, [this](int16_t i) { kSaveButton_Click(i); });
    WireButtons(kCloseButton, [this](int16_t i) { kCloseButton_Click(i); });
    WireButtons(kCancelButton, [this](int16_t i) { kCancelButton_Click(i); });
    WireButtons(kDeleteButton, [this](int16_t i) { kDeleteButton_Click(i); });
    kClearButton.OnClick = [this] { kPgn.SetupBoardClear(); };
    kPositionButton.OnClick = [this] { kPgn.SetupBoardStarting(); };

    WireFiles(
        FilesPanelOf(*this), [this] { kLoadButton_Click(0); }, [this] { kPattern_Click(); });

    kPgn.OnGameChanged = [this] { wf_game_->kPgn_GameChanged(); };
    kPgn.OnGameModeChanged = [this](int32_t mode) { kPgn_GameModeChanged(mode); };
    kPgn.OnInsertingThreat = [this] { kPgn_InsertingThreat(); };

    // One set of handlers serves every grid and tells them apart by index; events of a grid other
    // than 3 or 4 do nothing.
    kGrid.ForEach([this](ui::FlexGrid& g) {
        g.OnClick = [this](int16_t i) {
            if (i == 3) wf_database_->kGrid_Click();
            if (i == 4) wf_book_->kGrid_Click();
        };
        g.OnMouseDown = [this](int16_t i, int16_t b, int16_t s, float x, float y) {
            if (i == 3) wf_database_->kGrid_MouseDown(b, s, x, y);
            if (i == 4) wf_book_->kGrid_MouseDown(b, s, x, y);
        };
        g.OnDblClick = [this](int16_t i) {
            // PromptForSave goes first, because loading replaces the game in the control; when it
            // returns false nothing is loaded.
            if ((i == 3 || i == 4) && PromptForSave()) kLoadButton_Click(i);
        };
        g.OnKeyUp = [this](int16_t i, int16_t& key, int16_t shift) {
            if (i == 3) wf_database_->kGrid_KeyUp(key, shift);
            if (i == 4) wf_book_->kGrid_KeyUp(key, shift);
        };
        // Enter loads the chosen game, as a double click does.
        g.OnKeyPress = [this](int16_t i, int16_t& key) {
            if ((i != 3 && i != 4) || key != ui::vbKeyReturn) return;
            // Zero swallows the Return, so the grid does not act on it as well, even when the load
            // below is refused.
            key = 0;
            // A key press does not go through the button, so its enabled state has to be asked for
            // here.
            if (kLoadButton[i].Enabled() && PromptForSave()) kLoadButton_Click(i);
        };
    });
    kBookTree.OnNodeClick = [this](ui::Node& node) { wf_book_->kBookTree_NodeClick(node); };
    kBookTree.OnClick = [this] { wf_book_->kBookTree_Click(); };
    kBookTree.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) {
        wf_book_->kBookTree_MouseUp(b, s, x, y);
    };
    wire_menus();
}

// Items take one of three routes: straight to a method or call, through in_list_modes for commands
// that the database and book share as iwfgamelist, or through game_command, which runs its command
// in wmGame and otherwise does nothing.
void fMain::wire_menus() {
    mnuF.OnClick = [this] { mnuF_Click(); };
    mnuFNG.OnClick = [this] { mnuFNG_Click(); };
    mnuFND.OnClick = [this] { mnuFND_Click(); };
    mnuFNB.OnClick = [this] { mnuFNB_Click(); };
    mnuFL.OnClick = [this] { mnuFL_Click(); };
    // The mode doubles as the button index, so menu and button share kSaveButton_Click; in the
    // Files and New modes that returns without saving.
    mnuFS.OnClick = [this] { kSaveButton_Click(int16_t(window_mode_)); };
    mnuFA.OnClick = [this] { mnuFA_Click(); };
    mnuFI.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuFI_Click(); }); };
    mnuFE.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuFE_Click(); }); };
    mnuFP.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuFP_Click(); }); };
    mnuFF.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuFF_Click(); }); };
    mnuMF[1].OnClick = [this](int16_t i) { mnuMF_Click(i); };
    // Unloading asks before unsaved changes are lost.
    mnuFX.OnClick = [this] { Unload(); };

    mnuE.OnClick = [this] { mnuE_Click(); };
    mnuEO.OnClick = [this] { mnuEO_Click(); };
    mnuEL.OnClick = [] { ui::Clipboard::Clear(); };
    mnuET.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuET_Click(); }); };
    // Copy and Paste also work on an open game, whose frame is called directly; Cut and the two
    // Append items have the list route alone.
    mnuEC.OnClick = [this] {
        if (window_mode_ == wmGame) wf_game_->mnuEC_Click();
        in_list_modes([](iwfgamelist& f) { f.mnuEC_Click(); });
    };
    mnuEP.OnClick = [this] {
        if (window_mode_ == wmGame) wf_game_->mnuEP_Click();
        in_list_modes([](iwfgamelist& f) { f.mnuEP_Click(); });
    };
    mnuETAppend.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuETAppend_Click(); }); };
    mnuECAppend.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuECAppend_Click(); }); };
    mnuES.OnClick = [this] { in_list_modes([](iwfgamelist& f) { f.mnuES_Click(); }); };

    // Both helpers fetch the move list at the time of the click, so a command works on the game
    // then in the control. They are captured by value, as these locals are gone when wire_menus
    // returns. A list of another type casts to null and the command does nothing.
    auto list = [this] { return kPgn.Get_Game()->Get_MoveList(); };
    auto moves = [list] { return std::dynamic_pointer_cast<table::CMovelist>(list()); };
    mnuEGO.OnClick = [this, moves] {
        game_command([moves] {
            if (auto m = moves()) m->EditOpinion();
        });
    };
    mnuEGR.OnClick = [this] { game_command([this] { kPgn.Get_Game()->DeletePrevious(0, 0); }); };
    mnuEGD.OnClick = [this, moves] {
        game_command([moves] {
            if (auto m = moves()) m->DeleteToEnd();
        });
    };
    mnuEGI.OnClick = [this, moves] {
        game_command([moves] {
            if (auto m = moves()) m->InsertVariation();
        });
    };
    mnuEGE.OnClick = [this, moves] {
        game_command([moves] {
            if (auto m = moves()) m->DeleteVariation();
        });
    };
    mnuEGP.OnClick = [this] { game_command([this] { kPgn.Get_Game()->ShowPGNTags(true); }); };
    struct ResultItem {
        ui::Menu& Item;
        const char* Result;
    };
    // Each handler keeps its own copy of the result text: mnuEGTB passes 0-1 to Let_Result, Clear
    // an empty text and Abandon the *, the PGN mark for a game without a result.
    for (ResultItem r :
         {ResultItem{mnuEGTC, ""}, ResultItem{mnuEGTW, "1-0"}, ResultItem{mnuEGTB, "0-1"},
          ResultItem{mnuEGTD, "1/2-1/2"}, ResultItem{mnuEGTA, "*"}}) {
        std::string result = r.Result;
        r.Item.OnClick = [this, result] { kPgn.Get_Game()->Let_Result(result); };
    }

    mnuBF.OnClick = [this] { mnuBF_Click(); };
    mnuOA.OnClick = [this] { mnuOA_Click(); };
    mnuOG.OnClick = [this] { mnuOG_Click(); };
    mnuOC.OnClick = [this] { wf_book_->mnuOC_Click(); };
    mnuH.OnClick = [this] { mnuH_Click(); };
    mnuHC.OnClick = [] { frame::HelpObject().ShowAppContents(); };
    mnuHT.OnClick = [this] { mnuHT_Click(); };
    mnuHF.OnClick = [] { frame::HelpObject().ShowOVFontsContents(); };
    mnuHP.OnClick = [] { frame::HelpObject().ShowPGNFileContents(); };
    mnuHG.OnClick = [] { frame::HelpObject().ShowGamelibContents(); };
    mnuHA.OnClick = [this] { mnuHA_Click(); };

    popGSA.OnClick = [this] { wf_database_->SortAscending(); };
    popGSD.OnClick = [this] { wf_database_->SortDescending(); };
    popGC.OnClick = [this] { wf_database_->mnuEG2_Click(); };
    popOVBR.OnClick = [this] { wf_book_->popOVBR_Click(); };
    popOVBA.OnClick = [this] { wf_book_->popOVBA_Click(); };
    popOVCR.OnClick = [this] { wf_book_->popOVCR_Click(); };
    popOVCA.OnClick = [this] { wf_book_->popOVCA_Click(); };
    popOVCD.OnClick = [this] { wf_book_->popOVCD_Click(); };
    popOVCMU.OnClick = [this] { wf_book_->popOVCMU_Click(); };
    popOVCMD.OnClick = [this] { wf_book_->popOVCMD_Click(); };
    popOVGR.OnClick = [this] { wf_book_->popOVGR_Click(); };
    popOVGSA.OnClick = [this] { wf_book_->SortAscending(); };
    popOVGSD.OnClick = [this] { wf_book_->SortDescending(); };
    popOVGC.OnClick = [this] { wf_book_->mnuEG2_Click(); };
}

} // namespace editor
