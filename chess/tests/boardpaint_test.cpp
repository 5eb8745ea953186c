// A board that traces takes the slow road everywhere: every square by its own traced steps.
// An untraced board takes the shortcuts (squares bound at once, whole-board updates that
// leave unchanged squares alone and ask the chess font once per man). Both must end in the
// same men, squares, labels and error reports after any sequence of what a load does.
#include "board_fixture.h"

#include <random>

namespace chess::testing {
namespace {

// A board bound to its own game, line and display tables.
struct World {
    explicit World(bool traced) : tracer(::testing::TempDir()) {
        tracer.SetAbendNotify(&abends);
        if (traced) {
            tracer.Let_TraceName("boardpaint");
            tracer.Let_TraceFiles(2);
            tracer.Let_TraceSizeKB(64);
            tracer.TraceOn = true;
            tracer.TraceLevel = 1;
        }
        game->Tbl = &tbl;
        line.Game = game;
        board = std::make_unique<CBoard>(&tracer);
        board->Setup(&line);
        board->InitControls();
    }
    ~World() {
        board->FreeObjects();
        tracer.TraceOn = false;
    }

    int man_kind(const csquare& sq) {
        const ichessman* men[] = {board->Get_King(),   board->Get_Queen(),  board->Get_Rook(),
                                  board->Get_Bishop(), board->Get_Knight(), board->Get_Pawn()};
        for (int k = 0; k < 6; ++k)
            if (sq.Get_ManObject() == men[k]) return k;
        return sq.Get_ManObject() ? 9 : -1;
    }

    // Everything a caller or a window can see.
    std::string State() {
        std::ostringstream out;
        out << board->Get_BoardImage() << '|' << board->Get_Changed() << '\n';
        for (int32_t i = 1; i <= 64; ++i) {
            csquare& sq = *board->Get_IXSquare(i);
            const auto* label = sq.Get_SquareControl();
            out << i << ':' << sq.Get_AscMan() << '[' << sq.Get_Man() << ']' << sq.Get_SquareIndex()
                << ' ' << sq.Get_HighlightSquare() << ' ' << man_kind(sq) << ' '
                << (label ? static_cast<const RecordingLabel*>(label) - &tbl.Board.Labels[0] : -1)
                << '\n';
        }
        for (const RecordingLabel& l : tbl.Board.Labels)
            out << l.Index << '[' << l.Caption << ']' << l.BackColor << ' ' << l.CaptionWrites
                << ' ' << l.BackColorWrites << '\n';
        for (const std::string& a : abends.Calls)
            out << a << '\n';
        return out.str();
    }

