// The scan utility's main window: the files to scan on the left, the scan results on the
// right, a divider between them; Begin Scan, Cancel and the estimated completion under the
// file list, two progress bars and the game count under the results. The window is the
// host of the scan run: it shows its result lines, keeps the record behind each line and
// starts the editor on a double click.
#pragma once

#include "com/formcomponent.h"
#include "common/pace.h"
#include "dialogs/icommondialog.h"
#include "programs/gamesieve/cprogress.h"
#include "programs/gamesieve/foptions.h"
#include "programs/gamesieve/scan/cscanrun.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/menu.h"
#include "ui/picturebox.h"

#include <memory>
#include <string>
#include <vector>

namespace diagram {
class fDiagram;
}

namespace gamesieve {

class fPgn;
class ffilter;

inline constexpr const char* kProgramTitle = "Orvanta PGN Scan Utility";

class fMain : public ui::Form, public iscanhost {
public:
    // The hidden game host, the "Board Position" window and the filter dialog that the
    // start-up made; they live as long as this window.
    fMain(fPgn& pgn, diagram::fDiagram& board, ffilter& filter);
    ~fMain() override;

    // The editor program a double click starts (the program folder's gamescribe).
    std::string EditorProgram;

    const std::vector<ScanResult>& Results() const { return records_; }
    bool Get_Scanning() const { return scanning_; }
    // The games the running (or last) scan has gone through.
    int32_t Get_GamesScanned() const { return run_ ? run_->GamesScanned : 0; }
    const std::string& Get_ScanFolder() const { return folder_; }
    foptions& Options() { return *options_; }
    std::string Get_Module() const { return "fMain"; }

    // iscanhost
    void AddItem(const ScanResult& result) override;
    void DoEvents() override;
    // A Cancel click is only noted where it comes in; the question is asked here, where the
    // scan checks for a cancel, so that the scan stays where it is while the user answers.
    bool CancelRequested() override;
    void ClearCancel() override { cancel_ = false; }
    void SelectFile(int32_t index) override;
    void ShowProgress() override;
    void ShowFileBar(bool visible) override;
    void FileProgress(float done, float total) override;
    void ClearRunBar() override { bar1_.ShowProgress(); }
    std::string SearchImage() override;

    void save_report_file(const std::string& path, bool quiet);

    ui::Label kFileListLabel{*this, "kFileListLabel"};
    ui::ListBox kFileList{*this, "kFileList"};
    ui::Label kResultsListLabel{*this, "kResultsListLabel"};
    ui::ListBox kResultsList{*this, "kResultsList"};
    ui::Label kDivider{*this, "kDivider"};
    ui::CommandButton kBeginScanButton{*this, "kBeginScanButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};
    ui::PictureBox kProgress1{*this, "kProgress1"};
    ui::PictureBox kProgress2{*this, "kProgress2"};
    ui::Label kCountLabel{*this, "kCountLabel"};
    ui::Label kETCLabel{*this, "kETCLabel"};
    com::FormComponent<ui::ICommonDialog> kDlg{*this, com::kCommonDialogProgId, "kDlg"};

    ui::Menu mnuF{*this, "mnuF"};
    ui::Menu mnuFS{mnuF, "mnuFS"};
    ui::Menu mnuFR{mnuF, "mnuFR"};
    ui::Menu mnuFL1{mnuF, "mnuFL1"};
    ui::Menu mnuFX{mnuF, "mnuFX"};
    ui::Menu mnuO{*this, "mnuO"};
    ui::Menu mnuOA{mnuO, "mnuOA"};
    ui::Menu mnuOS{mnuO, "mnuOS"};
    ui::Menu mnuH{*this, "mnuH"};
    ui::Menu mnuHC{mnuH, "mnuHC"};
    ui::Menu mnuHL1{mnuH, "mnuHL1"};
    ui::Menu mnuHa{mnuH, "mnuHa"};

private:
    void design();
    void wire();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void divider_move();
    void kDivider_MouseMove(float x);
    void set_editor_option();
    void select_input_files();
    void kBeginScanButton_Click();
    void kCancelButton_Click();
    // Asks "Cancel this scan?" when a Cancel click is waiting for it.
    void ask_to_cancel();
    void mnuFS_Click();
    void mnuOA_Click();
    void mnuFR_Click();
    void calc_etc();
    void show_count();
    void kFileList_Click();
    void kResultsList_Click();
    void kFileList_DblClick();
    void kResultsList_DblClick();
    void start_editor(const std::vector<std::string>& args);
    std::string select_report_file();

    fPgn& pgn_;
    diagram::fDiagram& board_;
    ffilter& filter_;
    std::unique_ptr<foptions> options_;
    std::unique_ptr<cscanrun> run_;
    cprogress bar1_, bar2_;
    // The count, the bars and the estimate show at most once per interval; held: a count
    // (or the file bar's place) not shown yet.
    common::Pace progress_pace_;
    bool count_held_ = false;
    bool file_held_ = false;
    float file_done_ = 0, file_total_ = 0;
    std::vector<ScanResult> records_;
    std::string folder_;
    std::string last_save_path_;
    float margin_ = 45, fraction_ = 0.4f;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool autosave_ = true, scanning_ = false, cancel_ = false, selection_cancelled_ = false;
    // cancel_clicked_: a Cancel click not asked about yet; asking_: the question is open.
    bool cancel_clicked_ = false, asking_ = false;
    bool dragging_ = false, moving_ = false, restoring_ = false;
};

} // namespace gamesieve
