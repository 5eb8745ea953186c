/*
 * Runs the database view of the main window: it lists the games of the host's game file, opens the
 * selected one in the game frame, and inserts, replaces, deletes and saves games. The games live
 * in the host's shared cgamefile, while the cgamelist shows them and translates rows to game
 * numbers. A change goes to the game file first and the list is then refilled, because the numbers
 * in its rows are stale until then. Deleting and inserting mark the database as changed, and the
 * save methods clear that mark once the file is written.
 */
#include "programs/editor/frames/cwfdatabase.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/ftutor.h"
#include "kernel/prompt.h"
#include "library/cgamefile.h"
#include "library/window/ccolumnchooser.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfgame.h"
#include "programs/editor/frames/listcommands.h"
#include "programs/editor/frames/newerversion.h"
#include "ui/app.h"

namespace editor {
// Counts the games by loading the text into a temporary game file in strict mode; blank text gives
// 0 without a load.
int32_t GamesInText(const std::string& text) {
    if (BGenUtil::Trim(text).empty()) return 0;
    library::cgamefile clip;
    clip.Let_StrictLoad(true);
    clip.Let_GamefileBuffer(text);
    return clip.Get_Games();
}

cwfdatabase::cwfdatabase() = default;
cwfdatabase::~cwfdatabase() = default;

void cwfdatabase::Initialize(fMain& host) {
    host_ = &host;
    list_ = std::make_unique<cgamelist>(host.kGrid[3], host.kLoadButton[3], host.kDeleteButton[3],
                                        std::make_unique<library::ccoltags>(), "MemberGrid", false);
    // The list gets a plain pointer to the host's game file, the one games() returns, so both work
    // on the same games.
    list_->Let_GameFile(host.Get_SharedGameFile().get());
    list_->Let_Progress([this](int32_t done, int32_t total) {
        // The closing call of a long refill puts the normal title back over the progress text.
        if (done >= total) {
            update_window_title();
            return;
        }
        std::string folder, name;
        BGenUtil::SplitFileName(games().Get_FullName(), folder, name);
        host_->WindowTitle("Database: " + (name.empty() ? std::string("[New]") : name) +
                           " - listing games: " + std::to_string(done) + " of " +
                           std::to_string(total) + " ...");
    });
    last_import_path_ = BGenUtil::IniReadPath("MemberGrid", "LastImportPath", Globals::AppFolder);
    list_->init_grid();
}

library::cgamefile& cwfdatabase::games() {
    return host_->Get_GameFile();
}

// The game file is shared with the host, so its name is given out just when this frame is visible
// or the loaded type is 3, a database.
std::string cwfdatabase::Get_FileName() {
    return visible_ || host_->Get_LoadedType() == 3 ? games().Get_FullName() : std::string();
}

void cwfdatabase::update_window_title() {
    std::string folder, name;
    BGenUtil::SplitFileName(games().Get_FullName(), folder, name);
    host_->WindowTitle("Database: " + (name.empty() ? std::string("[New]") : name));
}

// Takes the tags from the list's selected game; missing names give, for example, "Game 12: [white]
// vs [black]".
void cwfdatabase::update_game_title() {
    int32_t n = list_->Get_SelectedMember();
    std::string white = games().Get_TagValue(n, "White"), black = games().Get_TagValue(n, "Black");
    host_->GameTitle("Game " + std::to_string(n) + ": " + (white.empty() ? "[white]" : white) +
                     " vs " + (black.empty() ? "[black]" : black));
}

void cwfdatabase::set_edits_visible() {
    fMain& m = *host_;
    m.mnuE.SetVisible(true);
    m.mnuE.SetEnabled(true);
    for (ui::Menu* item : {&m.mnuEO, &m.mnuEL, &m.mnuEC, &m.mnuECAppend})
        item->SetVisible(true);
    // Cut, paste and the other items here change the database, so they are hidden when it cannot
    // be edited.
    for (ui::Menu* item : {&m.mnuET, &m.mnuEP, &m.mnuETAppend, &m.mnuES})
        item->SetVisible(can_edit_);
    m.mnuEG1.SetVisible(false);
}

void cwfdatabase::ShowFrame() {
    update_window_title();
    set_edits_visible();
}

void cwfdatabase::Let_Visible(bool show) {
    fMain& m = *host_;
    visible_ = show;
    m.kLeftFrame[3].SetVisible(show);
    m.kGrid[3].SetVisible(show);
    if (show) ShowListMenus(m);
}

// The grid takes what is right of the divider: with a width of 9000 and a divider at 3000 that is
// 60 wide, it starts at 3060 and is 5940 wide. When no room is left it keeps its old size.
void cwfdatabase::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[3].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    if (w > 0 && h > 0) m.kGrid[3].Move(x, 0, w, h);
    ui::DoEvents();
}

