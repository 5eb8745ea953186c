/*
 * Tests saving and loading of whole records and of raw segment data through files, together with
 * the stamp, base 36, version and time zone calls. RecordFiles gives the file tests a temporary
 * folder; spit and slurp prepare and inspect files there, while files shows whether a save left
 * extra ones. Saves meant to be cut short run in forked children, so that size limits and kills
 * don't touch the test process, and the parent then checks what the file holds. The time zone test
 * starts the program again, once for each zone.
 */
#include "kernel/tests/synccalls.h"
#include "msr_fixture.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

class RecordFiles : public MsrTest {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/segstore_test_XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    void TearDown() override {
        // A test that stopped early may have left the folder read-only, which would keep
        // remove_all from deleting its contents.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
        MsrTest::TearDown();
    }
    std::string path(const char* name) const { return dir_ + "/" + name; }
    // A missing file gives an empty string too, so comparing with "" does not prove that the file
    // exists.
    static std::string slurp(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void spit(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename());
        return names;
    }
    std::string dir_;
};

TEST_F(RecordFiles, SaveAndLoadKeepTheRecord) {
    int32_t h = create("SCORES", 5);
    std::string data(100000, 's');
    for (size_t i = 0; i < data.size(); i += 3)
        data[i] = char(i % 251);
    ASSERT_EQ(msr_WriteData(h, 5, 0, "head", 0, 4, 0), 0);
    ASSERT_EQ(msr_ReplaceData(h, 5, data.data(), int32_t(data.size()), 1, 1), 0);
    std::string file = path("scores.cth");
    ASSERT_EQ(msr_SaveMsrFile(h, 5, file.c_str()), 0);
    EXPECT_EQ(slurp(file), image(h, 5)) << "exactly the logical image";
    MsrPfx before;
    ASSERT_EQ(msr_GetMsrPfx(h, 5, &before), 0);

    int32_t a = 0;
    ASSERT_EQ(msr_LoadMsrFile(&a, 0, file.c_str(), 0), 0);
    keep(a);
    MsrPfx after;
    // One wrong number is tolerated: it takes three to lock a record, so password 5 still works
    // next.
    EXPECT_EQ(msr_GetMsrPfx(a, 1, &after), MSR_E_PASSWORD) << "tested by the later calls";
    ASSERT_EQ(msr_GetMsrPfx(a, 5, &after), 0);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(read_all(a, 5), data);

    // Mode 1 loads the prefix and segment 0, mode 2 the prefix alone. The refused save is aimed at
    // the very file the record came from, so the comparison after the loop would show an
    // overwrite.
    for (int mode : {1, 2}) {
        int32_t b = 0;
        ASSERT_EQ(msr_LoadMsrFile(&b, 0, file.c_str(), mode), 0);
        keep(b);
        SegInfo info;
        EXPECT_EQ(msr_VBGetSegInfo(b, 5, 0, &info), mode == 1 ? 0 : MSR_E_NOT_LOADED);
        EXPECT_EQ(msr_VBGetSegInfo(b, 5, 1, &info), MSR_E_NOT_LOADED);
        EXPECT_EQ(msr_SaveMsrFile(b, 5, file.c_str()), MSR_E_NOT_LOADED)
            << "a partial record is not saved";
    }
    EXPECT_EQ(slurp(file), image(h, 5));
    EXPECT_EQ(files(), std::vector<std::string>{"scores.cth"}) << "no temporary file left";
}

TEST_F(RecordFiles, LoadingOddFiles) {
    // The handle starts at 9 to show that the call sets it to 0, both for files with no content,
    // which count as success, and for refused ones.
    int32_t h = 9;
    EXPECT_EQ(msr_LoadMsrFile(&h, 0, path("missing").c_str(), 0), 0);
    EXPECT_EQ(h, 0);
    spit(path("empty"), "");
    h = 9;
    EXPECT_EQ(msr_LoadMsrFile(&h, 0, path("empty").c_str(), 0), 0);
    EXPECT_EQ(h, 0);
    spit(path("junk"), std::string(70, 'j'));
    h = 9;
    EXPECT_EQ(msr_LoadMsrFile(&h, 0, path("junk").c_str(), 0), MSR_E_INVALID);
    EXPECT_EQ(h, 0);
    int32_t r = create();
    ASSERT_EQ(msr_ReplaceData(r, 0, "payload", 7, 1, 0), 0);
    std::string img = image(r);
    // The last 4 bytes are a trailer that an image may lack, so cutting 6 also takes 2 bytes of
    // segment 1's block index: 87 bytes become 81, and the segment needs 83.
    spit(path("short"), img.substr(0, img.size() - 6));
    EXPECT_EQ(msr_LoadMsrFile(&h, 0, path("short").c_str(), 0), MSR_E_INVALID);
    spit(path("ok"), img);
    h = 0;
    EXPECT_EQ(msr_LoadMsrFile(&h, 0, path("ok").c_str(), 7), 0) << "an unknown load mode";
    EXPECT_EQ(h, 0);
    EXPECT_EQ(msr_MsrCount(), 1);
}

