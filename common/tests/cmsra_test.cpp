/*
 * Takes the cmsra record client through whole life cycles: a record is created, its segments are
 * filled, and it moves to a second client as text, bytes, a file or a shared handle to be read
 * back. The fixture gives each test two clients, a and b, which hold separate records unless one
 * is handed the other's handle. Data calls act on the segment last chosen with Let_Segment, so the
 * order of calls matters. The tests keep three ways of failing apart: a status returned by
 * ReadData, a raised runtime error, and a call to the parent where one is set.
 */
#include "common/cmsra.h"

#include "kernel/runtime_error.h"
#include "kernel/tests/raised.h"
#include "stores/segstore/segstore.h"
#include "trace_fixture.h"

#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

using namespace common;

namespace {

// Builds numbered, highly repetitive text that compresses well. The loop overshoots and the resize
// cuts back, so the result has exactly the size asked for and may end in the middle of a word.
std::string PgnLike(size_t size) {
    std::string s;
    int move = 1;
    while (s.size() < size)
        s += std::to_string(move++) + ". e4 e5 2. Nf3 Nc6 {a comment} ";
    s.resize(size);
    return s;
}

// Keeps the codes in the order they arrive, and the last client that reported one. It leaves the
// code as it was handed in.
struct Parent : IMsraParent {
    std::vector<int16_t> codes;
    cmsra* client = nullptr;
    void state_error(int16_t& code, cmsra& c) override {
        codes.push_back(code);
        client = &c;
    }
};

} // namespace

class CmsraTest : public TempFolder {
protected:
    // Frees both records before the folder goes. A test that attaches one client to the other's
    // record must detach it with Let_Msr(0) first, so that a single client frees that record.
    void TearDown() override {
        a.FreeMsr(0);
        b.FreeMsr(0);
        TempFolder::TearDown();
    }
    cmsra a, b;
};

TEST_F(CmsraTest, RoundTripsOfBothSegmentsPlainAndCompressed) {
    for (int compress : {0, 1}) {
        SCOPED_TRACE(compress);
        const std::string data = PgnLike(100000);
        const std::string info = "White: Ann\0Black: Bob";
        // The type is given with blanks and in lower case; it is stored trimmed and in capitals.
        a.CreateMsr("  cgl ", 2);
        EXPECT_EQ(a.Get_MsrType(), "CGL");
        EXPECT_EQ(a.Get_Segment(), 0);
        a.WriteData(info, 0, static_cast<int32_t>(info.size()), 0);
        a.Let_Segment(1);
        a.WriteData(data, 0, static_cast<int32_t>(data.size()), 0);
        // Compression is switched on after the data is written, so the data already in the segment
        // must survive the change.
        a.Let_Compress(compress);
        EXPECT_EQ(a.Get_DataSize(), 100000);
        // The sign of the block size tells whether the segment is compressed: negative if it is,
        // positive if not. The data size above stays the uncompressed 100000 either way.
        EXPECT_EQ(a.Get_BlockSize() < 0, compress != 0);
        if (compress) {
            EXPECT_LT(a.Get_SegmentSize(), 50000);
        }
        EXPECT_EQ(a.Get_MsrSize(), static_cast<int32_t>(a.Get_MsrString().size()));

        // Image to another client.
        b.Let_MsrString(a.Get_MsrString());
        EXPECT_EQ(b.Get_MsrType(), "CGL");
        b.Let_Segment(1);
        // An assertion that stops the test, since the reads below take their length from this
        // size.
        ASSERT_EQ(b.Get_DataSize(), 100000);
        std::string back;
        EXPECT_EQ(b.ReadData(0, b.Get_DataSize(), back, 0), 0);
        EXPECT_EQ(back, data);
        // Bytes 31990 to 32009, so the range passes 32000, the largest block size that error 108
        // names.
        EXPECT_EQ(b.ReadData(31990, 20, back, 0), 0); // across a block border
        EXPECT_EQ(back, data.substr(31990, 20));
        b.Let_Segment(0);
        b.GetDataString(back);
        EXPECT_EQ(back, info);
        b.FreeMsr(0);

        // Through a record file, and as bytes.
        const std::string file = Path("score.cth");
        EXPECT_EQ(a.SaveMsrToFile(file), 0);
        EXPECT_EQ(b.LoadMsrFromFile(file, 0), 0);
        EXPECT_EQ(b.Get_MsrType(), "CGL");
        b.Let_Segment(1);
        b.GetData(back);
        EXPECT_EQ(back, data);
        std::vector<uint8_t> image = b.Get_MsrBytes();
        // b lets its record go first, so what is read below can come from the byte image alone.
        b.FreeMsr(0);
        EXPECT_EQ(b.BytesToMsr(image, static_cast<int32_t>(image.size())), 0);
        b.Let_Segment(1);
        std::vector<char> raw(100000);
        b.GetData(raw.data());
        EXPECT_EQ(std::memcmp(raw.data(), data.data(), raw.size()), 0);
        // The stamp in local time: UTC day number (1970-01-01 is day 25569) plus the hours.
        const double now =
            static_cast<double>(std::time(nullptr)) / 86400.0 + 25569.0 - msr_ZuluDif() / 24.0;
        // The tolerance is two minutes, as a day has 1440. The hours of msr_ZuluDif are
        // subtracted: a value of 5 would put the expected stamp 5/24 of a day before UTC.
        EXPECT_NEAR(b.Get_MsrDateTime(), now, 2.0 / 1440);
        a.FreeMsr(0);
        b.FreeMsr(0);
        EXPECT_EQ(a.Get_Msr(), 0);
    }
}