// Switches the items off first, then on again step by step: some need rows, some a selected game,
// and the append and paste items also a game on the clipboard. Items that change the database need
// can_edit_ as well.
void cwfdatabase::EnableMenuItems() {
    fMain& m = *host_;
    int32_t clip = GamesInText(ui::Clipboard::GetText());
    m.mnuFA.SetEnabled(can_edit_);
    m.mnuFI.SetEnabled(true);
    for (ui::Menu* item : {&m.mnuFE, &m.mnuFF, &m.mnuFP, &m.mnuES, &m.mnuEC, &m.mnuET,
                           &m.mnuECAppend, &m.mnuETAppend, &m.mnuEP})
        item->SetEnabled(false);
    if (list_->HasGameRows()) m.mnuES.SetEnabled(true);
    bool row = list_->Get_SelectedMember() > 0;
    if (!row) return;
    for (ui::Menu* item : {&m.mnuFE, &m.mnuFF, &m.mnuFP, &m.mnuEC})
        item->SetEnabled(true);
    m.mnuET.SetEnabled(can_edit_);
    if (clip < 1) return;
    m.mnuECAppend.SetEnabled(true);
    m.mnuETAppend.SetEnabled(can_edit_);
    // Games are pasted after one particular game, so a block selection leaves Paste off.
    if (!list_->SeveralSelected()) m.mnuEP.SetEnabled(can_edit_);
}

// Expects the host's game file to be loaded already; file is just recorded as the loaded name.
// Returns 0 on success, or 2 after resetting the loaded file and title when there are no games.
int32_t cwfdatabase::LoadBook(const std::string& file) {
    update_window_title();
    if (games().Get_Games() <= 0) {
        host_->Let_LoadedFile("");
        host_->Let_LoadedType(-1);
        host_->WindowTitle("");
        return 2;
    }
    list_->Refresh();
    can_edit_ = games().Get_CanEdit();
    // Set before SelectRow, which reads it to decide on the Delete button.
    list_->Let_CanDelete(can_edit_);
    list_->SelectRow(0);
    host_->Let_LoadedFile(file);
    host_->Let_LoadedType(3);
    update_window_title();
    return 0;
}

void cwfdatabase::NewDatabase() {
    games().Clear();
    list_->SelectRow(0);
    // Leaves just the header, matching the cleared game file without a full refill.
    list_->Grid().SetRows(1);
    can_edit_ = true;
    list_->Let_CanDelete(true);
    set_edits_visible();
    update_window_title();
    frame::ftutrdb hint;
    hint.ShowTutorial();
}

void cwfdatabase::kCloseButton_Click() {
    // Refusing the prompt keeps the games in memory.
    if (host_->PromptForSave()) games().Clear();
}

void cwfdatabase::kSaveButton_Click() {
    // A database without a name has no file to write to yet, so it goes through the dialog;
    // save_as clears the changed flag itself.
    if (games().Get_FullName().empty()) {
        save_as();
        return;
    }
    if (save_games("")) host_->Let_Changed(false);
}

bool cwfdatabase::save_as() {
    fSaveAs dialog;
    dialog.SetCaption("Save Database As ...");
    dialog.SaveAs(host_->Get_WindowMode());
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        Say("Save cancelled.");
        return false;
    }
    if (!save_games(name)) return false;
    // The host learns the new name only after the write succeeded, so a failed or cancelled save
    // leaves the loaded file as it was.
    host_->Let_LoadedFile(name);
    host_->Let_LoadedType(3);
    host_->AddFileToMenu(name);
    update_window_title();
    host_->kFileList.Refresh();
    Say("File " + name + " saved.");
    host_->Let_Changed(false);
    return true;
}