TEST_F(RecordFiles, SavingNeverLeavesAHalfWrittenFile) {
    int32_t h = create();
    std::string data(200000, 'x');
    ASSERT_EQ(msr_ReplaceData(h, 0, data.data(), int32_t(data.size()), 1, 0), 0);
    std::string file = path("rec.msr");
    spit(file, "old contents");
    // A file size limit makes the write come up short.
    pid_t child = fork();
    if (child == 0) {
        // With the signal ignored, a write past the limit fails with an error instead of killing
        // the child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        int st = msr_SaveMsrFile(h, 0, file.c_str());
        int st2 = msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 0, -1);
        // _exit ends the child here; running on would reach TearDown and delete the folder the
        // parent still needs.
        _exit(st == MSR_E_READ && st2 == MSR_E_READ ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "short writes give 127";
    EXPECT_EQ(slurp(file), "old contents");
    EXPECT_EQ(files(), std::vector<std::string>{"rec.msr"});
    // A folder that cannot be written: the old file stays.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write regardless of the permission bits, so this part is skipped when access still
    // reports the folder writable.
    if (access(dir_.c_str(), W_OK) != 0) {
        EXPECT_EQ(msr_SaveMsrFile(h, 0, file.c_str()), MSR_E_OPEN);
        EXPECT_EQ(slurp(file), "old contents");
    }
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(msr_SaveMsrFile(0, 0, file.c_str()), 0);
    EXPECT_EQ(slurp(file), "") << "handle 0 writes an empty file";
}

TEST_F(RecordFiles, DataFiles) {
    int32_t h = create();
    std::string file = path("data.bin");
    EXPECT_EQ(msr_LoadDataFile(h, 0, file.c_str(), 1, 0, -1, 0, 0), MSR_E_NO_FILE);
    spit(file, "0123456789");
    // Count -1 means up to the end of the file. With 10 bytes, offset 10 leaves nothing to load
    // and is accepted without touching the segment, offset 11 is out of range, and 5 + 6 = 11 runs
    // past the end. The cases share one record, so a refused or empty load must show the previous
    // result.
    struct Case {
        int32_t offset, count, compress;
        int status;
        const char* result; // segment 1 afterwards
    } cases[] = {
        {0, -1, 0, 0, "0123456789"},
        {3, 4, 1, 0, "3456"},
        {10, -1, 0, 0, "3456"},
        {11, -1, 0, MSR_E_RANGE, "3456"},
        {5, 6, 0, MSR_E_RANGE, "3456"},
        {4, 0, 0, 0, "3456"},
        {8, -1, 1, 0, "89"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(msr_LoadDataFile(h, 0, file.c_str(), 1, c.offset, c.count, 0, c.compress),
                  c.status);
        EXPECT_EQ(read_all(h), c.result);
    }
    ASSERT_EQ(msr_ReplaceData(h, 0, "ABCDEFGH", 8, 1, 1), 0);
    // Offset 100 lies beyond the 10-byte file, so it grows to 100 + 5 = 105 bytes; a data save
    // writes into the file and keeps the rest.
    ASSERT_EQ(msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 100, 5), 0);
    std::string out = slurp(file);
    ASSERT_EQ(out.size(), 105u);
    EXPECT_EQ(out.substr(0, 10), "0123456789") << "the existing bytes stay";
    EXPECT_EQ(out.substr(100), "ABCDE");
    ASSERT_EQ(msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 2, -1), 0);
    EXPECT_EQ(slurp(file).substr(0, 12), std::string("01ABCDEFGH\0\0", 12)); // 10..99 were a gap
    EXPECT_EQ(msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 0, -2), MSR_E_BUFFER);
    std::string fresh = path("fresh.bin");
    ASSERT_EQ(msr_SaveDataFile(h, 0, 1, 0, fresh.c_str(), 0, 100), 0);
    EXPECT_EQ(slurp(fresh), "ABCDEFGH");
    ASSERT_EQ(msr_SaveDataFile(0, 0, 1, 0, fresh.c_str(), 0, 100), 0);
    EXPECT_EQ(slurp(fresh), "");
}

