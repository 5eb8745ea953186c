// Creating, opening, committing, reopening and closing libraries, and their settings.
#include "gamestore_fixture.h"
#include "kernel/file_replace.h"
#include "kernel/tests/synccalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

using namespace gamestore_test;

namespace {

// Text that a library created with an empty password holds in its password area, repeated with a
// NUL after each copy.
constexpr const char* kNoPassword = "$ skulker fox qrt zx na void zilch nix $";

// The text in segment 1 of the password record of a library file.
std::string stored_password_area(const Bytes& file) {
    // The word at offset 12 is the size of the password record, which starts at 2104, right after
    // the header. The file leaves out the four magic bytes, so the buffer gets 4 bytes more and
    // the magic is put back in front before the record is loaded.
    int32_t size = header32(file, 12);
    int32_t mv = vmuAllocMemVar(size + 4, 0);
    auto* p = static_cast<uint8_t*>(vmuMemVarPtr(mv));
    std::memcpy(p, "MSRA", 4);
    std::memcpy(p + 4, file.data() + 2104, size_t(size));
    int32_t h = 0;
    EXPECT_EQ(msr_HMSRToMsr(mv, 0, 0, &h), 0);
    MsrPfx pfx{};
    EXPECT_EQ(msr_GetMsrPfx(h, 0, &pfx), 0);
    EXPECT_EQ(std::string(pfx.Info.TypeName, 8), "PRLPW   ");
    EXPECT_LT(pfx.Seg[1].BlockSize, 0); // stored compressed
    EXPECT_EQ(pfx.Seg[0].DataLength, 0);
    std::string text = msr_text(h);
    msr_ReleaseMsr(h);
    return text;
}

// A library of the older kind whose password record holds the password in the clear.
Bytes clear_password_library(const std::string& password) {
    std::string area;
    // Packs whole copies, each with its NUL, while they fit in 999 bytes. "Open Sesame" takes 12
    // bytes, so 83 copies make 996 and an 84th would need 1008.
    while (area.size() + password.size() + 1 <= 999)
        area += password + '\0';
    int32_t h = 0;
    EXPECT_EQ(msr_CreateMsr("PRLPW", 0, 0, 2, &h), 0);
    EXPECT_EQ(msr_ReplaceData(h, 0, area.data(), int32_t(area.size()), 1, 1), 0);
    const void* image = nullptr;
    int32_t size = 0;
    EXPECT_EQ(msr_MsrPtrAndSize(h, 0, &image, &size), 0);
    // Starts from an all-zero header, so only the fields that are not zero in a library without
    // cells need setting. Sizes leave out the 4 magic bytes: the record counts as size - 4 at
    // offset 12, and the word at 52 is the resulting end of the file. The image is copied before
    // the record it came from is released.
    Bytes file(2104, 0);
    std::memcpy(file.data(), "QV3CGLA ", 8);
    set16(file, 8, 1);
    set32(file, 12, size - 4);
    set16(file, 44, 40);
    set16(file, 46, 80);
    set32(file, 52, 2104 + size - 4);
    const auto* p = static_cast<const uint8_t*>(image);
    file.insert(file.end(), p + 4, p + size);
    msr_ReleaseMsr(h);
    return file;
}

} // namespace

class GamestoreLibrary : public LibraryFixture {};

