/*
 * Joins the book tree, the game grid and the game viewer into the library frame. The tree fills
 * the shared game list and asks for a grid refresh; a chosen row is then turned into a game
 * number, whose text goes to the game frame. Initialize must run first, because it stores the
 * window and creates the tree and the grid handler used by nearly everything else. The grid and
 * the cover panel share one area, and ShowGrid switches between them.
 */
#include "programs/hoardex/cwfovb1.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/covb1.h"
#include "library/window/ccolumnchooser.h"
#include "library/window/frlvprops.h"
#include "programs/editor/frames/cgamelist.h"
#include "programs/editor/settings.h"
#include "programs/hoardex/covbtree.h"
#include "programs/hoardex/fmain.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "programs/hoardex/gameframe/tutorials.h"
#include "ui/app.h"

namespace hoardex {
namespace {

constexpr const char* kObject = "cwfovb1";

} // namespace

// Needs no window: it creates the two data objects and reads the tutorial setting. The tree and
// the grid handler follow in Initialize.
cwfovb1::cwfovb1()
    : own_book_(std::make_unique<library::covb1>()),
      games_(std::make_unique<library::cgamefile>()) {
    show_hint_ = editor::ReadBool("ShowTutorial", "LibraryWindow", true);
}

// Defined here because the header only declares the classes held by unique_ptr.
cwfovb1::~cwfovb1() = default;

void cwfovb1::Initialize(fMain& window) {
    frame::Traced(kObject, "Initialize", [&] {
        window_ = &window;
        fMain& w = window;
        w.kBookFrame.SetBackColor(w.BackColor());
        w.kBookTitle.SetBorderStyle(0);
        BGenUtil::FitLabel(w.kBookTitle, "X");
        // Five pixels in twips; at 15 twips per pixel that is 75.
        float p = 5 * Globals::TwipsPerPixelX;
        float top = w.kPathButton.Top() + w.kLoadButton[0].Height() + p;
        w.kPathLabel.Move(w.kPathButton.Left(), top);
        w.kBookTree.Move(w.kPathButton.Left(), top + w.kPathLabel.Height());
        list_ = std::make_unique<editor::cgamelist>(
            w.kGameList, w.kLoadButton[0], w.kNoDeleteButton,
            std::make_unique<library::cbooktags>(), "BookGrid", true);
        // The grid handler borrows games_. The tree refills this same object for each chapter, so
        // the pointer stays good, and games_ is declared before list_ so that it is destroyed
        // after it.
        list_->Let_GameFile(games_.get());
        tree_ = std::make_unique<covbtree>();
        list_->init_grid();
        tree_->Initialize(w, *this);
        w.kLoadButton[0].SetEnabled(false);
        // Comes last because it reads the folder into the tree, which already calls back into this
        // frame through ShowGrid.
        Let_OVBPath(BGenUtil::IniReadPath("Paths", "OVBPath", Globals::AppFolder));
    });
}

// Brings up the cover panel only: covbtree::LoadBooks has an empty body, and the books are read by
// Let_OVBPath.
void cwfovb1::LoadBooks() {
    frame::Traced(kObject, "LoadBooks", [&] {
        ShowGrid(false);
        tree_->LoadBooks();
    });
}

// The last book is restored before the tutorial appears. The flag is cleared before showing it, so
// a second call does not show it again.
void cwfovb1::ProgramStarted() {
    frame::Traced(kObject, "ProgramStarted", [&] {
        tree_->RestartBook();
        if (show_hint_) {
            show_hint_ = false;
            gameframe::ftutrlib hint;
            hint.ShowTutorial();
        }
    });
}

// A folder that does not exist is replaced by the program's folder, and that replacement is also
// what the label shows and the settings keep.
void cwfovb1::Let_OVBPath(const std::string& folder) {
    frame::Traced(kObject, "Let_OVBPath", [&] {
        std::string path = BGenUtil::FolderExists(folder) ? folder : Globals::AppFolder;
        ovb_path_ = path;
        tree_->Let_OVBPath(path);
        window_->kPathLabel.SetCaption(path);
        BGenUtil::IniWrite("Paths", "OVBPath", path);
    });
}

void cwfovb1::Let_Visible(bool visible) {
    frame::Traced(kObject, "Let_Visible", [&] {
        visible_ = visible;
        fMain& w = *window_;
        w.kLeftFrame[0].SetVisible(visible);
        if (visible) {
            // A chapter listed earlier brings back the grid; without one the cover panel is shown.
            ShowGrid(!tree_->Get_GridKey().empty());
            w.mnuB.SetVisible(false);
            w.mnuOG.SetEnabled(false);
        } else {
            w.kLoadFrame.SetVisible(false);
            w.kBookFrame.SetVisible(false);
        }
    });
}

// One panel is shown exactly when the other is hidden, as DividerMove lays both over the same
// area.
void cwfovb1::ShowGrid(bool visible) {
    window_->kBookFrame.SetVisible(visible);
    window_->kLoadFrame.SetVisible(!visible);
}

void cwfovb1::ShowFrame() {
    frame::Traced(kObject, "ShowFrame", [&] {
        window_->WindowTitle("");
        try {
            // Row 0 does not count as a game, so more than one row is needed before the grid gets
            // the focus; otherwise the tree does. A control that refuses the focus is ignored.
            if (window_->kGameList.Rows() > 1 && window_->kBookFrame.Visible())
                window_->kGameList.SetFocus();
            else
                window_->kBookTree.SetFocus();
        } catch (...) {
        }
        ui::DoEvents();
    });
}

// Lays out both sides from the divider's position. With the divider at 3000, 60 wide, in a window
// 9000 wide, the right side starts at 3060 and is 5940 wide.
void cwfovb1::DividerMove() {
    frame::Traced(kObject, "DividerMove", [&] {
        fMain& w = *window_;
        float d = w.kDivider.Left(), dw = w.kDivider.Width();
        float h = w.ScaleHeight(), v = w.ScaleWidth();
        float p = 5 * Globals::TwipsPerPixelX;
        w.kLeftFrame[0].Move(0, 0, d, h);
        // The tree's left margin is taken off twice, so the same gap remains on its right.
        float tw = d - 2 * w.kBookTree.Left();
        float th = h - w.kBookTree.Top() - p;
        // Width and height are set separately and only when big enough, so a divider pushed far
        // left keeps the last usable width while the height still follows.
        if (tw > 3) {
            w.kPathLabel.Move(w.kPathLabel.Left(), w.kPathLabel.Top(), tw, w.kPathLabel.Height());
            w.kBookTree.Move(w.kBookTree.Left(), w.kBookTree.Top(), tw, w.kBookTree.Height());
        }
        if (th > 10)
            w.kBookTree.Move(w.kBookTree.Left(), w.kBookTree.Top(), w.kBookTree.Width(), th);
        float l = d + dw, r = v - l;
        if (r > 0 && h > 0) {
            w.kBookFrame.Move(l, 0, r, h);
            w.kBookTitle.Move(0, 0, r, w.kBookTitle.Height());
            float gh = h - w.kBookTitle.Height();
            w.kGameList.Move(0, w.kBookTitle.Height(), r, gh > 0 ? gh : 0);
            w.kLoadFrame.Move(l, 0, r, h);
            // Half the space left over centres the label: 5940 less a label of 1940 puts it at
            // 2000. It is negative when the label is wider than the panel.
            w.kOVLabel.Move((r - w.kOVLabel.Width()) / 2, (h - w.kOVLabel.Height()) / 2);
            w.kPELabel.Move((r - w.kPELabel.Width()) / 2, w.kOVLabel.Top() + w.kOVLabel.Height());
            w.kCPLabel.Move(0, h - w.kCPLabel.Height(), r, w.kCPLabel.Height());
        }
        ui::DoEvents();
    });
}

// Expects games_ to be loaded already. The grid is emptied and set up again before the handler
// fills it.
void cwfovb1::RefreshGrid() {
    frame::Traced(kObject, "RefreshGrid", [&] {
        ui::DoEvents();
        window_->kGameList.Clear();
        list_->init_grid();
        list_->Refresh();
    });
}

int32_t cwfovb1::Get_SelectedMember() const {
    return list_->Get_SelectedMember();
}

// Loads the chosen game into the viewer. The window enters game mode before the load, with Cancel
// shown and Close disabled while it runs; the two lines at the end undo this for every result.
void cwfovb1::kLoadButton_Click() {
    frame::Traced(kObject, "kLoadButton_Click", [&] {
        fMain& w = *window_;
        if (w.kGameList.Row() <= 0) return;
        // games_ is indexed by this member number and not by the grid row. Below 1 there is no
        // game, and the window mode is left as it was.
        int32_t member = Get_SelectedMember();
        if (member < 1) return;
        gameframe::cwfgame& game = w.Get_WfGame();
        w.Let_WindowMode(1);
        w.kCancelButton[1].SetVisible(true);
        w.kCloseButton[1].SetEnabled(false);
        int32_t result = game.LoadFromBuffer(games_->Get_GameBuffer(member));
        w.Let_Changed(false);
        switch (result) {
        case 0:
            w.Let_GameSource(1);
            update_game_title();
            game.BookLockGame(true);
            break;
        // The game was loaded but its text has errors: it is shown and locked as in case 0, and
        // the errors are reported after that.
        case 3:
            w.Let_GameSource(1);
            update_game_title();
            game.BookLockGame(true);
            kernel::MsgBox(w.kPgn.Get_Game()->Get_PGNErrorText() + "\r\n\r\n",
                           kernel::vbCritical + kernel::vbOKOnly + kernel::vbMsgBoxHelpButton,
                           kProgramTitle, frame::HelpObject().AppHelpFile(), 4010100);
            break;
        default:
            // Cancelled, or no game came of the text: back to the library, never a game
            // mode without a game.
            std::string reason = w.kPgn.Get_Game()->Get_PGNErrorText();
            // Unloading comes after the error text has been copied, since that text belongs to the
            // game being dropped.
            game.UnloadPgn();
            if (result == 4)
                kernel::MsgBox("Load cancelled", kernel::vbOKOnly, kProgramTitle);
            else
                kernel::MsgBox("The game could not be loaded.\r\n\r\n" + reason,
                               kernel::vbExclamation + kernel::vbOKOnly, kProgramTitle);
            w.Let_LoadedFile("");
            w.Let_LoadedType(-1);
            // Mode 0 is also what tells covbtree::RestartBook that there is no game in which to
            // look for a move.
            w.Let_WindowMode(0);
            break;
        }
        w.kCancelButton[1].SetVisible(false);
        w.kCloseButton[1].SetEnabled(true);
    });
}

// The window title names the book and the game title the game. A tag of blanks only counts as
// missing and gets the placeholder.
void cwfovb1::update_game_title() {
    std::string title = BGenUtil::Trim(games_->Get_TagValue(Get_SelectedMember(), "Title"));
    if (title.empty()) title = "[No game title]";
    window_->WindowTitle(Get_SelectedBookTitle());
    window_->GameTitle(title);
}

void cwfovb1::kGameList_Click() {
    frame::Traced(kObject, "kGameList_Click", [&] {
        // The flag swallows a single click, the one after the font command, and is then reset.
        if (!ignore_click_) list_->Click();
        ignore_click_ = false;
    });
}

void cwfovb1::kGameList_GotFocus() {
    frame::Traced(kObject, "kGameList_GotFocus",
                  [&] { window_->kLoadButton[0].SetEnabled(window_->kGameList.Row() > 0); });
}

void cwfovb1::kGameList_MouseUp(int16_t button, int16_t shift, float, float) {
    frame::Traced(kObject, "kBookGrid_MouseDown", [&] {
        fMain& w = *window_;
        // The menu call is handed over as a function, so the grid handler decides whether the
        // popup opens.
        list_->MouseDown(button, shift, w.popOVGSA, w.popOVGSD, [&] { w.PopupMenu(w.popOVG); });
    });
}

void cwfovb1::popOVGSA_Click() {
    frame::Traced(kObject, "popOVGSA_Click", [&] { list_->SortPressedColumn(true); });
}

void cwfovb1::popOVGSD_Click() {
    frame::Traced(kObject, "popOVGSD_Click", [&] { list_->SortPressedColumn(false); });
}

void cwfovb1::mnuEG2_Click() {
    frame::Traced(kObject, "mnuEG2_Click", [&] { list_->EditColumns(); });
}

void cwfovb1::popGF_Click() {
    frame::Traced(kObject, "popGF_Click", [&] {
        change_gamelist_font();
        ignore_click_ = true;
    });
}

void cwfovb1::change_gamelist_font() {
    window_->ChangeFont(window_->kGameList, "GameList");
}

std::string cwfovb1::Get_SelectedBookTitle() const {
    return tree_->Get_SelectedBookTitle();
}

void cwfovb1::mnuH_Click() {
    // An empty title stands for no current book, and the item would then have nothing to describe.
    frame::Traced(kObject, "mnuH_Click",
                  [&] { window_->mnuHB.SetEnabled(!tree_->Get_SelectedBookTitle().empty()); });
}

// Shows the properties of the current book. An open book is used as it stands in the tree; a
// closed one is loaded into a temporary object that lasts until the dialog has returned.
void cwfovb1::mnuHB_Click() {
    frame::Traced(kObject, "mnuHB_Click", [&] {
        library::covb1* book = tree_->Get_SelectedOVBFile();
        std::unique_ptr<library::covb1> own;
        if (!book) {
            own = std::make_unique<library::covb1>();
            own->LoadBook(tree_->Get_SelectedBookFile(), true);
            book = own.get();
        }
        library::frlvprops info;
        info.Let_HelpCtxId(7000000);
        info.View(*book);
        // Only the temporary book is cleared. The tree's own object must keep its contents,
        // because its chapter nodes still read from it.
        if (own) own->Clear();
    });
}

void cwfovb1::EnableMenuItems() {
    frame::Traced(kObject, "EnableMenuItems", [&] { window_->mnuFC.SetEnabled(true); });
}

// Returns to mode 0 and empties own_book_; the books opened in the tree are not touched.
void cwfovb1::kCloseButton_Click() {
    frame::Traced(kObject, "kCloseButton_Click", [&] {
        own_book_->Clear();
        window_->Let_WindowMode(0);
    });
}

void cwfovb1::GameClosed() {
    frame::Traced(kObject, "GameClosed", [&] { list_->GameClosed(); });
}

void cwfovb1::Terminate() {
    frame::Traced(kObject, "Terminate", [&] { list_->Terminate(); });
}

} // namespace hoardex
