/*
 * Asks for a square by name and takes a click on the board as the answer. The base class drives
 * the items through the overridden hooks, and answer_square_ links them: show_question clears it,
 * a click sets it and show_review compares it with question_square_.
 */
#include "drills/squarequiz/clickdrill.h"

#include "frame/program.h"
#include "ui/app.h"

namespace squarequiz {

ClickDrill::ClickDrill(DrillShape shape) : CoordinateDrill(std::move(shape)) {
    kSquareLabel[0].OnClick = [this](int16_t index) { kSquareLabel_Click(index); };
}

void ClickDrill::prepare_answer_controls() {
    kANLabel.SetBorderStyle(0);
    kANLabel.SetVisible(false);
    kANText.SetVisible(false);
}

// The label goes left of the table, centred on its height, and the text box shares its corner.
void ClickDrill::place_answer_controls() {
    float left = kTable.Left() - kANLabel.Width() - margin();
    float top = kTable.Top() + (kTable.Height() - kANLabel.Height()) / 2;
    kANLabel.Move(left, top);
    kANText.Move(left, top);
}

void ClickDrill::show_question() {
    answer_square_ = -1;
    kANLabel.SetCaption(question_name());
    kANText.SetVisible(false);
    kANLabel.SetVisible(true);
    board().ResetHighlight();
}

void ClickDrill::after_item() {
    kANLabel.SetVisible(false);
}

void ClickDrill::show_review() {
    board().Get_Square(question_square_).HighlightSquare(kGreen);
    // Red marks a wrong answer only; a skipped item shows just the green square.
    if (answer_square_ >= 0 && answer_square_ != question_square_)
        board().Get_Square(answer_square_).HighlightSquare(kRed);
}

void ClickDrill::hide_item() {
    board().ResetHighlight();
    kANLabel.SetCaption("");
}

void ClickDrill::kSquareLabel_Click(int16_t index) {
    frame::Traced(object(), "kSquareLabel_Click", [&] {
        // One answer per item, only in answer time; a paused board takes none.
        if (!table_ || !taking_answers() || !unanswered() || index < 0 || index > 63) return;
        // Set before DoEvents below, so a second click handled there finds the item answered and
        // is dropped.
        answer_square_ = index;
        bool right = answered_right();
        int32_t colour = colours_judgement() ? (right ? kGreen : kRed) : kDarkGrey;
        board().Get_Square(index).HighlightSquare(colour);
        judge(right ? Outcome::Right : Outcome::Wrong);
        kSquareLabel[index].Refresh();
        // Lets the coloured square be painted before the run moves on.
        ui::DoEvents();
        advance_xtime();
    });
}

} // namespace squarequiz