TEST_F(GamestoreLibrary, FreshLibraryWithoutPasswordHasTheExactLayout) {
    ASSERT_EQ(cgla_CreatePrl(file("new.cgl").c_str(), ""), 0);
    Bytes f = read_file(file("new.cgl"));
    ASSERT_GE(f.size(), 2104u);
    int32_t pw_size = header32(f, 12);
    EXPECT_EQ(f.size(), size_t(2104 + pw_size));
    EXPECT_EQ(std::string(f.begin(), f.begin() + 8), "QV3CGLA ");
    EXPECT_EQ(header16(f, 8), 1);
    EXPECT_EQ(header16(f, 10), 0);
    for (int off : {16, 20, 24, 28, 32, 48})
        EXPECT_EQ(header32(f, off), 0) << off;
    for (int off : {36, 38, 40, 42})
        EXPECT_EQ(header16(f, off), 0) << off;
    EXPECT_EQ(header16(f, 44), 40);
    EXPECT_EQ(header16(f, 46), 80);
    // With no cells stored, the password record is the last thing in the file, so the word at 52
    // equals the file length.
    EXPECT_EQ(header32(f, 52), 2104 + pw_size);
    EXPECT_TRUE(std::all_of(f.begin() + 56, f.begin() + 2104, [](uint8_t b) { return b == 0; }));
    // Stored without the magic: the record's bytes begin with its version word.
    EXPECT_EQ(f[2104], 1);
    EXPECT_EQ(f[2105], 0);

    std::string area = stored_password_area(f);
    EXPECT_EQ(area.size(), 984u); // 24 copies of 40 characters and a NUL
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(std::string(area.c_str() + i * 41), kNoPassword);

    int16_t id = 0;
    // A library without a password accepts whatever is given, and PasswordNeeded then answers 0.
    ASSERT_EQ(cgla_OpenPrl(file("new.cgl").c_str(), "anything", 0, &id), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(cgla_PasswordNeeded(id), 0);
    PrlStdInfo info;
    // A marker value: the call must leave this field as the caller set it, which is checked below.
    info.reserved = 1234;
    ASSERT_EQ(cgla_GetStdPrlInfo(id, &info), 0);
    EXPECT_EQ(std::string(info.path, 780).substr(0, file("new.cgl").size()), file("new.cgl"));
    EXPECT_EQ(info.path[779], ' ');
    EXPECT_EQ(info.version, 1);
    EXPECT_EQ(info.file_size, int32_t(f.size()));
    EXPECT_EQ(info.reserved, 1234);
    EXPECT_EQ(info.open_mode, 0);
    EXPECT_EQ(info.column_count_plus_one, 1);
    EXPECT_EQ(info.cell_count, 0);
    EXPECT_EQ(info.compress_index, 0);
    // -1 is the setting after an open, under which a change is committed by the call that makes
    // it. Tests that want changes to stay pending set it to 0.
    EXPECT_EQ(info.synch_index, -1);
    EXPECT_EQ(info.free_space, 0);
    EXPECT_EQ(info.spare_slots, 100); // capacity at open: cells + 100
    EXPECT_EQ(info.key_width, 40);
    EXPECT_EQ(info.title_width, 80);
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    EXPECT_EQ(read_file(file("new.cgl")), f); // an unchanged library is not rewritten
}

TEST_F(GamestoreLibrary, CreateNeverReplacesAFile) {
    write_file(file("taken.cgl"), Bytes{'x'});
    // An existing file gives 87; a missing folder and an empty name both give 73. The one-byte
    // file must come through untouched.
    EXPECT_EQ(cgla_CreatePrl(file("taken.cgl").c_str(), ""), 87);
    EXPECT_EQ(read_file(file("taken.cgl")), Bytes{'x'});
    EXPECT_EQ(cgla_CreatePrl(file("none/x.cgl").c_str(), ""), 73);
    EXPECT_EQ(cgla_CreatePrl("", ""), 73);
    EXPECT_EQ(entries(), 1); // no working copy left behind
}

// A library made under the name of a temporary is held from its first moment until its open
// holds it: another process that sweeps the temporaries beside it again and again takes none.
TEST_F(GamestoreLibrary, ANewTemporaryLibraryOutlivesAnotherProcessesSweeps) {
    const std::string book = file("club.ovb");
    write_file(book, Bytes{'x'});
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The child has to close its own copy of the write end, or it would never see the pipe
        // end. While the parent holds that end open, the non-blocking read returns -1 and the
        // sweeping goes on; once the parent closes it, read returns 0 and the loop stops.
        close(stop[1]);
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        char c;
        while (read(stop[0], &c, 1) != 0)
            kernel::RemoveStaleTemporaries(book);
        _exit(0);
    }
    close(stop[0]);
    int lost = 0;
    for (int i = 0; i < 300; ++i) {
        // Each round uses a new temporary name beside the book, which is the kind of file the
        // child is sweeping. The library is unprotected if there is any gap between its creation
        // and its open, so the round is repeated 300 times to give the sweeps a chance to hit one.
        const std::string temp = kernel::TemporaryName(book);
        int16_t id = 0;
        if (cgla_CreatePrl(temp.c_str(), "") != 0 || cgla_OpenPrl(temp.c_str(), "", 2, &id) != 0) {
            ++lost;
            continue;
        }
        int16_t mode = 2;
        struct stat st {};
        EXPECT_EQ(put_text(id, "Book", "", "text"), 0);
        EXPECT_EQ(cgla_ReopenFenlo(id, &mode), 0);
        // The calls above work on an open library and could succeed without a name in the folder,
        // so the name is looked up separately. A missing one counts as lost.
        lost += stat(temp.c_str(), &st) != 0;
        EXPECT_EQ(cgla_ClosePrl(id), 0);
        unlink(temp.c_str());
    }
    // This is the stop signal for the child, so it must come before waitpid, which would otherwise
    // wait forever.
    close(stop[1]);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(lost, 0);
}

