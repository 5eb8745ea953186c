/*
 * Runs the kernel's settings-file functions against real files and checks both what the readers
 * return and which bytes lie on disk afterwards. Tests make their own TestFolder, lay a file in it
 * either as raw bytes or through WritePrivateProfileString, and then read it back. The raw bytes
 * matter: line ends, quotes, blanks and repeated names are part of what is checked. The later
 * tests turn to the file itself: its inode, mode, links and type, and several threads writing at
 * once. The constant sample text is shared; files are not.
 */
#include "kernel/profile.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kernel;

namespace {

// The NUL is added as a std::string of length one, because a NUL inside a plain literal would end
// the text there when it is converted. Names repeat on purpose: Trace twice in one section and
// Debug again as [debug], so that a reader taking the last match instead of the first gives a
// wrong answer.
const std::string kSample = "; settings\r\n"
                            "Orphan=outside any section\r\n"
                            "[Debug]\r\n"
                            "Trace=1\r\n"
                            "  Level  =  3  \r\n"
                            "Quoted=\"  two blanks  \"\r\n"
                            "Single='x'\r\n"
                            "Unmatched=\"abc\r\n"
                            "EmptyQuotes=\"\"\r\n"
                            "Blank=   \r\n"
                            "Bare\r\n"
                            ";Hidden=comment\r\n"
                            "Trace=second\r\n"
                            "[debug]\r\n"
                            "Other=later section of the same name\r\n"
                            "[App]\r\n"
                            "Long=" +
                            std::string(250, 'x') +
                            "\r\n"
                            "Nul=ab" +
                            std::string(1, '\0') +
                            "cd\r\n"
                            "Number=12abc\r\n"
                            "Negative=-5\r\n"
                            "Text=abc\r\n"
                            "Cafe=Caf\xC3\xA9 Open\r\n"
                            "=no name\r\n";

} // namespace

TEST(Profile, ReadsWithWindowsSemantics) {
    TestFolder dir;
    dir.write("a.ini", kSample);
    std::string file = dir.file("a.ini");
    struct Case {
        // The size counts one place for a terminator, as a C buffer would: 200 lets 199 characters
        // through, and 4 turns "abcdef" into "abc". For Cafe, size 5 leaves room for four bytes,
        // which would end after the first byte of the two-byte e acute, so three come back; size 6
        // fits all five.
        std::string section, key, def;
        int32_t size;
        std::string expected;
    } cases[] = {
        {"Debug", "Trace", "d", 200, "1"},               // first key wins
        {"DEBUG", "trace", "d", 200, "1"},               // case-blind names
        {" Debug ", " Trace ", "d", 200, "1"},           // names trimmed
        {"Debug", "Level", "d", 200, "3"},               // blanks around dropped
        {"Debug", "Quoted", "d", 200, "  two blanks  "}, // one pair of quotes stripped
        {"Debug", "Single", "d", 200, "x"},
        {"Debug", "Unmatched", "d", 200, "\"abc"},
        {"Debug", "EmptyQuotes", "d", 200, ""},
        {"Debug", "Blank", "d", 200, ""},    // present, empty
        {"Debug", "Bare", "d", 200, ""},     // a line without "=" is a key
        {"Debug", ";Hidden", "d", 200, "d"}, // comments are no keys
        {"Debug", "Other", "d", 200, "d"},   // only the first section counts
        {"Debug", "Orphan", "d", 200, "d"},
        {"Debug", "Missing", "dflt  ", 200, "dflt"}, // default loses trailing blanks
        {"Nowhere", "Trace", "dflt", 200, "dflt"},
        {"App", "Long", "", 200, std::string(199, 'x')}, // at most size-1 characters
        {"App", "Long", "", 10, std::string(9, 'x')},
        {"App", "Long", "", 1, ""},
        {"App", "Long", "", 0, ""},
        {"App", "Missing", "abcdef", 4, "abc"},
        {"App", "Cafe", "", 5, "Caf"}, // no part of a UTF-8 character
        {"App", "Cafe", "", 6, "Caf\xC3\xA9"},
        {"App", "Nul", "", 200, "ab"},    // cut at NUL
        {"App", "", "none", 200, "none"}, // a line without a name is no key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key);
        // Starts with other text so that a call which leaves out untouched shows up, above all in
        // the rows of size 0 and 1 that expect an empty result.
        std::string out = "junk";
        int32_t n = GetPrivateProfileString(c.section, c.key, c.def, out, c.size, file);
        EXPECT_EQ(out, c.expected);
        // The count is that of the text handed out, not of the stored value: Long holds 250
        // characters but gives 9 at size 10.
        EXPECT_EQ(n, static_cast<int32_t>(c.expected.size()));
    }
    EXPECT_EQ(ReadProfileString("Debug", "Trace", "0", dir.file("missing.ini")), "0");
    // The shorter form has the same limit of 199 characters, so the 250 of Long do not come back
    // whole.
    EXPECT_EQ(ReadProfileString("App", "Long", "", file).size(), 199u);
}

