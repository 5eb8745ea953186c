/*
 * Tests reading and changing segment data, and how it is stored in blocks. The main test applies a
 * list of edits to a record through run and to a plain string through apply, then compares the two
 * after each step, for two block sizes, with and without compression. The others fix single
 * results: range errors, segment 0 being handled as a whole, the signs and positions in the block
 * index, and when the block size may change. A negative BlockSize means that the segment is
 * compressed.
 */
#include "msr_fixture.h"
#include "test_data.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using SegmentData = MsrTest;

namespace {

// One change applied both to a record and to a string model of its segment 1.
struct Op {
    enum Kind { Write, Insert, Delete, Replace, Resize } kind;
    int32_t offset;
    // Bytes to write, insert, delete or put in place of the old ones; for Resize the new length.
    int32_t count;
};

// States the rules the library has to follow: writing or inserting past the end fills the gap with
// zeros, deleting past the end does nothing, and a deletion that reaches too far is cut at the
// end.
void apply(std::string& model, const Op& op, const std::string& bytes) {
    size_t at = size_t(op.offset);
    switch (op.kind) {
    case Op::Write:
        if (model.size() < at + bytes.size()) model.resize(at + bytes.size(), '\0');
        model.replace(at, bytes.size(), bytes);
        break;
    case Op::Insert:
        if (model.size() < at) model.resize(at, '\0');
        model.insert(at, bytes);
        break;
    case Op::Delete:
        if (at < model.size()) model.erase(at, size_t(op.count));
        break;
    case Op::Replace:
        model = bytes;
        break;
    case Op::Resize:
        model.resize(size_t(op.count), '\0');
        break;
    }
}

// compress reaches the library through Replace alone; the other edits have to keep the storage
// they find.
int run(int32_t h, const Op& op, const std::string& bytes, int32_t compress) {
    switch (op.kind) {
    case Op::Write:
        return msr_WriteData(h, 0, 1, bytes.data(), 0, int32_t(bytes.size()), op.offset);
    case Op::Insert:
        return msr_InsertData(h, 0, bytes.data(), 0, int32_t(bytes.size()), 1, op.offset);
    case Op::Delete:
        return msr_DeleteData(h, 0, 1, op.offset, op.count);
    case Op::Replace:
        return msr_ReplaceData(h, 0, bytes.data(), int32_t(bytes.size()), 1, compress);
    case Op::Resize:
        return msr_SetDataSize(h, 0, 1, op.count);
    }
    return -1;
}

} // namespace