TEST_F(GamestoreLibrary, OpenRefusesWhatIsNoLibrary) {
    ASSERT_EQ(cgla_CreatePrl(file("good.cgl").c_str(), ""), 0);
    Bytes good = read_file(file("good.cgl"));
    // Each copy differs from a good library in a single field, so a refusal can only come from
    // that field: byte 3 lies in the 8-byte signature, and the word at 8 is the version.
    Bytes other_signature = good, version2 = good;
    other_signature[3] = 'X';
    set16(version2, 8, 2);
    write_file(file("empty"), Bytes{});
    // Nine bytes hold the full signature but only half of the version word. The 100-byte file
    // below passes both checks and ends inside the header.
    write_file(file("nine"), Bytes(good.begin(), good.begin() + 9));
    write_file(file("sig"), other_signature);
    write_file(file("v2"), version2);
    write_file(file("short"), Bytes(good.begin(), good.begin() + 100));
    // 72 stands for a name that leads to no usable file, an empty file included; 75 for a file
    // whose contents are no library; 73 for an open that cannot be granted, here an unknown mode
    // and a folder.
    struct Case {
        std::string path;
        int16_t mode;
        int32_t status;
    } cases[] = {
        {"", 0, 72},
        {"/" + std::string(128, 'a'), 0, 72},
        {file("missing"), 0, 72},
        {file("empty"), 0, 72},
        {file("nine"), 0, 75},
        {file("sig"), 0, 75},
        {file("v2"), 0, 75},
        {file("short"), 0, 75},
        {file("good.cgl"), 3, 73},
        {dir_, 1, 73},
    };
    for (const Case& c : cases) {
        // Starts at a value other than 0, so the check shows that a failed open resets the id.
        int16_t id = 5;
        EXPECT_EQ(cgla_OpenPrl(c.path.c_str(), "", c.mode, &id), c.status) << c.path;
        EXPECT_EQ(id, 0) << c.path;
    }
    EXPECT_EQ(cgla_CheckFenloId(1), 82); // failed opens hold no slot
}

