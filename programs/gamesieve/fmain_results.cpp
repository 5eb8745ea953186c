// The result lines and their records, the two lists' clicks and double clicks (which start
// the editor on a file or a finding) and the scan report.
#include "common/bgenutil.h"
#include "common/globals.h"
#include "kernel/file_replace.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/textcode.h"
#include "kernel/vbruntime.h"
#include "programs/gamesieve/fmain.h"
#include "ui/app.h"

namespace gamesieve {

// Line i of the list and records_[i] belong together, and kResultsList_DblClick relies on it.
// Whatever adds, removes or reorders lines must do the same to the records.
void fMain::AddItem(const ScanResult& result) {
    kResultsList.AddItem(kernel::vb::Format(kernel::vb::Now(), "hh:mm:ss") + " " +
                         kernel::vb::Trim(result.Text));
    // Selecting the new line can raise the list's click event; the flag makes kResultsList_Click
    // ignore it.
    restoring_ = true;
    kResultsList.SetListIndex(kResultsList.ListCount() - 1);
    restoring_ = false;
    records_.push_back(result);
    // Runs after the record is stored, so handlers find list and records in step. The member
    // DoEvents would also ask a waiting cancel question, here possibly in the middle of a game.
    ui::DoEvents();
}

// During a scan a click can't move the selection: it goes back to the file being scanned. The flag
// stops the click that this selection may itself raise.
void fMain::kFileList_Click() {
    if (!scanning_ || restoring_ || !run_) return;
    restoring_ = true;
    SelectFile(run_->CurrentFile);
    restoring_ = false;
}

void fMain::kResultsList_Click() {
    if (!scanning_ || restoring_) return;
    restoring_ = true;
    kResultsList.SetListIndex(kResultsList.ListCount() - 1);
    restoring_ = false;
}

void fMain::start_editor(const std::vector<std::string>& args) {
    if (ui::StartProgram(EditorProgram, args) == 0)
        kernel::MsgBox("The editor " + EditorProgram + " could not be started.",
                       kernel::vbOKOnly + kernel::vbExclamation, kProgramTitle);
}

// The list holds bare names; folder_ was set with them in select_input_files and completes the
// path.
void fMain::kFileList_DblClick() {
    if (scanning_) return;
    const int32_t i = kFileList.ListIndex();
    if (i < 0) return;
    start_editor({BGenUtil::PathJoin(folder_, kFileList.List(i))});
}

void fMain::kResultsList_DblClick() {
    if (scanning_) return;
    const int32_t i = kResultsList.ListIndex();
    // Covers no selection (-1) as well as a line without a record.
    if (i < 0 || size_t(i) >= records_.size()) return;
    const ScanResult& r = records_[size_t(i)];
    const std::string file = BGenUtil::Trim(r.File);
    if (file.empty()) return;
    // Each part an argument of its own, so that any file name opens itself.
    std::vector<std::string> args = {file, std::to_string(r.Chapter), std::to_string(r.Game),
                                     std::to_string(r.Line)};
    const std::string move = BGenUtil::Trim(r.Move);
    if (!move.empty()) args.push_back(move);
    start_editor(args);
}

// Returns an empty string when the user cancels or no name comes back; mnuFR_Click then saves
// nothing.
std::string fMain::select_report_file() {
    std::string folder = BGenUtil::IniReadPath("Report", "LastPath", Globals::AppFolder);
    std::string name = BGenUtil::IniReadPath("Report", "LastFile", "");
    if (!BGenUtil::FolderExists(folder)) folder = Globals::AppFolder;
    try {
        kDlg->SetDialogTitle("Save Report File");
        kDlg->SetFileName(name.empty() ? "*.*" : name);
        // Makes Cancel arrive as a runtime error, which the catch below turns into the empty
        // result.
        kDlg->SetCancelError(true);
        kDlg->SetInitDir(folder);
        kDlg->ShowSave();
    } catch (const kernel::RuntimeError&) {
        kernel::MsgBox("Save cancelled", kernel::vbInformation, "PGN Scan Utility");
        return {};
    }
    std::string chosen = kDlg->FileName();
    if (chosen.empty()) return {};
    std::string chosenFolder, chosenName;
    BGenUtil::SplitFileName(chosen, chosenFolder, chosenName);
    // Stored only after a choice, so a cancelled dialog leaves the last folder and name as they
    // were.
    BGenUtil::IniWrite("Report", "LastPath", chosenFolder);
    BGenUtil::IniWrite("Report", "LastFile", chosenName);
    return chosen;
}

void fMain::mnuFR_Click() {
    std::string chosen = select_report_file();
    if (!chosen.empty()) save_report_file(chosen, false);
}

// quiet, used by the autosave, drops only the success message; a failed write is reported either
// way. An empty list writes no file.
void fMain::save_report_file(const std::string& path, bool quiet) {
    if (kResultsList.ListCount() == 0) return;
    const char* crlf = "\r\n";
    std::string text = std::string("Orvanta PGN Scan Utility") + crlf;
    text += kernel::vb::Format(kernel::vb::Now(), "mmm d, yyyy h:mmampm") + crlf;
    text += "Scan Path: " + folder_ + crlf;
    // The save path as it was when the scan began, even if the options have changed since.
    text += "Save Path: " + last_save_path_ + crlf;
    text += std::string(51, '-') + crlf;
    for (int32_t i = 0; i < kResultsList.ListCount(); ++i)
        text += kResultsList.List(i) + crlf;
    // Lines name games of files in either encoding; the report is UTF-8 throughout.
    kernel::IntoEncoding(text, kernel::Encoding::Utf8);
    if (!kernel::ReplaceFileContents(path, text)) {
        kernel::MsgBox("The report file " + path + " could not be written.",
                       kernel::vbOKOnly + kernel::vbCritical, kProgramTitle);
        return;
    }
    if (!quiet)
        kernel::MsgBox("Report file saved to " + path + ".", kernel::vbOKOnly, kProgramTitle);
}

} // namespace gamesieve
