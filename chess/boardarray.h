// The board array (man array): the character code of the man on each square, indexed 1 to 64
// by square number (a1 is 1, h1 is 8, h8 is 64), 32 for an empty square. Element 0 is unused.
// An array is complete when it has the elements 1 to 64 (size 65 or more); an empty array is
// "no board".
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace chess {

using BoardArray = std::vector<int32_t>;

// Size of a complete board array (elements 0 to 64).
inline constexpr std::size_t kBoardArraySize = 65;

inline bool IsCompleteBoardArray(const BoardArray& a) {
    return a.size() >= kBoardArraySize;
}

// A board array held by value. The entries stand in a block that never changes once made,
// so copies share it, and a block made lately for the same entries is taken again: the
// records of a line hold each position once.
class BoardStore {
public:
    BoardStore() = default;
    BoardStore(const BoardStore& other) noexcept : block_(other.block_) {
        if (block_) block_->retain();
    }
    BoardStore(BoardStore&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    BoardStore& operator=(const BoardStore& other) noexcept {
        if (other.block_) other.block_->retain();
        drop();
        block_ = other.block_;
        return *this;
    }
    BoardStore& operator=(BoardStore&& other) noexcept {
        if (this != &other) {
            drop();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    ~BoardStore() { drop(); }

    void assign(const BoardArray& a) { assign(std::span<const int32_t>(a)); }
    void assign(std::span<const int32_t> a);
    // The same for entries that differ from the boards stored lately (the position a move
    // leaves): no block made lately is looked at.
    void assign_new(std::span<const int32_t> a);
    // The position before with the man on from (1 to 64) moved to to and from left empty:
    // kept as that move, its entries made the first time they are asked for. before is a
    // complete board array.
    void assign_moved(const BoardStore& before, int32_t from, int32_t to);
    std::span<const int32_t> view() const {
        if (!block_) return {};
        const Block* b = block_;
        if (b->size == kMoved) {
            const Block* made = reinterpret_cast<const Moved*>(b)->entries();
            b = made ? made : entries_of(b);
        }
        return std::span<const int32_t>(b->entries(), b->size);
    }
    // Whether no entries are held, asked without making a moved position's entries.
    bool empty() const { return !block_ || block_->size == 0; }
    // The number of entries, found without making a moved position's.
    size_t size() const {
        const Block* b = block_;
        while (b && b->size == kMoved) {
            const Moved* moved = reinterpret_cast<const Moved*>(b);
            b = moved->link;
        }
        return b ? b->size : 0;
    }
    // The entries written to out, which has room for size() of them. A moved position's are
    // not made for it unless the one it was played from is a move whose entries are not made.
    void copy_to(int32_t* out) const;
    BoardArray get() const {
        const auto v = view();
        return BoardArray(v.begin(), v.end());
    }

    // The number of entries that marks a position kept as a move (Moved), not as entries.
    static constexpr uint32_t kMoved = UINT32_MAX;

    // The shared entries: a count of holders, the number of entries, the entries. The count
    // takes no atomic step: a store and its copies are used by one thread at a time (the
    // records of a game are made, read and dropped by the thread that works on it).
    struct Block {
        uint32_t holders;
        uint32_t size; // kMoved for a Moved
        int32_t* entries() { return reinterpret_cast<int32_t*>(this + 1); }
        const int32_t* entries() const { return reinterpret_cast<const int32_t*>(this + 1); }
        void retain() { ++holders; }
        // Lets go of one hold; the last one frees the block.
        void release() {
            if (--holders == 0) free();
        }
        void free();
    };

    // A position kept as the ordinary move of one man from the position base: base's entries
    // with the man on from moved to to. Its block of entries is made when they are first
    // asked for, and kept; base is then let go of.
    // The position played from and the entries made are never held at once: one link holds
    // either, so that a long line's moves take 24 bytes each.
    struct Moved {
        Block head;  // size kMoved
        Block* link; // the position played from; once made, the block of entries
        int16_t from, to;
        bool made; // the entries are made (link holds them)
        // The position played from, nullptr once made; the entries, nullptr until asked for.
        Block* base() const { return made ? nullptr : link; }
        Block* entries() const { return made ? link : nullptr; }
    };

private:
    void take_new(std::span<const int32_t> a);
    // The block of entries of a Moved, made the first time.
    static const Block* entries_of(const Block* moved);
    void drop() {
        if (block_) {
            block_->release();
            block_ = nullptr;
        }
    }
    Block* block_ = nullptr;
};

} // namespace chess
