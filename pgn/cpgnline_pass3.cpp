// Pass 3 takes the chunk table, its records and the start the parent's reference gave the
// line, and plays the line on its game line: each move found on the line's board and played
// there, its record entered into the line's list; each reference to a variation linked
// (cpgnline_variation.cpp); the game's result. It leaves the line built, or the error record
// naming the move that stopped it, and shows its progress while it runs.
#include "pgn/cpgnline.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cgamemove_found.h"
#include "chess/cmovedetail.h"
#include "chess/cpgnmove.h"
#include "chess/imovelist.h"
#include "chess/nextmove.h"
#include "common/sametext.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/cpgnload.h"
#include "pgn/pgnhooks.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace pgn {

using namespace linesteps;

namespace {

int32_t increment(int32_t v) {
    return v < INT32_MAX ? v + 1 : v;
}

// The progress display of a game's progress object: the lines of a load ask for the same one,
// which is looked up once while it lives.
ipgnprogress* progress_display(const std::shared_ptr<chess::iprogress>& progress) {
    // While the object that was looked up lives, its owner is shared by no other object.
    thread_local std::weak_ptr<chess::iprogress> owner;
    thread_local const chess::iprogress* last = nullptr;
    thread_local ipgnprogress* display = nullptr;
    if (!progress) return nullptr;
    if (progress.get() != last || owner.owner_before(progress) || progress.owner_before(owner)) {
        display = dynamic_cast<ipgnprogress*>(progress.get());
        owner = progress;
        last = progress.get();
    }
    return display;
}

} // namespace

void cpgnline::play_mode() {
    if (game_ && game_->Get_GameMode() != chess::pqxgmPlay) game_->Let_GameMode(chess::pqxgmPlay);
}

int32_t cpgnline::DoPass3() {
    return common::Guarded(
        PGNTracer(), kModule, "DoPass3", int32_t{chess::lrMoveError},
        [&](int32_t& answer) {
            int32_t result = 0;
            // A pass that ends by an error is recorded as a failure; its answer is its result
            // only when it ends normally.
            move_step([&] { build_line(result); });
            answer = result;
        },
        index_);
}

