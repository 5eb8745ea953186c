// The main window's design: controls, captions, menus, and the handlers bound to them.
#include "programs/hoardex/fmain.h"

#include "frame/cwinhelp.h"
#include "programs/editor/mainsteps.h"
#include "programs/hoardex/covbtree.h"
#include "programs/hoardex/cwfovb1.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

namespace hoardex {
namespace {

// Gives a left-hand button its caption, its place and the one size they all share, 1455 by 375.
// The place is meant within the button's frame, so a control array button has to be put into its
// frame first.
void place(ui::CommandButton& button, const char* caption, float left, float top) {
    button.SetCaption(caption);
    button.Move(left, top, 1455, 375);
}

} // namespace

// Sets only what stays the same whatever book or game is open. Both left frames get the same
// rectangle and start hidden, because they stand for the two window modes and take each other's
// place.
void fMain::design_face() {
    SetCaption("Orvanta Personal Game Library");
    SetDesignSize(9165, 5775);
    SetBackColor(0x00E0E0E0);
    // With key preview on, the form sees a key before the focused control does, so Form_KeyDown
    // can catch F3 wherever the focus is.
    SetKeyPreview(true);
    const char* frameCaptions[] = {"[Book]", "[Game]"};
    for (int16_t i = 0; i < 2; ++i) {
        kLeftFrame[i].SetCaption(frameCaptions[i]);
        kLeftFrame[i].Move(0, 0, 3375, 5000);
        kLeftFrame[i].SetVisible(false);
    }
    // The control arrays are declared on the window itself, so their buttons are moved into the
    // frames here, before they are placed. The array index equals the window mode of the frame: 0
    // for [Book], 1 for [Game].
    kLoadButton[0].SetContainer(kLeftFrame[0]);
    kCancelButton[1].SetContainer(kLeftFrame[1]);
    kCloseButton[1].SetContainer(kLeftFrame[1]);
    place(kPathButton, "Change Folder", 240, 240);
    place(kLoadButton[0], "Load Game", 1920, 240);
    place(kCancelButton[1], "Cancel Load", 120, 240);
    place(kCloseButton[1], "Close [F3]", 120, 720);
    kCancelButton[1].SetVisible(false);

    kPathLabel.SetBorderStyle(1);
    kPathLabel.Move(240, 720, 3000, 255);
    kBookTree.Move(240, 1080, 3000, 3600);

    editor::DesignTitles(kLoadFrame, kOVLabel, kPELabel, kCPLabel, 9.75f, 12);
    kGameTitle.SetAlignment(ui::vbCenter);
    kGameTitle.SetFontBold(true);
    kGameTitle.SetFontSize(8.25f);

    kBookFrame.SetBorderStyle(0);
    kBookFrame.SetVisible(false);
    kBookTitle.SetAlignment(ui::vbCenter);
    kBookTitle.SetFontBold(true);
    kBookTitle.SetFontSize(9.75f);
    kNoDeleteButton.SetVisible(false);
    kGameList.SetAllowUserResizing(ui::flexResizeColumns);
    kPgn.SetVisible(false);
}

// All captions are set from one table. Each Item holds a reference to its menu, so the loop may
// copy the Item and still change the real member. A caption of "-" makes a separator line, and "&"
// marks the access key.
void fMain::design_menus() {
    struct Item {
        ui::Menu& M;
        const char* Caption;
    };
    for (Item i : {Item{mnuF, "&File"},
                   Item{mnuFC, "&Change folder ..."},
                   Item{mnuFL1, "-"},
                   Item{mnuFX, "E&xit"},
                   Item{mnuB, "&Board"},
                   Item{mnuBF, "&Flip"},
                   Item{mnuO, "&Options"},
                   Item{mnuOA, "&Always on top"},
                   Item{mnuOG, "&Game appearance ..."},
                   Item{mnuH, "&Help"},
                   Item{mnuHC, "&Contents"},
                   Item{mnuHF, "Chess &fonts"},
                   Item{mnuHG, "&Game libraries"},
                   Item{mnuHL1, "-"},
                   Item{mnuHA, "&About this program ..."},
                   Item{mnuHB, "About this &book ..."},
                   Item{popB, "popB"},
                   Item{popBU, "Move up"},
                   Item{popBD, "Move Down"},
                   Item{popBL1, "-"},
                   Item{popBF, "Change font ..."},
                   Item{popC, "popC"},
                   Item{popCF, "Change font ..."},
                   Item{popOVG, "popOVG"},
                   Item{popOVGSA, "Sort ascending"},
                   Item{popOVGSD, "Sort descending"},
                   Item{popOVGL1, "-"},
                   Item{popOVGC, "Grid columns ..."},
                   Item{popOVGL2, "-"},
                   Item{popOVGF, "Change font ..."}})
        i.M.SetCaption(i.Caption);
    // Only the three parents are hidden; their items keep their own visibility for when the menu
    // pops up.
    for (ui::Menu* pop : {&popB, &popC, &popOVG})
        pop->SetVisible(false);
}

// Binds the events while wf_book_ and wf_game_ are still null, as both are made in Form_Load,
// which itself runs from the OnLoad set here. The lambdas therefore look the frame objects up when
// an event comes, not when they are bound.
void fMain::wire_handlers() {
    layout_.Wire();
    // Resizing is traced here.
    OnResize = [this] { Form_Resize(); };
    OnLoad = [this] { Form_Load(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    OnKeyDown = [this](int16_t& key, int16_t) { Form_KeyDown(key); };

    kLoadButton[0].OnClick = [this](int16_t i) { kLoadButton_Click(i); };
    kCancelButton[1].OnClick = [this](int16_t i) { kCancelButton_Click(i); };
    kCloseButton[1].OnClick = [this](int16_t i) { kCloseButton_Click(i); };
    kPathButton.OnClick = [this] { kPathButton_Click(); };

    // A tree event can come before Form_Load has made the book frame; the test then drops it. The
    // same holds for the game list's own events below.
    kBookTree.OnNodeClick = [this](ui::Node& node) {
        if (wf_book_) wf_book_->Get_OVBTree().kBookTree_NodeClick(node);
    };
    kBookTree.OnClick = [this] {
        if (wf_book_) wf_book_->Get_OVBTree().kBookTree_Click();
    };
    kBookTree.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) {
        if (wf_book_) wf_book_->Get_OVBTree().kBookTree_MouseUp(b, s, x, y);
    };
    kGameList.OnClick = [this] {
        if (wf_book_) wf_book_->kGameList_Click();
    };
    // A double click and Enter (key 13) take the same way as the Load Game button, so all three
    // start a load with the same state.
    kGameList.OnDblClick = [this] { kLoadButton_Click(0); };
    kGameList.OnKeyPress = [this](int16_t& key) {
        if (key == 13) kLoadButton_Click(0);
    };
    kGameList.OnGotFocus = [this] {
        if (wf_book_) wf_book_->kGameList_GotFocus();
    };
    kGameList.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) {
        if (wf_book_) wf_book_->kGameList_MouseUp(b, s, x, y);
    };

    kPgn.OnGameChanged = [this] { wf_game_->kPgn_GameChanged(); };
    kPgn.OnGameModeChanged = [this](int32_t mode) { kPgn_GameModeChanged(mode); };
    kPgn.OnVariationSelected = [this](int32_t index) { kPgn_VariationSelected(index); };
    // The event hands over changeable strings, but the handler takes them as const, so nothing
    // goes back to the viewer.
    kPgn.OnPopupWorkBoard = [this](std::string& caption, std::string& image) {
        kPgn_PopupWorkBoard(caption, image);
    };
    wire_menus();
}

// Change Folder in the menu and the button on the [Book] frame share one handler, so a change to
// kPathButton_Click affects both.
void fMain::wire_menus() {
    mnuF.OnClick = [this] { mnuF_Click(); };
    mnuFC.OnClick = [this] { kPathButton_Click(); };
    mnuFX.OnClick = [this] { Unload(); };
    mnuBF.OnClick = [this] { mnuBF_Click(); };
    mnuOA.OnClick = [this] { mnuOA_Click(); };
    mnuOG.OnClick = [this] { mnuOG_Click(); };
    mnuH.OnClick = [this] {
        if (wf_book_) wf_book_->mnuH_Click();
    };
    // The three help items capture nothing: they need neither the window nor a frame object and
    // work the same in both modes.
    mnuHC.OnClick = [] { frame::HelpObject().ShowAppContents(); };
    mnuHF.OnClick = [] { frame::HelpObject().ShowOVFontsContents(); };
    mnuHG.OnClick = [] { frame::HelpObject().ShowGamelibContents(); };
    mnuHA.OnClick = [this] { mnuHA_Click(); };
    // Let_WindowMode hides this item in game mode, so it is offered only beside the book tree.
    mnuHB.OnClick = [this] { wf_book_->mnuHB_Click(); };
    popBU.OnClick = [this] { wf_book_->Get_OVBTree().popBU_Click(); };
    popBD.OnClick = [this] { wf_book_->Get_OVBTree().popBD_Click(); };
    popBF.OnClick = [this] { wf_book_->Get_OVBTree().popBF_Click(); };
    popCF.OnClick = [this] { wf_book_->Get_OVBTree().popCF_Click(); };
    popOVGSA.OnClick = [this] {
        if (wf_book_) wf_book_->popOVGSA_Click();
    };
    popOVGSD.OnClick = [this] {
        if (wf_book_) wf_book_->popOVGSD_Click();
    };
    popOVGC.OnClick = [this] { wf_book_->mnuEG2_Click(); };
    popOVGF.OnClick = [this] { wf_book_->popGF_Click(); };
}

} // namespace hoardex
