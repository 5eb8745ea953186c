// The SAN text of an ordinary move whose man needs no telling apart from others of its kind,
// kept as its facts (the man's letter, the squares, whether it takes, the check it gives) until
// it is read: a load records many moves whose text nobody reads.
#pragma once

#include "chess/bstatic.h"
#include "chess/cposition.h"
#include "chess/menrules.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace chess {

class OwedMoveText {
public:
    OwedMoveText() = default;
    // kind: the man's letter in upper case ('P' for a pawn); takes: a man stands on to;
    // kingStatus: the opponent's king status after the move.
    OwedMoveText(int32_t from, int32_t to, char kind, bool takes, int32_t kingStatus)
        : bits_(kOwed | static_cast<uint32_t>(from) | static_cast<uint32_t>(to) << 7 |
                static_cast<uint32_t>(static_cast<unsigned char>(kind)) << 14 |
                (takes ? kTakes : 0u) | mark_of(kingStatus)) {}

    explicit operator bool() const { return bits_ != 0; }

    // The text as the executor writes it: the man's letter (none for a pawn), "x" for a
    // capture (a pawn's with its file first), the target, "+" for check or "++" for mate.
    void WriteTo(std::string& text) const {
        char out[kLongest];
        const size_t n = Write(out);
        text.clear();
        text.append(out, n);
    }
    // The same, written into out; its length.
    static constexpr size_t kLongest = 8; // "Nxe4++" and room
    size_t Write(char (&out)[kLongest]) const {
        const int32_t from = static_cast<int32_t>(bits_ & 0x7f);
        const int32_t to = static_cast<int32_t>((bits_ >> 7) & 0x7f);
        const char kind = static_cast<char>((bits_ >> 14) & 0xff);
        size_t n = 0;
        if (kind == 'P') {
            if (menrules::FileOf(from) != menrules::FileOf(to)) {
                out[n++] = BStatic::SquareNames[from][0];
                out[n++] = 'x';
            }
        } else {
            out[n++] = kind;
            if (bits_ & kTakes) out[n++] = 'x';
        }
        const std::string& target = BStatic::SquareNames[to];
        out[n++] = target[0];
        out[n++] = target[1];
        if (bits_ & kCheck) out[n++] = '+';
        if (bits_ & kMate) {
            out[n++] = '+';
            out[n++] = '+';
        }
        return n;
    }

private:
    static constexpr uint32_t kTakes = 1u << 22;
    static constexpr uint32_t kCheck = 1u << 23;
    static constexpr uint32_t kMate = 1u << 24;
    static constexpr uint32_t kOwed = 1u << 25;
    static uint32_t mark_of(int32_t kingStatus) {
        return kingStatus == ksCheck ? kCheck : kingStatus == ksMate ? kMate : 0u;
    }

    uint32_t bits_ = 0; // 0: nothing owed
};

} // namespace chess