TEST_F(SegmentData, EditsAcrossBlockBordersMatchAModel) {
    // Replace goes first and so sets the storage kind for the rest. Many offsets straddle the
    // borders of 1000-byte blocks: Write 990, 20 covers 990 to 1009, and Delete 995, 10 covers 995
    // to 1004. Later steps empty the segment and fill it again.
    const Op ops[] = {
        {Op::Replace, 0, 2500},   {Op::Write, 990, 20},    {Op::Write, 2490, 30},
        {Op::Insert, 999, 3},     {Op::Insert, 0, 1000},   {Op::Insert, 4000, 50},
        {Op::Insert, 6000, 10},   {Op::Delete, 995, 10},   {Op::Delete, 0, 1},
        {Op::Delete, 3000, 5000}, {Op::Resize, 0, 4500},   {Op::Resize, 0, 1999},
        {Op::Write, 3000, 5},     {Op::Delete, 1999, 1},   {Op::Resize, 0, 0},
        {Op::Write, 10, 1200},    {Op::Delete, 0, 100000}, {Op::Insert, 0, 3001},
    };
    for (int16_t block : {int16_t(1000), int16_t(32000)}) {
        for (int32_t compress : {0, -1}) {
            SCOPED_TRACE(testing::Message() << "block " << block << " compress " << compress);
            int32_t h = create();
            ASSERT_EQ(msr_SetSegParms(h, 0, 1, 40, block), 0);
            std::string model;
            std::string text = pgn_text(8000, uint32_t(block));
            int step = 0;
            for (const Op& op : ops) {
                SCOPED_TRACE(step++);
                size_t n = op.kind == Op::Delete || op.kind == Op::Resize ? 0 : size_t(op.count);
                // Each step takes a different slice, so misplaced bytes show; the start stays
                // below 4000 and the longest count is 3001, within the 8000 characters of text.
                std::string bytes = text.substr(size_t(step * 97) % 4000, n);
                ASSERT_EQ(run(h, op, bytes, compress), 0);
                apply(model, op, bytes);
                SegInfo info = seg_info(h, 1);
                ASSERT_EQ(info.DataLength, int32_t(model.size()));
                EXPECT_EQ(info.BlockSize, compress ? -block : block) << "storage kept";
                EXPECT_EQ(info.RecordSize, 40);
                ASSERT_EQ(read_all(h), model);
                // Ranges across block borders.
                for (int32_t at : {0, int32_t(block) - 5, 2 * int32_t(block) - 1}) {
                    int32_t count = std::min<int32_t>(20, int32_t(model.size()) - at);
                    if (at < 0 || count <= 0) continue;
                    std::string part(size_t(count), '\0');
                    ASSERT_EQ(msr_ReadData(h, 0, 1, at, count, part.data(), 0), 0);
                    EXPECT_EQ(part, model.substr(size_t(at), size_t(count)));
                }
                if (!compress && !model.empty()) {
                    // The index has 4 bytes for each block and 4 for the end. With blocks of 1000
                    // the first step stores 2500 + 4 * 3 + 4 = 2516 bytes. An empty segment has no
                    // index and is left out.
                    int32_t blocks = (int32_t(model.size()) + block - 1) / block;
                    EXPECT_EQ(info.StoredSize, int32_t(model.size()) + 4 * blocks + 4);
                }
            }
        }
    }
}

TEST_F(SegmentData, SmallCasesOfTheOperations) {
    int32_t h = create();
    ASSERT_EQ(msr_ReplaceData(h, 0, "abcdef", 6, 1, 0), 0);
    ASSERT_EQ(msr_InsertData(h, 0, "XY", 0, 2, 1, 2), 0);
    EXPECT_EQ(read_all(h), "abXYcdef");
    ASSERT_EQ(msr_DeleteData(h, 0, 1, 1, 10), 0);
    EXPECT_EQ(read_all(h), "a");

    ASSERT_EQ(msr_ReplaceData(h, 0, "abcd", 4, 1, 0), 0);
    ASSERT_EQ(msr_WriteData(h, 0, 1, "xyz", 0, 3, 10), 0);
    EXPECT_EQ(read_all(h), std::string("abcd\0\0\0\0\0\0xyz", 13));

    ASSERT_EQ(msr_ReplaceData(h, 0, "abcdef", 6, 1, 0), 0);
    char buf[8];
    // 2 + 5 = 7 exceeds the 6 bytes there; a range that does not fit is refused, not shortened.
    EXPECT_EQ(msr_ReadData(h, 0, 1, 2, 5, buf, 0), MSR_E_RANGE);
    EXPECT_EQ(msr_ReadData(h, 0, 1, -1, 2, buf, 0), MSR_E_RANGE);
    EXPECT_EQ(msr_ReadData(h, 0, 1, 2, 0, buf, 0), 0);
    EXPECT_EQ(msr_SetDataSize(h, 0, 1, -1), MSR_E_NEGATIVE_SIZE);
    EXPECT_EQ(read_all(h), "abcdef");
    // Changes that change nothing.
    EXPECT_EQ(msr_InsertData(h, 0, "x", -1, 1, 1, 0), 0);
    EXPECT_EQ(msr_DeleteData(h, 0, 1, 6, 1), 0);
    EXPECT_EQ(msr_DeleteData(h, 0, 1, 0, 0), 0);
    EXPECT_EQ(msr_WriteData(h, 0, 1, "x", 0, 1, -1), 0);
    EXPECT_EQ(read_all(h), "abcdef");
    EXPECT_EQ(msr_ReadSegBStr(h, 0, 1, 0, 1, nullptr), MSR_E_NO_MEMORY);
    // Emptying sets the storage from the flag.
    ASSERT_EQ(msr_ReplaceData(h, 0, nullptr, 0, 1, 1), 0);
    SegInfo info = seg_info(h, 1);
    EXPECT_EQ(info.DataLength, 0);
    EXPECT_EQ(info.StoredSize, 0);
    EXPECT_EQ(info.BlockSize, -32000);
    ASSERT_EQ(msr_WriteData(h, 0, 1, "abc", 0, 3, 0), 0);
    EXPECT_EQ(seg_info(h, 1).BlockSize, -32000);
    EXPECT_EQ(read_all(h), "abc");
    EXPECT_EQ(image(h).size(), size_t(72 + 3 + 8))
        << "a 3-byte block that does not shrink is stored plain";
    EXPECT_EQ(msr_ReadSegBStr(h, 0, 0, 0, 1, nullptr), 0);
}