    AbendLog abends;
    common::cdebug tracer;
    RecordingTbl tbl;
    std::shared_ptr<ScriptedGame> game = std::make_shared<ScriptedGame>();
    ScriptedLine line;
    std::unique_ptr<CBoard> board;
};

// The kings the board knows are the ones a count of its men finds.
void expect_kings_hold(CBoard& board, const std::string& where) {
    const BoardArray men = board.Get_BoardArray();
    for (int32_t color : {1, 2}) {
        const int32_t king = color == 1 ? 'K' : 'k';
        int32_t first = 0, count = 0;
        for (int32_t i = 1; i <= 64; ++i)
            if (men[i] == king && count++ == 0) first = i;
        bool single = false;
        EXPECT_EQ(board.KingSquare(color, single), first) << where << " colour " << color;
        EXPECT_EQ(single, count == 1) << where << " colour " << color;
    }
}

// What the two boards are given, drawn at random: mostly men, now and then a code no man has.
class Script {
public:
    explicit Script(uint32_t seed) : rng_(seed) {}
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int32_t square() { return 1 + pick(64); }
    // A board array may hold any code; a man set by its code has one of a character.
    int32_t code(bool anyCode = true) {
        static const int32_t odd[] = {0, 200, 'x', 'k' + 256, -5};
        static const std::string men = "KQRBNPkqrbnpKk      ";
        return pick(20) == 0 ? odd[pick(anyCode ? 5 : 3)]
                             : static_cast<unsigned char>(men[pick(20)]);
    }
    // The board's men with a few changed: what a move or a variation's start sets.
    BoardArray near(const BoardArray& men) {
        BoardArray a = men;
        for (int n = pick(5); n > 0; --n)
            a[square()] = code();
        return a;
    }
    std::string image() {
        std::string s;
        for (int i = 0; i < 64; ++i)
            s += static_cast<char>(pick(3) == 0 ? "KQRBNPkqrbnp"[pick(12)] : ' ');
        return s;
    }
    std::string name() { return pick(8) == 0 ? std::string() : BStatic::SquareNames[square()]; }

private:
    std::mt19937 rng_;
};

// One step of the script on one board; both boards are given the same script.
void step(World& w, Script& s, int op) {
    CBoard& b = *w.board;
    switch (op) {
    case 0:
        b.Let_BoardArray(s.near(b.Get_BoardArray()));
        break;
    case 1:
        b.Let_BoardImage(s.image());
        break;
    case 2:
        b.ClearBoard();
        break;
    case 3:
        b.InitControls();
        break;
    case 4: // a board a game takes back for its next line
        b.Recycle(&w.line);
        b.InitControls();
        break;
    case 5:
        w.game->PGNLoading = s.pick(2) == 0;
        w.line.IsCurrent = s.pick(3) != 0;
        break;
    case 6: {
        const std::string from = s.name(), to = s.name();
        b.HighlightMoveSquares(from, to);
        break;
    }
    case 7:
        b.ResetHighlight();
        break;
    case 8: {
        const int32_t a = s.square(), ac = s.code(false), c = s.square(), cc = s.code(false);
        b.Let_IXCodes(a, ac, c, cc);
        break;
    }
    case 9:
        b.SetStartingPosition();
        break;
    case 10: {
        CBoard::TrialPosition trial(b);
        b.Let_BoardArray(s.near(b.Get_BoardArray()));
        break;
    }
    case 11:
        b.Get_IXSquare(s.square())->Get_EligibleSquares();
        break;
    case 12: { // a short array sets what it has, then is reported
        BoardArray a = s.near(b.Get_BoardArray());
        a.resize(1 + s.pick(64));
        b.Let_BoardArray(a);
        break;
    }
    case 13: // a square bound to another square's label
        b.Get_IXSquare(s.square())->Let_SquareControl(&w.tbl.Board.Labels[s.square()]);
        break;
    case 14:
        b.Let_IXCode(s.square(), s.code(false));
        break;
    }
}

TEST(BoardShortcuts, UntracedBoardEndsAsTheTracedOne) {
    kernel::ScriptedPrompts prompts;
    kernel::SetPrompts(&prompts);
    // Steps that bind, paint and set whole boards come most often, as in a load.
    const int weights[] = {6, 2, 2, 2, 3, 3, 3, 1, 3, 1, 1, 2, 1, 1, 2};
    std::vector<int> ops;
    for (int op = 0; op < 15; ++op)
        ops.insert(ops.end(), weights[op], op);
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        World slow(true), fast(false);
        Script a(seed), b(seed), draw(seed + 1000);
        ASSERT_EQ(slow.State(), fast.State());
        for (int n = 0; n < 120; ++n) {
            const int op = ops[draw.pick(static_cast<int>(ops.size()))];
            step(slow, a, op);
            step(fast, b, op);
            const std::string where = "seed " + std::to_string(seed) + " step " +
                                      std::to_string(n) + " op " + std::to_string(op);
            ASSERT_EQ(slow.State(), fast.State()) << where;
            expect_kings_hold(*fast.board, where);
        }
    }
    kernel::SetPrompts(nullptr);
}

// What the labels show and what the board holds, without counting the writes.
std::string shown(World& w) {
    std::ostringstream out;
    out << w.board->Get_BoardImage() << '\n';
    for (int32_t i = 1; i <= 64; ++i)
        out << w.board->Get_IXSquare(i)->Get_HighlightSquare();
    for (const RecordingLabel& l : w.tbl.Board.Labels)
        out << ' ' << l.Index << '[' << l.Caption << ']' << l.BackColor;
    for (const std::string& a : w.abends.Calls)
        out << '\n' << a;
    return out.str();
}

// A shown board whose labels are held through some steps, then released before one more
// step (or none), and whose owed labels are painted then, shows what a board that painted
// at every step shows, with fewer writes; the held steps paint no label.
TEST(BoardShortcuts, HeldLabelsEndAsLabelsPaintedAtEveryStep) {
    kernel::ScriptedPrompts prompts;
    kernel::SetPrompts(&prompts);
    // The steps a shown board takes: whole boards, single men, highlights.
    const int held[] = {0, 0, 1, 2, 6, 6, 8, 9, 12, 14};
    const int after[] = {-1, -1, 0, 1, 2, 6, 8, 14};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        World painted(false), kept(false);
        Script a(seed), b(seed), draw(seed + 2000);
        const int steps = draw.pick(5);
        kept.board->HoldLabels();
        std::vector<int32_t> writes;
        for (const RecordingLabel& l : kept.tbl.Board.Labels)
            writes.push_back(l.CaptionWrites + l.BackColorWrites);
        for (int n = 0; n <= steps; ++n) {
            const int op = held[draw.pick(10)];
            step(painted, a, op);
            step(kept, b, op);
        }
        for (size_t i = 0; i < writes.size(); ++i)
            EXPECT_EQ(kept.tbl.Board.Labels[i].CaptionWrites +
                          kept.tbl.Board.Labels[i].BackColorWrites,
                      writes[i])
                << "seed " << seed << " label " << i;
        kept.board->ReleaseLabels();
        if (const int op = after[draw.pick(8)]; op >= 0) {
            step(painted, a, op);
            step(kept, b, op);
        }
        kept.board->PaintOwedLabels();
        EXPECT_EQ(shown(kept), shown(painted)) << "seed " << seed;
    }
    kernel::SetPrompts(nullptr);
}