TEST_F(CmsraTest, PutDataReplacesTheSegment) {
    a.CreateMsr("BOOK", 2);
    a.Let_Segment(1);
    a.Let_Compress(1);
    a.PutData(PgnLike(70000));
    EXPECT_EQ(a.Get_DataSize(), 70000);
    EXPECT_LT(a.Get_BlockSize(), 0);
    // Five bytes after 70000: nothing of the longer text may remain behind the new one.
    a.PutData(std::string("short"));
    std::string back;
    a.GetDataString(back);
    EXPECT_EQ(back, "short");
    a.Let_Compress(0);
    const char raw[] = "from an address";
    // The count of 4 decides how much is taken, not the end of the string, so "from" is all that
    // is stored.
    a.xxxPutData2(raw, 4);
    a.GetDataString(back);
    EXPECT_EQ(back, "from");
    EXPECT_GT(a.Get_BlockSize(), 0);

    // A refused write keeps the old data.
    b.Let_Password("key");
    // The password is set before the record is created, which is what locks the record to it.
    b.CreateMsr("LOCK", 2);
    b.Let_Segment(1);
    b.PutData(std::string("kept"));
    // a lets go of its own record before it takes b's handle, which would otherwise replace the
    // one way to reach it.
    a.FreeMsr(0);
    a.Let_Msr(b.Get_Msr());
    a.Let_Segment(1);
    // a has no password, so the write fails with code 132 on the default base: 21000 + 132 =
    // 21132.
    EXPECT_EQ(kernel::test::ErrorOf([&] { a.PutData(std::string("lost?")); }),
              kernel::vbObjectError + 21132);
    // Detaches a from b's record, which b still reads below and frees in TearDown.
    a.Let_Msr(0);
    b.GetDataString(back);
    EXPECT_EQ(back, "kept");
}

