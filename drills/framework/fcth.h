// The "Drill Summary" window of one drill's score history: the run just finished, the total
// of all recorded weeks and one row per week, newest first. Every drill window that keeps
// scores owns one.
#pragma once

#include "drills/framework/scorehistory.h"
#include "grid/flexgrid.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/label.h"

namespace drills {

class fcth : public ui::Form {
public:
    fcth();

    // Opens the drill's history: 0 loaded or no file, 2 not loadable, 3 another drill's.
    int32_t Initialize(const std::string& drillId);
    // A run begins: it may be recorded once.
    void NewRun() { run_recorded_ = false; }
    // Shows the summary of a finished run, recording it first when record is set and the run
    // has not been recorded yet.
    void ShowResults(float points, float items, bool record);
    void ShowHistory();
    // Records a run without showing anything, unless it has been recorded already (the
    // program ends under the summary that recorded it).
    void SaveResults(int32_t points, int32_t items);
    std::string Module() const { return "fcth"; }
    const ScoreHistory& History() const { return history_; }

    ui::FlexGrid kGrid{*this, "kGrid"};
    ui::Label kScoreSavedLabel{*this, "kScoreSavedLabel"};
    ui::CommandButton kOKButton{*this, "kOKButton"};
    ui::CommandButton kHelpButton{*this, "kHelpButton"};
    ui::CommandButton kClearButton{*this, "kClearButton"};

private:
    void Form_Load();
    void Form_Resize();
    void kClearButton_Click();
    void load_controls(float points, float items);
    std::string points_average(float points, float items) const;
    // Records the run once; true when it is on file.
    bool record_run(int32_t items, int32_t points);

    ScoreHistory history_;
    bool run_recorded_ = false;
    bool run_saved_ = false;
};

// The text of the Clear question.
std::string ClearScoresQuestion();

} // namespace drills
