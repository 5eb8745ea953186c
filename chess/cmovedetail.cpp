#include "chess/cmovedetail.h"

#include "chess/bstatic.h"
#include "chess/igame.h"
#include "chess/igameline.h"

#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace chess {

namespace {

constexpr const char* kObject = "CMoveDetail";

template <class R, class Body>
R guarded(const CMoveDetail* self, const char* procedure, R result, Body&& body) {
    return common::Guarded(self->Tracer(), kObject, procedure, std::move(result),
                           std::forward<Body>(body));
}

template <class Body> void guarded(const CMoveDetail* self, const char* procedure, Body&& body) {
    common::Guarded(self->Tracer(), kObject, procedure, std::forward<Body>(body));
}

// The blocks made last, newest first, for a board store to take again.
struct RecentBoards {
    static constexpr size_t kKept = 2;
    std::array<std::shared_ptr<const int32_t[]>, kKept> block;
    std::array<size_t, kKept> size{};
};

RecentBoards& recent_boards() {
    thread_local RecentBoards recent;
    return recent;
}

// The heap blocks of positions, kept when let go and handed out again: a load makes one for
// nearly every move and lets go of them all with the game. The pool lives as long as the
// process (blocks may be let go of at its end) and serves every thread.
class BlockPool {
public:
    static constexpr size_t kBytes = 320; // a board's 65 entries with the block's counts
    static constexpr size_t kKept = 1024; // at most so many spare blocks

    // The room for the spare blocks is made at once: letting go of a block never allocates.
    BlockPool() { spare_.reserve(kKept); }

