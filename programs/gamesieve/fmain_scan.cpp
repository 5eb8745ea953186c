// Choosing the files, running a scan and showing its progress.
#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/scopedvalue.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "programs/diagram/window/fdiagram.h"
#include "programs/gamesieve/ffilter.h"
#include "programs/gamesieve/fmain.h"
#include "programs/gamesieve/fpgn.h"
#include "programs/gamesieve/fselect.h"
#include "ui/app.h"

#include <cmath>

namespace gamesieve {

void fMain::select_input_files() {
    kFileList.Clear();
    std::string start = BGenUtil::IniReadPath("Paths", "PGNPath", Globals::AppFolder);
    if (!BGenUtil::FolderExists(start)) start = Globals::AppFolder;
    fselect window;
    window.Let_Path(start);
    window.Show(ui::vbModal);
    selection_cancelled_ = window.Get_Cancelled();
    if (selection_cancelled_) return;
    for (int32_t i = 1; i <= window.Get_Files(); ++i)
        kFileList.AddItem(window.Get_File(i));
    folder_ = window.Get_Path();
    BGenUtil::IniWrite("Paths", "PGNPath", folder_);
}

void fMain::mnuFS_Click() {
    // A new list while a scan runs would leave the scan's place in the list meaningless.
    if (scanning_) return;
    selection_cancelled_ = false;
    select_input_files();
    kBeginScanButton.SetEnabled(kFileList.ListCount() > 0);
    kCancelButton.SetEnabled(false);
}

void fMain::kBeginScanButton_Click() {
    if (scanning_) return;
    cancel_ = false;
    ScanOptions o;
    o.StopOnError = options_->Get_StopOnError();
    o.SaveFiles = options_->Get_SaveFiles();
    o.SaveSpecial = options_->Get_SaveSpecial();
    o.SavePath = options_->Get_SavePath();
    o.SaveFormat = options_->Get_SaveFormat();
    o.SearchPosition = options_->Get_SearchPosition();
    o.BoardIncVary = options_->Get_BoardIncVary();
    o.SearchFilter = options_->Get_SearchFilter();
    o.CountIncVary = options_->Get_CountIncVary();
    o.SearchECO = options_->Get_SearchECO();
    o.ECOString = options_->Get_ECOString();
    last_save_path_ = o.SavePath;
    kBeginScanButton.SetEnabled(false);
    kCancelButton.SetEnabled(true);
    kProgress1.SetVisible(true);
    kProgress2.SetVisible(false);
    run_ = std::make_unique<cscanrun>(*this, *pgn_.kPgn.Get_Game(), filter_.Model());
    run_->Options = o;
    run_->Folder = folder_;
    for (int32_t i = 0; i < kFileList.ListCount(); ++i)
        run_->Files.push_back(kFileList.List(i));
    run_->count_the_files();
    kResultsList.Clear();
    records_.clear();
    progress_pace_.Reset();
    count_held_ = false;
    cancel_clicked_ = false;
    {
        common::ScopedValue<bool> busy(scanning_, true);
        run_->scan_the_files();
    }
    // A click that came in with the last game's events asks nothing once the scan is over.
    cancel_clicked_ = false;
    // A scan without a game shows its own count too, not the one of the scan before.
    if (count_held_ || run_->GamesScanned == 0) show_count();
    kCancelButton.SetEnabled(false);
    if (kResultsList.ListCount() > 0) {
        mnuFR.SetEnabled(true);
        if (autosave_)
            save_report_file(BGenUtil::PathJoin(Globals::AppFolder, "gamesieve.rpt"), true);
    } else {
        mnuFR.SetEnabled(false);
    }
    bar1_.ShowProgress();
    kernel::MsgBox("Scan complete.", kernel::vbOKOnly, kProgramTitle);
    kBeginScanButton.SetEnabled(true);
}

void fMain::kCancelButton_Click() {
    // The click comes in wherever the scan lets the window's events run, also in the middle
    // of a game (with a result line). It is asked about where the scan looks for a cancel,
    // between its steps, and the scan takes no step until it is answered.
    if (scanning_) cancel_clicked_ = true;
}

void fMain::ask_to_cancel() {
    if (!cancel_clicked_ || asking_ || cancel_) return;
    cancel_clicked_ = false;
    common::ScopedValue<bool> open(asking_, true);
    if (kernel::MsgBox("Cancel this scan? Are you sure?", kernel::vbYesNo, kProgramTitle) !=
        kernel::vbYes)
        return;
    cancel_ = true;
    kCancelButton.SetEnabled(false);
}

bool fMain::CancelRequested() {
    ask_to_cancel();
    return cancel_;
}

void fMain::DoEvents() {
    ui::DoEvents();
    ask_to_cancel();
}

void fMain::SelectFile(int32_t index) {
    if (index >= 0 && index < kFileList.ListCount()) kFileList.SetListIndex(index);
}

std::string fMain::SearchImage() {
    return options_->Get_SearchImage();
}

void fMain::ShowFileBar(bool visible) {
    file_held_ = false;
    if (visible) bar2_.ShowProgress();
    kProgress2.SetVisible(visible);
}

void fMain::FileProgress(float done, float total) {
    // Drawn with the count, when that shows.
    file_done_ = done;
    file_total_ = total;
    file_held_ = true;
}

namespace {
// The percentage of the games scanned; 0 before anything was counted.
int32_t percent_of(int32_t done, int32_t total) {
    if (total <= 0) return 0;
    return int32_t(kernel::vb::RoundHalfEven(double(float(done) / float(total) * 100.0f)));
}
} // namespace

void fMain::ShowProgress() {
    // The window's events run with each count shown; the last game is always shown.
    count_held_ = !progress_pace_.Due() && run_->GamesScanned < run_->TotalGames;
    if (count_held_) return;
    show_count();
    ui::DoEvents();
    ask_to_cancel();
}

void fMain::show_count() {
    count_held_ = false;
    const int32_t done = run_->GamesScanned, total = run_->TotalGames;
    const int32_t p = percent_of(done, total);
    kCountLabel.SetCaption("Scanned game " + std::to_string(done) + " of " + std::to_string(total) +
                           " [" + std::to_string(p) + "%]");
    bar1_.ShowProgress(float(done), float(total));
    if (file_held_) {
        file_held_ = false;
        bar2_.ShowProgress(file_done_, file_total_);
    }
    calc_etc();
    if (WindowState() == ui::vbMinimized) SetCaption("Scan " + std::to_string(p) + "%");
}

void fMain::calc_etc() {
    const int32_t done = run_->GamesScanned;
    if (done <= 5) return;
    const double perGame = double(run_->ElapsedSeconds()) / done;
    const double estimate = perGame * run_->TotalGames;
    const time_t completion = run_->StartTime() + time_t(kernel::vb::RoundHalfEven(estimate));
    kETCLabel.SetCaption(
        "ETC: " + kernel::vb::Format(kernel::vb::FromTimeT(completion), "h:mmampm") + " ");
}

} // namespace gamesieve
