// What the chess model has found out about a board's men. Each fact holds only while the men
// stand as they stood when it was found: the board says when a man changes.
#pragma once

#include <array>
#include <cstdint>

namespace chess {

class MenFacts {
public:
    // What a king status saw of one side's king.
    struct KingSight {
        int32_t color = 0;
        int32_t square = 0;
        bool single = false; // the side's only king
        bool check = false;
    };

    // No fact found so far holds any longer.
    void MenChanged() { ++version_; }
    // Counts the changes: a fact found at one count holds while the count stays.
    uint64_t Version() const { return version_; }

    void Let_KingSight(const KingSight& sight) {
        sight_ = sight;
        sight_at_ = version_;
    }
    const KingSight* KingSightOf(int32_t color) const {
        return sight_at_ == version_ && sight_.color == color ? &sight_ : nullptr;
    }

    // A move a decoder found to be the only one onto its target by a man of its kind; fast
    // tells whether the board was in fast-load mode, which lets pinned men move.
    void Let_SoleMover(int32_t from, int32_t to, bool fast) {
        sole_ = {from, to, fast ? 1 : 0};
        sole_at_ = version_;
    }
    bool IsSoleMover(int32_t from, int32_t to, bool fast) const {
        return sole_at_ == version_ && sole_[0] == from && sole_[1] == to &&
               sole_[2] == (fast ? 1 : 0);
    }

    // A move a decoder found the man on from to make to to by its movement rule.
    void Let_Reaches(int32_t from, int32_t to) {
        reach_ = {from, to};
        reach_at_ = version_;
    }
    bool Reaches(int32_t from, int32_t to) const {
        return reach_at_ == version_ && reach_[0] == from && reach_[1] == to;
    }

    // The side (1 White, else Black) has just made a move that was checked not to leave its
    // king attacked.
    void Let_KingSafe(int32_t color) { safe_at_[side(color)] = version_; }
    bool KingSafe(int32_t color) const { return safe_at_[side(color)] == version_; }

private:
    static size_t side(int32_t color) { return color == 1 ? 0 : 1; }

    uint64_t version_ = 1;
    KingSight sight_;
    uint64_t sight_at_ = 0;
    std::array<int32_t, 3> sole_{};
    uint64_t sole_at_ = 0;
    std::array<int32_t, 2> reach_{};
    uint64_t reach_at_ = 0;
    std::array<uint64_t, 2> safe_at_{};
};

} // namespace chess