    void* take(size_t bytes) {
        if (bytes > kBytes) return ::operator new(bytes);
        {
            const Lock lock(busy_);
            if (!spare_.empty()) {
                void* block = spare_.back();
                spare_.pop_back();
                return block;
            }
        }
        return ::operator new(kBytes);
    }
    void give(void* block, size_t bytes) {
        if (bytes <= kBytes) {
            const Lock lock(busy_);
            if (spare_.size() < kKept) {
                spare_.push_back(block);
                return;
            }
        }
        ::operator delete(block);
    }

private:
    // Held for a few instructions at a time: a spin costs less than a mutex.
    struct Lock {
        explicit Lock(std::atomic_flag& flag) : flag_(flag) {
            while (flag_.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        ~Lock() { flag_.clear(std::memory_order_release); }
        std::atomic_flag& flag_;
    };
    std::atomic_flag busy_;
    std::vector<void*> spare_;
};

BlockPool& block_pool() {
    static BlockPool* const pool = new BlockPool;
    return *pool;
}

template <class T> struct PooledBlocks {
    using value_type = T;
    PooledBlocks() = default;
    template <class U> PooledBlocks(const PooledBlocks<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(block_pool().take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { block_pool().give(p, n * sizeof(T)); }
    template <class U> bool operator==(const PooledBlocks<U>&) const { return true; }
};

} // namespace

void BoardStore::assign(std::span<const int32_t> a) {
    size_ = a.size();
    if (a.empty()) {
        block_.reset();
        return;
    }
    RecentBoards& recent = recent_boards();
    for (size_t k = 0; k < RecentBoards::kKept; ++k) {
        if (recent.size[k] != a.size() || !recent.block[k]) continue;
        if (!std::equal(a.begin(), a.end(), recent.block[k].get())) continue;
        block_ = recent.block[k];
        if (k) {
            std::swap(recent.block[0], recent.block[k]);
            std::swap(recent.size[0], recent.size[k]);
        }
        return;
    }
    std::shared_ptr<int32_t[]> made =
        std::allocate_shared_for_overwrite<int32_t[]>(PooledBlocks<int32_t>(), a.size());
    std::copy(a.begin(), a.end(), made.get());
    block_ = std::move(made);
    for (size_t k = RecentBoards::kKept - 1; k > 0; --k) {
        recent.block[k] = std::move(recent.block[k - 1]);
        recent.size[k] = recent.size[k - 1];
    }
    recent.block[0] = block_;
    recent.size[0] = a.size();
}

bool CMoveDetail::Traced() const {
    return common::TracerRef(Tracer()).get().Tracing();
}

bool CMoveDetail::index_ok(int32_t eBAIndex, const char* procedure) {
    if (eBAIndex == mdbaBefore || eBAIndex == mdbaAfter) return true;
    // Reported through the guard of the calling procedure.
    kernel::Raise(9, std::string(kObject) + "." + procedure, "Subscript out of range");
}

std::string CMoveDetail::image_of(const BoardStore& board) {
    return BStatic::BoardArrayToImage(board.view());
}

int32_t CMoveDetail::Get_KingStatus() {
    return guarded(this, "Get_KingStatus", int32_t{0}, [&] { return king_status_; });
}

std::string CMoveDetail::Get_PromoteTo() {
    return guarded(this, "Get_PromoteTo", std::string{}, [&] { return promote_to_.str(); });
}

std::string CMoveDetail::Get_CastlingFlags(int32_t eBAIndex) {
    return guarded(this, "Get_CastlingFlags", std::string{}, [&] {
        index_ok(eBAIndex, "Get_CastlingFlags");
        return castling_flags_[static_cast<size_t>(eBAIndex)].str();
    });
}

std::string CMoveDetail::Get_EPSquare(int32_t eBAIndex) {
    return guarded(this, "Get_EPSquare", std::string{}, [&] {
        index_ok(eBAIndex, "Get_EPSquare");
        return ep_square_[static_cast<size_t>(eBAIndex)].str();
    });
}

int32_t CMoveDetail::Get_MoveColor() {
    return guarded(this, "Get_MoveColor", int32_t{0}, [&] { return move_color_; });
}

std::string CMoveDetail::Get_MoveSquare(int32_t eBAIndex) {
    return guarded(this, "Get_MoveSquare", std::string{}, [&] {
        index_ok(eBAIndex, "Get_MoveSquare");
        return move_square_[static_cast<size_t>(eBAIndex)].str();
    });
}

std::string CMoveDetail::Get_BoardImage(int32_t eBAIndex) {
    return guarded(this, "Get_BoardImage", std::string{}, [&]() -> std::string {
        if (eBAIndex == mdbaBefore) return image_of(before_board_);
        if (eBAIndex == mdbaAfter) return image_of(after_board_);
        return {};
    });
}

std::string CMoveDetail::Get_PGNMove() {
    return guarded(this, "Get_PGNMove", std::string{}, [&] { return pgn_move_; });
}

std::string CMoveDetail::Get_Comment() {
    return guarded(this, "Get_Comment", std::string{}, [&] { return comment_.str(); });
}

std::shared_ptr<igame> CMoveDetail::Get_Game() {
    return guarded(this, "Get_Game", std::shared_ptr<igame>{}, [&] { return game_.lock(); });
}

void CMoveDetail::Let_Game(const std::shared_ptr<igame>& game) {
    guarded(this, "Let_Game", [&] {
        game_ = game;
        game_ptr_ = game.get();
        game_tracer_ = game ? game->Get_Tracer() : nullptr;
    });
}

void CMoveDetail::Let_Game(const std::weak_ptr<igame>& game, igame& raw) {
    guarded(this, "Let_Game", [&] {
        game_ = game;
        game_ptr_ = &raw;
        game_tracer_ = raw.Get_Tracer();
    });
}

void CMoveDetail::FreeObjects() {
    guarded(this, "FreeObjects", [&] {
        game_.reset();
        game_ptr_ = nullptr;
        game_tracer_ = nullptr;
    });
}

int32_t CMoveDetail::Get_ChunkIndex() {
    return guarded(this, "Get_ChunkIndex", int32_t{0}, [&] { return chunk_index_; });
}

void CMoveDetail::Let_ChunkIndex(int32_t chunkIndex) {
    guarded(this, "Let_ChunkIndex", [&] { chunk_index_ = chunkIndex; });
}

void CMoveDetail::Let_KingStatus(int32_t status) {
    guarded(this, "Let_KingStatus", [&] { king_status_ = status; });
}

std::string CMoveDetail::Get_Opinion() {
    return guarded(this, "Get_Opinion", std::string{}, [&] { return opinion_.str(); });
}

void CMoveDetail::Let_Opinion(const std::string& opinion) {
    guarded(this, "Let_Opinion", [&] { opinion_.assign(opinion); });
}

void CMoveDetail::Let_PromoteTo(const std::string& man) {
    guarded(this, "Let_PromoteTo", [&] { promote_to_.assign(man); });
}

void CMoveDetail::Let_CastlingFlags(int32_t eBAIndex, const std::string& flags) {
    guarded(this, "Let_CastlingFlags", [&] {
        index_ok(eBAIndex, "Let_CastlingFlags");
        castling_flags_[static_cast<size_t>(eBAIndex)].assign(flags);
    });
}

void CMoveDetail::Let_EPSquare(int32_t eBAIndex, const std::string& square) {
    guarded(this, "Let_EPSquare", [&] {
        index_ok(eBAIndex, "Let_EPSquare");
        ep_square_[static_cast<size_t>(eBAIndex)].assign_or_dash(square);
    });
}

std::string CMoveDetail::Get_VaryLineKey() {
    return guarded(this, "Get_VaryLineKey", std::string{}, [&] { return vary_line_key_; });
}

void CMoveDetail::Let_VaryLineKey(const std::string& key) {
    guarded(this, "Let_VaryLineKey", [&] { vary_line_key_ = key; });
}

std::shared_ptr<igameline> CMoveDetail::Get_VaryLine() {
    return guarded(this, "Get_VaryLine", std::shared_ptr<igameline>{},
                   [&]() -> std::shared_ptr<igameline> {
                       std::shared_ptr<igame> game = game_.lock();
                       if (!game) return nullptr;
                       return game->GamelineKeyToObject(vary_line_key_);
                   });
}

void CMoveDetail::Let_MoveColor(int32_t color) {
    guarded(this, "Let_MoveColor", [&] { move_color_ = color; });
}

void CMoveDetail::Let_MoveSquare(int32_t eBAIndex, const std::string& square) {
    guarded(this, "Let_MoveSquare", [&] {
        index_ok(eBAIndex, "Let_MoveSquare");
        move_square_[static_cast<size_t>(eBAIndex)].assign(square);
    });
}

BoardArray CMoveDetail::Get_BeforeBoard() {
    return guarded(this, "Get_BeforeBoard", BoardArray{}, [&] { return before_board_.get(); });
}

void CMoveDetail::Let_BeforeBoard(std::span<const int32_t> board) {
    guarded(this, "Let_BeforeBoard", [&] { before_board_.assign(board); });
}

BoardArray CMoveDetail::Get_AfterBoard() {
    return guarded(this, "Get_AfterBoard", BoardArray{}, [&] { return after_board_.get(); });
}

void CMoveDetail::Let_AfterBoard(std::span<const int32_t> board) {
    guarded(this, "Let_AfterBoard", [&] { after_board_.assign(board); });
}

std::string CMoveDetail::Get_BeforeImage() {
    return guarded(this, "Get_BeforeImage", std::string{}, [&] { return image_of(before_board_); });
}

std::string CMoveDetail::Get_AfterImage() {
    return guarded(this, "Get_AfterImage", std::string{}, [&] { return image_of(after_board_); });
}

void CMoveDetail::Let_PGNMove(const std::string& move) {
    guarded(this, "Let_PGNMove", [&] { pgn_move_ = move; });
}

void CMoveDetail::Let_Comment(const std::string& comment) {
    guarded(this, "Let_Comment", [&] { comment_.assign(comment); });
}

void CMoveDetail::Let_Before(const std::string& from, const std::string& to,
                             const std::string& promote, std::span<const int32_t> board,
                             const std::string& epSquare, const std::string& castlingFlags,
                             const std::string& opinion) {
    guarded(this, "Let_Before", [&] {
        move_square_[mdbaBefore].assign(from);
        move_square_[mdbaAfter].assign(to);
        promote_to_.assign(promote);
        before_board_.assign(board);
        ep_square_[mdbaBefore].assign_or_dash(epSquare);
        castling_flags_[mdbaBefore].assign(castlingFlags);
        opinion_.assign(opinion);
    });
}

void CMoveDetail::Let_After(int32_t color, const std::string& pgnMove, const std::string& epSquare,
                            int32_t kingStatus, std::span<const int32_t> board,
                            const std::string& castlingFlags) {
    guarded(this, "Let_After", [&] {
        move_color_ = color;
        pgn_move_ = pgnMove;
        ep_square_[mdbaAfter].assign_or_dash(epSquare);
        king_status_ = kingStatus;
        after_board_.assign(board);
        castling_flags_[mdbaAfter].assign(castlingFlags);
    });
}

void CMoveDetail::CopyAllFrom(const CMoveDetail* source) {
    guarded(this, "CopyAllFrom", [&] {
        if (!source) return;
        game_ = source->game_;
        game_ptr_ = source->game_ptr_;
        game_tracer_ = source->game_tracer_;
        move_color_ = source->move_color_;
        pgn_move_ = source->pgn_move_;
        move_square_ = source->move_square_;
        before_board_ = source->before_board_;
        after_board_ = source->after_board_;
        castling_flags_ = source->castling_flags_;
        ep_square_ = source->ep_square_;
        king_status_ = source->king_status_;
        promote_to_ = source->promote_to_;
        comment_ = source->comment_;
        opinion_ = source->opinion_;
        chunk_index_ = source->chunk_index_;
        vary_line_key_ = source->vary_line_key_;
    });
}

void CMoveDetail::CopyFrom(const CMoveDetail* source) {
    guarded(this, "CopyFrom", [&] {
        if (!source) return;
        before_board_ = source->before_board_;
        move_square_[mdbaBefore] = source->move_square_[mdbaBefore];
        pgn_move_ = source->pgn_move_;
        move_square_[mdbaAfter] = source->move_square_[mdbaAfter];
        after_board_ = source->after_board_;
        move_color_ = source->move_color_;
        comment_ = source->comment_;
        opinion_ = source->opinion_;
        vary_line_key_ = source->vary_line_key_;
    });
}

std::shared_ptr<CMoveDetail> CMoveDetail::CopyObject() {
    return guarded(this, "CopyObject", std::shared_ptr<CMoveDetail>{}, [&] {
        if (!common::TracerRef(Tracer()).get().Tracing()) {
            // What the traced copy below does, field by field, in one step.
            auto copy = std::make_shared<CMoveDetail>(*this);
            if (game_.expired()) {
                copy->game_.reset();
                copy->game_ptr_ = nullptr;
                copy->game_tracer_ = nullptr;
            }
            for (ShortText& ep : copy->ep_square_)
                if (ep.empty()) ep.assign_or_dash(std::string());
            return copy;
        }
        auto copy = std::make_shared<CMoveDetail>();
        copy->Let_Game(game_.lock());
        copy->Let_MoveColor(move_color_);
        copy->Let_PGNMove(pgn_move_);
        copy->Let_MoveSquare(mdbaBefore, move_square_[mdbaBefore].str());
        copy->Let_MoveSquare(mdbaAfter, move_square_[mdbaAfter].str());
        copy->Let_BeforeBoard(before_board_.get());
        copy->Let_AfterBoard(after_board_.get());
        copy->Let_CastlingFlags(mdbaBefore, castling_flags_[mdbaBefore].str());
        copy->Let_CastlingFlags(mdbaAfter, castling_flags_[mdbaAfter].str());
        copy->Let_EPSquare(mdbaBefore, ep_square_[mdbaBefore].str());
        copy->Let_EPSquare(mdbaAfter, ep_square_[mdbaAfter].str());
        copy->Let_KingStatus(king_status_);
        copy->Let_PromoteTo(promote_to_.str());
        copy->Let_Comment(comment_.str());
        copy->Let_Opinion(opinion_.str());
        copy->Let_ChunkIndex(chunk_index_);
        copy->Let_VaryLineKey(vary_line_key_);
        return copy;
    });
}

} // namespace chess
