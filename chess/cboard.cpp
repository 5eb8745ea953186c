#include "chess/cboard.h"

#include "chess/cbishop.h"
#include "chess/cking.h"
#include "chess/cknight.h"
#include "chess/cpawn.h"
#include "chess/cposition.h"
#include "chess/cqueen.h"
#include "chess/crook.h"
#include "chess/csquare.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/itbl.h"
#include "common/blanks.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chess {
namespace {

constexpr const char* kModule = "CBoard";

[[noreturn]] void no_object(const char* procedure) {
    kernel::Raise(91, procedure, "Object variable or With block variable not set");
}

bool on_board(int32_t square) {
    return square >= 1 && square <= 64;
}

// The man code a man text stands for: its first character after trimming, a blank for none.
int32_t man_code(const std::string& man) {
    const size_t first = man.find_first_not_of(' ');
    return first == std::string::npos ? 32 : static_cast<unsigned char>(man[first]);
}

std::string man_text(int32_t code) {
    if (code == 32) return {};
    return std::string(1, static_cast<char>(code));
}

// Whether two runs of eight man codes are equal, compared a word at a time.
bool same_block(const int32_t* a, const int32_t* b) {
    uint64_t x[4], y[4];
    std::memcpy(x, a, sizeof x);
    std::memcpy(y, b, sizeof y);
    return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0;
}

itbl& table_of(igame* game, const char* procedure) {
    if (!game) no_object(procedure);
    itbl* tbl = game->Get_tbl();
    if (!tbl) no_object(procedure);
    return *tbl;
}

itblboard& tblboard_of(igame* game, const char* procedure) {
    itblboard* tb = table_of(game, procedure).Get_TblBoard();
    if (!tb) no_object(procedure);
    return *tb;
}

// Blocks of squares boards let go of, for the next board that makes its squares. A board
// that outlives its thread's spare blocks (a static game, destroyed after them at exit) frees
// its block itself: nullptr once they are gone.
constexpr size_t kSpareBlocks = 16;
using SquareBlocks = std::vector<std::unique_ptr<csquare[]>>;
thread_local bool t_spare_gone = false;

SquareBlocks* spare_blocks() {
    struct Spare {
        SquareBlocks blocks;
        ~Spare() { t_spare_gone = true; }
    };
    if (t_spare_gone) return nullptr;
    thread_local Spare spare;
    return &spare.blocks;
}

void give_back(std::unique_ptr<csquare[]>& block) {
    if (!block) return;
    SquareBlocks* spare = spare_blocks();
    if (spare && spare->size() < kSpareBlocks)
        spare->push_back(std::move(block));
    else
        block.reset();
}

// The back colour of a square that is not lit.
int32_t square_color(int32_t square) {
    return ((square - 1) / 8 + (square - 1) % 8) % 2 == 0 ? kDarkSquareColor : kLightSquareColor;
}

// The boards keeping their squares in turn (KeepSquaresInTurn), the latest first: a game of
// a few lines keeps all of them, and a longer one no more than these.
constexpr size_t kKeepers = 8;
thread_local std::array<CBoard*, kKeepers> t_keeping{};

// The board table whose 64 labels a board last found, or left, each bound and at its
// square's own colour, with the table's label stamp then; indexed: each label's index its
// square's too.
struct LabelsAtRest {
    const itblboard* table = nullptr;
    uint64_t stamp = 0;
    bool indexed = false;
};
thread_local LabelsAtRest t_labels_at_rest;

// Whether the labels of tb stand as last found, untouched since (indexed: with their
// indexes known too).
bool labels_at_rest(itblboard& tb, bool indexed) {
    const LabelsAtRest& rest = t_labels_at_rest;
    return rest.table == &tb && (rest.indexed || !indexed) && rest.stamp != 0 &&
           tb.Get_LabelStamp() == rest.stamp;
}

void note_labels_at_rest(itblboard& tb, bool indexed) {
    const uint64_t stamp = tb.Get_LabelStamp();
    t_labels_at_rest = {stamp ? &tb : nullptr, stamp, indexed};
}

} // namespace

// A board that goes or lets go of its squares is no longer among them.
void CBoard::stop_keeping() {
    keeping_ = false;
    for (CBoard*& kept : t_keeping)
        if (kept == this) kept = nullptr;
    t_first_keeper = t_keeping[0];
}

CBoard::CBoard(common::cdebug* tracer) : tracer_(tracer ? tracer : &common::cdebug::Fallback()) {
    common::Guarded(Tracer(), kModule, "Class_Initialize", [&] {
        position_ = std::make_unique<cposition>();
        // Every square starts empty; the square objects are made when first asked for.
        empty_men();
        men_changed();
    });
}

void CBoard::make_men() {
    for (cmanbase* man :
         {king_.get(), queen_.get(), rook_.get(), bishop_.get(), knight_.get(), pawn_.get()})
        if (man) man->Recycle();
}

