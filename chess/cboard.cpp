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
#include <cmath>
#include <cstring>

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

bool is_king(int32_t code) {
    return code == 'K' || code == 'k';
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

} // namespace

CBoard::CBoard(common::cdebug* tracer) : tracer_(tracer ? tracer : &common::cdebug::Fallback()) {
    common::Guarded(Tracer(), kModule, "Class_Initialize", [&] {
        position_ = std::make_unique<cposition>();
        // Every square starts empty (a new square holds the blank already).
        square_block_ = std::make_unique<csquare[]>(64);
        for (int32_t i = 1; i <= 64; ++i) {
            squares_[i] = &square_block_[i - 1];
            squares_[i]->Let_Board(this);
            squares_[i]->Let_SquareIndex(i);
            men_[i] = BStatic::EmptySquareCode;
        }
        make_men();
        men_changed();
    });
}

void CBoard::make_men() {
    if (!king_) {
        king_ = std::make_unique<cking>();
        queen_ = std::make_unique<cqueen>();
        rook_ = std::make_unique<crook>();
        bishop_ = std::make_unique<cbishop>();
        knight_ = std::make_unique<cknight>();
        pawn_ = std::make_unique<cpawn>();
        return;
    }
    for (cmanbase* man :
         {king_.get(), queen_.get(), rook_.get(), bishop_.get(), knight_.get(), pawn_.get()})
        man->Recycle();
}

bool CBoard::Recycle(igameline* line) {
    if (!square_block_) return false;
    abstraction_type_ = atCyber;
    fast_load_ = false;
    // What Setup finds for the line, given to each square as it is made new.
    gameline_ = line;
    std::shared_ptr<igame> game = line ? line->Get_Game() : nullptr;
    let_game(game);
    itbl* tbl = game ? game->Get_tbl() : nullptr;
    ichessfont* font = tbl ? tbl->Get_ChessFont() : nullptr;
    for (int32_t i = 1; i <= 64; ++i) {
        squares_[i] = &square_block_[i - 1];
        squares_[i]->Recycle(i, line, game, font);
        men_[i] = BStatic::EmptySquareCode;
    }
    image_cache_.clear();
    men_changed();
    locked_ = false;
    if (!position_) position_ = std::make_unique<cposition>();
    make_men();
    controls_bound_ = false;
    trial_depth_ = 0;
    return true;
}

CBoard::~CBoard() = default;

ichessman* CBoard::Get_King() {
    return king_.get();
}
ichessman* CBoard::Get_Queen() {
    return queen_.get();
}
ichessman* CBoard::Get_Rook() {
    return rook_.get();
}
ichessman* CBoard::Get_Bishop() {
    return bishop_.get();
}
ichessman* CBoard::Get_Knight() {
    return knight_.get();
}
ichessman* CBoard::Get_Pawn() {
    return pawn_.get();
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
        if (position_) {
            position_->FreeObjects();
            position_.reset();
        }
        // The squares and men go with the board: only a traced release lets go of each
        // square's ties one by one first.
        const bool traced = Tracer().Tracing();
        for (int32_t i = 1; i <= 64; ++i) {
            if (squares_[i]) {
                if (traced) squares_[i]->FreeObjects();
                squares_[i] = nullptr;
            }
        }
        square_block_.reset();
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
        for (int32_t i = 1; i <= 64; ++i)
            if (squares_[i]) squares_[i]->Setup(line, game, font);
    });
}

