/*
 * Checks how the recent-files list orders its paths, compares them, filters them on loading and
 * takes its length from the settings. The fixture points the global settings path at a file in a
 * folder of its own, so the list and the direct BGenUtil calls read and write the same place. The
 * ordering tests use made-up paths, since adding does not look at the disk; the loading test needs
 * real files.
 */
#include "programs/editor/crecentfiles.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/case_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A settings file and a few game files in a folder of their own.
class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = CaseFolder("recent");
        fs::create_directories(dir);
        // The settings path is global to the process, so it is kept here and put back in TearDown;
        // later tests would otherwise point into a deleted folder.
        saved = Globals::IniFile;
        Globals::IniFile = (dir / "editor.ini").string();
    }
    void TearDown() override {
        Globals::IniFile = saved;
        fs::remove_all(dir);
    }
    // The default text makes the file non-empty, which Load requires of an entry it keeps.
    std::string file(const std::string& name, const std::string& text = "[Event \"x\"]") {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    fs::path dir;
    std::string saved;
};

TEST_F(RecentFiles, KeysAreTwoDigitsOfTheSlot) {
    EXPECT_EQ(editor::crecentfiles::Key(1), "File01");
    EXPECT_EQ(editor::crecentfiles::Key(10), "File10");
    EXPECT_EQ(editor::crecentfiles::Key(99), "File99");
}

TEST_F(RecentFiles, AddPutsFirstMovesAListedPathAndDropsTheOldest) {
    editor::crecentfiles list(3);
    list.Add("/a");
    list.Add("/b");
    list.Add("/c");
    // The list was /c, /b, /a. Adding /b again moves it to the front without a second entry: /b,
    // /c, /a. Adding /d to the full list then pushes out /a, leaving /d, /b, /c.
    list.Add("/b");
    EXPECT_EQ(list.Slot(1), "/b");
    EXPECT_EQ(list.Slot(2), "/c");
    EXPECT_EQ(list.Slot(3), "/a");
    list.Add("/d");
    EXPECT_EQ(list.Slot(1), "/d");
    EXPECT_EQ(list.Slot(3), "/c");
}

TEST_F(RecentFiles, PathsAreCaseSensitive) {
    editor::crecentfiles list(3);
    list.Add("/games/A.pgn");
    list.Add("/games/a.pgn");
    EXPECT_EQ(list.Slot(1), "/games/a.pgn");
    EXPECT_EQ(list.Slot(2), "/games/A.pgn");
    // Differs from a listed path only in case, so nothing is removed.
    list.Remove("/GAMES/A.PGN");
    EXPECT_EQ(list.Slot(2), "/games/A.pgn");
    list.Remove("/games/A.pgn");
    EXPECT_EQ(list.Slot(2), "");
}

TEST_F(RecentFiles, LoadDropsMissingAndEmptyFilesAndKeepsLongPathsWhole) {
    std::string deep = (dir / std::string(220, 'd')).string();
    fs::create_directories(deep);
    std::string longPath = deep + "/game.pgn";
    std::ofstream(longPath) << "[Event \"x\"]";
    std::string empty = file("empty.pgn", "");
    std::string kept = file("kept.pgn");
    BGenUtil::IniWrite("Files", "File01", (dir / "missing.pgn").string());
    BGenUtil::IniWrite("Files", "File02", empty);
    BGenUtil::IniWrite("Files", "File03", longPath);
    BGenUtil::IniWrite("Files", "File04", kept);
    editor::crecentfiles list(editor::crecentfiles::ReadListSize());
    ASSERT_EQ(list.Size(), 10);
    list.Load();
    EXPECT_EQ(list.Slot(1), longPath);
    EXPECT_EQ(list.Slot(2), kept);
    EXPECT_EQ(list.Slot(3), "");
    list.Save();
    EXPECT_EQ(BGenUtil::IniReadPath("Files", "File01", ""), longPath);
    // File04 was written above, but only two entries survived the load. Save must also clear the
    // keys beyond them, or dropped paths would return next time.
    EXPECT_EQ(BGenUtil::IniRead("Files", "File04", "none"), "none");
    EXPECT_EQ(BGenUtil::IniRead("Files", "Files", ""), "10");
}

TEST_F(RecentFiles, ListSizeComesFromTheSettingsWithinOneTo99) {
    struct Case {
        const char* Stored;
        int32_t Size;
    };
    // A fraction is cut, 2.5 to 2, and the result is held within 1 to 99. 1e10 does not fit an
    // int32_t and still gives 99, while 1e309, too large for a double, gives 1 just as text does.
    for (Case c : {Case{"", 10}, Case{"4", 4}, Case{"2.5", 2}, Case{"0", 1}, Case{"-3", 1},
                   Case{"abc", 1}, Case{"150", 99}, Case{"1e10", 99}, Case{"1e309", 1},
                   Case{"-2147483649", 1}, Case{"-1e10", 1}, Case{"0.6", 1}, Case{"99.4", 99}}) {
        BGenUtil::IniWrite("Files", "Files", c.Stored);
        EXPECT_EQ(editor::crecentfiles::ReadListSize(), c.Size) << c.Stored;
    }
}

} // namespace
