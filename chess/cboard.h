// The position of one game line: the man on each of the 64 squares, the square objects, one
// man object of each kind and the position object. The only store of a line's men.
//
// The square objects are made when first asked for. While a game loads, the boards of lines
// that show nothing keep them in turn, a few boards at a time (KeepSquaresInTurn): a board
// that lets go of them keeps what they held besides its men, and makes them again as they
// stood when asked.
//
// A board bound to a line (Setup, InitControls) repaints the square labels of the board
// table, but only while its line is the game's current line and no PGN text is loading.
// Scratch boards are never bound. Trial positions are set inside a TrialPosition scope and
// are never shown.
#pragma once

#include "chess/boardarray.h"
#include "chess/bstatic.h"
#include "chess/menfacts.h"
#include "chess/menrules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace common {
class cdebug;
}

namespace chess {

class csquare;
class FontCaptions;
class ichessfont;
class ichessman;
class cmanbase;
class cposition;
class igame;
class igameline;
class itblboard;

enum enumAbstractionType : int32_t {
    atCyber = 0,
    atVisual = 1,
};

class CBoard {
public:
    // tracer: the control's trace writer; nullptr uses the chess model's (ChessTracer).
    explicit CBoard(common::cdebug* tracer = nullptr);
    ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // While one of these lives, men set on the board repaint nothing: trial moves and their
    // undoing are never shown. Scopes nest.
    class TrialPosition {
    public:
        explicit TrialPosition(CBoard& board) : board_(board) { ++board_.trial_depth_; }
        ~TrialPosition() { --board_.trial_depth_; }
        TrialPosition(const TrialPosition&) = delete;
        TrialPosition& operator=(const TrialPosition&) = delete;

    private:
        CBoard& board_;
    };

    // The shared man objects, made when first asked for (nullptr after FreeObjects).
    ichessman* Get_King();
    ichessman* Get_Queen();
    ichessman* Get_Rook();
    ichessman* Get_Bishop();
    ichessman* Get_Knight();
    ichessman* Get_Pawn();

    bool Get_FastLoad() const { return fast_load_; }
    void Let_FastLoad(bool value);
    bool Get_Changed();
    void SayChanged();
    igameline* Get_Gameline();

    // Position checks.
    // The text of a position state code; "(Unknown)" outside 0..12.
    std::string WhyInvalid(int32_t ePositionState);
    // The position object's verdict, the line's first-move colour to move.
    int32_t Get_PositionState();
    // ksSafe at once under FastLoad; else the position object's king status. The men stand
    // as before when it returns.
    int32_t Get_KingStatus(int32_t eKingColor, int32_t eMoverColor,
                           const std::string& epSquare = "");
    // The same when the caller knows already whether the king is attacked.
    int32_t Get_KingStatus(int32_t eKingColor, int32_t eMoverColor, const std::string& epSquare,
                           bool check);
    // The SAN qualifier: file letter, else rank digit, else the whole from-square.
    std::string MoveQualifier(const std::string& szMoveFrom, const std::string& szMoveTo,
                              const std::string& szOtherMovers);
    // The squares' names of the other men of the kind on from that may move to to, as
    // MoveQualifier takes them; in fast-load mode every king counts as safe.
    std::string OtherMovers(int32_t from, int32_t to) const;

    // Releases the position object, the squares and the man objects; drops the line.
    void FreeObjects();
    // Binds the board and its squares to the line and the line's game.
    void Setup(igameline* line);
    void HighlightMoveSquares(const std::string& from, const std::string& to);
    void ResetHighlight();
    bool Get_Locked();
    void Let_Locked(bool value);
    int32_t Get_AbstractionType();
    void Let_AbstractionType(int32_t value);
    // The men of one colour (1, 2) missing from the standard set, in "KQRRBBNNPPPPPPPP" order.
    std::string Get_CapturedManString(int32_t color);
    // Binds the squares to the labels of the game's board table.
    void InitControls();
    // Whether every square has stood empty since the board was recycled.
    bool EmptySinceRecycled() const { return emptied_at_ == facts_.Version(); }
    // InitControls for a game without tables, untraced: there is nothing to bind.
    void BindNoControls() { controls_bound_ = true; }