TEST_F(GamestoreLibrary, PasswordIsStoredHashedAndChecked) {
    ASSERT_EQ(cgla_CreatePrl(file("pw.cgl").c_str(), "Secret"), 0);
    Bytes f = read_file(file("pw.cgl"));
    std::string area = stored_password_area(f);
    // The password must not appear in the area, which instead begins with a byte 1 and the "$y$"
    // prefix that crypt uses for yescrypt hashes. An older library has the password itself in this
    // place.
    EXPECT_EQ(area.find("Secret"), std::string::npos);
    EXPECT_EQ(area.compare(0, 4, "\x01$y$"), 0);

    int16_t id = 0;
    ASSERT_EQ(cgla_OpenPrl(file("pw.cgl").c_str(), "Secret", 2, &id), 0);
    EXPECT_EQ(cgla_PasswordNeeded(id), 0);
    EXPECT_EQ(cgla_AddColumn(id, "Data", nullptr), 0);
    EXPECT_EQ(put_text(id, "Book", "Data", "1. e4 e5"), 0);
    EXPECT_EQ(cgla_ClosePrl(id), 0);

    // A wrong password, here wrong only in case, does not make the open fail: it returns 0 and
    // PasswordNeeded answers -1. Cell and column counts and column titles can still be asked,
    // while calls that reach cells or the builder record return 78.
    ASSERT_EQ(cgla_OpenPrl(file("pw.cgl").c_str(), "secret", 1, &id), 0);
    EXPECT_EQ(cgla_PasswordNeeded(id), -1);
    std::string text;
    EXPECT_EQ(get_text(id, "Book", "Data", text), 78);
    EXPECT_EQ(cell_count(id), 1);
    int16_t cols = 0;
    EXPECT_EQ(cgla_ColCount(id, &cols), 0);
    EXPECT_EQ(cols, 1);
    char title[80];
    EXPECT_EQ(cgla_ColIndexTitle(id, 0, title), 0);
    Bytes builder(2048);
    int32_t length = 0;
    EXPECT_EQ(cgla_GetBuilderMsr(id, builder.data(), &length), 78);
    CellShortInfo info;
    EXPECT_EQ(cgla_GetCellShortInfo(id, 1, &info), 78);
    EXPECT_EQ(cgla_LoadPccr(id, 1, 0, nullptr), 78);
    EXPECT_EQ(cgla_CheckColName(id, "Data"), 78);
    EXPECT_EQ(cgla_SetSynchIndex(id, 0), 78); // the write check asks the password first
    EXPECT_EQ(cgla_ClosePrl(id), 0);
}

TEST_F(GamestoreLibrary, ClearPasswordOfAnOlderLibraryStillOpens) {
    write_file(file("old.cgl"), clear_password_library("Open Sesame"));
    int16_t id = 0;
    // The comparison with a clear password minds the case too. The library opens either way, and
    // only PasswordNeeded tells the two apart.
    ASSERT_EQ(cgla_OpenPrl(file("old.cgl").c_str(), "open sesame", 0, &id), 0);
    EXPECT_EQ(cgla_PasswordNeeded(id), -1);
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    ASSERT_EQ(cgla_OpenPrl(file("old.cgl").c_str(), "Open Sesame", 0, &id), 0);
    EXPECT_EQ(cgla_PasswordNeeded(id), 0);
    EXPECT_EQ(put_text(id, "Book", "", "text"), 0);
    EXPECT_EQ(cgla_ClosePrl(id), 0);
}

