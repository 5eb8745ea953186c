#include "chess/cpgnmove.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cposition.h"
#include "chess/csquare.h"
#include "chess/menrules.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "common/sametext.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace chess {

namespace {

constexpr const char* kObject = "cpgnmove";

bool is_file(char c) {
    return c >= 'a' && c <= 'h';
}
bool is_piece_letter(char c) {
    return c == 'K' || c == 'Q' || c == 'R' || c == 'B' || c == 'N';
}

std::string last_two(const std::string& s) {
    return s.size() >= 2 ? s.substr(s.size() - 2) : s;
}

} // namespace

void cpgnmove::take_owed_texts() const {
    owed_ = false;
    const std::string& ep = owed_ep_.str();
    if (!common::SameText(ep_square_, ep)) ep_square_ = ep;
    const std::string& flags = owed_flags_.str();
    if (!common::SameText(flags, castling_flags_)) take_castling_flags(flags);
}

void cpgnmove::take_castling_flags(const std::string& flags) const {
    castling_flags_ = flags;
    white_king_side_ = white_queen_side_ = black_king_side_ = black_queen_side_ = false;
    if (flags.empty()) return;
    for (char c : flags) {
        white_king_side_ = white_king_side_ || c == 'K';
        white_queen_side_ = white_queen_side_ || c == 'Q';
        black_king_side_ = black_king_side_ || c == 'k';
        black_queen_side_ = black_queen_side_ || c == 'q';
    }
}

const std::string& cpgnmove::Get_PGNMove() const {
    if (pgn_letter_) {
        pgn_move_.insert(pgn_move_.begin(), pgn_letter_);
        pgn_letter_ = 0;
    }
    return pgn_move_;
}

namespace {
// The square's own name for a text that is one as written, else own holding the text.
const std::string* square_text(std::string_view text, std::string& own) {
    if (text.size() == 2 && is_file(text[0]) && text[1] >= '1' && text[1] <= '8')
        return &BStatic::SquareNames[(text[0] - 'a') + 8 * (text[1] - '0') - 7];
    own.assign(text);
    return &own;
}
} // namespace

void cpgnmove::set_from(std::string_view square) {
    from_ = square_text(square, from_square_);
}

void cpgnmove::set_to(std::string_view square) {
    to_ = square_text(square, to_square_);
}

void cpgnmove::Let_PGNMove(const std::string& text) {
    take_owed();
    pgn_move_ = text;
    pgn_letter_ = 0;
    // Each step works on the text the step before left, trimmed of blanks first.
    move_text_ = text;
    common::TrimBlanksInPlace(move_text_);
    move_color_ = !move_text_.empty() && move_text_[0] == 'W' ? 1 : 2;
    if (!move_text_.empty()) move_text_.erase(0, 1);
    decode();
}

void cpgnmove::Let_PGNMove(int32_t color, const std::string& move) {
    take_owed();
    pgn_move_ = move;
    pgn_letter_ = color == 1 ? 'W' : 'B';
    // As the whole text is trimmed: the letter keeps the blanks before the move.
    move_text_ = move;
    while (!move_text_.empty() && move_text_.back() == ' ')
        move_text_.pop_back();
    move_color_ = color == 1 ? 1 : 2;
    decode();
}

void cpgnmove::decode() {
    error_text_.clear();
    static const std::string none;
    from_ = &none;
    to_ = &none;
    common::cdebug& tracer = board_ ? board_->Tracer() : common::TracerRef(BStatic::Tracer).get();
    common::Guarded(
        tracer, kObject, "Let_PGNMove",
        [&] {
            std::string& s = move_text_;
            move_kind_ = 0;
            // A plain move has no blanks and ends in a rank: it is no pawn capture by files.
            const bool plain = read_plain_move(s);
            if (!plain) {
                strip_x(s);
                strip_opinion_string(s);
                check_move_suffix(s);
                check_null_move(s);
                check_promote(s);
                check_castle(s);
                check_apc(s);
            }
            check_ep_capture(s);
            if (move_kind_ == 0) move_kind_ = 1;
            if (!plain) common::TrimBlanksInPlace(s);
            if (move_text_.empty() || !board_) return;
            set_move_qualifier();
            switch (move_kind_) {
            case 1:
                do_standard_move();
                break;
            case 2:
                do_castle();
                break;
            case 3:
                do_ep_capture();
                break;
            case 4:
                do_promotion();
                break;
            default:
                break; // the null move moves nothing
            }
        },
        tracer.Tracing() ? Get_PGNMove() : pgn_move_);
}