void cpgnline::build_line(int32_t& result) {
    spawn_list_ = nullptr;
    if (!gameline_ || !game_) return;
    if (!gameline_->Get_IsMain() && IsNullLine()) return;
    // A variation that no move of its parent links to has no position to start from.
    if (index_ > 1 && !linked_) return;
    CPGNError* error = loader_ ? loader_->Get_PGNError() : nullptr;
    // A start kept as men is written out where the game line traces its start.
    if (!start_men_.view().empty() && gameline_->Tracer().Tracing()) {
        start_board_ = chess::BStatic::BoardArrayToImage(start_men_.view());
        start_men_ = chess::BoardStore();
    }
    const std::span<const int32_t> start_men = start_men_.view();
    if (start_men.empty() && start_board_.size() != 64) {
        if (error && !error->Get_Error()) format_error(kBadFEN);
        result = 3;
        return;
    }
    if (start_men.empty())
        gameline_->Let_StartingBoard(start_board_);
    else
        gameline_->TakeStartingMen(start_men_);
    if (gameline_->Get_IsMain()) gameline_->Let_FirstMoveNumber(start_move_number_);
    gameline_->Let_FirstMoveColor(start_move_color_);
    colour_to_move_ = start_move_color_;
    gameline_->Let_Glyphs(line_glyphs_);

    if (start_men.empty()) {
        chess::BStatic::ImageToMen(start_board_, board_before_);
    } else {
        board_before_[0] = 0;
        std::copy_n(start_men.begin() + 1, 64, board_before_.begin() + 1);
    }
    before_kept_ = true;
    castling_flags_ = start_castling_flags_;
    ep_square_ = start_ep_square_;
    gameline_->Let_EPSquare(ep_square_);
    gameline_->Let_CastlingFlags(castling_flags_);
    if (start_move_number_ == 0) start_move_number_ = 1;
    move_number_ = start_move_number_;
    last_move_chunk_ = 0;
    line_current_ = false;
    line_synced_ = false;

    std::shared_ptr<chess::imovelist> held;
    chess::imovelist* list = record_list(*gameline_, held);
    if (start_move_color_ == 2 && list) {
        if (chess::imovecell* cell = list->MoveCell(1, 1)) {
            hooks::SetCellType(cell, chess::ctDots);
            cell->Let_Text("...");
        }
    }
    // The error record holds the last move tried once the pass ends, however it ends.
    struct settle_at_end {
        cpgnline& line;
        ~settle_at_end() { line.settle_error_move(); }
    } settle{*this};
    std::shared_ptr<chess::iprogress> progress = game_->Get_Progress();
    // The progress display, looked up once for the pass.
    ipgnprogress* shown = progress_display(progress);
    for (int32_t i = 1; i <= chunk_count_; ++i) {
        if (cancel_requested_) {
            result = 4;
            break;
        }
        if (shown) shown->ShowProgress(i, chunk_count_);
        Chunk& c = chunks_[i];
        switch (c.kind) {
        case LineId: {
            // A reference before the first move links nothing (p3_add_variation).
            if (last_move_chunk_ == 0 && !PGNTracer().Tracing()) break;
            const int32_t n = leading_int(c.text);
            cpgnline* v = loader_ ? loader_->Get_PGNLine(n) : nullptr;
            if (v && !v->IsNullLine()) {
                // The error record takes the last move's text only if the reference
                // gives it none of its own (p3_add_variation).
                unsync_line_state();
                p3_add_variation(colour_to_move_, i, n, v);
            }
            break;
        }
        case Move:
        case NullMove:
            if (c.kind == Move)
                p3_add_move(colour_to_move_, i);
            else
                p3_add_null_move(colour_to_move_, i);
            if (colour_to_move_ == 2) move_number_ = increment(move_number_);
            colour_to_move_ = chess::BStatic::OtherColor(colour_to_move_);
            last_move_chunk_ = i;
            break;
        case Result:
            // Only the main line carries the game's result.
            unsync_line_state();
            if (index_ == 1) game_->Let_Result(std::string(trim_view(c.text)));
            break;
        default:
            break;
        }
        if (error && error->Get_Error()) {
            result = 3;
            break;
        }
    }
    // A pass that stops before the move after a found one makes its king test.
    settle_status(std::exchange(owed_status_chunk_, 0));
    // A format error of pass 1 before the first chunk (a line with no chunk at all)
    // fails the load as well.
    if (result == 0 && error && error->Get_Error()) result = 3;
    if (shown) shown->Hide();
}

// The error record takes the move being tried; false when it holds an error already. Its
// text is copied only once the record is read or the pass ends (settle_error_move).
[[gnu::always_inline]] inline bool cpgnline::prepare_error(CPGNError& error, int32_t color,
                                                           int32_t i) {
    if (error.Get_Error()) return false;
    error.Let_Error(false);
    error.Let_MoveColor(color);
    error.Let_ChunkIndex(i);
    error.Let_GameLineIndex(index_);
    error.Let_MoveNumber(move_number_);
    error_move_chunk_ = i;
    return true;
}

void cpgnline::settle_error_move() {
    const int32_t i = std::exchange(error_move_chunk_, 0);
    CPGNError* e = loader_ ? loader_->Get_PGNError() : nullptr;
    if (!e || i <= 0 || static_cast<size_t>(i) >= chunks_.size()) return;
    try {
        e->TakePGNMove(chunks_[i].text);
    } catch (...) {
        // Out of memory: the record keeps the text it had.
    }
}

// The shared ending of the two move steps: a move the line did not record is an error;
// otherwise the line's rights and e.p. square are those before the next move, taken only once
// anything but the next move's own steps is to run.
[[gnu::always_inline]] inline bool cpgnline::p3_recorded(int32_t added, int32_t chunk) {
    if (added != 0) {
        p3_not_recorded(chunk);
        return false;
    }
    line_synced_ = true;
    return true;
}

void cpgnline::p3_not_recorded(int32_t chunk) {
    p3_set_error_info(chunk);
    CPGNError* error = loader_->Get_PGNError();
    if (error->Get_Description().empty()) error->Let_ErrorText(kNotRecorded);
}