TEST(Profile, ReadsNumbers) {
    TestFolder dir;
    dir.write("a.ini", kSample);
    std::string file = dir.file("a.ini");
    // Three cases look alike but differ: a value that starts with no digits (Text) gives 0, while
    // a key that is missing or has an empty value (Blank) gives the default 7. Digits are read up
    // to the first other character, so 12abc is 12.
    struct Case {
        std::string section, key;
        int32_t def, expected;
    } cases[] = {
        {"App", "Number", 7, 12}, {"App", "Negative", 7, -5}, {"App", "Text", 7, 0},
        {"App", "Missing", 7, 7}, {"Debug", "Blank", 7, 7},   {"debug", "LEVEL", 7, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.def, file), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileInt("App", "Number", 9, dir.file("none.ini")), 9);
}

TEST(Profile, WriteCreatesFileAndSection) {
    TestFolder dir;
    std::string file = dir.file("new.ini");
    // Neither the file nor the section is there yet; one call makes both, with CR LF line ends.
    ASSERT_TRUE(WritePrivateProfileString("App", "Key", "Value", file));
    EXPECT_EQ(dir.read("new.ini"), "[App]\r\nKey=Value\r\n");
    // The line is found whatever the case of its names and is replaced where it stands, taking the
    // key's new spelling: Key=Value becomes KEY=Other under the unchanged [App].
    ASSERT_TRUE(WritePrivateProfileString("app", "KEY", "Other", file)); // replaces
    ASSERT_TRUE(WritePrivateProfileString("Window States", "fMain", "0,1,2,3,4", file));
    // An empty value is stored as "Second=" and deletes nothing. The line goes to the end of
    // [App], ahead of [Window States], not to the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("App", "Second", "", file)); // empty value
    EXPECT_EQ(dir.read("new.ini"),
              "[App]\r\nKEY=Other\r\nSecond=\r\n[Window States]\r\nfMain=0,1,2,3,4\r\n");
    EXPECT_EQ(ReadProfileString("window states", "FMAIN", "*", file), "0,1,2,3,4");
}

TEST(Profile, WriteKeepsTheRestOfTheFile) {
    TestFolder dir;
    // Bare LF line ends, so that a CR LF brought in by a write would show in the comparison below.
    // The blank line before [B] tells whether a new key lands before or after it.
    dir.write("a.ini", "; top\n[A]\nx=1\n; note\n\n[B]\ny=2\n");
    std::string file = dir.file("a.ini");
    ASSERT_TRUE(WritePrivateProfileString("A", "z", "3", file));
    ASSERT_TRUE(WritePrivateProfileString("B", "y", "4", file));
    // New keys go after the section's last line; the file keeps its line ends.
    EXPECT_EQ(dir.read("a.ini"), "; top\n[A]\nx=1\n; note\nz=3\n\n[B]\ny=4\n");
}