namespace {
// Where the parts of the plain form of most moves, [piece][file][rank][x]square[+ or #],
// lie in a text; false for any other text.
struct PlainParts {
    size_t end = 0;       // the end of the move without its check sign
    int32_t status = 0;   // what the sign claims: 0 none, 1 check, 2 mate
    bool capture = false; // an "x" stands just before the target
};

[[gnu::always_inline]] inline bool parse_plain(std::string_view s, PlainParts& parts) {
    size_t n = s.size();
    parts.status = 0;
    if (n > 0 && (s[n - 1] == '+' || s[n - 1] == '#')) {
        parts.status = s[n - 1] == '#' ? 2 : 1;
        --n;
    }
    if (n < 2 || !is_file(s[n - 2]) || s[n - 1] < '1' || s[n - 1] > '8') return false;
    // Between the piece letter and the target: a file, a rank and a capture sign, each at
    // most once and in that order.
    size_t i = is_piece_letter(s[0]) ? 1 : 0;
    const size_t target = n - 2;
    if (i < target && is_file(s[i])) ++i;
    if (i < target && s[i] >= '1' && s[i] <= '8') ++i;
    parts.capture = i < target && s[i] == 'x';
    if (parts.capture) ++i;
    parts.end = n;
    return i == target;
}

// The squares' qualifier of a move text without its capture sign: the letters between the
// piece and the target, a pawn's file before a target.
std::string_view qualifier_of(std::string_view move) {
    if (!move.empty() && is_piece_letter(move[0])) {
        if (move.size() == 4) return move.substr(1, 1);
        if (move.size() == 5) return move.substr(1, 2);
        return {};
    }
    return move.size() == 3 ? move.substr(0, 1) : std::string_view();
}
} // namespace

// The plain form read in one pass into what the steps from strip_x to check_castle make of
// it; false (s untouched) for any other text, which those steps read.
bool cpgnmove::read_plain_move(std::string& s) {
    PlainParts parts;
    if (!parse_plain(s, parts)) return false;
    s.resize(parts.end);
    if (parts.capture) s.erase(parts.end - 3, 1);
    opinion_.clear();
    king_status_ = parts.status;
    promote_to_.clear();
    return true;
}

namespace {
// The squares of a file ('a'..'h') or a rank ('1'..'8'), bit n - 1 for square n.
uint64_t file_bits(char file) {
    return uint64_t{0x0101010101010101} << (file - 'a');
}
uint64_t rank_bits(char rank) {
    return uint64_t{0xff} << (8 * (rank - '1'));
}
} // namespace

