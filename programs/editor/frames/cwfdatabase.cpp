#include "programs/editor/frames/cwfdatabase.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/ftutor.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "library/cgamefile.h"
#include "library/window/ccolumnchooser.h"
#include "pgn/cpgnsave.h"
#include "programs/editor/dialogs/fextract.h"
#include "programs/editor/dialogs/fsaveas.h"
#include "programs/editor/dialogs/fselfiles.h"
#include "programs/editor/fmain.h"
#include "programs/editor/frames/cwfgame.h"
#include "ui/app.h"

namespace editor {
namespace {

void say(const std::string& text, int32_t icon = 0) {
    kernel::MsgBox(text, kernel::vbOKOnly + icon, kProgramTitle);
}

} // namespace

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
    list_->Let_GameFile(host.Get_SharedGameFile().get());
    last_import_path_ = BGenUtil::IniReadPath("MemberGrid", "LastImportPath", Globals::AppFolder);
    list_->init_grid();
}

library::cgamefile& cwfdatabase::games() {
    return host_->Get_GameFile();
}

std::string cwfdatabase::Get_FileName() {
    return visible_ || host_->Get_LoadedType() == 3 ? games().Get_FullName() : std::string();
}

void cwfdatabase::update_window_title() {
    std::string folder, name;
    BGenUtil::SplitFileName(games().Get_FullName(), folder, name);
    host_->WindowTitle("Database: " + (name.empty() ? std::string("[New]") : name));
}

void cwfdatabase::set_edits_visible() {
    fMain& m = *host_;
    for (ui::Menu* item : {&m.mnuEO, &m.mnuEL, &m.mnuEC, &m.mnuECAppend})
        item->SetVisible(true);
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
    if (!show) return;
    m.mnuE.SetVisible(true);
    m.mnuB.SetVisible(false);
    m.mnuOG.SetEnabled(false);
}

void cwfdatabase::DividerMove() {
    fMain& m = *host_;
    m.kLeftFrame[3].Move(0, 0, m.kDivider.Left(), m.ScaleHeight());
    float x = m.kDivider.Left() + m.kDivider.Width();
    float w = m.ScaleWidth() - x, h = m.ScaleHeight();
    if (w > 0 && h > 0) m.kGrid[3].Move(x, 0, w, h);
    ui::DoEvents();
}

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
    if (!list_->SeveralSelected()) m.mnuEP.SetEnabled(can_edit_);
}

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
    list_->Grid().SetRows(1);
    can_edit_ = true;
    list_->Let_CanDelete(true);
    set_edits_visible();
    update_window_title();
    frame::ftutrdb hint;
    hint.ShowTutorial();
}

void cwfdatabase::kCloseButton_Click() {
    if (host_->PromptForSave()) games().Clear();
}

void cwfdatabase::kSaveButton_Click() {
    if (games().Get_FullName().empty()) {
        save_as();
        return;
    }
    if (games().SaveGameFile("") != library::cgamefile::kSaved) {
        say("The database could not be saved to " + games().Get_FullName() + ". " +
                games().Get_ErrorText(),
            kernel::vbCritical);
        return;
    }
    host_->Let_Changed(false);
}

bool cwfdatabase::save_as() {
    fSaveAs dialog;
    dialog.SetCaption("Save Database As ...");
    dialog.SaveAs(host_->Get_WindowMode());
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        say("Save cancelled.");
        return false;
    }
    if (games().SaveGameFile(name) != library::cgamefile::kSaved) {
        say("The database could not be saved to " + name + ". " + games().Get_ErrorText(),
            kernel::vbCritical);
        return false;
    }
    host_->Let_LoadedFile(name);
    host_->Let_LoadedType(3);
    host_->AddFileToMenu(name);
    update_window_title();
    host_->kFileList.Refresh();
    say("File " + name + " saved.");
    host_->Let_Changed(false);
    return true;
}

bool cwfdatabase::write_step() {
    if (games().Get_FullName().empty()) return save_as();
    if (games().SaveGameFile("") != library::cgamefile::kSaved) {
        say("The database could not be saved to " + games().Get_FullName() + ". " +
                games().Get_ErrorText(),
            kernel::vbCritical);
        return false;
    }
    host_->Let_Changed(false);
    return true;
}

