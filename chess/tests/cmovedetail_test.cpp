#include "chess/cmovedetail.h"

#include "move_fixture.h"

#include <array>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace chess::movetest {
namespace {

const std::string kStartImage = "RNBQKBNRPPPPPPPP" + std::string(32, ' ') + "pppppppprnbqkbnr";

struct LineGame : igame {
    std::shared_ptr<igameline> Line;
    bool Get_PGNLoading() override { return false; }
    bool Get_AlwaysOnTop() override { return false; }
    ichesscontrol* Get_AXControl() override { return nullptr; }
    std::shared_ptr<igameline> GamelineKeyToObject(const std::string& key) override {
        return key == "0001" ? Line : nullptr;
    }
};

class MoveDetail : public MoveTest {
protected:
    MoveDetail() { lineGame->Line = std::make_shared<PlayLine>(); }
    BoardArray start() { return BStatic::ImageToBoardArray(kStartImage); }
    // A record with every field set to something of its own.
    void Fill(CMoveDetail& r) {
        r.Let_Game(lineGame);
        r.Let_MoveColor(2);
        r.Let_PGNMove("Nf6+");
        r.Let_MoveSquare(mdbaBefore, "g8");
        r.Let_MoveSquare(mdbaAfter, "f6");
        r.Let_BeforeBoard(start());
        r.Let_AfterBoard(start());
        r.Let_CastlingFlags(mdbaBefore, "KQkq");
        r.Let_CastlingFlags(mdbaAfter, "Qk");
        r.Let_EPSquare(mdbaBefore, "e3");
        r.Let_KingStatus(ksCheck);
        r.Let_PromoteTo("q");
        r.Let_Comment("good\\nlmove");
        r.Let_Opinion("!?");
        r.Let_ChunkIndex(17);
        r.Let_VaryLineKey("0001");
    }
    std::shared_ptr<LineGame> lineGame = std::make_shared<LineGame>();
};

TEST_F(MoveDetail, NewRecordReadsEmpty) {
    CMoveDetail r;
    EXPECT_EQ(r.Get_PGNMove(), "");
    EXPECT_EQ(r.Get_Comment(), "");
    EXPECT_EQ(r.Get_Opinion(), "");
    EXPECT_EQ(r.Get_PromoteTo(), "");
    EXPECT_EQ(r.Get_VaryLineKey(), "");
    EXPECT_EQ(r.Get_MoveColor(), 0);
    EXPECT_EQ(r.Get_KingStatus(), ksSafe);
    EXPECT_EQ(r.Get_ChunkIndex(), 0);
    for (int32_t i : {mdbaBefore, mdbaAfter}) {
        EXPECT_EQ(r.Get_CastlingFlags(i), "");
        EXPECT_EQ(r.Get_EPSquare(i), "");
        EXPECT_EQ(r.Get_MoveSquare(i), "");
    }
    EXPECT_EQ(r.Get_Game(), nullptr);
    EXPECT_EQ(r.Get_VaryLine(), nullptr);
    EXPECT_TRUE(abends.Calls.empty());
    // No board yet: the image is an error and reads empty.
    EXPECT_EQ(r.Get_BoardImage(mdbaBefore), "");
    EXPECT_EQ(abends.Calls, std::vector<std::string>{"CMoveDetail.Get_BoardImage 9"});
    EXPECT_EQ(r.Get_Module(), "CMoveDetail");
}

TEST_F(MoveDetail, PairedTextsAndTheirIndexes) {
    CMoveDetail r;
    r.Let_EPSquare(mdbaAfter, "");
    r.Let_EPSquare(mdbaBefore, "e3");
    r.Let_CastlingFlags(mdbaBefore, "");
    EXPECT_EQ(r.Get_EPSquare(mdbaAfter), "-");
    EXPECT_EQ(r.Get_EPSquare(mdbaBefore), "e3");
    EXPECT_EQ(r.Get_CastlingFlags(mdbaBefore), "");
    EXPECT_TRUE(abends.Calls.empty());

    EXPECT_EQ(r.Get_BoardImage(2), "");
    EXPECT_TRUE(abends.Calls.empty());
    EXPECT_EQ(r.Get_CastlingFlags(2), "");
    r.Let_MoveSquare(-1, "e4");
    EXPECT_EQ(r.Get_MoveSquare(mdbaBefore), "");
    EXPECT_EQ(r.Get_MoveSquare(mdbaAfter), "");
    EXPECT_EQ(abends.Calls, (std::vector<std::string>{"CMoveDetail.Get_CastlingFlags 9",
                                                      "CMoveDetail.Let_MoveSquare 9"}));
}

TEST_F(MoveDetail, BoardsAreCopiedInAndOut) {
    CMoveDetail r;
    BoardArray b = start();
    r.Let_BeforeBoard(b);
    b[5] = ' ';
    BoardArray got = r.Get_BeforeBoard();
    got[1] = ' ';
    EXPECT_EQ(r.Get_BeforeImage(), kStartImage);
    EXPECT_EQ(r.Get_BoardImage(mdbaBefore), kStartImage);
    r.Let_AfterBoard(b);
    EXPECT_EQ(r.Get_AfterImage()[4], ' ');
}

// Boards of any length, a record's own board given back to it, and boards shared by copies
// and by records given the same position read back as given.
TEST_F(MoveDetail, BoardsOfAnyLengthAndSharedBoards) {
    const BoardArray board = start();
    BoardArray longer = start();
    longer.resize(100, 7);
    for (const BoardArray& b : {board, longer, BoardArray{}, BoardArray{5}}) {
        CMoveDetail r, other;
        r.Let_BeforeBoard(b);
        r.Let_AfterBoard(b);
        other.Let_BeforeBoard(r.BeforeBoard()); // the same position, made lately
        r.Let_BeforeBoard(r.BeforeBoard());     // its own entries
        r.Let_AfterBoard(r.AfterBoard());
        auto copy = r.CopyObject();
        r.Let_AfterBoard(board);
        EXPECT_EQ(r.Get_BeforeBoard(), b);
        EXPECT_EQ(r.Get_AfterBoard(), board);
        EXPECT_EQ(other.Get_BeforeBoard(), b);
        EXPECT_EQ(copy->Get_AfterBoard(), b);
        EXPECT_EQ(copy->Get_BeforeBoard(), b);
    }
}

// Records keep the boards a thread made after it ends; the records a thread's own objects hold
// let go of their boards as it ends (the sanitizer build sees a leak or a use after free).
TEST_F(MoveDetail, BoardsOutliveTheThreadThatMadeThem) {
    CMoveDetail kept;
    const BoardArray board = start();
    std::thread([&] {
        thread_local CMoveDetail late;
        late.Let_BeforeBoard(board);
        for (int i = 0; i < 3; ++i) {
            CMoveDetail passing;
            BoardArray b = board;
            b[1] = 'a' + i;
            passing.Let_AfterBoard(b);
        }
        kept.Let_BeforeBoard(board);
        kept.Let_AfterBoard(late.BeforeBoard());
    }).join();
    EXPECT_EQ(kept.Get_BeforeBoard(), board);
    EXPECT_EQ(kept.Get_AfterBoard(), board);
}

// Positions kept as the moves that lead to them read as those moves played, whichever is read
// first, from copies and once the stores before them are gone; a chain of many thousands goes
// without a deep call (the sanitizer build sees any block lost or used after it went).
TEST_F(MoveDetail, PositionsKeptAsMovesReadAsPlayed) {
    // The knights go out and back: g1-f3, g8-f6, f3-g1, f6-g8, and again.
    const std::array<std::pair<int32_t, int32_t>, 4> moves{{{7, 22}, {63, 46}, {22, 7}, {46, 63}}};
    // 37 and 38: the last read walks back 32 and 33 moves to the one read before it.
    for (const size_t count : {size_t{9}, size_t{37}, size_t{38}, size_t{200000}}) {
        BoardStore first;
        first.assign(start());
        std::vector<BoardStore> stores(count);
        std::vector<BoardArray> played;
        BoardArray men = start();
        for (size_t k = 0; k < count; ++k) {
            const auto [from, to] = moves[k % moves.size()];
            stores[k].assign_moved(k ? stores[k - 1] : first, from, to);
            men[static_cast<size_t>(to)] = men[static_cast<size_t>(from)];
            men[static_cast<size_t>(from)] = ' ';
            if (count < 100) played.push_back(men);
        }
        const BoardStore last = stores.back();
        first = BoardStore();
        if (count < 100) {
            // The middle first, then the last, then every one from the start.
            EXPECT_EQ(stores[4].get(), played[4]);
            EXPECT_EQ(last.get(), played.back());
            for (size_t k = 0; k < count; ++k)
                EXPECT_EQ(stores[k].get(), played[k]) << k;
        }
        const BoardStore middle = stores[count / 2];
        stores.clear();
        // The knights stand as after the first move (or at the start) every four moves.
        BoardArray out = start();
        out[22] = out[7];
        out[7] = ' ';
        if (count >= 100) {
            EXPECT_EQ(middle.get(), (count / 2 + 1) % 4 == 0 ? start() : out);
            EXPECT_EQ(men, count % 4 == 0 ? start() : out);
        } else {
            EXPECT_EQ(middle.get(), played[count / 2]);
        }
        EXPECT_EQ(last.get(), men);
    }
}

// A store's size is told by the array it was given or, for a position kept as a move, by
// the array the chain starts from, whether or not its entries are made yet.
TEST_F(MoveDetail, StoresTellTheirSizeBeforeTheirEntriesAreMade) {
    for (const size_t size : {size_t{0}, size_t{40}, kBoardArraySize, kBoardArraySize + 3}) {
        BoardArray men = start();
        men.resize(size, ' ');
        BoardStore first;
        first.assign(men);
        EXPECT_EQ(first.size(), size);
        if (size < kBoardArraySize) continue;
        BoardStore out, back;
        out.assign_moved(first, 7, 22);
        back.assign_moved(out, 22, 7);
        EXPECT_EQ(back.size(), size);
        first = BoardStore();
        EXPECT_EQ(out.view().size(), size); // made, the chain's start let go of
        EXPECT_EQ(back.size(), size);
        EXPECT_EQ(back.get(), men);
    }
    EXPECT_EQ(BoardStore().size(), 0u);
}

// A store copied out reads as its view, whether its entries are at hand, one move away, far
// along a chain, or made already by an earlier read.
TEST_F(MoveDetail, StoresCopiedOutReadAsTheirViews) {
    BoardStore first;
    first.assign(start());
    std::vector<BoardStore> chain(6);
    for (size_t k = 0; k < chain.size(); ++k) {
        const int32_t from = k % 2 ? 22 : 7, to = k % 2 ? 7 : 22;
        chain[k].assign_moved(k ? chain[k - 1] : first, from, to);
    }
    const auto copied = [](const BoardStore& store) {
        BoardArray out(kBoardArraySize);
        store.copy_to(out.data());
        return out;
    };
    // Unmade: one move from the start's entries, then far along the chain.
    EXPECT_EQ(copied(chain[0]), chain[0].get());
    EXPECT_EQ(copied(chain[4]), chain[4].get());
    // Made by the reads above, and with the start let go of.
    first = BoardStore();
    for (const BoardStore& store : chain)
        EXPECT_EQ(copied(store), store.get());
    EXPECT_EQ(copied(chain[5]), start());
}

TEST_F(MoveDetail, CopiesCarryTheirFields) {
    CMoveDetail source;
    Fill(source);
    std::shared_ptr<CMoveDetail> copy = source.CopyObject();
    CMoveDetail all;
    all.CopyAllFrom(&source);
    for (CMoveDetail* r : {copy.get(), &all}) {
        EXPECT_EQ(r->Get_Game(), lineGame);
        EXPECT_EQ(r->Get_MoveColor(), 2);
        EXPECT_EQ(r->Get_PGNMove(), "Nf6+");
        EXPECT_EQ(r->Get_MoveSquare(mdbaBefore), "g8");
        EXPECT_EQ(r->Get_MoveSquare(mdbaAfter), "f6");
        EXPECT_EQ(r->Get_BeforeImage(), kStartImage);
        EXPECT_EQ(r->Get_CastlingFlags(mdbaAfter), "Qk");
        EXPECT_EQ(r->Get_EPSquare(mdbaBefore), "e3");
        EXPECT_EQ(r->Get_KingStatus(), ksCheck);
        EXPECT_EQ(r->Get_PromoteTo(), "q");
        EXPECT_EQ(r->Get_Comment(), "good\\nlmove");
        EXPECT_EQ(r->Get_Opinion(), "!?");
        EXPECT_EQ(r->Get_ChunkIndex(), 17);
        EXPECT_EQ(r->Get_VaryLine(), lineGame->Line);
    }
    // The after en passant slot was never written: the copy's setter makes it "-".
    EXPECT_EQ(copy->Get_EPSquare(mdbaAfter), "-");
    EXPECT_EQ(all.Get_EPSquare(mdbaAfter), "");
    // Independent boards.
    BoardArray b = start();
    b[1] = ' ';
    copy->Let_BeforeBoard(b);
    EXPECT_EQ(source.Get_BeforeImage(), kStartImage);
}

TEST_F(MoveDetail, CopiesOfANewRecord) {
    CMoveDetail fresh;
    std::shared_ptr<CMoveDetail> copy = fresh.CopyObject();
    EXPECT_EQ(copy->Get_EPSquare(mdbaBefore), "-");
    EXPECT_EQ(copy->Get_EPSquare(mdbaAfter), "-");
    CMoveDetail all;
    all.CopyAllFrom(&fresh);
    EXPECT_EQ(all.Get_EPSquare(mdbaBefore), "");
    all.CopyAllFrom(nullptr);
    all.CopyFrom(nullptr);
    EXPECT_TRUE(abends.Calls.empty());
}

// A record whose text is owed reads it, written from what it owes, through every reader and
// every copy; a text set afterwards replaces it for good.
TEST_F(MoveDetail, AnOwedTextReadsAsWrittenEverywhere) {
    struct Owed {
        int32_t from, to;
        char kind;
        bool takes;
        int32_t status;
        const char* text;
    };
    const Owed cases[] = {
        {13, 29, 'P', false, ksSafe, "e4"},   {29, 36, 'P', true, ksSafe, "exd5"},
        {7, 22, 'N', false, ksCheck, "Nf3+"}, {27, 54, 'B', true, ksMate, "Bxf7++"},
        {5, 6, 'K', false, ksDraw, "Kf1"},    {53, 45, 'P', false, ksSafe, "e6"},
    };
    for (const Owed& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fresh = [&] {
            auto r = std::make_shared<CMoveDetail>();
            Fill(*r);
            r->FoundPGNMove() = "stale";
            r->FoundOwedText() = OwedMoveText(c.from, c.to, c.kind, c.takes, c.status);
            return r;
        };
        EXPECT_EQ(fresh()->PGNMove(), c.text);
        EXPECT_EQ(fresh()->Get_PGNMove(), c.text);
        EXPECT_EQ(fresh()->CopyObject()->PGNMove(), c.text);
        CMoveDetail all, part;
        all.CopyAllFrom(fresh().get());
        part.CopyFrom(fresh().get());
        EXPECT_EQ(all.PGNMove(), c.text);
        EXPECT_EQ(part.PGNMove(), c.text);
        const auto set = fresh();
        set->Let_PGNMove("Qh5");
        EXPECT_EQ(set->PGNMove(), "Qh5");
        EXPECT_EQ(set->CopyObject()->PGNMove(), "Qh5");
        // Written once, the text stays as it was read.
        const auto read = fresh();
        EXPECT_EQ(read->PGNMove(), c.text);
        EXPECT_EQ(read->PGNMove(), c.text);
    }
}

TEST_F(MoveDetail, PartialCopyKeepsGameRightsAndStatus) {
    CMoveDetail source;
    Fill(source);
    CMoveDetail r;
    r.Let_CastlingFlags(mdbaBefore, "K");
    r.Let_EPSquare(mdbaAfter, "d6");
    r.Let_ChunkIndex(3);
    r.CopyFrom(&source);
    EXPECT_EQ(r.Get_PGNMove(), "Nf6+");
    EXPECT_EQ(r.Get_MoveSquare(mdbaBefore), "g8");
    EXPECT_EQ(r.Get_MoveSquare(mdbaAfter), "f6");
    EXPECT_EQ(r.Get_AfterImage(), kStartImage);
    EXPECT_EQ(r.Get_MoveColor(), 2);
    EXPECT_EQ(r.Get_Opinion(), "!?");
    EXPECT_EQ(r.Get_VaryLineKey(), "0001");
    EXPECT_EQ(r.Get_Game(), nullptr);
    EXPECT_EQ(r.Get_CastlingFlags(mdbaBefore), "K");
    EXPECT_EQ(r.Get_EPSquare(mdbaAfter), "d6");
    EXPECT_EQ(r.Get_KingStatus(), ksSafe);
    EXPECT_EQ(r.Get_PromoteTo(), "");
    EXPECT_EQ(r.Get_ChunkIndex(), 3);
}

TEST_F(MoveDetail, FreeObjectsDropsTheGameOnly) {
    CMoveDetail r;
    Fill(r);
    EXPECT_EQ(r.Get_VaryLine(), lineGame->Line);
    r.FreeObjects();
    EXPECT_EQ(r.Get_VaryLine(), nullptr);
    EXPECT_EQ(r.CopyObject()->Get_Game(), nullptr);
    EXPECT_EQ(r.Get_VaryLineKey(), "0001");
    // A key that names no line.
    r.Let_Game(lineGame);
    r.Let_VaryLineKey("0002");
    EXPECT_EQ(r.Get_VaryLine(), nullptr);
    // The record does not keep its game alive.
    r.Let_VaryLineKey("0001");
    lineGame.reset();
    EXPECT_EQ(r.Get_Game(), nullptr);
}

// Every field of a record, as its getters read it.
std::string Fields(CMoveDetail& r) {
    std::string s;
    for (int32_t ba : {mdbaBefore, mdbaAfter})
        s += r.Get_MoveSquare(ba) + "|" + r.Get_CastlingFlags(ba) + "|" + r.Get_EPSquare(ba) + "|";
    s += r.Get_PGNMove() + "|" + r.Get_BeforeImage() + "|" + r.Get_AfterImage() + "|" +
         r.Get_PromoteTo() + "|" + r.Get_Comment() + "|" + r.Get_Opinion() + "|" + r.Get_Glyphs() +
         "|" + r.Get_VaryLineKey() + "|" + std::to_string(r.Get_MoveColor()) + "|" +
         std::to_string(r.Get_KingStatus()) + "|" + std::to_string(r.Get_ChunkIndex()) + "|" +
         std::to_string(r.Get_Game() != nullptr);
    return s;
}

// A variation's reference record started in one step, with what it leaves copied where the
// load stops early, reads as the record copied and started field by field.
TEST_F(MoveDetail, AReferenceStartedAtOnceReadsAsOneCopiedAndStarted) {
    struct Case {
        const char* name;
        bool threat;
        bool moveGiven; // the reference's move, chunk and key written before it stops
    };
    const Case cases[] = {
        {"stops before its move", false, false},
        {"threat stops before its move", true, false},
        {"stops after its move", false, true},
        {"threat stops after its move", true, true},
    };
    for (const Case& c : cases) {
        CMoveDetail source;
        Fill(source);
        BoardArray after = start();
        after[47] = after[63];
        after[63] = ' ';
        source.Let_AfterBoard(after);
        CMoveDetail fieldwise, atOnce;
        for (CMoveDetail* r : {&fieldwise, &atOnce}) {
            r->Let_PGNMove("e4");
            r->Let_MoveSquare(mdbaBefore, "e2");
            r->Let_Comment("own");
            r->Let_Glyphs("$1");
            r->Let_ChunkIndex(4);
            r->Let_VaryLineKey("(3)");
        }
        fieldwise.CopyAllButNotesFrom(source);
        fieldwise.TakeReferenceStart(c.threat, "line");
        atOnce.TakeReferenceFrom(source, c.threat, "line");
        if (c.moveGiven) {
            for (CMoveDetail* r : {&fieldwise, &atOnce})
                r->TakeReferenceMove(lineGame, 9, "d4", "-", "(2)");
        }
        atOnce.TakeReplacedMove(source, !c.moveGiven);
        EXPECT_EQ(Fields(atOnce), Fields(fieldwise)) << c.name;
    }
}

// Records share their link to a game: one given another game links to that one, and copies
// keep the link they were made with, whichever game goes first.
TEST_F(MoveDetail, RecordsFollowTheGameTheyWereGivenLast) {
    auto other = std::make_shared<LineGame>();
    CMoveDetail r;
    r.Let_Game(lineGame);
    CMoveDetail copy;
    copy.CopyAllFrom(&r);
    r.Let_Game(other);
    EXPECT_EQ(r.Get_Game(), other);
    EXPECT_EQ(copy.Get_Game(), lineGame);
    lineGame.reset();
    EXPECT_EQ(r.Get_Game(), other);
    EXPECT_EQ(copy.Get_Game(), nullptr);
    EXPECT_EQ(copy.CopyObject()->Get_Game(), nullptr);
    r.Let_Game(other);
    other.reset();
    EXPECT_EQ(r.Get_Game(), nullptr);
    EXPECT_FALSE(r.Traced());
}

} // namespace
} // namespace chess::movetest
