// A game of 300 plies (castling on both wings, an en passant capture, promotions to each
// man, checks) replayed from its movetext: every move is decoded on a scratch board and
// played by the executor on the line's board, and the two boards never part.
#include "chess/cgamemove.h"
#include "chess/cpgnmove.h"

#include "move_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace chess::movetest {
namespace {

// The move texts of a PGN file's movetext: tags, move numbers and the result left out.
std::vector<std::string> MoveTexts(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> moves;
    std::string lineText;
    while (std::getline(in, lineText)) {
        if (lineText.empty() || lineText[0] == '[') continue;
        std::istringstream words(lineText);
        std::string w;
        while (words >> w) {
            if (w.back() == '.' || w == "*" || w == "1-0" || w == "0-1" || w == "1/2-1/2") continue;
            moves.push_back(w);
        }
    }
    return moves;
}

// The executor's text in the file's spelling: "#" for mate, no " ep" mark.
std::string AsWritten(std::string san) {
    if (size_t at = san.find(" ep"); at != std::string::npos) san.erase(at, 3);
    if (san.size() >= 2 && san.compare(san.size() - 2, 2, "++") == 0)
        san.replace(san.size() - 2, 2, "#");
    return san;
}

class Replay : public MoveTest {
protected:
    // Plays the move texts from fen, each decoded on a scratch board and played by the
    // executor on the line's board; every move must come out as written. The side to move
    // after the last one.
    int32_t Play(const std::string& fen, const std::vector<std::string>& moves) {
        Load(fen);
        auto scratch = std::make_shared<CBoard>(&tracer);
        scratch->Let_BoardArray(board->Get_BoardArray());
        cpgnmove decoder;
        decoder.Let_Board(scratch);
        cgamemove executor;
        executor.Initialize(&line);
        int32_t side = fen.find(" b ") == std::string::npos ? 1 : 2;
        for (size_t ply = 0; ply < moves.size(); ++ply) {
            const std::string& text = moves[ply];
            decoder.Let_EPSquare(line.EP);
            decoder.Let_CastlingFlags(line.Flags);
            decoder.Let_PGNMove((side == 1 ? "W" : "B") + text);
            EXPECT_EQ(decoder.Get_ErrorText(), "") << ply << " " << text;
            EXPECT_NE(decoder.Get_FromSquare(), "") << ply << " " << text;
            if (decoder.Get_FromSquare().empty()) break;
            executor.Move(Sq(decoder.Get_FromSquare()), Sq(decoder.Get_ToSquare()),
                          decoder.Get_PromoteTo());
            EXPECT_EQ(AsWritten(executor.Get_PGNMove()), text) << ply;
            EXPECT_EQ(executor.Get_KingStatus(), decoder.Get_KingStatus()) << ply << " " << text;
            EXPECT_EQ(scratch->Get_BoardArray(), board->Get_BoardArray()) << ply << " " << text;
            side = 3 - side;
        }
        scratch->FreeObjects();
        return side;
    }
};

TEST_F(Replay, LongGameReachesItsFinalPosition) {
    const auto file = std::filesystem::path(CHESS_TESTS_DIR) / "fixtures" / "long_game.pgn";
    const std::vector<std::string> moves = MoveTexts(file);
    ASSERT_EQ(moves.size(), 300u);
    const int32_t side = Play("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", moves);
    EXPECT_EQ(Fen(side), "N1n3bB/b7/8/8/5p1p/2N3R1/2K2k2/8 w - -");
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(abends.Calls.empty());
}

// Checks by the man moved, by the line it opens, by both, and lines it leaves shut.
TEST_F(Replay, ChecksAreFoundWhicheverManGivesThem) {
    const struct {
        const char* fen;
        std::vector<std::string> moves;
    } games[] = {
        // A quiet pair of moves first, so that the checks come from played positions.
        {"4k2n/8/8/8/8/8/4B3/K3R3 w - -",
         {"Ka2", "Ng6", "Bd3+", "Kf7", "Bc4+", "Kf6", "Re6+", "Kf5", "Bd3+"}},
        {"4k2n/8/8/8/8/8/4B3/K3R3 w - -", {"Ka2", "Ng6", "Bb5+", "Kf7", "Bc4+", "Kf6"}},
        {"4k2n/8/8/8/8/4N3/8/K3R3 w - -",
         {"Ka2", "Ng6", "Nd5+", "Kd7", "Nf6+", "Kd6", "Re6+", "Kc5"}},
        {"4k2n/8/8/8/8/3n4/4P3/K3R3 w - -", {"Ka2", "Ng6", "exd3+", "Kf7", "d4", "Kf6"}},
        {"k7/8/1K6/8/8/8/8/3Q4 b - -", {"Kb8", "Qd7", "Ka8", "Qc8#"}},
        {"4k3/4p3/8/8/8/8/8/K3R3 b - -", {"e5", "Rxe5+", "Kd7", "Re7+", "Kxe7"}},
    };
    for (const auto& game : games)
        Play(game.fen, game.moves);
    EXPECT_TRUE(abends.Calls.empty());
}

} // namespace
} // namespace chess::movetest