void cwfdatabase::kLoadButton_Click() {
    fMain& m = *host_;
    int32_t member = list_->Get_SelectedMember();
    if (member < 1) return;
    m.Let_WindowMode(wmGame);
    m.kCancelButton[2].SetVisible(true);
    m.kCloseButton[2].SetEnabled(false);
    int32_t result = m.Get_WfGame().LoadFromBuffer(games().Get_GameBuffer(member));
    m.Let_Changed(false);
    auto game = m.kPgn.Get_Game();
    if (result == chess::lrSuccess || result == chess::lrMoveError) {
        m.Let_GameSource(gsDatabase);
        m.Get_WfGame().LockGame(!games().Get_FullName().empty() && games().Get_FileReadOnly());
        if (result == chess::lrSuccess) {
            m.GameTitle(games().Get_TagValue(member, "White") + " - " +
                        games().Get_TagValue(member, "Black"));
        } else {
            kernel::MsgBox(game->Get_PGNErrorText() + "\r\n\r\n",
                           kernel::vbCritical + kernel::vbOKOnly + kernel::vbMsgBoxHelpButton,
                           kProgramTitle, frame::HelpObject().AppHelpFile(), 4010100);
        }
    } else if (result == chess::lrLoadCancelled) {
        m.Get_WfGame().UnloadPgn();
        say("Load cancelled");
        m.Let_LoadedFile("");
        m.Let_LoadedType(-1);
        m.RefreshMenuFiles();
        m.Let_WindowMode(wmFiles);
    }
    m.kCancelButton[2].SetVisible(false);
    m.kCloseButton[2].SetEnabled(true);
}

void cwfdatabase::GameClosed() {
    list_->GameClosed();
}

void cwfdatabase::AddNewGame(const std::string& gameText) {
    int32_t n = list_->Get_SelectedMember();
    games().InsertAfterGame(n, gameText, false);
    write_step();
    list_->Refresh();
    list_->SelectMemberRow(n + 1);
}

void cwfdatabase::ReplaceSelectedGame(const std::string& gameText) {
    int32_t n = list_->Get_SelectedMember();
    games().ReplaceGame(n, gameText, false);
    write_step();
    list_->Refresh();
    list_->SelectMemberRow(n);
}

void cwfdatabase::kDeleteButton_Click(bool ask) {
    if (ask && kernel::MsgBox("Delete these games?\r\n\r\nARE YOU SURE?",
                              kernel::vbYesNo + kernel::vbCritical, "Delete Game") != kernel::vbYes)
        return;
    list_->DeleteSelected();
    list_->Refresh();
    if (ask) say("Games deleted.");
    host_->Let_Changed(true);
}

void cwfdatabase::kGrid_MouseDown(int16_t button, int16_t shift, float, float) {
    fMain& m = *host_;
    list_->MouseDown(button, shift, m.popGSA, m.popGSD, [&m] { m.PopupMenu(m.popG); });
}

std::string cwfdatabase::selected_text() const {
    std::string text;
    for (int32_t member : list_->SelectedMembers())
        text += host_->Get_GameFile().Get_GameBuffer(member);
    return text;
}

void cwfdatabase::mnuEC_Click() {
    std::string text = selected_text();
    ui::Clipboard::Clear();
    ui::Clipboard::SetText(text);
}

void cwfdatabase::mnuECAppend_Click() {
    std::string clip = ui::Clipboard::GetText(), text = selected_text();
    library::cgamefile::TrimForSave(clip);
    library::cgamefile::TrimForSave(text);
    ui::Clipboard::Clear();
    ui::Clipboard::SetText(clip + text);
}

void cwfdatabase::mnuET_Click() {
    mnuEC_Click();
    kDeleteButton_Click(false);
}

void cwfdatabase::mnuETAppend_Click() {
    mnuECAppend_Click();
    kDeleteButton_Click(false);
}

void cwfdatabase::mnuEP_Click() {
    std::string text = ui::Clipboard::GetText();
    if (BGenUtil::Trim(text).empty()) return;
    library::cgamefile pasted;
    pasted.Let_StrictLoad(true);
    pasted.LoadFromBuffer(text);
    if (pasted.Get_Games() < 1) {
        say("Paste failed - not game data.");
        return;
    }
    int32_t n = list_->Get_SelectedMember();
    games().InsertAfterGame(n, pasted.Get_GamefileBuffer(), false);
    list_->Refresh();
    list_->SelectMemberRow(n + 1);
    host_->Let_Changed(true);
}