TEST_F(GamestoreLibrary, ThreeWrongPasswordsLockTheProcessOut) {
    ASSERT_EQ(cgla_CreatePrl(file("a.cgl").c_str(), "right"), 0);
    // The lock is process-wide: run it in a process of its own.
    pid_t pid = fork();
    if (pid == 0) {
        // Failed expectations in a child would not reach the parent's test result, so mismatches
        // are counted in bad and handed over as the exit status.
        int16_t id = 0;
        int bad = 0;
        // The right password opens only before the third failure.
        const char* tries[] = {"wrong", "right", "wrong", "wrong", "right"};
        // Failures add up over the life of the process and a success does not reset them. Tries 1,
        // 3 and 4 are wrong, with a right one between them, and after the third failure even the
        // right password in try 5 gives -1.
        const int32_t needed[] = {-1, 0, -1, -1, -1};
        for (int i = 0; i < 5; ++i) {
            if (cgla_OpenPrl(file("a.cgl").c_str(), tries[i], 1, &id) != 0) ++bad;
            if (cgla_PasswordNeeded(id) != needed[i]) ++bad;
            cgla_ClosePrl(id);
        }
        _exit(bad);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(GamestoreLibrary, NinetyNineLibrariesAtOnce) {
    ASSERT_EQ(cgla_CreatePrl(file("a.cgl").c_str(), ""), 0);
    int16_t id = 0;
    for (int i = 1; i <= 99; ++i) {
        // Mode 1 lets the same file be opened many times at once. Ids are handed out from 1
        // upwards, so 99 opens fill the table and the next one gets 74.
        ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
        ASSERT_EQ(id, i);
    }
    EXPECT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 74);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(cgla_ClosePrl(40), 0);
    EXPECT_EQ(cgla_CheckFenloId(40), 82);
    EXPECT_EQ(cgla_CheckFenloId(41), 0);
    EXPECT_EQ(cgla_ClosePrl(40), 0); // not open: still 0
    EXPECT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    // The lowest free slot is reused, and 40 is the only free one here.
    EXPECT_EQ(id, 40);
    EXPECT_EQ(cgla_CheckFenloId(0), 82);
    EXPECT_EQ(cgla_CheckFenloId(100), 82);
}

TEST_F(GamestoreLibrary, SpareSlotsAreClamped) {
    int16_t id = create_open("a.cgl");
    struct Case {
        // The step is passed by address and comes back as the value in force: 5 is raised to 10
        // and 50000 lowered to 32000. A negative step is refused with 89 and left as it was, so
        // the 500 set just before remains valid for the growth below.
        int32_t in, out, status;
    } cases[] = {{5, 10, 0}, {50000, 32000, 0}, {500, 500, 0}, {-1, -1, 89}};
    for (const Case& c : cases) {
        int32_t step = c.in;
        EXPECT_EQ(cgla_SetSpareSlots(id, &step), c.status) << c.in;
        EXPECT_EQ(step, c.out) << c.in;
    }
    // The table grows by the step once it is full.
    PrlStdInfo info;
    ASSERT_EQ(cgla_GetStdPrlInfo(id, &info), 0);
    int32_t spare = info.spare_slots;
    // Turns off the commit after each change; otherwise the file would be rewritten for each of
    // the puts below.
    EXPECT_EQ(cgla_SetSynchIndex(id, 0), 0);
    for (int i = 0; i < spare + 1; ++i)
        ASSERT_EQ(put_text(id, ("k" + std::to_string(i)).c_str(), "", "x"), 0);
    ASSERT_EQ(cgla_GetStdPrlInfo(id, &info), 0);
    // The put after the last spare slot makes the table grow by 500 and takes one of the new
    // slots. With 100 spare at the start, 100 puts fill the table and the 101st leaves 499.
    EXPECT_EQ(info.spare_slots, 500 - 1);
}

TEST_F(GamestoreLibrary, BuilderRecordRoundTrip) {
    int16_t id = create_open("a.cgl");
    // 2047 is the longest record accepted. In the file it lies between offsets 56 and 2104, a
    // field of 2048 bytes.
    Bytes record(2047);
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = uint8_t(i * 7 + 1);
    ASSERT_EQ(cgla_SetBuilderMsr(id, record.data(), 2047), 0);
    // The filler and the step-7 pattern of the record, which repeats only after 256 bytes, would
    // show a short or shifted copy.
    Bytes out(2048, 0xEE);
    int32_t length = 0;
    ASSERT_EQ(cgla_GetBuilderMsr(id, out.data(), &length), 0);
    EXPECT_EQ(length, 2047);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), out.begin()));

    // A builder record alone does not mark the library changed: the close keeps the old one.
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    EXPECT_EQ(header32(read_file(file("a.cgl")), 48), 0);

    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 2, &id), 0);
    ASSERT_EQ(cgla_SetBuilderMsr(id, record.data(), 100), 0);
    ASSERT_EQ(cgla_SetCompressIndex(id, 1), 0); // commits
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    Bytes f = read_file(file("a.cgl"));
    // The commit carries the builder record along: its length goes to offset 48 and its bytes to
    // 56. The 100 bytes end at 156, and the rest of the field must be zero so that nothing of a
    // longer record stays behind.
    EXPECT_EQ(header32(f, 48), 100);
    EXPECT_TRUE(std::equal(record.begin(), record.begin() + 100, f.begin() + 56));
    EXPECT_TRUE(std::all_of(f.begin() + 156, f.begin() + 2104, [](uint8_t b) { return b == 0; }));

    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 2, &id), 0);
    ASSERT_EQ(cgla_GetBuilderMsr(id, out.data(), &length), 0);
    EXPECT_EQ(length, 100);
    ASSERT_EQ(cgla_SetBuilderMsr(id, record.data(), 2048), 0); // too long: no record
    ASSERT_EQ(cgla_GetBuilderMsr(id, out.data(), &length), 0);
    EXPECT_EQ(length, 0);
}

