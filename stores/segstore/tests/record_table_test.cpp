/*
 * Tests the life of records through the public calls: creating, adopting an image from a memory
 * block, handing data out and releasing. The fixture closes what the tests keep, so a failed call
 * that still opened a record shows up in the final count. Ownership matters throughout: an adopted
 * block passes to the record, while a refused one stays with the caller, who frees it.
 */
#include "msr_fixture.h"

#include <string>

using RecordTable = MsrTest;

TEST_F(RecordTable, HandlesRunUpAndTheHundredthRecordIsRefused) {
    int32_t first = create();
    for (int i = 1; i < 99; ++i)
        EXPECT_EQ(create(), first + i);
    EXPECT_EQ(msr_MsrCount(), 99);
    // A bad type name or segment count sets the handle to 0; a full table leaves it alone.
    int32_t h = 12345;
    EXPECT_EQ(msr_CreateMsr("TEST", 0, 0, 2, &h), MSR_E_TABLE_FULL);
    EXPECT_EQ(h, 12345) << "the out handle keeps its value";
    msr_memvar v = memvar(image(first));
    EXPECT_EQ(msr_HMSRToMsr(v, 0, 0, &h), MSR_E_TABLE_FULL);
    EXPECT_EQ(vmuIsValidMemVar(v), -1) << "the block stays the caller's";
    vmuFreeMemVar(v);
    EXPECT_EQ(msr_MsrCount(), 99);
}

TEST_F(RecordTable, ReleaseAndUnknownHandles) {
    int32_t h = create();
    // Releasing handle 0 succeeds and does nothing, though the reading calls below refuse it.
    EXPECT_EQ(msr_ReleaseMsr(0), 0);
    EXPECT_EQ(msr_MsrCount(), 1);
    EXPECT_EQ(msr_ReleaseMsr(h), 0);
    forget(h);
    EXPECT_EQ(msr_ReleaseMsr(h), MSR_E_INVALID);
    PfxInfo info;
    SegInfo seg;
    EXPECT_EQ(msr_VBGetPfxInfo(h, 0, &info), MSR_E_INVALID);
    EXPECT_EQ(msr_VBGetPfxInfo(0, 0, &info), MSR_E_INVALID);
    EXPECT_EQ(msr_VBGetSegInfo(0, 0, 1, &seg), MSR_E_INVALID);
    char buf[8] = "x";
    EXPECT_EQ(msr_ReadData(0, 0, 1, 0, 1, buf, 0), MSR_E_INVALID);
}

// Names are trimmed, runs of blanks shrink to one, letters become upper case and the result is
// padded to 8. The length limit applies before the padding: "  ab  cd " has 9 characters yet ends
// as AB CD, while "abcd  efgh" still has 9 after shrinking.
TEST_F(RecordTable, TypeNamesAreNormalised) {
    struct Case {
        const char* given;
        int status;
        const char* stored; // 8 bytes
    } cases[] = {
        {"prlpw", 0, "PRLPW   "},
        {"  ab  cd ", 0, "AB CD   "},
        {"a   b   c", 0, "A B C   "},
        {"ABCDEFGH", 0, "ABCDEFGH"},
        {" abcdefgh  ", 0, "ABCDEFGH"},
        {"", MSR_E_TYPE_NAME, nullptr},
        {"    ", MSR_E_TYPE_NAME, nullptr},
        {"ABCDEFGHI", MSR_E_TYPE_NAME, nullptr},
        {"abcd  efgh", MSR_E_TYPE_NAME, nullptr}, // 9 after normalising
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.given);
        int32_t h = 77;
        ASSERT_EQ(msr_CreateMsr(c.given, 0, 0, 2, &h), c.status);
        if (c.status) {
            EXPECT_EQ(h, 0);
            continue;
        }
        keep(h);
        PfxInfo info;
        ASSERT_EQ(msr_VBGetPfxInfo(h, 0, &info), 0);
        // TypeName is a fixed field of 8 bytes, so the length is given instead of relying on a
        // terminator.
        EXPECT_EQ(std::string(info.TypeName, 8), c.stored);
    }
    EXPECT_EQ(msr_MsrCount(), 5);
}

TEST_F(RecordTable, SegmentCountsOtherThanOneOrTwoAreRefused) {
    for (int16_t count : {int16_t(0), int16_t(3), int16_t(-1)}) {
        int32_t h = 5;
        EXPECT_EQ(msr_CreateMsr("T", 0, 0, count, &h), MSR_E_NO_SEGMENT);
        EXPECT_EQ(h, 0);
    }
    int32_t one = create("ONE", 0, 1);
    // An empty segment stores nothing, which leaves the 68-byte prefix and the 4-byte trailer.
    EXPECT_EQ(image(one).size(), 72u);
    SegInfo seg;
    EXPECT_EQ(msr_VBGetSegInfo(one, 0, 1, &seg), MSR_E_NO_SEGMENT);
}

