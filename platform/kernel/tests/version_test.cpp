/*
 * Checks reading of version records from a built library, from small ELF images assembled in
 * memory, and from files that have none. tiny_elf makes one image for each mix of word size, byte
 * order and table kind, so the parser meets layouts other than the build machine's own.
 * SAMPLE_VERSIONED is read as built in one test and cut or overwritten in another. A record's
 * fields are read only after ASSERT_TRUE on has_value, because an empty optional must not be
 * dereferenced.
 */
#include "kernel/file_version.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kernel;

namespace {

// A minimal ELF image holding one version note, reached through a section table or, for
// a stripped file, through a program header only.
std::string tiny_elf(bool wide, bool big, bool sections) {
    std::string out;
    // Appends the low n bytes of v in the image's byte order. With n = 4 and v = 7 the shifts run
    // 24, 16, 8, 0 for big-endian, giving 00 00 00 07, and the other way round for little-endian.
    auto put = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            out += static_cast<char>(v >> 8 * (big ? n - 1 - i : i));
    };
    std::string desc;
    {
        // put writes only to out, so out is swapped aside while the note's contents are built;
        // their size is needed for the offsets below.
        std::string save;
        std::swap(out, save);
        for (uint16_t part : {uint16_t{7}, uint16_t{8}, uint16_t{0}, uint16_t{9}})
            put(part, 2);
        // The explicit length keeps the inner NULs. These 24 bytes end without one, and with the 8
        // bytes of numbers they make 32, so the last text runs right up to the end of the note.
        out += std::string("Tiny\0Tiny file\0Co\0(c) me", 24);
        while (out.size() % 4)
            out += '\0';
        std::swap(out, save);
        desc = save;
    }
    // The note follows the file header and the table follows the note: 12 bytes of sizes and type,
    // 8 of name and 32 of contents make 52, so the table starts at 104 in a 32-bit image and at
    // 116 in a 64-bit one.
    const uint64_t ehsize = wide ? 64 : 52, noteAt = ehsize, noteSize = 12 + 8 + desc.size();
    const uint64_t tableAt = noteAt + noteSize;
    // The literal is split because E is a hex digit and would be taken into the escape before it.
    out += "\x7F"
           "ELF";
    out += static_cast<char>(wide ? 2 : 1);
    out += static_cast<char>(big ? 2 : 1);
    out += std::string(10, '\1');
    put(3, 2);
    put(62, 2);
    put(1, 4);
    put(0, wide ? 8 : 4);                      // type, machine, version, entry
    put(sections ? 0 : tableAt, wide ? 8 : 4); // program headers
    put(sections ? tableAt : 0, wide ? 8 : 4); // section headers
    put(0, 4);
    put(ehsize, 2);
    put(wide ? 56 : 32, 2);
    put(sections ? 0 : 1, 2);
    put(wide ? 64 : 40, 2);
    put(sections ? 2 : 0, 2);
    put(0, 2);
    put(8, 4);
    put(desc.size(), 4);
    put(1, 4); // the note
    out += std::string("Orvanta\0", 8) + desc;
    if (sections) {
        out += std::string(wide ? 64 : 40, '\0'); // section 0
        put(0, 4);
        put(7, 4);
        put(2, wide ? 8 : 4);
        put(0, wide ? 8 : 4); // name, SHT_NOTE, flags, address
        put(noteAt, wide ? 8 : 4);
        put(noteSize, wide ? 8 : 4);
        put(0, 4);
        put(0, 4);
        put(4, wide ? 8 : 4);
        put(0, wide ? 8 : 4);
    } else if (wide) {
        // The 64-bit program header has its flags right after the type; the 32-bit one below has
        // them next to last.
        put(4, 4);
        put(4, 4);
        put(noteAt, 8);
        put(0, 8);
        put(0, 8);
        put(noteSize, 8);
        put(noteSize, 8);
        put(4, 8);
    } else {
        put(4, 4);
        put(noteAt, 4);
        put(0, 4);
        put(0, 4);
        put(noteSize, 4);
        put(noteSize, 4);
        put(4, 4);
        put(4, 4);
    }
    return out;
}

} // namespace

