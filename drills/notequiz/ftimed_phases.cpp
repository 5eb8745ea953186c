// The phases of one item of a timed notation drill, its question and answer, and Begin.
#include "drills/notequiz/ftimed.h"

#include "drills/framework/drillprogram.h"
#include "drills/notequiz/fgame.h"
#include "frame/program.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

namespace notequiz {

// Letters are lowered as they are typed, so 'N' (78) reaches the box as 'n' (110). Enter hands in
// the answer, but only in phase 3, the answer time; in any other phase it is dropped.
void ftimed::kANText_KeyPress(int16_t& key) {
    if (key != 13) {
        // The cast to unsigned char keeps characters above 127 from turning into negative key
        // codes.
        key = int16_t(
            static_cast<unsigned char>(kernel::vb::LCase(std::string(1, char(key))).front()));
        return;
    }
    if (xtime_.Get_XTime() == 3) {
        stop_timers();
        // Trimmed, so an answer of blanks alone ends up empty and EndATime counts it as skipped.
        // The text has to be stored before Advance moves the drill out of the answer phase.
        typed_answer_ = kernel::vb::Trim(kANText.Text());
        key = 0;
        xtime_.Advance();
    } else {
        key = 0;
    }
}

void ftimed::kAdvanceButton_Click() {
    frame::Traced(Name().c_str(), "kAdvanceButton_Click", [&] {
        // The caption doubles as the state of the drill: the set-up below runs while it reads
        // "Begin" and is passed over once it has become "Advance". A change of either text must be
        // made here too.
        if (kAdvanceButton.Caption() == "Begin") {
            if (configurable()) {
                load_first_game();
                // Loading lets events run, so the window may have been closed meanwhile; nothing
                // of it may be touched after that.
                if (closed()) return;
                // A game without moves leaves the drill unbegun: began_, the caption and the two
                // frames keep their state.
                if (game().Get_Moves() < 1) {
                    load_failed();
                    return;
                }
            }
            began_ = true;
            Form_Resize();
            show_counts(false);
            item_number_ = 0;
            kAdvanceButton.SetCaption("Advance");
            kAdvanceButton.SetVisible(false);
            kPauseButton.SetEnabled(true);
            kRunQuitButton.SetEnabled(false);
            kCfgFrame.SetVisible(false);
            kRunFrame.SetVisible(true);
        }
        kAdvanceButton.SetEnabled(false);
        xtime_.Advance();
        let_events_run();
    });
}

void ftimed::load_first_game() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    if (!let_events_run()) return;
    prompt("Loading drill ...");
    game().Let_RecycleMoves(false);
    kProgress.SetVisible(true);
    if (drills::DevelopmentBuild())
        game().LoadGame("4queens");
    else
        game().LoadDrillGame();
    kProgress.SetVisible(false);
    kProgress.ZOrder(0);
    let_events_run();
    ui::Screen().SetMousePointer(ui::vbDefault);
}

void ftimed::NewQuestion() {
    fgame& g = game();
    typed_answer_.clear();
    if (kind_ == TimedKind::Scores) {
        // In a game of 40 moves, position 40 steps to 41, which is past the end and becomes 1.
        if (++game_position_ > g.Get_Moves()) game_position_ = 1;
        move_index_ = game_position_;
    } else {
        if (item_order_ == 0)
            move_index_ = g.Get_NextSequentialMove();
        else if (item_order_ == 1)
            move_index_ = g.Get_RandomMove();
        // The loaded moves are used up. A new game is fetched and the drill paused, and index 1
        // gives the reads below a valid move. StartQTime then finds paused_ set and leaves before
        // it shows the item.
        if (configurable() && move_index_ == 0) {
            prompt("Drill paused, loading new game...");
            kProgress.SetVisible(true);
            kProgress.ZOrder(0);
            g.LoadDrillGame();
            kProgress.SetVisible(false);
            pause_drill();
            prompt("Click 'Resume' to continue.");
            move_index_ = 1;
        }
    }
    table_.ResetHighlight();
    before_image_ = g.Get_BeforeImage(move_index_);
    after_image_ = g.Get_AfterImage(move_index_);
    from_square_ = g.Get_FromSquare(move_index_);
    to_square_ = g.Get_ToSquare(move_index_);
    pgn_move_ = g.Get_PGNMove(move_index_);
    if (configurable()) {
        move_parser_.ParsePgn(pgn_move_);
        base_move_ = move_parser_.Get_BaseMove();
    }
}

