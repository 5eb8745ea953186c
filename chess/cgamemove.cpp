#include "chess/cgamemove.h"
#include "chess/cgamemove_found.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgameline.h"
#include "chess/cposition.h"
#include "chess/csquare.h"
#include "chess/ichesscontrol.h"
#include "chess/ichessman.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/ipromotedialog.h"
#include "chess/menrules.h"

#include "common/blanks.h"
#include "common/cdebug.h"
#include "kernel/prompt.h"

#include <cctype>

namespace chess {

namespace {

constexpr const char* kObject = "cgamemove";

// The promotion man in the mover's case, or empty when it names no man a pawn may become.
std::string promotion_letter(const std::string& man, int32_t color) {
    const std::string t = common::TrimBlanks(man);
    if (t.size() != 1) return {};
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    if (std::string_view("QRBN").find(up) == std::string_view::npos) return {};
    return std::string(1, color == 1 ? up : static_cast<char>(std::tolower(up)));
}

} // namespace

void cgamemove::Initialize(igameline* line) {
    common::Guarded(BStatic::Tracer, kObject, "Initialize", [&] {
        line_ = line;
        game_line_ = dynamic_cast<cgameline*>(line);
        board_ = line ? line->Get_Board() : nullptr;
    });
}

void cgamemove::FreeObjects() {
    common::Guarded(BStatic::Tracer, kObject, "FreeObjects", [&] {
        board_.reset();
        line_ = nullptr;
        game_line_ = nullptr;
    });
}

bool cgamemove::pgn_loading() {
    std::shared_ptr<igame> game = line_ ? line_->Get_Game() : nullptr;
    return game && game->Get_PGNLoading();
}

void cgamemove::illegal_move() {
    if (!pgn_loading()) kernel::MsgBox("Illegal move", kernel::vbOKOnly);
}

int32_t cgamemove::king_status(int32_t kingColor, int32_t lastMover) {
    return board_->Get_KingStatus(kingColor, lastMover, line_->Get_EPSquare());
}

int32_t cgamemove::king_status(int32_t kingColor, int32_t lastMover, const std::string& epSquare) {
    return board_->Tracer().Tracing() ? king_status(kingColor, lastMover)
                                      : board_->Get_KingStatus(kingColor, lastMover, epSquare);
}

void cgamemove::Move(csquare& from, csquare& to, const std::string& promoteTo) {
    common::Guarded(
        BStatic::Tracer, kObject, "Move", [&] { move_body(from, to, promoteTo); },
        from.Get_ANSquare(), to.Get_ANSquare(), promoteTo);
}

void cgamemove::move_body(csquare& from, csquare& to, const std::string& promoteTo) {
    pgn_move_.clear();
    if (!board_ || !line_) return;
    // Nothing before the move is judged changes the line's e.p. square and rights: they are
    // read and put back only when traced.
    const bool traced = board_->Tracer().Tracing();
    std::string savedEp, savedFlags;
    if (traced) {
        board_->Get_BoardArray();
        savedEp = line_->Get_EPSquare();
        savedFlags = line_->Get_CastlingFlags();
    }
    const int32_t color = from.Get_ManColor();
    const int32_t opponent = BStatic::OtherColor(color);
    if (color == 0) { // nothing to move
        illegal_move();
        return;
    }
    // The other side's last move was checked not to leave its king attacked, and no man has
    // changed since: whether this move attacks that king follows from the move itself.
    const bool opponentSafe = !traced && board_->Facts().KingSafe(opponent);

    from.ExecuteMove(to);
    const std::string& text = from.Get_ShortMove();
    // A promotion's text with the man it became, taken before the promotion man is asked for.
    std::string promotion;
    if (text.empty()) {
        illegal_move();
        return;
    }
    bool refused = false;
    // The user picked no promotion man: nothing illegal to report.
    bool quiet = false;
    const int32_t type = from.Get_MoveType();
    // The men to put back if the move is refused: a man's move known to leave its king safe
    // is never refused.
    const bool mayRefuse = type != mtStandard || (!moves_checked_ && !board_->Get_FastLoad());
    menrules::Men saved;
    if (mayRefuse) saved = board_->ManCodes();
    switch (type) {
    case mtStandard:
        do_stock_move(from, to);
        break;
    case mtCastling:
        if (is_castling_ok(from, to))
            do_castling(from, to);
        else
            refused = true;
        break;
    case mtEnPassant:
        if (line_->Get_EPSquare() != to.Get_ANSquare() || !do_ep_capture(from, to)) {
            illegal_move();
            return;
        }
        break;
    case mtPromotion:
        if (is_promotion_ok(from, to)) {
            promotion = text;
            const std::string suffix = do_pawn_promotion(from, to, promoteTo);
            if (suffix.empty()) {
                refused = true;
                quiet = common::TrimBlanks(promoteTo).empty();
            } else
                promotion += suffix;
        } else {
            refused = true;
        }
        break;
    default:
        refused = true;
        break;
    }

    if (!refused && !moves_checked_ && !board_->Get_FastLoad()) {
        const int32_t own = king_status(color, color);
        if (own == ksCheck || own == ksMate) refused = true;
    }
    if (refused) {
        if (!quiet) illegal_move();
        if (!mayRefuse) return; // never so: the men stand as they stood
        board_->Let_BoardArray(BoardArray(saved.begin(), saved.end()));
        if (traced) {
            line_->Let_EPSquare(savedEp);
            line_->Let_CastlingFlags(savedFlags);
        }
        return;
    }

    finish(from.Get_SquareIndex(), to.Get_SquareIndex(), color, type, opponentSafe,
           type == mtPromotion ? promotion : text);
}

void cgamemove::finish(int32_t from, int32_t to, int32_t color, int32_t type, bool opponentSafe,
                       const std::string& text, std::string& san) {
    settle(from, to, color, type, opponentSafe);
    if (&text != &san) san = text;
    if (king_status_ == ksCheck) san += "+";
    if (king_status_ == ksMate) san += "++";
}

void cgamemove::MoveFound(int32_t from, int32_t to, bool sole, std::string& san, bool hidden) {
    pgn_move_.clear();
    san.clear();
    if (!board_ || !line_) return;
    const menrules::Men& men = board_->ManCodes();
    const int32_t code = men[from];
    const int32_t color = menrules::ColorOf(code);
    const bool opponentSafe = board_->Facts().KingSafe(BStatic::OtherColor(color));
    write_found_move(from, to, sole, san);
    board_->MoveMan(from, to, hidden);
    finish(from, to, color, mtStandard, opponentSafe, san, san);
}

void cgamemove::PlayFoundCastling(int32_t from, int32_t to, std::string& san, OwedMoveText& owed,
                                  bool hidden) {
    owed = OwedMoveText();
    pgn_move_.clear();
    const int32_t color = menrules::ColorOf(board_->ManCodes()[from]);
    const bool kingSide = to > from;
    // The king first, then the rook from its corner, as do_castling moves them.
    board_->MoveMan(from, to, hidden);
    board_->MoveMan(kingSide ? from + 3 : from - 4, kingSide ? from + 1 : from - 1, hidden);
    san = kingSide ? "O-O" : "O-O-O";
    finish(from, to, color, mtCastling, false, san, san);
}

void cgamemove::PlayFoundPromotion(int32_t from, int32_t to, char man, std::string& san,
                                   OwedMoveText& owed) {
    owed = OwedMoveText();
    pgn_move_.clear();
    const menrules::Men& men = board_->ManCodes();
    const int32_t color = menrules::ColorOf(men[from]);
    // The pawn's text (its file and "x" for a capture), then the man it becomes.
    san.clear();
    if (men[to] != menrules::kEmpty) {
        san += BStatic::SquareNames[from][0];
        san += 'x';
    }
    san += BStatic::SquareNames[to];
    san += '=';
    san += static_cast<char>(std::toupper(static_cast<unsigned char>(man)));
    board_->Let_IXCodes(to, static_cast<unsigned char>(man), from, menrules::kEmpty);
    finish(from, to, color, mtPromotion, false, san, san);
}

// The text the man on from gives its ordinary move to to: the man's letter (none for a
// pawn), what tells it from the other men that may go there, "x" for a capture, the target.
void cgamemove::write_found_move(int32_t from, int32_t to, bool sole, std::string& text) {
    const menrules::Men& men = board_->ManCodes();
    const char kind = menrules::Kind(men[from]);
    const bool takes = men[to] != menrules::kEmpty;
    const std::string others =
        kind == 'P' || kind == 'K' || sole ? std::string() : board_->OtherMovers(from, to);
    // A man no other of its kind is told apart from: the text an owed one is written as.
    if (others.empty()) {
        OwedMoveText(from, to, kind, takes, ksSafe).WriteTo(text);
        return;
    }
    const std::string& target = BStatic::SquareNames[to];
    text.assign(1, kind);
    text += board_->MoveQualifier(BStatic::SquareNames[from], target, others);
    if (takes) text += 'x';
    text += target;
}

bool cgamemove::is_castling_ok(csquare& from, csquare& to) {
    const int32_t color = from.Get_ManColor();
    const std::string target = to.Get_ANSquare();
    const std::string rank = color == 1 ? "1" : "8";
    if (from.Get_ANSquare() != "e" + rank) return false;
    bool kingSide;
    if (target == "g" + rank)
        kingSide = true;
    else if (target == "c" + rank)
        kingSide = false;
    else
        return false;
    cposition position;
    return position.Get_CastlingAllowed(*board_, color, kingSide, line_->Get_CastlingFlags(),
                                        !board_->Get_FastLoad());
}

bool cgamemove::is_promotion_ok(csquare& from, csquare& to) {
    const int32_t color = from.Get_ManColor();
    if (color != 1 && color != 2) return false;
    CBoard::TrialPosition trial(*board_);
    const BoardArray saved = board_->Get_BoardArray();
    board_->Let_ANMan(from.Get_ANSquare(), " ");
    board_->Let_ANMan(to.Get_ANSquare(), color == 1 ? "P" : "p");
    const bool ok = king_status(color, color) == ksSafe;
    board_->Let_BoardArray(saved);
    return ok;
}

void cgamemove::do_stock_move(csquare& from, csquare& to) {
    if (from.Get_SquareIndex() == to.Get_SquareIndex() || from.Get_ManColor() == 0) return;
    board_->Let_IXCodes(to.Get_SquareIndex(), from.Get_AscMan(), from.Get_SquareIndex(),
                        menrules::kEmpty);
}

void cgamemove::do_castling(csquare& from, csquare& to) {
    const std::string kingFrom = from.Get_ANSquare();
    const std::string kingTo = to.Get_ANSquare();
    do_stock_move(from, to);
    const std::string rank = kingFrom.substr(1, 1);
    const bool kingSide = kingTo[0] == 'g';
    csquare* corner = board_->Get_ANSquare((kingSide ? "h" : "a") + rank);
    csquare* rookTo = board_->Get_ANSquare((kingSide ? "f" : "d") + rank);
    if (!corner || !rookTo) return;
    rookTo->Let_Man(corner->Get_Man());
    corner->Let_Man(" ");
}

bool cgamemove::do_ep_capture(csquare& from, csquare& to) {
    // The pawn taken stands beside the from-square, on the target's file.
    csquare* taken = board_->Get_ANSquare(to.Get_ANFile() + from.Get_ANRank());
    const std::string enemyPawn = from.Get_ManColor() == 1 ? "p" : "P";
    if (!taken || taken->Get_Man() != enemyPawn || from.Get_Piece() != "P") return false;
    do_stock_move(from, to);
    taken->Let_Man(" ");
    return true;
}

std::string cgamemove::do_pawn_promotion(csquare& from, csquare& to, const std::string& promoteTo) {
    const int32_t color = from.Get_ManColor();
    std::string man = promoteTo;
    if (common::TrimBlanks(man).empty()) {
        if (viewer_) {
            man = "Q"; // the viewer cannot ask
        } else {
            std::shared_ptr<igame> game = line_->Get_Game();
            ichesscontrol* control = game ? game->Get_AXControl() : nullptr;
            std::unique_ptr<ipromotedialog> dialog =
                control ? control->NewPromoteDialog() : nullptr;
            if (dialog) {
                dialog->SetChessFont(control->Get_ChessFontName());
                dialog->SetLeftAndTop(0, 0);
                const bool onTop = game->Get_AlwaysOnTop();
                man = color == 1 ? dialog->AskWhitePiece(onTop) : dialog->AskBlackPiece(onTop);
            }
        }
    }
    const std::string letter = promotion_letter(man, color);
    if (letter.empty()) return {};
    do_stock_move(from, to);
    to.Let_Man(letter);
    return "=" + std::string(1, static_cast<char>(std::toupper(letter[0])));
}

void cgamemove::set_castling_flags(int32_t from, int32_t to) {
    // A rook taken on its corner takes its side's right with it.
    for (const int32_t square : {from, to})
        if (const char* letters = foundmove::rights_struck(square)) {
            if (game_line_) {
                game_line_->StrikeCastlingLetters(letters);
                continue;
            }
            for (const char* c = letters; *c; ++c)
                line_->StrikeCastlingFlag(std::string(1, *c));
        }
}

} // namespace chess