TEST_F(GamestoreLibrary, CompressIndexRewritesOnlyOnChange) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(cgla_AddColumn(id, "Data", nullptr), 0);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(put_text(id, ("Chapter " + std::to_string(i)).c_str(), "Data", "text"), 0);
    Bytes before = read_file(file("a.cgl"));
    // The setting is already 0, so the call must succeed without touching the file. The step to -1
    // below does change it and rewrites the library at once.
    EXPECT_EQ(cgla_SetCompressIndex(id, 0), 0);
    EXPECT_EQ(read_file(file("a.cgl")), before);
    EXPECT_EQ(cgla_SetCompressIndex(id, -1), 0);
    Bytes after = read_file(file("a.cgl"));
    EXPECT_EQ(header16(after, 10), -1);
    EXPECT_LT(header32(after, 20), header32(before, 20)); // the row index shrank
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    // Reading after a fresh open proves that the shrunk index can be loaded from disk. The keys
    // and the column are asked for in lower case, so the folded search has to work on it as well.
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    std::string text;
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(get_text(id, ("chapter " + std::to_string(i)).c_str(), "data", text), 0);
    EXPECT_EQ(text, "text");
}

TEST_F(GamestoreLibrary, ReopenSwitchesModes) {
    int16_t id = create_open("a.cgl", 0);
    ASSERT_EQ(put_text(id, "Book", "", "one"), 0);
    // The mode goes in as the wish and comes back as what is in force. A status of 0 alone does
    // not prove the switch: the request for mode 2 further down returns 0 and leaves 1 in the
    // variable.
    int16_t mode = 1;
    ASSERT_EQ(cgla_ReopenFenlo(id, &mode), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(put_text(id, "Book", "", "two"), 76);
    EXPECT_EQ(cgla_AddColumn(id, "Data", nullptr), 76);
    std::string text;
    EXPECT_EQ(get_text(id, "Book", "", text), 0);
    EXPECT_EQ(text, "one");
    // Another open in mode 0 now fits beside this one.
    int16_t other = 0;
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 0, &other), 0);
    mode = 2; // cannot be had while the other one is open: the old mode stays
    EXPECT_EQ(cgla_ReopenFenlo(id, &mode), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(cgla_ClosePrl(other), 0);
    // With the other library closed nothing stands against mode 0 any more, and writing, refused
    // with 76 in mode 1, works again.
    mode = 0;
    ASSERT_EQ(cgla_ReopenFenlo(id, &mode), 0);
    EXPECT_EQ(put_text(id, "Book", "", "two"), 0);
    EXPECT_EQ(get_text(id, "Book", "", text), 0);
    EXPECT_EQ(text, "two");
    EXPECT_EQ(cgla_ReopenFenlo(99, &mode), 82);
}

TEST_F(GamestoreLibrary, OpenNameFillsTheCallersBuffer) {
    ASSERT_EQ(cgla_CreatePrl(file("a.cgl").c_str(), ""), 0);
    std::string given = file("a.cgl");
    int16_t id = 0;
    ASSERT_EQ(cgla_OpenPrl(given.c_str(), "", 1, &id), 0);
    // The blanks before the NUL tell the call how much room there is. Ten blanks receive the first
    // ten characters of the path and the NUL stays in place; in the buffer of 300 the rest is
    // padded with blanks.
    char small[11] = "          ";
    ASSERT_EQ(cgla_GetOpenFenloName(id, small), 0);
    EXPECT_EQ(std::string(small, 10), given.substr(0, 10));
    EXPECT_EQ(small[10], '\0');
    std::string big(300, ' ');
    ASSERT_EQ(cgla_GetOpenFenloName(id, big.data()), 0);
    EXPECT_EQ(big, given + std::string(300 - given.size(), ' '));
    EXPECT_EQ(cgla_GetOpenFenloName(77, big.data()), 82);
}