    // Men by square; an empty square and a number or name off the board read as the empty
    // text, and setting a man there changes nothing. A man text is trimmed; its first
    // character is taken, a blank for an empty text.
    std::string Get_Piece(const BStatic::SquareValue& square);
    std::string Get_IXMan(int32_t square);
    void Let_IXMan(int32_t square, const std::string& man);
    // A man by its code (32 for none), as Let_IXMan puts its text.
    void Let_IXCode(int32_t square, int32_t code);
    // Let_IXCode(square, blank) then SayChanged, untraced, with whether the labels follow
    // known already (show): for a square bound to its label.
    void EmptySquare(int32_t square, bool show);
    // Two men by their codes, first then second, as two Let_IXCode calls put them.
    void Let_IXCodes(int32_t first, int32_t firstCode, int32_t second, int32_t secondCode);
    // Let_IXCodes untraced, with whether the squares show known already.
    void put_codes(int32_t first, int32_t firstCode, int32_t second, int32_t secondCode, bool show);
    // Let_IXCodes(to, man on from, from, blank): the man on from moved to to, in one step
    // while nothing is shown, traced or made of the squares. hidden: the caller knows nothing
    // shows (the board's game loads), so that is not asked again.
    void MoveMan(int32_t from, int32_t to, bool hidden = false);
    std::string Get_ANMan(const std::string& square);
    void Let_ANMan(const std::string& square, const std::string& man);
    // 1 White, 2 Black, 0 empty or off the board.
    int32_t Get_ANManColor(const std::string& square);
    int32_t Get_IXManColor(int32_t square);
    void ChessFontChanged();
    // The back colour of a square by its name: grey for a1, white for a2 and h1.
    int32_t norm_square_color(const std::string& square);

    // A copy of the man codes, elements 1..64.
    BoardArray Get_BoardArray();
    // The man codes themselves, element 0 unused (no copy, untraced).
    const std::array<int32_t, 65>& ManCodes() const { return men_; }
    // What has been found out about the men as they stand.
    MenFacts& Facts() { return facts_; }
    const MenFacts& Facts() const { return facts_; }
    // The first square holding the side's king (1 White, else Black), 0 for none; single
    // tells whether it is the side's only king.
    int32_t KingSquare(int32_t color, bool& single) const {
        const uint64_t kings = Holding(menrules::KingCode(color));
        single = kings && !(kings & (kings - 1));
        return kings ? std::countr_zero(kings) + 1 : 0;
    }
    // menrules::MenOf the men as they stand.
    uint64_t MenOf(int32_t color) const {
        if (bits_at_ != facts_.Version()) take_bits();
        // Codes of no man may stand among a colour's.
        if ((color != 1 && color != 2) || bits_[0]) return menrules::MenOf(men_, color);
        const size_t first = color == 1 ? 1 : 7;
        return bits_[first] | bits_[first + 1] | bits_[first + 2] | bits_[first + 3] |
               bits_[first + 4] | bits_[first + 5];
    }
    // What the side of color (1 or 2) may attack with as the men stand.
    menrules::Attackers AttackersOf(int32_t color) const;
    // The squares holding code as the men stand, bit n - 1 for square n.
    uint64_t Holding(int32_t code) const {
        const int32_t slot = menrules::Slot(code);
        if (slot == 0) return menrules::Holding(men_, code);
        if (bits_at_ != facts_.Version()) take_bits();
        return bits_[slot];
    }
    // Get_KingStatus's quiet answer for the side's only king, known not to be attacked, on ks:
    // ksSafe, or -1 when only the search can tell.
    // Inline where found moves are played (cgamemove_found.h), its only callers.
    inline int32_t QuietKingStatusAt(int32_t kingColor, int32_t moverColor, int32_t ks);
    // Whether QuietKingStatusAt may answer here.
    inline bool QuietStatusOpen() const;
    void Let_BoardArray(std::span<const int32_t> manArray);
    // For a complete stored array, untraced, on a board that shows nothing and whose squares
    // are not made and keep no man objects: nothing where the board holds those entries
    // already (element 0 too),
    // else Let_BoardArray of them, the entries read where they are stored and none made for
    // it. False (nothing done) on any other board or array.
    bool ShowStoredMen(const BoardStore& men);
    // Let_BoardArray (a complete array), the squares of each man taken from a board whose men
    // differ from these on a few squares (the position a move before or after), where that
    // board knows them and this one does not: changed there, not sorted afresh.
    void Let_BoardArrayNear(std::span<const int32_t> manArray, const CBoard& near);
    // The 64-character image; cached until a man changes.
    std::string Get_BoardImage();
    std::string BoardImage() { return Get_BoardImage(); }
    void Let_BoardImage(const std::string& image);
    void ClearBoard();
    // The 32 men of the start position; ranks 3 to 6 are not touched.
    void SetStartingPosition();

