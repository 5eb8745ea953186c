// The line between its passes: made for one line buffer of a game being loaded, bound to its
// game line and loader, given its text; it answers the first move's texts its parent's
// reference asks for, and lets go of its pieces once built and of all it holds at the end of
// the load.
#include "pgn/cpgnline.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "chess/cpgnmove.h"
#include "chess/imovelist.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline_shared.h"
#include "pgn/cpgnload.h"
#include "pgn/pgntext.h"

#include <memory>
#include <string>
#include <utility>

namespace pgn {

using namespace linesteps;

namespace {

const char* const kInternalError = "PGN load failed (internal error)";

} // namespace

// The list that holds a line's move records: the viewer's raw list, else the move list.
std::shared_ptr<chess::imovelist> RecordList(chess::cgameline& line) {
    std::shared_ptr<chess::imovelist> raw = line.Get_RawMoveList();
    return raw ? raw : line.Get_MoveList();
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

void cpgnline::format_error(const char* text) {
    if (CPGNError* e = loader_ ? loader_->Get_PGNError() : nullptr) {
        e->Let_ErrorText(text);
        e->Let_Error(true);
    }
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
