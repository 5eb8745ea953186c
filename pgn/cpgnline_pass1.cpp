// Pass 1 takes the line's text (a buffer of its own, a part of the loader's block of line
// texts, or parts of the game's text as its shapes cut it) and leaves the chunk table: the
// typed pieces of the text (views of it, or of texts the line keeps), the count of moves and
// of the records pass 2 gives, the first move and null move, whether the line is a threat,
// and a format error in the error record.
#include "pgn/cpgnline.h"

#include "pgn/cpgnerror.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/cpgnload.h"
#include "pgn/pgncut.h"
#include "pgn/pgntext.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace pgn {

using namespace linesteps;

namespace {

constexpr int32_t kChunkStep = 100;
// Chunk tables of more room than this give back what their pieces leave unused.
constexpr size_t kShrunkChunks = 1024;
// The most room a chunk table is given before its pieces are cut: a longer text (a giant
// comment is one piece) grows it as its pieces need.
constexpr size_t kMostReservedChunks = size_t{1} << 16;
// Lines shorter than this are given less room for their chunk table.
constexpr size_t kShortLine = 256;
// A comment of at least this size that is at least seven eighths of its line's buffer takes
// over the buffer's storage rather than being copied out of it.
constexpr size_t kLongComment = size_t{1} << 18;
static_assert(pgntext::kOwnedLine <= kLongComment, "a long comment stands in a line of its own");

// The chunks that get a move record in pass 2: moves, null moves, and references once a move
// stands before them (one before any move, such as a line's reference to its parent, links
// nothing and reads no record).
bool takes_record(int32_t kind, bool after_move) {
    return kind == Move || kind == NullMove || (kind == LineId && after_move);
}

} // namespace

std::string cpgnline::p1_strip_crap(const std::string& text) {
    return pass1::strip_crap(text);
}

size_t cpgnline::p1_matching_tag_bracket(std::string_view text) {
    return pass1::matching_tag_bracket(text);
}

bool cpgnline::p1_is_number(const std::string& text) {
    return pass1::is_number(text);
}

std::string cpgnline::p1_split_number_move(const std::string& text) {
    return pass1::split_number_move(text);
}

std::string cpgnline::p1_split_null_move(const std::string& text) {
    return pass1::split_null_move(text);
}

std::string cpgnline::p1_strip_move_suffix(const std::string& text) {
    return pass1::strip_move_suffix(text);
}

int32_t cpgnline::DoPass1() {
    return common::Guarded(
        PGNTracer(), kModule, "DoPass1", int32_t{chess::lrMoveError},
        [&](int32_t& answer) {
            int32_t result = 0;
            // A pass that ends by an error is recorded as a failure.
            move_step([&] {
                CPGNError* error = loader_ ? loader_->Get_PGNError() : nullptr;
                // A load that failed or was cancelled already cuts one piece only.
                const bool one_cycle = (error && error->Get_Error()) || cancel_requested_;
                int32_t at = 0; // the slot of the last piece
                // The pieces go straight into the chunk table (slot 0 unused).
                const auto start_table = [&](size_t line_size) {
                    chunks_.clear();
                    // Numbered movetext has about one piece in three characters; a short line
                    // (a variation of a move or two, its head a long first piece) about one in
                    // four.
                    const size_t room = std::min(line_size / (line_size < kShortLine ? 4 : 3) + 2,
                                                 kMostReservedChunks);
                    chunks_.reserve(room);
                    chunks_.emplace_back();
                    record_count_ = 0;
                    forget_pieces();
                    at = 0;
                };
                pass1::Pieces pieces;
                size_t size = 0;
                // Only a buffer of the line's own can be given to a long comment.
                bool owned = false;
                auto keep = [&](int32_t kind, std::string_view text, bool lasting) {
                    // A piece that is neither a part of the buffer nor a constant (a move
                    // whose marks were taken out) is kept by the line.
                    if (lasting) [[likely]]
                        chunks_.emplace_back(kind, text);
                    else
                        chunks_.emplace_back(kind, own_texts_.emplace_front(text));
                    ++at;
                    // Moves and their numbers are most of a line.
                    if (kind == Move) {
                        ++record_count_;
                        if (first_move_chunk_ == 0) first_move_chunk_ = at;
                        return;
                    }
                    if (kind == MoveNumber) return;
                    if (kind == Comment && owned && text.size() >= kLongComment &&
                        text.size() >= size / 8 * 7)
                        long_comment_chunk_ = at;
                    if (!takes_record(kind, first_move_chunk_ != 0 || first_null_chunk_ != 0))
                        return;
                    ++record_count_;
                    if (kind == Move && first_move_chunk_ == 0) first_move_chunk_ = at;
                    if (kind == NullMove && first_null_chunk_ == 0) first_null_chunk_ = at;
                };
                // A line given as parts is cut part by part, unless a piece reaches past its
                // part or only one piece is cut: then its text is written out and cut whole.
                bool by_parts = shapes_ && !one_cycle;
                while (true) {
                    pass1::LineParts parts{0, {}, rest_, end_};
                    size_t line_size = 0;
                    if (by_parts) {
                        const pgntext::LineShape& shape = shapes_->lines[shape_];
                        parts = {shape.parent, shapes_->Cuts(shape), shape.rest, shape.end};
                        line_size = shape.room;
                    } else {
                        if (shapes_) {
                            buffer_ = pgntext::WrittenLine(text_, *shapes_, shape_);
                            text_ = buffer_;
                            shapes_ = nullptr;
                            parts = {0, {}, 0, text_.size()};
                        }
                        line_size = parts.end - parts.rest;
                        size = text_.size();
                        owned = text_.data() == buffer_.data();
                    }
                    start_table(line_size);
                    pass1::CutWith(text_, parts, index_ == 1, one_cycle, pieces, keep);
                    if (by_parts && (pieces.error || pieces.reached_past)) {
                        by_parts = false;
                        continue;
                    }
                    // Whatever a cut by parts left is no part of the line's text.
                    rest_ = by_parts ? text_.size() : pieces.rest;
                    end_ = by_parts ? text_.size() : pieces.end;
                    break;
                }
                move_count_ = pieces.move_count;
                if (pieces.is_threat) is_threat_ = true;
                if (pieces.error) format_error(pieces.error);
                const int32_t n = static_cast<int32_t>(chunks_.size()) - 1;
                // A cancelled pass keeps its table at the size it had grown to, in steps of 100.
                chunk_count_ = cancel_requested_
                                   ? std::max(1, (n + kChunkStep - 1) / kChunkStep) * kChunkStep
                                   : n;
                chunks_.resize(static_cast<size_t>(chunk_count_) + 1);
                // A table far larger than its pieces (a line of little more than references to
                // its variations) keeps only their room until pass 3; a small one stays as made.
                if (chunks_.capacity() > kShrunkChunks && chunks_.capacity() > 2 * chunks_.size())
                    chunks_.shrink_to_fit();
                if (cancel_requested_) result = 4;
            });
            answer = result;
        },
        index_);
}

} // namespace pgn
