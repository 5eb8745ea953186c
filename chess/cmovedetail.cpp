/*
 * Keeps the record of one move: its squares, the boards before and after, castling and en passant
 * state, text and notes. The boards sit in BoardStore as counted blocks, holding either entries or
 * a from/to pair linked to the position it was played from, whose entries are made on demand. Each
 * thread keeps recent and spare blocks for reuse until Keeper lets go of them. The Let_ and Get_
 * methods run under a tracing guard, while the Take methods set several fields without one. For a
 * reference, TakeReferenceStart or TakeReferenceFrom resets the record and TakeReferenceFound then
 * fills in the move.
 */
#include "chess/cmovedetail.h"

#include "chess/bstatic.h"
#include "chess/igame.h"
#include "chess/igameline.h"
#include "chess/menrules.h"
#include "chess/spareblocks.h"

#include "common/assigntext.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace chess {

namespace {

constexpr const char* kObject = "CMoveDetail";

// The tracer is fetched before the body runs, so a body that replaces game_tracer_, as Let_Game
// does, still runs under the one in place at the call.
template <class R, class Body>
R guarded(const CMoveDetail* self, const char* procedure, R result, Body&& body) {
    return common::Guarded(self->Tracer(), kObject, procedure, std::move(result),
                           std::forward<Body>(body));
}

template <class Body> void guarded(const CMoveDetail* self, const char* procedure, Body&& body) {
    common::Guarded(self->Tracer(), kObject, procedure, std::forward<Body>(body));
}

using Block = BoardStore::Block;

// A block's room when it holds a board (a header and 65 entries): spare blocks are of this
// size, and at most so many stay spare in a thread.
constexpr size_t kBlockBytes = 272;
// At 272 bytes each, 4096 spare blocks come to 1,114,112 bytes, a little over 1 MB per thread.
// Past that, free_entries gives blocks back to the heap.
constexpr uint32_t kSpareKept = 4096;
constexpr size_t kRecent = 2;

// What a thread keeps of position blocks: the blocks made last, newest first and each held,
// for a store to take again, and the spare blocks let go of, for the next positions (a load
// makes one for nearly every move and lets go of them all with the game). Trivially
// destructible, so that it stays while the thread's other objects go; its keeper lets go of
// what it holds when the thread ends, and from then on blocks are not kept.
struct ThreadBlocks {
    std::array<Block*, kRecent> recent;
    void* spare; // a list through each spare block's first word
    uint32_t spares;
    // Stays true after the keeper is gone, so nothing tries to arm again while the thread is
    // ending.
    bool armed; // the keeper is made
    bool ended; // the keeper has let go
};
constinit thread_local ThreadBlocks blocks{};

// Exists for its destructor, which runs at thread end. The flag gives arm() something to write to.
struct Keeper {
    bool armed = false;
    ~Keeper() {
        ThreadBlocks& b = blocks;
        // Set before the releases below, because free_entries looks at it: blocks let go of from
        // here on are deleted instead of joining the spare list that is being emptied.
        b.ended = true;
        for (Block*& r : b.recent)
            if (Block* held = std::exchange(r, nullptr)) held->release();
        while (b.spare) {
            // The link lies inside the block, so it has to be read before the block is deleted.
            void* next = *static_cast<void**>(b.spare);
            ::operator delete(b.spare);
            b.spare = next;
        }
        b.spares = 0;
    }
};
thread_local Keeper keeper;

// Writing to keeper makes the thread construct it, which registers its destructor. This has to
// happen before the thread keeps its first block, or nothing would let go of the blocks at the
// end.
[[gnu::noinline, gnu::cold]] void arm(ThreadBlocks& b) {
    keeper.armed = true;
    b.armed = true;
}

// A block for n entries, its holders and entries not set.
Block* make_block(ThreadBlocks& b, size_t n) {
    // The value kMoved in a block's size marks a position kept as a move, so a real count must
    // stay below it.
    if (n >= BoardStore::kMoved) throw std::length_error("board array too long");
    const size_t bytes = sizeof(Block) + n * sizeof(int32_t);
    void* room;
    // Spare blocks all have room for kBlockBytes, so a smaller array can take one too. A board's
    // 65 entries need 260 bytes, which leaves 12 for the header.
    if (bytes <= kBlockBytes && b.spare) {
        room = b.spare;
        // Unlinked before Block is constructed, as the header goes over the word that holds the
        // link.
        b.spare = *static_cast<void**>(room);
        --b.spares;
    } else {
        // Small requests are rounded up to the full block size; that is what lets free_entries
        // keep the block for an array of a different length.
        room = ::operator new(std::max(bytes, kBlockBytes));
    }
    Block* block = ::new (room) Block;
    block->size = static_cast<uint32_t>(n);
    return block;
}

struct BoardPiece {
    unsigned char bytes[64];
};
// 65 entries of 4 bytes are 260 bytes: four pieces of 64 and one entry of 4. copy_board relies on
// exactly this split.
static_assert(kBoardArraySize * sizeof(int32_t) == 4 * sizeof(BoardPiece) + sizeof(int32_t));

// Copies exactly 65 entries, whatever the block's size says, so callers compare the size with
// kBoardArraySize first. Piece k covers entries 16k to 16k + 15, and entry 64 follows by itself.
[[gnu::always_inline]] inline void copy_board(int32_t* to, const int32_t* from) {
#pragma GCC unroll 4
    for (size_t k = 0; k < 4; ++k) {
        BoardPiece piece;
        __builtin_memcpy(&piece, from + 16 * k, sizeof piece);
        __builtin_memcpy(to + 16 * k, &piece, sizeof piece);
    }
    to[64] = from[64];
}

using Moved = BoardStore::Moved;
static_assert(sizeof(Moved) == 24, "a move of a long line takes 24 bytes");
using MovedBlocks = SpareBlocks<sizeof(Moved), kSpareKept>;

// Lets go of a block of entries.
void free_entries(Block* block) {
    ThreadBlocks& b = blocks;
    // Worked out before the block is destroyed and its first word becomes the list link, since the
    // size is in the header.
    const size_t bytes = sizeof(Block) + size_t{block->size} * sizeof(int32_t);
    block->~Block();
    // A block larger than kBlockBytes, one let go of after the keeper has ended, or one beyond the
    // cap goes to the heap instead.
    if (bytes <= kBlockBytes && !b.ended && b.spares < kSpareKept) {
        if (!b.armed) arm(b);
        *reinterpret_cast<void**>(block) = b.spare;
        b.spare = block;
        ++b.spares;
        return;
    }
    ::operator delete(static_cast<void*>(block));
}

} // namespace