TEST_F(GamestoreLibrary, CommittedCellsReachAnotherProcess) {
    int16_t id = create_open("a.cgl", 2);
    ASSERT_EQ(put_text(id, "Book", "", "from the parent"), 0);
    // Exclusive: another process gets no access at all.
    EXPECT_EQ(in_child([&] {
                  int16_t other = 0;
                  return cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &other);
              }),
              73);
    // The parent must let go first, since mode 2 keeps out the child that follows. That child
    // returns a different number for each step, so a failure shows which one broke.
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    EXPECT_EQ(in_child([&] {
                  int16_t other = 0;
                  if (cgla_OpenPrl(file("a.cgl").c_str(), "", 0, &other) != 0) return 1;
                  std::string text;
                  if (get_text(other, "BOOK", "", text) != 0 || text != "from the parent") return 2;
                  if (put_text(other, "Remarks", "", "from the child") != 0) return 3;
                  return int(cgla_ClosePrl(other));
              }),
              0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    std::string text;
    EXPECT_EQ(get_text(id, "remarks", "", text), 0);
    EXPECT_EQ(text, "from the child");
}

TEST_F(GamestoreLibrary, VersionTexts) {
    char version[200];
    cgla_GetDllVersion(version);
    EXPECT_STREQ(version, "1.0.0.1");
    Dl_info info{};
    // Finds the path of the binary that holds cgla_GetDllVersion, so that the version is read from
    // the very file under test.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&cgla_GetDllVersion), &info), 0);
    // Three blanks leave room for three characters, which cuts the version text to "1.0". For the
    // missing file below the result is 0 and the buffer becomes an empty string.
    char small[4] = "   ";
    EXPECT_EQ(exeGetFileVersion(info.dli_fname, small), 4);
    EXPECT_EQ(std::string(small, 3), "1.0");
    char blank[20] = "                   ";
    EXPECT_EQ(exeGetFileVersion(file("missing").c_str(), blank), 0);
    EXPECT_STREQ(blank, "");
}

TEST_F(GamestoreLibrary, ProcessExitClosesOpenLibraries) {
    int16_t id = create_open("a.cgl");
    // Closed before the fork, so the child inherits no open library and can take the file in mode
    // 2.
    ASSERT_EQ(cgla_ClosePrl(id), 0);
    pid_t pid = fork();
    if (pid == 0) {
        int16_t child = 0;
        if (cgla_OpenPrl(file("a.cgl").c_str(), "", 2, &child) != 0) _exit(1);
        // Keeps the put below pending in memory. With the commit after each change in force, the
        // text would be in the file before the exit and the test would prove nothing.
        cgla_SetSynchIndex(child, 0);
        if (put_text(child, "Book", "", "pending") != 0) _exit(2);
        std::exit(0); // an ordinary exit unloads the library, which commits
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 1, &id), 0);
    std::string text;
    EXPECT_EQ(get_text(id, "Book", "", text), 0);
    EXPECT_EQ(text, "pending");
    EXPECT_EQ(entries(), 1);
}