bool CBoard::Recycle(igameline* line, igame* game) {
    if (freed_) return false;
    PayKeptLabels();
    abstraction_type_ = atCyber;
    fast_load_ = false;
    // What Setup finds for the line, given to the squares when they are made new.
    gameline_ = line;
    if (!game || game != game_ptr_ || game_.expired()) {
        std::shared_ptr<igame> held = line ? line->Get_Game() : nullptr;
        let_game(held);
        game = held.get();
    }
    itbl* tbl = game ? game->Get_tbl() : nullptr;
    ichessfont* font = tbl ? tbl->Get_ChessFont() : nullptr;
    font_ = game ? font : nullptr;
    if (square_block_) give_back(square_block_);
    resting_men_ = 0;
    resting_labels_ = 0;
    bound_tb_ = nullptr;
    resting_moves_.reset();
    empty_men();
    image_cache_.clear();
    men_changed();
    emptied_at_ = facts_.Version();
    locked_ = false;
    if (!position_) position_ = std::make_unique<cposition>();
    make_men();
    controls_bound_ = false;
    trial_depth_ = 0;
    return true;
}

inline csquare* CBoard::square_at(int32_t square) const {
    return square_block_ ? &square_block_[square - 1] : nullptr;
}

csquare* CBoard::SquareAt(int32_t square) const {
    if (square < 1 || square > 64) return nullptr;
    if (!square_block_ && !freed_) const_cast<CBoard*>(this)->wake();
    return square_at(square);
}

CBoard::~CBoard() {
    stop_keeping();
    give_back(square_block_);
}

void CBoard::wake() {
    SquareBlocks* spare = spare_blocks();
    if (spare && !spare->empty()) {
        square_block_ = std::move(spare->back());
        spare->pop_back();
    } else {
        square_block_ = std::make_unique<csquare[]>(64);
    }
    std::shared_ptr<igame> game = game_.lock();
    // A bound square takes its label again from the table it was bound to.
    itblboard* tb = resting_labels_ ? table_board() : nullptr;
    if (tb != bound_tb_) tb = nullptr;
    ichessfont* const font = game ? font_ : nullptr;
    csquare* const block = square_block_.get();
    for (int32_t i = 1; i <= 64; ++i) {
        csquare& sq = block[i - 1];
        sq.board_ = this;
        sq.Recycle(i, men_[i], gameline_, game, font);
        if ((resting_men_ >> (i - 1)) & 1)
            sq.man_object_ = sq.get_man_object(csquare::man_letter(men_[i]));
        if (tb && ((resting_labels_ >> (i - 1)) & 1)) sq.control_ = tb->Get_BoardSquare(i);
    }
    if (resting_moves_) {
        for (RestingMove& m : *resting_moves_) {
            square_at(m.square)->short_move_ = std::move(m.short_move);
            square_at(m.square)->move_type_ = m.move_type;
        }
        resting_moves_.reset();
    }
    resting_men_ = 0;
    resting_labels_ = 0;
}

itblboard* CBoard::table_board() const {
    igame* game = live_game();
    itbl* tbl = game ? game->Get_tbl() : nullptr;
    return tbl ? tbl->Get_TblBoard() : nullptr;
}

inline void CBoard::wake_if_traced() {
    if (!square_at(1) && !freed_ && Tracer().Tracing()) wake();
}

bool CBoard::rest() {
    if (labels_kept_ && square_at(1)) PayKeptLabels();
    if (!square_at(1) || labels_held_ || trial_depth_ > 0 || Tracer().Tracing()) return false;
    itblboard* tb = table_board();
    if (tb != bound_tb_) tb = nullptr;
    uint64_t men = 0;
    uint64_t labels = 0;
    size_t moves = 0;
    for (int32_t i = 1; i <= 64; ++i) {
        const csquare& sq = *square_at(i);
        if (sq.control_) {
            if (!tb || sq.control_ != tb->Get_BoardSquare(i)) return false;
            labels |= uint64_t{1} << (i - 1);
        }
        // Only squares as wake makes them again let go.
        if (sq.board_ != this || sq.index_ != i || sq.highlight_ || sq.man_code_ != men_[i] ||
            sq.gameline_ != gameline_ || sq.game_.owner_before(game_) ||
            game_.owner_before(sq.game_) || sq.chess_font_ != font_)
            return false;
        if (sq.man_object_) {
            if (sq.man_object_ != square_at(i)->get_man_object(csquare::man_letter(men_[i])))
                return false;
            men |= uint64_t{1} << (i - 1);
        }
        if (sq.move_type_ || !sq.short_move_.empty()) ++moves;
    }
    resting_moves_.reset();
    if (moves) {
        resting_moves_ = std::make_unique<std::vector<RestingMove>>();
        resting_moves_->reserve(moves);
        for (int32_t i = 1; i <= 64; ++i) {
            csquare& sq = *square_at(i);
            if (sq.move_type_ || !sq.short_move_.empty())
                resting_moves_->push_back({i, sq.move_type_, std::move(sq.short_move_)});
        }
    }
    resting_men_ = men;
    resting_labels_ = labels;
    give_back(square_block_);
    return true;
}

inline void CBoard::take_resting(int32_t square, int32_t code) {
    const uint64_t bit = uint64_t{1} << (square - 1);
    if ((resting_men_ & bit) && csquare::man_letter(code) != csquare::man_letter(men_[square]))
        resting_men_ &= ~bit;
}

void CBoard::keep_squares_in_turn() {
    if (t_keeping[0] == this) return;
    // This board goes first; the one that falls off the end lets go of its squares. A board
    // not among them is not looked for.
    size_t at = keeping_ ? 0 : kKeepers - 1;
    while (at + 1 < kKeepers && t_keeping[at] != this)
        ++at;
    CBoard* out = t_keeping[at] == this ? nullptr : t_keeping[at];
    for (; at > 0; --at)
        t_keeping[at] = t_keeping[at - 1];
    t_keeping[0] = this;
    t_first_keeper = this;
    keeping_ = true;
    if (out) {
        out->keeping_ = false;
        if (out->square_at(1)) out->rest();
    }
}