// The line takes the rights and e.p. square the loader keeps before a move is played.
[[gnu::always_inline]] inline void cpgnline::take_line_state() {
    // Untraced, a line that holds them since the last move was recorded is left as it is.
    if (line_synced_ && !gameline_->EPSquareText().empty() && !gameline_->Tracer().Tracing())
        return;
    unsync_line_state();
    // Untraced, rights the line holds already are not set again.
    if (gameline_->Tracer().Tracing() || gameline_->CastlingText() != castling_flags_)
        gameline_->Let_CastlingFlags(castling_flags_);
    // The line holds the e.p. square it left already, unless the list changed it.
    if (ep_square_.empty() || !common::SameText(gameline_->EPSquareText(), ep_square_))
        gameline_->Let_EPSquare(ep_square_);
}

void cpgnline::p3_add_move(int32_t color, int32_t i) {
    common::cdebug& tracer = PGNTracer();
    common::Guarded(
        tracer, kModule, "p3_add_move",
        [&] {
            move_step([&] {
                CPGNError* error = loader_->Get_PGNError();
                // The move before may have left its king test to this move.
                const int32_t owed = std::exchange(owed_status_chunk_, 0);
                if (!prepare_error(*error, color, i)) {
                    settle_status(owed);
                    return;
                }
                const std::string_view text = chunks_[i].text;

                if (color != 1 && color != 2) {
                    settle_status(owed);
                    p3_set_error_info(i);
                    return;
                }
                // The move is decoded and checked on the line's own board, which holds the
                // position before it, and played once, by the line.
                chess::CBoard* board = gameline_->Board();
                if (!line_current_) {
                    // A variation's first move found on the board set to its start: the board
                    // holds the start still.
                    const bool from_start = last_move_chunk_ == 0 && !start_men_.empty();
                    const bool at_start = from_start && first_found_.board == board &&
                                          first_found_.chunk == i &&
                                          first_found_.version == board->Facts().Version();
                    if (!at_start) set_line_board(*board);
                    find_undoable_ = false;
                    // A variation's first move takes its start as its board before, shared.
                    if (from_start) gameline_->ShareBoardBefore(start_men_, at_start);
                }
                line_current_ = true;
                // The line's own pointer is handed on as it is: no copy is made and let go.
                if (move_parser_->Get_Board().get() != board) {
                    if (gameline_->Tracer().Tracing())
                        move_parser_->Let_Board(gameline_->Get_Board());
                    else
                        move_parser_->Let_Board(gameline_->SharedBoard());
                }
                // The decoder keeps the rights and e.p. square before the move: a variation
                // that replaces the move starts from them.
                const std::string& ep = gameline_->EPSquareText();
                if (ep.empty()) {
                    move_parser_->Let_EPSquare(ep);
                    move_parser_->Let_CastlingFlags(gameline_->CastlingText());
                } else {
                    move_parser_->OweEPSquareAndFlags(gameline_->EPShortText(),
                                                      gameline_->CastlingShortText());
                }
                // An untraced load plays the plain moves it finds on the men alone.
                int32_t from = 0, to = 0;
                bool sole = false;
                if (game_->GameMode() == chess::pqxgmPlay && untraced(tracer, *board)) {
                    if (find_plain(color, i, text, ep, from, to, sole)) {
                        // Found, the move shows that its side can move.
                        line_current_ = false;
                        take_line_state();
                        chess::NextMove next;
                        const int32_t added = gameline_->MoveFoundPiece(
                            from, to, sole, shared_record(i), has_next_move(i) ? &next : nullptr);
                        if (next.owed) {
                            owed_status_ = next;
                            owed_status_chunk_ = i;
                        }
                        if (!p3_recorded(added, i)) return;
                        line_current_ = true;
                        before_kept_ = false;
                        return;
                    }
                    settle_status(owed);
                    if (p3_found_at_once(color, i, text)) return;
                } else {
                    settle_status(owed);
                }
                unsync_line_state();
                move_parser_->Let_PlayMove(false);
                move_parser_->Let_PGNMove(color, std::string(text));
                move_parser_->Let_PlayMove(true);
                if (!move_parser_->Get_ErrorText().empty() ||
                    move_parser_->Get_FromSquare().empty()) {
                    p3_set_error_info(i);
                    return;
                }
                // The game's first move in play mode sets the line up afresh.
                if (game_->GameMode() != chess::pqxgmPlay) {
                    keep_board_before();
                    play_mode();
                    board->Let_BoardArray(board_before_);
                }
                // A move that fails ends the pass, which starts from its own board again: the
                // position before the move is not kept for it.
                line_current_ = false;
                take_line_state();
                // The chunk's record (which holds the move's comment) becomes the move list's:
                // filled by the line with the decoder's squares, promotion and opinion, as the
                // line fills a record of its own.
                int32_t added = gameline_->MoveCheckedPiece(
                    move_parser_->Get_FromSquare(), move_parser_->Get_ToSquare(),
                    move_parser_->Get_PromoteTo(), move_parser_->Get_Opinion(), shared_record(i));
                if (!p3_recorded(added, i)) return;
                line_current_ = true;
                before_kept_ = false;
            });
        },
        color, i);
}

