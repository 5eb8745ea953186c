/*
 * Edits the starting position settings of a FEN object in a modal form. The members mirror the
 * controls: m2k writes members to controls and k2m reads them back. Edit copies the FEN into the
 * members and shows the form, whose load handler runs m2k. The FEN object is written only by Done,
 * after k2m. When Edit ends cancelled, the getters answer with the values saved on opening instead
 * of the members.
 */
#include "controls/quillpad/dialogs/fnewgame.h"

#include "chess/cfen.h"
#include "common/blanks.h"
#include "common/cdebug.h"
#include "controls/quillpad/dialogs/dialogcommon.h"
#include "controls/table/bgenutil.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace quillpad {
namespace {

constexpr const char* kObject = "cfnewgame";

// Callers add 1 in 64 bits and clamp here, so a count of INT32_MAX stays at INT32_MAX instead of
// overflowing.
int32_t saturated(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The cast to unsigned char is required, since std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

fnewgame::fnewgame(common::cdebug* tracer) : ui::Form("fnewgame"), tracer_(tracer) {
    Form_Initialize();
    dialog::Window(*this, "New Game", false, 4635, 3360, true);

    kBoardSetupFrame.SetCaption("Initial Board Setup");
    kBoardSetupFrame.Move(120, 120, 2295, 855);
    kBoardSetup[0].SetCaption("Startup position");
    kBoardSetup[0].Move(120, 240, 1935, 255);
    kBoardSetup[1].SetCaption("Manual setup");
    kBoardSetup[1].Move(120, 480, 1935, 255);

    kColorToMoveFrame.SetCaption("Color to Move");
    kColorToMoveFrame.Move(120, 1080, 2295, 855);
    kColorToMove[1].SetCaption("White");
    kColorToMove[1].Move(120, 240, 1935, 255);
    kColorToMove[2].SetCaption("Black");
    kColorToMove[2].Move(120, 480, 1935, 255);

    kEPSquareFrame.SetCaption("En Passant Square");
    kEPSquareFrame.Move(120, 2040, 2295, 735);
    kEPSquare.SetStyle(ui::vbComboDropdownList);
    kEPSquare.Move(840, 240, 615, 315);

    kCastlingFrame.SetCaption("Castling");
    kCastlingFrame.Move(2520, 120, 1935, 1695);
    kWhiteCanOO.SetCaption("White Can O-O");
    kWhiteCanOO.Move(120, 240, 1575, 255);
    kWhiteCanOOO.SetCaption("White Can O-O-O");
    kWhiteCanOOO.Move(120, 600, 1575, 255);
    kBlackCanOO.SetCaption("Black Can O-O");
    kBlackCanOO.Move(120, 960, 1575, 255);
    kBlackCanOOO.SetCaption("Black Can O-O-O");
    kBlackCanOOO.Move(120, 1320, 1575, 255);

    for (ui::Label* label : {&kFirstMoveNumberLabel, &kFiftyMoveClockLabel}) {
        label->SetAlignment(ui::vbRightJustify);
        label->SetBackStyle(ui::vbTransparent);
        label->SetBorderStyle(ui::vbFixedSingle);
    }
    kFirstMoveNumberLabel.SetCaption("1st Move number");
    kFirstMoveNumberLabel.Move(2520, 2160, 1335, 255);
    kFirstMoveNumber.SetText("1");
    kFirstMoveNumber.SetMaxLength(3);
    kFirstMoveNumber.Move(3960, 2160, 495, 285);
    kFiftyMoveClockLabel.SetCaption("50-move clock");
    kFiftyMoveClockLabel.Move(2520, 2520, 1335, 255);
    kFiftyMoveClock.SetText("0");
    kFiftyMoveClock.SetMaxLength(3);
    kFiftyMoveClock.Move(3960, 2520, 495, 285);

    dialog::Button(kDoneButton, "Continue", 120, 2880, 1215, 375, true);
    dialog::Button(kCancelButton, "Cancel", 1440, 2880, 1215, 375, false, true);
    kCancelButton.SetVisible(false);
    int16_t tab = 0;
    // The list order is the tab order, with indexes counted up from 0.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &kBoardSetup[0], &kBoardSetup[1], &kColorToMove[1], &kColorToMove[2], &kEPSquare,
             &kWhiteCanOO, &kWhiteCanOOO, &kBlackCanOO, &kBlackCanOOO, &kFirstMoveNumber,
             &kFiftyMoveClock, &kDoneButton, &kCancelButton})
        c->SetTabIndex(tab++);