TEST_F(RecordTable, PasswordLockout) {
    int32_t locked = create("SECRET", 7);
    int32_t open = create("OPEN", 0);
    PfxInfo info;
    // The right number between the wrong ones does not reset the count, so the third wrong one
    // locks the record even for 7. A record made with password 0 accepts other numbers too, and
    // the lock of one record does not reach the other.
    struct Step {
        int32_t handle;
        int32_t pw;
        int status;
    } steps[] = {
        {open, 5, 0},
        {open, 0, 0},
        {locked, 7, 0},
        {locked, 5, MSR_E_PASSWORD},
        {locked, 7, 0},
        {locked, 5, MSR_E_PASSWORD},
        {locked, 5, MSR_E_PASSWORD}, // three wrong numbers now
        {locked, 7, MSR_E_PASSWORD},
        {locked, 0, MSR_E_PASSWORD},
        {open, 123, 0},
    };
    for (auto& s : steps)
        EXPECT_EQ(msr_VBGetPfxInfo(s.handle, s.pw, &info), s.status);
    char buf[4];
    // A read of 0 bytes would succeed otherwise, so the password is tested before the count.
    EXPECT_EQ(msr_ReadData(locked, 7, 1, 0, 0, buf, 0), MSR_E_PASSWORD);
    EXPECT_EQ(msr_ReleaseMsr(locked), 0) << "release tests no password";
    forget(locked);
}

TEST_F(RecordTable, SegmentChecks) {
    int32_t h = create();
    SegInfo seg;
    EXPECT_EQ(msr_VBGetSegInfo(h, 0, 2, &seg), MSR_E_NO_SEGMENT);
    EXPECT_EQ(msr_VBGetSegInfo(h, 0, -1, &seg), MSR_E_NO_SEGMENT);
    ASSERT_EQ(msr_ReplaceData(h, 0, "zero", 4, 0, 0), 0);
    ASSERT_EQ(msr_ReplaceData(h, 0, "one!", 4, 1, 0), 0);
    std::string img = image(h);
    struct Case {
        int mode;
        int seg0;
        int seg1;
    } cases[] = {{0, 0, 0}, {1, 0, MSR_E_NOT_LOADED}, {2, MSR_E_NOT_LOADED, MSR_E_NOT_LOADED}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.mode);
        int32_t a = 0;
        ASSERT_EQ(msr_HMSRToMsr(memvar(img), 0, c.mode, &a), 0);
        keep(a);
        EXPECT_EQ(msr_VBGetSegInfo(a, 0, 0, &seg), c.seg0);
        EXPECT_EQ(msr_VBGetSegInfo(a, 0, 1, &seg), c.seg1);
        EXPECT_EQ(msr_WriteData(a, 0, 1, "x", 0, 1, 0), c.seg1);
        // The folder does not exist, so a complete record fails on opening the file, while a
        // partial one is refused before that.
        EXPECT_EQ(msr_SaveMsrFile(a, 0, "/nonexistent/x"), c.mode ? MSR_E_NOT_LOADED : MSR_E_OPEN);
        if (c.mode == 1) {
            // Segment 0 can change; the image handed out holds no more than was offered.
            int32_t part = 0;
            // The cut keeps the 68-byte prefix, the 4 data bytes of segment 0 and its 8-byte block
            // index, and nothing of segment 1.
            ASSERT_EQ(msr_HMSRToMsr(memvar(img.substr(0, 68 + 4 + 8)), 0, 1, &part), 0);
            keep(part);
            ASSERT_EQ(msr_WriteData(part, 0, 0, "new zero", 0, 8, 0), 0);
            EXPECT_EQ(read_seg0(part), "new zero");
            // Segment 0 grew from 4 to 8 bytes, and neither segment 1 nor a trailer is added: 68 +
            // 8 + 8 = 84.
            EXPECT_EQ(image(part).size(), size_t(68 + 8 + 8));
        }
    }
}