    std::string Get_Module() const { return "CBoard"; }
    // The board as a new one of the same tracer, set up for line (Setup) when one is given;
    // false (nothing changed) once its squares have been released.
    // game: the line's game, when the caller holds it; a board that is the game's already
    // keeps its link to it.
    bool Recycle(igameline* line = nullptr, igame* game = nullptr);
    // Square objects (nullptr off the board and after FreeObjects).
    csquare* Get_IXSquare(int32_t square);
    // The same, untraced.
    csquare* SquareAt(int32_t square) const;
    csquare* Get_ANSquare(const std::string& square);
    // False once FreeObjects has released the squares and the man objects (none are made
    // for the question).
    bool HasSquares() const { return !freed_; }
    // Whether the square objects stand made now.
    bool SquaresMade() const { return square_block_ != nullptr; }
    // For a board whose line has just played a move while its game loads: this one keeps
    // its squares, and of the boards that called this before, the eighth latest lets go of
    // its own, unless they show or light something or the board traces.
    void KeepSquaresInTurn() {
        if (t_first_keeper != this) keep_squares_in_turn();
    }
    // For a board no line owns (a loader's scratch board), between two positions it is set
    // to: its squares let go, unless they show or light something or the board traces, so
    // that the next positions change its men alone.
    void RestSquares() {
        if (square_block_ && !gameline_) rest();
    }

    common::cdebug& Tracer() const { return *tracer_; }
    std::shared_ptr<igame> Get_Game() const { return game_.lock(); }
    bool Get_ControlsBound() const { return controls_bound_; }
    // The untraced updates so far that set all 64 squares with their labels following.
    uint64_t WholePaints() const { return whole_paints_; }
    // The calls of Let_BoardArray so far, whether or not they changed a man.
    uint64_t ArraySets() const { return array_sets_; }
    // While the labels are held (untraced) the board paints none: its men and its squares'
    // highlight flags change alone, and the paints it leaves out are owed. PaintOwedLabels,
    // after ReleaseLabels, paints the owed labels that no paint of all of them has painted
    // since, as the board and its flags then stand.
    void HoldLabels();
    void ReleaseLabels();
    void PaintOwedLabels();
    // After ReleaseLabels: what the hold left owed stays owed, to be painted as the board
    // then stood, before its squares go (Recycle, FreeObjects, rest) or when PayKeptLabels
    // is called, unless DropKeptLabels says a later paint covers it.
    void KeepOwedLabels() { labels_kept_ = men_owed_ || lights_owed_; }
    void PayKeptLabels();
    void DropKeptLabels() {
        if (std::exchange(labels_kept_, false)) men_owed_ = lights_owed_ = false;
    }
    // Holds the labels of a board (none: nothing) for the length of a scope, however it ends.
    class LabelHold {
    public:
        explicit LabelHold(CBoard* board) : board_(board) {
            if (board_) board_->HoldLabels();
        }
        ~LabelHold() {
            if (board_) board_->ReleaseLabels();
        }
        LabelHold(const LabelHold&) = delete;
        LabelHold& operator=(const LabelHold&) = delete;

