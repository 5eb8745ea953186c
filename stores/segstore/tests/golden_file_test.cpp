// A small record file, byte for byte. Files written by earlier builds must keep opening:
// this image (scrambled prefix, both segments, a block index with coded and plain blocks,
// trailer) was written by the library and must read, and write back, unchanged.
#include "msr_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const unsigned char kGolden[] = {
    0x4D, 0x53, 0x52, 0x41, 0x01, 0x00, 0x02, 0x00, 0x79, 0x54, 0xC6, 0xBA, // magic, version,
                                                                            // count, keys
    0xE3, 0xC3, 0x78, 0x01, 0x5F, 0xBE, 0xB2, 0xDF, 0xCC, 0xC0, 0x3D, 0x10, // scrambled
    0x2B, 0xC3, 0x5E, 0xC4, 0x9D, 0xE4, 0x0B, 0x16, 0x00, 0xF8, 0x2A, 0xC9, 0x6D, 0xBB, 0x14, 0xBC,
    0xCB, 0xBC, 0x62, 0xBD, 0x11, 0xBE, 0xB0, 0x3B, 0x9B, 0xBF, 0xFE, 0xBF, 0xA5, 0xC0, 0x4C, 0xC1,
    0x28, 0xC2, 0x9A, 0xC2, 0x74, 0xC3, 0xD8, 0xC3, 0xE3, 0xC4, 0x36, 0xC5, 0x73, 0x65, 0x67, 0x20,
    0x7A, 0x65, 0x72, 0x6F,                         // segment 0: "seg zero"
    0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x00, 0x00, 0x00, //   index -1, 8
    0x61, 0x00, 0x06, 0x14, 0x38, 0x30, 0x0C,       // segment 1, block 0 coded (16 x "a")
    0x74, 0x68, 0x65, 0x20, 0x71, 0x75, 0x69, 0x63, 0x6B, 0x20, 0x62, 0x72, 0x6F, 0x77, 0x6E,
    0x20,                                                                   // block 1 plain
    0x61, 0x00, 0x06, 0x14, 0x38, 0x30, 0x0C,                               // block 2 coded
    0x78, 0x79, 0x7A,                                                       // block 3 plain
    0x01, 0x00, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0x00, 0x00, // index 1, -8, 24,
    0xE1, 0xFF, 0xFF, 0xFF, 0x22, 0x00, 0x00, 0x00,                         //   -31, 34
    0x79, 0x54, 0xC6, 0xBA,                                                 // trailer
};

const std::string kSeg1 = std::string(16, 'a') + "the quick brown " + std::string(16, 'a') + "xyz";

} // namespace

using GoldenFile = MsrTest;

TEST_F(GoldenFile, ReadsAndWritesBackUnchanged) {
    const std::string golden(reinterpret_cast<const char*>(kGolden), sizeof kGolden);
    char name[] = "/tmp/segstore_golden_XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, golden.data(), golden.size()), ssize_t(golden.size()));
    close(fd);
    int32_t h = 0;
    ASSERT_EQ(msr_LoadMsrFile(&h, 0, name, 0), 0);
    keep(h);

    MsrPfx p;
    ASSERT_EQ(msr_GetMsrPfx(h, 0, &p), 0);
    EXPECT_EQ(std::string(p.Info.TypeName, 8), "GOLDEN  ");
    EXPECT_EQ(p.Info.Key1, 21625);
    EXPECT_EQ(p.Info.Key2, -17722);
    EXPECT_EQ(p.Info.Password, 0);
    EXPECT_EQ(p.Info.Reserved1, 0);
    EXPECT_EQ(p.Info.Reserved2, 0);
    struct Seg {
        int32_t offset, stored, length;
        int16_t record, block;
    } segs[] = {{68, 16, 8, 0, 32000}, {84, 53, 51, 0, -16}};
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(p.Seg[s].Offset, segs[s].offset);
        EXPECT_EQ(p.Seg[s].StoredSize, segs[s].stored);
        EXPECT_EQ(p.Seg[s].DataLength, segs[s].length);
        EXPECT_EQ(p.Seg[s].RecordSize, segs[s].record);
        EXPECT_EQ(p.Seg[s].BlockSize, segs[s].block);
    }
    char stamp[21];
    ASSERT_EQ(msr_PfxStampString(h, 0, stamp), 0);
    EXPECT_STREQ(stamp, "12/31/2026 09:48:07L");
    EXPECT_EQ(read_seg0(h), "seg zero");
    EXPECT_EQ(read_all(h), kSeg1);
    std::string part(10, '\0');
    ASSERT_EQ(msr_ReadData(h, 0, 1, 12, 10, part.data(), 0), 0);
    EXPECT_EQ(part, kSeg1.substr(12, 10));

    ASSERT_EQ(msr_SaveMsrFile(h, 0, name), 0);
    std::ifstream in(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), golden);
    std::remove(name);

    // The same data stored anew gives the same segment bytes.
    int32_t fresh = create("golden");
    ASSERT_EQ(msr_WriteData(fresh, 0, 0, "seg zero", 0, 8, 0), 0);
    ASSERT_EQ(msr_SetSegParms(fresh, 0, 1, 0, 16), 0);
    ASSERT_EQ(msr_ReplaceData(fresh, 0, kSeg1.data(), int32_t(kSeg1.size()), 1, 1), 0);
    std::string img = image(fresh);
    ASSERT_EQ(img.size(), golden.size());
    EXPECT_EQ(img.substr(68, img.size() - 72), golden.substr(68, golden.size() - 72));
}