TEST_F(GamestoreLibrary, ReopenWithoutAFileLeavesTheLibraryWithoutOne) {
    int16_t id = create_open("a.cgl", 0);
    ASSERT_EQ(put_text(id, "Book", "", "text"), 0);
    // The name vanishes while the library is open. The reopen then finds no file and returns 4,
    // and the mode comes back as the old 0.
    ASSERT_EQ(unlink(file("a.cgl").c_str()), 0);
    int16_t mode = 2;
    EXPECT_EQ(cgla_ReopenFenlo(id, &mode), 4);
    EXPECT_EQ(mode, 0);
    // The count is still answered from memory. Reading a text needs the file and gives 75, and
    // storing one gives 73.
    EXPECT_EQ(cell_count(id), 1);
    std::string text;
    EXPECT_EQ(get_text(id, "Book", "", text), 75);
    EXPECT_EQ(put_text(id, "Other", "", "text"), 73);
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    // The close must not bring the deleted library back or leave a working copy.
    EXPECT_EQ(entries(), 0);
}

TEST_F(GamestoreLibrary, CommitReportsAFailedRecordCall) {
    int16_t id = create_open("a.cgl");
    ASSERT_EQ(put_text(id, "Book", "", "text"), 0);
    Bytes committed = read_file(file("a.cgl"));
    std::vector<int32_t> records;
    // Takes records until none is left, so that the commit below cannot get the one it needs. The
    // handles are kept to be given back later.
    for (int32_t h = 0; msr_CreateMsr("FILL", 0, 0, 2, &h) == 0; h = 0)
        records.push_back(h);
    EXPECT_EQ(cgla_SetCompressIndex(id, -1), -999); // the record table is full
    EXPECT_EQ(read_file(file("a.cgl")), committed);
    // The records must be released before the close, because the close commits and needs a record
    // itself. The -1 at offset 10 then shows that the failed change was kept in memory and
    // written.
    for (int32_t h : records)
        msr_ReleaseMsr(h);
    // Still marked changed: the close writes it.
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    EXPECT_EQ(header16(read_file(file("a.cgl")), 10), -1);
}

// Creating and every commit sync the new file before it takes the library's name and the
// folder after.
TEST_F(GamestoreLibrary, CreateAndCommitAreDurable) {
    {
        // Each watcher lives only for its own block, so creating and committing are looked at
        // separately, and the open between them belongs to neither. An empty text from Missing
        // means that no expected sync is lacking.
        kernel::test::SyncCalls calls;
        ASSERT_EQ(cgla_CreatePrl(file("a.cgl").c_str(), ""), 0);
        EXPECT_EQ(calls.Missing(file("a.cgl")), "") << "create";
    }
    int16_t id = 0;
    ASSERT_EQ(cgla_OpenPrl(file("a.cgl").c_str(), "", 0, &id), 0);
    {
        kernel::test::SyncCalls calls;
        ASSERT_EQ(put_text(id, "Book", "", "kept"), 0);
        EXPECT_EQ(calls.Missing(file("a.cgl")), "") << "commit";
    }
    EXPECT_EQ(cgla_ClosePrl(id), 0);
}

// Held read-only by one process, changed and saved by a second: a third still cannot
// open it exclusively.
TEST_F(GamestoreLibrary, AReaderStillExcludesAnExclusiveOpenAfterAnotherProcessSaves) {
    int16_t id = create_open("a.cgl", 1);
    // Mode 0 fits beside a reader in mode 1, so the child can save. Its save puts a new file under
    // the name, and the parent's hold, taken on the old one, has to count for the new one too.
    ASSERT_EQ(in_child([&] {
                  int16_t other = 0;
                  if (cgla_OpenPrl(file("a.cgl").c_str(), "", 0, &other) != 0) return 1;
                  if (put_text(other, "Book", "", "saved") != 0) return 2;
                  return int(cgla_ClosePrl(other));
              }),
              0);
    EXPECT_EQ(in_child([&] {
                  int16_t other = 0;
                  return int(cgla_OpenPrl(file("a.cgl").c_str(), "", 2, &other));
              }),
              73);
    EXPECT_EQ(cgla_ClosePrl(id), 0);
    // The same open succeeds once the reader is gone, which shows that the reader alone caused the
    // 73 above.
    EXPECT_EQ(in_child([&] {
                  int16_t other = 0;
                  return int(cgla_OpenPrl(file("a.cgl").c_str(), "", 2, &other));
              }),
              0);
}