bool cpgnmove::FindPlainMove(int32_t color, std::string_view text, std::string_view epSquare,
                             int32_t& from, int32_t& to, bool& sole) {
    if (!board_ || !board_->HasSquares() || board_->Get_FastLoad()) return false;
    // One scan: [piece][file][rank][x]target[+ or #], each part at most once, in that order.
    size_t n = text.size();
    if (n > 0 && (text[n - 1] == '+' || text[n - 1] == '#')) --n;
    if (n < 2) return false;
    const char targetFile = text[n - 2], targetRank = text[n - 1];
    if (!is_file(targetFile) || targetRank < '1' || targetRank > '8') return false;
    const bool piece = is_piece_letter(text[0]);
    size_t i = piece ? 1 : 0;
    char file = 0, rank = 0;
    if (i < n - 2 && is_file(text[i])) file = text[i++];
    if (i < n - 2 && text[i] >= '1' && text[i] <= '8') rank = text[i++];
    if (i < n - 2 && text[i] == 'x') ++i;
    if (i != n - 2) return false;
    // A pawn's move that names both its file and its rank passes no man over.
    if (!piece && file && rank) file = rank = 0;
    // A pawn's capture onto the e.p. square is the e.p. capture.
    if (!piece && file && epSquare.size() == 2 && epSquare[0] == targetFile &&
        epSquare[1] == targetRank && std::abs(file - targetFile) == 1)
        return false;
    const char letter = piece ? text[0] : 'P';
    move_color_ = color == 1 ? 1 : 2;
    // Promotions, castling by the king's move and the moves not found go the long way.
    if (letter == 'P' && targetRank == (move_color_ == 1 ? '8' : '1')) return false;
    const int32_t target = (targetFile - 'a') + 8 * (targetRank - '1') + 1;
    // A man of the mover's own on the target: the executor refuses the move.
    if (menrules::ColorOf(board_->ManCodes()[target]) == move_color_) return false;
    const int32_t code = move_color_ == 1 ? letter : letter - 'A' + 'a';
    // The men of the kind on the squares the qualifier names.
    uint64_t held = board_->Holding(code);
    if (file) held &= file_bits(file);
    if (rank) held &= rank_bits(rank);
    int32_t candidate = 0;
    if (!held || plain_movers(code, target, held, candidate) != 1) return false;
    if (letter == 'K' && (std::abs(menrules::FileOf(candidate) - menrules::FileOf(target)) > 1 ||
                          std::abs(menrules::RankOf(candidate) - menrules::RankOf(target)) > 1))
        return false;
    from = candidate;
    to = target;
    sole = !file && !rank;
    return true;
}

bool cpgnmove::FindCastling(int32_t color, std::string_view text, const std::string& rights,
                            int32_t& from, int32_t& to) {
    if (!board_ || !board_->HasSquares() || board_->Get_FastLoad()) return false;
    if (!text.empty() && (text.back() == '+' || text.back() == '#')) text.remove_suffix(1);
    const bool kingSide = text == "O-O";
    if (!kingSide && text != "O-O-O") return false;
    const bool white = color == 1;
    // The right's letter, as check_castle reads the rights.
    const char letter = kingSide ? (white ? 'K' : 'k') : (white ? 'Q' : 'q');
    if (rights.find(letter) == std::string::npos) return false;
    // The king and rook on their squares and the squares between them empty, as the
    // executor finds a castling.
    const menrules::Men& men = board_->ManCodes();
    const int32_t king = white ? 5 : 61;
    const int32_t corner = kingSide ? king + 3 : king - 4;
    if (men[king] != (white ? 'K' : 'k') || men[corner] != (white ? 'R' : 'r')) return false;
    for (int32_t s = std::min(king, corner) + 1; s < std::max(king, corner); ++s)
        if (men[s] != menrules::kEmpty) return false;
    cposition position;
    if (!position.Get_CastlingAllowed(*board_, white ? 1 : 2, kingSide, rights, true)) return false;
    from = king;
    to = king + (kingSide ? 2 : -2);
    return true;
}

bool cpgnmove::FindPromotion(int32_t color, std::string_view text, int32_t& from, int32_t& to,
                             char& man) {
    if (!board_ || !board_->HasSquares() || board_->Get_FastLoad()) return false;
    if (!text.empty() && (text.back() == '+' || text.back() == '#')) text.remove_suffix(1);
    if (text.size() < 3 || std::string_view("QRBN").find(text.back()) == std::string_view::npos)
        return false;
    const char letter = text.back();
    text.remove_suffix(1);
    if (text.back() == '=') text.remove_suffix(1);
    if (text.size() != 2 && (text.size() != 4 || text[1] != 'x')) return false;
    const bool white = color == 1;
    const char file = text[0], targetFile = text[text.size() - 2];
    if (!is_file(file) || !is_file(targetFile) || text.back() != (white ? '8' : '1')) return false;
    move_color_ = white ? 1 : 2;
    const int32_t target = (targetFile - 'a') + (white ? 57 : 1);
    const int32_t origin = (file - 'a') + (white ? 49 : 9);
    // The pawn on its file that reaches the target, its king safe once it stands there as the
    // man it becomes, as find_pawn finds it.
    const menrules::Men& men = board_->ManCodes();
    if (men[origin] != (white ? 'P' : 'p') || !menrules::Reaches(men, origin, target)) return false;
    const int32_t code = white ? letter : letter - 'A' + 'a';
    if (!test_indices(origin, target, code, 0)) return false;
    from = origin;
    to = target;
    man = static_cast<char>(code);
    return true;
}

