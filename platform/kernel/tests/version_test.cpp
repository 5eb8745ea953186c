#include "kernel/file_version.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kernel;

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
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

TEST(FileVersion, NoneForOtherFiles) {
    TestFolder dir;
    dir.write("text.txt", "just some text, long enough to look like a header of something");
    dir.write("elf", "\x7F" "ELF");
    const std::string cases[] = {SAMPLE_PLAIN, dir.file("text.txt"), dir.file("elf"), dir.file("missing"),
                                 dir.path()};
    for (const std::string& path : cases) EXPECT_FALSE(ReadFileVersion(path).has_value()) << path;
}

TEST(FileVersion, DamagedImagesNeverCrash) {
    std::string image = slurp(SAMPLE_VERSIONED);
    ASSERT_TRUE(ParseFileVersion(image).has_value());
    // Every cut of the file, and bytes of the headers and the tables overwritten.
    for (size_t n = 0; n < image.size(); n += 1 + n / 16) (void)ParseFileVersion(std::string_view(image).substr(0, n));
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
    for (size_t field = note - 12; field < note; ++field)
        for (unsigned char b : junk) {
            std::string bad = image;
            bad[field] = static_cast<char>(b);
            (void)ParseFileVersion(bad);
        }
    // Texts that run to the end of the note keep within it.
    std::string cut = image;
    for (size_t i = note + 16; i < note + 64 && i < cut.size(); ++i)
        if (cut[i] == '\0') cut[i] = 'x';
    auto v = ParseFileVersion(cut);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->Major, 1);
}