TEST_F(SegmentData, SegmentZeroIsAWholeValue) {
    int32_t h = create();
    // The 2 skips the dashes in the source. The target offset 5 is ignored, otherwise five zeros
    // would come before hello.
    ASSERT_EQ(msr_WriteData(h, 0, 0, "--hello", 2, 5, 5), 0);
    EXPECT_EQ(read_seg0(h), "hello");
    SegInfo info = seg_info(h, 0);
    EXPECT_EQ(info.StoredSize, 5 + 4 + 4);
    EXPECT_EQ(info.Offset, 68);
    char buf[16] = {};
    // Neither the read offset 3 nor the buffer offset 4 counts: the first 3 bytes land at the
    // start of buf, whose zeros end the string.
    ASSERT_EQ(msr_ReadData(h, 0, 0, 3, 3, buf, 4), 0);
    EXPECT_EQ(std::string(buf), "hel") << "offsets are not used for segment 0";
    ASSERT_EQ(msr_ReplaceData(h, 0, "abc", 3, 0, -1), 0);
    EXPECT_EQ(seg_info(h, 0).BlockSize, 32000) << "segment 0 is never compressed";
    ASSERT_EQ(msr_ReplaceData(h, 0, "data", 4, 1, 0), 0);
    EXPECT_EQ(seg_info(h, 1).Offset, 68 + 3 + 8);
    EXPECT_EQ(read_seg0(h), "abc");
    EXPECT_EQ(read_all(h), "data");
}

TEST_F(SegmentData, CompressionSwitchAndBlockIndex) {
    int32_t h = create();
    EXPECT_EQ(msr_SetDataCprs(h, 0, 1, 1), 0);
    EXPECT_EQ(seg_info(h, 1).BlockSize, 32000) << "an empty plain segment stays plain";
    std::string plain(70000, 'p');
    for (size_t i = 0; i < plain.size(); i += 7)
        plain[i] = char('a' + i % 26);
    ASSERT_EQ(msr_ReplaceData(h, 0, plain.data(), 70000, 1, 0), 0);
    SegInfo info = seg_info(h, 1);
    EXPECT_EQ(info.StoredSize, 70016);
    std::string img = image(h);
    // Segment 0 is empty, so segment 1 starts right after the prefix and its index follows the
    // 70000 data bytes.
    const char* index = img.data() + 68 + 70000;
    int32_t entries[4];
    std::memcpy(entries, index, 16);
    // An entry is the block's start plus 1, negative for a plain block. The last entry marks the
    // end and counts full blocks here, 3 * 32000 + 1 = 96001, although the third block has 6000
    // bytes.
    EXPECT_EQ(entries[0], -1);
    EXPECT_EQ(entries[1], -32001);
    EXPECT_EQ(entries[2], -64001);
    EXPECT_EQ(entries[3], -96001);

    ASSERT_EQ(msr_SetDataCprs2(h, 0, 1, 1), 0);
    info = seg_info(h, 1);
    EXPECT_EQ(info.BlockSize, -32000);
    EXPECT_LT(info.StoredSize, 70000 / 3);
    EXPECT_EQ(read_all(h), plain);
    std::string part(20, '\0');
    ASSERT_EQ(msr_ReadData(h, 0, 1, 31990, 20, part.data(), 0), 0);
    EXPECT_EQ(part, plain.substr(31990, 20));

    // A second block that does not shrink is stored plain: its entry is negative.
    std::string mixed = pgn_text(32000) + random_bytes(32000, 256) + pgn_text(100);
    ASSERT_EQ(msr_ReplaceData(h, 0, mixed.data(), int32_t(mixed.size()), 1, 1), 0);
    info = seg_info(h, 1);
    img = image(h);
    std::memcpy(entries, img.data() + 68 + info.StoredSize - 16, 16);
    EXPECT_EQ(entries[0], 1);
    EXPECT_LT(entries[1], 0);
    // The second block starts at -entries[1] - 1 and takes 32000 bytes. Were entries[1] -12001, it
    // would start at 12000 and the third at 44000. The test leaves open how the third is stored,
    // hence abs.
    EXPECT_EQ(std::abs(entries[2]) - 1, -entries[1] - 1 + 32000)
        << "a plain block keeps its length";
    EXPECT_GT(entries[3], 0);
    // With compressed data the end entry gives the real end: the stored size without the 16 index
    // bytes, plus 1.
    EXPECT_EQ(entries[3], info.StoredSize - 16 + 1);
    EXPECT_EQ(read_all(h), mixed);

    ASSERT_EQ(msr_SetDataCprs(h, 0, 1, 0), 0);
    EXPECT_EQ(seg_info(h, 1).BlockSize, 32000);
    EXPECT_EQ(read_all(h), mixed);
}