namespace {
// The board's man object of a kind, made when first asked for (none once freed).
template <class Man> ichessman* man_of(std::unique_ptr<cmanbase>& man, bool freed) {
    if (!man && !freed) man = std::make_unique<Man>();
    return man.get();
}
} // namespace

ichessman* CBoard::Get_King() {
    return man_of<cking>(king_, freed_);
}
ichessman* CBoard::Get_Queen() {
    return man_of<cqueen>(queen_, freed_);
}
ichessman* CBoard::Get_Rook() {
    return man_of<crook>(rook_, freed_);
}
ichessman* CBoard::Get_Bishop() {
    return man_of<cbishop>(bishop_, freed_);
}
ichessman* CBoard::Get_Knight() {
    return man_of<cknight>(knight_, freed_);
}
ichessman* CBoard::Get_Pawn() {
    return man_of<cpawn>(pawn_, freed_);
}

void CBoard::Let_FastLoad(bool value) {
    common::Guarded(
        Tracer(), kModule, "Let_FastLoad", [&] { fast_load_ = value; }, value);
}
bool CBoard::Get_Changed() {
    return changed_;
}
void CBoard::SayChanged() {
    men_changed();
}
igameline* CBoard::Get_Gameline() {
    return gameline_;
}

void CBoard::FreeObjects() {
    common::Guarded(Tracer(), kModule, "FreeObjects", [&] {
        PayKeptLabels();
        if (position_) {
            position_->FreeObjects();
            position_.reset();
        }
        // The squares and men go with the board: only a traced release lets go of each
        // square's ties one by one first.
        const bool traced = Tracer().Tracing();
        wake_if_traced();
        for (int32_t i = 1; i <= 64; ++i) {
            if (square_at(i) && traced) square_at(i)->FreeObjects();
        }
        square_block_.reset();
        freed_ = true;
        resting_men_ = 0;
        resting_labels_ = 0;
        bound_tb_ = nullptr;
        resting_moves_.reset();
        stop_keeping();
        gameline_ = nullptr;
        king_.reset();
        queen_.reset();
        rook_.reset();
        bishop_.reset();
        knight_.reset();
        pawn_.reset();
    });
}

void CBoard::Setup(igameline* line) {
    common::Guarded(Tracer(), kModule, "Setup", [&] {
        gameline_ = line;
        std::shared_ptr<igame> game = line ? line->Get_Game() : nullptr;
        let_game(game);
        // The squares share the game and its chess font, found once.
        itbl* tbl = game ? game->Get_tbl() : nullptr;
        ichessfont* font = tbl ? tbl->Get_ChessFont() : nullptr;
        font_ = game ? font : nullptr;
        wake_if_traced();
        for (int32_t i = 1; i <= 64; ++i)
            if (square_at(i)) square_at(i)->Setup(line, game, font);
    });
}

void CBoard::HighlightMoveSquares(const std::string& from, const std::string& to) {
    common::Guarded(
        Tracer(), kModule, "HighlightMoveSquares",
        [&] {
            const bool traced = Tracer().Tracing();
            // Squares not made are lit nowhere: put out, they stay as they are.
            if (from.empty() && !traced && !square_at(1) && !freed_) {
                if (labels_held_) {
                    lights_owed_ = true;
                    return;
                }
                if (resting_lights_out()) return;
            }
            if (!square_at(1) && !freed_) wake();
            if (from.empty() && !traced && !labels_held_) {
                put_out_squares();
                return;
            }
            for (int32_t i = 1; i <= 64; ++i)
                if (square_at(i)) square_at(i)->Let_HighlightSquare(false);
            if (!from.empty()) {
                csquare* f = Get_ANSquare(from);
                if (!f) no_object("HighlightMoveSquares");
                f->Let_HighlightSquare(true);
                csquare* t = Get_ANSquare(to);
                if (!t) no_object("HighlightMoveSquares");
                t->Let_HighlightSquare(true);
            }
            if (labels_held_ && !traced) {
                lights_owed_ = true;
                return;
            }
            repaint_highlights(traced);
        },
        from, to);
}

void CBoard::repaint_highlights(bool traced) {
    if (!square_at(1) && !freed_ && (traced || !resting_lights_out())) wake();
    if (!square_at(1) && !freed_) return;
    ++light_passes_;
    for (int32_t i = 1; i <= 64; ++i)
        if (square_at(i)) square_at(i)->RepaintHighlight(traced);
}

// No square lit, untraced: each square is put out and repainted in one pass (an error that
// goes on leaves every square put out, as the two passes do).
void CBoard::put_out_squares() {
    ++light_passes_;
    int32_t i = 1;
    try {
        for (; i <= 64; ++i)
            if (csquare* sq = square_at(i)) {
                sq->Let_HighlightSquare(false);
                sq->RepaintHighlight(false);
            }
    } catch (...) {
        for (++i; i <= 64; ++i)
            if (square_at(i)) square_at(i)->Let_HighlightSquare(false);
        throw;
    }
}

void CBoard::ResetHighlight() {
    common::Guarded(Tracer(), kModule, "ResetHighlight", [&] {
        for (int32_t i = 1; i <= 64; ++i)
            if (square_at(i)) square_at(i)->Let_HighlightSquare(false);
    });
}

bool CBoard::Get_Locked() {
    return locked_;
}