// find_movers for the men on held alone, which hold code.
[[gnu::always_inline]] inline int32_t cpgnmove::plain_movers(int32_t code, int32_t target,
                                                             uint64_t held, int32_t& candidate) {
    const menrules::Men& men = board_->ManCodes();
    menrules::Squares origins;
    const bool reaching = menrules::Origins(men, held, code, target, origins);
    int32_t count = 0;
    for (int32_t k = 0; k < origins.n; ++k) {
        const int32_t s = origins.sq[k];
        if (!reaching && !menrules::Reaches(men, s, target)) continue;
        if (!moves_safely(s, target, code)) continue;
        candidate = s;
        if (++count == 2) break;
    }
    return count;
}

// The men of code that may make a move to target, passing over those whose square does
// not hold qualifier: 0, 1 (candidate) or 2 (there are more).
[[gnu::always_inline]] inline int32_t cpgnmove::find_movers(int32_t code, int32_t target,
                                                            std::string_view qualifier,
                                                            int32_t& candidate) {
    // Without square objects no man is found.
    if (!board_->HasSquares()) return 0;
    const menrules::Men& men = board_->ManCodes();
    menrules::Squares origins;
    // Whether each man found may reach the target by its movement rule.
    const bool reaching = menrules::Origins(men, board_->Holding(code), code, target, origins);
    int32_t count = 0;
    for (int32_t n = 0; n < origins.n; ++n) {
        const int32_t i = origins.sq[n];
        if (!reaching && !menrules::Reaches(men, i, target)) continue;
        if (!qualifier.empty() && BStatic::SquareNames[i].find(qualifier) == std::string::npos)
            continue;
        if (!moves_safely(i, target, code)) continue;
        candidate = i;
        if (++count == 2) break;
    }
    return count;
}

void cpgnmove::strip_x(std::string& s) {
    common::TrimBlanksInPlace(s);
    size_t pos = s.find_first_of("xX");
    if (pos == std::string::npos) pos = s.find(':');
    if (pos != std::string::npos) s.erase(pos, 1);
}

void cpgnmove::strip_opinion_string(std::string& s) {
    opinion_.clear();
    while (!s.empty()) {
        common::TrimBlanksInPlace(s);
        if (s.empty() || std::string_view("!?=").find(s.back()) == std::string_view::npos) break;
        opinion_.insert(opinion_.begin(), s.back());
        s.pop_back();
    }
}

void cpgnmove::check_move_suffix(std::string& s) {
    common::TrimBlanksInPlace(s);
    king_status_ = 0;
    if (s.find("++") != std::string::npos || s.find('#') != std::string::npos)
        king_status_ = 2;
    else if (s.find('+') != std::string::npos)
        king_status_ = 1;
    while (!s.empty() && (s.back() == '+' || s.back() == '#' || s.back() == ' '))
        s.pop_back();
}

void cpgnmove::check_null_move(std::string& s) {
    common::TrimBlanksInPlace(s);
    if (s == "nul") move_kind_ = 5;
}

void cpgnmove::check_promote(std::string& s) {
    common::TrimBlanksInPlace(s);
    promote_to_.clear();
    if (!s.empty() && std::string_view("QRBN").find(s.back()) != std::string_view::npos) {
        move_kind_ = 4;
        promote_to_ = std::string(1, s.back());
        s.pop_back();
        if (!s.empty() && s.back() == '=') s.pop_back();
    }
}