void cwfdatabase::mnuFI_Click() {
    fselfiles window;
    window.Let_Title("Import files");
    window.Let_Path(last_import_path_);
    window.Show(ui::vbModal);
    if (window.Get_Cancelled() || window.Get_Files() < 1) return;
    int32_t current = list_->Get_SelectedMember();
    last_import_path_ = window.Get_Path();
    BGenUtil::IniWrite("MemberGrid", "LastImportPath", last_import_path_);
    library::cgamefile collector;
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::DoEvents();
    std::string bad;
    for (int32_t i = 1; i <= window.Get_Files() && bad.empty(); ++i) {
        std::string path = BGenUtil::PathJoin(window.Get_Path(), window.Get_File(i));
        library::cgamefile reader;
        reader.Let_StrictLoad(true);
        if (reader.LoadGDB(path) != library::cgamefile::kLoaded || reader.Get_Games() < 1 ||
            reader.Get_GamefileBuffer().empty())
            bad = path;
        else
            collector.AddGameBuffer(reader.Get_GamefileBuffer());
    }
    ui::DoEvents();
    ui::Screen().SetMousePointer(ui::vbDefault);
    if (!bad.empty()) {
        say("Import halted - " + bad + " is not a valid PGN game file.");
        return;
    }
    games().InsertAfterGame(current, collector.Get_GamefileBuffer(), false);
    list_->Refresh();
    list_->SelectMemberRow(current);
    host_->Let_Changed(true);
    say("Import successful");
}

void cwfdatabase::mnuFE_Click() {
    fSaveAs dialog;
    dialog.SetCaption("Export games to ...");
    dialog.SaveAs(3);
    std::string name = dialog.Get_SaveName();
    if (name.empty()) {
        say("Save cancelled.");
        return;
    }
    size_t count = list_->SelectedMembers().size();
    if (!pgn::cpgnsave::ReplaceFile(name, selected_text())) {
        say("The games could not be saved to " + name + ".", kernel::vbCritical);
        return;
    }
    say(std::to_string(count) + " games" + " saved to " + name);
}

void cwfdatabase::mnuFP_Click() {
    fMain& m = *host_;
    frame::SetAlwaysOnTop(m, 0);
    m.kDlg.SetDialogTitle("Load PGN File");
    m.kDlg.SetInitDir(BGenUtil::IniReadPath("Paths", "LastExport", Globals::AppFolder));
    m.kDlg.SetDefaultExt("pgn");
    m.kDlg.SetFilter(std::string("PGN Files (*.pgn)|*.pgn|") + "All Files (*.*)|*.*");
    m.kDlg.SetFilterIndex(1);
    m.kDlg.SetCancelError(true);
    bool chosen = false;
    try {
        m.kDlg.ShowOpen();
        chosen = true;
    } catch (const kernel::RuntimeError&) {
    }
    if (chosen) {
        std::string f = m.kDlg.FileName(), folder, name;
        BGenUtil::SplitFileName(f, folder, name);
        BGenUtil::IniWrite("Paths", "LastExport", folder);
        library::cgamefile target;
        if (BGenUtil::FileExists(f)) {
            target.Let_StrictLoad(true);
            target.LoadGDB(f);
            int32_t n = target.Get_Games();
            if (n < 1) {
                say("Append failed - " + f + " is not a database.");
            } else {
                target.InsertAfterGame(n, selected_text(), false);
                if (target.SaveGameFile(f) == library::cgamefile::kSaved)
                    say("Append completed to " + f + ".");
                else
                    say("Append failed - " + f + " could not be written. It is unchanged.",
                        kernel::vbCritical);
            }
        } else {
            target.Clear();
            target.Let_GamefileBuffer(selected_text());
            if (target.SaveGameFile(f) == library::cgamefile::kSaved)
                say("Database " + f + " created, games added.");
            else
                say("Append failed - " + f + " could not be written.", kernel::vbCritical);
        }
    }
    frame::SetAlwaysOnTop(m, Globals::AlwaysOnTop ? 1 : 0);
}

void cwfdatabase::mnuFF_Click() {
    std::vector<int32_t> members = list_->SelectedMembers();
    if (members.empty()) return;
    ui::FlexGrid& grid = list_->Grid();
    int32_t first = std::min(grid.Row(), grid.RowSel()), last = std::max(grid.Row(), grid.RowSel());
    fextract dialog;
    dialog.ExtractFiles(grid, games(), std::max(1, first), last);
}

} // namespace editor