void CBoard::Let_Locked(bool value) {
    common::Guarded(
        Tracer(), kModule, "Let_Locked",
        [&] {
            locked_ = value;
            tblboard_of(live_game(), "Let_Locked").Let_LineLocked(locked_);
        },
        value);
}

int32_t CBoard::Get_AbstractionType() {
    return abstraction_type_;
}

void CBoard::Let_AbstractionType(int32_t value) {
    common::Guarded(
        Tracer(), kModule, "Let_AbstractionType",
        [&] {
            if (value != abstraction_type_) abstraction_type_ = value;
        },
        value);
}

std::string CBoard::Get_CapturedManString(int32_t color) {
    return common::Guarded(
        Tracer(), kModule, "Get_CapturedManString", std::string(),
        [&]() -> std::string {
            std::string set;
            if (color == 1)
                set = "KQRRBBNNPPPPPPPP";
            else if (color == 2)
                set = "kqrrbbnnpppppppp";
            else
                return {};
            for (int32_t i = 1; i <= 64; ++i) {
                std::string man = common::TrimBlanks(Get_IXMan(i));
                if (man.empty()) continue;
                size_t at = set.find(man.front());
                if (at != std::string::npos) set[at] = ' ';
            }
            std::string left;
            for (char c : set)
                if (c != ' ') left += c;
            return left;
        },
        color);
}

void CBoard::InitControls() {
    common::Guarded(Tracer(), kModule, "InitControls", [&] {
        // A square that cannot be bound is skipped; so is every square without a board table.
        igame* game = live_game();
        itbl* tbl = game ? game->Get_tbl() : nullptr;
        itblboard* tb = tbl ? tbl->Get_TblBoard() : nullptr;
        // Untraced, whether the labels follow is asked once for all squares.
        const bool traced = Tracer().Tracing();
        const bool show = tb && !traced && may_show();
        if (tb) bound_tb_ = tb;
        if (tb && !traced && !show) {
            bind_hidden(*tb);
            controls_bound_ = true;
            return;
        }
        if (tb && !square_at(1) && !freed_) wake();
        for (int32_t i = 1; tb && i <= 64; ++i) {
            try {
                if (!square_at(i)) continue;
                if (traced)
                    square_at(i)->Let_SquareControl(tb->Get_BoardSquare(i));
                else
                    square_at(i)->BindControl(tb->Get_BoardSquare(i), show);
            } catch (...) {
            }
        }
        controls_bound_ = true;
    });
}

// Each square's BindControl(label, false), in one pass: the label taken, the square emptied.
void CBoard::bind_hidden(itblboard& tb) {
    for (int32_t i = freed_ ? 1 : bind_resting_squares(tb); i <= 64; ++i) {
        csquare* sq = square_at(i);
        if (!sq) continue;
        isquarelabel* label = nullptr;
        try {
            label = tb.Get_BoardSquare(i);
        } catch (...) {
            continue;
        }
        try {
            if (!sq->TakeControl(label)) continue;
            // Untraced, a square empty already only hears that the men changed.
            const int32_t at = sq->Get_SquareIndex();
            if (holds_empty(at))
                men_changed();
            else
                EmptySquare(at, false);
        } catch (...) {
            // The binding loop goes on to the next square either way.
            sq->ReportCaught("Let_SquareControl");
        }
    }
}

bool CBoard::resting_lights_out() {
    // Each square bound to its label, the table it was bound to still the game's.
    itblboard* tb = bound_tb_;
    if (resting_labels_ != ~uint64_t{0} || !tb || table_board() != tb) return false;
    // Labels left at their own colours since have nothing to repaint.
    if (labels_at_rest(*tb, false)) {
        ++light_passes_;
        return true;
    }
    std::array<isquarelabel*, 65> labels{};
    for (int32_t i = 1; i <= 64; ++i)
        if (!(labels[i] = tb->Get_BoardSquare(i))) return false;
    ++light_passes_;
    for (int32_t i = 1; i <= 64; ++i)
        if (labels[i]->Get_BackColor() != square_color(i))
            labels[i]->Let_BackColor(square_color(i));
    note_labels_at_rest(*tb, false);
    return true;
}

int32_t CBoard::bind_resting_squares(itblboard& tb) {
    if (!square_block_ && labels_at_rest(tb, true)) return empty_resting_squares();
    // Every label found, at its own index, and given its colour: the labels are at rest.
    bool whole = true;
    for (int32_t square = 1; square <= 64; ++square) {
        if (square_block_) return square;
        const uint64_t bit = uint64_t{1} << (square - 1);
        isquarelabel* label = nullptr;
        try {
            label = tb.Get_BoardSquare(square);
        } catch (...) {
            whole = false;
            continue;
        }
        try {
            resting_labels_ &= ~bit;
            if (!label) {
                whole = false;
                continue;
            }
            resting_labels_ |= bit;
            const int32_t index = label->Get_Index();
            if (index >= 1 && index <= 64 && index != square) {
                wake();
                return square;
            }
            // Not lit: the square's own colour.
            label->Let_BackColor(square_color(square));
            // A square not made holds the board's man.
            if (men_[square] == BStatic::EmptySquareCode)
                men_changed();
            else
                EmptySquare(square, false);
        } catch (...) {
            whole = false;
            common::detail::ReportCaught(Tracer(), csquare::table_texts(square)->module,
                                         "Let_SquareControl");
        }
    }
    if (whole) note_labels_at_rest(tb, true);
    return 65;
}

