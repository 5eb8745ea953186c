// The type drills: the window marks a square on the board and the user types its name
// into the answer box beside the board.
#pragma once

#include "drills/squarequiz/coordinatedrill.h"

namespace squarequiz {

class TypeDrill : public CoordinateDrill {
public:
    explicit TypeDrill(DrillShape shape);

    static constexpr int32_t kNameGreen = 0x00008000;

    const std::string& AnswerText() const { return answer_text_; }

private:
    void kANText_KeyPress(int16_t& key);
    void kANText_Change();
    void show_question() override;
    void open_answer() override;
    void close_answer() override;
    void after_item() override;
    void show_review() override;
    void hide_item() override;
    bool unanswered() const override { return answer_text_.empty(); }
    bool answered_right() const override { return answer_text_ == question_name_; }
    void place_answer_controls() override;
    void prepare_answer_controls() override;
    void show_answer_box() override { kANText.SetVisible(true); }

    std::string question_name_, answer_text_;
};

} // namespace squarequiz