// A position kept as a move holds the one it was played from: a chain of them goes in one
// loop, however long it is.
void BoardStore::Block::free() {
    // Freeing a move gives up its hold on the position before it, and the loop goes on only if
    // that was the last hold. Say C was played from B and B from A, and another store still holds
    // B: C is freed, B loses one holder, and the loop stops there with A untouched.
    Block* block = this;
    while (block) {
        Block* next = nullptr;
        if (block->size == kMoved) {
            Moved* moved = reinterpret_cast<Moved*>(block);
            // Read while the move still exists; its memory goes back to the pool a few lines
            // further down.
            next = moved->base();
            // The entries made of it are a block of entries, never a move.
            if (Block* made = moved->entries(); made && --made->holders == 0) free_entries(made);
            moved->~Moved();
            MovedBlocks::Give(moved);
        } else {
            free_entries(block);
        }
        block = next && --next->holders == 0 ? next : nullptr;
    }
}

// Keeps a position as "before, with the man on from moved to to", without copying entries. The
// store before must hold a block, as its link is followed unchecked. That block is retained ahead
// of drop(), so it survives even if this store was its last other holder.
void BoardStore::assign_moved(const BoardStore& before, int32_t from, int32_t to) {
    Moved* moved = ::new (MovedBlocks::Take()) Moved;
    moved->head.holders = 1;
    moved->head.size = kMoved;
    moved->link = before.block_;
    moved->link->retain();
    moved->made = false;
    moved->from = static_cast<int16_t>(from);
    moved->to = static_cast<int16_t>(to);
    drop();
    block_ = &moved->head;
}

