/*
 * Checks the rules of the single men on small hand-made positions: the squares they list, their
 * paths to a king, checks along rays, and the text and type given to a move. Each table row clears
 * the board, places men written like "Ra1 ke8" (capitals for White, small letters for Black) and
 * asks the man on a square. Judge hands back the move's text with its type, and the judging tables
 * also require that the board is unchanged afterwards. The last test uses a board bound to display
 * labels, to see that moves tried out while judging do not reach the screen.
 */
#include "board_fixture.h"

#include "chess/ichessman.h"

namespace chess::testing {
namespace {

using MenTest = BoardTest;

// Every man's square list, nearest first, ray by ray (or jump by jump).
TEST_F(MenTest, EligibleSquares) {
    // The list is one string of two-character squares, so its order is tested too. Rays go
    // clockwise from straight up and include the first man met, even one of the same colour: with
    // "Ra1 Pa2 nb1" the rook lists a2 and b1. King and pawn leave out squares held by their own
    // men, and the king still lists squares next to the enemy king.
    struct Case {
        const char* men;
        const char* square;
        const char* list;
    } cases[] = {
        {"Qd4", "d4", "d5d6d7d8e5f6g7h8e4f4g4h4e3f2g1d3d2d1c3b2a1c4b4a4c5b6a7"},
        {"Qa1", "a1", "a2a3a4a5a6a7a8b2c3d4e5f6g7h8b1c1d1e1f1g1h1"},
        {"Ra1 Pa2 nb1", "a1", "a2b1"},
        {"Rd4 pd6 Bf4", "d4", "d5d6e4f4d3d2d1c4b4a4"},
        {"Bc1", "c1", "d2e3f4g5h6b2a3"},
        {"bc1 pe3", "c1", "d2e3b2a3"},
        {"Ng1", "g1", "h3e2f3"},
        {"Ng1 Pe2", "g1", "h3e2f3"},
        {"Nb1", "b1", "c3d2a3"},
        {"Na1", "a1", "b3c2"},
        {"nh8", "h8", "g6f7"},
        {"Ne4", "e4", "f6g5g3f2d2c3c5d6"},
        {"Pe2", "e2", "e3e4"},
        {"Pe2 ne3", "e2", ""},
        {"Pe2 ne4", "e2", "e3"},
        {"Pa2 nb3", "a2", "a3b3a4"},
        {"Pa2 Nb3", "a2", "a3a4"},
        {"Pg2 nf3 nh3", "g2", "g3f3h3g4"},
        {"pg7 Nf6 Nh6", "g7", "g6f6h6g5"},
        {"Pe5 pd5", "e5", "e6"}, // en passant targets are never listed
        {"Pe8", "e8", ""},
        {"pe1", "e1", ""},
        {"Ke4", "e4", "d3d4d5e3e5f3f4f5"},
        {"Ka1", "a1", "a2b1b2"},
        {"kh8", "h8", "g7g8h7"},
        {"Ke4 Pd4 pf5 ke6", "e4", "d3d5e3e5f3f4f5"},
        {"Ke1 Rh1", "e1", "d1d2e2f1f2"},
    };
    for (const Case& c : cases) {
        // Each position starts from an empty board, otherwise men of the row before would block
        // rays.
        board->ClearBoard();
        Place(c.men);
        EXPECT_EQ(Sq(c.square).Get_EligibleSquares(), c.list) << c.men;
    }
}

TEST_F(MenTest, CheckPaths) {
    // The path is the man's letter, its own square and every square up to the king, and it is
    // empty when the man does not attack there. A knight or pawn path has just the two end
    // squares. The king's letter comes out as a capital for Black too, while the other men keep
    // the case of their colour.
    struct Case {
        const char* men;
        const char *from, *to;
        const char* path;
    } cases[] = {
        {"Ra1 ke1", "a1", "e1", "Ra1b1c1d1e1"},
        {"Ra1 ke1 Nc1", "a1", "e1", ""},
        {"Bc1 kh1", "c1", "h1", ""},
        {"Ra1", "a1", "a1", ""},
        {"qd8 Kh4", "d8", "h4", "qd8e7f6g5h4"},
        {"Bb2 kg7", "b2", "g7", "Bb2c3d4e5f6g7"},
        {"Qa1 ka8", "a1", "a8", "Qa1a2a3a4a5a6a7a8"},
        {"Rd1 kd8 pd5", "d1", "d8", ""},
        {"Rd1", "d1", "d3", "Rd1d2d3d4d5d6d7d8"}, // an empty target: the ray runs on
        {"Nf7 kh8", "f7", "h8", "Nf7h8"},
        {"Nf7 kg8", "f7", "g8", ""},
        {"ng3 Ke2", "g3", "e2", "ng3e2"},
        {"Nf3 ke5", "f3", "e5", "Nf3e5"},
        {"Pe5 kd6", "e5", "d6", "Pe5d6"},
        {"Pe5 kf6", "e5", "f6", "Pe5f6"},
        {"Pe5 ke6", "e5", "e6", ""},
        {"Ph5 kg6", "h5", "g6", "Ph5g6"},
        {"pa4 Kb3", "a4", "b3", "pa4b3"},
        {"pa4 Kb5", "a4", "b5", ""},
        {"Ke4 ke5", "e4", "e5", "Ke4e5"},
        {"Ke4 ke5", "e5", "e4", "Ke5e4"},
        {"Ke4 ke6", "e4", "e6", ""},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        EXPECT_EQ(Sq(c.from).Get_PathToKing(c.to), c.path) << c.men;
    }
}

// The king looks outward along its rays for an enemy man that moves that way. Checks by knight or
// pawn and the touch of the other king therefore give false here, even where the king is attacked,
// as in "Ke1 nf3". A man of either colour in between shuts the ray.
TEST_F(MenTest, OnlyTheKingChecksAlongRays) {
    struct Case {
        const char* men;
        const char* king;
        bool check;
    } cases[] = {
        {"Ke1 re8", "e1", true},      {"Ke1 be8", "e1", false}, {"Ke1 re8 pe4", "e1", false},
        {"Ke1 re8 Ne2", "e1", false}, {"Ke1 qh4", "e1", true},  {"Ke1 qh4 Pf2", "e1", false},
        {"Ke1 qh4 pg3", "e1", false}, {"Ke1 nf3", "e1", false}, {"Ke1 pd2", "e1", false},
        {"Ke1 ke2", "e1", false},     {"ke8 Ra8", "e8", true},  {"ke8 ra8", "e8", false},
        {"ke8 Bb5", "e8", true},      {"ke8 Rb5", "e8", false}, {"Ka1 qh8", "a1", true},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        EXPECT_EQ(Sq(c.king).Get_KingInCheckRadial(), c.check) << c.men;
    }
    // Other men answer false whatever stands around them, so the question can be put to any man.
    board->ClearBoard();
    Place("Qd4 Rd1 Bb2 Nc3 Pe2");
    for (const char* s : {"d4", "d1", "b2", "c3", "e2"})
        EXPECT_FALSE(Sq(s).Get_KingInCheckRadial());
}

TEST_F(MenTest, MoveJudging) {
    // A refused move has an empty text and mtNone. Texts carry no check sign and name no promotion
    // man: Qd8 beside a king on e8 has no "+", and a pawn reaching e8 gives plain "e8". En passant
    // is judged from placement alone: with "Pe5 pd5" the move to d6 counts, since d6 is empty and
    // an enemy pawn stands on d5.
    struct Case {
        const char* men;
        const char *from, *to;
        const char* text;
        int32_t type;
    } cases[] = {
        // line men
        {"Ra1 Pa2 nb1", "a1", "a2", "", mtNone},
        {"Ra1 Pa2 nb1", "a1", "b1", "Rxb1", mtStandard},
        {"Ra1 Pa2 nb1", "a1", "a1", "", mtNone},
        {"Ra1 Pa2 nb1", "a1", "a3", "", mtNone}, // behind the first man
        {"Ra1", "a1", "b2", "", mtNone},
        {"Qd1", "d1", "d5", "Qd5", mtStandard},
        {"qd1 ke8", "d1", "h5", "Qh5", mtStandard},
        {"Qd1 ke8", "d1", "d8", "Qd8", mtStandard},
        {"Qe1 ke8", "e1", "e8", "Qxe8", mtStandard}, // the enemy king is like any enemy man
        {"Bc1 rf4", "c1", "f4", "Bxf4", mtStandard},
        {"Bc1", "c1", "c2", "", mtNone},
        // knight
        {"Ng1 Pe2", "g1", "e2", "", mtNone},
        {"Ng1 pf3", "g1", "f3", "Nxf3", mtStandard},
        {"Ng1", "g1", "g3", "", mtNone},
        {"Ng1", "g1", "g1", "", mtNone},
        {"ng8", "g8", "f6", "Nf6", mtStandard},
        // pawn
        {"Pe2", "e2", "e4", "e4", mtStandard},
        {"Pe2", "e2", "e3", "e3", mtStandard},
        {"Pe2 ne3", "e2", "e4", "", mtNone},
        {"Pe4 ne5", "e4", "e5", "", mtNone},
        {"Pe4 Ne5", "e4", "e5", "", mtNone},
        {"Pe3", "e3", "e5", "", mtNone},
        {"Pe4", "e4", "e3", "", mtNone},
        {"Pe4", "e4", "d4", "", mtNone},
        {"Pe4", "e4", "e4", "", mtNone},
        {"Pe4 nd5", "e4", "d5", "exd5", mtStandard},
        {"Pe4 Nd5", "e4", "d5", "", mtNone},
        {"Pe4", "e4", "d5", "", mtNone},
        {"Pe5 pd5", "e5", "d6", "exd6 ep", mtEnPassant},
        {"Pe5 nd5", "e5", "d6", "", mtNone},
        {"Pe4 pd4", "e4", "d5", "", mtNone}, // wrong rank
        {"Pe5 pd5 nd6", "e5", "d6", "exd6", mtStandard},
        {"Pd7 re8", "d7", "e8", "dxe8", mtPromotion},
        {"Pe7", "e7", "e8", "e8", mtPromotion},
        {"pe2", "e2", "e1", "e1", mtPromotion},
        {"pe7", "e7", "e5", "e5", mtStandard},
        {"pe7 Pe6", "e7", "e5", "", mtNone},
        {"pd4 Pe4", "d4", "e3", "dxe3 ep", mtEnPassant},
        {"pd2 Re1", "d2", "e1", "dxe1", mtPromotion},
        {"pd4 Ne3", "d4", "e3", "dxe3", mtStandard},
        // king
        {"Ke1", "e1", "e2", "Ke2", mtStandard},
        {"Ke1 Pe2", "e1", "e2", "", mtNone},
        {"Ke1 pe2", "e1", "e2", "Kxe2", mtStandard},
        {"Ke1", "e1", "e3", "", mtNone},
        {"Ke1", "e1", "b1", "", mtNone},
        {"Ke1", "e1", "e1", "", mtNone},
        {"ke8", "e8", "e7", "Ke7", mtStandard},
        {"ke8 Pd7", "e8", "d7", "Kxd7", mtStandard},
        // castling: placement of king and rook only; rights and attacks are not looked at
        {"Ke1 Rh1", "e1", "g1", "O-O", mtCastling},
        {"Ke1 Rh1 rf8 rg8", "e1", "g1", "O-O", mtCastling}, // attacked squares: not its test
        {"Ke1 Rh1 Nf1", "e1", "g1", "", mtNone},
        {"Ke1 Rh1 ng1", "e1", "g1", "", mtNone},
        {"Ke1 rh1", "e1", "g1", "", mtNone},
        {"Ke1", "e1", "g1", "", mtNone},
        {"Ke1 Ra1", "e1", "c1", "O-O-O", mtCastling},
        {"Ke1 Ra1 Nb1", "e1", "c1", "", mtNone},
        {"Ke1 Ra1 Bd1", "e1", "c1", "", mtNone},
        {"ke8 rh8", "e8", "g8", "O-O", mtCastling},
        {"ke8 ra8", "e8", "c8", "O-O-O", mtCastling},
        {"ke8 Rh8", "e8", "g8", "", mtNone},
        {"ke1 rh1", "e1", "g1", "", mtNone}, // a black king on e1 never castles
        {"Ke8 Rh8", "e8", "g8", "", mtNone},
        {"Kd1 Rh1", "d1", "f1", "", mtNone},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        // Judging is a question, not a move, so the board image must be the same before and after
        // it.
        std::string before = board->Get_BoardImage();
        EXPECT_EQ(Judge(c.from, c.to), std::make_pair(std::string(c.text), c.type))
            << c.men << " " << c.from << c.to;
        EXPECT_EQ(board->Get_BoardImage(), before);
    }
}

// Only other men of the same kind and colour that could legally go there count.
TEST_F(MenTest, SanDisambiguation) {
    // The file letter is preferred, then the rank, then both. With knights on b1, b3 and f3 the
    // file is shared but rank 1 is not, so the text is N1d2; with b1, b3 and f1 both are shared
    // and it is Nb1d2. The legality test applies to the other men, not the one judged: Be4 keeps
    // its text though it leaves the king in check.
    struct Case {
        const char* men;
        const char *from, *to;
        const char* text;
    } cases[] = {
        {"Ra1 Rh1", "a1", "d1", "Rad1"},
        {"Ra1 Ra5", "a1", "a3", "R1a3"},
        {"Qa1 Qa3 Qc1", "a1", "b2", "Qa1b2"},
        {"qd8 qh5", "d8", "d5", "Qdd5"},
        {"Ra1 rh1", "a1", "d1", "Rd1"},          // other colour
        {"Ra1 Rh1 Nf1", "a1", "d1", "Rd1"},      // the other rook is blocked
        {"Ra4 Re4 Ke1 re8", "a4", "d4", "Rd4"},  // e4 is pinned
        {"Ra6 Re4 Ke1 re8", "a6", "e6", "Rae6"}, // pinned, but moves along its pin line
        {"Bc1 Bg5 Kd8 bh4", "c1", "e3", "Be3"},  // g5 is pinned on the h4-d8 diagonal
        {"Bb1 Bh1 Kd5", "b1", "e4", "Bbe4"},
        {"Bb1 Bh1 Kd5 pe4", "b1", "e4", "Bbxe4"},
        {"Bb1 Bh1 Kd5 rc5", "b1", "e4", "Be4"}, // every trial leaves the king in check
        {"Bb2 Bf6 Kf8 rf1", "b2", "d4", "Bd4"}, // f6 is pinned on the f-file
        {"Nb1 Nf3", "b1", "d2", "Nbd2"},
        {"Nb1 Nb3", "b1", "d2", "N1d2"},
        {"Nb1 Nf3 pd2", "b1", "d2", "Nbxd2"},
        {"Nb1 Nf3 Kh5 bd1", "b1", "d2", "Nd2"}, // f3 is pinned on the d1-h5 diagonal
        {"Nb1 Ne2 Ke1 re8", "b1", "c3", "Nc3"}, // e2 is pinned on the e-file
        {"Nb1 nf3", "b1", "d2", "Nd2"},
        {"nb8 Nf6", "b8", "d7", "Nd7"},
        {"nb8 nf6", "b8", "d7", "Nbd7"},
        {"Nb1 Nf3 Nb3", "b1", "d2", "N1d2"},
        {"Nb1 Nb3 Nf1", "b1", "d2", "Nb1d2"},
    };
    for (const Case& c : cases) {
        board->ClearBoard();
        Place(c.men);
        std::string before = board->Get_BoardImage();
        EXPECT_EQ(Judge(c.from, c.to).first, c.text) << c.men;
        // Finding out whether another man could go there means trying the move on the board, so
        // this guards that each trial is taken back in full.
        EXPECT_EQ(board->Get_BoardImage(), before);
    }
}

// Fast loading skips the test for pins. The rook on e4 cannot leave the file of its king, so
// normally a4 to d4 is "Rd4"; with the flag set e4 counts as a rival and the text becomes "Rad4".
TEST_F(MenTest, FastLoadCountsPinnedMen) {
    Place("Ra4 Re4 Ke1 re8");
    EXPECT_EQ(Judge("a4", "d4").first, "Rd4");
    board->Let_FastLoad(true);
    EXPECT_EQ(Judge("a4", "d4").first, "Rad4");
    // The flag is not set again for the second position, so this also relies on ClearBoard leaving
    // it on.
    board->ClearBoard();
    Place("Nb1 Ne2 Ke1 re8");
    EXPECT_EQ(Judge("b1", "c3").first, "Nbc3");
}

// The rook on e4 is pinned, so judging a4 to d4 has to try e4 to d4 and take it back.
TEST_F(BoundBoardTest, TrialMovesAreNeverShown) {
    Place("Ra4 Re4 Ke1 re8 Rb1 Rh1");
    int writes = 0;
    // Writes are counted rather than captions compared, because a trial that was drawn and then
    // undone would leave the captions right but the count higher.
    for (int32_t i = 1; i <= 64; ++i)
        writes += tbl.Board.Labels[i].CaptionWrites;
    EXPECT_EQ(Judge("a4", "d4").first, "Rd4");
    EXPECT_EQ(Judge("b1", "d1").first, "Rd1"); // h1 is blocked by the king
    int after = 0;
    for (int32_t i = 1; i <= 64; ++i)
        after += tbl.Board.Labels[i].CaptionWrites;
    EXPECT_EQ(after, writes);
    // The rook that was tried still shows on e4, and its trial square d4 shows nothing.
    EXPECT_EQ(Label("e4").Caption, "r");
    EXPECT_EQ(Label("d4").Caption, "");
}

} // namespace
} // namespace chess::testing
