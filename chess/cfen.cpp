#include "chess/cfen.h"

#include "chess/chesstrace.h"
#include "chess/ichesscontrol.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/inewgamedialog.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

namespace chess {

namespace {

constexpr const char* kEmptyFenBoard = "8/8/8/8/8/8/8/8";
const std::string kEmptyImage(64, ' ');

bool is_man_letter(char c) {
    return std::string_view("KQRBNPkqrbnp").find(c) != std::string_view::npos;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Fields separated by runs of blanks.
std::vector<std::string> split_fields(const std::string& s) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        if (i >= s.size()) break;
        size_t j = s.find(' ', i);
        if (j == std::string::npos) j = s.size();
        fields.push_back(s.substr(i, j - i));
        i = j;
    }
    return fields;
}

// A counter field: "-" reads as 0, otherwise decimal digits within the 32-bit range.
bool read_counter(const std::string& field, int32_t& value) {
    if (field == "-") {
        value = 0;
        return true;
    }
    if (field.empty() || field.size() > 10) return false;
    int64_t v = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool valid_castling(const std::string& field) {
    std::string seen;
    for (char c : field) {
        if (std::string_view("KQkq").find(c) == std::string_view::npos) return false;
        if (seen.find(c) != std::string::npos) return false;
        seen += c;
    }
    return true;
}

bool valid_ep_square(const std::string& sq) {
    return sq.size() == 2 && sq[0] >= 'a' && sq[0] <= 'h' && (sq[1] == '3' || sq[1] == '6');
}

} // namespace

cfen::cfen(common::cdebug* tracer) : tracer_(tracer) {
    clear_mvars();
}

common::cdebug& cfen::tracer() const {
    return tracer_ ? *tracer_ : ChessTracer();
}

void cfen::clear_mvars() {
    fen_board_ = kEmptyFenBoard;
    b64_board_ = kEmptyImage;
    color_to_move_ = 0;
    castling_flags_.clear();
    ep_square_.clear();
    fifty_move_clock_ = 0;
    full_moves_ = 0;
}

void cfen::ClearBoard() {
    common::Guarded(tracer(), "cfen", "ClearBoard", [&] { clear_mvars(); });
}

void cfen::SetStartingPosition() {
    common::Guarded(tracer(), "cfen", "SetStartingPosition", [&] {
        Let_FENString("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    });
}

void cfen::Let_EPSquare(const std::string& v) {
    ep_square_ = lower(v);
}

int32_t cfen::wb_to_wbc(const std::string& s) {
    std::string t = lower(s);
    size_t b = t.find_first_not_of(' ');
    if (b == std::string::npos) return 0;
    if (t[b] == 'w') return 1;
    if (t[b] == 'b') return 2;
    return 0;
}

std::string cfen::wbc_to_wb(int32_t color) {
    if (color == 1) return "w";
    if (color == 2) return "b";
    return "";
}

std::string cfen::fenboard_to_b64board(const std::string& board, std::string& error) {
    error.clear();
    std::string text = board;
    // One "/" after the last rank is tolerated.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    std::vector<std::string> ranks; // rank 8 first
    std::string rank;
    for (char c : text) {
        if (c == '/') {
            ranks.push_back(rank);
            rank.clear();
        } else if (c >= '1' && c <= '8') {
            rank.append(static_cast<size_t>(c - '0'), ' ');
        } else if (is_man_letter(c)) {
            rank += c;
        } else {
            error = "FEN board: bad character " + quoted(std::string(1, c));
            return {};
        }
    }
    ranks.push_back(rank);
    if (ranks.size() != 8) {
        error = "FEN board: " + std::to_string(ranks.size()) + " ranks, 8 expected";
        return {};
    }
    std::string image;
    for (size_t r = 0; r < 8; ++r) {
        const std::string& rk = ranks[7 - r]; // rank 1 first
        if (rk.size() != 8) {
            error = "FEN board: rank " + std::to_string(r + 1) + " has " +
                    std::to_string(rk.size()) + " squares, 8 expected";
            return {};
        }
        image += rk;
    }
    return image;
}

std::string cfen::b64board_to_fenboard(const std::string& image, std::string& error) {
    error.clear();
    if (image.size() != 64) {
        error = "board image: " + std::to_string(image.size()) + " squares, 64 expected";
        return {};
    }
    for (char c : image) {
        if (c != ' ' && !is_man_letter(c)) {
            error = "board image: bad character " + quoted(std::string(1, c));
            return {};
        }
    }
    std::string out;
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            char c = image[static_cast<size_t>((rank - 1) * 8 + file - 1)];
            if (c == ' ') {
                ++empty;
                continue;
            }
            if (empty) out += std::to_string(empty);
            empty = 0;
            out += c;
        }
        if (empty) out += std::to_string(empty);
        if (rank > 1) out += '/';
    }
    return out;
}

void cfen::Let_FENBoard(const std::string& board) {
    common::Guarded(
        tracer(), "cfen", "Let_FENBoard",
        [&] {
            std::string text = board.empty() ? std::string(kEmptyFenBoard) : board;
            std::string error;
            std::string image = fenboard_to_b64board(text, error);
            error_text_ = error;
            if (!error.empty()) return;
            if (text.size() > 1 && text.back() == '/') text.pop_back();
            fen_board_ = text;
            b64_board_ = image;
        },
        board);
}

void cfen::Let_B64Board(const std::string& image) {
    common::Guarded(
        tracer(), "cfen", "Let_B64Board",
        [&] {
            std::string text = image.empty() ? kEmptyImage : image;
            std::string error;
            std::string board = b64board_to_fenboard(text, error);
            error_text_ = error;
            if (!error.empty()) return;
            b64_board_ = text;
            fen_board_ = board;
        },
        image);
}

std::string cfen::fen_string_build() {
    std::string s = "[FEN \"";
    s += fen_board_;
    s += color_to_move_ == 1 ? " w " : " b ";
    s += castling_flags_.empty() ? "-" : castling_flags_;
    s += ' ';
    s += ep_square_.empty() ? "-" : ep_square_;
    s += ' ' + std::to_string(fifty_move_clock_);
    s += ' ' + std::to_string(full_moves_);
    s += "\"]";
    return s;
}

std::string cfen::Get_FENString() {
    return common::Guarded(tracer(), "cfen", "Get_FENString", std::string{}, [&] {
        fen_string_ = fen_string_build();
        return fen_string_;
    });
}

void cfen::Let_FENString(const std::string& text) {
    common::Guarded(
        tracer(), "cfen", "Let_FENString",
        [&] {
            fen_string_ = text;
            fen_string_parse(text);
        },
        text);
}

// Reads the values from text; refuses the whole text (values unchanged) when any field is
// malformed.
bool cfen::fen_string_parse(const std::string& text) {
    error_text_.clear();
    std::string s = text;
    auto trim = [](std::string t) {
        size_t b = t.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return t.substr(b, t.find_last_not_of(' ') - b + 1);
    };
    s = trim(s);
    if (!s.empty() && s.front() == '[') {
        // Tag form: [FEN "..."]
        if (s.back() != ']') {
            error_text_ = "FEN tag: no closing \"]\"";
            return false;
        }
        s = trim(s.substr(1, s.size() - 2));
        if (s.size() < 3 || lower(s.substr(0, 3)) != "fen") {
            error_text_ = "FEN tag: not a FEN tag";
            return false;
        }
        s = trim(s.substr(3));
        if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
            error_text_ = "FEN tag: the value is not in double quotes";
            return false;
        }
        s = trim(s.substr(1, s.size() - 2));
    } else if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        s = trim(s.substr(1, s.size() - 2));
    }
    if (s.empty()) return true;