int32_t CBoard::empty_resting_squares() {
    // A board without men keeps them: it hears once that they changed. One emptied at its
    // recycling and not changed since is known to hold none.
    if (EmptySinceRecycled() || std::all_of(men_.begin() + 1, men_.end(), [](int32_t code) {
            return code == BStatic::EmptySquareCode;
        })) {
        resting_labels_ = ~uint64_t{0};
        men_changed();
        return 65;
    }
    for (int32_t square = 1; square <= 64; ++square) {
        if (square_block_) return square;
        resting_labels_ |= uint64_t{1} << (square - 1);
        try {
            if (men_[square] == BStatic::EmptySquareCode)
                men_changed();
            else
                EmptySquare(square, false);
        } catch (...) {
            common::detail::ReportCaught(Tracer(), csquare::table_texts(square)->module,
                                         "Let_SquareControl");
        }
    }
    return 65;
}

std::string CBoard::Get_Piece(const BStatic::SquareValue& square) {
    return common::Guarded(Tracer(), kModule, "Get_Piece", std::string(), [&]() -> std::string {
        csquare* sq = nullptr;
        if (const auto* name = std::get_if<std::string>(&square)) {
            sq = Get_ANSquare(*name);
        } else if (const auto* n = std::get_if<int32_t>(&square)) {
            sq = Get_IXSquare(*n);
        } else if (const auto* d = std::get_if<double>(&square)) {
            double r = std::nearbyint(*d);
            if (!(r >= -2147483648.0 && r <= 2147483647.0))
                kernel::Raise(6, "Get_Piece", "Overflow");
            sq = Get_IXSquare(static_cast<int32_t>(r));
        } else {
            kernel::Raise(94, "Get_Piece", "Invalid use of Null");
        }
        return sq ? sq->Get_Piece() : std::string();
    });
}

std::string CBoard::Get_IXMan(int32_t square) {
    return common::Guarded(
        Tracer(), kModule, "Get_IXMan", std::string(),
        [&]() -> std::string { return on_board(square) ? man_text(men_[square]) : std::string(); },
        square);
}

bool CBoard::may_show() {
    igame* game = live_game();
    if (trial_depth_ > 0 || !game || game->Get_PGNLoading()) return false;
    if (!gameline_ || !gameline_->Get_IsCurrent()) return false;
    if (!labels_held_) return true;
    men_owed_ = true;
    return false;
}

void CBoard::HoldLabels() {
    PayKeptLabels();
    labels_held_ = !Tracer().Tracing();
    men_owed_ = lights_owed_ = false;
}

void CBoard::ReleaseLabels() {
    labels_held_ = false;
    paints_at_release_ = whole_paints_;
    lights_at_release_ = light_passes_;
}

// Painted as when the labels were held: the line that showed them may be gone since.
void CBoard::PayKeptLabels() {
    if (!std::exchange(labels_kept_, false)) return;
    const bool men = men_owed_ && whole_paints_ == paints_at_release_;
    const bool lights = lights_owed_ && light_passes_ == lights_at_release_;
    men_owed_ = lights_owed_ = false;
    if (men) paint_squares(men_.data(), 64);
    if (lights) repaint_highlights(false);
}

void CBoard::PaintOwedLabels() {
    const bool men = men_owed_ && whole_paints_ == paints_at_release_;
    const bool lights = lights_owed_ && light_passes_ == lights_at_release_;
    men_owed_ = lights_owed_ = false;
    if (men && may_show()) paint_squares(men_.data(), 64);
    if (lights) repaint_highlights(false);
}

inline bool CBoard::holds_empty(int32_t square) const {
    // A square not made holds the board's man.
    return on_board(square) && men_[square] == BStatic::EmptySquareCode &&
           (square_at(square) ? square_at(square)->Get_AscMan() == BStatic::EmptySquareCode
                              : !freed_);
}

inline bool CBoard::shows(int32_t square, bool show) const {
    return show && square_at(square) && square_at(square)->Shows();
}

inline void CBoard::update_man(csquare& square, int32_t code, bool show, bool traced,
                               std::unique_ptr<FontCaptions>& captions) {
    if (traced) {
        square.UpdateMan(code, show);
    } else if (!show || !square.Shows()) {
        square.TakeCode(code);
    } else {
        if (!captions) captions = std::make_unique<FontCaptions>();
        paint_man(square, code, *captions);
    }
}

inline void CBoard::paint_man(csquare& square, int32_t code, FontCaptions& captions) {
    try {
        square.PaintMan(code, captions);
    } catch (...) {
        if (square.ReportCaught("UpdateMan")) throw;
    }
}

void CBoard::set_man(int32_t square, const std::string& man, bool show) {
    set_code(square, man_code(man), show);
}

namespace {
// The squares whose men differ, bit n - 1 for square n (men[n - 1] is square n's).
uint64_t differing_men(const int32_t* men, const int32_t* other) {
    uint64_t differ = 0;
#if defined(__SSE2__)
    // Sixteen squares at a time: the four compares packed to one byte each.
    const auto same4 = [&](int32_t at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(men + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(other + at));
        return _mm_cmpeq_epi32(a, b);
    };
    for (int32_t at = 0; at < 64; at += 16) {
        const __m128i low = _mm_packs_epi32(same4(at), same4(at + 4));
        const __m128i high = _mm_packs_epi32(same4(at + 8), same4(at + 12));
        const int same = _mm_movemask_epi8(_mm_packs_epi16(low, high));
        differ |= static_cast<uint64_t>(~same & 0xFFFF) << at;
    }
#else
    for (int32_t at = 0; at < 64; ++at)
        if (men[at] != other[at]) differ |= uint64_t{1} << at;
#endif
    return differ;
}
} // namespace