TEST_F(RecordTable, AdoptingImages) {
    int32_t h = create("ADOPT", 3);
    ASSERT_EQ(msr_ReplaceData(h, 3, "seg zero", 8, 0, 0), 0);
    ASSERT_EQ(msr_ReplaceData(h, 3, "segment one data", 16, 1, -1), 0);
    std::string img = image(h, 3);
    SegInfo seg0{};
    ASSERT_EQ(msr_VBGetSegInfo(h, 3, 0, &seg0), 0);
    // Segment 0 stores 8 data bytes and an 8-byte index, so segment 1 starts at 68 + 16 = 84.
    const size_t upto_seg1 = 68 + size_t(seg0.StoredSize);
    std::string v2 = img;
    // The version follows the four magic bytes.
    v2[4] = 2;
    struct Case {
        const char* name;
        std::string block;
        int mode;
        int status;
    } cases[] = {
        {"whole", img, 0, 0},
        {"four bytes before the magic", "abcd" + img, 0, 0},
        {"no trailer", img.substr(0, img.size() - 4), 0, 0},
        {"67 bytes", img.substr(0, 67), 2, MSR_E_INVALID},
        {"prefix only, mode 2", img.substr(0, 68), 2, 0},
        {"prefix only, mode 1", img.substr(0, 68), 1, MSR_E_INVALID},
        {"prefix and segment 0, mode 1", img.substr(0, upto_seg1), 1, 0},
        {"prefix and segment 0, mode 0", img.substr(0, upto_seg1), 0, MSR_E_INVALID},
        {"version 2", v2, 0, MSR_E_INVALID},
        {"no magic", "MSRB" + img.substr(4), 0, MSR_E_INVALID},
        {"load mode 3", img, 3, MSR_E_INVALID},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        msr_memvar v = memvar(c.block);
        int32_t a = 99;
        ASSERT_EQ(msr_HMSRToMsr(v, 3, c.mode, &a), c.status);
        if (c.status) {
            EXPECT_EQ(a, 0);
            EXPECT_EQ(vmuIsValidMemVar(v), -1);
            vmuFreeMemVar(v);
            continue;
        }
        keep(a);
        PfxInfo info;
        ASSERT_EQ(msr_VBGetPfxInfo(a, 3, &info), 0);
        EXPECT_EQ(std::string(info.TypeName, 8), "ADOPT   ");
        if (c.mode == 0) {
            EXPECT_EQ(read_all(a, 3), "segment one data");
            // This holds for the block without a trailer as well, so the 4 missing bytes are
            // supplied again.
            EXPECT_EQ(image(a, 3), img) << "the image is handed out from the magic on";
        }
    }
    int32_t a = 0;
    EXPECT_EQ(msr_HMSRToMsr(0, 0, 0, &a), MSR_E_INVALID);
}

TEST_F(RecordTable, AWrongPasswordLeavesTheBlockWithTheCaller) {
    int32_t h = create("PW", 9);
    msr_memvar v = memvar(image(h, 9));
    int32_t a = 5;
    EXPECT_EQ(msr_HMSRToMsr(v, 8, 0, &a), MSR_E_PASSWORD);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(msr_MsrCount(), 1);
    ASSERT_EQ(vmuIsValidMemVar(v), -1);
    EXPECT_EQ(msr_HMSRToMsr(v, 9, 0, &a), 0) << "the caller may offer it again";
    keep(a);
}

TEST_F(RecordTable, PrefixOfAClosedImage) {
    int32_t h = create("CLOSED", 4);
    std::string img = image(h, 4);
    MsrPfx pfx{};
    // Passing no block is not an error here, unlike in msr_HMSRToMsr, which refuses it.
    EXPECT_EQ(msr_GetHMSRPfx(0, 0, &pfx), 0);
    msr_memvar v = memvar("xyzw" + img);
    // The prefix is found behind the four extra bytes, and the block stays with the caller, who
    // must still free it.
    ASSERT_EQ(msr_GetHMSRPfx(v, 0, &pfx), 0);
    EXPECT_EQ(std::string(pfx.Info.TypeName, 8), "CLOSED  ");
    EXPECT_EQ(pfx.Info.Password, 4);
    EXPECT_EQ(pfx.Seg[1].BlockSize, 32000);
    EXPECT_EQ(vmuIsValidMemVar(v), -1);
    vmuFreeMemVar(v);
    v = memvar(img.substr(0, 67));
    EXPECT_EQ(msr_GetHMSRPfx(v, 0, &pfx), MSR_E_INVALID);
    vmuFreeMemVar(v);
}

TEST_F(RecordTable, HandOutsOfData) {
    int32_t h = create();
    std::string data(70000, 'd');
    ASSERT_EQ(msr_ReplaceData(h, 0, data.data(), int32_t(data.size()), 1, 1), 0);
    msr_memvar v = 0;
    int32_t size = 0;
    ASSERT_EQ(msr_MsrToHDta(h, 0, 1, &v, &size), 0);
    EXPECT_EQ(size, 70000);
    EXPECT_EQ(std::string(static_cast<char*>(vmuMemVarPtr(v)), 70000), data);
    vmuFreeMemVar(v);
    std::string target(70000, '\0');
    // No size is passed, so the target must have room for the whole unpacked segment.
    ASSERT_EQ(msr_MsrToPDta(h, 0, 1, target.data()), 0);
    EXPECT_EQ(target, data);
    v = 123;
    EXPECT_EQ(msr_MsrToHDta(h, 0, 0, &v, &size), 0);
    EXPECT_EQ(v, 123) << "segment 0 produces nothing";
    msr_memvar img = 0;
    ASSERT_EQ(msr_MsrToHMSR(h, 0, &img), 0);
    EXPECT_EQ(vmuIsValidMemVar(img), -1);
    MsrPfx pfx;
    ASSERT_EQ(msr_GetHMSRPfx(img, 0, &pfx), 0);
    // DataLength counts unpacked bytes, so compression does not change it.
    EXPECT_EQ(pfx.Seg[1].DataLength, 70000);
}