    std::vector<std::string> f = split_fields(s);
    if (f.size() > 6) {
        error_text_ = "FEN: " + std::to_string(f.size()) + " fields, at most 6 expected";
        return false;
    }
    std::string error;
    std::string image = fenboard_to_b64board(f[0], error);
    if (!error.empty()) {
        error_text_ = error;
        return false;
    }
    int32_t color = color_to_move_;
    if (f.size() > 1) {
        std::string side = lower(f[1]);
        if (side != "w" && side != "b") {
            error_text_ = "FEN side to move: " + quoted(f[1]) + ", w or b expected";
            return false;
        }
        color = wb_to_wbc(side);
    }
    std::string castling = castling_flags_;
    if (f.size() > 2) {
        castling = f[2] == "-" ? std::string() : f[2];
        if (!valid_castling(castling)) {
            error_text_ = "FEN castling rights: " + quoted(f[2]);
            return false;
        }
    }
    std::string ep = ep_square_;
    if (f.size() > 3) {
        ep = f[3] == "-" ? std::string() : lower(f[3]);
        if (!ep.empty() && !valid_ep_square(ep)) {
            error_text_ = "FEN en passant square: " + quoted(f[3]);
            return false;
        }
    }
    int32_t clock = fifty_move_clock_;
    if (f.size() > 4 && !read_counter(f[4], clock)) {
        error_text_ = "FEN half-move clock: " + quoted(f[4]);
        return false;
    }
    int32_t full = full_moves_;
    if (f.size() > 5 && !read_counter(f[5], full)) {
        error_text_ = "FEN full-move number: " + quoted(f[5]);
        return false;
    }
    std::string board = f[0];
    if (board.size() > 1 && board.back() == '/') board.pop_back();
    fen_board_ = board;
    b64_board_ = image;
    color_to_move_ = color;
    castling_flags_ = castling;
    ep_square_ = ep;
    fifty_move_clock_ = clock;
    full_moves_ = full;
    return true;
}