std::optional<int32_t> ftimed::StartQTime() {
    return frame::TracedValue(Globals::TraceOn, Name().c_str(), "StartQTime", [&] {
        // Taken before NewQuestion, so a pause between two items uses up no move.
        if (pause_pending_) {
            pause_drill();
            return int32_t{0};
        }
        // Worked out from the totals instead of being counted up, so an item that was interrupted
        // by a pause is not numbered twice. With 3 right, 1 wrong and 2 skipped, the next item is
        // 7.
        item_number_ = right_count_ + wrong_count_ + skipped_count_ + 1;
        NewQuestion();
        if (configurable()) {
            if (paused_) return int32_t{0};
            table_.Let_ShowCaptured(true);
        }
        std::string expected = configurable() && move_notation_ != 1 ? base_move_ : pgn_move_;
        // This caption is more than display: is_correct compares against it for all kinds but
        // Configurable, so it must be set even though the label is hidden during the question.
        kANLabel.SetCaption(kernel::vb::LCase(expected));
        kANText.SetForeColor(0);
        kANText.SetText("");
        kANText.SetVisible(true);
        kANText.SetLocked(false);
        kANLabel.SetVisible(false);
        table_.ResetHighlight();
        table_.Let_BoardImage(before_image_);
        table_.Let_ShowCaptured(true);
        // Square gives a null pointer when it has no such square, and then nothing flashes.
        if (csquare* sq = table_.Square(from_square_)) sq->FlashSquare(kGreen);
        counts.kItem.SetCaption(std::to_string(item_number_));
        prompt(configurable() ? "" : "The from-square flashes for two seconds.");
        kANText.SetFocus();
        start_timer(kTimerQS, 2);
        return int32_t{0};
    });
}

std::optional<int32_t> ftimed::StartATime() {
    return frame::TracedValue(Globals::TraceOn, Name().c_str(), "StartATime", [&] {
        draw_board_after(move_index_);
        prompt(configurable() ? std::string()
                              : "The correct response is '" + kANLabel.Caption() +
                                    "' (without the quotes). The program checks lower-case "
                                    "only. Type your answer and press Enter.");
        kANText.SetFocus();
        // A development build of the configurable drill runs without the ten-second limit, so the
        // answer time waits for Enter.
        if (!(configurable() && drills::DevelopmentBuild())) start_timer(kTimerAS, 10);
        answer_seconds_ = 0;
        return int32_t{0};
    });
}

bool ftimed::is_correct() {
    // Without a checker every typed answer counts as wrong. Configurable hands over the move as
    // the game writes it and leaves the notation to the checker; the other kinds hand over the
    // lower-case label text.
    if (!answer_checker_) return false;
    std::string expected = configurable() ? pgn_move_ : kANLabel.Caption();
    return answer_checker_->IsCorrect(before_image_, after_image_, from_square_, to_square_,
                                      typed_answer_, expected);
}

// A right answer is never reviewed. With instant_review_ at 1 a skipped item (result 2) passes
// without review; at 2 it stops there as a wrong one does.
bool ftimed::do_review() const {
    if (!reviews()) return false;
    return (instant_review_ == 1 && last_result_ == 1) ||
           (instant_review_ == 2 && (last_result_ == 1 || last_result_ == 2));
}

