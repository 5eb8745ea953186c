// Rules about whole positions: is a position valid to play from, and is a king safe, in
// check, mated or stalemated. Every CBoard owns one cposition and passes itself to it; the
// object leaves the board's men exactly as it found them and keeps only where it last found
// each side a man free to move, as the first place to look again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace chess {

class CBoard;

// The status of one side's king.
enum enumKingStatus : int32_t {
    ksSafe = 0,  // not attacked (also: that colour has no king on the board)
    ksCheck = 1, // attacked, and the check can be answered
    ksMate = 2,  // attacked, and the check cannot be answered
    ksDraw = 3,  // not attacked, its side is to move and has no legal move (stalemate)
};

// Whether a position can be played from; the first failing test gives the state.
// CBoard::WhyInvalid gives the texts.
enum enumPositionState : int32_t {
    psValid = 0,
    psNoWhiteKing = 1,
    psNoBlackKing = 2,
    psTooManyKings = 3,
    psTooManyWhitePawns = 4,
    psTooManyBlackPawns = 5,
    psTooManyWhiteMen = 6,
    psTooManyBlackMen = 7,
    psPawnOnX1 = 8,
    psWhiteMate = 9,
    psBlackMate = 10,
    psWhiteStalemate = 11,
    psBlackStalemate = 12,
};

class cposition {
public:
    // Nothing to release; traced only.
    void FreeObjects();

    // The state of the board's position with colorToMove (1 White, 2 Black) to move.
    // epSquare is the en passant square of the position ("e3", or "-" / empty for none):
    // an en passant capture counts among the legal moves and the answers to a check.
    int32_t Get_PositionState(CBoard& board, int32_t colorToMove, const std::string& epSquare = "");

    // The status of the king of kingColor, the side of lastMoverColor having moved last.
    // The stalemate test runs only when the two colours differ (the king's side is to move);
    // one colour given twice asks whether that side left its own king attacked (0, 1 or 2).
    // epSquare as for Get_PositionState; it only matters when the king's side is to move.
    int32_t Get_KingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                           const std::string& epSquare = "");
    // The same when the caller knows already whether the king is attacked.
    int32_t Get_KingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                           const std::string& epSquare, bool check);

    // The status of the king of kingColor known not to be attacked, found without a search
    // when the board is untraced and its side's only king has a man free to move without
    // uncovering it or a square to step to that no enemy man attacks (or its side moved
    // last): ksSafe; -1 when only the search can tell.
    int32_t QuietKingStatus(CBoard& board, int32_t kingColor, int32_t lastMoverColor);
    // The same with the side's only king known to stand on ks.
    int32_t QuietKingStatusAt(CBoard& board, int32_t kingColor, int32_t lastMoverColor, int32_t ks);

    // Whether the side of color may castle now (king-side when kingSide): its letter is in
    // castlingFlags ("KQkq" subset, case counts), king and own rook stand on their home
    // squares, the squares between them are empty, and the king is not attacked on its home
    // square nor on the two squares it crosses and lands on. The decoder and the move
    // executor both ask here, so they judge castling alike. testAttacks false skips the
    // attack tests (a board in fast-load mode reports every king safe).
    bool Get_CastlingAllowed(CBoard& board, int32_t color, bool kingSide,
                             const std::string& castlingFlags, bool testAttacks = true);

    std::string Get_Module() const { return "cposition"; }

private:
    std::array<int32_t, 2> free_movers_{}; // White's and Black's, 0 for none
    int32_t king_status(CBoard& board, int32_t kingColor, int32_t lastMoverColor,
                        const std::string& epSquare, const bool* knownCheck);
    // QuietKingStatus with the side's only king on ks.
    int32_t quiet_status(CBoard& board, int32_t kingColor, int32_t lastMoverColor, int32_t ks);
};

} // namespace chess