[[gnu::always_inline]] inline bool cpgnline::find_plain(int32_t color, int32_t chunk,
                                                        std::string_view text, std::string_view ep,
                                                        int32_t& from, int32_t& to, bool& sole) {
    const chess::CBoard* board = move_parser_->Get_Board().get();
    if (first_found_.board) {
        const FirstFound found = std::exchange(first_found_, FirstFound());
        if (found.board == board && found.chunk == chunk && found.colour == color &&
            found.version == board->Facts().Version() && ep.size() == found.ep_size &&
            std::equal(ep.begin(), ep.end(), found.ep.begin())) {
            from = found.from;
            to = found.to;
            sole = found.sole;
            return true;
        }
    }
    return move_parser_->FindPlainMove(color, text, ep, from, to, sole);
}

[[gnu::always_inline]] inline bool cpgnline::has_next_move(int32_t chunk) const {
    for (int32_t j = chunk + 1; j <= chunk_count_; ++j) {
        const int32_t kind = chunks_[j].kind;
        if (kind == Move) return true;
        if (kind == LineId || kind == NullMove || kind == Result) return false;
    }
    return false;
}

void cpgnline::settle_status(int32_t chunk) {
    if (chunk <= 0 || static_cast<size_t>(chunk) >= chunks_.size() || !chunks_[chunk].detail)
        return;
    chess::CBoard* board = gameline_ ? gameline_->Board() : nullptr;
    if (!board) return;
    const chess::NextMove& o = owed_status_;
    chess::CMoveDetail& record = *chunks_[chunk].detail;
    // The test on the men the move left: the line's board while they stand there.
    chess::CBoard* men = board;
    if (board->Facts().Version() != o.version) {
        men = &scratch_board();
        men->Let_BoardArray(record.AfterBoard());
    }
    int32_t status = men->QuietKingStatusAt(o.colour, o.mover, o.king);
    if (status < 0) status = men->Get_KingStatus(o.colour, o.mover, *o.ep, false);
    if (status == chess::ksSafe) return;
    record.Let_KingStatus(status);
    gameline_->MendKingStatus(status);
}

// A castling or promotion the decoder finds allowed, played as p3_add_move plays the moves
// find_plain finds; false (nothing done) for any other text or where it is not played quietly.
bool cpgnline::p3_found_at_once(int32_t color, int32_t i, std::string_view text) {
    if (text.empty()) return false;
    // The decoder reads the line's rights, the executor those the line is given next: where
    // they may differ the long way judges it.
    if (!line_synced_ && !common::SameText(castling_flags_, gameline_->CastlingText()))
        return false;
    int32_t from = 0, to = 0;
    char man = 0;
    const bool castles = text[0] == 'O';
    if (castles ? !move_parser_->FindCastling(color, text, gameline_->CastlingText(), from, to)
                : !move_parser_->FindPromotion(color, text, from, to, man))
        return false;
    if (!gameline_->PlaysFoundQuietly(chunks_[i].detail)) return false;
    line_current_ = false;
    take_line_state();
    const int32_t added = castles ? gameline_->MoveFoundCastling(from, to, shared_record(i))
                                  : gameline_->MoveFoundPromotion(from, to, man, shared_record(i));
    if (!p3_recorded(added, i)) return true;
    line_current_ = true;
    before_kept_ = false;
    return true;
}

