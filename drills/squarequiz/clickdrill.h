// The click drills: the window names a square and the user clicks it on the board.
#pragma once

#include "drills/squarequiz/coordinatedrill.h"

namespace squarequiz {

class ClickDrill : public CoordinateDrill {
public:
    explicit ClickDrill(DrillShape shape);

    int32_t AnswerSquare() const { return answer_square_; }

private:
    void kSquareLabel_Click(int16_t index);
    void show_question() override;
    void after_item() override;
    void show_review() override;
    void hide_item() override;
    bool unanswered() const override { return answer_square_ < 0; }
    bool answered_right() const override { return answer_square_ == question_square_; }
    void place_answer_controls() override;
    void prepare_answer_controls() override;
    // The drills that judge on the board show right and wrong at the click.
    bool colours_judgement() const { return Shape().Basic == 3 || Shape().Basic == 4; }

    int32_t answer_square_ = -1;
};

} // namespace squarequiz