void CBoard::HighlightMoveSquares(const std::string& from, const std::string& to) {
    common::Guarded(
        Tracer(), kModule, "HighlightMoveSquares",
        [&] {
            const bool traced = Tracer().Tracing();
            if (from.empty() && !traced && !labels_held_) {
                put_out_squares();
                return;
            }
            for (int32_t i = 1; i <= 64; ++i)
                if (squares_[i]) squares_[i]->Let_HighlightSquare(false);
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
    ++light_passes_;
    for (int32_t i = 1; i <= 64; ++i)
        if (squares_[i]) squares_[i]->RepaintHighlight(traced);
}

// No square lit, untraced: each square is put out and repainted in one pass (an error that
// goes on leaves every square put out, as the two passes do).
void CBoard::put_out_squares() {
    ++light_passes_;
    int32_t i = 1;
    try {
        for (; i <= 64; ++i)
            if (csquare* sq = squares_[i]) {
                sq->Let_HighlightSquare(false);
                sq->RepaintHighlight(false);
            }
    } catch (...) {
        for (++i; i <= 64; ++i)
            if (squares_[i]) squares_[i]->Let_HighlightSquare(false);
        throw;
    }
}

void CBoard::ResetHighlight() {
    common::Guarded(Tracer(), kModule, "ResetHighlight", [&] {
        for (int32_t i = 1; i <= 64; ++i)
            if (squares_[i]) squares_[i]->Let_HighlightSquare(false);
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
        std::shared_ptr<igame> game = game_.lock();
        itbl* tbl = game ? game->Get_tbl() : nullptr;
        itblboard* tb = tbl ? tbl->Get_TblBoard() : nullptr;
        // Untraced, whether the labels follow is asked once for all squares.
        const bool traced = Tracer().Tracing();
        const bool show = tb && !traced && may_show();
        if (tb && !traced && !show) {
            bind_hidden(*tb);
            controls_bound_ = true;
            return;
        }
        for (int32_t i = 1; tb && i <= 64; ++i) {
            try {
                if (!squares_[i]) continue;
                if (traced)
                    squares_[i]->Let_SquareControl(tb->Get_BoardSquare(i));
                else
                    squares_[i]->BindControl(tb->Get_BoardSquare(i), show);
            } catch (...) {
            }
        }
        controls_bound_ = true;
    });
}

// Each square's BindControl(label, false), in one pass: the label taken, the square emptied.
void CBoard::bind_hidden(itblboard& tb) {
    for (int32_t i = 1; i <= 64; ++i) {
        csquare* sq = squares_[i];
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
    labels_held_ = !Tracer().Tracing();
    men_owed_ = lights_owed_ = false;
}

void CBoard::ReleaseLabels() {
    labels_held_ = false;
    paints_at_release_ = whole_paints_;
    lights_at_release_ = light_passes_;
}

void CBoard::PaintOwedLabels() {
    const bool men = men_owed_ && whole_paints_ == paints_at_release_;
    const bool lights = lights_owed_ && light_passes_ == lights_at_release_;
    men_owed_ = lights_owed_ = false;
    if (men && may_show()) paint_squares(men_.data(), 64);
    if (lights) repaint_highlights(false);
}

inline bool CBoard::holds_empty(int32_t square) const {
    return on_board(square) && men_[square] == BStatic::EmptySquareCode && squares_[square] &&
           squares_[square]->Get_AscMan() == BStatic::EmptySquareCode;
}

inline bool CBoard::shows(int32_t square, bool show) const {
    return show && squares_[square] && squares_[square]->Shows();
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

int32_t CBoard::KingSquare(int32_t color, bool& single) const {
    if (kings_at_ != facts_.Version()) {
        king_first_ = {0, 0};
        std::array<int32_t, 2> count{};
        for (int32_t i = 1; i <= 64; ++i) {
            if (men_[i] != 'K' && men_[i] != 'k') continue;
            const size_t side = men_[i] == 'K' ? 0 : 1;
            if (count[side]++ == 0) king_first_[side] = i;
        }
        king_single_ = {count[0] == 1, count[1] == 1};
        kings_at_ = facts_.Version();
    }
    const size_t side = color == 1 ? 0 : 1;
    single = king_single_[side];
    return king_first_[side];
}

void CBoard::set_code(int32_t square, int32_t code, bool show) {
    if (!on_board(square)) return;
    // The kings stay where they are known to stand unless one is put or taken here.
    const bool kingsStay =
        kings_at_ == facts_.Version() && !is_king(men_[square]) && !is_king(code);
    men_[square] = code;
    men_changed();
    if (kingsStay) kings_at_ = facts_.Version();
    // A square that holds the man already and is not shown has nothing to update, unless
    // the update is traced.
    csquare* sq = squares_[square];
    if (!sq) return;
    const bool traced = Tracer().Tracing();
    if (!traced && (!show || !sq->Shows()))
        sq->TakeCode(code);
    else if (show || sq->Get_AscMan() != code || traced)
        sq->UpdateMan(code, show);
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
        for (int32_t i = 1; i <= 64; ++i) {
            if (!squares_[i]) continue;
            isquarelabel* label = squares_[i]->Get_SquareControl();
            if (!label) continue;
            label->Let_Caption(font->Get_FontCharacter(common::TrimBlanks(squares_[i]->Get_Man())));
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
    // kings are no longer known either way).
    if (!holds_empty(square) || show || Tracer().Tracing())
        set_code(square, BStatic::EmptySquareCode, show);
    men_changed();
}

void CBoard::Let_IXCodes(int32_t first, int32_t firstCode, int32_t second, int32_t secondCode) {
    if (Tracer().Tracing()) {
        Let_IXCode(first, firstCode);
        Let_IXCode(second, secondCode);
        return;
    }
    // A side's only king moved from second to first stays known where it goes.
    const size_t side = firstCode == 'K' ? 0 : 1;
    const bool follow = kings_at_ == facts_.Version() && is_king(firstCode) && first != second &&
                        on_board(first) && on_board(second) && men_[second] == firstCode &&
                        !is_king(secondCode) && !is_king(men_[first]) && king_single_[side];
    const bool show = may_show();
    set_code(first, firstCode, show);
    set_code(second, secondCode, show);
    if (follow) {
        king_first_[side] = first;
        kings_at_ = facts_.Version();
    }
}

BoardArray CBoard::Get_BoardArray() {
    return common::Guarded(Tracer(), kModule, "Get_BoardArray", BoardArray(),
                           [&]() -> BoardArray { return BoardArray(men_.begin(), men_.end()); });
}

void CBoard::Let_BoardArray(const BoardArray& manArray) {
    common::Guarded(Tracer(), kModule, "Let_BoardArray", [&] {
        const bool show = may_show();
        // A short array sets the squares it has, then raises.
        const int32_t last = manArray.size() > 64 ? 64 : static_cast<int32_t>(manArray.size()) - 1;
        const int32_t* codes = manArray.data();
        // What was found out about the men holds while they stand as they stood.
        if (last >= 1 && !std::equal(codes + 1, codes + last + 1, men_.begin() + 1)) men_changed();
        if (Tracer().Tracing())
            set_every_square(codes, last, show);
        else if (show)
            paint_squares(codes, last);
        else
            set_changed_squares(codes, last);
        if (last < 64) kernel::Raise(9, "Let_BoardArray", "Subscript out of range");
    });
}

void CBoard::set_every_square(const int32_t* codes, int32_t last, bool show) {
    for (int32_t i = 1; i <= last; ++i) {
        men_[i] = codes[i];
        if (squares_[i]) squares_[i]->UpdateMan(codes[i], show);
    }
}

void CBoard::paint_squares(const int32_t* codes, int32_t last) {
    FontCaptions captions;
    for (int32_t i = 1; i <= last; ++i) {
        men_[i] = codes[i];
        if (csquare* sq = squares_[i]) {
            if (sq->Shows())
                paint_man(*sq, codes[i], captions);
            else
                sq->TakeCode(codes[i]);
        }
    }
    if (last == 64) ++whole_paints_;
}

void CBoard::set_changed_squares(const int32_t* codes, int32_t last) {
    // Eight squares at a time: a move changes few of them.
    constexpr int32_t kBlock = 8;
    for (int32_t first = 1; first <= last; first += kBlock) {
        const int32_t end = std::min(first + kBlock - 1, last);
        if (end - first == kBlock - 1 && same_block(&men_[first], codes + first)) continue;
        for (int32_t i = first; i <= end; ++i) {
            if (men_[i] == codes[i]) continue;
            men_[i] = codes[i];
            if (squares_[i]) squares_[i]->TakeCode(codes[i]);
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
        for (int32_t i = 1; i <= 64; ++i) {
            if (squares_[i])
                squares_[i]->Let_Man(std::string(1, man(i)));
            else
                Let_IXMan(i, std::string(1, man(i)));
        }
        return;
    }
    // What the squares' Let_Man does, with one look at whether the labels follow.
    const bool show = may_show();
    std::unique_ptr<FontCaptions> captions;
    // Whole when every square stands at its own index.
    bool whole = show;
    for (int32_t i = 1; i <= 64; ++i) {
        const char c = man(i);
        const int32_t code = c == ' ' ? BStatic::EmptySquareCode : static_cast<unsigned char>(c);
        const int32_t square = squares_[i] ? squares_[i]->Get_SquareIndex() : i;
        if (square != i) whole = false;
        if (!on_board(square)) continue;
        men_[square] = code;
        men_changed();
        // A square that holds the man already and paints no label has nothing to update.
        if (squares_[square] && (shows(square, show) || squares_[square]->Get_AscMan() != code))
            update_man(*squares_[square], code, show, false, captions);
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
        [&] { return on_board(square) ? squares_[square] : nullptr; }, square);
}

csquare* CBoard::Get_ANSquare(const std::string& square) {
    return common::Guarded(
        Tracer(), kModule, "Get_ANSquare", static_cast<csquare*>(nullptr),
        [&] {
            int32_t n = BStatic::ANSquareIndex(square);
            return on_board(n) ? squares_[n] : nullptr;
        },
        square);
}

} // namespace chess
