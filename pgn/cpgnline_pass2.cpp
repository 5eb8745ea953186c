// Pass 2 takes the chunk table and leaves: the tag pairs stored in the loader's tags, the main
// line's start (the standard position or the FEN tag's, and its first move number), a move
// record in one block for every move, null move and reference after a move, each move's
// comments and glyphs on its record, the glyphs before the first move, and the comments
// before it with the line's game line, which keeps them from then on: pass 3 leaves them.
#include "pgn/cpgnline.h"

#include "chess/cfen.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/cpgnload.h"
#include "pgn/cpgntags.h"
#include "pgn/pgncut.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace pgn {

using namespace linesteps;
using pass1::starts_with_nocase;

namespace {

void append_comment(std::string& to, std::string_view comment) {
    if (!to.empty()) to += ' ';
    to += comment;
}

const std::string kStartImage =
    std::string("RNBQKBNRPPPPPPPP") + std::string(32, ' ') + "pppppppprnbqkbnr";

} // namespace

int32_t cpgnline::DoPass2() {
    return common::Guarded(
        PGNTracer(), kModule, "DoPass2", int32_t{chess::lrMoveError},
        [&](int32_t& answer) {
            int32_t result = 0;
            // A pass that ends by an error is recorded as a failure.
            move_step([&] {
                if (index_ == 1) {
                    start_board_ = kStartImage;
                    start_move_color_ = 1;
                    if (start_move_number_ == 0) start_move_number_ = 1;
                    start_castling_flags_ = "KQkq";
                    start_ep_square_.clear();
                }
                cpgntags* tags = loader_ ? loader_->Get_Tags() : nullptr;
                // The records of the line's moves and references, in one block.
                records_ =
                    loader_ ? loader_->LineRecords(record_count_) : MakeRecordBlock(record_count_);
                chess::CMoveDetail* next = records_.get();
                // The last move (0 none), and whether a comment or glyph came after it.
                int32_t last = 0;
                bool noted = false;
                // The comments and glyphs of the last move, gathered until the next move takes
                // over: its record is given them once, however many there are (the comments moved
                // in while it does not trace).
                std::string comment, glyphs;
                // The comments before the line's first move: its game line's from the end of
                // this pass on, which keeps them through pass 3 and the save.
                std::string line_comment;
                const auto note_last_move = [&] {
                    // Most moves have neither.
                    noted = false;
                    if (last == 0 || (comment.empty() && glyphs.empty())) return;
                    chess::CMoveDetail* const d = chunks_[last].detail;
                    if (!comment.empty()) {
                        if (d->Traced())
                            d->Let_Comment(comment);
                        else
                            d->TakeComment(std::move(comment));
                    }
                    if (!glyphs.empty()) d->Let_Glyphs(glyphs);
                    comment.clear();
                    glyphs.clear();
                };
                line_glyphs_.clear();
                for (int32_t i = 1; i <= chunk_count_; ++i) {
                    if (cancel_requested_) {
                        result = 4;
                        break;
                    }
                    Chunk& c = chunks_[i];
                    const int32_t kind = c.kind;
                    // Moves and their numbers are most of a line: they are told apart before
                    // the rest.
                    if (kind == Move || kind == NullMove) {
                        if (noted) note_last_move();
                        // Pass 3 gives the record its move text as it tries the move.
                        c.detail = next++;
                        last = i;
                        continue;
                    }
                    if (kind == MoveNumber) {
                        if (index_ == 1 && last == 0) start_move_number_ = leading_int(c.text);
                        continue;
                    }
                    switch (kind) {
                    case LineId:
                        if (last != 0) c.detail = next++;
                        break;
                    case TagPair:
                        if (!starts_with_nocase(c.text, "[SETUP") && tags)
                            tags->StoreTagPair(c.text);
                        break;
                    case FENBoard:
                        p2_add_fen(std::string(trim_view(c.text)));
                        break;
                    case Comment: {
                        noted |= last > 0;
                        std::string& to = last > 0 ? comment : line_comment;
                        if (i != long_comment_chunk_) {
                            append_comment(to, c.text);
                            break;
                        }
                        std::string text = take_buffer_for(i);
                        if (!to.empty()) text.insert(0, to + ' ');
                        to = std::move(text);
                        break;
                    }
                    case Glyph:
                        noted |= last > 0;
                        append_comment(last > 0 ? glyphs : line_glyphs_, c.text);
                        break;
                    default:
                        break;
                    }
                }
                note_last_move();
                last_move_chunk_ = last;
                if (gameline_) {
                    // A line that does not trace is given its comment, not a copy of it.
                    if (gameline_->Tracer().Tracing())
                        gameline_->Let_Comment(line_comment);
                    else
                        gameline_->TakeComment(std::move(line_comment));
                    // Most lines have no glyphs of their own, nor had they any.
                    if (!line_glyphs_.empty() || !gameline_->Get_Glyphs().empty())
                        gameline_->Let_Glyphs(line_glyphs_);
                }
            });
            answer = result;
        },
        index_);
}

std::string cpgnline::take_buffer_for(int32_t chunk) {
    const std::string_view taken = chunks_[chunk].text;
    const char* const old = buffer_.data();
    const size_t from = static_cast<size_t>(taken.data() - old), to = from + taken.size();
    std::string rest;
    rest.reserve(buffer_.size() - taken.size());
    rest.append(buffer_, 0, from).append(buffer_, to);
    // A place in the old buffer, as a place in the rest.
    const auto moved = [&](size_t at) {
        return at <= from ? at : at >= to ? at - taken.size() : from;
    };
    std::string text = std::move(buffer_);
    buffer_ = std::move(rest);
    text_ = buffer_;
    for (int32_t i = 1; i <= chunk_count_; ++i) {
        std::string_view& piece = chunks_[i].text;
        if (i == chunk || std::less<const char*>()(piece.data(), old) ||
            !std::less<const char*>()(piece.data(), old + text.size()))
            continue;
        piece = std::string_view(buffer_).substr(moved(static_cast<size_t>(piece.data() - old)),
                                                 piece.size());
    }
    chunks_[chunk].text = {};
    rest_ = moved(rest_);
    end_ = moved(end_);
    long_comment_chunk_ = 0;
    text.erase(to);
    text.erase(0, from);
    return text;
}

void cpgnline::p2_add_fen(const std::string& text) {
    common::Guarded(
        PGNTracer(), kModule, "p2_add_fen",
        [&] {
            auto fen = std::make_shared<chess::cfen>();
            fen->Let_FENString(text);
            if (!fen->Get_ErrorText().empty() || fen->Get_B64Board().size() != 64) {
                format_error(kBadFEN);
                return;
            }
            start_board_ = fen->Get_B64Board();
            int32_t color = fen->Get_ColorToMove();
            start_move_color_ = color == 2 ? 2 : 1;
            // The full-move number is the number of the first move; 0 stands for 1.
            start_move_number_ = std::max(1, fen->Get_FullMoves());
            start_castling_flags_ = fen->Get_CastlingFlags();
            start_ep_square_ = fen->Get_EPSquare();
            if (gameline_) gameline_->Let_FEN(fen);
        },
        text);
}

} // namespace pgn