// Each known code has its fixed text, and some share one, as 106 and 124 do. Codes without a text,
// such as 111 inside the range, a negative one or 0, get the fallback.
TEST_F(CmsraTest, ErrorMessages) {
    struct Case {
        int32_t code;
        const char* message;
    } cases[] = {
        {101, "Reserved for future use."},
        {102, "Property is read-only."},
        {103, "Property is write-only."},
        {104, "ErrNumBase value invalid."},
        {105, "Data too large for the buffer."},
        {106, "Insufficient memory."},
        {107, "Invalid RecordSize (0-32,000)."},
        {108, "Invalid BlockSize (1000-32,000)."},
        {109, "Password too long (max 200)."},
        {110, "No such Segment in Msr."},
        {122, "Invalid Msr."},
        {123, "Invalid MsrType"},
        {124, "Insufficient memory."},
        {125, "Record is NULL."},
        {126, "File-open error."},
        {127, "File I/O error."},
        {128, "File does not exist."},
        {129, "Size can't be less than zero."},
        {130, "Read past end of data."},
        {131, "Buffer pointer/size invalid."},
        {132, "Password invalid."},
        {133, "Data is unavailable."},
        {134, "No such Segment in Msr."},
        {111, "Undocumented error."},
        {-999, "Undocumented error."},
        {0, "Undocumented error."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmsra::ErrorString(c.code), c.message) << c.code;
}

// A raised number is vbObjectError plus the client's base plus the code, and the text repeats base
// plus code in brackets after the client name. With the default base 21000, code 102 becomes
// 21102.
TEST_F(CmsraTest, StatusesBecomeErrors) {
    a.CreateMsr("REC", 2);
    // The file is never created. The "no file" case holds this string by reference, so it must
    // outlive the loop.
    const std::string missing = Path("missing.dat");
    struct Case {
        const char* what;
        std::function<void(cmsra&)> op;
        int32_t code;
    } cases[] = {
        {"read-only", [](cmsra& c) { c.Let_MsrType("X"); }, 102},
        {"read-only size", [](cmsra& c) { c.Let_MsrSize(3); }, 102},
        {"write-only", [](cmsra& c) { c.Get_Password(); }, 103},
        {"base 0", [](cmsra& c) { c.Let_ErrNumBase(0); }, 104},
        {"base 32601", [](cmsra& c) { c.Let_ErrNumBase(32601); }, 104},
        {"record size", [](cmsra& c) { c.SetSegmentParms(-1, 1000); }, 107},
        {"block size", [](cmsra& c) { c.SetSegmentParms(0, 999); }, 108},
        {"password", [](cmsra& c) { c.Let_Password(std::string(201, 'p')); }, 109},
        {"empty image", [](cmsra& c) { c.Let_MsrString(""); }, 122},
        {"empty type", [](cmsra& c) { c.CreateMsr("   ", 2); }, 123},
        {"long type", [](cmsra& c) { c.CreateMsr("NINECHARS", 2); }, 123},
        {"segment string",
         [](cmsra& c) {
             c.Let_Segment(1);
             // Segment 1 is still empty, so reading one byte as a string raises 124, not the
             // read-past-end code 130.
             c.ReadDataString(0, 1);
         },
         124},
        {"no file",
         [&](cmsra& c) {
             c.Let_Segment(1);
             c.LoadDataFile(missing, 0, -1, 0);
         },
         128},
        {"negative size",
         [](cmsra& c) {
             c.Let_Segment(1);
             c.Let_DataSize(-1);
         },
         129},
        {"source range", [](cmsra& c) { c.WriteData(std::string("abc"), 2, 5, 0); }, 131},
    };
    for (const Case& c : cases) {
        cmsra& client = a;
        std::string text;
        EXPECT_EQ(kernel::test::ErrorOf([&] { c.op(client); }, &text),
                  kernel::vbObjectError + 21000 + c.code)
            << c.what;
        EXPECT_EQ(text, "[Zenwick1Svr:" + std::to_string(21000 + c.code) +
                            "]: " + cmsra::ErrorString(c.code))
            << c.what;
        // Some cases choose segment 1; going back to 0 gives each case the same start.
        a.Let_Segment(0);
    }

    // Without a record, and with another client name and base.
    b.Let_ClientName("Drills");
    // 32600 is accepted while 32601 was refused above. Code 122 on this base gives 32600 + 122 =
    // 32722.
    b.Let_ErrNumBase(32600);
    std::string text;
    EXPECT_EQ(kernel::test::ErrorOf([&] { b.WriteData(std::string("x"), 0, 1, 0); }, &text),
              kernel::vbObjectError + 32722);
    EXPECT_EQ(text, "[Drills:32722]: Invalid Msr.");
    std::string target = "kept";
    // ReadData returns its status and raises nothing, and on failure the target keeps its old
    // text.
    EXPECT_EQ(b.ReadData(0, 1, target, 0), 122);
    EXPECT_EQ(target, "kept");
    // There is still no record, yet the last argument of 3 gives 131 in place of 122, so the
    // buffer is checked before the record.
    EXPECT_EQ(b.ReadData(0, 1, target, 3), 131);
    // Without a record the two images differ: the string is empty, while the byte form holds a
    // single zero.
    EXPECT_EQ(b.Get_MsrString(), "");
    EXPECT_EQ(b.Get_MsrBytes(), std::vector<uint8_t>{0});
    // Freeing without a record is no error; TearDown relies on this for clients that a test never
    // used.
    EXPECT_EQ(kernel::test::ErrorOf([&] { b.FreeMsr(0); }), 0);
    // With no record file component set, the error is the plain 91, without vbObjectError or the
    // client's base.
    EXPECT_EQ(kernel::test::ErrorOf([&] { b.LoadMsrFromMrf(0); }), 91);
}

// With a parent set, the calls that would raise return normally, and the parent gets the bare
// codes, 123 and 102, without the base of 21000.
TEST_F(CmsraTest, ParentTakesTheErrors) {
    Parent parent;
    a.Set_Parent(&parent);
    EXPECT_NO_THROW(a.CreateMsr("", 2));
    EXPECT_NO_THROW(a.Let_MsrType("x"));
    EXPECT_EQ(parent.codes, (std::vector<int16_t>{123, 102}));
    EXPECT_EQ(parent.client, &a);
}

TEST_F(CmsraTest, PasswordLocksTheRecord) {
    // An empty password gives 0, the number for no password, and the order of the characters
    // counts.
    EXPECT_EQ(cmsra::PasswordNumber(""), 0);
    EXPECT_NE(cmsra::PasswordNumber("a"), 0);
    EXPECT_NE(cmsra::PasswordNumber("ab"), cmsra::PasswordNumber("ba"));
    // 200 characters is the longest password allowed; 201 is refused with code 109.
    a.Let_Password(std::string(200, 'k'));
    a.CreateMsr("SAFE", 2);
    a.Let_Segment(1);
    a.WriteData(std::string("secret"), 0, 6, 0);
    const std::string file = Path("safe.msr");
    EXPECT_EQ(a.SaveMsrToFile(file), 0);

    // Both clients now hold one record. The password belongs to the client, so b is refused until
    // it sets the same one, and again once it clears it.
    b.Let_Msr(a.Get_Msr());
    b.Let_Segment(1);
    std::string back;
    EXPECT_EQ(b.ReadData(0, 6, back, 0), 132);
    b.Let_Password(std::string(200, 'k'));
    EXPECT_EQ(b.ReadData(0, 6, back, 0), 0);
    EXPECT_EQ(back, "secret");
    b.Let_Password("");
    EXPECT_EQ(b.ReadData(0, 6, back, 0), 132);
    // Leaves the record to a, which frees it in TearDown.
    b.Let_Msr(0);
}

TEST_F(CmsraTest, SegmentsSizesAndFiles) {
    a.CreateMsr("DATA", 2);
    // Segments count from 0, so in a record of two this is one past the last. Its size reads as 0
    // and nothing is raised.
    a.Let_Segment(2); // the segment count
    EXPECT_EQ(a.Get_DataSize(), 0);
    a.Let_Segment(1);
    a.WriteData(std::string("abcdef"), 0, 6, 0);
    // Two bytes go in at offset 2, and "cdef" moves up behind them.
    a.InsertData(std::string("XY"), 0, 2, 2);
    std::string back;
    a.GetDataString(back);
    EXPECT_EQ(back, "abXYcdef");
    // Ten bytes from offset 1 are more than the seven that are there; the delete stops at the end
    // and raises nothing.
    a.DeleteData(1, 10);
    a.GetDataString(back);
    EXPECT_EQ(back, "a");
    a.Let_DataSize(0);

    // bytes -1 saves the size after the latest write.
    a.WriteData(std::string("0123456789"), 0, 10, 0);
    const std::string file = Path("range.dat");
    a.SaveDataFile(file, 0, 0, -1);
    EXPECT_EQ(Read(file), "0123456789");
    a.Let_DataSize(0);
    // Starts at offset 4 of the file, and -1 takes the rest: six of the ten bytes.
    a.LoadDataFile(file, 4, -1, 0);
    a.GetDataString(back);
    EXPECT_EQ(back, "456789");

    const uint8_t arr[] = {'p', 'q', 'r', 's'};
    a.Let_DataSize(0);
    // Takes two bytes from index 1, "qr". From index 3 the same count would end at 5, beyond the
    // four elements, and is refused below.
    a.WriteBytes(arr, 1, 2, 0);
    a.GetDataString(back);
    EXPECT_EQ(back, "qr");
    EXPECT_NE(kernel::test::ErrorOf([&] { a.WriteBytes(arr, 3, 2, 0); }), 0);

    // A count of 0 asks for all the data, here the two bytes "qr". The handle is the caller's to
    // free.
    int32_t handle = a.ReadDataHandle(0, 0);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(vmuMemVarSize(handle), 2);
    vmuFreeMemVar(handle);
    // Offset 5 lies past the two bytes, so the result is the null handle and there is nothing to
    // free.
    EXPECT_EQ(a.ReadDataHandle(5, 1), 0);
}

// A count of 0, or one larger than the block's 16 bytes, takes the whole block; 10 takes the first
// ten bytes.
TEST_F(CmsraTest, WriteDataHandleCounts) {
    msr_memvar block = vmuAllocMemVar(16, 0);
    ASSERT_NE(block, 0);
    std::memcpy(vmuMemVarPtr(block), "ABCDEFGHIJKLMNOP", 16);
    struct Case {
        int32_t bytes;
        const char* data;
    } cases[] = {{0, "ABCDEFGHIJKLMNOP"}, {99, "ABCDEFGHIJKLMNOP"}, {10, "ABCDEFGHIJ"}};
    a.CreateMsr("MV", 2);
    a.Let_Segment(1);
    for (const Case& c : cases) {
        // Emptied each time, so that no longer text from an earlier case shows behind the ten
        // bytes of the last one.
        a.Let_DataSize(0);
        a.WriteDataHandle(block, 0, c.bytes);
        std::string back;
        a.GetDataString(back);
        EXPECT_EQ(back, c.data) << c.bytes;
    }
    vmuFreeMemVar(block);
    EXPECT_EQ(kernel::test::ErrorOf([&] { a.WriteDataHandle(0, 0, 1); }),
              kernel::vbObjectError + 21131);
}

TEST_F(CmsraTest, OutsideRecordFileComponent) {
    // A record file held in memory. Saved images are kept by row and column, but a load gives back
    // whatever the test has put in image.
    struct Component : IMrfCtl {
        std::map<std::pair<std::string, std::string>, std::string> saved;
        std::string image;
        int16_t LoadMsr(int32_t& msr, int16_t& mode) override {
            // A status other than 0 reaches the caller as an error on the client's base: 21000 +
            // 128 = 21128.
            if (image.empty()) return 128;
            msr_memvar block = vmuAllocMemVar(static_cast<int32_t>(image.size()), 1);
            std::memcpy(vmuMemVarPtr(block), image.data(), image.size());
            return static_cast<int16_t>(msr_HMSRToMsr(block, 0, mode, &msr));
        }
        int16_t SaveMsr(int32_t& msr, std::string& row, std::string& col) override {
            const void* address = nullptr;
            int32_t size = 0;
            // Yields an address and a size, so the bytes are copied into a string of the
            // component's own, which outlasts the record.
            msr_MsrPtrAndSize(msr, 0, &address, &size);
            saved[{row, col}] = std::string(static_cast<const char*>(address), size);
            return 0;
        }
    } component;
    a.Set_MrfCtl(&component);
    EXPECT_EQ(kernel::test::ErrorOf([&] { a.LoadMsrFromMrf(0); }), kernel::vbObjectError + 21128);
    a.CreateMsr("ROW", 2);
    a.SaveMsrToMrf("r1", "c1");
    component.image = component.saved.at({"r1", "c1"});
    b.Set_MrfCtl(&component);
    b.LoadMsrFromMrf(0);
    EXPECT_NE(b.Get_Msr(), 0);
    EXPECT_EQ(b.Get_MsrType(), "ROW");
}