TEST(FileVersion, ReadBackFromABuiltLibrary) {
    auto v = ReadFileVersion(SAMPLE_VERSIONED);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Major, 1);
    EXPECT_EQ(v->Minor, 2);
    EXPECT_EQ(v->Build, 0);
    EXPECT_EQ(v->Revision, 37);
    EXPECT_EQ(v->FileVersionText(), "1.2.0.37");
    EXPECT_EQ(v->ProductVersionText(), "1.2.0.37");
    EXPECT_EQ(v->Title, "Orvanta \"Sample\" Module");
    EXPECT_EQ(v->Description, "Sample with a back\\slash and a question?? mark");
    EXPECT_EQ(v->Company, "Orvanta Chess");
    EXPECT_EQ(v->Copyright, "\xA9 2026 Orvanta Chess"); // Windows-1252 copyright sign

    auto self = ProgramVersion();
    ASSERT_TRUE(self.has_value());
    EXPECT_EQ(self->FileVersionText(), "3.4.0.5");
    EXPECT_EQ(self->Title, "Kernel tests");
}

TEST(FileVersion, EveryElfLayout) {
    for (bool wide : {false, true})
        for (bool big : {false, true})
            for (bool sections : {false, true}) {
                SCOPED_TRACE(std::to_string(wide) + std::to_string(big) + std::to_string(sections));
                std::string image = tiny_elf(wide, big, sections);
                auto v = ParseFileVersion(image);
                ASSERT_TRUE(v.has_value());
                EXPECT_EQ(v->FileVersionText(), "7.8.0.9");
                EXPECT_EQ(v->Title, "Tiny");
                EXPECT_EQ(v->Description, "Tiny file");
                EXPECT_EQ(v->Company, "Co");
                EXPECT_EQ(v->Copyright, "(c) me");
                // Cut anywhere before the end of the note's texts: no record, no crash.
                size_t noteEnd = image.find("(c) me") + 6;
                for (size_t n = 0; n < noteEnd; ++n)
                    EXPECT_FALSE(ParseFileVersion(image.substr(0, n)).has_value()) << n;
            }
}

TEST(FileVersion, NoneForOtherFiles) {
    TestFolder dir;
    dir.write("text.txt", "just some text, long enough to look like a header of something");
    dir.write("elf", "\x7F"
                     "ELF");
    const std::string cases[] = {SAMPLE_PLAIN, dir.file("text.txt"), dir.file("elf"),
                                 dir.file("missing"), dir.path()};
    for (const std::string& path : cases)
        EXPECT_FALSE(ReadFileVersion(path).has_value()) << path;
}

// Most calls have no expected result; what counts is that they return. The cut lengths grow by 1 +
// n / 16, so short cuts are tried one by one and longer ones in widening steps.
TEST(FileVersion, DamagedImagesNeverCrash) {
    std::string image = TestFolder::ReadBytes(SAMPLE_VERSIONED);
    ASSERT_TRUE(ParseFileVersion(image).has_value());
    // Every cut of the file, and bytes of the headers and the tables overwritten.
    for (size_t n = 0; n < image.size(); n += 1 + n / 16)
        (void)ParseFileVersion(image.substr(0, n));
    const unsigned char junk[] = {0x00, 0xFF, 0x7F, 0x80};
    for (size_t at = 0; at < 0x40; ++at)
        for (unsigned char b : junk) {
            std::string bad = image;
            bad[at] = static_cast<char>(b);
            (void)ParseFileVersion(bad);
        }
    // The note itself with impossible sizes.
    size_t note = image.find(std::string("Orvanta\0", 8));
    ASSERT_NE(note, std::string::npos);
    // The 12 bytes before the name hold the name size, the contents size and the type.
    for (size_t field = note - 12; field < note; ++field)
        for (unsigned char b : junk) {
            std::string bad = image;
            bad[field] = static_cast<char>(b);
            (void)ParseFileVersion(bad);
        }
    // Texts that run to the end of the note keep within it.
    std::string cut = image;
    // Starts 16 bytes in, past the 8 of the name and the 8 of the four version numbers, so Major
    // must still read as 1.
    for (size_t i = note + 16; i < note + 64 && i < cut.size(); ++i)
        if (cut[i] == '\0') cut[i] = 'x';
    auto v = ParseFileVersion(cut);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Major, 1);
}