void cpgnmove::check_castle(std::string& s) {
    common::TrimBlanksInPlace(s);
    // The letters O (or noughts) once blanks and dashes are gone.
    std::ptrdiff_t os = 0;
    for (char c : s)
        if (c == 'O' || c == '0') ++os;
    if (os == 2) {
        s = "O-O";
        if (move_color_ == 1 ? white_king_side_ : black_king_side_) move_kind_ = 2;
    } else if (os == 3) {
        s = "O-O-O";
        if (move_color_ == 1 ? white_queen_side_ : black_queen_side_) move_kind_ = 2;
    }
}

bool cpgnmove::is_apc(const std::string& s) const {
    return !s.empty() && is_file(s.front()) && is_file(s.back()) &&
           std::abs(s.front() - s.back()) == 1;
}

void cpgnmove::check_apc(std::string& s) {
    common::TrimBlanksInPlace(s);
    if (!is_apc(s) || !board_) return;
    const char f = s.front(), t = s.back();
    const bool white = move_color_ == 1;
    const std::string pawn = white ? "P" : "p", enemy = white ? "p" : "P";
    int found = 0;
    std::string target;
    for (int i = 0; i < 6; ++i) {
        const int rank = white ? 2 + i : 7 - i;
        if (board_->Get_ANMan(std::string(1, f) + std::to_string(rank)) != pawn) continue;
        const std::string to = std::string(1, t) + std::to_string(white ? rank + 1 : rank - 1);
        if (to == ep_square_ || board_->Get_ANMan(to) == enemy) {
            ++found;
            target = to;
        }
    }
    if (found == 0) {
        error_text_ = "illegal move";
    } else if (found > 1) {
        error_text_ = "ambiguous move";
    } else {
        // The pawn capture without its sign: the ordinary move keeps the pawn to file f,
        // and onto the en passant square it reads as the en passant capture.
        s = std::string(1, f) + target;
    }
}

void cpgnmove::check_ep_capture(std::string& s) {
    // Only a text of three characters (once trimmed) names an e.p. capture.
    if (s.size() < 3) return;
    common::TrimBlanksInPlace(s);
    if (s.size() == 3 && std::string_view(s).substr(1) == ep_square_ && is_file(s[0]) &&
        std::abs(s[0] - s[1]) == 1)
        move_kind_ = 3;
}

void cpgnmove::set_move_qualifier() {
    qualifier_ = {};
    if (move_text_.empty() || !is_piece_letter(move_text_[0])) return;
    qualifier_ = qualifier_of(move_text_);
}

// Plays from -> to (taking the man on takenSquare too) as a trial and tells whether the
// mover's own king stays out of check. Always true while the board is in fast-load mode.
bool cpgnmove::test_move(const std::string& from, const std::string& to, const std::string& man,
                         const std::string& takenSquare) {
    const std::string t = common::TrimBlanks(man);
    return test_indices(BStatic::ANSquareIndex(from), BStatic::ANSquareIndex(to),
                        t.empty() ? menrules::kEmpty : static_cast<unsigned char>(t[0]),
                        takenSquare.empty() ? 0 : BStatic::ANSquareIndex(takenSquare));
}

// test_indices for the man of code on from, which reaches to and takes nothing else; the
// usual cases in place.
[[gnu::always_inline]] inline bool cpgnmove::moves_safely(int32_t from, int32_t to, int32_t code) {
    if (board_->Get_FastLoad()) return true;
    const menrules::Men& men = board_->ManCodes();
    if (from < 1 || from > 64 || to < 1 || to > 64 || men[from] != code)
        return test_indices(from, to, code, 0);
    const MenFacts::KingSight* sight = board_->Facts().KingSightOf(move_color_);
    if (code != menrules::KingCode(move_color_) && sight && sight->single && !sight->check &&
        sight->square != to)
        return !menrules::ExposesKing(men, sight->square, from, to);
    bool single = false;
    int32_t king = board_->KingSquare(move_color_, single);
    if (!single || king == to) return test_indices(from, to, code, 0);
    if (king == from) king = to;
    menrules::Attackers enemy = board_->AttackersOf(BStatic::OtherColor(move_color_));
    enemy.Move(from, to);
    return !menrules::AttackedBy(enemy, king);
}

