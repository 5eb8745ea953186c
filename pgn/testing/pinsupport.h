// What the pin tests and load benchmarks share: a checksum of a text, the games of a
// multi-game file, the damaged variants of generated games and a move record as text.
#pragma once

#include "chess/cmovedetail.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace pgn::testing {

// FNV-1a over the bytes of a text.
inline uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// The games of a file: each starts at a tag line that follows a movetext line.
inline std::vector<std::string> SplitGames(const std::string& text) {
    std::vector<std::string> games;
    size_t start = 0, pos = 0;
    bool in_moves = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const bool tag = text[pos] == '[';
        if (tag && in_moves) {
            games.push_back(text.substr(start, pos - start));
            start = pos;
            in_moves = false;
        } else if (!tag && end > pos + 1) {
            in_moves = true;
        }
        pos = end + 1;
    }
    if (start < text.size()) games.push_back(text.substr(start));
    return games;
}

// The games of the file at path; none when it cannot be read.
inline std::vector<std::string> GamesOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return SplitGames(bytes.str());
}

// Game i as the pins load it: some games damaged on purpose, so that the error paths are
// pinned as well.
inline std::string PinVariant(const std::string& game, size_t i) {
    if (i % 13 == 7) return game.substr(0, game.size() * 3 / 5);
    if (i % 17 == 3) {
        std::string s = game;
        size_t moves = s.find("\r\n\r\n");
        size_t at = moves == std::string::npos ? std::string::npos : s.find('N', moves);
        if (at != std::string::npos) s[at] = 'B';
        return s;
    }
    if (i % 19 == 11) return game + " {";
    return game;
}

// Every field of a move record, in brackets.
inline void DescribeRecord(std::ostream& out, chess::CMoveDetail& d) {
    out << " [" << d.Get_PGNMove() << '|' << d.Get_MoveColor() << '|'
        << d.Get_MoveSquare(chess::mdbaBefore) << d.Get_MoveSquare(chess::mdbaAfter) << '|'
        << d.Get_PromoteTo() << '|' << d.Get_Opinion() << '|' << d.Get_Comment() << '|'
        << d.Get_KingStatus() << '|' << d.Get_CastlingFlags(chess::mdbaBefore) << '/'
        << d.Get_CastlingFlags(chess::mdbaAfter) << '|' << d.Get_EPSquare(chess::mdbaBefore) << '/'
        << d.Get_EPSquare(chess::mdbaAfter) << '|' << d.Get_ChunkIndex() << '|'
        << d.Get_VaryLineKey() << '|' << d.Get_BeforeImage() << '|' << d.Get_AfterImage() << ']';
}

} // namespace pgn::testing