namespace {

// The moves of a chain beyond the newest kNear, newest first, emptied.
constexpr size_t kNear = 32;
// There is one list per thread and it is cleared on each call, so a result is good only until the
// next call. Clearing keeps the capacity, which spares later long chains the allocation.
[[gnu::noinline, gnu::cold]] std::vector<const BoardStore::Moved*>& far_moves() {
    thread_local std::vector<const BoardStore::Moved*> far;
    far.clear();
    return far;
}

} // namespace

// The entries of the nearest position the chain holds entries of, with the moves since played
// on a copy of them, oldest first. The newest moves of the chain are kept on the stack; only a
// long chain keeps the rest in the thread's list.
const BoardStore::Block* BoardStore::entries_of(const Block* block) {
    Moved* moved = reinterpret_cast<Moved*>(const_cast<Block*>(block));
    // link has two meanings. While made is false it is the position the move was played from; once
    // made is true it is the block with this position's own entries.
    if (moved->made) return moved->link;
    const Moved* near[kNear];
    size_t count = 0;
    std::vector<const Moved*>* far = nullptr;
    const Block* start = nullptr;
    // Walks back until a link leads to entries. That is either a plain block or an earlier move
    // whose entries are made; in the second case the earlier move is not collected, because its
    // entries already include it.
    for (const Moved* m = moved;;) {
        if (count < kNear) {
            near[count] = m;
        } else {
            if (!far) far = &far_moves();
            far->push_back(m);
        }
        ++count;
        if (m->link->size != kMoved) {
            start = m->link;
            break;
        }
        m = reinterpret_cast<const Moved*>(m->link);
        if (m->made) {
            start = m->link;
            break;
        }
    }
    ThreadBlocks& b = blocks;
    if (!b.armed) arm(b);
    Block* made = make_block(b, start->size);
    int32_t* men = made->entries();
    if (start->size == kBoardArraySize)
        copy_board(men, start->entries());
    else
        std::memcpy(men, start->entries(), size_t{start->size} * sizeof(int32_t));
    const auto play = [men](const Moved* m) {
        men[m->to] = men[m->from];
        men[m->from] = menrules::kEmpty;
    };
    // With 40 moves collected, near holds the newest 32 and far the 8 before them. Both were
    // filled newest first, so far is played backwards, then near from index 31 down to 0. Another
    // order would move men from squares they had not reached yet.
    if (far)
        for (auto m = far->rbegin(); m != far->rend(); ++m)
            play(*m);
    for (size_t k = std::min(count, kNear); k-- > 0;)
        play(near[k]);
    made->holders = 1;
    // Made, the position no longer needs the one it was played from.
    Block* base = std::exchange(moved->link, made);
    moved->made = true;
    // Released last, as this may free the chain down to the block the entries were copied from.
    // The move now holds its own entries, so later calls return at once and the chain behind it
    // can go.
    base->release();
    return made;
}

// Leaves out as it is when the store holds nothing; otherwise out needs room for the whole array.
// A position one move away from existing entries is worked out in out itself, and no block is made
// for it.
void BoardStore::copy_to(int32_t* out) const {
    if (!block_) return;
    const Block* from = block_;
    const Moved* move = nullptr;
    if (from->size == kMoved) {
        const Moved* moved = reinterpret_cast<const Moved*>(from);
        if (moved->made) {
            from = moved->link;
        } else {
            const Block* base = moved->link;
            // A base that is itself a move helps only when its entries are made. If not, base
            // becomes null here and entries_of makes and keeps the entries of this position.
            if (base->size == kMoved) base = reinterpret_cast<const Moved*>(base)->entries();
            // One move from entries at hand is played on their copy.
            if (base) {
                from = base;
                move = moved;
            } else {
                from = entries_of(from);
            }
        }
    }
    if (from->size == kBoardArraySize)
        copy_board(out, from->entries());
    else
        std::memcpy(out, from->entries(), size_t{from->size} * sizeof(int32_t));
    // The block copied was the position before, so the move is still to be played on the copy.
    if (move) {
        out[move->to] = out[move->from];
        out[move->from] = menrules::kEmpty;
    }
}