TEST_F(SegmentData, HandlesAndBuffers) {
    int32_t h = create();
    std::string text = pgn_text(50000);
    ASSERT_EQ(msr_ReplaceData(h, 0, text.data(), 50000, 1, 1), 0);
    // A count of 0 or less means up to the end, and a count too large is cut to it, unlike in
    // msr_ReadData. Starting at 50000 gives an empty block; 50001 is refused.
    struct Case {
        int32_t offset, count;
        int status;
        size_t expect_offset, expect_count;
    } cases[] = {
        {0, 0, 0, 0, 50000},           {100, -5, 0, 100, 49900}, {49990, 100, 0, 49990, 10},
        {31000, 2000, 0, 31000, 2000}, {50000, 1, 0, 50000, 0},  {50001, 1, MSR_E_NO_MEMORY, 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.offset);
        msr_memvar v = 42;
        ASSERT_EQ(msr_ReadDataHandle(h, 0, 1, c.offset, c.count, &v), c.status);
        if (c.status) continue;
        ASSERT_EQ(vmuMemVarSize(v), int32_t(c.expect_count));
        EXPECT_EQ(std::string(static_cast<char*>(vmuMemVarPtr(v)), c.expect_count),
                  text.substr(c.expect_offset, c.expect_count));
        vmuFreeMemVar(v);
    }
    // A target that cannot be written.
    void* page = mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    EXPECT_EQ(msr_ReadData(h, 0, 1, 0, 10, page, 0), MSR_E_BUFFER);
    EXPECT_EQ(msr_ReadData(h, 0, 1, 0, 10, nullptr, 0), MSR_E_BUFFER);
    // The check is for writing: a read-only page gives 0, a writable buffer -1.
    EXPECT_EQ(vmuIsValidBuffer(page, 10), 0);
    EXPECT_EQ(vmuIsValidBuffer(text.data(), 10), -1);
    munmap(page, 4096);
}

TEST_F(SegmentData, SegmentParameters) {
    int32_t h = create();
    EXPECT_EQ(msr_SetSegParms(h, 0, 1, 10, 0), MSR_E_NEGATIVE_SIZE);
    EXPECT_EQ(msr_SetSegParms(h, 0, 1, 10, -5), MSR_E_NEGATIVE_SIZE);
    ASSERT_EQ(msr_SetSegParms(h, 0, 1, 10, 100), 0);
    ASSERT_EQ(msr_ReplaceData(h, 0, "0123456789", 10, 1, 0), 0);
    // The call reports success and takes the record size, though the new block size is dropped.
    ASSERT_EQ(msr_SetSegParms(h, 0, 1, 11, 5000), 0);
    SegInfo info = seg_info(h, 1);
    EXPECT_EQ(info.RecordSize, 11);
    EXPECT_EQ(info.BlockSize, 100) << "the block size holds while the segment has data";
}