void CBoard::Let_BoardArrayNear(std::span<const int32_t> manArray, const CBoard& near) {
    const bool nearKnown = &near != this && near.bits_at_ == near.facts_.Version();
    // Untraced, on squares not made and shown nowhere, the men are set here in one step.
    if (manArray.size() >= 65 && nearKnown && !square_block_ && !resting_men_ &&
        !Tracer().Tracing() && !may_show()) {
        ++array_sets_;
        const int32_t* codes = manArray.data();
        if (!std::equal(codes + 1, codes + 65, men_.begin() + 1)) {
            men_changed();
            std::copy(codes + 1, codes + 65, men_.begin() + 1);
        }
    } else {
        Let_BoardArray(manArray);
        if (manArray.size() < 65 || !nearKnown || Tracer().Tracing()) return;
    }
    if (bits_at_ == facts_.Version()) return;
    bits_ = near.bits_;
    for (uint64_t differ = differing_men(&men_[1], &near.men_[1]); differ; differ &= differ - 1) {
        const int32_t square = std::countr_zero(differ) + 1;
        put_bits(square, near.men_[square], men_[square]);
    }
    bits_at_ = facts_.Version();
}

void CBoard::take_bits() const {
    menrules::SortMen(men_, bits_);
    bits_at_ = facts_.Version();
}

menrules::Attackers CBoard::AttackersOf(int32_t color) const {
    menrules::Attackers a;
    a.color = color;
    const bool white = color == 1;
    a.occupied = ~Holding(menrules::kEmpty);
    a.knights = Holding(white ? 'N' : 'n');
    a.pawns = Holding(white ? 'P' : 'p');
    a.kings = Holding(white ? 'K' : 'k');
    const uint64_t queens = Holding(white ? 'Q' : 'q');
    a.straight = queens | Holding(white ? 'R' : 'r');
    a.diagonal = queens | Holding(white ? 'B' : 'b');
    return a;
}

// The square object's part of set_code.
[[gnu::noinline]] void CBoard::update_square(csquare& sq, int32_t code, bool show, bool traced) {
    // A square that holds the man already and is not shown has nothing to update, unless
    // the update is traced.
    if (!traced && (!show || !sq.Shows()))
        sq.TakeCode(code);
    else if (show || sq.Get_AscMan() != code || traced)
        sq.UpdateMan(code, show);
}

[[gnu::always_inline]] inline void CBoard::take_code(int32_t square, int32_t code) {
    // The squares of the men stay known, with this one's man changed.
    const bool known = bits_at_ == facts_.Version();
    if (known) put_bits(square, men_[square], code);
    men_[square] = code;
    men_changed();
    if (known) bits_at_ = facts_.Version();
}

[[gnu::always_inline]] inline void CBoard::set_code(int32_t square, int32_t code, bool show) {
    if (!on_board(square)) return;
    const bool traced = Tracer().Tracing();
    // Shown squares are made to paint their labels.
    if ((traced || show) && !square_at(1) && !freed_) wake();
    csquare* sq = square_at(square);
    if (!sq) take_resting(square, code);
    take_code(square, code);
    if (sq) update_square(*sq, code, show, traced);
}

void CBoard::Let_IXMan(int32_t square, const std::string& man) {
    common::Guarded(
        Tracer(), kModule, "Let_IXMan",
        [&] {
            bool show = may_show();
            set_man(square, man, show);
        },
        square, man);
}

void CBoard::Let_IXCode(int32_t square, int32_t code) {
    if (Tracer().Tracing())
        Let_IXMan(square, man_text(code));
    else
        set_code(square, code, may_show());
}

std::string CBoard::Get_ANMan(const std::string& square) {
    return common::Guarded(
        Tracer(), kModule, "Get_ANMan", std::string(),
        [&]() -> std::string {
            int32_t n = BStatic::ANSquareIndex(square);
            return on_board(n) ? man_text(men_[n]) : std::string();
        },
        square);
}

void CBoard::Let_ANMan(const std::string& square, const std::string& man) {
    common::Guarded(
        Tracer(), kModule, "Let_ANMan",
        [&] {
            bool show = may_show();
            set_man(BStatic::ANSquareIndex(square), man, show);
        },
        square, man);
}

int32_t CBoard::Get_ANManColor(const std::string& square) {
    return common::Guarded(
        Tracer(), kModule, "Get_ANManColor", int32_t{0},
        [&]() -> int32_t {
            int32_t n = BStatic::ANSquareIndex(square);
            return on_board(n) ? BStatic::ManColorFromCode(men_[n]) : 0;
        },
        square);
}

int32_t CBoard::Get_IXManColor(int32_t square) {
    return common::Guarded(
        Tracer(), kModule, "Get_IXManColor", int32_t{0},
        [&]() -> int32_t { return on_board(square) ? BStatic::ManColorFromCode(men_[square]) : 0; },
        square);
}