TEST_F(RecordFiles, StampAndTexts) {
    int32_t h = create();
    char stamp[21];
    ASSERT_EQ(msr_PfxStampString(h, 0, stamp), 0);
    PfxInfo p;
    ASSERT_EQ(msr_VBGetPfxInfo(h, 0, &p), 0);
    char expect[32];
    std::snprintf(expect, sizeof expect, "%02d/%02d/%04d %02d:%02d:%02dL", p.StampMonth, p.StampDay,
                  p.StampYear, p.StampHour, p.StampMinute, p.StampSecond);
    EXPECT_STREQ(stamp, expect);
    EXPECT_EQ(std::strlen(stamp), 20u);
    MsrBrokenTime local{}, utc{};
    ASSERT_EQ(msr_LocalAndZulu(&local, &utc), 0);
    EXPECT_EQ(utc.Year + 1900, p.StampYear);
    EXPECT_GE(utc.Month, 0);
    EXPECT_LE(utc.Month, 11);

    struct B36 {
        int32_t value;
        const char* text;
    } b36[] = {
        {0, "000000"}, {35, "00000Z"}, {36, "000010"}, {1297, "000101"}, {2147483647, "ZIK0ZJ"}};
    for (auto& c : b36) {
        char out[7];
        EXPECT_EQ(msr_B36String(c.value, out), 0);
        EXPECT_STREQ(out, c.text);
        EXPECT_EQ(msr_B36Value(c.text), c.value);
    }
    struct Value {
        const char* text;
        int32_t value;
    } values[] = {
        {"z", 35}, {"1-1", 1297}, {"", 0}, {"xx00000Z", 35}, {"zzzzzz", int32_t(2176782335u)}};
    // Lower case counts as upper, '-' counts as digit 0 (1-1 is 1296 + 0 + 1), and of the eight
    // characters in xx00000Z the last six alone are used. zzzzzz is 36^6 - 1, which does not fit
    // in 32 signed bits and wraps to -2118184961.
    for (auto& c : values)
        EXPECT_EQ(msr_B36Value(c.text), c.value) << c.text;
}

TEST_F(RecordFiles, VersionTexts) {
    const char* bin = std::getenv("ORVANTA_BIN");
    ASSERT_NE(bin, nullptr);
    std::string lib = std::string(bin) + "/libsegstore.so";
    char own[200];
    ASSERT_EQ(msr_GetDllVersion(own), 0);
    EXPECT_STREQ(own, "1.0.0.1");
    std::string buf(202, ' ');
    EXPECT_EQ(exeGetFileVersion(lib.c_str(), buf.data()), 0);
    EXPECT_STREQ(buf.c_str(), "1.0.0.1");
    // No size is passed, so the blanks up to the terminator show the room there is: three of them
    // hold 1.0, and status 4 reports the cut.
    std::string small(3, ' ');
    EXPECT_EQ(exeGetFileVersion(lib.c_str(), small.data()), 4);
    EXPECT_EQ(small, "1.0");
    std::string none(10, ' ');
    spit(path("plain.txt"), "no version here");
    EXPECT_EQ(exeGetFileVersion(path("plain.txt").c_str(), none.data()), 0);
    EXPECT_STREQ(none.c_str(), "");
    int32_t platform = 0, major = -1, minor = -1, build = -1;
    ASSERT_EQ(msr_GetOSVersionInfo(&platform, &major, &minor, &build), 0);
    EXPECT_EQ(platform, 2);
    EXPECT_GE(major, 2);
    EXPECT_EQ(msr_OsType(), major <= 4 ? 1 : minor == 0 ? 3 : 5);
}