// Writes the database at once, asking for a name if it has none. False means the save failed or
// was cancelled, and the changed flag then stays set.
bool cwfdatabase::write_step() {
    if (games().Get_FullName().empty()) return save_as();
    if (!save_games("")) return false;
    host_->Let_Changed(false);
    return true;
}

bool cwfdatabase::save_games(const std::string& path) {
    // An empty path means the game file's own name. target serves the overwrite check and the
    // message, while SaveGameFile gets path as it was passed.
    std::string target = path.empty() ? games().Get_FullName() : path;
    if (!MaySaveOver(games(), target)) return false;
    if (games().SaveGameFile(path) != library::cgamefile::kSaved) {
        Say("The database could not be saved to " + target + ". " + games().Get_ErrorText(),
            kernel::vbCritical);
        return false;
    }
    return true;
}

void cwfdatabase::kLoadButton_Click() {
    fMain& m = *host_;
    int32_t member = list_->Get_SelectedMember();
    if (member < 1) return;
    StartListedLoad(m);
    int32_t result =
        m.Get_WfGame().LoadFromBuffer(games().Get_GameBuffer(member), games().Get_Encoding());
    m.Let_Changed(false);
    EndListedLoad(m, result, gsDatabase, [&] {
        // A game from a read-only file is locked; a database without a name has no file behind it,
        // so its games are not.
        m.Get_WfGame().LockGame(!games().Get_FullName().empty() && games().Get_FileReadOnly());
    });
    if (result == chess::lrSuccess) update_game_title();
}

bool cwfdatabase::AddNewGame(const std::string& gameText) {
    return insert_new_game(games(), gameText);
}

void cwfdatabase::ReplaceSelectedGame(const std::string& gameText) {
    int32_t n = list_->Get_SelectedMember();
    // A refused text leaves the file and the game's changes as they are.
    if (games().ReplaceGame(n, gameText, false) != library::cgamefile::kSaved) return;
    write_step();
    list_->Refresh();
    // The refill dropped the selection and may have sorted the game into another row, so it is
    // found again by number.
    list_->SelectMemberRow(n);
}

void cwfdatabase::kDeleteButton_Click(bool ask) {
    if (!ConfirmDelete(ask)) return;
    list_->DeleteSelected();
    list_->Refresh();
    if (ask) Say("Games deleted.");
    // The games are gone from memory but still in the file on disk until the next save.
    host_->Let_Changed(true);
}

void cwfdatabase::kGrid_MouseDown(int16_t button, int16_t shift, float, float) {
    fMain& m = *host_;
    list_->MouseDown(button, shift, m.popGSA, m.popGSD, [&m] { m.PopupMenu(m.popG); });
}

bool cwfdatabase::InsertGameBuffer(const std::string& text) {
    // Read before the refill, which moves the current row to the header. On the header row_member
    // gives 0, so the text is then inserted after game 0.
    int32_t row = list_->Grid().Row();
    if (games().InsertAfterGame(list_->row_member(row), text, false) != library::cgamefile::kSaved)
        return false;
    list_->Refresh();
    list_->Grid().SetRow(row);
    // Restores the row position, which may hold another game after the sort; callers that need the
    // same game select it by number.
    list_->SelectRow(row);
    host_->Let_Changed(true);
    return true;
}

void cwfdatabase::mnuEP_Click() {
    library::cgamefile pasted;
    if (!ReadPastedGames(pasted)) return;
    // Games inserted after the current one do not change its number: with three pasted after game
    // 5, it is still 5 and they become 6 to 8.
    int32_t current = list_->row_member(list_->Grid().Row());
    if (!InsertGameBuffer(pasted.Get_GamefileBuffer())) return;
    list_->SelectMemberRow(current);
    host_->Let_Changed(true);
}

void cwfdatabase::mnuFI_Click() {
    std::vector<std::string> files = ChooseImportFiles("MemberGrid", last_import_path_, false);
    if (files.empty()) return;
    int32_t current = list_->Get_SelectedMember();
    ImportFiles(*host_, *list_, files, games().Get_Encoding(), false, [&](const std::string& text) {
        if (!InsertGameBuffer(text)) return false;
        // Back to the game that was selected at the start, so a further text is inserted after
        // that same game. A false return tells ImportFiles that the text was refused.
        list_->SelectMemberRow(current);
        return true;
    });
}

} // namespace editor