void CBoard::ChessFontChanged() {
    common::Guarded(Tracer(), kModule, "ChessFontChanged", [&] {
        if (!controls_bound_) return;
        ichessfont* font = table_of(live_game(), "ChessFontChanged").Get_ChessFont();
        if (!font) no_object("ChessFontChanged");
        if (!square_at(1) && !freed_) wake();
        for (int32_t i = 1; i <= 64; ++i) {
            if (!square_at(i)) continue;
            isquarelabel* label = square_at(i)->Get_SquareControl();
            if (!label) continue;
            label->Let_Caption(
                font->Get_FontCharacter(common::TrimBlanks(square_at(i)->Get_Man())));
        }
    });
}

int32_t CBoard::norm_square_color(const std::string& square) {
    return common::Guarded(
        Tracer(), kModule, "norm_square_color", int32_t{0},
        [&]() -> int32_t {
            if (square.empty()) return 0;
            char f = static_cast<char>(std::toupper(static_cast<unsigned char>(square.front())));
            char last = square.back();
            int32_t rank = (last >= '0' && last <= '9') ? last - '0' : 0;
            bool odd = rank % 2 == 1;
            if (f == 'A' || f == 'C' || f == 'E' || f == 'G')
                return odd ? kDarkSquareColor : kLightSquareColor;
            if (f == 'B' || f == 'D' || f == 'F' || f == 'H')
                return odd ? kLightSquareColor : kDarkSquareColor;
            return 0;
        },
        square);
}

void CBoard::EmptySquare(int32_t square, bool show) {
    // A square that is empty already and not shown only hears that the men changed (the
    // squares of the men stay known: this one stands empty either way).
    if (!holds_empty(square) || show || Tracer().Tracing())
        set_code(square, BStatic::EmptySquareCode, show);
    const bool known = bits_at_ == facts_.Version();
    men_changed();
    if (known) bits_at_ = facts_.Version();
}

void CBoard::Let_IXCodes(int32_t first, int32_t firstCode, int32_t second, int32_t secondCode) {
    if (Tracer().Tracing()) {
        Let_IXCode(first, firstCode);
        Let_IXCode(second, secondCode);
        return;
    }
    put_codes(first, firstCode, second, secondCode, may_show());
}

void CBoard::put_codes(int32_t first, int32_t firstCode, int32_t second, int32_t secondCode,
                       bool show) {
    // Nothing shown and no squares made: the codes alone change, as set_code changes them.
    if (!show && !square_block_ && on_board(first) && on_board(second)) {
        take_resting(first, firstCode);
        take_code(first, firstCode);
        take_resting(second, secondCode);
        take_code(second, secondCode);
        return;
    }
    set_code(first, firstCode, show);
    set_code(second, secondCode, show);
}

void CBoard::MoveMan(int32_t from, int32_t to, bool hidden) {
    const int32_t code = on_board(from) ? men_[from] : menrules::kEmpty;
    // A board known hidden and untraced shows nothing: may_show is not asked.
    const bool quiet = hidden && !Tracer().Tracing();
    if (square_block_ || from == to || !on_board(to) || code == menrules::kEmpty ||
        (!quiet && (Tracer().Tracing() || may_show()))) {
        if (quiet)
            put_codes(to, code, from, menrules::kEmpty, false);
        else
            Let_IXCodes(to, code, from, menrules::kEmpty);
        return;
    }
    // take_code twice, the men's change said once.
    take_resting(to, code);
    take_resting(from, menrules::kEmpty);
    const bool known = bits_at_ == facts_.Version();
    if (known) {
        put_bits(to, men_[to], code);
        put_bits(from, code, menrules::kEmpty);
    }
    men_[to] = code;
    men_[from] = menrules::kEmpty;
    men_changed();
    if (known) bits_at_ = facts_.Version();
}

BoardArray CBoard::Get_BoardArray() {
    return common::Guarded(Tracer(), kModule, "Get_BoardArray", BoardArray(),
                           [&]() -> BoardArray { return BoardArray(men_.begin(), men_.end()); });
}

void CBoard::Let_BoardArray(std::span<const int32_t> manArray) {
    common::Guarded(Tracer(), kModule, "Let_BoardArray", [&] {
        ++array_sets_;
        const bool show = may_show();
        // A short array sets the squares it has, then raises.
        const int32_t last = manArray.size() > 64 ? 64 : static_cast<int32_t>(manArray.size()) - 1;
        const int32_t* codes = manArray.data();
        // What was found out about the men holds while they stand as they stood.
        const bool same = last >= 1 && std::equal(codes + 1, codes + last + 1, men_.begin() + 1);
        if (last >= 1 && !same) men_changed();
        if (Tracer().Tracing())
            set_every_square(codes, last, show);
        else if (show)
            paint_squares(codes, last);
        else if (!same) // the same men change no square
            set_changed_squares(codes, last);
        if (last < 64) kernel::Raise(9, "Let_BoardArray", "Subscript out of range");
    });
}

bool CBoard::ShowStoredMen(const BoardStore& men) {
    if (men.size() != kBoardArraySize || square_block_ || resting_men_ || Tracer().Tracing())
        return false;
    std::array<int32_t, kBoardArraySize> codes;
    men.copy_to(codes.data());
    constexpr size_t kSquaresBytes = 64 * sizeof(int32_t);
    const bool same = std::memcmp(&men_[1], &codes[1], kSquaresBytes) == 0;
    if (same && men_[0] == codes[0]) return true;
    if (may_show()) return false;
    ++array_sets_;
    if (same) return true;
    men_changed();
    std::memcpy(&men_[1], &codes[1], kSquaresBytes);
    return true;
}