    // Esc reaches the hidden Cancel button, the one way to leave the dialog unchanged; in a
    // number box it puts the box's value back instead.
    SetKeyPreview(true);
    OnKeyDown = [this](int16_t& key, int16_t shift) {
        if (key != ui::vbKeyEscape || shift != 0) return;
        if (kFirstMoveNumber.HasFocus() || kFiftyMoveClock.HasFocus()) return;
        // Clears the key so that Esc is not handled a second time, then runs the button's handler
        // directly.
        key = 0;
        kCancelButton.OnClick.Fire(kCancelButton.Index());
    };
    OnLoad = [this] { Form_Load(); };
    kBoardSetup.ForEach(
        [this](ui::OptionButton& b) { b.OnClick = [this] { kBoardSetup_Click(); }; });
    kColorToMove.ForEach(
        [this](ui::OptionButton& b) { b.OnClick = [this] { kColorToMove_Click(); }; });
    kDoneButton.OnClick = [this] { kDoneButton_Click(); };
    kCancelButton.OnClick =
        dialog::SetAndHide(*this, tracer_, kObject, "kCancelButton_Click", cancelled_, true);
    kFirstMoveNumber.OnGotFocus = [this] { number_box_got_focus(kFirstMoveNumber); };
    kFiftyMoveClock.OnGotFocus = [this] { number_box_got_focus(kFiftyMoveClock); };
    // The member is read at each key press, so Esc restores the number last stored, not the one
    // the form opened with.
    kFirstMoveNumber.OnKeyPress = [this](int16_t& key) {
        number_box_key_press(kFirstMoveNumber, first_move_number_, key);
    };
    kFiftyMoveClock.OnKeyPress = [this](int16_t& key) {
        number_box_key_press(kFiftyMoveClock, fifty_move_clock_, key);
    };
    kFirstMoveNumber.OnLostFocus = [this] { kFirstMoveNumber_LostFocus(); };
    kFiftyMoveClock.OnLostFocus = [this] { kFiftyMoveClock_LostFocus(); };
}

// Sets the members to the normal starting position: White to move, all castling rights, no en
// passant square, move 1 and clock 0. It touches no control; m2k does that on load.
void fnewgame::Form_Initialize() {
    cancelled_ = true;
    board_setup_ = 0;
    color_to_move_ = 1;
    ep_square_.clear();
    castling_flags_ = "KQkq";
    white_oo_ = white_ooo_ = black_oo_ = black_ooo_ = true;
    first_move_number_ = 1;
    fifty_move_clock_ = 0;
}