// The UTC difference is taken when the library is loaded, so each zone runs in a child
// process of its own.
TEST(ZuluDifference, FollowsTheZoneAtLoad) {
    // The variable is set in the restarted copy, which therefore checks its zone and returns
    // instead of starting children again. Its exit status carries the result back to the parent.
    if (const char* expect = std::getenv("SEGSTORE_EXPECT_ZULU")) {
        EXPECT_EQ(msr_ZuluDif(), std::atoi(expect));
        return;
    }
    // TZ texts give the offset west of Greenwich, so EST5EDT is 5 and zones to the east are
    // negative. The half hour of -5:30 is dropped toward zero, giving -5, and summer time is left
    // out.
    struct Zone {
        const char* tz;
        int hours; // UTC minus local standard time
    } zones[] = {
        {"UTC0", 0}, {"EST5EDT", 5}, {"<+0530>-5:30", -5}, {"<-03>3", 3}, {"CET-1CEST", -1}};
    for (auto& z : zones) {
        SCOPED_TRACE(z.tz);
        pid_t child = fork();
        if (child == 0) {
            setenv("TZ", z.tz, 1);
            setenv("SEGSTORE_EXPECT_ZULU", std::to_string(z.hours).c_str(), 1);
            // A fork alone would keep the library with the difference it already took; exec loads
            // it anew under the new TZ. The filter keeps the copy to this test.
            execl("/proc/self/exe", "segstore_test",
                  "--gtest_filter=ZuluDifference.FollowsTheZoneAtLoad",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// A file without write permission is refused as the platform's read-only files are, even
// where the folder would let it be replaced.
TEST_F(RecordFiles, WriteProtectedFilesAreRefusedAndLeftAsTheyWere) {
    int32_t h = create();
    ASSERT_EQ(msr_ReplaceData(h, 0, "new data", 8, 1, 0), 0);
    std::string file = path("locked.msr");
    struct Case {
        const char* what;
        std::function<int32_t()> save;
        int32_t status;
    } cases[] = {
        {"record", [&] { return msr_SaveMsrFile(h, 0, file.c_str()); }, MSR_E_OPEN},
        {"empty record file", [&] { return msr_SaveMsrFile(0, 0, file.c_str()); }, MSR_E_OPEN},
        {"data", [&] { return msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 2, -1); }, MSR_E_OPEN},
        // Handle 0 reports no error here, but the file stays as well.
        {"empty data file", [&] { return msr_SaveDataFile(0, 0, 1, 0, file.c_str(), 0, -1); }, 0},
    };
    for (const Case& c : cases) {
        // The file is made afresh for each case and removed at the end, since a write-protected
        // one could not be opened for writing by the next spit.
        spit(file, "old contents");
        fs::permissions(file,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(c.save(), c.status) << c.what;
        EXPECT_EQ(slurp(file), "old contents") << c.what;
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(files(), std::vector<std::string>{"locked.msr"}) << c.what;
        fs::remove(file);
    }
}

TEST_F(RecordFiles, EverySaveSyncsTheFileThenTheFolder) {
    int32_t h = create();
    ASSERT_EQ(msr_ReplaceData(h, 0, "data", 4, 1, 0), 0);
    std::string file = path("rec.msr");
    spit(file, "old contents");
    struct Case {
        const char* what;
        std::function<int32_t()> save;
    } cases[] = {
        {"record", [&] { return msr_SaveMsrFile(h, 0, file.c_str()); }},
        {"empty record file", [&] { return msr_SaveMsrFile(0, 0, file.c_str()); }},
        {"data into the file", [&] { return msr_SaveDataFile(h, 0, 1, 0, file.c_str(), 3, -1); }},
        {"empty data file", [&] { return msr_SaveDataFile(0, 0, 1, 0, file.c_str(), 0, -1); }},
    };
    for (const Case& c : cases) {
        // Made before the save and asked after it, so that the sync calls fall within its
        // lifetime; an empty answer means that none is missing.
        kernel::test::SyncCalls calls;
        ASSERT_EQ(c.save(), 0) << c.what;
        EXPECT_EQ(calls.Missing(file), "") << c.what;
    }
}

// Saves killed at random points, a few hundred times: the file holds the old or the new
// record, and what a kill left behind goes with the next save.
TEST_F(RecordFiles, KilledSavesLeaveTheOldOrTheNewFile) {
    std::string file = path("rec.msr");
    int32_t a = create(), b = create();
    std::string bytes(120000, 'a');
    ASSERT_EQ(msr_ReplaceData(a, 0, bytes.data(), int32_t(bytes.size()), 1, 0), 0);
    bytes.assign(120000, 'b');
    ASSERT_EQ(msr_ReplaceData(b, 0, bytes.data(), int32_t(bytes.size()), 1, 0), 0);
    ASSERT_EQ(msr_SaveMsrFile(b, 0, file.c_str()), 0);
    const std::string image_b = slurp(file);
    ASSERT_EQ(msr_SaveMsrFile(a, 0, file.c_str()), 0);
    const std::string image_a = slurp(file);
    std::mt19937 random(20261231);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int kills = 0;
    for (; kills < 300 && std::chrono::steady_clock::now() < until; ++kills) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                msr_SaveMsrFile(i % 2 ? a : b, 0, file.c_str());
        }
        // Waits of 0 to 3999 microseconds let the kill land at different stages of a save, or
        // before the first one starts.
        usleep(useconds_t(random() % 4000));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it could still be replacing it.
        waitpid(child, nullptr, 0);
        std::string now = slurp(file);
        ASSERT_TRUE(now == image_a || now == image_b) << "after kill " << kills;
        // This save puts record a back for the next round and has to clear away what the killed
        // one left, which the listing then checks.
        ASSERT_EQ(msr_SaveMsrFile(a, 0, file.c_str()), 0);
        ASSERT_EQ(files(), std::vector<std::string>{"rec.msr"}) << "after kill " << kills;
    }
    EXPECT_GE(kills, 50) << "too few kills in the time allowed";
}