    private:
        CBoard* board_;
    };

private:
    // The board that kept its squares last (KeepSquaresInTurn), nullptr for none.
    inline static thread_local CBoard* t_first_keeper = nullptr;
    void keep_squares_in_turn();
    void stop_keeping();
    // Makes the squares as they stood (new ones hold the board's men).
    void wake();
    void wake_if_traced();
    // Lets go of the squares when they show and light nothing; false when they stay.
    bool rest();
    // A man code about to replace men_[square] while the squares are not made: the man
    // object a square kept goes when the man's letter changes, as the square's own would.
    void take_resting(int32_t square, int32_t code);
    bool may_show();
    void set_man(int32_t square, const std::string& man, bool show);
    void set_code(int32_t square, int32_t code, bool show);
    void update_square(csquare& sq, int32_t code, bool show, bool traced);
    // set_code's change of the men themselves.
    void take_code(int32_t square, int32_t code);
    void bind_hidden(itblboard& tb);
    // bind_hidden's pass over the squares while none is made: each label taken and given its
    // square's colour, the square emptied. Returns the first square left to the general steps
    // (65 for none): the squares are made where a label stands at another index.
    int32_t bind_resting_squares(itblboard& tb);
    // The same pass where the labels are known at rest, bound at their own indexes and
    // colours: each square's bit of the labels set, the square emptied.
    int32_t empty_resting_squares();
    // The squares not made, each bound to its label and none lit, repaint their labels'
    // colours (counted as a pass); false when they are to be made for it.
    bool resting_lights_out();
    // The board table of the board's game now, nullptr for none.
    itblboard* table_board() const;
    void put_out_squares();
    // Every square's highlight repainted (traced: as a traced board repaints it).
    void repaint_highlights(bool traced);
    // UpdateMan(code, true, &captions) of a square that shows its man, made in place.
    void paint_man(csquare& square, int32_t code, FontCaptions& captions);
    // The three ways of Let_BoardArray for the squares 1..last: traced, every square by its
    // UpdateMan; untraced with the labels following, every square that paints its label, the
    // chess font asked once per man; else the squares whose man changes, by their codes.
    void set_every_square(const int32_t* codes, int32_t last, bool show);
    void paint_squares(const int32_t* codes, int32_t last);
    void set_changed_squares(const int32_t* codes, int32_t last);
    // Whether the square's label is painted when the labels follow (show).
    bool shows(int32_t square, bool show) const;
    // The square's UpdateMan; untraced, a man whose label is not painted only changes the
    // square's code, and the captions painted are kept for the update's other squares.
    void update_man(csquare& square, int32_t code, bool show, bool traced,
                    std::unique_ptr<FontCaptions>& captions);
    // The man objects made so far cleared as new ones.
    void make_men();
    void empty_men() {
        const int32_t empty = BStatic::EmptySquareCode;
        std::fill(men_.begin() + 1, men_.end(), empty);
    }
    int32_t king_status(int32_t eKingColor, int32_t eMoverColor, const std::string& epSquare,
                        const bool* check);
    // Whether the square and its man object both stand empty.
    bool holds_empty(int32_t square) const;
    void men_changed() {
        changed_ = true;
        facts_.MenChanged();
    }
    // Each square takes the man of its character in image (a blank past its end).
    void put_men(const std::string& image);
    // The game while it lives, nullptr after.
    igame* live_game() const { return game_.expired() ? nullptr : game_ptr_; }
    void let_game(const std::shared_ptr<igame>& game) {
        game_ = game;
        game_ptr_ = game.get();
    }

    igameline* gameline_ = nullptr;
    std::unique_ptr<csquare[]> square_block_; // the 64 squares, made at once; none until made
                                              // and after FreeObjects
    // A square by its number 1..64, nullptr while the squares are not made.
    csquare* square_at(int32_t square) const;
    ichessfont* font_ = nullptr; // the chess font Setup gave the squares
    // What squares let go of kept: those holding a man object (bit n - 1 for square n) and
    // the last move each judged.
    uint64_t resting_men_ = 0;
    // The squares bound to the labels of bound_tb_, the board table they were bound to.
    uint64_t resting_labels_ = 0;
    itblboard* bound_tb_ = nullptr;
    struct RestingMove {
        int32_t square;
        int32_t move_type;
        std::string short_move;
    };
    std::unique_ptr<std::vector<RestingMove>> resting_moves_;
    std::array<int32_t, 65> men_{};
    uint64_t whole_paints_ = 0;
    uint64_t array_sets_ = 0;
    uint64_t light_passes_ = 0; // highlight repaints of all squares
    // The label hold, what it left out, and the repaints counted when it ended.
    bool labels_held_ = false;
    bool men_owed_ = false;
    bool lights_owed_ = false;
    bool labels_kept_ = false; // KeepOwedLabels
    // The flags and small numbers together: a game holds a board for each line.
    bool fast_load_ = false;
    bool freed_ = false; // FreeObjects released the squares
    bool changed_ = true;
    bool locked_ = false;
    bool controls_bound_ = false;
    bool keeping_ = false; // among the boards that keep their squares in turn
    int32_t abstraction_type_ = atCyber;
    int trial_depth_ = 0;
    uint64_t paints_at_release_ = 0;
    uint64_t lights_at_release_ = 0;
    std::string image_cache_;
    MenFacts facts_;
    // The facts' version when Recycle emptied the men.
    uint64_t emptied_at_ = UINT64_MAX;
    // The squares of each man code by its slot (menrules::Slot), known while bits_at_ equals
    // the facts' version.
    mutable std::array<uint64_t, 14> bits_{};
    mutable uint64_t bits_at_ = 0;
    void take_bits() const;
    // The code on square changes from before to after.
    void put_bits(int32_t square, int32_t before, int32_t after) {
        const uint64_t bit = uint64_t{1} << (square - 1);
        bits_[menrules::Slot(before)] &= ~bit;
        bits_[menrules::Slot(after)] |= bit;
    }
    std::unique_ptr<cmanbase> king_, queen_, rook_, bishop_, knight_, pawn_;
    std::weak_ptr<igame> game_;
    igame* game_ptr_ = nullptr; // what game_ holds, read while game_ has not expired
    std::unique_ptr<cposition> position_;
    common::cdebug* tracer_ = nullptr; // the given tracer or the chess model's
};

} // namespace chess