void cfen::Edit(igameline& line) {
    common::Guarded(tracer(), "cfen", "Edit", [&] {
        board_setup_ = line.Get_BoardSetup();
        color_to_move_ = line.Get_FirstMoveColor();
        castling_flags_ = line.Get_CastlingFlags();
        ep_square_ = line.Get_EPSquare();
        full_moves_ = line.Get_FirstMoveNumber() - 1;
        std::shared_ptr<igame> game = line.Get_Game();
        ichesscontrol* control = game ? game->Get_AXControl() : nullptr;
        std::unique_ptr<inewgamedialog> dialog = control ? control->NewNewGameDialog() : nullptr;
        if (!dialog) return;
        dialog->Edit(*this, game->Get_AlwaysOnTop());
        board_setup_ = dialog->Get_BoardSetup();
        color_to_move_ = dialog->Get_ColorToMove();
        castling_flags_ = dialog->Get_CastlingFlags();
        ep_square_ = dialog->Get_EPSquare();
        full_moves_ = dialog->Get_FirstMoveNumber() - 1;
        fifty_move_clock_ = dialog->Get_FiftyMoveClock();
    });
}

std::string CastlingRightsOnBoard(const std::string& flags, const std::string& image) {
    struct right {
        char letter, king, rook;
        size_t king_at, rook_at;
    };
    static constexpr right kRights[] = {{'K', 'K', 'R', 4, 7},
                                        {'Q', 'K', 'R', 4, 0},
                                        {'k', 'k', 'r', 60, 63},
                                        {'q', 'k', 'r', 60, 56}};
    std::string kept;
    if (image.size() != 64) return flags;
    for (const right& r : kRights)
        if (flags.find(r.letter) != std::string::npos && image[r.king_at] == r.king &&
            image[r.rook_at] == r.rook)
            kept += r.letter;
    return kept.empty() ? "-" : kept;
}

} // namespace chess
