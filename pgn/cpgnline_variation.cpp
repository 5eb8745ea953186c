// The references of pass 3: a reference to a variation takes the record of the move the
// variation replaces and the variation's first move, and leaves the variation's start (its
// first move number, colour and position), that move found on the variation's board where it
// can be, and the spawn opened in this line's list with the reference's record, which carries
// the comments before the variation's first move that its game line holds.
#include "pgn/cpgnline.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/cpgnmove.h"
#include "chess/imovelist.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/cpgnload.h"
#include "pgn/pgnhooks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace pgn {

using namespace linesteps;

namespace {

// The empty text the record setters take, made once.
const std::string kNoText;

} // namespace

std::string cpgnline::p3_strip_opinion(const std::string& text) {
    return std::string(strip_opinion_view(text));
}

std::string_view cpgnline::strip_opinion_view(std::string_view text) {
    // Most texts have neither blanks around them nor an opinion.
    if (!text.empty() && text.front() != ' ') {
        const char last = text.back();
        if (last != ' ' && last != '!' && last != '?' && last != '=') return text;
    }
    std::string_view s = trim_view(text);
    while (!s.empty()) {
        s = trim_view(s);
        if (s.empty()) break;
        char c = s.back();
        if (c != '!' && c != '?' && c != '=') break;
        s.remove_suffix(1);
    }
    return s;
}

bool cpgnline::FindFirstMoveOnOwnBoard(const chess::CMoveDetail& record, int32_t colour,
                                       std::string_view move, bool afterNulls,
                                       const chess::CBoard* near, int32_t& from, int32_t& to) {
    first_found_.board = nullptr;
    chess::CBoard* board = gameline_ ? gameline_->Board() : nullptr;
    if (!board || !move_parser_ || !untraced(*board) || gameline_->Tracer().Tracing()) return false;
    move_parser_->Let_Board(gameline_->SharedBoard());
    // A line that plays nothing shows its board as it stood.
    before_find_empty_ = board->EmptySinceRecycled();
    if (!before_find_empty_) men_before_find_ = board->ManCodes();
    if (near)
        board->Let_BoardArrayNear(record.BeforeBoard(), *near);
    else
        board->Let_BoardArray(record.BeforeBoard());
    find_undoable_ = true;
    sets_after_find_ = board->ArraySets();
    move_parser_->Let_EPSquare(afterNulls ? kNoText : record.EPSquare(chess::mdbaBefore));
    const std::string& ep = move_parser_->Get_EPSquare();
    bool sole = false;
    if (!move_parser_->FindPlainMove(colour, move, ep, from, to, sole)) {
        UndoFirstMoveFind();
        return false;
    }
    if (first_move_chunk_ > 0 && ep.size() <= 2) {
        first_found_ = {board, board->Facts().Version(),       first_move_chunk_, colour, from, to,
                        sole,  static_cast<uint8_t>(ep.size())};
        std::copy(ep.begin(), ep.end(), first_found_.ep.begin());
    }
    return true;
}

void cpgnline::UndoFirstMoveFind() {
    if (!std::exchange(find_undoable_, false)) return;
    chess::CBoard* board = gameline_ ? gameline_->Board() : nullptr;
    // A board set since (a list that shows the variation's start) stays as it was set.
    if (!board || board->ArraySets() != sets_after_find_) return;
    if (before_find_empty_) men_before_find_.fill(chess::BStatic::EmptySquareCode);
    board->Let_BoardArray(men_before_find_);
}