// Counts and scores the item, then either leads on to the review or prepares the next item. The
// kinds without review clear the box here and wait a second on kTimerQD; the game in sequence ends
// after its last move.
std::optional<int32_t> ftimed::EndATime() {
    return frame::TracedValue(Globals::TraceOn, Name().c_str(), "EndATime", [&] {
        // Leaving phase 3 first means that an Enter arriving while events run below is dropped and
        // cannot hand in a second answer.
        xtime_.Let_XTime(4);
        kANText.SetLocked(true);
        // All three are reset so that only the label of the latest result stands out in bold.
        for (ui::Label* l : {&counts.kRightLabel, &counts.kWrongLabel, &counts.kSkippedLabel})
            l->SetFontBold(false);
        if (typed_answer_.empty()) {
            ++skipped_count_;
            last_result_ = 2;
            score_ = float(double(score_) + skipped_points_);
            streak_bonus_ = 0;
            counts.kSkippedLabel.SetFontBold(true);
            counts.kSkipped.SetCaption(std::to_string(skipped_count_));
        } else if (is_correct()) {
            ++right_count_;
            last_result_ = 0;
            float p = time_adjusted_points(float(right_points_));
            // The bonus is added before it grows, so it rewards earlier answers only. Two right
            // answers worth 100 each from zero give a score of 100 with a bonus of 10, then 210
            // with a bonus of 20.
            score_ = float(double(score_) + double(p) + double(streak_bonus_));
            streak_bonus_ = float(double(streak_bonus_) + double(p) / 10.0);
            counts.kRightLabel.SetFontBold(true);
            counts.kRight.SetCaption(std::to_string(right_count_));
        } else {
            ++wrong_count_;
            last_result_ = 1;
            score_ = float(double(score_) + wrong_points_);
            streak_bonus_ = 0;
            counts.kWrongLabel.SetFontBold(true);
            counts.kWrong.SetCaption(std::to_string(wrong_count_));
        }
        if (!let_events_run()) return int32_t{0};
        // A pause taken while events ran holds: the item is counted, no next one starts.
        if (paused_) return int32_t{0};
        // The typed text stays in the box here because StartRtime shows it in red beside the right
        // move; EndRtime clears it.
        if (reviews()) {
            prompt("");
            if (pause_pending_) {
                pause_drill();
                return int32_t{0};
            }
            return int32_t{1};
        }
        kANText.SetText("");
        prompt("");
        table_.ResetHighlight();
        if (item_order_ == 1) {
            table_.Let_ShowCaptured(false);
            table_.Let_BoardImage(std::string(64, ' '));
        }
        // In sequence a game of 40 moves goes on after item 39 and ends after item 40. Random
        // order has no last item and runs until it is paused.
        if ((item_number_ < game().Get_Moves() && item_order_ == 0) || item_order_ == 1) {
            if (pause_pending_)
                pause_drill();
            else
                start_timer(kTimerQD, 1);
        } else {
            pause_drill();
            prompt("Game complete.");
            kPauseButton.SetEnabled(false);
            kRunQuitButton_Click();
        }
        return int32_t{0};
    });
}

std::optional<int32_t> ftimed::StartRtime() {
    if (!reviews()) return std::nullopt;
    return frame::TracedValue(Globals::TraceOn, Name().c_str(), "StartRtime", [&] {
        xtime_.Let_XTime(5);
        // A waiting pause skips the review stop; the next StartQTime takes it.
        if (pause_pending_) return int32_t{1};
        if (!do_review()) return int32_t{1};
        // The timers stop and paused_ is set, so the review stays up with no time limit.
        stop_timers();
        show_counts(true);
        kANLabel.SetVisible(true);
        kANLabel.SetForeColor(kDarkGreen);
        kANText.SetForeColor(kRed);
        kRunQuitButton.SetEnabled(true);
        kPauseButton.SetCaption("Resume");
        prompt("Paused in Review. Click 'Resume' to continue.");
        paused_ = true;
        return int32_t{0};
    });
}

std::optional<int32_t> ftimed::EndRtime() {
    if (!reviews()) return std::nullopt;
    return frame::TracedValue(Globals::TraceOn, Name().c_str(), "EndRtime", [&] {
        xtime_.Let_XTime(6);
        if (!pause_pending_ && do_review()) {
            kANLabel.SetVisible(false);
            kANText.SetForeColor(0);
        }
        // In random order the next position has nothing to do with this one, so the board is
        // blanked: 64 spaces, one for each square.
        if (item_order_ == 1) {
            table_.Let_ShowCaptured(false);
            table_.Let_BoardImage(std::string(64, ' '));
        }
        kANLabel.SetForeColor(0);
        kANText.SetForeColor(0);
        kANText.SetText("");
        prompt("");
        table_.ResetHighlight();
        start_timer(kTimerQD, 1);
        return int32_t{0};
    });
}

} // namespace notequiz
