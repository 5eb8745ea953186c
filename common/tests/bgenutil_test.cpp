/*
 * Checks the settings, path and file helpers against real files in a test folder. The settings
 * cases share a fixture that points the program's globals at that folder, since the helpers find
 * their files through them. The path cases work on text alone, as tables of inputs and expected
 * parts. The last case goes back to the disk for existence checks, folder making and temporary
 * files.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "kernel/runtime_error.h"
#include "test_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace BGenUtil;

namespace {

// Binary mode keeps CR LF as written; a file that cannot be opened reads as "".
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the next call reads it.
void write_all(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals must be set before a helper runs: IniFile serves the calls without a file
        // name, AppFolder the calls with a relative one.
        Globals::AppFolder = dir.Path();
        Globals::IniFile = dir.File("editor.ini");
    }
    TestFolder dir;
};

} // namespace

TEST_F(Settings, ReadsWritesAndDefaults) {
    write_all(Globals::IniFile,
              "[App]\r\nBlank=   \r\nLong=" + std::string(250, 'x') + "\r\nPadded=  v  \r\n");
    // A value of blanks counts as missing, a value of 250 characters is cut to 199, and outer
    // blanks are dropped. Defaults that are not text come back as text, false as "False".
    struct Case {
        const char* key;
        IniValue def;
        std::string expected;
    } cases[] = {
        {"Blank", "dflt", "dflt"},   {"Long", "", std::string(199, 'x')}, {"Padded", "", "v"},
        {"Missing", false, "False"}, {"Missing", int32_t(42), "42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniRead("App", c.key, c.def), c.expected) << c.key;
    IniWrite("Options", "SaveWarning", true);
    // Written as "Options" and "SaveWarning", read in small letters: section and key match in any
    // letter case.
    EXPECT_EQ(IniRead("options", "savewarning", ""), "True");
}

TEST_F(Settings, NamedFilesLieInTheProgramFolderUnlessAbsolute) {
    IniWriteFile("License", "NoShowVersionWarning", true, "global.ini");
    EXPECT_EQ(read_all(dir.File("global.ini")).find("NoShowVersionWarning=True") !=
                  std::string::npos,
              true);
    ::mkdir(dir.File("sub").c_str(), 0755);
    // A name with a folder in it is still relative, so it goes below the program folder.
    IniWriteFile("S", "K", "1", "sub/x.ini");
    EXPECT_TRUE(FileExists(dir.File("sub/x.ini")));
    IniWriteFile("S", "K", "2", dir.File("abs.ini"));
    EXPECT_EQ(IniReadFile("S", "K", "", dir.File("abs.ini")), "2");
    EXPECT_EQ(IniFilePath("global.ini"), dir.File("global.ini"));
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(PathJoin("/games ", " a.pgn"), "/games/a.pgn");
    EXPECT_EQ(PathJoin("/games/", "a.pgn"), "/games/a.pgn");
    EXPECT_EQ(PathJoin("", "a.pgn"), "a.pgn");

    struct FileCase {
        std::string path, folder, name;
    } files[] = {
        {"/games/", "/games/", ""},
        {"a.pgn", "", "a.pgn"},
        {" /games/chess/a.pgn ", "/games/chess/", "a.pgn"},
        {"", "", ""},
    };
    for (const auto& c : files) {
        // The "x" values show that both results are overwritten, even when a part is empty.
        std::string folder = "x", name = "x";
        SplitFileName(c.path, folder, name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }

    // The split is at the first point of the whole text, even one in a folder name, so
    // "/my.folder/file" gives "/my" and "folder/file".
    struct ExtCase {
        std::string name, base, ext;
    } exts[] = {
        {"/my.folder/file", "/my", "folder/file"},
        {"name.", "name", ""},
        {".ini", "", "ini"},
        {"book.ovb", "book", "ovb"},
        {"plain", "plain", ""},
    };
    for (const auto& c : exts) {
        std::string base, ext;
        SplitExtension(c.name, base, ext);
        EXPECT_EQ(base, c.base) << c.name;
        EXPECT_EQ(ext, c.ext) << c.name;
    }

    // The first part is "/" for an absolute path and empty for a relative one. A closing "/" adds
    // no part, but a double one gives an empty part.
    struct PathCase {
        std::string path;
        std::vector<std::string> parts;
    } paths[] = {
        {"/games/chess/", {"/", "games", "chess"}},
        {"/", {"/"}},
        {"/a//b", {"/", "a", "", "b"}},
        {"rel/dir", {"", "rel", "dir"}},
    };
    for (const auto& c : paths) {
        std::vector<std::string> parts;
        SplitPath(c.path, parts);
        EXPECT_EQ(parts, c.parts) << c.path;
    }
}

TEST(Paths, SplitPathRefusesMoreThanAHundredFolders) {
    std::string deep;
    // 101 folders, one more than the limit.
    for (int i = 0; i < 101; ++i)
        deep += "/d";
    std::vector<std::string> parts;
    EXPECT_THROW(SplitPath(deep, parts), kernel::RuntimeError);
}

TEST(Files, ExistenceAndTemporaryFiles) {
    TestFolder dir;
    write_all(dir.File("empty"), "");
    write_all(dir.File("one"), "x");
    // FileExists wants a file with content: an empty file and a folder both give false.
    EXPECT_FALSE(FileExists(dir.File("empty")));
    EXPECT_TRUE(FileExists(dir.File("one")));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir.File("missing")));
    EXPECT_TRUE(FolderExists(dir.Path()));
    EXPECT_FALSE(FolderExists(dir.File("one")));
    EXPECT_TRUE(ValidFileName(dir.File("does-not-exist.pgn")));
    EXPECT_FALSE(ValidFileName(""));
    // The name alone has 300 characters, more than the 255 bytes that common file systems allow.
    EXPECT_FALSE(ValidFileName(dir.File(std::string(300, 'n'))));

    std::vector<std::string> parts;
    SplitPath(dir.File("a/b/c"), parts);
    ::mkdir(dir.File("a").c_str(), 0755);
    // Folder "a" is already there, so the call has to step over it and make "b" and "c" below it.
    MakeFolderPath(parts);
    EXPECT_TRUE(FolderExists(dir.File("a/b/c")));

    std::string t1 = TempFileName("pgnfile"), t2 = TempFileName("pgnfile");
    EXPECT_NE(t1, t2);
    std::string folder, name;
    SplitFileName(t1, folder, name);
    // SplitFileName leaves the closing "/" on the folder, so TempFolder has to end with one too.
    EXPECT_EQ(folder, TempFolder());
    // Just the first three letters of "pgnfile" are checked at the start of the name.
    EXPECT_EQ(name.substr(0, 3), "pgn");
    EXPECT_EQ(read_all(t1), "");
    std::remove(t1.c_str());
    std::remove(t2.c_str());
}