void cpgnline::p3_add_variation(int32_t color, int32_t i, int32_t n, cpgnline* v) {
    common::Guarded(
        PGNTracer(), kModule, "p3_add_variation",
        [&] {
            move_step([&] {
                if (last_move_chunk_ == 0) return;
                CPGNError* error = loader_->Get_PGNError();
                const int32_t m = chess::BStatic::OtherColor(color);
                // A reference to no later line, or to one linked already, links nothing.
                if (!v || n <= index_ || v->Get_Linked() || !v->Get_Gameline()) return;
                // A variation of null moves only opens with its first null move.
                const std::string_view first_move = v->FirstPGNMoveText();
                const bool nulls_only = first_move.empty();
                const std::string_view first = nulls_only ? v->FirstNullMoveText() : first_move;
                if (first.empty()) return;
                const bool t = v->Get_IsThreat();
                v->Get_Gameline()->Let_IsThreat(t);
                v->Let_StartMoveNumber(move_number_);
                v->Let_StartMoveColor(m);
                // The reference's record starts as the record of the move it replaces (a threat
                // starts from the position after it): the variation's start.
                chess::CMoveDetail& p = *chunks_[last_move_chunk_].detail;
                chess::CMoveDetail& r = *chunks_[i].detail;
                // Untraced, the move's comment and opinion are not copied: the reference takes
                // its own below.
                // Untraced, the record's fields are set in a few steps, not setter by setter
                // (a copy gives the record the trace writer of the move's).
                const bool quiet = !p.Traced();
                if (r.Traced())
                    r.CopyAllFrom(&p);
                else if (!quiet)
                    r.CopyAllButNotesFrom(p);
                // That record is the move list's: what the move left is not the start's.
                if (quiet) {
                    // What the reference writes itself later is copied only where it stops
                    // before it does.
                    r.TakeReferenceFrom(p, t, v->Get_Gameline()->Comment());
                    // The record traces as the move's does, which does not.
                    v->Let_StartDetail(r, false);
                    v->Let_Linked(true);
                } else {
                    r.Let_EPSquare(chess::mdbaAfter, kNoText);
                    r.Let_CastlingFlags(chess::mdbaAfter, kNoText);
                    r.Let_KingStatus(chess::ksSafe);
                    if (t) r.Let_BeforeBoard(r.Get_AfterBoard());
                    v->Let_StartDetail(r, r.Traced());
                    v->Let_Linked(true);

                    r.Let_Opinion(kNoText);
                    r.Let_Glyphs(kNoText);
                    r.Let_Comment(v->Get_Gameline()->Get_Comment());
                }
                if (error->Get_Error()) {
                    if (quiet) r.TakeReplacedMove(p, true);
                    return;
                }
                if (quiet) {
                    r.TakeReferenceMove(game_, i, first, p.EPSquare(chess::mdbaBefore),
                                        chunks_[i].text);
                } else {
                    r.Let_Game(game_);
                    r.Let_ChunkIndex(i);
                    r.Let_PGNMove(std::string(first));
                    r.Let_EPSquare(chess::mdbaBefore, p.Get_EPSquare(chess::mdbaBefore));
                    r.Let_VaryLineKey(std::string(chunks_[i].text));
                }
                // Whether the record traces, asked once: nothing below gives it another game.
                const bool r_traced = r.Traced();
                error->Let_Error(false);
                error->Let_MoveColor(r_traced ? r.Get_MoveColor() : r.MoveColor());
                error->Let_ChunkIndex(i);
                error->Let_GameLineIndex(n);
                // The text of the move tried before is not settled: this one replaces it.
                error_move_chunk_ = 0;
                error->TakePGNMove(first);

                const int32_t rc = r_traced ? r.Get_MoveColor() : r.MoveColor();
                // Null moves before the first move pass the turn and end any e.p. right: the
                // move is read as the side that makes it, on the unchanged board.
                const int32_t nulls = v->Get_NullMovesBeforeFirst();
                const int32_t first_colour = nulls % 2 ? chess::BStatic::OtherColor(rc) : rc;
                keep_board_before();
                // Untraced, the line's board holds the position before the next move still
                // once the variation is open, unless anything set it meanwhile.
                chess::CBoard* own = line_current_ ? gameline_->Board() : nullptr;
                if (own && (!untraced(*own) || gameline_->Tracer().Tracing())) own = nullptr;
                const uint64_t own_sets = own ? own->ArraySets() : 0;
                const uint64_t own_version = own ? own->Facts().Version() : 0;
                line_current_ = false;
                bool refused = rc != 1 && rc != 2;
                // An untraced load finds a plain first move on the men alone and plays it on
                // a copy of them: the decoder would find the same squares and leave the same men.
                int32_t from = 0, to = 0;
                bool found =
                    !refused && !nulls_only && !r_traced &&
                    v->FindFirstMoveOnOwnBoard(r, first_colour, first, nulls > 0, own, from, to);
                chess::CBoard* found_on = found ? v->Get_Gameline()->Board() : nullptr;
                if (!found) {
                    scratch_board();
                    move_parser_->Let_Board(board_);
                    // Squares a decode made on the scratch board go again: the position is men
                    // alone.
                    board_->RestSquares();
                    if (r.Traced())
                        board_->Let_BoardArray(r.Get_BeforeBoard());
                    else
                        board_->Let_BoardArray(r.BeforeBoard());
                }
                if (!nulls_only && !found) {
                    if (nulls > 0)
                        move_parser_->Let_EPSquare(kNoText);
                    else
                        move_parser_->Let_EPSquare(r.Traced() ? r.Get_EPSquare(chess::mdbaBefore)
                                                              : r.EPSquare(chess::mdbaBefore));
                    bool sole = false;
                    found = !refused && !r.Traced() && untraced(*board_) &&
                            move_parser_->FindPlainMove(
                                first_colour, first, move_parser_->Get_EPSquare(), from, to, sole);
                    if (found) found_on = board_.get();
                    if (!found) {
                        move_parser_->Let_PGNMove(first_colour, r.Traced() ? r.Get_PGNMove()
                                                                           : std::string(first));
                        refused = refused || move_parser_->Get_FromSquare().empty() ||
                                  !move_parser_->Get_ErrorText().empty();
                    }
                }
                if (refused) {
                    if (quiet) r.TakeReplacedMove(p, false);
                    p3_set_error_info(i);
                    error->Let_GameLineIndex(n);
                    return;
                }
                if (nulls_only) {
                    // The null move leaves the board as it stood.
                    r.Let_MoveSquare(chess::mdbaBefore, kNoText);
                    r.Let_MoveSquare(chess::mdbaAfter, kNoText);
                    r.Let_AfterBoard(r.Get_BeforeBoard());
                    r.Let_PromoteTo(kNoText);
                    r.Let_Opinion(kNoText);
                } else if (found) {
                    // Found only while the record does not trace.
                    // The variation's board was set from the record's board before.
                    r.TakeReferenceFound(static_cast<uint32_t>(from), static_cast<uint32_t>(to),
                                         found_on->ManCodes(), strip_opinion_view(first),
                                         found_on != board_.get());
                } else {
                    r.Let_MoveSquare(chess::mdbaBefore, move_parser_->Get_FromSquare());
                    r.Let_MoveSquare(chess::mdbaAfter, move_parser_->Get_ToSquare());
                    if (board_->Tracer().Tracing())
                        r.Let_AfterBoard(board_->Get_BoardArray());
                    else
                        r.Let_AfterBoard(board_->ManCodes());
                    r.Let_PromoteTo(move_parser_->Get_PromoteTo());
                    r.Let_PGNMove(std::string(strip_opinion_view(first)));
                    r.Let_Opinion(move_parser_->Get_Opinion());
                }

                play_mode();
                // The record is the list's from here on.
                std::shared_ptr<chess::imovelist> held;
                chess::imovelist* list = record_list(*gameline_, held);
                // The list's spawn side, found once for the line's variations.
                if (list != spawn_list_) {
                    spawn_list_ = list;
                    spawn_side_ = hooks::SpawnSide(spawn_list_);
                }
                if (!list || !spawn_side_ ||
                    !hooks::OpenVariation(*list, *spawn_side_, t, shared_record(i),
                                          v->Get_Gameline().get())) {
                    p3_set_error_info(i);
                    error->Let_GameLineIndex(n);
                    if (error->Get_Description().empty()) error->Let_ErrorText(kNotRecorded);
                    return;
                }
                if (own && own->ArraySets() == own_sets && own->Facts().Version() == own_version)
                    line_current_ = true;
            });
        },
        color, i);
}

void cpgnline::Let_StartDetail(chess::CMoveDetail& detail, bool traced) {
    // The record's fields read in place unless traced; its board is shared, not written out.
    start_men_ = chess::BoardStore();
    // A load's boards hold the codes of an image's characters only: its main line starts from
    // an image, and its moves and promotions keep to those codes.
    if (traced || detail.BeforeBoard().size() < 65) {
        start_board_ = detail.Get_BoardImage(chess::mdbaBefore);
        start_castling_flags_ = detail.Get_CastlingFlags(chess::mdbaBefore);
        start_ep_square_ = detail.Get_EPSquare(chess::mdbaBefore);
        colour_to_move_ = detail.Get_MoveColor();
        return;
    }
    start_men_ = detail.BeforeStore();
    start_castling_flags_ = detail.CastlingFlags(chess::mdbaBefore);
    start_ep_square_ = detail.EPSquare(chess::mdbaBefore);
    colour_to_move_ = detail.MoveColor();
}

} // namespace pgn