// A key written with the value it already holds leaves the file untouched (no new file is
// renamed into place); a new value or a new key rewrites it.
TEST(Profile, AnUnchangedValueIsNotWrittenAgain) {
    TestFolder dir;
    std::string file = dir.file("editor.ini");
    ASSERT_TRUE(WritePrivateProfileString("Dividers", "Left", "2000", file));
    // A rewrite puts another file in place under the same name, so a changed inode number tells
    // that one took place, even where the bytes would be equal.
    auto inode = [&] {
        struct stat st {};
        stat(file.c_str(), &st);
        return st.st_ino;
    };
    const ino_t first = inode();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WritePrivateProfileString("Dividers", "Left", "2000", file));
    EXPECT_EQ(inode(), first);
    ASSERT_TRUE(WritePrivateProfileString("Dividers", "Left", "2100", file));
    EXPECT_NE(inode(), first);
    // The next comparison needs the number of the file now in place. The first file is gone by
    // then, and the file system may give its number out again.
    const ino_t second = inode();
    // With an empty default a missing key also reads as empty, so comparing values alone would
    // take this write for an unchanged one; the line must still be added.
    ASSERT_TRUE(WritePrivateProfileString("Dividers", "Right", "", file));
    EXPECT_NE(inode(), second);
    EXPECT_EQ(dir.read("editor.ini"), "[Dividers]\r\nLeft=2100\r\nRight=\r\n");
}

TEST(Profile, DeletesAndLists) {
    TestFolder dir;
    dir.write("a.ini", "[A]\r\nx=1\r\nY=2\r\ny=3\r\nz\r\n[B]\r\nq=1\r\n[a]\r\nx=9\r\n");
    std::string file = dir.file("a.ini");
    // Names come in file order, spelled as at their first occurrence: y=3 repeats Y and is
    // dropped, z counts without "=", and the second section [a] adds nothing.
    EXPECT_EQ(ProfileSectionKeys("a", file), (std::vector<std::string>{"x", "Y", "z"}));
    EXPECT_TRUE(ProfileSectionKeys("none", file).empty());
    EXPECT_TRUE(ProfileSectionKeys("A", dir.file("none.ini")).empty());

    ASSERT_TRUE(DeleteProfileKey("A", "X", file)); // in every section of that name
    EXPECT_EQ(ReadProfileString("A", "x", "gone", file), "gone");
    EXPECT_EQ(ProfileSectionKeys("A", file), (std::vector<std::string>{"Y", "z"}));
    // Unlike reading, which stops at the first section of a name, this takes out both [A] and [a],
    // and [B] remains byte for byte.
    ASSERT_TRUE(DeleteProfileSection("a", file));
    EXPECT_EQ(dir.read("a.ini"), "[B]\r\nq=1\r\n");
    // Nothing to delete is success and creates no file.
    EXPECT_TRUE(DeleteProfileKey("B", "none", file));
    EXPECT_TRUE(DeleteProfileSection("none", dir.file("none.ini")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.ini")));
}

TEST(Profile, RefusesWhatCannotBeStored) {
    TestFolder dir;
    std::string file = dir.file("a.ini");
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", file));
    // Rows whose text would not come back as the same section, key and value. A line break would
    // turn the rest of a value into lines of its own, here a whole new section; "=" in a key would
    // move the place where name and value part; brackets belong to section headers. The row with a
    // NUL gives its length of 3, since the conversion from a plain literal would stop after "a"
    // and leave a value that can be stored.
    struct Case {
        std::string section, key, value;
    } bad[] = {
        {"A", "k", "one\r\n[Injected]\r\nx=1"},
        {"A", "k", "a\nb"},
        {"A", "k", std::string("a\0b", 3)},
        {"A", "k=x", "v"},
        {"A", "", "v"},
        {"", "k", "v"},
        {"A]", "k", "v"},
        {"A", "[k", "v"},
    };
    for (const Case& c : bad)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file)) << c.key;
    // A refused write must also leave the earlier k=v alone, so the bytes are compared and not
    // just the results.
    EXPECT_EQ(dir.read("a.ini"), "[A]\r\nk=v\r\n");
}

