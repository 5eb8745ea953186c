#include "pgn/cpgnline.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/cfen.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cgamemove_found.h"
#include "chess/cmovedetail.h"
#include "chess/cpgnmove.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/menrules.h"
#include "chess/nextmove.h"
#include "common/blanks.h"
#include "common/sametext.h"
#include "kernel/vbruntime.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnload.h"
#include "pgn/cpgntags.h"
#include "pgn/pgncut.h"
#include "pgn/pgnhooks.h"
#include "pgn/pgntext.h"
#include "pgn/pgntrace.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <span>
#include <utility>

namespace pgn {

namespace {

constexpr const char* kModule = "cpgnline";
// The empty text the record setters take, made once.
const std::string kNoText;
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
const char* const kInternalError = "PGN load failed (internal error)";

using pass1::leading_number;
using pass1::starts_with_nocase;
using pass1::trim_view;

int32_t leading_int(std::string_view s) {
    // A line number as references give it: four digits.
    if (s.size() == 4) {
        int32_t n = 0;
        bool digits = true;
        for (char c : s) {
            digits = digits && c >= '0' && c <= '9';
            n = n * 10 + (c - '0');
        }
        if (digits) return n;
    }
    int64_t v = leading_number(s);
    return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

// The chunks that get a move record in pass 2: moves, null moves, and references once a move
// stands before them (one before any move, such as a line's reference to its parent, links
// nothing and reads no record).
bool takes_record(int32_t kind, bool after_move) {
    return kind == Move || kind == NullMove || (kind == LineId && after_move);
}

int32_t increment(int32_t v) {
    return v < INT32_MAX ? v + 1 : v;
}

void append_comment(std::string& to, std::string_view comment) {
    if (!to.empty()) to += ' ';
    to += comment;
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

// Whether neither the loader nor the board traces: plain moves are then played on the men.
[[gnu::always_inline]] inline bool untraced(const common::cdebug& loader,
                                            const chess::CBoard& board) {
    return !loader.Tracing() && !board.Tracer().Tracing();
}
[[gnu::always_inline]] inline bool untraced(const chess::CBoard& board) {
    return untraced(PGNTracer(), board);
}

} // namespace

// The list that holds a line's move records: the viewer's raw list, else the move list.
std::shared_ptr<chess::imovelist> RecordList(chess::cgameline& line) {
    std::shared_ptr<chess::imovelist> raw = line.Get_RawMoveList();
    return raw ? raw : line.Get_MoveList();
}

namespace {
// The line's record list, read in place unless the line traces (held then keeps it).
chess::imovelist* record_list(chess::cgameline& line, std::shared_ptr<chess::imovelist>& held) {
    if (!line.Tracer().Tracing()) return line.Records();
    held = RecordList(line);
    return held.get();
}
} // namespace

template <class Body> void cpgnline::move_step(Body&& body) {
    try {
        body();
    } catch (...) {
        mark_failure();
        throw;
    }
}

void cpgnline::mark_failure() {
    settle_error_move();
    CPGNError* e = loader_ ? loader_->Get_PGNError() : nullptr;
    if (e && !e->Get_Error()) {
        e->Let_ErrorText(kInternalError);
        if (e->Get_MoveNumber() == 0) e->Let_MoveNumber(move_number_);
        e->Let_Error(true);
    }
}

cpgnline::cpgnline() = default;
cpgnline::~cpgnline() = default;

void cpgnline::Initialize(int32_t index, const std::shared_ptr<chess::CGame>& game,
                          cpgnload* loader) {
    common::Guarded(
        PGNTracer(), kModule, "Initialize",
        [&] {
            index_ = index;
            game_ = game;
            loader_ = loader;
            // The loader's scratch board (taken when a variation needs it) and decoder serve
            // all its lines.
            move_parser_ = loader_ ? loader_->MoveParser() : std::make_shared<chess::cpgnmove>();
            if (game_) gameline_ = game_->CreateNumberedLine(index_);
            colour_to_move_ = 1;
        },
        index);
}

chess::CBoard& cpgnline::scratch_board() {
    if (!board_) {
        board_ = loader_ ? loader_->ScratchBoard() : std::make_shared<chess::CBoard>();
        if (!loader_) board_->Let_FastLoad(game_ ? game_->Get_FastLoad() : false);
    }
    return *board_;
}

void cpgnline::Let_LineBuffer(std::string text) {
    Let_LineBuffer(pgntext::LineText{true, std::move(text), {}});
}

void cpgnline::Let_LineParts(std::string_view text, const pgntext::LineShapes& shapes, size_t n) {
    Let_LineBuffer(pgntext::LineText{false, {}, text});
    shapes_ = &shapes;
    shape_ = n;
}

void cpgnline::Let_LineBuffer(pgntext::LineText&& text) {
    // The pieces refer to the buffer they were cut from.
    if (!chunks_.empty()) {
        chunks_.clear();
        chunk_count_ = 0;
        forget_pieces();
    }
    shapes_ = nullptr;
    if (text.owned) {
        buffer_ = std::move(text.own);
        text_ = buffer_;
    } else {
        buffer_.clear();
        text_ = text.part;
    }
    rest_ = 0;
    end_ = text_.size();
}

void cpgnline::forget_pieces() {
    own_texts_.clear();
    first_move_chunk_ = first_null_chunk_ = 0;
    error_move_chunk_ = 0;
    long_comment_chunk_ = 0;
}

std::string cpgnline::Get_LineBuffer() const {
    return std::string(text_.substr(rest_, end_ - rest_));
}

[[gnu::always_inline]] inline std::shared_ptr<chess::CMoveDetail>
cpgnline::shared_record(int32_t chunk) const {
    chess::CMoveDetail* const record = chunks_[chunk].detail;
    return record ? std::shared_ptr<chess::CMoveDetail>(records_, record) : nullptr;
}

void cpgnline::format_error(const char* text) {
    if (CPGNError* e = loader_ ? loader_->Get_PGNError() : nullptr) {
        e->Let_ErrorText(text);
        e->Let_Error(true);
    }
}

// ---- pass 1 helpers ----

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

// ---- pass 1 ----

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
                auto keep = [&](int32_t kind, std::string_view text, bool inside) {
                    // A piece that is no part of the buffer is kept by the line.
                    if (inside) [[likely]]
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

namespace pgn {

namespace {
const std::string kStartImage =
    std::string("RNBQKBNRPPPPPPPP") + std::string(32, ' ') + "pppppppprnbqkbnr";
inline const char* const kBadFEN = "PGN file format error (bad FEN tag)";
inline const char* const kNotRecorded = "the move could not be recorded";
} // namespace

// ---- pass 2 ----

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

// ---- pass 3 ----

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
                r.Let_Game(game_);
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

void cpgnline::ReleasePieces() {
    settle_error_move();
    decltype(chunks_)().swap(chunks_);
    std::string().swap(buffer_);
    text_ = {};
    rest_ = end_ = 0;
    chunk_count_ = 0;
    records_.reset();
    own_texts_.clear();
    first_move_chunk_ = first_null_chunk_ = 0;
    start_men_ = chess::BoardStore();
}

const std::string& cpgnline::Get_FirstPGNMove() const {
    first_move_text_.assign(FirstPGNMoveText());
    return first_move_text_;
}

const std::string& cpgnline::Get_FirstNullMove() const {
    first_null_text_.assign(FirstNullMoveText());
    return first_null_text_;
}

std::string_view cpgnline::FirstPGNMoveText() const {
    const int32_t i = first_move_chunk_ <= chunk_count_ ? first_move_chunk_ : 0;
    return i > 0 ? chunks_[i].text : std::string_view();
}

std::string_view cpgnline::FirstNullMoveText() const {
    const int32_t i = first_null_chunk_ <= chunk_count_ ? first_null_chunk_ : 0;
    return i > 0 ? chunks_[i].text : std::string_view();
}

int32_t cpgnline::Get_NullMovesBeforeFirst() const {
    // No null move at all, or none before the first move.
    const int32_t null = first_null_chunk_ <= chunk_count_ ? first_null_chunk_ : 0;
    const int32_t move = first_move_chunk_ <= chunk_count_ ? first_move_chunk_ : 0;
    if (null == 0 || (move > 0 && move < null && !chunks_[move].text.empty())) return 0;
    int32_t n = 0;
    for (int32_t i = 1; i <= chunk_count_; ++i) {
        if (chunks_[i].kind == Move && !chunks_[i].text.empty()) break;
        if (chunks_[i].kind == NullMove) ++n;
    }
    return n;
}

// ---- pass 4 (viewer) ----

void cpgnline::DoPass4() {
    common::Guarded(
        PGNTracer(), kModule, "DoPass4",
        [&] {
            std::shared_ptr<chess::imovelist> list = gameline_ ? RecordList(*gameline_) : nullptr;
            if (!list) return;
            const int32_t rows = list->LastGridRow() + 1;
            for (int32_t row = 1; row < rows; ++row) {
                std::string marker;
                bool threat = false;
                for (int32_t col = 1; col <= 2 && marker.empty(); ++col) {
                    chess::imovecell* cell = list->MoveCell(row, col);
                    if (!cell || cell->CellType() != chess::ctSpawn || !cell->MoveDetail())
                        continue;
                    auto g = std::dynamic_pointer_cast<chess::cgameline>(
                        cell->MoveDetail()->Get_VaryLine());
                    if (!g) continue;
                    marker = g->OneMoveOnly() ? ">" : ">>";
                    threat = g->Get_IsThreat();
                }
                chess::imovecell* number = list->MoveCell(row, 0);
                if (!number) continue;
                if (!marker.empty()) number->Let_Text(marker + " " + number->Text());
                hooks::EmphasiseCell(number, !marker.empty() && threat);
            }
        },
        index_);
}

// ---- release ----

void cpgnline::FreeObjects() {
    common::Guarded(
        PGNTracer(), kModule, "FreeObjects",
        [&] {
            // A board of the loader's is freed by the loader.
            if (board_ && !loader_) board_->FreeObjects();
            board_.reset();
            loader_ = nullptr;
            move_parser_.reset();
            chunks_.clear();
            chunk_count_ = 0;
            records_.reset();
            own_texts_.clear();
            first_move_chunk_ = first_null_chunk_ = 0;
            error_move_chunk_ = 0;
            game_.reset();
        },
        index_);
}

} // namespace pgn