void cpgnline::p3_add_null_move(int32_t color, int32_t i) {
    common::Guarded(
        PGNTracer(), kModule, "p3_add_null_move",
        [&] {
            move_step([&] {
                CPGNError* error = loader_->Get_PGNError();
                chess::CMoveDetail& r = *chunks_[i].detail;
                // An error already recorded (a format error of pass 1) keeps its own text.
                if (!prepare_error(*error, color, i)) return;
                unsync_line_state();
                // The link the game's records share, not one of the record's own.
                r.Let_Game(game_->RecordLink(), *game_);
                r.Let_ChunkIndex(i);
                r.Let_MoveColor(color);
                r.Let_PGNMove(std::string(chunks_[i].text));

                p3_fill_null_record(r);

                const bool first_play = game_->GameMode() != chess::pqxgmPlay;
                play_mode();
                // The line records its own board as the null move's position: a null move
                // that opens the line finds that board not yet set up.
                if (chess::CBoard* board = gameline_->Board()) {
                    if (!line_current_ || first_play) {
                        board->Let_BoardArray(board_before_);
                        find_undoable_ = false;
                    }
                    line_current_ = true;
                }
                gameline_->Let_EPSquare("");
                int32_t added = gameline_->NullMove("", "", color, "", r.Get_Comment(), "",
                                                    r.Get_KingStatus(), r.Get_Glyphs());
                p3_recorded(added, i);
            });
        },
        color, i);
}

// The line's board set to the position before the next move. While an untraced load runs
// (nothing shows the board), a board that holds that position already is left as it is: the
// reference to a variation found its first move on it.
void cpgnline::set_line_board(chess::CBoard& board) {
    const auto& men = board.ManCodes();
    if (!game_->PGNLoading() || !untraced(board) ||
        !std::equal(men.begin() + 1, men.end(), board_before_.begin() + 1))
        board.Let_BoardArray(board_before_);
}

// The position before the next move, from the line's board while it holds it.
void cpgnline::keep_board_before() {
    if (before_kept_ || !line_current_ || !gameline_) return;
    // Untraced, the board is read in place.
    const bool traced = gameline_->Tracer().Tracing();
    const chess::CBoard* board = traced ? gameline_->Get_Board().get() : gameline_->Board();
    if (!board) return;
    board_before_ = traced ? gameline_->Get_Board()->ManCodes() : board->ManCodes();
    before_kept_ = true;
}

// A null move's record: the board stays as it stood.
void cpgnline::p3_fill_null_record(chess::CMoveDetail& r) {
    keep_board_before();
    r.Let_Before("", "", "", board_before_, ep_square_, castling_flags_, "");
    r.Let_AfterBoard(board_before_);
}

void cpgnline::unsync_line_state() {
    if (!line_synced_) return;
    line_synced_ = false;
    // Most moves leave the rights as they found them.
    if (!common::SameText(castling_flags_, gameline_->CastlingText()))
        castling_flags_ = gameline_->CastlingText();
    if (!common::SameText(ep_square_, gameline_->EPSquareText()))
        ep_square_ = gameline_->EPSquareText();
}

void cpgnline::p3_set_error_info(int32_t chunk) {
    settle_error_move();
    CPGNError* error = loader_->Get_PGNError();
    error->Let_Error(true);
    error->Let_ErrorText(move_parser_ ? move_parser_->Get_ErrorText() : std::string());
    error->Let_ChunkIndex(chunk);
    error->Let_GameLineIndex(index_);
    std::shared_ptr<chess::imovelist> list = gameline_ ? RecordList(*gameline_) : nullptr;
    std::string w = hooks::LastMoveColorAndNumber(list.get());
    if (w.empty()) {
        // Without the list's answer: the colour and number of the move being tried.
        error->Let_MoveColor(colour_to_move_);
        error->Let_MoveNumber(move_number_);
        return;
    }
    error->Let_MoveColor(w[0] == 'W' ? 1 : 2);
    error->Let_MoveNumber(leading_int(std::string_view(w).substr(1)));
}

} // namespace pgn