void CBoard::set_every_square(const int32_t* codes, int32_t last, bool show) {
    wake_if_traced();
    for (int32_t i = 1; i <= last; ++i) {
        men_[i] = codes[i];
        if (square_at(i)) square_at(i)->UpdateMan(codes[i], show);
    }
}

void CBoard::paint_squares(const int32_t* codes, int32_t last) {
    if (!square_at(1) && !freed_) wake();
    FontCaptions captions;
    for (int32_t i = 1; i <= last; ++i) {
        csquare* sq = square_at(i);
        if (!sq) take_resting(i, codes[i]);
        men_[i] = codes[i];
        if (sq) {
            if (sq->Shows())
                paint_man(*sq, codes[i], captions);
            else
                sq->TakeCode(codes[i]);
        }
    }
    if (last == 64) ++whole_paints_;
}

void CBoard::set_changed_squares(const int32_t* codes, int32_t last) {
    // Squares not made and keeping no man objects: the codes alone change.
    if (!square_block_ && !resting_men_) {
        std::copy(codes + 1, codes + last + 1, men_.begin() + 1);
        return;
    }
    // Eight squares at a time: a move changes few of them.
    constexpr int32_t kBlock = 8;
    for (int32_t first = 1; first <= last; first += kBlock) {
        const int32_t end = std::min(first + kBlock - 1, last);
        if (end - first == kBlock - 1 && same_block(&men_[first], codes + first)) continue;
        for (int32_t i = first; i <= end; ++i) {
            if (men_[i] == codes[i]) continue;
            if (square_at(i))
                square_at(i)->TakeCode(codes[i]);
            else
                take_resting(i, codes[i]);
            men_[i] = codes[i];
        }
    }
}

std::string CBoard::Get_BoardImage() {
    return common::Guarded(Tracer(), kModule, "Get_BoardImage", std::string(),
                           [&](std::string& result) {
                               if (image_cache_.empty()) changed_ = true;
                               if (!changed_) {
                                   result = image_cache_;
                                   return;
                               }
                               std::string image;
                               image.reserve(64);
                               for (int32_t i = 1; i <= 64; ++i)
                                   image += static_cast<char>(men_[i]);
                               image_cache_ = image;
                               changed_ = false;
                               result = image;
                           });
}

void CBoard::Let_BoardImage(const std::string& image) {
    common::Guarded(
        Tracer(), kModule, "Let_BoardImage",
        [&] {
            put_men(image);
            image_cache_.clear();
            changed_ = false;
        },
        image);
}

void CBoard::ClearBoard() {
    common::Guarded(Tracer(), kModule, "ClearBoard", [&] { put_men(std::string()); });
}

void CBoard::put_men(const std::string& image) {
    const auto man = [&image](int32_t i) {
        return static_cast<size_t>(i) <= image.size() ? image[i - 1] : ' ';
    };
    if (Tracer().Tracing()) {
        // Square by square, so that every step is traced.
        wake_if_traced();
        for (int32_t i = 1; i <= 64; ++i) {
            if (square_at(i))
                square_at(i)->Let_Man(std::string(1, man(i)));
            else
                Let_IXMan(i, std::string(1, man(i)));
        }
        return;
    }
    // What the squares' Let_Man does, with one look at whether the labels follow.
    const bool show = may_show();
    if (show && !square_at(1) && !freed_) wake();
    std::unique_ptr<FontCaptions> captions;
    // Whole when every square stands at its own index.
    bool whole = show;
    for (int32_t i = 1; i <= 64; ++i) {
        const char c = man(i);
        const int32_t code = c == ' ' ? BStatic::EmptySquareCode : static_cast<unsigned char>(c);
        const int32_t square = square_at(i) ? square_at(i)->Get_SquareIndex() : i;
        if (square != i) whole = false;
        if (!on_board(square)) continue;
        if (!square_at(square)) take_resting(square, code);
        men_[square] = code;
        men_changed();
        // A square that holds the man already and paints no label has nothing to update.
        if (square_at(square) && (shows(square, show) || square_at(square)->Get_AscMan() != code))
            update_man(*square_at(square), code, show, false, captions);
    }
    if (whole) ++whole_paints_;
}

void CBoard::SetStartingPosition() {
    common::Guarded(Tracer(), kModule, "SetStartingPosition", [&] {
        static const char* const kBack = "RNBQKBNR";
        const std::string files = "abcdefgh";
        for (int f = 0; f < 8; ++f)
            Let_ANMan(std::string(1, files[f]) + "1", std::string(1, kBack[f]));
        for (int f = 0; f < 8; ++f)
            Let_ANMan(std::string(1, files[f]) + "2", "P");
        for (int f = 0; f < 8; ++f)
            Let_ANMan(std::string(1, files[f]) + "8",
                      std::string(1, static_cast<char>(kBack[f] + ('a' - 'A'))));
        for (int f = 0; f < 8; ++f)
            Let_ANMan(std::string(1, files[f]) + "7", "p");
    });
}

csquare* CBoard::Get_IXSquare(int32_t square) {
    return common::Guarded(
        Tracer(), kModule, "Get_IXSquare", static_cast<csquare*>(nullptr),
        [&] { return SquareAt(square); }, square);
}

csquare* CBoard::Get_ANSquare(const std::string& square) {
    return common::Guarded(
        Tracer(), kModule, "Get_ANSquare", static_cast<csquare*>(nullptr),
        [&] { return SquareAt(BStatic::ANSquareIndex(square)); }, square);
}

} // namespace chess
