/*
 * Checks the sysaid exports through their C interface, beside the segstore exports that should
 * agree with them. Blocks made by one library are used and freed through the other, and texts,
 * rotations and system facts are compared with worked values or with what the system reports
 * directly. The version and path tests need the built libraries: one file is found through an
 * environment variable, the other by the loader's own search. The clipboard tests replace a hook
 * shared by the whole process, so each puts the previous one back before it ends.
 */
#include "kernel/clipboard_hook.h"
#include "stores/segstore/segstore.h"
#include "stores/sysaid/sysaid.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

std::string bin_file(const char* name) {
    // Without the variable the libraries are looked for in the current directory.
    const char* bin = std::getenv("ORVANTA_BIN");
    return std::string(bin ? bin : ".") + "/" + name;
}

} // namespace

TEST(SysaidMemory, BlocksAreSharedWithSegstore) {
    int32_t v = utla_AllocateMemVar(100, 0);
    ASSERT_NE(v, 0);
    EXPECT_EQ(utla_MemVarIsValid(v), -1);
    EXPECT_GE(utla_MemVarSize(v), 100);
    auto* p = static_cast<unsigned char*>(utla_MemVarPtr(v));
    ASSERT_NE(p, nullptr);
    // Flags 0 promises cleared memory, so every requested byte is checked.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(p[i], 0);
    EXPECT_EQ(vmuMemVarPtr(v), p) << "one table for both libraries";
    EXPECT_EQ(vmuIsValidMemVar(v), -1);

    // A record image made through sysaid, adopted by segstore.
    int32_t h = 0;
    ASSERT_EQ(msr_CreateMsr("SHARED", 0, 0, 2, &h), 0);
    const void* img = nullptr;
    int32_t size = 0;
    ASSERT_EQ(msr_MsrPtrAndSize(h, 0, &img, &size), 0);
    // The copy needs a block of its own, because adopting it hands ownership to the new record.
    // Releasing that record must then free the block, which the validity check afterwards shows.
    int32_t block = utla_AllocateMemVar(size, 0);
    EXPECT_EQ(utla_VarCopy(utla_MemVarPtr(block), 0, img, 0, size), 0);
    int32_t adopted = 0;
    ASSERT_EQ(msr_HMSRToMsr(block, 0, 0, &adopted), 0);
    EXPECT_EQ(msr_ReleaseMsr(adopted), 0);
    EXPECT_EQ(utla_MemVarIsValid(block), 0) << "the record freed the block it owned";
    msr_ReleaseMsr(h);

    // Freeing sets v to 0, so the old handle is kept to ask whether the block itself is gone.
    int32_t freed = v;
    EXPECT_EQ(utla_FreeMemVar(&v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(vmuIsValidMemVar(freed), 0);
    int32_t zero = 0;
    EXPECT_EQ(utla_FreeMemVar(&zero), 0);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(utla_MemVarPtr(0), nullptr);
    EXPECT_EQ(utla_MemVarSize(0), 0);
    // Only the handle is checked, as the contents of an uncleared block are not defined.
    int32_t uncleared = utla_AllocateMemVar(16, 1);
    EXPECT_NE(uncleared, 0);
    utla_FreeMemVar(&uncleared);
}

TEST(SysaidMemory, CopiesComparesAndBuffers) {
    // The 200 in c shows that bytes compare as unsigned: as a signed char it would be -56 and sort
    // before 3. Comparing a and b over two bytes stops short of their difference and gives 0.
    const unsigned char a[] = {1, 2, 3}, b[] = {1, 2, 4}, c[] = {1, 2, 200};
    struct Case {
        const unsigned char* x;
        const unsigned char* y;
        int32_t count;
        int32_t result;
    } cases[] = {{a, b, 3, -1}, {a, b, 2, 0}, {b, a, 3, 1},
                 {a, c, 3, -1}, {c, a, 3, 1}, {a, b, 0, 0}};
    for (auto& k : cases) {
        EXPECT_EQ(utla_VarCompare(k.x, k.y, k.count), k.result);
        EXPECT_EQ(vmuCompareMemVars(k.x, k.y, int16_t(k.count)), k.result);
    }
    char target[16] = "..........";
    // Both offsets count in bytes: three bytes from "bcd" land at positions 2 to 4, and the dots
    // around them must survive.
    EXPECT_EQ(utla_VarCopy(target, 2, "abcdef", 1, 3), 0);
    EXPECT_STREQ(target, "..bcd.....");
    EXPECT_EQ(vmuMemCopy(target, 0, "xy", 0, 2), 2);
    vmuCopyVar(target + 8, "zz", 2);
    EXPECT_STREQ(target, "xybcd...zz");
    int local = 5;
    EXPECT_EQ(utla_VarPtr(&local), &local);
    EXPECT_EQ(vmuMemFreeSpace(), 1048576);

    void* page = mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    // The second half of the mapping becomes read-only. The range from 4000 for 200 bytes ends at
    // 4200, so it starts in writable memory and runs 104 bytes into the protected page; checking
    // only its first byte would miss that.
    mprotect(static_cast<char*>(page) + 4096, 4096, PROT_READ);
    EXPECT_EQ(utla_BufferIsValid(page, 4096), -1);
    EXPECT_EQ(utla_BufferIsValid(static_cast<char*>(page) + 4000, 200), 0)
        << "reaches a read-only page";
    EXPECT_EQ(utla_BufferIsValid(nullptr, 1), 0);
    munmap(page, 8192);

    std::string s = "hello";
    void* var = s.data();
    EXPECT_EQ(vmuBStrHandle(&var), static_cast<void*>(s.data() - 4));
    EXPECT_EQ(var, nullptr);
}

TEST(SysaidTexts, Versions) {
    std::string lib = bin_file("libsysaid.so");
    struct Case {
        size_t capacity;
        const char* text;
        int16_t left;
    } cases[] = {{202, "1.0.0.1", 0}, {7, "1.0.0.1", 0}, {3, "1.0", 4}, {0, "", 7}};
    for (auto& c : cases) {
        // The number of blanks is the capacity the export sees. The version has 7 characters, so 3
        // blanks receive "1.0" and 4 are reported as cut; with no blanks all 7 are.
        std::string buf(c.capacity, ' ');
        EXPECT_EQ(utla_GetFileVersion(lib.c_str(), buf.data()), c.left);
        EXPECT_EQ(std::string(buf.c_str()), c.text);
    }
    std::string copyright(100, ' ');
    EXPECT_EQ(utla_GetFileCopyright(lib.c_str(), copyright.data()), 0);
    EXPECT_STREQ(copyright.c_str(), "Copyright (C) 2026 Orvanta");
    std::string none(20, ' ');
    EXPECT_EQ(utla_GetFileVersion("/etc/hostname", none.data()), 0);
    EXPECT_STREQ(none.c_str(), "");
    // The buffer holds an empty text since the call before, so its capacity is now 0. A result of
    // 0 therefore also shows that there was no text to cut.
    EXPECT_EQ(utla_GetFileCopyright("/no/such/file", none.data()), 0);
    EXPECT_STREQ(none.c_str(), "");
    char own[200];
    EXPECT_EQ(utla_GetDllVersion(own), 0);
    EXPECT_STREQ(own, "1.0.0.1");

    std::string path(300, ' ');
    ASSERT_EQ(utla_GetDllPath("libsegstore.so", path.data()), 0);
    std::string got = path.c_str();
    EXPECT_EQ(got.front(), '/');
    // 14 is the length of "libsegstore.so"; the folder before it depends on where the build lies.
    EXPECT_EQ(got.substr(got.size() - 14), "libsegstore.so");
    EXPECT_EQ(utla_GetDllPath("libno_such_library.so", path.data()), 1);
}

TEST(SysaidTexts, Base36AndRotation) {
    char out[7];
    EXPECT_EQ(utla_B36String(35, out), 0);
    EXPECT_STREQ(out, "00000Z");
    EXPECT_EQ(utla_B36Value("z"), 35);
    // The dash counts as a zero digit and keeps its place: 1 * 1296 + 0 * 36 + 1 is 1297. The line
    // before shows that small letters are accepted.
    EXPECT_EQ(utla_B36Value("1-1"), 1297);
    // The rotation is by n + 1 bits. For 129 and n 6 that is 7 bits: 0x80 from the left shift and
    // 0x40 from the right shift make 0xC0. 0x1FF shows that bits above the low byte are dropped.
    struct Rot {
        int32_t value, n, result;
    } rots[] = {{129, 0, 3}, {129, 6, 0xC0}, {0x5A, 7, 0x5A}, {0x1FF, 0, 0xFF}, {0x80, 1, 0x02}};
    for (auto& r : rots)
        EXPECT_EQ(utla_ShellGame(r.value, r.n), r.result) << r.value << " " << r.n;
    uint8_t buf[] = {0x81, 0x81, 0x81};
    EXPECT_EQ(utla_ShellGame2(buf, 3, 0, 1), 3);
    EXPECT_EQ(buf[0], 0x81);
    EXPECT_EQ(buf[1], 0x03);
    EXPECT_EQ(buf[2], 0x03);
    // The start equals the length, so nothing is rotated, yet the length is still returned.
    EXPECT_EQ(utla_ShellGame2(buf, 3, 0, 3), 3);
    EXPECT_EQ(buf[2], 0x03);
}

TEST(SysaidSystem, FactsAndDiskSpace) {
    int32_t platform = 0, major = 0, minor = 0, build = 0;
    EXPECT_EQ(utla_GetOSVersionInfo(&platform, &major, &minor, &build), 0);
    EXPECT_EQ(platform, 2);
    EXPECT_EQ(utla_OSType(), msr_OsType());
    EXPECT_EQ(utla_ZuluHourDifference(), msr_ZuluDif());
    // timezone is only set once tzset has run. It holds seconds west of UTC without summer time,
    // and the division drops part hours.
    tzset();
    EXPECT_EQ(utla_ZuluHourDifference(), int16_t(timezone / 3600));

    struct statvfs info {};
    ASSERT_EQ(statvfs("/", &info), 0);
    int64_t bytes = int64_t(info.f_bavail) * int64_t(info.f_frsize);
    int64_t kb = bytes / 1024, mb = bytes / 1048576;
    int32_t got_kb = utla_DiskFreeKB("/"), got_mb = utla_DiskFreeMB("");
    // Other processes may use or free space between the two readings, so 64 MB of difference is
    // allowed in both units. The expected KB figure is limited in the same way as the export's.
    EXPECT_NEAR(double(got_kb), double(kb > INT32_MAX ? INT32_MAX : kb), 65536.0);
    EXPECT_NEAR(double(got_mb), double(mb), 64.0);
    EXPECT_EQ(utla_DiskFreeKB("/no/such/folder"), -1);
}

// A clipboard of one text, standing in for the one the window layer installs.
class TextClipboard : public kernel::ClipboardService {
public:
    // Public so that a test can put text on the clipboard directly and look at it after the export
    // has cleared it.
    std::string Text;
    bool HasText() override { return !Text.empty(); }
    bool HasAny() override { return !Text.empty(); }
    void Clear() override { Text.clear(); }
};

TEST(SysaidClipboard, TextAndEmptyingThroughTheHook) {
    TextClipboard clipboard;
    // The clipboard is a local object, so the hook must not still point to it after the test. The
    // checks are all EXPECT, which lets a failing run reach the line that restores the hook.
    kernel::ClipboardService* previous = kernel::ClipboardHook();
    kernel::SetClipboardHook(&clipboard);
    EXPECT_EQ(utla_ClipboardHasText(0), 0);
    EXPECT_EQ(utla_ClipboardIsEmpty(0), -1);
    clipboard.Text = "1.e4 e5";
    EXPECT_NE(utla_ClipboardHasText(0), 0);
    EXPECT_EQ(utla_ClipboardIsEmpty(0), 0);
    EXPECT_EQ(utla_EmptyClipboard(0), 1);
    EXPECT_EQ(clipboard.Text, "");
    EXPECT_EQ(utla_ClipboardHasText(0), 0);
    EXPECT_EQ(utla_GetClipboardDib(0), 0);
    kernel::SetClipboardHook(previous);
}

TEST(SysaidClipboard, NoWindowLayerNoClipboardToOpen) {
    kernel::ClipboardService* previous = kernel::ClipboardHook();
    kernel::SetClipboardHook(nullptr);
    EXPECT_EQ(utla_ClipboardHasText(0), 0);
    // With no clipboard the answer is 0, the same as for one that holds something; the -1 for
    // empty needs an installed clipboard. Emptying still reports 1.
    EXPECT_EQ(utla_ClipboardIsEmpty(0), 0);
    EXPECT_EQ(utla_EmptyClipboard(0), 1);
    EXPECT_EQ(utla_GetClipboardDib(0), 0);
    kernel::SetClipboardHook(previous);
}