// A board whose squares are not made, bound to a table where one label tells another square's
// index, makes its squares at that label and binds the rest as a traced board binds them all.
TEST(BoardShortcuts, ALabelAtAnotherIndexMakesTheSquaresWhereItStands) {
    for (int32_t square : {1, 2, 37, 64}) {
        World slow(true), fast(false);
        for (World* w : {&slow, &fast}) {
            w->game->PGNLoading = true;
            w->board->Recycle(&w->line);
            w->board->Let_BoardImage(std::string(8, 'R') + std::string(56, ' '));
            w->tbl.Board.Labels[size_t(square)].Index = square == 64 ? 1 : square + 1;
        }
        ASSERT_FALSE(fast.board->SquaresMade()) << square;
        slow.board->InitControls();
        fast.board->InitControls();
        EXPECT_TRUE(fast.board->SquaresMade()) << square;
        EXPECT_EQ(slow.State(), fast.State()) << square;
    }
}

// Boards sharing a table that keeps a label stamp leave out the labels they know untouched
// since they last set them, and end as boards on a table that keeps none: the same men,
// squares and labels, with fewer writes of the labels' colours.
TEST(BoardShortcuts, LabelsKnownUntouchedEndAsLabelsSetAgain) {
    kernel::ScriptedPrompts prompts;
    kernel::SetPrompts(&prompts);
    // Binding and putting out lights come most often, as in a load; op 15 lights squares
    // through a second board of the same table, op 16 binds that board again.
    const int weights[] = {2, 1, 1, 4, 6, 3, 4, 1, 2, 1, 1, 1, 1, 1, 1, 3, 3};
    std::vector<int> ops;
    for (int op = 0; op < 17; ++op)
        ops.insert(ops.end(), weights[op], op);
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        // The worlds run one after the other: each board knows only the last table it saw.
        std::vector<std::string> states[2];
        int writes[2] = {0, 0};
        for (int stamped = 0; stamped < 2; ++stamped) {
            World w(false);
            if (stamped) w.tbl.Board.KeepStamp();
            ScriptedLine otherLine;
            otherLine.Game = w.game;
            CBoard other(&w.tracer);
            other.Setup(&otherLine);
            other.InitControls();
            Script script(seed), draw(seed + 3000);
            for (int n = 0; n < 150; ++n) {
                const int op = ops[draw.pick(static_cast<int>(ops.size()))];
                if (op == 15) {
                    otherLine.IsCurrent = script.pick(2) == 0;
                    const std::string from = script.name(), to = script.name();
                    other.HighlightMoveSquares(from, to);
                } else if (op == 16) {
                    other.Recycle(&otherLine);
                    other.InitControls();
                } else {
                    step(w, script, op);
                }
                states[stamped].push_back(shown(w));
            }
            for (const RecordingLabel& l : w.tbl.Board.Labels)
                writes[stamped] += l.BackColorWrites;
            other.FreeObjects();
        }
        ASSERT_EQ(states[0].size(), states[1].size());
        for (size_t n = 0; n < states[0].size(); ++n)
            ASSERT_EQ(states[1][n], states[0][n]) << "seed " << seed << " step " << n;
        EXPECT_LT(writes[1], writes[0]) << "seed " << seed;
    }
    kernel::SetPrompts(nullptr);
}

// A board outliving its game shows nothing more and reports what needs the game's tables.
TEST_F(BoundBoardTest, ABoardWhoseGameIsGoneShowsNothing) {
    board->Let_ANMan("e4", "P");
    ASSERT_EQ(Label("e4").Caption, "p");
    game.reset();
    line.Game.reset();
    board->Let_ANMan("e4", "Q");
    board->Let_BoardArray(board->Get_BoardArray());
    EXPECT_EQ(board->Get_ANMan("e4"), "Q");
    EXPECT_EQ(Label("e4").Caption, "p");
    board->Let_Locked(true);
    board->ChessFontChanged();
    EXPECT_FALSE(tbl.Board.LineLocked);
    EXPECT_EQ(abends.Calls,
              (std::vector<std::string>{"CBoard.Let_Locked 91", "CBoard.ChessFontChanged 91"}));
}

} // namespace
} // namespace chess::testing