// Reads the leading digits with at most one dot and rounds halves to the even number. "12.5.3" is
// cut to "12.5" and gives 12, "3.5" gives 4, and text with no leading number, such as "abc", gives
// 0.
int32_t fnewgame::NumberBoxValue(const std::string& text) {
    size_t n = 0;
    bool dot = false;
    while (n < text.size()) {
        char c = text[n];
        if (c == '.' && !dot) {
            dot = true;
        } else if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        ++n;
    }
    std::string number = text.substr(0, n);
    if (number.empty() || number == ".") return 0;
    double v = kernel::vb::RoundHalfEven(std::strtod(number.c_str(), nullptr));
    // Written as a negated comparison so that infinity, and NaN too, end up here; casting such a
    // value to int32_t would be undefined.
    if (!(v < 2147483647.0)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

// With the startup position everything but the setup choice and the buttons is locked, because its
// values are fixed. This follows board_setup_, so it has to run after each change of that member.
void fnewgame::do_enable() {
    common::Guarded(tracer_, kObject, "do_enable", [&] {
        const bool enabled = board_setup_ != 0;
        kColorToMoveFrame.SetEnabled(enabled);
        kColorToMove[1].SetEnabled(enabled);
        kColorToMove[2].SetEnabled(enabled);
        kEPSquareFrame.SetEnabled(enabled);
        kEPSquare.SetEnabled(enabled);
        kCastlingFrame.SetEnabled(enabled);
        kWhiteCanOO.SetEnabled(enabled);
        kWhiteCanOOO.SetEnabled(enabled);
        kBlackCanOO.SetEnabled(enabled);
        kBlackCanOOO.SetEnabled(enabled);
        kFirstMoveNumberLabel.SetEnabled(enabled);
        kFirstMoveNumber.SetEnabled(enabled);
        kFiftyMoveClockLabel.SetEnabled(enabled);
        kFiftyMoveClock.SetEnabled(enabled);
    });
}

void fnewgame::load_ep_list() {
    common::Guarded(tracer_, kObject, "load_ep_list", [&] {
        kEPSquare.Clear();
        kEPSquare.AddItem("--");
        // The square lies behind a pawn the opponent has just moved two steps: rank 6 when White
        // is to move, rank 3 when Black is. Entry 0 means none and entries 1 to 8 are files a to
        // h. Refilling resets the selection to none.
        const char rank = color_to_move_ == 1 ? '6' : '3';
        for (char file = 'a'; file <= 'h'; ++file)
            kEPSquare.AddItem(std::string{file, rank});
        kEPSquare.SetListIndex(0);
    });
}

void fnewgame::Edit(chess::cfen& fen, bool alwaysOnTop) {
    common::Guarded(
        tracer_, kObject, "Edit",
        [&] {
            fen_ = &fen;
            // Saved before anything is normalised, so a cancelled edit reports exactly what the
            // FEN held, even where the members below are adjusted.
            opening_ = {fen.Get_BoardSetup(),     fen.Get_ColorToMove(),   fen.Get_FullMoves(),
                        fen.Get_FiftyMoveClock(), fen.Get_CastlingFlags(), fen.Get_EPSquare()};
            // Each value selects an option by its index.
            board_setup_ = fen.Get_BoardSetup() == 0 ? 0 : 1;
            color_to_move_ = fen.Get_ColorToMove() == 2 ? 2 : 1;
            ep_square_ = fen.Get_EPSquare();
            Let_CastlingFlags(fen.Get_CastlingFlags());
            // The FEN object counts from 0 and the box from 1, so a count of 11 is shown as 12.
            // Done subtracts the 1 again.
            Let_FirstMoveNumber(saturated(int64_t{fen.Get_FullMoves()} + 1));
            Let_FiftyMoveClock(fen.Get_FiftyMoveClock());
            Load();
            table::BGenUtil::SetAlwaysOnTop(this, alwaysOnTop ? 1 : 0);
            Show(ui::vbModal);
            Unload();
        },
        alwaysOnTop);
    keep_opening_ = cancelled_ && fen_ != nullptr;
}

// Reads all controls, the number boxes included, so the result does not depend on their LostFocus
// handlers having run.
void fnewgame::k2m() {
    common::Guarded(tracer_, kObject, "k2m", [&] {
        board_setup_ = kBoardSetup[1].Value() ? 1 : 0;
        color_to_move_ = kColorToMove[2].Value() ? 2 : 1;
        // Entry 0 is "--" and a negative index means no selection; both give an empty square.
        const int32_t entry = kEPSquare.ListIndex();
        ep_square_ = entry <= 0 ? std::string() : kEPSquare.List(entry);
        white_oo_ = kWhiteCanOO.Value() != ui::vbUnchecked;
        white_ooo_ = kWhiteCanOOO.Value() != ui::vbUnchecked;
        black_oo_ = kBlackCanOO.Value() != ui::vbUnchecked;
        black_ooo_ = kBlackCanOOO.Value() != ui::vbUnchecked;
        set_castling_flags();
        // The limits the boxes apply when they lose the focus.
        Let_FirstMoveNumber(NumberBoxValue(kFirstMoveNumber.Text()));
        Let_FiftyMoveClock(NumberBoxValue(kFiftyMoveClock.Text()));
    });
}

void fnewgame::m2k() {
    common::Guarded(tracer_, kObject, "m2k", [&] {
        // The setup comes first because its click handler may reset the other members to the
        // starting values, which the lines below then display.
        kBoardSetup[board_setup_ == 0 ? 0 : 1].SetValue(true);
        kColorToMove[color_to_move_ == 2 ? 2 : 1].SetValue(true);
        // Needs color_to_move_ for the rank and drops the selection, so the square is looked up
        // only afterwards.
        load_ep_list();
        kEPSquare.SetListIndex(0);
        ep_square_ = common::TrimBlanks(ep_square_);
        if (!ep_square_.empty()) {
            for (int32_t i = 1; i <= 8; ++i) {
                // Ignores case, so "E6" finds "e6". A square on the wrong rank, such as "e3" with
                // White to move, matches nothing: the box stays at "--", and k2m later stores an
                // empty square.
                if (lower(kEPSquare.List(i)) == lower(ep_square_)) {
                    kEPSquare.SetListIndex(i);
                    break;
                }
            }
        }
        kWhiteCanOO.SetValue(white_oo_ ? ui::vbChecked : ui::vbUnchecked);
        kWhiteCanOOO.SetValue(white_ooo_ ? ui::vbChecked : ui::vbUnchecked);
        kBlackCanOO.SetValue(black_oo_ ? ui::vbChecked : ui::vbUnchecked);
        kBlackCanOOO.SetValue(black_ooo_ ? ui::vbChecked : ui::vbUnchecked);
        kFirstMoveNumber.SetText(std::to_string(first_move_number_));
        kFiftyMoveClock.SetText(std::to_string(fifty_move_clock_));
    });
}

// keep_opening_ is settled at the end of Edit, so the getters are meant to be read after it
// returns.
int32_t fnewgame::Get_BoardSetup() {
    return keep_opening_ ? opening_.board_setup : board_setup_;
}

int32_t fnewgame::Get_ColorToMove() {
    return keep_opening_ ? opening_.color_to_move : color_to_move_;
}

std::string fnewgame::Get_CastlingFlags() {
    if (keep_opening_) return opening_.castling_flags;
    set_castling_flags();
    return castling_flags_;
}

// Only the presence of each letter counts, and the text is rebuilt in a fixed order: "qK" becomes
// "Kq". Text with none of the four letters becomes "-".
void fnewgame::Let_CastlingFlags(const std::string& flags) {
    common::Guarded(
        tracer_, kObject, "Let_CastlingFlags",
        [&] {
            castling_flags_ = flags;
            white_oo_ = flags.find('K') != std::string::npos;
            white_ooo_ = flags.find('Q') != std::string::npos;
            black_oo_ = flags.find('k') != std::string::npos;
            black_ooo_ = flags.find('q') != std::string::npos;
            set_castling_flags();
        },
        flags);
}

// Keeps castling_flags_ in step with the four booleans and must run after they change. It never
// leaves the text empty, since FEN writes "-" for no castling rights.
void fnewgame::set_castling_flags() {
    std::string flags;
    if (white_oo_) flags += 'K';
    if (white_ooo_) flags += 'Q';
    if (black_oo_) flags += 'k';
    if (black_ooo_) flags += 'q';
    castling_flags_ = flags.empty() ? "-" : flags;
}

std::string fnewgame::Get_EPSquare() {
    return keep_opening_ ? opening_.ep_square : ep_square_;
}

int32_t fnewgame::Get_FirstMoveNumber() {
    // The same shift and clamp as in Edit, applied to the saved count.
    return keep_opening_ ? saturated(int64_t{opening_.full_moves} + 1) : first_move_number_;
}

void fnewgame::Let_FirstMoveNumber(int32_t v) {
    first_move_number_ = v < 1 ? 1 : v;
}

int32_t fnewgame::Get_FiftyMoveClock() {
    return keep_opening_ ? opening_.fifty_move_clock : fifty_move_clock_;
}

void fnewgame::Let_FiftyMoveClock(int32_t v) {
    fifty_move_clock_ = v < 0 ? 0 : v;
}

void fnewgame::Form_Load() {
    common::Guarded(tracer_, kObject, "Form_Load", [&] {
        SetDesignSize(4635, 3360);
        table::BGenUtil::CenterForm(*this);
        kFiftyMoveClockLabel.SetBorderStyle(0);
        kFirstMoveNumberLabel.SetBorderStyle(0);
        // Comes last, filling the controls from the members that Edit has set.
        m2k();
    });
}

void fnewgame::kBoardSetup_Click() {
    common::Guarded(tracer_, kObject, "kBoardSetup_Click", [&] {
        board_setup_ = kBoardSetup[0].Value() ? 0 : 1;
        // Going back to the startup position discards the manual settings. Choosing the manual
        // setup resets nothing, so editing goes on from the values shown.
        if (board_setup_ == 0) {
            color_to_move_ = 1;
            ep_square_.clear();
            white_oo_ = white_ooo_ = black_oo_ = black_ooo_ = true;
            set_castling_flags();
            first_move_number_ = 1;
            fifty_move_clock_ = 0;
            m2k();
        }
        do_enable();
    });
}

void fnewgame::kColorToMove_Click() {
    common::Guarded(tracer_, kObject, "kColorToMove_Click", [&] {
        color_to_move_ = kColorToMove[2].Value() ? 2 : 1;
        // The two colors use different ranks, so a chosen square is lost: after "e6", switching to
        // Black lists a3 to h3 with "--" selected.
        load_ep_list();
    });
}

void fnewgame::kDoneButton_Click() {
    common::Guarded(tracer_, kObject, "kDoneButton_Click", [&] {
        // Must come first, as it applies the limits and rebuilds castling_flags_ before the
        // members are copied out.
        k2m();
        if (fen_) {
            fen_->Let_BoardSetup(board_setup_);
            fen_->Let_ColorToMove(color_to_move_);
            fen_->Let_EPSquare(ep_square_);
            fen_->Let_CastlingFlags(castling_flags_);
            // k2m has made the number at least 1, so the count is never negative; 12 in the box is
            // stored as 11.
            fen_->Let_FullMoves(first_move_number_ - 1);
            fen_->Let_FiftyMoveClock(fifty_move_clock_);
        }
        cancelled_ = false;
        Hide();
    });
}

void fnewgame::number_box_got_focus(ui::TextBox& box) {
    common::Guarded(tracer_, kObject, box.Name() + "_GotFocus", [&] {
        // Selects the whole text, so typing replaces the old number.
        box.SetSelStart(0);
        box.SetSelLength(static_cast<int32_t>(box.Text().size()));
    });
}

void fnewgame::number_box_key_press(ui::TextBox& box, int32_t member, int16_t& keyAscii) {
    common::Guarded(tracer_, kObject, box.Name() + "_KeyPress", [&] {
        // Digits, backspace (8) and the dot pass. Other keys are dropped by zeroing the code, and
        // Esc (27) first puts the stored number back.
        if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == '.') return;
        if (keyAscii == 27) box.SetText(std::to_string(member));
        keyAscii = 0;
    });
}

void fnewgame::kFirstMoveNumber_LostFocus() {
    common::Guarded(tracer_, kObject, "kFirstMoveNumber_LostFocus", [&] {
        first_move_number_ = NumberBoxValue(kFirstMoveNumber.Text());
        // The text is rewritten only when the number is too low. An entry of "2.5" therefore stays
        // visible while the member holds 2.
        if (first_move_number_ < 1) {
            first_move_number_ = 1;
            kFirstMoveNumber.SetText("1");
        }
    });
}

void fnewgame::kFiftyMoveClock_LostFocus() {
    common::Guarded(tracer_, kObject, "kFiftyMoveClock_LostFocus", [&] {
        fifty_move_clock_ = NumberBoxValue(kFiftyMoveClock.Text());
        // Also catches an empty box and text without a number, which read as 0, so that the box
        // shows "0".
        if (fifty_move_clock_ < 1) {
            fifty_move_clock_ = 0;
            kFiftyMoveClock.SetText("0");
        }
    });
}

} // namespace quillpad
