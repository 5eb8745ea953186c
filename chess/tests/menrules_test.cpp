// The quick answers of the move rules agree with the full square lists and trial boards on
// many random positions.
#include "chess/menrules.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <random>

namespace chess::menrules {
namespace {

// Random men on random squares, any number of either colour, kings included or not.
Men random_men(std::mt19937& rng) {
    static constexpr char kMen[] = "KQRBNPkqrbnp";
    Men men;
    men.fill(kEmpty);
    men[0] = 0;
    std::uniform_int_distribution<int> count(0, 24), square(1, 64), man(0, 11);
    for (int n = count(rng); n > 0; --n)
        men[square(rng)] = kMen[man(rng)];
    return men;
}

TEST(MenRules, ReachesAndFreeTargetsAgreeWithEligible) {
    std::mt19937 rng(20261231);
    for (int board = 0; board < 3000; ++board) {
        const Men men = random_men(rng);
        Squares reach;
        for (int32_t from = 1; from <= 64; ++from) {
            Eligible(men, from, reach);
            for (int32_t to = 0; to <= 65; ++to)
                ASSERT_EQ(Reaches(men, from, to), to >= 1 && to <= 64 && reach.has(to))
                    << "board " << board << " from " << from << " to " << to;
            bool free = false;
            for (int32_t n = 0; n < reach.n; ++n)
                free = free || ColorOf(men[reach.sq[n]]) != ColorOf(men[from]);
            ASSERT_EQ(HasFreeTarget(men, from), free) << "board " << board << " from " << from;
            ASSERT_EQ(HasFreeTarget(men, from, MenOf(men, ColorOf(men[from]))), free)
                << "board " << board << " from " << from;
        }
    }
}

// The men of a colour are the squares whose code has that colour, codes off the men included.
TEST(MenRules, MenOfAColourAreTheSquaresOfItsCodes) {
    std::mt19937 rng(20261237);
    for (int board = 0; board < 300; ++board) {
        Men men = random_men(rng);
        // Codes next to the men's ranges and far outside them.
        for (int32_t code : {65, 66, 82, 83, 97, 98, 114, 115, 0, -98, 1 << 20})
            men[static_cast<int32_t>(rng() % 64) + 1] = code;
        for (int32_t color = 0; color <= 3; ++color) {
            uint64_t expected = 0;
            for (int32_t s = 1; s <= 64; ++s)
                if (color >= 1 && color <= 2 && ColorOf(men[s]) == color)
                    expected |= uint64_t{1} << (s - 1);
            ASSERT_EQ(MenOf(men, color), expected) << "board " << board << " colour " << color;
        }
    }
}

// A man attacks a king of the other side when its movement reaches the king; a king or a
// pawn when it touches any king of the other side, which ever square is named.
TEST(MenRules, AttacksAgreeWithReachesAndTouches) {
    std::mt19937 rng(20261238);
    for (int board = 0; board < 3000; ++board) {
        const Men men = random_men(rng);
        for (int32_t from = 1; from <= 64; ++from) {
            const int32_t code = men[from], color = ColorOf(code);
            const int32_t king = color == 1 ? 'k' : 'K';
            bool touches = false;
            for (int32_t df = -1; df <= 1; ++df)
                for (int32_t dr = -1; dr <= 1; ++dr) {
                    const bool step =
                        Kind(code) == 'K' ? (df || dr) : df && dr == (color == 1 ? 1 : -1);
                    const int32_t s = At(FileOf(from) + df, RankOf(from) + dr);
                    touches = touches || (step && s && men[s] == king);
                }
            for (int32_t target = 1; target <= 64; ++target) {
                if (Kind(men[target]) != 'K' || ColorOf(men[target]) == color) continue;
                const bool expected =
                    Kind(code) == 'K' || Kind(code) == 'P' ? touches : Reaches(men, from, target);
                ASSERT_EQ(Attacks(men, from, target), expected)
                    << "board " << board << " from " << from << " target " << target;
            }
        }
    }
}

// Origins holds every man that reaches the target, and only such men when it says so.
TEST(MenRules, OriginsHoldEveryManThatReachesTheTarget) {
    std::mt19937 rng(20261232);
    static constexpr char kMen[] = "KQRBNPkqrbnp";
    for (int board = 0; board < 3000; ++board) {
        const Men men = random_men(rng);
        Squares origins;
        for (const char* man = kMen; *man; ++man)
            for (int32_t to = 0; to <= 65; ++to) {
                const bool reaching = Origins(men, *man, to, origins);
                // The same squares from the squares known to hold the man.
                Squares held;
                ASSERT_EQ(Origins(men, Holding(men, *man), *man, to, held), reaching);
                ASSERT_EQ(held.n, origins.n) << "board " << board << " man " << *man;
                for (int32_t n = 0; n < held.n; ++n)
                    ASSERT_TRUE(origins.has(held.sq[n])) << "board " << board << " man " << *man;
                for (int32_t from = 1; from <= 64; ++from) {
                    if (men[from] != *man || !Reaches(men, from, to)) continue;
                    ASSERT_TRUE(origins.has(from))
                        << "board " << board << " man " << *man << " from " << from << " to " << to;
                }
                for (int32_t n = 0; n < origins.n; ++n) {
                    ASSERT_EQ(men[origins.sq[n]], *man);
                    if (reaching) {
                        ASSERT_TRUE(Reaches(men, origins.sq[n], to))
                            << "board " << board << " man " << *man << " to " << to;
                    }
                }
            }
    }
}

// The squares of each code, sorted at once or one by one, codes off the men included.
TEST(MenRules, SquaresOfEachCodeAgreeWithTheMen) {
    std::mt19937 rng(20261239);
    static constexpr int32_t kCodes[] = {'K', 'Q', 'R',    'B', 'N', 'P', 'k',  'q', 'r',    'b',
                                         'n', 'p', kEmpty, 0,   65,  127, -128, 288, 1 << 20};
    for (int board = 0; board < 1000; ++board) {
        Men men = random_men(rng);
        for (int n = static_cast<int>(rng() % 4); n > 0; --n)
            men[static_cast<int32_t>(rng() % 64) + 1] = kCodes[rng() % std::size(kCodes)];
        std::array<uint64_t, 14> bySlot{};
        SortMen(men, bySlot);
        for (int32_t code : kCodes) {
            uint64_t expected = 0, slot = 0;
            for (int32_t s = 1; s <= 64; ++s) {
                if (men[s] == code) expected |= uint64_t{1} << (s - 1);
                if (Slot(men[s]) == Slot(code)) slot |= uint64_t{1} << (s - 1);
            }
            ASSERT_EQ(Holding(men, code), expected) << "board " << board << " code " << code;
            ASSERT_EQ(bySlot[static_cast<size_t>(Slot(code))], slot)
                << "board " << board << " code " << code;
        }
    }
}

// The attack on a side's only king from the squares of the other side's men agrees with the
// attack found on the men, before and after a man of the king's side moves.
TEST(MenRules, AttackersFoundBySquaresAgreeWithTheMen) {
    std::mt19937 rng(20261240);
    const auto attackers = [](const Men& men, int32_t enemy) {
        const bool white = enemy == 1;
        Attackers a;
        a.color = enemy;
        a.occupied = ~Holding(men, kEmpty);
        a.knights = Holding(men, white ? 'N' : 'n');
        a.pawns = Holding(men, white ? 'P' : 'p');
        a.kings = Holding(men, white ? 'K' : 'k');
        a.straight = Holding(men, white ? 'Q' : 'q') | Holding(men, white ? 'R' : 'r');
        a.diagonal = Holding(men, white ? 'Q' : 'q') | Holding(men, white ? 'B' : 'b');
        return a;
    };
    int tried = 0;
    for (int board = 0; board < 3000; ++board) {
        Men men = random_men(rng);
        const int32_t color = rng() % 2 ? 1 : 2, enemy = color == 1 ? 2 : 1;
        for (int32_t s = 1; s <= 64; ++s)
            if (men[s] == KingCode(color)) men[s] = kEmpty;
        // A code of no man blocks the lines as any man does.
        if (rng() % 4 == 0) men[static_cast<int32_t>(rng() % 64) + 1] = 0;
        const int32_t king = static_cast<int32_t>(rng() % 64) + 1;
        men[king] = KingCode(color);
        ASSERT_EQ(AttackedBy(attackers(men, enemy), king), Attacked(men, king, enemy, true))
            << "board " << board << " king " << king;
        for (int32_t from = 1; from <= 64; ++from) {
            // A man of the king's side (or a code of no man) moves.
            if (men[from] == kEmpty || ColorOf(men[from]) == enemy) continue;
            const int32_t to = static_cast<int32_t>(rng() % 64) + 1;
            if (from == to || to == king) continue;
            const int32_t square = from == king ? to : king;
            Men after = men;
            after[to] = after[from];
            after[from] = kEmpty;
            Attackers a = attackers(men, enemy);
            a.Move(from, to);
            ASSERT_EQ(AttackedBy(a, square), Attacked(after, square, enemy, true))
                << "board " << board << " king " << king << " from " << from << " to " << to;
            ++tried;
        }
    }
    EXPECT_GT(tried, 10000);
}

// On boards where a side's only king is out of check, every move of a man: one of the king's
// own side exposes it only along the line it leaves, one of the other side attacks it only
// by its man or by that line.
TEST(MenRules, MovesAttackAQuietKingOnlyByTheirManOrTheLineTheyOpen) {
    std::mt19937 rng(20261235);
    int tried = 0;
    for (int board = 0; board < 6000; ++board) {
        Men men = random_men(rng);
        const int32_t king = static_cast<int32_t>(rng() % 64) + 1;
        const int32_t color = rng() % 2 ? 1 : 2;
        for (int32_t s = 1; s <= 64; ++s)
            if (Kind(men[s]) == 'K' && ColorOf(men[s]) == color) men[s] = kEmpty;
        men[king] = KingCode(color);
        if (InCheck(men, king, color, true)) continue;
        for (int32_t from = 1; from <= 64; ++from) {
            if (from == king || ColorOf(men[from]) == 0) continue;
            const bool own = ColorOf(men[from]) == color;
            for (int32_t to = 1; to <= 64; ++to) {
                if (to == from || to == king || (own && Kind(men[to]) == 'K')) continue;
                Men after = men;
                after[to] = after[from];
                after[from] = kEmpty;
                const bool attacked = InCheck(after, king, color, true);
                ASSERT_EQ(own ? ExposesKing(men, king, from, to)
                              : GivesCheck(men, after, king, from, to),
                          attacked)
                    << "board " << board << " king " << king << " from " << from << " to " << to;
                if (!own) {
                    ASSERT_EQ(GivesCheck(after, king, from, to), attacked)
                        << "board " << board << " king " << king << " from " << from << " to "
                        << to;
                }
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 200000);
}

} // namespace
} // namespace chess::menrules
