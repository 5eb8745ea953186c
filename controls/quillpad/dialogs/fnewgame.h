// The "New Game" dialog: how a game line starts (the starting position or a position set up
// by hand) and, for a set-up position, the side to move, castling rights, en passant
// square, first move number and fifty-move clock. It edits one FEN codec record.
//
// Continue reads the boxes with the limits the boxes apply when they lose the focus (first
// move at least 1, clock at least 0) and writes the record. Cancel writes nothing, and the
// getters then answer the record's values as they were at opening, so a caller that copies
// the getters back leaves the record untouched.
#pragma once

#include "chess/inewgamedialog.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/textbox.h"

#include <cstdint>
#include <string>

namespace common {
class cdebug;
}

namespace quillpad {

class fnewgame : public ui::Form, public chess::inewgamedialog {
public:
    // tracer: the control's trace writer (nullptr: the process-wide one).
    explicit fnewgame(common::cdebug* tracer = nullptr);

    bool Get_Cancelled() const { return cancelled_; }
    void do_enable();
    void load_ep_list();
    void Edit(chess::cfen& fen, bool alwaysOnTop) override;
    void k2m();
    void m2k();
    int32_t Get_BoardSetup() override;
    void Let_BoardSetup(int32_t v) { board_setup_ = v; }
    int32_t Get_ColorToMove() override;
    void Let_ColorToMove(int32_t v) { color_to_move_ = v; }
    std::string Get_CastlingFlags() override;
    void Let_CastlingFlags(const std::string& flags);
    void set_castling_flags();
    std::string Get_EPSquare() override;
    void Let_EPSquare(const std::string& v) { ep_square_ = v; }
    int32_t Get_FirstMoveNumber() override;
    // A value below 1 is stored as 1.
    void Let_FirstMoveNumber(int32_t v);
    int32_t Get_FiftyMoveClock() override;
    // A value below 0 is stored as 0.
    void Let_FiftyMoveClock(int32_t v);
    std::string Get_Module() const { return "cfnewgame"; }

    // The reading of a number box: the leading digits with at most one full stop, rounded
    // half to even; 0 when there are none; kept within the 32-bit range.
    static int32_t NumberBoxValue(const std::string& text);

    ui::Frame kBoardSetupFrame{*this, "kBoardSetupFrame"};
    ui::ControlArray<ui::OptionButton> kBoardSetup{kBoardSetupFrame, "kBoardSetup", {0, 1}};
    ui::Frame kColorToMoveFrame{*this, "kColorToMoveFrame"};
    ui::ControlArray<ui::OptionButton> kColorToMove{kColorToMoveFrame, "kColorToMove", {1, 2}};
    ui::Frame kEPSquareFrame{*this, "kEPSquareFrame"};
    ui::ComboBox kEPSquare{kEPSquareFrame, "kEPSquare"};
    ui::Frame kCastlingFrame{*this, "kCastlingFrame"};
    ui::CheckBox kWhiteCanOO{kCastlingFrame, "kWhiteCanOO"};
    ui::CheckBox kWhiteCanOOO{kCastlingFrame, "kWhiteCanOOO"};
    ui::CheckBox kBlackCanOO{kCastlingFrame, "kBlackCanOO"};
    ui::CheckBox kBlackCanOOO{kCastlingFrame, "kBlackCanOOO"};
    ui::Label kFirstMoveNumberLabel{*this, "kFirstMoveNumberLabel"};
    ui::TextBox kFirstMoveNumber{*this, "kFirstMoveNumber"};
    ui::Label kFiftyMoveClockLabel{*this, "kFiftyMoveClockLabel"};
    ui::TextBox kFiftyMoveClock{*this, "kFiftyMoveClock"};
    ui::CommandButton kDoneButton{*this, "kDoneButton"};
    ui::CommandButton kCancelButton{*this, "kCancelButton"};

private:
    struct Opening {
        int32_t board_setup = 0, color_to_move = 0, full_moves = 0, fifty_move_clock = 0;
        std::string castling_flags, ep_square;
    };

    void Form_Initialize();
    void Form_Load();
    void kBoardSetup_Click();
    void kColorToMove_Click();
    void kDoneButton_Click();
    void number_box_got_focus(ui::TextBox& box);
    void number_box_key_press(ui::TextBox& box, int32_t member, int16_t& keyAscii);
    void kFirstMoveNumber_LostFocus();
    void kFiftyMoveClock_LostFocus();

    common::cdebug* tracer_;
    chess::cfen* fen_ = nullptr;
    Opening opening_;
    bool cancelled_ = true;
    // Cancel (or a close without Continue): the getters answer the opening values.
    bool keep_opening_ = false;
    int32_t board_setup_ = 0;
    int32_t color_to_move_ = 1;
    std::string ep_square_;
    std::string castling_flags_;
    bool white_oo_ = true, white_ooo_ = true, black_oo_ = true, black_ooo_ = true;
    int32_t first_move_number_ = 1;
    int32_t fifty_move_clock_ = 0;
};

} // namespace quillpad