TEST(Profile, RewriteIsAtomic) {
    TestFolder dir;
    std::string file = dir.file("a.ini");
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "v", file));
    // A mode that a newly made file would hardly have by chance (commonly 0644 or 0600), so losing
    // it in the rewrite is noticed.
    chmod(file.c_str(), 0640);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "w", file));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // mode kept
    // Counts the folder's entries: a temporary file left behind would make it 2. This has to come
    // before the link below is made, which adds an entry of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
              1); // no leftovers

    // A link is written through, not replaced.
    std::string link = dir.file("link.ini");
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WritePrivateProfileString("A", "k", "x", link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadProfileString("A", "k", "", file), "x");

    // A folder that refuses new files: the write fails and the old file stays.
    if (geteuid() != 0) {
        // Root is left out because permission bits do not hold it back. The file itself stays
        // writable, so code that wrote into it directly would succeed and leave "lost" there; only
        // making a new file beside it is refused.
        chmod(dir.path().c_str(), 0500);
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "lost", file));
        // Write permission comes back so that the folder can be emptied later.
        chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(ReadProfileString("A", "k", "", file), "x");
    }
    // Missing folders on the way are not created; the write fails.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", dir.file("no/such/folder.ini")));
}

// What is no regular file of a settings file's size reads as no file at once (neither
// blocking on a FIFO nor reading a device without end) and is never written over.
TEST(Profile, ANonRegularOrHugeFileReadsAsTheDefaultsAndStaysAsItIs) {
    TestFolder dir;
    const std::string fifo = dir.file("fifo.ini"), zero = dir.file("zero.ini"),
                      folder = dir.file("folder.ini"), huge = dir.file("huge.ini");
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    std::filesystem::create_directory(folder);
    {
        // The inner block closes the stream, so the bytes are in the file before it is read. The
        // key k stands at the very start: getting "default" shows that the size alone rules the
        // file out, not a failed search.
        std::ofstream out(huge, std::ios::binary);
        out << "[A]\r\nk=v\r\n" << std::string(5 * 1024 * 1024, ';');
    }
    for (const std::string& file : {fifo, zero, folder, huge}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ReadProfileString("A", "k", "default", file), "default");
        EXPECT_EQ(GetPrivateProfileInt("A", "k", 7, file), 7);
        EXPECT_TRUE(ProfileSectionKeys("A", file).empty());
        EXPECT_FALSE(WritePrivateProfileString("A", "k", "w", file));
    }
    struct stat st {};
    // lstat looks at the entry itself. Had a write renamed a new file into place, a regular file
    // would stand here instead of the FIFO.
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(zero));
    // The 10 are the two lines in front of the filler: "[A]" and "k=v" with their line ends, five
    // bytes each.
    EXPECT_EQ(std::filesystem::file_size(huge), 5u * 1024 * 1024 + 10);
}

// Each write changes one key of a file that the other threads are changing too. Were reading and
// writing back not one step, a thread could put back a text without a key another had just added.
TEST(Profile, ConcurrentWritersLoseNothing) {
    TestFolder dir;
    std::string file = dir.file("a.ini");
    std::vector<std::thread> threads;
    // t is captured by value because the loop moves on while the thread runs; file is captured by
    // reference and outlives the threads, which are joined below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i)
                WritePrivateProfileString("S" + std::to_string(t), "k" + std::to_string(i),
                                          std::to_string(t * 100 + i), file);
        });
    for (auto& th : threads)
        th.join();
    // Each key has a number of its own, such as 307 for k7 in S3, and the default -1 is none of
    // them, so a lost key and a mixed-up one can be told apart.
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(
                GetPrivateProfileInt("S" + std::to_string(t), "k" + std::to_string(i), -1, file),
                t * 100 + i);
}
