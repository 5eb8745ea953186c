/*
 * Checks how serialized records are laid out and what loading does with altered ones. An image is
 * a 68-byte prefix, segment 0, segment 1 and a 4-byte trailer that repeats the key words at offset
 * 8. The tests take an image from a live record or assemble one by hand, change chosen bytes, load
 * it through msr_HMSRToMsr and compare status and data. A handle whose load is refused stays with
 * the test, which frees it; a loaded record is released through keep or msr_ReleaseMsr.
 */
#include "msr_fixture.h"
#include "test_data.h"

#include <random>
#include <string>

using Image = MsrTest;

namespace {

int32_t get32(const std::string& s, size_t at) {
    int32_t v;
    // The offset need not be aligned, so the value is copied out; the caller must leave 4 bytes
    // after at.
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// An image with a prefix stored as it stands (second key word 0).
std::string raw_image(MsrPfx pfx, const std::string& seg0, const std::string& seg1) {
    pfx.Info.Key2 = 0;
    pfx.Seg[0].StoredSize = int32_t(seg0.size());
    pfx.Seg[1].StoredSize = int32_t(seg1.size());
    // The prefix is copied after the key and sizes are set, because the trailer below is cut from
    // these bytes and must match them.
    std::string out(reinterpret_cast<const char*>(&pfx), 68);
    return out + seg0 + seg1 + out.substr(8, 4);
}

} // namespace

TEST_F(Image, AnEmptyRecord) {
    int32_t h = create("prlpw");
    std::string img = image(h);
    // With both segments empty, 68 prefix bytes and 4 trailer bytes remain.
    ASSERT_EQ(img.size(), 72u);
    EXPECT_EQ(img.substr(0, 4), "MSRA");
    EXPECT_EQ(img[4], 1);
    EXPECT_EQ(img[6], 2);
    EXPECT_EQ(img.substr(68, 4), img.substr(8, 4)) << "trailer";
    // The low and high halves are the two key words. Both must be nonzero here, as a zero second
    // word marks a prefix stored unscrambled.
    EXPECT_NE(get32(img, 8) & 0xFFFF, 0);
    EXPECT_NE(get32(img, 8) >> 16, 0);
    MsrPfx pfx;
    msr_memvar v = memvar(img);
    ASSERT_EQ(msr_GetHMSRPfx(v, 0, &pfx), 0);
    vmuFreeMemVar(v);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(pfx.Seg[s].Offset, 0);
        EXPECT_EQ(pfx.Seg[s].StoredSize, 0);
        EXPECT_EQ(pfx.Seg[s].DataLength, 0);
        EXPECT_EQ(pfx.Seg[s].BlockSize, 32000);
    }
    EXPECT_EQ(std::string(pfx.Info.TypeName, 8), "PRLPW   ");
    EXPECT_EQ(pfx.Info.StampZero, 0);
    EXPECT_GE(pfx.Info.StampYear, 2024);
    // Bytes 0 to 11 are left out of the comparison because magic, version, count and keys are
    // stored in the clear.
    EXPECT_NE(img.substr(12, 56), std::string(reinterpret_cast<char*>(&pfx) + 12, 56))
        << "stored scrambled";
}

TEST_F(Image, APrefixWithAZeroKeyWordIsReadAsItStands) {
    int32_t h = create("PLAIN", 0);
    ASSERT_EQ(msr_ReplaceData(h, 0, "abc", 3, 1, 0), 0);
    MsrPfx pfx;
    ASSERT_EQ(msr_GetMsrPfx(h, 0, &pfx), 0);
    pfx.Info.Key2 = 0;
    std::string img = image(h);
    // msr_GetMsrPfx delivered the prefix in readable form, so this replaces the scrambled bytes.
    // The trailer has to be renewed afterwards, since the key word it repeats has changed.
    std::memcpy(img.data(), &pfx, 68);
    img.replace(img.size() - 4, 4, img.substr(8, 4));
    int32_t a = 0;
    ASSERT_EQ(msr_HMSRToMsr(memvar(img), 0, 0, &a), 0);
    keep(a);
    EXPECT_EQ(read_all(a), "abc");
    PfxInfo info;
    ASSERT_EQ(msr_VBGetPfxInfo(a, 0, &info), 0);
    EXPECT_EQ(std::string(info.TypeName, 8), "PLAIN   ");
    EXPECT_EQ(image(a), img) << "written back unscrambled too";
}