// Shares one of the thread's recent blocks when it holds the same entries, so equal boards set in
// close succession take one block. An empty array leaves the store without a block.
void BoardStore::assign(std::span<const int32_t> a) {
    if (a.empty()) {
        drop();
        return;
    }
    ThreadBlocks& b = blocks;
    const size_t bytes = a.size() * sizeof(int32_t);
    for (size_t k = 0; k < kRecent; ++k) {
        Block* r = b.recent[k];
        // The sizes are compared first, so memcmp does not read past the end of a shorter block.
        if (!r || r->size != a.size() || std::memcmp(r->entries(), a.data(), bytes) != 0) continue;
        // If the store already holds this block, the holder count stays as it is. Otherwise the
        // new hold is taken before the old one is dropped.
        if (r != block_) {
            r->retain();
            drop();
            block_ = r;
        }
        // A hit moves to the front, which makes the other block the next to be pushed out.
        if (k) std::swap(b.recent[0], b.recent[k]);
        return;
    }
    take_new(a);
}

// Skips the search through the recent blocks, for a board expected to differ from them. The block
// made still joins them, so a later assign of the same entries can share it.
void BoardStore::assign_new(std::span<const int32_t> a) {
    if (a.empty())
        drop();
    else
        take_new(a);
}

// A block of its own for the entries, the newest of the thread's recent blocks.
void BoardStore::take_new(std::span<const int32_t> a) {
    ThreadBlocks& b = blocks;
    const size_t bytes = a.size() * sizeof(int32_t);
    if (!b.armed) arm(b);
    Block* made = make_block(b, a.size());
    // A board's entries are copied without a call, in pieces of 64 bytes (one string move
    // of the whole board costs more than the copy).
    if (a.size() == kBoardArraySize)
        copy_board(made->entries(), a.data());
    else
        std::memcpy(made->entries(), a.data(), bytes);
    // Dropped only after the copy, since the span may view the entries of the block this store
    // holds.
    drop();
    block_ = made;
    // Once the keeper has ended nothing would empty the recent blocks again, so the store is the
    // only holder.
    if (b.ended) {
        made->holders = 1;
        return;
    }
    // Held by the store and by the thread's recent blocks.
    made->holders = 2;
    // With A and B as recent blocks, a new C leaves C and A, and B loses the thread's hold. B is
    // freed only if no store holds it.
    Block* oldest = b.recent[kRecent - 1];
    for (size_t k = kRecent - 1; k > 0; --k)
        b.recent[k] = b.recent[k - 1];
    b.recent[0] = made;
    if (oldest) oldest->release();
}

// Returns true or raises error 9; it does not return false. Callers can therefore ignore the
// result and use the index on the two-element arrays right after the call.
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

// Unlike the other indexed getters, an index that is neither before nor after gives an empty text
// here and raises nothing.
std::string CMoveDetail::Get_BoardImage(int32_t eBAIndex) {
    return guarded(this, "Get_BoardImage", std::string{}, [&]() -> std::string {
        if (eBAIndex == mdbaBefore) return image_of(before_board_);
        if (eBAIndex == mdbaAfter) return image_of(after_board_);
        return {};
    });
}

std::string CMoveDetail::Get_PGNMove() {
    return guarded(this, "Get_PGNMove", std::string{}, [&] { return PGNMove(); });
}

std::string CMoveDetail::Get_Comment() {
    return guarded(this, "Get_Comment", std::string{}, [&] { return comment_.str(); });
}

std::shared_ptr<igame> CMoveDetail::Get_Game() {
    return guarded(this, "Get_Game", std::shared_ptr<igame>{}, [&] { return game_.Lock(); });
}

void CMoveDetail::Let_Game(const std::shared_ptr<igame>& game) {
    guarded(this, "Let_Game", [&] { link_game(game); });
}

// Keeps the present link when it is live and already points to this game, but reads the tracer
// again either way. A null game clears both.
void CMoveDetail::link_game(const std::shared_ptr<igame>& game) {
    if (!game || !game_.Live() || game_.Raw() != game.get()) game_ = GameLink(game);
    game_tracer_ = game ? game->Get_Tracer() : nullptr;
}

// Takes a link that is already made, so no shared pointer is needed. raw has to be the game the
// link stands for, because the tracer is taken from it.
void CMoveDetail::Let_Game(const GameLink& game, igame& raw) {
    guarded(this, "Let_Game", [&] {
        game_ = game;
        game_tracer_ = raw.Get_Tracer();
    });
}