// Squares below 1 are left alone, as the square names they come from name no square.
bool cpgnmove::test_indices(int32_t from, int32_t to, int32_t code, int32_t taken) {
    if (board_->Get_FastLoad()) return true;
    // With its king out of check, a man other than the king can only expose it along the
    // line it leaves.
    const MenFacts::KingSight* sight = board_->Facts().KingSightOf(move_color_);
    if (from >= 1 && to >= 1 && taken == 0 && board_->ManCodes()[from] == code &&
        code != menrules::KingCode(move_color_)) {
        if (sight && sight->single && !sight->check && sight->square != to)
            return !menrules::ExposesKing(board_->ManCodes(), sight->square, from, to);
    }
    // The side's only king, attacked or not, once the man has moved.
    if (from >= 1 && from <= 64 && to >= 1 && to <= 64 && taken == 0 &&
        board_->ManCodes()[from] == code) {
        bool single = false;
        int32_t king = board_->KingSquare(move_color_, single);
        if (single && king != to) {
            if (king == from) king = to;
            menrules::Attackers enemy = board_->AttackersOf(BStatic::OtherColor(move_color_));
            enemy.Move(from, to);
            return !menrules::AttackedBy(enemy, king);
        }
    }
    menrules::Men men = board_->ManCodes();
    if (from >= 1) men[from] = menrules::kEmpty;
    if (taken >= 1) men[taken] = menrules::kEmpty;
    if (to >= 1) men[to] = code;
    // The king's square as the last king status saw it, while the men stand as they stood.
    bool single = sight && sight->single;
    int32_t king = sight ? sight->square : board_->KingSquare(move_color_, single);
    if (king == from) king = to;
    return !menrules::OwnKingInCheck(men, move_color_, king, single);
}

// Sets a man as the square's Let_Man sets it, so the board knows its image changed; a board
// without squares takes none. Untraced, no square object is made for it.
void cpgnmove::put(const std::string& square, const std::string& man) {
    if (!play_move_) return;
    if (board_->Tracer().Tracing()) {
        if (csquare* sq = board_->Get_ANSquare(square)) sq->Let_Man(man);
        return;
    }
    const int32_t index = BStatic::ANSquareIndex(square);
    if (index < 1 || index > 64 || !board_->HasSquares()) return;
    board_->Let_IXMan(index, common::TrimBlanks(man));
    board_->SayChanged();
}

void cpgnmove::do_standard_move() {
    char man = 'P';
    if (is_piece_letter(move_text_[0]))
        man = move_text_[0];
    else if (move_text_.size() == 3)
        qualifier_ = std::string_view(move_text_).substr(0, 1);
    // Black's men in lower case (man is one of "KQRBNP").
    if (move_color_ != 1) man = static_cast<char>(man - 'A' + 'a');
    const std::string_view text(move_text_);
    set_to(text.size() >= 2 ? text.substr(text.size() - 2) : text);
    const std::string& to = *to_;
    const int32_t index = BStatic::SquareIndex(to);
    const bool targetOk = index > 0;

    const int32_t target =
        index >= 1 && common::SameText(BStatic::SquareNames[index], to) ? index : 0;
    const int32_t code = static_cast<unsigned char>(man);
    int32_t candidate = 0;
    const int32_t count = find_movers(code, target, qualifier_, candidate);
    if (count == 2) {
        error_text_ = "ambiguous move";
        return;
    }
    if (count == 0) return;
    board_->Facts().Let_Reaches(candidate, target);
    // Every man of the kind was tried, with no qualifier to pass any over.
    if (qualifier_.empty())
        board_->Facts().Let_SoleMover(candidate, target, board_->Get_FastLoad());
    from_ = &BStatic::SquareNames[candidate];
    if (!targetOk) {
        error_text_ = "Invalid target square";
        return;
    }
    // A pawn reaching the last rank must name the man it becomes.
    const char lastRank = move_color_ == 1 ? '8' : '1';
    if ((man == 'P' || man == 'p') && to[1] == lastRank) {
        static const std::string none;
        from_ = &none;
        error_text_ = "illegal move";
        return;
    }
    if (!play_move_) return;
    put(*from_, " ");
    put(to, std::string(1, man));
}