// Images whose descriptors or block index do not fit what they hold are refused.
TEST_F(Image, InconsistentImagesAreRefused) {
    int32_t h = create();
    std::string text = pgn_text(70000);
    // Data in segment 0 moves segment 1 away from offset 68, so the offsets below must take its
    // size into account.
    ASSERT_EQ(msr_WriteData(h, 0, 0, "zero", 0, 4, 0), 0);
    ASSERT_EQ(msr_ReplaceData(h, 0, text.data(), int32_t(text.size()), 1, 1), 0);
    MsrPfx good;
    ASSERT_EQ(msr_GetMsrPfx(h, 0, &good), 0);
    ASSERT_EQ(good.Seg[1].BlockSize, -32000);
    const std::string img = image(h);
    const size_t seg1 = 68 + size_t(good.Seg[0].StoredSize);
    // 70000 bytes make blocks of 32000, 32000 and 6000. The index ends the segment with one int32
    // start per block plus an end entry, 16 bytes in all.
    const size_t index = seg1 + size_t(good.Seg[1].StoredSize) - 16; // 3 blocks, 4 entries

    // Works on a fresh copy of the image, so each case differs from the good one in a single
    // entry.
    auto index_entry = [&](int j, int32_t value) {
        std::string out = img;
        std::memcpy(out.data() + index + 4 * size_t(j), &value, 4);
        return out;
    };
    struct Case {
        const char* name;
        std::string block;
    } cases[] = {
        {"first entry not 1", index_entry(0, 2)},
        {"first entry 0", index_entry(0, 0)},
        {"entries out of order", index_entry(1, get32(img, index + 8))},
        {"entry past the stored bytes", index_entry(2, 1000000)},
        {"last entry negative", index_entry(3, -get32(img, index + 12))},
        {"last entry wrong", index_entry(3, get32(img, index + 12) + 1)},
        {"huge entry", index_entry(1, INT32_MIN)},
        {"cut inside segment 1", img.substr(0, seg1 + 10)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        msr_memvar v = memvar(c.block);
        // Starts nonzero so that the check for 0 proves the failed call cleared it.
        int32_t a = 1;
        EXPECT_EQ(msr_HMSRToMsr(v, 0, 0, &a), MSR_E_INVALID);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(vmuFreeMemVar(v), 0);
    }
}

TEST_F(Image, ADamagedBlockGives122AndLeavesTheTargetAlone) {
    int32_t h = create();
    std::string text = pgn_text(70000);
    ASSERT_EQ(msr_ReplaceData(h, 0, text.data(), int32_t(text.size()), 1, 1), 0);
    std::string img = image(h);
    // Damage the middle of the second block's coded bytes.
    MsrPfx pfx;
    ASSERT_EQ(msr_GetMsrPfx(h, 0, &pfx), 0);
    size_t index = 68 + size_t(pfx.Seg[1].StoredSize) - 16;
    int32_t second = get32(img, index + 4), third = get32(img, index + 8);
    // Index entries are starts counted from 1, negative for a block stored plain; a positive one
    // confirms that the second block is coded.
    ASSERT_GT(second, 0);
    std::mt19937 rng(3);
    int refused = 0;
    for (int trial = 0; trial < 40; ++trial) {
        std::string bad = img;
        for (int k = 0; k < 8; ++k) {
            // Segment 0 is empty, so segment 1 starts at 68, and second - 1 turns the counted
            // start into an offset. The remainder keeps each hit inside the second block.
            size_t at = 68 + size_t(second - 1) + rng() % size_t(third - second);
            // The mask lies between 1 and 255, so every hit changes its byte.
            bad[at] = char(bad[at] ^ (1 + rng() % 255));
        }
        int32_t a = 0;
        // Prefix and index are intact, so loading succeeds; the damage can show only when the
        // block is decoded.
        ASSERT_EQ(msr_HMSRToMsr(memvar(bad), 0, 0, &a), 0);
        std::string target(text.size(), '#');
        int st = msr_ReadData(a, 0, 1, 0, int32_t(text.size()), target.data(), 0);
        // Damaged codes may still decode, to wrong text, so the checks apply to refused trials and
        // the final count demands more than 20 of 40.
        if (st) {
            EXPECT_EQ(st, MSR_E_INVALID);
            EXPECT_EQ(target, std::string(text.size(), '#')) << "untouched";
            ++refused;
            std::string part(100, '#');
            // Offset 32050 falls in the second block, while the read at 10 below stays in the
            // first.
            EXPECT_EQ(msr_ReadData(a, 0, 1, 32000 + 50, 100, part.data(), 0), MSR_E_INVALID);
            EXPECT_EQ(part, std::string(100, '#'));
            EXPECT_EQ(msr_ReadData(a, 0, 1, 10, 100, part.data(), 0), 0)
                << "the first block is sound";
            EXPECT_EQ(part, text.substr(10, 100));
            EXPECT_EQ(msr_InsertData(a, 0, "x", 0, 1, 1, 5), MSR_E_INVALID);
            EXPECT_EQ(msr_SetDataCprs(a, 0, 1, 0), MSR_E_INVALID);
        }
        msr_ReleaseMsr(a);
    }
    EXPECT_GT(refused, 20);
}

// Another build may leave a plain index as it stood before a deletion: only the data
// counts, and the next changes still work.
TEST_F(Image, PlainSegmentsWithAnOldIndex) {
    int32_t h = create();
    MsrPfx pfx;
    ASSERT_EQ(msr_GetMsrPfx(h, 0, &pfx), 0);
    pfx.Seg[1].DataLength = 10;
    // A positive size means plain blocks: 10 bytes in blocks of 4 make three, the last holding 2.
    pfx.Seg[1].BlockSize = 4;
    struct Case {
        const char* name;
        std::string stored;
        int status;
    } cases[] = {
        {"stale index", std::string("0123456789") + std::string(40, '\xEE'), 0},
        {"no index at all", "0123456789", 0},
        {"shorter than the data", "012345678", MSR_E_INVALID},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        msr_memvar v = memvar(raw_image(pfx, "", c.stored));
        int32_t a = 0;
        ASSERT_EQ(msr_HMSRToMsr(v, 0, 0, &a), c.status);
        if (c.status) {
            vmuFreeMemVar(v);
            continue;
        }
        keep(a);
        EXPECT_EQ(read_all(a), "0123456789");
        // Removes "234", three bytes from offset 2.
        ASSERT_EQ(msr_DeleteData(a, 0, 1, 2, 3), 0);
        EXPECT_EQ(read_all(a), "0156789");
        ASSERT_EQ(msr_SetDataSize(a, 0, 1, 5), 0);
        EXPECT_EQ(read_all(a), "01567");
        SegInfo info = seg_info(a, 1);
        // Five bytes need two blocks: 5 data bytes, two 4-byte starts and the 4-byte end entry, at
        // least 17.
        EXPECT_GE(info.StoredSize, 5 + 4 * 2 + 4);
        // Writing two bytes at offset 4 replaces the "7" and extends the data from 5 to 6 bytes.
        ASSERT_EQ(msr_WriteData(a, 0, 1, "xy", 0, 2, 4), 0);
        EXPECT_EQ(read_all(a), "0156xy");
        std::string img = image(a);
        EXPECT_EQ(int64_t(img.size()),
                  68 + seg_info(a, 0).StoredSize + seg_info(a, 1).StoredSize + 4);
    }
}
