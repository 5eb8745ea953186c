// The move records of a load: the lines take their records in turn from one block, each
// chunk that reads a record has one of its line's own, and records outlive the block's maker.
#include "chess/cmovedetail.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnline.h"
#include "pgn/cpgnload.h"
#include "pgn/loadrecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(LoadRecords, LinesTakeDisjointPartsAndTheRestHaveBlocksOfTheirOwn) {
    pgn::LoadRecords records;
    records.Make(5);
    std::shared_ptr<pgn::RecordBlock> first = records.Take(2);
    std::shared_ptr<pgn::RecordBlock> second = records.Take(3);
    // The block is used up: a line asking more has a block of its own.
    std::shared_ptr<pgn::RecordBlock> third = records.Take(2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(&first[2], &second[0]);
    EXPECT_TRUE(first.owner_before(third) || third.owner_before(first));
    EXPECT_FALSE(first.owner_before(second) || second.owner_before(first));
    // Released, the block stays with the records taken from it.
    records.Release();
    for (size_t i = 0; i < 3; ++i)
        second[i].Let_PGNMove("e" + std::to_string(i + 3));
    first[1].Let_PGNMove("d4");
    EXPECT_EQ(second[2].PGNMove(), "e5");
    EXPECT_EQ(first[1].PGNMove(), "d4");
    // What the records hold of their own goes with the last holder (the sanitizer build sees
    // anything left).
    const std::string comment(200, 'c');
    std::vector<int32_t> board(65, 32);
    board[5] = 'K';
    second[0].Let_Comment(comment);
    second[0].Let_Opinion("!!?!");
    second[1].Let_BeforeBoard(board);
    second[1].Let_AfterBoard(board);
    second[2].Let_VaryLineKey(std::string(40, 'k'));
    first.reset();
    EXPECT_EQ(second[0].Comment(), comment);
    EXPECT_EQ(second[1].Get_AfterBoard(), board);
    // Nothing made: each line has its own block.
    std::shared_ptr<pgn::RecordBlock> own = records.Take(1);
    ASSERT_TRUE(own);
    own[0].Let_PGNMove("c4");
    EXPECT_EQ(own[0].PGNMove(), "c4");
}

struct RecordCase {
    const char* name;
    std::string buffer;
    int32_t index;
    // The chunks given a record, by their numbers.
    std::vector<int32_t> recorded;
};

class LineRecords : public ::testing::TestWithParam<RecordCase> {};

// Pass 1 counts the records pass 2 gives, one after another: a count short of them would
// have the line write into the records the next line takes from the load's block.
TEST_P(LineRecords, PassTwoGivesTheRecordsPassOneCounted) {
    const RecordCase& p = GetParam();
    pgn::CPGNError error;
    pgn::cpgnload loader;
    loader.Let_Game(nullptr, &error);
    pgn::cpgnline line;
    line.Initialize(p.index, nullptr, &loader);
    line.Let_LineBuffer(p.buffer);
    ASSERT_EQ(line.DoPass1(), 0);
    ASSERT_EQ(line.RecordCount(), p.recorded.size());
    ASSERT_EQ(line.DoPass2(), 0);
    // The records follow one another in the line's part of the block, from its first.
    std::vector<int32_t> recorded;
    const chess::CMoveDetail* first = nullptr;
    for (int32_t i = 1; i <= line.Get_ChunkCount(); ++i) {
        const chess::CMoveDetail* record = line.Get_Chunk(i).detail;
        if (!record) continue;
        if (!first) first = record;
        EXPECT_EQ(record, first + recorded.size()) << "chunk " << i;
        recorded.push_back(i);
    }
    EXPECT_EQ(recorded, p.recorded);
    line.FreeObjects();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineRecords,
    ::testing::Values(
        RecordCase{"moves", "1. e4 e5 2. Nf3 *", 1, {2, 3, 5}},
        RecordCase{"null_moves", "1. e4 -- 2. d4 *", 1, {2, 3, 5}},
        // A line's reference to its parent stands before its moves and reads no record.
        RecordCase{"reference_to_parent", "$[pgnline:0001]$ 1... e5 2. Nf3", 2, {3, 5}},
        RecordCase{"variation_after_a_move", "1. e4 $[pgnline:0002]$ e5 *", 1, {2, 3, 4}},
        RecordCase{"variation_after_a_null_move", "1. -- $[pgnline:0002]$ e5 *", 1, {2, 3, 4}},
        RecordCase{"variation_before_any_move", "$[pgnline:0002]$ 1. e4 *", 1, {3}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

} // namespace