void cpgnmove::do_castle() {
    const bool kingSide = move_text_ == "O-O";
    if (!kingSide && move_text_ != "O-O-O") return;
    cposition position;
    if (!position.Get_CastlingAllowed(*board_, move_color_, kingSide, castling_flags_,
                                      !board_->Get_FastLoad())) {
        error_text_ = "illegal move";
        return;
    }
    const std::string r = move_color_ == 1 ? "1" : "8";
    const bool white = move_color_ == 1;
    set_from("e" + r);
    set_to((kingSide ? "g" : "c") + r);
    put("e" + r, " ");
    put((kingSide ? "h" : "a") + r, " ");
    put(*to_, white ? "K" : "k");
    put((kingSide ? "f" : "d") + r, white ? "R" : "r");
}

// The pawn on file `file` that may make the capture or promotion onto the target; the pawn
// written must be the pawn that moves.
std::string cpgnmove::find_pawn(const std::string& pawn, char file,
                                const std::string& takenSquare) {
    const std::string& to = *to_;
    const int32_t target = BStatic::ANSquareIndex(to);
    if (target < 1 || !is_file(file)) return {};
    const int32_t targetRank = (target - 1) / 8 + 1;
    const int32_t fromRank = move_color_ == 1 ? targetRank - 1 : targetRank + 1;
    if (fromRank < 1 || fromRank > 8) return {};
    const std::string from = std::string(1, file) + std::to_string(fromRank);
    if (board_->Get_ANMan(from) != pawn) return {};
    const int32_t fromIndex = BStatic::ANSquareIndex(from);
    if (!board_->Get_IXSquare(fromIndex) || !board_->Get_Pawn()) return {};
    // The capture onto the empty e.p. square shows among the eligible squares only while a
    // pawn stands there: a trial on a copy of the men.
    menrules::Men men = board_->ManCodes();
    if (!takenSquare.empty()) men[target] = move_color_ == 1 ? 'p' : 'P';
    if (!common::SameText(BStatic::SquareNames[target], to) ||
        !menrules::Reaches(men, fromIndex, target))
        return {};
    const std::string man = move_kind_ == 4 ? promote_to_ : pawn;
    if (!test_move(from, to, man, takenSquare)) return {};
    return from;
}

void cpgnmove::do_ep_capture() {
    const bool white = move_color_ == 1;
    const std::string pawn = white ? "P" : "p", enemy = white ? "p" : "P";
    set_to(last_two(move_text_));
    const std::string& to = *to_;
    const int32_t target = BStatic::ANSquareIndex(to);
    if (target < 1) return;
    if ((target - 1) / 8 + 1 != (white ? 6 : 3) || board_->Get_ANManColor(to) != 0) return;
    const std::string taken = to.substr(0, 1) + (white ? "5" : "4");
    if (board_->Get_ANMan(taken) != enemy) return;
    const std::string from = find_pawn(pawn, move_text_[0], taken);
    if (from.empty()) return;
    set_from(from);
    put(*from_, " ");
    put(taken, " ");
    put(to, pawn);
}

void cpgnmove::do_promotion() {
    const bool white = move_color_ == 1;
    if (!white)
        promote_to_[0] =
            static_cast<char>(std::tolower(static_cast<unsigned char>(promote_to_[0])));
    const std::string pawn = white ? "P" : "p";
    set_to(last_two(move_text_));
    const int32_t target = BStatic::ANSquareIndex(*to_);
    if (target < 1) return;
    if ((target - 1) / 8 + 1 != (white ? 8 : 1)) return;
    const std::string from = find_pawn(pawn, move_text_[0], "");
    if (from.empty()) return;
    set_from(from);
    put(*from_, " ");
    put(*to_, promote_to_);
}

} // namespace chess
