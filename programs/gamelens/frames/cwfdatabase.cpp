/*
 * Runs the Database mode of the viewer: the list of games read from a file, and the step from a
 * chosen row to the game on the board. The host window owns the controls and the game file, while
 * this class owns the list object that ties them together. LoadBook fills the list once the host's
 * game file has been read. kLoadButton_Click then moves the host to Game mode, loads the selected
 * member and, depending on the result, stays there or goes back. Initialize must come before any
 * other call.
 */
#include "programs/gamelens/frames/cwfdatabase.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "frame/cwinhelp.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/window/ccolumnchooser.h"
#include "programs/gamelens/fmain.h"
#include "programs/hoardex/gameframe/cwfgame.h"
#include "ui/app.h"

namespace gamelens {
cwfdatabase::cwfdatabase() = default;
cwfdatabase::~cwfdatabase() = default;

// The host must already have its game file and must outlive this object, since both are held by
// address.
void cwfdatabase::Initialize(fMain& host) {
    host_ = &host;
    // The viewer deletes no game: the list's Delete button is never shown.
    no_delete_ = std::make_unique<ui::CommandButton>(host.kLeftFrame[2], "kDeleteNever");
    no_delete_->SetVisible(false);
    list_ = std::make_unique<editor::cgamelist>(host.kGrid[2], host.kLoadButton[2], *no_delete_,
                                                std::make_unique<library::ccoltags>(), "MemberGrid",
                                                false);
    list_->Let_GameFile(&host.Get_GameFile());
    list_->init_grid();
}

void cwfdatabase::update_window_title() {
    const std::string& file = host_->Get_GameFile().Get_FullName();
    // A game file without a name gives "Database: [New]".
    host_->WindowTitle("Database: " + (file.empty() ? std::string("[New]") : file));
}

void cwfdatabase::ShowFrame() {
    update_window_title();
    // The list takes the keys, as the library's game list does.
    try {
        // Taking the focus can fail, for instance while the window cannot be activated; the list
        // is still usable, so the error is dropped.
        host_->kGrid[2].SetFocus();
    } catch (...) {
    }
}

void cwfdatabase::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[2].SetVisible(show);
    m.kGrid[2].SetVisible(show);
    // Hiding does not bring the Board and Options menus back; that is left to the frame shown
    // next.
    if (!show) return;
    m.mnuB.SetVisible(false);
    m.mnuO.SetVisible(false);
}

void cwfdatabase::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[2].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    // The grid takes what is right of the divider: with a divider at 2400 that is 60 wide and a
    // window 12630 wide, x is 2460 and w is 10170. With no room left the grid keeps its last
    // place.
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    if (w > 0 && h > 0) m.kGrid[2].Move(x, 0, w, h);
    ui::DoEvents();
}

int32_t cwfdatabase::LoadBook(const std::string& file) {
    library::cgamefile& games = host_->Get_GameFile();
    update_window_title();
    // A file without games counts as not loaded: its name and type are reset and the caller gets
    // lrNotPGNFile.
    if (games.Get_Games() <= 0) {
        host_->Let_LoadedFile("");
        host_->Let_LoadedType(-1);
        host_->WindowTitle("");
        return chess::lrNotPGNFile;
    }
    // The rows must be rebuilt from the new file before the first one can be selected.
    list_->Refresh();
    list_->SelectRow(0);
    host_->Let_LoadedFile(file);
    host_->Let_LoadedType(2);
    update_window_title();
    return chess::lrSuccess;
}

// Empties the game file only; fMain::kCloseButton_Click then returns the window to Files mode.
void cwfdatabase::kCloseButton_Click() {
    if (host_->PromptForSave()) host_->Get_GameFile().Clear();
}

void cwfdatabase::kLoadButton_Click() {
    fMain& m = *host_;
    library::cgamefile& games = m.Get_GameFile();
    int32_t member = list_->Get_SelectedMember();
    // Members count from 1, so a smaller number means no game is selected and the window stays as
    // it is.
    if (member < 1) return;
    // The mode changes before the load so that the Cancel button, which sits in the Game frame,
    // can be reached while it runs. Close is disabled meanwhile, so neither the button nor F3 can
    // close a half-loaded game.
    m.Let_WindowMode(wmGame);
    m.kCancelButton[1].SetVisible(true);
    m.kCloseButton[1].SetEnabled(false);
    int32_t result = m.Get_WfGame().LoadFromBuffer(games.Get_GameBuffer(member));
    // Loading is not an edit by the user, so the mark is cleared whatever the result;
    // PromptForSave then has nothing to ask about.
    m.Let_Changed(false);
    // A game with a bad move is still kept and shown, locked and titled like a good one, and the
    // error text follows in a message.
    if (result == chess::lrSuccess || result == chess::lrMoveError) {
        m.Let_GameSource(gsDatabase);
        m.Get_WfGame().LockGame(true);
        m.GameTitle(games.Get_TagValue(member, "White") + " - " +
                    games.Get_TagValue(member, "Black"));
        if (result == chess::lrMoveError)
            kernel::MsgBox(m.kPgn.Get_Game()->Get_PGNErrorText() + "\r\n\r\n",
                           kernel::vbCritical + kernel::vbOKOnly + kernel::vbMsgBoxHelpButton,
                           kProgramTitle, frame::HelpObject().AppHelpFile(), 4010100);
    } else if (result == chess::lrLoadCancelled) {
        // A cancelled load forgets the file and goes back to Files, whereas an invalid member
        // returns to the list so that another game can be chosen.
        m.Get_WfGame().UnloadPgn();
        kernel::MsgBox("Load cancelled", kernel::vbOKOnly, kProgramTitle);
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.RefreshMenuFiles();
        m.Let_WindowMode(wmFiles);
    } else {
        // A member that is no game at all: say so and go back to the list.
        kernel::MsgBox(m.kPgn.Get_Game()->Get_PGNErrorText() + "\r\n\r\n" + "Game " +
                           std::to_string(member) + " is not a valid PGN game.",
                       kernel::vbCritical, kProgramTitle);
        m.Get_WfGame().UnloadPgn();
        m.Let_WindowMode(wmDatabase);
    }
    // All three outcomes come through here, so the buttons are put back whichever mode the window
    // ended in.
    m.kCancelButton[1].SetVisible(false);
    m.kCloseButton[1].SetEnabled(true);
}

void cwfdatabase::kBookGrid_MouseDown(int16_t button, int16_t shift, float, float) {
    fMain& m = *host_;
    // The list gets the pop-up as a callback, so it decides from the button and shift state
    // whether to open the menu.
    list_->MouseDown(button, shift, m.popGSA, m.popGSD, [&m] { m.PopupMenu(m.popG); });
}

} // namespace gamelens