// Lets go of the game and its tracer only; boards, texts and squares stay readable. Both ways
// through do the same work, and the traced one adds the guard.
void CMoveDetail::FreeObjects() {
    // Untraced, nothing in it can fail: no guard is set up.
    if (Traced()) [[unlikely]] {
        free_objects_traced();
        return;
    }
    game_.Reset();
    game_tracer_ = nullptr;
}

void CMoveDetail::free_objects_traced() {
    guarded(this, "FreeObjects", [&] {
        game_.Reset();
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

std::string CMoveDetail::Get_Glyphs() {
    return guarded(this, "Get_Glyphs", std::string{}, [&] { return glyphs_.str(); });
}

void CMoveDetail::Let_Glyphs(const std::string& glyphs) {
    guarded(this, "Let_Glyphs", [&] { glyphs_.assign(glyphs); });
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
    return guarded(this, "Get_VaryLineKey", std::string{}, [&] { return vary_line_key_.str(); });
}

void CMoveDetail::Let_VaryLineKey(const std::string& key) {
    guarded(this, "Let_VaryLineKey", [&] { vary_line_key_.assign(key); });
}

std::shared_ptr<igameline> CMoveDetail::Get_VaryLine() {
    return guarded(this, "Get_VaryLine", std::shared_ptr<igameline>{},
                   [&]() -> std::shared_ptr<igameline> {
                       // The line is looked up by its key on each call and not stored here, so
                       // without a live game the answer is null.
                       std::shared_ptr<igame> game = game_.Lock();
                       if (!game) return nullptr;
                       return game->GamelineKeyToObject(vary_line_key_.str());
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
    guarded(this, "Let_PGNMove", [&] {
        pgn_move_ = move;
        // Text still owed from an earlier move is discarded; otherwise a later write_owed_text
        // would change the text just set.
        owed_text_ = OwedMoveText();
    });
}

void CMoveDetail::Let_Comment(const std::string& comment) {
    guarded(this, "Let_Comment", [&] { comment_.assign(comment); });
}

// Sets the half of the record known before the move is played. The colour, the move text and the
// fields of the position after it are left for Let_After.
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
        castling_flags_[mdbaBefore].assign_rights(castlingFlags);
        opinion_.assign(opinion);
    });
}

void CMoveDetail::Let_After(int32_t color, const std::string& pgnMove, const std::string& epSquare,
                            int32_t kingStatus, std::span<const int32_t> board,
                            const std::string& castlingFlags) {
    guarded(this, "Let_After", [&] {
        move_color_ = color;
        pgn_move_ = pgnMove;
        owed_text_ = OwedMoveText();
        ep_square_[mdbaAfter].assign_or_dash(epSquare);
        king_status_ = kingStatus;
        // Made without a search, unlike the board in Let_Before. As the block becomes the thread's
        // newest, a following record whose board before has the same entries finds it there and
        // shares it.
        after_board_.assign_new(board);
        castling_flags_[mdbaAfter].assign_rights(castlingFlags);
    });
}

// Does the work of Let_After with texts in their stored form and without a guard. The move text is
// left alone, so the caller has to set it separately.
void CMoveDetail::TakeFoundAfter(int32_t color, const ShortText& epSquare, int32_t kingStatus,
                                 std::span<const int32_t> board, const ShortText& castlingFlags,
                                 char promoted) {
    // A zero character means no promotion was found and leaves promote_to_ as it was; it does not
    // clear it.
    if (promoted) promote_to_.assign(std::string(1, promoted));
    move_color_ = color;
    ep_square_[mdbaAfter].take(epSquare);
    king_status_ = kingStatus;
    after_board_.assign_new(board);
    castling_flags_[mdbaAfter].take(castlingFlags);
}

// Resets this record in place for a new reference. The move squares, the board after, the
// promotion and the move text keep their old values until TakeReferenceFound replaces them.
void CMoveDetail::TakeReferenceStart(bool threat, const std::string& comment) {
    ep_square_[mdbaAfter].assign_or_dash(std::string());
    castling_flags_[mdbaAfter].clear();
    king_status_ = ksSafe;
    // A threat is looked for in the position after the move, so that board becomes the one to
    // start from. The two stores then share a block.
    if (threat) before_board_ = after_board_;
    opinion_.clear();
    glyphs_.clear();
    comment_.assign(comment);
}

// Leaves the record as TakeReferenceStart would, but with the game, colour and position before
// taken from another record. For a threat the source's board after becomes this one's board
// before.
void CMoveDetail::TakeReferenceFrom(const CMoveDetail& source, bool threat,
                                    const std::string& comment) {
    game_ = source.game_;
    game_tracer_ = source.game_tracer_;
    move_color_ = source.move_color_;
    before_board_ = threat ? source.after_board_ : source.before_board_;
    castling_flags_[mdbaBefore] = source.castling_flags_[mdbaBefore];
    castling_flags_[mdbaAfter].clear();
    ep_square_[mdbaBefore] = source.ep_square_[mdbaBefore];
    ep_square_[mdbaAfter].assign_or_dash(std::string());
    king_status_ = ksSafe;
    opinion_.clear();
    glyphs_.clear();
    comment_.assign(comment);
}

// Takes over the squares, the board after and the promotion. The board before, notes and king
// status stay. Without text, the move text, chunk index and line key stay as well.
void CMoveDetail::TakeReplacedMove(const CMoveDetail& source, bool text) {
    move_square_ = source.move_square_;
    after_board_ = source.after_board_;
    promote_to_ = source.promote_to_;
    if (!text) return;
    take_pgn_move(source);
    chunk_index_ = source.chunk_index_;
    vary_line_key_ = source.vary_line_key_;
}

void CMoveDetail::TakeReferenceMove(const std::shared_ptr<igame>& game, int32_t chunk,
                                    std::string_view pgnMove, const std::string& epBefore,
                                    std::string_view lineKey) {
    link_game(game);
    chunk_index_ = chunk;
    common::AssignText(pgn_move_, pgnMove);
    owed_text_ = OwedMoveText();
    ep_square_[mdbaBefore].assign_or_dash(epBefore);
    // The key is stored again only when it differs from the present one.
    if (lineKey != vary_line_key_.str()) vary_line_key_.assign_key(lineKey);
}

// Records a found move given by its squares and the men it was found on. The board before has to
// be set by now, as the board after is built on it where possible.
void CMoveDetail::TakeReferenceFound(uint32_t from, uint32_t to, std::span<const int32_t> men,
                                     std::string_view pgnMove, bool held) {
    move_square_[mdbaBefore].assign_square(from);
    move_square_[mdbaAfter].assign_square(to);
    // The board before holds the men the move was found on (it was set from it): the board
    // after is kept as the move.
    const std::span<const int32_t> before = before_board_.view();
    // With held the caller vouches that the boards agree, and only their size and entry 0 are
    // compared. Without it every entry is, since a move linked to a different board would give
    // wrong men.
    if (before.size() == men.size() &&
        (held ? before[0] == men[0]
              : std::memcmp(before.data(), men.data(), men.size() * sizeof(int32_t)) == 0)) {
        after_board_.assign_moved(before_board_, static_cast<int32_t>(from),
                                  static_cast<int32_t>(to));
    } else {
        // The boards differ, so the move is played on a full copy of men. For a move from 13 to
        // 29, entry 29 takes the man of entry 13, which then becomes empty.
        BoardArray after(men.begin(), men.end());
        after[to] = after[from];
        after[from] = menrules::kEmpty;
        after_board_.assign(after);
    }
    promote_to_.clear();
    if (pgn_move_ != pgnMove) common::AssignText(pgn_move_, pgnMove);
    owed_text_ = OwedMoveText();
    opinion_.clear();
}

// Replaces the board after by a from/to pair when that gives the same entries, and lets the board
// before share the block of same. If the check fails, the board after stays as it is.
void CMoveDetail::KeepBoardsAsMove(const BoardStore* same, int32_t from, int32_t to) {
    const std::span<const int32_t> before = before_board_.view();
    const std::span<const int32_t> after = after_board_.view();
    // Squares run from 1 to 64; entry 0 is compared like the rest in the loop below. A capture
    // passes, as the target may change. Castling fails because it also moves the rook, en passant
    // because a third square is emptied, and a promotion because the man that arrives is not the
    // one that left.
    bool moved = from >= 1 && from <= 64 && to >= 1 && to <= 64 && from != to &&
                 before.size() == kBoardArraySize && after.size() == kBoardArraySize &&
                 after[static_cast<size_t>(to)] == before[static_cast<size_t>(from)] &&
                 after[static_cast<size_t>(from)] == menrules::kEmpty;
    for (size_t k = 0; moved && k < kBoardArraySize; ++k)
        moved =
            after[k] == before[k] || k == static_cast<size_t>(from) || k == static_cast<size_t>(to);
    assert(!same || std::ranges::equal(same->view(), before));
    // Done after the comparison, because replacing the block can end the life of the entries that
    // before views, and ahead of assign_moved, so that the move is linked to the shared block.
    if (same) before_board_ = *same;
    if (moved) after_board_.assign_moved(before_board_, from, to);
}

// Turns move text that was put off into real text. It is const because reading the text can call
// for it, and the owed part is cleared so that it is written once.
void CMoveDetail::write_owed_text() const {
    owed_text_.WriteTo(pgn_move_);
    owed_text_ = OwedMoveText();
}

void CMoveDetail::CopyAllFrom(const CMoveDetail* source) {
    guarded(this, "CopyAllFrom", [&] {
        if (source) copy_all(*source, true);
    });
}

// The boards are shared by holder count, not copied entry by entry. Without notes, this record
// keeps its own comment, opinion and glyphs.
void CMoveDetail::copy_all(const CMoveDetail& source, bool notes) {
    game_ = source.game_;
    game_tracer_ = source.game_tracer_;
    move_color_ = source.move_color_;
    take_pgn_move(source);
    move_square_ = source.move_square_;
    before_board_ = source.before_board_;
    after_board_ = source.after_board_;
    castling_flags_ = source.castling_flags_;
    ep_square_ = source.ep_square_;
    king_status_ = source.king_status_;
    promote_to_ = source.promote_to_;
    if (notes) {
        comment_ = source.comment_;
        opinion_ = source.opinion_;
        glyphs_ = source.glyphs_;
    }
    chunk_index_ = source.chunk_index_;
    vary_line_key_ = source.vary_line_key_;
}

// Copies less than CopyAllFrom: the game, castling flags, en passant squares, king status,
// promotion and chunk index keep the values they have here. A null source changes nothing.
void CMoveDetail::CopyFrom(const CMoveDetail* source) {
    guarded(this, "CopyFrom", [&] {
        if (!source) return;
        before_board_ = source->before_board_;
        move_square_[mdbaBefore] = source->move_square_[mdbaBefore];
        take_pgn_move(*source);
        move_square_[mdbaAfter] = source->move_square_[mdbaAfter];
        after_board_ = source->after_board_;
        move_color_ = source->move_color_;
        comment_ = source->comment_;
        opinion_ = source->opinion_;
        glyphs_ = source->glyphs_;
        vary_line_key_ = source->vary_line_key_;
    });
}

std::shared_ptr<CMoveDetail> CMoveDetail::CopyObject() {
    return guarded(this, "CopyObject", std::shared_ptr<CMoveDetail>{}, [&] {
        // Both branches give an equal record. With tracing on, the copy goes through the setters
        // so that each call is traced; otherwise the copy constructor does it, and the two fixes
        // below make up for what the setters would have done differently.
        if (!common::TracerRef(Tracer()).get().Tracing()) {
            // What the traced copy below does, field by field, in one step.
            auto copy = std::make_shared<CMoveDetail>(*this);
            // The setters would pass on a null game when the link is dead, which clears link and
            // tracer. The plain copy has to drop them itself.
            if (!game_.Live()) {
                copy->game_.Reset();
                copy->game_tracer_ = nullptr;
            }
            // Let_EPSquare does not leave an empty square empty, so one that was never set gets
            // the same treatment here.
            for (ShortText& ep : copy->ep_square_)
                if (ep.empty()) ep.assign_or_dash(std::string());
            return copy;
        }
        auto copy = std::make_shared<CMoveDetail>();
        // Comes first, so that the copy has the game's tracer by the time the other setters run.
        copy->Let_Game(game_.Lock());
        copy->Let_MoveColor(move_color_);
        copy->Let_PGNMove(PGNMove());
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
        copy->Let_Glyphs(glyphs_.str());
        copy->Let_ChunkIndex(chunk_index_);
        copy->Let_VaryLineKey(vary_line_key_.str());
        return copy;
    });
}

} // namespace chess
