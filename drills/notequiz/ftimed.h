// The timed notation drills: "Timers and Scores" (gnb3, game order), "Random Move Order"
// (gnb4), "Instant Review" (gnb5) and the configurable drills (gngx). Each item is one
// move of the drill game: the position before it with its from-square flashing for two
// seconds, then the position after it, and up to ten seconds to type the move.
#pragma once

#include "drills/framework/fgncf.h"
#include "drills/notequiz/canswer.h"
#include "drills/notequiz/countlabels.h"
#include "drills/notequiz/cpgnparse.h"
#include "drills/notequiz/notationwindow.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/picturebox.h"

#include <memory>

namespace notequiz {

// Scores steps through the game with its own counter and wraps round to the first move; the other
// kinds ask the game source for the next or a random move. Review and Configurable are the two
// that have a review phase.
enum class TimedKind { Scores, Random, Review, Configurable };

class ftimed : public NotationWindow {
public:
    explicit ftimed(TimedKind kind);

    void ConfigureDrill() override;
    void ConfigureDrill(bool starting) override;
    void QuitNow() override {}
    // A phase hook that returns 1 has neither started a timer nor paused the drill. The two review
    // hooks give nullopt for the kinds that do not review.
    std::optional<int32_t> StartQTime() override;
    std::optional<int32_t> StartATime() override;
    std::optional<int32_t> EndATime() override;
    std::optional<int32_t> StartRtime() override;
    std::optional<int32_t> EndRtime() override;

    // The points of a right answer after answer_seconds.
    float time_adjusted_points(float points) const;
    TimedKind Kind() const { return kind_; }
    bool Paused() const { return paused_; }
    // A pause that has been asked for but not yet taken. StartQTime takes it before it draws a new
    // item, and EndATime after the answer has been counted.
    bool PausePending() const { return pause_pending_; }
    float Score() const { return score_; }
    // Added to the next right answer and raised by a tenth of each right answer's points; a wrong
    // or skipped item sets it back to 0.
    float StreakBonus() const { return streak_bonus_; }
    int32_t AnswerSeconds() const { return answer_seconds_; }
    const std::string& PGNMove() const { return pgn_move_; }
    const std::string& FromSquare() const { return from_square_; }
    int32_t RightPoints() const { return right_points_; }
    drills::fgncf& ConfigForm() { return config_form_; }

    ui::Timer kTimerAnswer{*this, "kTimerAnswer"};
    ui::Timer kTimerQD{*this, "kTimerQD"};
    ui::Timer kTimerAS{*this, "kTimerAS"};
    ui::Timer kTimerQS{*this, "kTimerQS"};
    ui::PictureBox kProgress{*this, "kProgress"};
    ui::Frame kRunFrame{*this, "kRunFrame"};
    // kRunFrame must stay declared above this and its buttons: members are built in declaration
    // order, and these take the frame as their parent.
    CountLabels counts{kRunFrame};
    ui::CommandButton kPauseButton{kRunFrame, "kPauseButton"};
    ui::CommandButton kRunQuitButton{kRunFrame, "kRunQuitButton"};
    ui::Frame kCfgFrame{*this, "kCfgFrame"};
    ui::CommandButton kConfigButton{kCfgFrame, "kConfigButton"};
    ui::CommandButton kScoresButton{kCfgFrame, "kScoresButton"};
    ui::CommandButton kAdvanceButton{kCfgFrame, "kAdvanceButton"};
    ui::CommandButton kCfgQuitButton{kCfgFrame, "kCfgQuitButton"};

private:
    bool configurable() const { return kind_ == TimedKind::Configurable; }
    bool reviews() const { return kind_ == TimedKind::Review || configurable(); }
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void Form_KeyPress(int16_t& key);
    void kANText_KeyPress(int16_t& key);
    void kAdvanceButton_Click();
    void kPauseButton_Click();
    void kRunQuitButton_Click();
    void kCfgQuitButton_Click();
    void apply_settings();
    void declare_ready();
    void NewQuestion();
    bool is_correct();
    bool do_review() const;
    void load_first_game();
    void load_failed();
    void show_counts(bool visible);
    void show_results();
    void pause_drill();
    void resume_drill();
    void stop_timers();
    void start_timer(ui::Timer& timer, int32_t seconds);
    void tick(ui::Timer& timer, int32_t phase);
    void clear_board();

    TimedKind kind_;
    drills::fgncf config_form_;
    std::unique_ptr<canswer> answer_checker_;
    cpgnparse move_parser_;
    // Move indexes count from 1; the Configurable kind reads an index of 0 as the end of the
    // loaded moves.
    int32_t move_index_ = 0, game_position_ = 0, game_moves_ = 0;
    std::string before_image_, after_image_, from_square_, to_square_, pgn_move_, base_move_;
    std::string typed_answer_;
    // last_result_ is 0 for right, 1 for wrong and 2 for skipped; do_review depends on these
    // values.
    int32_t answer_seconds_ = 0, last_result_ = 0, item_number_ = 0;
    float score_ = 0, streak_bonus_ = 0;
    int32_t right_count_ = 0, wrong_count_ = 0, skipped_count_ = 0;
    bool pause_pending_ = false, paused_ = false, began_ = false;
    // item_order_ 0 takes the moves in sequence and 1 at random. instant_review_ 1 reviews wrong
    // answers, 2 wrong and skipped ones.
    int32_t orientation_ = 1, move_notation_ = 1, instant_review_ = 0, item_order_ = 0;
    bool show_labels_ = true, record_score_ = false;
    // Penalties are held as negative numbers because EndATime adds them to the score.
    int32_t right_points_ = 100, wrong_points_ = -100, skipped_points_ = -50;
};

} // namespace notequiz
