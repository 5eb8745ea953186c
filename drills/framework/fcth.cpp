/*
 * Shows a drill's score history in a grid and records finished runs in it. Initialize opens the
 * history, and each new run must be announced with NewRun, because record_run writes only the
 * first result after that call. ShowResults and ShowHistory load the form, fill the grid through
 * load_controls and then wait in a modal Show. SaveResults takes the same recording path without a
 * window, so a run reported through both is still stored once.
 */
#include "drills/framework/fcth.h"

#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fmdi.h"
#include "drills/framework/ratiotext.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

namespace drills {
namespace {

constexpr const char* kObject = "fcth";

std::string number_text(float v) {
    return kernel::vb::SingleToText(v);
}

} // namespace

std::string ClearScoresQuestion() {
    return std::string("CLEAR YOUR SCORES?") + "\r\n\r\n" +
           "Clicking 'Yes' will DELETE all your scores for" +
           " this drill. There is no way to recover this data." + "\r\n\r\n" + "ARE YOU SURE?";
}

fcth::fcth() : Form("fcth") {
    SetCaption("Drill Summary");
    SetDesignSize(4830, 2535);
    kGrid.Move(120, 120, 4575, 1455);
    kScoreSavedLabel.Move(120, 1680, 4575, 255);
    kScoreSavedLabel.SetBackStyle(0);
    kOKButton.Move(120, 2040, 1095, 375);
    kOKButton.SetCaption("OK");
    // Enter and Esc close the summary, wherever the focus is.
    kOKButton.SetDefault(true);
    kOKButton.SetCancel(true);
    kHelpButton.Move(1320, 2040, 1095, 375);
    kHelpButton.SetCaption("Help");
    kClearButton.Move(2520, 2040, 1215, 375);
    kClearButton.SetCaption("Clear");
    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    // Hiding ends the modal Show but does not unload the form, so control returns to ShowResults
    // or ShowHistory.
    kOKButton.OnClick = [this] { Hide(); };
    kHelpButton.OnClick = [] { frame::HelpObject().ShowAppContext(24000); };
    kClearButton.OnClick = [this] { kClearButton_Click(); };
}

int32_t fcth::Initialize(const std::string& drillId) {
    return frame::TracedValue(Globals::TraceOn, kObject, "Initialize", [&] {
        int32_t status = history_.Open(drillId);
        // A failed open is only reported here: after the message the status still goes back to the
        // caller, who can tell 2 from 3.
        if (status != 0) {
            std::string kept = history_.DamagedPath().empty()
                                   ? "It could not be moved aside."
                                   : "It was kept as " + history_.DamagedPath() + ".";
            kernel::MsgBox(
                "The score history " + history_.FilePath() +
                    (status == 3 ? " holds the scores of another drill. " : " is damaged. ") +
                    kept + " A new history begins.",
                kernel::vbOKOnly + kernel::vbExclamation);
        }
        return status;
    });
}

void fcth::Form_Load() {
    frame::Traced(kObject, "Form_Load", [&] {
        if (MainFrame()) SetIcon(MainFrame()->Icon());
        BGenUtil::CenterForm(*this);
        // One header row and one empty row to begin with; load_controls sets the real row count
        // whenever figures are shown.
        kGrid.SetRows(2);
        kGrid.SetCols(3);
        kGrid.SetFixedRows(1);
        kGrid.SetFixedCols(0);
        kGrid.SetColWidth(0, 2000);
        kGrid.SetColWidth(1, 1000);
        kGrid.SetColWidth(2, 1000);
        const char* headers[] = {"Period starting...", "Items", "Score"};
        for (int32_t c = 0; c < 3; ++c) {
            kGrid.SetTextMatrix(0, c, headers[c]);
            // Column 0 keeps its default alignment. For the others the row and column are selected
            // first, because the alignment applies to the current cell.
            if (c == 0) continue;
            kGrid.SetRow(0);
            kGrid.SetCol(c);
            kGrid.SetCellAlignment(4);
        }
        kScoreSavedLabel.SetBorderStyle(0);
    });
}

void fcth::Form_Resize() {
    frame::Traced(kObject, "Form_Resize", [&] {
        // The layout is built from the bottom up, with the OK button's left edge as the margin
        // throughout. At a scale height of 2535 the buttons land at 2535 - 375 - 120 = 2040, the
        // label at 2040 - 255 = 1785, and the grid gets 1785 - 120 = 1665.
        float m = kOKButton.Left();
        float y = ScaleHeight() - kOKButton.Height() - m;
        kOKButton.Move(m, y);
        kHelpButton.Move(m + kOKButton.Width() + m, y);
        kClearButton.Move(kHelpButton.Left() + kHelpButton.Width() + m, y);
        kScoreSavedLabel.Move(m, kOKButton.Top() - kScoreSavedLabel.Height());
        float w = ScaleWidth() - 2 * m, h = kScoreSavedLabel.Top() - m;
        // In a window too small for it, the grid keeps its last size, so Move never gets a
        // negative width or height.
        if (w > 5 && h > 5) kGrid.Move(m, m, w, h);
    });
}

std::string fcth::points_average(float points, float items) const {
    // Zero items would mean a division by zero, so that case gets a fixed text.
    return items > 0 ? BGenUtil::RatioText(points, items) : "0.0";
}

void fcth::load_controls(float points, float items) {
    frame::Traced(kObject, "load_controls", [&] {
        const auto& weeks = history_.Weeks();
        // Three rows are always there: the header, this session and all sessions. Two recorded
        // weeks therefore give five rows, with the weeks in rows 3 and 4.
        kGrid.SetRows(int32_t(weeks.size()) + 3);
        kGrid.SetTextMatrix(1, 0, "This session");
        kGrid.SetTextMatrix(1, 1, number_text(items));
        kGrid.SetTextMatrix(1, 2, points_average(points, items));
        kGrid.SetTextMatrix(2, 0, "All sessions");
        if (weeks.empty()) {
            kGrid.SetTextMatrix(2, 1, "0");
            kGrid.SetTextMatrix(2, 2, "0");
        } else {
            kGrid.SetTextMatrix(2, 1, std::to_string(history_.TotalItems()));
            kGrid.SetTextMatrix(
                2, 2, points_average(float(history_.TotalPoints()), float(history_.TotalItems())));
        }
        int32_t row = 3;
        // The weeks are walked backwards so that the last one in the history comes first in the
        // grid.
        for (auto w = weeks.rbegin(); w != weeks.rend(); ++w, ++row) {
            kGrid.SetTextMatrix(row, 0, kernel::vb::Format(w->WeekStart, "Short Date"));
            kGrid.SetTextMatrix(row, 1, number_text(w->Items));
            kGrid.SetTextMatrix(row, 2, points_average(w->Points, w->Items));
        }
    });
}

void fcth::ShowResults(float points, float items, bool record) {
    frame::Traced(kObject, "ShowResults", [&] {
        // The system ends the program: the score is kept, nobody waits for the summary.
        if (ui::SystemEnding()) {
            // record_run takes items before points, the reverse of this method's own parameters.
            // The stored figures are whole numbers, while load_controls shows the floats as
            // passed.
            if (record) record_run(kernel::vb::CLng(items), kernel::vb::CLng(points));
            return;
        }
        // Loading must come before load_controls: Form_Load sets the grid back to two rows and
        // writes the headers, which would cut off rows filled earlier.
        Load();
        if (record) {
            // Recording comes before the grid is filled, so the totals and the week rows already
            // include this run.
            bool saved = record_run(kernel::vb::CLng(items), kernel::vb::CLng(points));
            kScoreSavedLabel.SetCaption(saved ? "This session's score was recorded."
                                              : "This session's score could NOT be saved.");
        } else {
            kScoreSavedLabel.SetCaption("This session's score was NOT recorded.");
        }
        load_controls(points, items);
        Show(ui::vbModal);
    });
}

void fcth::ShowHistory() {
    frame::Traced(kObject, "ShowHistory", [&] {
        Load();
        kScoreSavedLabel.SetCaption("");
        // There is no current run here, so the "This session" row shows zero items and an average
        // of 0.0.
        load_controls(0, 0);
        Show(ui::vbModal);
    });
}

void fcth::SaveResults(int32_t points, int32_t items) {
    frame::Traced(kObject, "SaveResults", [&] { record_run(items, points); });
}

bool fcth::record_run(int32_t items, int32_t points) {
    if (!run_recorded_) {
        // The flag is set before the attempt, so a failed save is not tried again. Later calls
        // return the first outcome until NewRun clears the flag.
        run_recorded_ = true;
        run_saved_ = history_.Record(items, points);
    }
    return run_saved_;
}

void fcth::kClearButton_Click() {
    frame::Traced(kObject, "kClearButton_Click", [&] {
        if (kernel::MsgBox(ClearScoresQuestion(), kernel::vbYesNo + kernel::vbCritical) !=
            kernel::vbYes)
            return;
        history_.Clear();
        // The window stays open after clearing, so the grid is refilled at once, with the session
        // row at zero too. run_recorded_ is left alone: the run just cleared is not written again
        // when the program ends.
        load_controls(0, 0);
    });
}

} // namespace drills
