/*
 * Supplies the answer side of a drill in which a square is marked and its name typed. The base
 * class drives the run and calls the overrides here to show a question, open and close the box,
 * and review or hide an item. Typing flows back through the key filter and the change handler,
 * which judges as soon as two characters stand in the box.
 */
#include "drills/squarequiz/typedrill.h"

#include "frame/program.h"

#include <cctype>

namespace squarequiz {

TypeDrill::TypeDrill(DrillShape shape) : CoordinateDrill(std::move(shape)) {
    kANLabel.Move(4080, 1080, 975, 495);
    kANText.Move(4080, 600, 975, 495);
    kANText.OnKeyPress = [this](int16_t& key) { kANText_KeyPress(key); };
    kANText.OnChange = [this] { kANText_Change(); };
}

void TypeDrill::prepare_answer_controls() {
    kANLabel.SetBorderStyle(0);
    kANLabel.SetVisible(false);
    kANLabel.SetCaption("");
    kANLabel.SetForeColor(kNameGreen);
    kANText.SetText("");
    // The configurable drill shows the box once its settings are applied.
    kANText.SetVisible(Shape().Basic != 0);
}

void TypeDrill::place_answer_controls() {
    float x = kTable.Left() - kANText.Width() - margin();
    // The box is centred on the board's height: a table at 100 with height 4000 and a box of 495
    // give 1852.5.
    float y = kTable.Top() + (kTable.Height() - kANText.Height()) / 2;
    kANText.Move(x, y);
    kANLabel.Move(x, y + kANText.Height());
}

void TypeDrill::show_question() {
    // An empty answer is what marks the question as unanswered, so a leftover one would block
    // judging.
    answer_text_.clear();
    question_name_ = question_name();
    // The name is filled in while hidden; show_review then only has to reveal it.
    kANLabel.SetCaption(question_name_);
    kANLabel.SetVisible(false);
    kANText.SetForeColor(0);
    kANText.SetText("");
    board().ResetHighlight();
    board().Get_Square(question_square_).HighlightSquare(kGreen);
}

void TypeDrill::open_answer() {
    kANText.SetLocked(false);
    kANText.SetFocus();
}

void TypeDrill::close_answer() {
    // Locked before events run: keys still queued are not entered.
    kANText.SetLocked(true);
    kANLabel.SetVisible(false);
}

void TypeDrill::after_item() {
    // Other drills keep the typed text until the next question.
    if (Shape().Basic == 1) kANText.SetText("");
    board().ResetHighlight();
}

void TypeDrill::show_review() {
    kANLabel.SetVisible(true);
    kANText.SetForeColor(kRed);
}

void TypeDrill::hide_item() {
    board().ResetHighlight();
    kANText.SetLocked(true);
    kANText.SetText("");
}

void TypeDrill::kANText_KeyPress(int16_t& key) {
    if (key == 8) return;
    int ch = std::tolower(key);
    size_t n = kANText.Text().size();
    bool passes = (n == 0 && ch >= 'a' && ch <= 'h') || (n == 1 && ch >= '1' && ch <= '8');
    // A zero key drops the keystroke. In an empty box E passes and 4 does not; after one character
    // it is the reverse.
    if (!passes) key = 0;
}

void TypeDrill::kANText_Change() {
    frame::Traced(object(), "kANText_Change", [&] {
        std::string text = kANText.Text();
        // Setting the text from code can also raise this event, and a question already answered
        // must not be judged twice.
        if (text.size() != 2 || !taking_answers() || !unanswered()) return;
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        // Stored before judging, because answered_right compares this member with the question's
        // name.
        answer_text_ = text;
        judge(answered_right() ? Outcome::Right : Outcome::Wrong);
        advance_xtime();
    });
}

} // namespace squarequiz
