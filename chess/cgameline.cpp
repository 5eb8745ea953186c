// The game line: identity, start position, castling state, board access and life cycle.
// Its moves are in cgameline_moves.cpp, its movetext writer in cgameline_movetext.cpp.
#include "chess/cgameline.h"

#include "chess/cboard.h"
#include "chess/cfen.h"
#include "chess/cgame.h"
#include "chess/cgamemove.h"
#include "chess/cmovedetail.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "common/assigntext.h"
#include "common/cdebug.h"
#include "common/sametext.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace chess {

namespace {
// Each Guarded call and the Raise below pass this as the module, beside the name of the procedure
// or the message.
constexpr const char* kModule = "cgameline";

// The cast to unsigned char matters: toupper is undefined for a negative char, which a letter
// beyond ASCII can be where char is signed.
void upper_in_place(std::string& s) {
    for (char& c : s)
        // Digits and capitals stand as they are in every locale.
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
} // namespace

// Square order is a1, b1 up to h8, so index 4 is the white king and index 60 the black one;
// capitals are White and a space is an empty square. A FEN runs the other way by ranks, eighth
// rank first, so the two texts can't be compared directly.
const std::string kStartImage = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";
const std::string kSetupTag = "[Setup \"1\"]";
const std::string kDefaultFENTag =
    "[FEN \"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]";

std::string movetext::Trim(const std::string& text) {
    return std::string(TrimView(text));
}

// Strips spaces only; tabs and line ends stay. The result points into the caller's text and lives
// no longer than it does. For "  ab " the first kept place is 2 and the last 3, so the length is 3
// - 2 + 1 = 2. Text of nothing but spaces gives an empty view, and past that test the backward
// search must find a character.
std::string_view movetext::TrimView(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// castling_string() of a new line: every right stands.
cgameline::cgameline() : castling_flags_("KQkq") {}

// Defaulted here, where cgamemove is a complete type, because destroying the executor held in
// game_move_ needs its full definition.
cgameline::~cgameline() = default;

common::cdebug& cgameline::fallback_tracer() {
    return common::cdebug::Fallback();
}

std::string cgameline::Get_GamelineKey() {
    return common::Guarded(Tracer(), kModule, "Get_GamelineKey", std::string(),
                           [&] { return gameline_key_; });
}

// The key is held trimmed and in capitals, and is_main_ is worked out from that form: " main " is
// stored as "MAIN" and makes this the main line. Code that writes gameline_key_ by another way has
// to set is_main_ too, as the two Take methods do.
void cgameline::Let_GamelineKey(const std::string& key) {
    common::Guarded(
        Tracer(), kModule, "Let_GamelineKey",
        [&] {
            gameline_key_.assign(movetext::TrimView(key));
            upper_in_place(gameline_key_);
            is_main_ = gameline_key_ == "MAIN";
            // The game hears of the change after both fields are set. game_ptr_ is a plain
            // pointer, so it is followed only once the weak game_ has shown that the game still
            // lives.
            if (!game_.expired()) game_ptr_->LineKeyChanged();
        },
        key);
}

// A short way for a line that has no living game and isn't traced: there is nobody to notify and
// no call to record. False means nothing was stored. A key with a space or a small letter is
// refused, since this method doesn't bring it into the form Let_GamelineKey keeps.
bool cgameline::TakeGamelineKey(std::string_view key) {
    if (key.empty() || !game_.expired() || Tracer().Tracing()) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    gameline_key_.assign(key);
    is_main_ = key == "MAIN";
    return true;
}

namespace {
// "00" to "99", each number's two digits at twice its place.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();
} // namespace

// Number 1 is the main line and gets the key "MAIN", not "0001". As in TakeGamelineKey, false
// leaves the line untouched, here also for a number outside 1 to kMaxLineNumber.
bool cgameline::TakeNumber(int32_t n) {
    if (n < 1 || n > kMaxLineNumber || !game_.expired() || Tracer().Tracing()) return false;
    is_main_ = n == 1;
    if (is_main_) {
        common::AssignText(gameline_key_, "MAIN");
        return true;
    }
    // The four digits two at a time.
    char key[4];
    // For n = 207 the first pair is 207 / 100 = 2, read at 4 as "02", and the second is 207 % 100
    // = 7, read at 14 as "07", giving "0207". The first index stays inside the table only up to
    // 9999, so kMaxLineNumber must not pass that.
    std::memcpy(key, &kDigitPairs[size_t(n / 100) * 2], 2);
    std::memcpy(key + 2, &kDigitPairs[size_t(n % 100) * 2], 2);
    common::AssignText(gameline_key_, std::string_view(key, 4));
    return true;
}

bool cgameline::traced_is_main() {
    return common::Guarded(Tracer(), kModule, "Get_IsMain", false, [&] { return is_main_; });
}
bool cgameline::Get_IsThreat() {
    return common::Guarded(Tracer(), kModule, "Get_IsThreat", false, [&] { return is_threat_; });
}
void cgameline::Let_IsThreat(bool threat) {
    common::Guarded(
        Tracer(), kModule, "Let_IsThreat", [&] { is_threat_ = threat; }, threat);
}

// The line is matched by address, not by key, so another line object with the same key doesn't
// count. Without a living game the answer is false.
bool cgameline::Get_IsCurrent() {
    return common::Guarded(Tracer(), kModule, "Get_IsCurrent", false, [&] {
        std::shared_ptr<CGame> game = game_.lock();
        return game && game->Get_CurrentGameLine().get() == this;
    });
}

// The back line is held as a key and looked up in the game on each call, so the two lines don't
// keep each other alive. It gives null when there is no game or no key was set.
std::shared_ptr<cgameline> cgameline::Get_BackLine() {
    return common::Guarded(Tracer(), kModule, "Get_BackLine", std::shared_ptr<cgameline>(), [&] {
        std::shared_ptr<CGame> game = game_.lock();
        if (!game || back_line_key_.empty()) return std::shared_ptr<cgameline>();
        return game->GamelineKeyToLine(back_line_key_);
    });
}

void cgameline::Let_BackLine(const std::shared_ptr<cgameline>& line) {
    common::Guarded(Tracer(), kModule, "Let_BackLine", [&] {
        // A null line is an error here and not a way to clear the link; the raise comes before
        // back_line_key_ is touched. The key is copied as it reads now, so a later change of that
        // line's key isn't followed.
        if (!line) kernel::Raise(91, kModule, "Object variable not set");
        back_line_key_ = line->Get_GamelineKey();
    });
}

std::shared_ptr<igame> cgameline::Get_Game() {
    return common::Guarded(Tracer(), kModule, "Get_Game", std::shared_ptr<igame>(),
                           [&] { return game_.lock(); });
}
std::shared_ptr<CGame> cgameline::Get_CGame() {
    return common::Guarded(Tracer(), kModule, "Get_CGame", std::shared_ptr<CGame>(),
                           [&] { return game_.lock(); });
}
igamecontrol* cgameline::Get_quillpad() {
    return common::Guarded(Tracer(), kModule, "Get_quillpad", static_cast<igamecontrol*>(nullptr),
                           [&] { return control_; });
}
std::shared_ptr<CBoard> cgameline::traced_board() {
    return common::Guarded(Tracer(), kModule, "Get_Board", std::shared_ptr<CBoard>(),
                           [&] { return board_; });
}
std::shared_ptr<imovelist> cgameline::traced_raw_move_list() {
    return common::Guarded(Tracer(), kModule, "Get_RawMoveList", std::shared_ptr<imovelist>(),
                           [&] { return raw_move_list_; });
}
int32_t cgameline::Get_Index() {
    return index_;
}
void cgameline::Let_Index(int32_t index) {
    index_ = index;
}
std::shared_ptr<imovelist> cgameline::traced_move_list() {
    return common::Guarded(Tracer(), kModule, "Get_MoveList", std::shared_ptr<imovelist>(),
                           [&] { return move_list_; });
}

std::string cgameline::Get_StartingBoard() {
    return common::Guarded(Tracer(), kModule, "Get_StartingBoard", std::string(),
                           [&] { return starting_board(); });
}
void cgameline::Let_StartingBoard(const std::string& image) {
    common::Guarded(
        Tracer(), kModule, "Let_StartingBoard", [&] { set_starting_board(image); }, image);
}
// Man codes are the characters of the image, shifted by one place: codes[1] is compared with
// kStartImage[0], so a rook there must read 82, the code of 'R'. The store needs at least 65
// entries. The standard position is recorded as an empty store with own_starting_board_ false, so
// the men are kept only where they differ from it.
void cgameline::TakeStartingMen(const BoardStore& men) {
    const std::span<const int32_t> codes = men.view();
    bool standard = true;
    for (size_t i = 0; i < 64 && standard; ++i)
        standard = codes[i + 1] == static_cast<unsigned char>(kStartImage[i]);
    own_starting_board_ = !standard;
    starting_men_ = standard ? BoardStore() : men;
}

// Records men as the copy of what the board shows now, but only after checking that it matches.
// With held true just entry 0 is compared and the caller answers for the other entries; with held
// false the whole arrays are. The sizes are tested first because memcmp reads as many entries as
// the board has.
void cgameline::ShareBoardBefore(const BoardStore& men, bool held) {
    if (!board_ || Tracer().Tracing() || board_->Tracer().Tracing()) return;
    const std::span<const int32_t> kept = men.view();
    const auto& codes = board_->ManCodes();
    if (kept.size() != codes.size() ||
        (held ? kept[0] != codes[0]
              : std::memcmp(kept.data(), codes.data(), sizeof(int32_t) * codes.size()) != 0))
        return;
    // These three belong together: the copy matches this board at this version, and says nothing
    // about another board or a later version.
    last_after_ = men;
    last_after_at_ = board_->Facts().Version();
    last_after_board_ = board_;
}

// This getter writes. The first call captures the rights of that moment as the start's rights, and
// later calls give the same text even after castling_flags_ has changed. An empty starting_flags_
// means not captured yet, so "no rights" has to be stored as "-".
std::string cgameline::Get_StartingFlags() {
    return common::Guarded(Tracer(), kModule, "Get_StartingFlags", std::string(),
                           [&]() -> std::string {
                               if (starting_flags_.empty()) starting_flags_ = castling_flags_;
                               return starting_flags_;
                           });
}

// Captured on the first call, as in Get_StartingFlags. While ep_square_ is itself empty nothing is
// captured, and the next call tries again.
std::string cgameline::Get_StartingEP() {
    return common::Guarded(Tracer(), kModule, "Get_StartingEP", std::string(),
                           [&]() -> std::string {
                               if (starting_ep_.empty()) starting_ep_ = ep_square_;
                               return starting_ep_;
                           });
}

std::shared_ptr<cfen> cgameline::Get_FEN() {
    return common::Guarded(Tracer(), kModule, "Get_FEN", std::shared_ptr<cfen>(),
                           [&] { return fen_; });
}
void cgameline::Let_FEN(const std::shared_ptr<cfen>& fen) {
    common::Guarded(Tracer(), kModule, "Let_FEN", [&] { fen_ = fen; });
}

// Dots count as a move only when their detail carries the move "nul". Other dots just fill White's
// column when the line begins with Black's move.
bool cgameline::holds_move(imovecell& cell) {
    if (cell.CellType() == ctMove) return true;
    if (cell.CellType() != ctDots) return false;
    std::shared_ptr<CMoveDetail> md = cell.MoveDetail();
    return md && md->Get_PGNMove() == "nul";
}

// The start is described by the line's start fields; a line with moves takes the castling
// rights and e.p. square its first move was made with, never the ones shown now.
std::string cgameline::Get_FENString() {
    return common::Guarded(Tracer(), kModule, "Get_FENString", std::string(), [&] {
        std::string board = starting_board();
        // Read without capturing, unlike Get_StartingFlags, so asking for the FEN doesn't fix the
        // start's rights.
        std::string flags = starting_flags_.empty() ? castling_flags_ : starting_flags_;
        std::string ep = starting_ep_;
        std::shared_ptr<CMoveDetail> first;
        if (records()) {
            // Columns 1 and 2 of row 1 are White's and Black's moves. When Black begins, column 1
            // holds plain dots, holds_move refuses them and the search goes on to column 2.
            for (int32_t col = 1; col <= 2 && !first; ++col) {
                imovecell* cell = records()->MoveCell(1, col);
                if (cell && holds_move(*cell)) first = cell->MoveDetail();
            }
        }
        if (first) {
            flags = first->Get_CastlingFlags(mdbaBefore);
            ep = first->Get_EPSquare(mdbaBefore);
            // The main line keeps its starting board even when it has moves. Another line takes
            // the image before its first move or, with no move yet, the men on its own board.
            if (!is_main_) board = first->Get_BeforeImage();
        } else if (!is_main_ && board_) {
            board = BStatic::BoardArrayToImage(board_->Get_BoardArray());
        }
        if (flags.empty()) flags = "-";
        if (ep.empty()) ep = "-";
        // The standard start gives an empty string, which callers must read as "no FEN needed".
        // This test relies on the two lines above it, which turn empty rights and an empty e.p.
        // square into "-".
        if (board == kStartImage && first_move_color_ == 1 && first_move_number_ == 1 &&
            flags == "KQkq" && ep == "-")
            return std::string();
        cfen fen(&Tracer());
        fen.Let_B64Board(board);
        fen.Let_ColorToMove(first_move_color_);
        fen.Let_FullMoves(cfen::WrittenFullMoves(first_move_number_));
        fen.Let_CastlingFlags(flags);
        fen.Let_EPSquare(ep == "-" ? std::string() : ep);
        if (fen_) fen.Let_FiftyMoveClock(fen_->Get_FiftyMoveClock());
        return fen.Get_FENString();
    });
}

int32_t cgameline::Get_FirstMoveNumber() {
    return common::Guarded(Tracer(), kModule, "Get_FirstMoveNumber", int32_t{0},
                           [&] { return first_move_number_; });
}

// The number is stored in every case; only the relabelling of cell (1, 0) depends on the kind of
// line. A value of 12 shows there as "12.".
void cgameline::Let_FirstMoveNumber(int32_t number) {
    common::Guarded(
        Tracer(), kModule, "Let_FirstMoveNumber",
        [&] {
            first_move_number_ = number;
            // The viewer relabels every line's raw list, the editor the main line's list.
            if ((!is_main_ && !viewer_) || !records()) return;
            if (imovecell* cell = records()->MoveCell(1, 0))
                cell->Let_Text(std::to_string(number) + ".");
        },
        number);
}

int32_t cgameline::Get_FirstMoveColor() {
    return common::Guarded(Tracer(), kModule, "Get_FirstMoveColor", int32_t{0},
                           [&] { return first_move_color_; });
}
void cgameline::Let_FirstMoveColor(int32_t color) {
    common::Guarded(
        Tracer(), kModule, "Let_FirstMoveColor", [&] { first_move_color_ = color; }, color);
}
int32_t cgameline::Get_BoardSetup() {
    return common::Guarded(Tracer(), kModule, "Get_BoardSetup", int32_t{0},
                           [&] { return board_setup_; });
}

void cgameline::EditBoardSetup() {
    common::Guarded(Tracer(), kModule, "EditBoardSetup", [&] {
        if (viewer_) return; // the viewer has no New Game dialog
        // The object is made at first need and then stays with the line, because StartPlay reads
        // the rights back from it and writes the finished board into it.
        if (!fen_) fen_ = std::make_shared<cfen>(&Tracer());
        fen_->Edit(*this);
        board_setup_ = fen_->Get_BoardSetup();
        if (std::shared_ptr<CGame> game = game_.lock()) game->Let_Changed(true);
        first_move_color_ = fen_->Get_ColorToMove();
        // Written past Let_EPSquare, so ep_text_ok_ has to be cleared by hand; otherwise the
        // cached text would still pass as matching the new square.
        ep_square_ = fen_->Get_EPSquare();
        ep_text_ok_ = false;
        // The rights follow the text, so a later strike rebuilds it from the dialog's values.
        Let_CastlingFlags(fen_->Get_CastlingFlags());
        // The FEN object counts full moves from 0: a count of 0 gives first move number 1.
        first_move_number_ = fen_->Get_FullMoves() + 1;
        // The dialog describes the start: it replaces what an earlier start left captured.
        starting_flags_ = castling_flags_.empty() ? "-" : castling_flags_;
        starting_ep_ = ep_square_.empty() ? "-" : ep_square_;
        if (move_list_) move_list_->SelectCell(0, 0);
    });
}

// Closes the setting up that NewGame began: the men now on the board become the line's start. It
// does nothing unless the setup value is 1 and both the FEN object and the board exist.
void cgameline::StartPlay() {
    common::Guarded(Tracer(), kModule, "StartPlay", [&] {
        if (board_setup_ != 1 || !fen_ || !board_) return;
        fen_->Let_B64Board(BStatic::BoardArrayToImage(board_->Get_BoardArray()));
        if (!viewer_) set_starting_board(fen_->Get_B64Board());
        // Rights the set-up position cannot have (boxes left ticked) are not kept.
        const std::string flags = fen_->Get_CastlingFlags();
        const std::string kept = CastlingRightsOnBoard(flags, fen_->Get_B64Board());
        // Empty rights are compared as "-", so a dialog without any rights and a result of "-"
        // count as equal and nothing is rewritten.
        if (kept != (flags.empty() ? "-" : flags)) {
            fen_->Let_CastlingFlags(kept);
            Let_CastlingFlags(kept);
            // EditBoardSetup captured the start's rights before the men were placed, so a
            // correction must reach that copy as well as the FEN object and the current rights.
            starting_flags_ = kept;
        }
    });
}

// ClearLine draws the captured men for the emptied board, so they are drawn again once the men
// stand. The first row is set up after the move number and colour, which are reset to 1 and White
// before it.
void cgameline::SetStartingPosition() {
    common::Guarded(Tracer(), kModule, "SetStartingPosition", [&] {
        ClearLine();
        if (board_) board_->SetStartingPosition();
        draw_captured_men();
        first_move_number_ = 1;
        first_move_color_ = 1;
        if (records()) {
            records()->InitFirstRow();
            records()->RestoreGrid();
        }
    });
}

// Setup value 0 puts up the standard men and starts play; 1 leaves an empty board in setup mode,
// and StartPlay finishes the work. With another value the line is cleared and its list set up, but
// neither the men nor the game mode are changed.
void cgameline::NewGame() {
    common::Guarded(Tracer(), kModule, "NewGame", [&] {
        ClearLine();
        std::shared_ptr<CGame> game = game_.lock();
        // This must come before the tests of board_setup_, since the dialog can change that value.
        // It runs only where the game's mode is above 0.
        if (game && game->Get_GameMode() > 0) EditBoardSetup();
        if (board_setup_ == 0) {
            if (board_) board_->SetStartingPosition();
            if (game) game->Let_GameMode(pqxgmPlay);
        } else if (board_setup_ == 1) {
            if (board_) {
                board_->ClearBoard();
                // The list's home cell shows the line's start: the empty board until play.
                set_starting_board(BStatic::BoardArrayToImage(board_->Get_BoardArray()));
            }
            if (game) game->Let_GameMode(pqxgmSetup);
        }
        draw_captured_men();
        if (records()) {
            records()->InitFirstRow();
            records()->RestoreGrid();
        }
        if (game && game->Get_Tables())
            if (igametblboard* tb = game->Get_Tables()->Get_GameTblBoard())
                tb->Let_LineLocked(false);
    });
}

namespace {
// Whether two texts are the same, a square name's length without a call.
bool same_short(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 2) return a == b;
    return n == 0 || (a[0] == b[0] && (n == 1 || a[1] == b[1]));
}
} // namespace

std::string cgameline::Get_EPSquare() {
    return common::Guarded(Tracer(), kModule, "Get_EPSquare", std::string(),
                           [&] { return ep_square_; });
}

// No square is held as "-", so an empty argument is compared with "-" and not with an empty text.
// A new line, whose square is still empty, therefore does go on to store "-" the first time it is
// given an empty square.
void cgameline::Let_EPSquare(const std::string& square) {
    common::Guarded(
        Tracer(), kModule, "Let_EPSquare",
        [&] {
            // The text the line holds already is kept, and so is the records' copy of it.
            if (square.empty() ? ep_square_.size() == 1 && ep_square_[0] == '-'
                               : same_short(ep_square_, square))
                return;
            BStatic::AssignOrDash(ep_square_, square);
            ep_text_ok_ = false;
        },
        square);
}

std::string cgameline::Get_CastlingFlags() {
    return common::Guarded(Tracer(), kModule, "Get_CastlingFlags", std::string(),
                           [&] { return castling_flags_; });
}

void cgameline::Let_CastlingFlags(const std::string& flags) {
    common::Guarded(
        Tracer(), kModule, "Let_CastlingFlags",
        [&] {
            // Has to run while castling_flags_ still holds the old text. strike_rights calls it at
            // the same point, after its flags change but before the text does.
            keep_castling();
            // The text is kept as given, in its own order and with any other characters, while the
            // four flags take only K, Q, k and q from it. "Kq" sets White's king side and Black's
            // queen side; "-" sets none.
            castling_flags_ = flags;
            rights_text_ok_ = false;
            white_king_side_ = white_queen_side_ = black_king_side_ = black_queen_side_ = false;
            for (char c : flags) {
                if (c == 'K')
                    white_king_side_ = true;
                else if (c == 'Q')
                    white_queen_side_ = true;
                else if (c == 'k')
                    black_king_side_ = true;
                else if (c == 'q')
                    black_queen_side_ = true;
            }
        },
        flags);
}

// A text that isn't exactly one character long strikes no right, but the call still goes through
// strike_rights, which rewrites castling_flags_ from the four flags if the two differ.
void cgameline::StrikeCastlingFlag(const std::string& flag) {
    common::Guarded(
        Tracer(), kModule, "StrikeCastlingFlag",
        [&] { strike_rights(flag.size() == 1 ? flag.c_str() : ""); }, flag);
}

// Traced, each letter goes through the guarded method so that the trace shows one call per right.
// Untraced, all letters are struck in one pass; the rights that remain are the same.
void cgameline::StrikeCastlingLetters(const char* letters) {
    if (Tracer().Tracing()) {
        for (const char* c = letters; *c; ++c)
            StrikeCastlingFlag(std::string(1, *c));
        return;
    }
    strike_rights(letters);
}

// Letters other than the four are passed over, and striking a right already gone is harmless. From
// "KQkq", the letters "KQ" leave "kq"; striking "kq" after that leaves "-".
void cgameline::strike_rights(const char* letters) {
    for (const char* c = letters; *c; ++c) {
        switch (*c) {
        case 'K':
            white_king_side_ = false;
            break;
        case 'Q':
            white_queen_side_ = false;
            break;
        case 'k':
            black_king_side_ = false;
            break;
        case 'q':
            black_queen_side_ = false;
            break;
        default:
            break;
        }
    }
    keep_castling();
    // The text castling_string gives, written only where it changes.
    char text[4];
    // Four characters are enough: there are at most four letters, and "-" is written only when
    // there is none. The buffer has no closing zero, so it must be used together with n.
    size_t n = 0;
    if (white_king_side_) text[n++] = 'K';
    if (white_queen_side_) text[n++] = 'Q';
    if (black_king_side_) text[n++] = 'k';
    if (black_queen_side_) text[n++] = 'q';
    if (n == 0) text[n++] = '-';
    // Unchanged rights leave both the text and rights_text_ok_ alone, so the cached text made from
    // them stays valid.
    if (castling_flags_.size() != n || castling_flags_.compare(0, n, text, n) != 0) {
        castling_flags_.assign(text, n);
        rights_text_ok_ = false;
    }
}

bool cgameline::Get_CastlingRight(char letter) {
    switch (letter) {
    case 'K':
        return white_king_side_;
    case 'Q':
        return white_queen_side_;
    case 'k':
        return black_king_side_;
    case 'q':
        return black_queen_side_;
    default:
        return false;
    }
}

std::string cgameline::castling_string() {
    std::string s;
    if (white_king_side_) s += 'K';
    if (white_queen_side_) s += 'Q';
    if (black_king_side_) s += 'k';
    if (black_queen_side_) s += 'q';
    return s.empty() ? "-" : s;
}

// A square comes as a name, an index or a double, and the double is cut toward zero: 12.9 reads
// square 12. Without a board, or with another kind of value, the result is empty.
std::string cgameline::Get_Man(const BStatic::SquareValue& square) {
    return common::Guarded(Tracer(), kModule, "Get_Man", std::string(), [&] {
        if (!board_) return std::string();
        if (auto* name = std::get_if<std::string>(&square)) return board_->Get_ANMan(*name);
        if (auto* n = std::get_if<int32_t>(&square)) return board_->Get_IXMan(*n);
        if (auto* d = std::get_if<double>(&square))
            return board_->Get_IXMan(static_cast<int32_t>(*d));
        return std::string();
    });
}

// Takes squares as Get_Man does. The captured men are worked out from the board, so they are
// redrawn after the change.
void cgameline::Let_Man(const BStatic::SquareValue& square, const std::string& man) {
    common::Guarded(
        Tracer(), kModule, "Let_Man",
        [&] {
            if (!board_) return;
            if (auto* name = std::get_if<std::string>(&square))
                board_->Let_ANMan(*name, man);
            else if (auto* n = std::get_if<int32_t>(&square))
                board_->Let_IXMan(*n, man);
            else if (auto* d = std::get_if<double>(&square))
                board_->Let_IXMan(static_cast<int32_t>(*d), man);
            draw_captured_men();
        },
        man);
}

int32_t cgameline::Get_ManColor(const BStatic::SquareValue& square) {
    return common::Guarded(Tracer(), kModule, "Get_ManColor", int32_t{0}, [&] {
        if (!board_) return 0;
        if (auto* name = std::get_if<std::string>(&square)) return board_->Get_ANManColor(*name);
        if (auto* n = std::get_if<int32_t>(&square)) return board_->Get_IXManColor(*n);
        if (auto* d = std::get_if<double>(&square))
            return board_->Get_IXManColor(static_cast<int32_t>(*d));
        return 0;
    });
}

std::string cgameline::Get_BoardImage() {
    return common::Guarded(Tracer(), kModule, "Get_BoardImage", std::string(), [&] {
        return board_ ? BStatic::BoardArrayToImage(board_->Get_BoardArray()) : std::string();
    });
}

void cgameline::Let_BoardImage(const std::string& image) {
    common::Guarded(Tracer(), kModule, "Let_BoardImage", [&] {
        if (!board_) return;
        // The conversion comes before the board is touched, so a refused image leaves the men
        // where they were.
        BoardArray a = BStatic::ImageToBoardArray(image); // refuses a short image
        board_->Let_BoardArray(a);
        // While a game loads, boards change without the captured men being redrawn; Let_BoardArray
        // holds to the same rule.
        if (!pgn_loading()) draw_captured_men();
    });
}

BoardArray cgameline::Get_BoardArray() {
    return common::Guarded(Tracer(), kModule, "Get_BoardArray", BoardArray(),
                           [&] { return board_ ? board_->Get_BoardArray() : BoardArray(); });
}

void cgameline::Let_BoardArray(std::span<const int32_t> board) {
    common::Guarded(Tracer(), kModule, "Let_BoardArray", [&] {
        if (!board_) return;
        board_->Let_BoardArray(board);
        if (!pgn_loading()) draw_captured_men();
    });
}

void cgameline::ChessFontChanged() {
    common::Guarded(Tracer(), kModule, "ChessFontChanged", [&] {
        if (board_) board_->ChessFontChanged();
        draw_captured_men();
    });
}

int32_t cgameline::Get_AbstractionType() {
    return common::Guarded(Tracer(), kModule, "Get_AbstractionType", int32_t{0},
                           [&] { return board_ ? board_->Get_AbstractionType() : 0; });
}
void cgameline::Let_AbstractionType(int32_t type) {
    common::Guarded(
        Tracer(), kModule, "Let_AbstractionType",
        [&] {
            if (board_) board_->Let_AbstractionType(type);
        },
        type);
}

std::string cgameline::Get_Comment() {
    return common::Guarded(Tracer(), kModule, "Get_Comment", std::string(),
                           [&] { return comment_; });
}
void cgameline::Let_Comment(const std::string& comment) {
    common::Guarded(
        Tracer(), kModule, "Let_Comment", [&] { comment_.assign(movetext::TrimView(comment)); },
        comment);
}

// Keeps the same text as Let_Comment but takes over the caller's string instead of copying it. A
// comment of spaces alone just clears the stored one and leaves the caller's string as it was.
void cgameline::TakeComment(std::string&& comment) {
    const std::string_view kept = movetext::TrimView(comment);
    if (kept.empty()) {
        comment_.clear();
        return;
    }
    // The position is taken before either erase, because kept points into comment and is no longer
    // valid once the string changes.
    const size_t front = static_cast<size_t>(kept.data() - comment.data());
    // The tail goes first: removing the front would shift the text and make this position wrong.
    // For "  ok " front is 2 and the length 2, so erase(4) leaves "  ok" and the next erase leaves
    // "ok".
    comment.erase(front + kept.size());
    comment.erase(0, front);
    comment_ = std::move(comment);
}

// The editor just restores its grid and ignores keepCell. In the viewer a line other than the main
// one returns to its home cell first, unless keepCell is set, so that Restore already finds the
// new selection.
void cgameline::ShowGameLine(bool keepCell) {
    common::Guarded(
        Tracer(), kModule, "ShowGameLine",
        [&] {
            if (!move_list_) return;
            if (!viewer_) {
                move_list_->RestoreGrid();
                return;
            }
            auto* view = dynamic_cast<iviewmovelist*>(move_list_.get());
            if (!view) return;
            if (!keepCell && !is_main_) view->SelectHomeCell();
            view->Restore();
        },
        keepCell);
}

// True for "1. e4" (last column 1, a move there) and for "1... e5" (dots, then a move), false for
// "1. e4 e5", where column 1 holds a move instead of dots. Variations hung on the number cell make
// it false too.
bool cgameline::OneMoveOnly() {
    return common::Guarded(Tracer(), kModule, "OneMoveOnly", false, [&] {
        if (!records() || records()->LastGridRow() != 1) return false;
        auto type = [&](int32_t col) {
            imovecell* cell = records()->MoveCell(1, col);
            return cell ? cell->CellType() : ctEmpty;
        };
        // A first row without a move (a new line) holds no move at all.
        bool one = records()->LastGridCol() == 1 ? type(1) == ctMove
                                                 : type(1) == ctDots && type(2) == ctMove;
        imovecell* number = records()->MoveCell(1, 0);
        if (number && number->Get_HasVariations()) one = false;
        return one;
    });
}

void cgameline::ClearLine() {
    clear_line(false);
}

// board_empty is the caller's word that the board holds no men already; ClearLine passes false and
// so has it cleared in any case. The line's key, its start fields and its castling rights are not
// reset here.
void cgameline::clear_line(bool board_empty) {
    common::Guarded(Tracer(), kModule, "ClearLine", [&] {
        // An empty board that cannot show (the game loads, or the line is not the current
        // one) has nothing to clear.
        if (board_ && (!board_empty || (!pgn_loading() && Get_IsCurrent()))) board_->ClearBoard();
        draw_captured_men();
        if (records()) {
            records()->ClearMovelist();
            if (may_show_grid()) records()->RestoreGrid();
        }
        comment_.clear();
        glyphs_.clear();
        if (igametables* tables = game_tables())
            if (itblcomments* c = tables->Get_TblComments()) c->Let_Comment("");
    });
}

void cgameline::Initialize(const std::shared_ptr<CGame>& game) {
    // Set before Guarded is called, so that the guard already works with the game's tracer.
    if (game) tracer_ = &game->Tracer();
    common::Guarded(Tracer(), kModule, "Initialize", [&] {
        game_ = game;
        game_ptr_ = game.get();
        game_link_ = game ? game->RecordLink() : GameLink();
        control_ = game ? game->Get_quillpad() : nullptr;
        // A board the game kept for its next line comes back empty; so does the board a
        // renewed line kept.
        bool recycled = false;
        // The exchange stands first so that renewed_ is used up even when a later test fails; a
        // line gets one try at its old board for each Renew.
        const bool kept =
            std::exchange(renewed_, false) && board_ && game && board_->Recycle(this, game.get());
        if (kept) {
            recycled = true;
        } else if (game) {
            board_ = game->TakeBoard(this, &recycled);
        } else {
            board_ = std::make_shared<CBoard>(tracer_);
            board_->Setup(this);
        }
        // The game's flag never holds; its getter is asked only where the game traces.
        if (game && game->Tracer().Tracing() && game->Get_FastLoad()) board_->Let_FastLoad(true);
        if (game && !game->Tables() && !board_->Tracer().Tracing())
            board_->BindNoControls();
        else
            board_->InitControls();
        // viewer_ is known only from here on, so the raw list, which only a viewer's line gets,
        // and the test before clear_line must come after it.
        viewer_ = control_ && control_->Get_IsViewer();
        if (viewer_) raw_move_list_ = control_->NewRawMovelist();
        if (raw_move_list_) raw_move_list_->Initialize(*this);
        // A list the line kept from the same control serves again; its records went at Park.
        if (kept_list_ && kept_list_control_ == control_)
            move_list_ = std::move(kept_list_);
        else if (control_)
            move_list_ = control_->NewMovelist();
        kept_list_.reset();
        kept_list_control_ = nullptr;
        if (move_list_) move_list_->Initialize(*this);
        // A renewed line's executor is bound to the line and its board already.
        if (!game_move_ || !kept) {
            game_move_ = std::make_unique<cgamemove>();
            game_move_->Initialize(this);
        }
        // Untraced, a line of a loading game without tables, its board empty and its list
        // new or emptied, has nothing to clear and nothing to show cleared.
        if (recycled && !viewer_ && game && !game->Tables() && game->PGNLoading() &&
            !Tracer().Tracing() && game->CurrentLine() != this) {
            comment_.clear();
            glyphs_.clear();
            return;
        }
        clear_line(recycled);
    });
}

void cgameline::FreeObjects() {
    common::Guarded(Tracer(), kModule, "FreeObjects", [&] {
        // The executor goes first because it shares the board: the count of 1 tested below can't
        // be reached while it holds on.
        if (game_move_) {
            game_move_->FreeObjects();
            game_move_.reset();
        }
        free_lists();
        if (board_) {
            // The game keeps a board nothing else holds for its next line.
            CGame* game = live_game();
            if (game && board_.use_count() == 1)
                game->KeepBoard(std::move(board_));
            else
                board_->FreeObjects();
            board_.reset();
        }
        free_links();
    });
}

void cgameline::free_lists() {
    if (move_list_) {
        // Moved into a local first, so the line no longer shows the list while it is being freed,
        // yet the list lives until its FreeObjects has returned. The raw list is treated the same
        // way.
        std::shared_ptr<imovelist> list = std::move(move_list_);
        list->FreeObjects();
    }
    kept_list_.reset();
    kept_list_control_ = nullptr;
    if (raw_move_list_) {
        std::shared_ptr<imovelist> raw = std::move(raw_move_list_);
        raw->FreeObjects();
    }
}

void cgameline::free_links() {
    fen_.reset();
    control_ = nullptr;
    game_.reset();
    game_ptr_ = nullptr;
    game_link_.Reset();
}

// True means the line kept its board and executor and is ready for Renew and then Initialize;
// false means it was freed in full by FreeObjects. A board count of 2 stands for the line and its
// executor, so a third holder rules out keeping it.
bool cgameline::Park() {
    CGame* game = live_game();
    // The executor holds the board too; a traced executor or board shows each step anew.
    const bool keep = game && game_move_ && board_ && board_.use_count() == 2 &&
                      !Tracer().Tracing() && &board_->Tracer() == &game->Tracer() &&
                      board_->HasSquares() && !common::TracerRef(BStatic::Tracer).get().Tracing();
    if (!keep) {
        FreeObjects();
        return false;
    }
    common::Guarded(Tracer(), kModule, "FreeObjects", [&] {
        // A list nothing else holds that serves again once freed stays with the line: it is
        // freed first, as free_lists frees it, and moved over rather than held twice.
        std::shared_ptr<imovelist> list;
        if (move_list_ && move_list_.use_count() == 1 && move_list_->ServesAgain()) {
            list = std::move(move_list_);
            list->FreeKept();
        }
        igamecontrol* control = control_;
        // Empties kept_list_ and its control as well, so the list to be kept has to wait in the
        // local and be stored after this call.
        free_lists();
        if (list) {
            kept_list_ = std::move(list);
            // Stored for comparison: Initialize takes the list back only if the line gets the same
            // control again, and otherwise drops it.
            kept_list_control_ = control;
        }
        free_links();
    });
    return true;
}

// Every field as the constructor leaves it, but for the board and the executor Park kept and
// the scratch array board_codes fills before each use; Park let go of the lists, the FEN
// object, the control and the game.
void cgameline::Renew() {
    // Call this only after Park returned true, and before the next Initialize. A field added to
    // the class needs its reset here too, or a reused line carries the value over from its last
    // game.
    index_ = 0;
    board_setup_ = 0;
    first_move_color_ = 1;
    first_move_number_ = 1;
    viewer_ = is_main_ = is_threat_ = own_starting_board_ = false;
    gameline_key_.clear();
    back_line_key_.clear();
    pgn_buffer_.clear();
    starting_board_.clear();
    starting_men_ = BoardStore();
    starting_flags_.clear();
    starting_ep_.clear();
    ep_square_.clear();
    common::AssignText(castling_flags_, "KQkq");
    ep_text_.clear();
    rights_text_.clear();
    ep_text_ok_ = rights_text_ok_ = false;
    last_after_ = BoardStore();
    last_after_at_ = 0;
    last_after_board_.reset();
    comment_.clear();
    glyphs_.clear();
    // All four flags must agree with the "KQkq" set above, since strike_rights rebuilds the text
    // from them.
    white_king_side_ = white_queen_side_ = black_king_side_ = black_queen_side_ = true;
    handing_over_ = nullptr;
    castling_kept_ = nullptr;
    tracer_ = nullptr;
    if (game_move_) game_move_->Renew();
    renewed_ = true;
}

std::string cgameline::Get_PGNBuffer() {
    return common::Guarded(Tracer(), kModule, "Get_PGNBuffer", std::string(),
                           [&] { return pgn_buffer_; });
}
void cgameline::Let_PGNBuffer(const std::string& text) {
    common::Guarded(
        Tracer(), kModule, "Let_PGNBuffer", [&] { pgn_buffer_ = movetext::Trim(text); }, text);
}

// Null without a living game or without tables, so callers test the result before each use.
igametables* cgameline::game_tables() {
    CGame* game = live_game();
    if (!game) return nullptr;
    if (!game->Tracer().Tracing()) return game->Tables();
    // Traced, the getter is asked as often as before: once to test, once to use.
    return game->Get_Tables() ? game->Get_Tables() : nullptr;
}

// Does nothing when the board, the game, its tables or the captured men's table is missing, so the
// methods above call it without checking.
void cgameline::draw_captured_men() {
    if (!board_) return;
    if (igametables* tables = game_tables())
        if (itblcaptured* taken = tables->Get_TblTaken()) taken->DrawCapturedMen(*board_);
}

// The editor's list of a line shows its grid only while the line, or one of its key, is the
// current one: untraced, no other list is asked to.
bool cgameline::may_show_grid() {
    if (viewer_ || Tracer().Tracing()) return true;
    // As elsewhere, the plain pointer is followed only while the weak one hasn't expired; with no
    // living game there is no current line and the grid stays hidden.
    const cgameline* current = game_ptr_ && !game_.expired() ? game_ptr_->CurrentLine() : nullptr;
    return current && (current == this || common::SameKey(current->GamelineKey(), gameline_key_));
}

bool cgameline::pgn_loading() {
    return game_ptr_ && !game_.expired() && game_ptr_->Get_PGNLoading();
}

// A line without a living game answers pqxgmBoardOnly, so callers get a usable mode and needn't
// test for the game first.
int32_t cgameline::game_mode() {
    return game_ptr_ && !game_.expired() ? game_ptr_->GameMode() : pqxgmBoardOnly;
}

} // namespace chess
