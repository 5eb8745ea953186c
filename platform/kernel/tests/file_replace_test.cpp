// Saves through a replacement file: whole contents or none, no stray copies, durable.
#include "kernel/file_replace.h"

#include "kernel/profile.h"
#include "kernel/tests/synccalls.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <set>

namespace {

std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    DIR* d = opendir(folder.c_str());
    while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            names.insert(e->d_name);
    closedir(d);
    return names;
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(FileReplace, NewContentsKeepTheModeAndGoThroughALink) {
    TestFolder dir;
    dir.write("game.pgn", "old");
    chmod(dir.file("game.pgn").c_str(), 0640);
    ASSERT_EQ(symlink("game.pgn", dir.file("link.pgn").c_str()), 0);
    ASSERT_TRUE(kernel::ReplaceFileContents(dir.file("link.pgn"), "new contents"));
    EXPECT_EQ(dir.read("game.pgn"), "new contents");
    EXPECT_EQ(mode_of(dir.file("game.pgn")), 0640u);
    struct stat st {};
    ASSERT_EQ(lstat(dir.file("link.pgn").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"game.pgn", "link.pgn"}));
}

TEST(FileReplace, WriteProtectedFilesAndFoldersAreRefusedAndLeftAsTheyWere) {
    TestFolder dir;
    dir.write("locked.ini", "old");
    chmod(dir.file("locked.ini").c_str(), 0444);
    EXPECT_TRUE(kernel::IsWriteProtected(dir.file("locked.ini")));
    EXPECT_FALSE(kernel::ReplaceFileContents(dir.file("locked.ini"), "new"));
    EXPECT_EQ(dir.read("locked.ini"), "old");
    EXPECT_FALSE(kernel::WritePrivateProfileString("S", "K", "V", dir.file("locked.ini")));
    EXPECT_EQ(dir.read("locked.ini"), "old");
    mkdir(dir.file("sub").c_str(), 0755);
    EXPECT_FALSE(kernel::ReplaceFileContents(dir.file("sub"), "new"));
    EXPECT_FALSE(kernel::IsWriteProtected(dir.file("missing")));
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"locked.ini", "sub"}));
}

// The new file is synced before it is renamed into place, and the folder after.
TEST(FileReplace, EverySaveSyncsTheFileThenTheFolder) {
    TestFolder dir;
    dir.write("kept.ini", "[S]\r\nK=1\r\n");
    struct Case {
        const char* file;
        std::function<bool()> save;
    } cases[] = {
        {"a.pgn", [&] { return kernel::ReplaceFileContents(dir.file("a.pgn"), "1. e4 *"); }},
        {"kept.ini",
         [&] { return kernel::WritePrivateProfileString("S", "K", "2", dir.file("kept.ini")); }},
        {"new.ini",
         [&] { return kernel::WritePrivateProfileString("S", "K", "3", dir.file("new.ini")); }},
    };
    for (const Case& c : cases) {
        kernel::test::SyncCalls calls;
        ASSERT_TRUE(c.save()) << c.file;
        EXPECT_EQ(calls.Missing(dir.file(c.file)), "") << c.file;
    }
}

TEST(FileReplace, StaleTemporariesOfTheFileGoOthersStay) {
    TestFolder dir;
    const std::set<std::string> kept = {
        "lib.cgl",       ".lib.cgl.lock", ".lib.cgl.AbC12", ".lib.cgl.AbC1234",
        ".other.Ab12Cd", ".lib.cgl.tmp",  "lib.cgl.Ab12Cd", ".lib.cgl.tmp1x2y",
    };
    for (const std::string& name : kept)
        dir.write(name, "x");
    for (const char* stale :
         {".lib.cgl.Ab12Cd", ".lib.cgl.tmp123456789", ".lib.cgl.x7yzzq", ".lib.cgl.QW3RTY"})
        dir.write(stale, "a full-size copy");
    kernel::RemoveStaleTemporaries(dir.file("lib.cgl"));
    EXPECT_EQ(names_in(dir.path()), kept);
}

// A temporary that a live process holds is left alone; once that process is killed, the
// next save removes it.
TEST(FileReplace, ATemporaryOfALiveProcessStaysUntilItDies) {
    TestFolder dir;
    dir.write("lib.cgl", "old");
    mkdir(dir.file("busy").c_str(), 0755);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // Renaming onto a folder fails: the named temporary stays, held, while we sleep.
        kernel::FileReplacement replacement;
        bool named = replacement.Begin(dir.file("busy"), 0644) && !replacement.Commit();
        char c = named ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    auto temporaries = [&] {
        std::set<std::string> names = names_in(dir.path());
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& n) { return n.rfind(".busy.", 0) == 0; });
    };
    EXPECT_EQ(temporaries(), 1);
    kernel::RemoveStaleTemporaries(dir.file("busy"));
    EXPECT_EQ(temporaries(), 1);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    kernel::RemoveStaleTemporaries(dir.file("busy"));
    EXPECT_EQ(temporaries(), 0);
    close(ready[0]);
    close(ready[1]);
}
