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
#include <cerrno>
#include <climits>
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

// Only what this suite made goes: hidden files of other names, however much they look like
// temporaries, are the user's.
TEST(FileReplace, StaleTemporariesOfTheFileGoOthersStay) {
    TestFolder dir;
    const std::set<std::string> kept = {
        "lib.cgl",         ".lib.cgl.lock",      ".lib.cgl.Backup",     ".lib.cgl.old123",
        ".lib.cgl.v2Copy", ".lib.cgl.OLD999",    ".lib.cgl.tmp1",       ".lib.cgl.tmp2024",
        ".lib.cgl.Ab12Cd", ".lib.cgl.orvanta",   ".other.orvanta~Ab12", "lib.cgl.orvanta~Ab12",
        "..lib.cgl.lock",  ".lib.cgl.tmp123456", ".lib.cgl.x7yzzq",     "..lib.cgl.Ab12Cd",
    };
    for (const std::string& name : kept)
        dir.write(name, "x");
    const std::string made = kernel::TemporaryName(dir.file("lib.cgl"));
    ASSERT_EQ(made.rfind(dir.file(".lib.cgl.orvanta~"), 0), 0u) << made;
    // A killed save's copy, a killed book save's library with its lock file and its copy.
    for (const std::string& stale :
         {made.substr(dir.path().size() + 1), std::string(".lib.cgl.orvanta~Q3rTy7uI0p"),
          std::string("..lib.cgl.orvanta~Q3rTy7uI0p.lock"),
          std::string("..lib.cgl.orvanta~Q3rTy7uI0p.orvanta~zZ9yY8xX7w")})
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
        return std::count_if(names.begin(), names.end(), [](const std::string& n) {
            return n.rfind(".busy.orvanta~", 0) == 0;
        });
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

// A link in a sticky folder that everyone may write is followed only when it belongs to the
// folder's owner or to this user, as the kernel follows links there; elsewhere (and the
// user's own) links are followed.
TEST(FileReplace, ALinkAnotherUserPlantsInASharedFolderIsNotFollowed) {
    TestFolder dir;
    dir.write("notes.txt", "the victim's notes");
    ASSERT_EQ(mkdir(dir.file("shared").c_str(), 0777), 0);
    ASSERT_EQ(chmod(dir.file("shared").c_str(), 01777), 0);
    // The folder belongs to one user; a link is planted by a third.
    ASSERT_EQ(chown(dir.file("shared").c_str(), 4242, 4242), 0);
    const uid_t stranger = 4343;
    struct Case {
        const char* link;
        uid_t owner; // of the link
        bool followed;
    } cases[] = {
        {"shared/planted.pgn", stranger, false},
        {"shared/folders-own.pgn", 4242, true},
        {"shared/mine.pgn", geteuid(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        dir.write("notes.txt", "the victim's notes");
        ASSERT_EQ(symlink(dir.file("notes.txt").c_str(), dir.file(c.link).c_str()), 0);
        ASSERT_EQ(lchown(dir.file(c.link).c_str(), c.owner, c.owner), 0);
        // A link to a folder of links is judged at every step, too.
        ASSERT_EQ(symlink(dir.file("shared").c_str(), dir.file("way").c_str()), 0);
        std::string through = dir.file("way/" + std::string(c.link).substr(7));
        for (const std::string& path : {dir.file(c.link), through}) {
            errno = 0;
            EXPECT_EQ(kernel::ReplaceFileContents(path, "overwritten"), c.followed) << path;
            EXPECT_EQ(dir.read("notes.txt"), c.followed ? "overwritten" : "the victim's notes");
            EXPECT_EQ(kernel::ResolvedPath(path).empty(), !c.followed);
            EXPECT_EQ(kernel::RefusedLinkReason(path).empty(), c.followed);
            if (!c.followed) {
                EXPECT_EQ(errno, EACCES);
            }
            dir.write("notes.txt", "the victim's notes");
        }
        struct stat st {};
        EXPECT_EQ(lstat(dir.file(c.link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        unlink(dir.file(c.link).c_str());
        unlink(dir.file("way").c_str());
    }
    // Nothing of the suite is left in either folder.
    EXPECT_EQ(names_in(dir.file("shared")), std::set<std::string>{});
    EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"notes.txt", "shared"}));
}

TEST(FileReplace, ResolvedPathsAreAbsoluteAndWalkRelativeLinks) {
    TestFolder dir;
    mkdir(dir.file("a").c_str(), 0755);
    mkdir(dir.file("a/b").c_str(), 0755);
    dir.write("a/b/g.pgn", "x");
    ASSERT_EQ(symlink("a/b", dir.file("ab").c_str()), 0);
    ASSERT_EQ(symlink("../b/g.pgn", dir.file("a/b/up.pgn").c_str()), 0);
    ASSERT_EQ(symlink("loop", dir.file("loop").c_str()), 0);
    char real[PATH_MAX];
    ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
    const std::string root = real;
    EXPECT_EQ(kernel::ResolvedPath(dir.file("ab/up.pgn")), root + "/a/b/g.pgn");
    EXPECT_EQ(kernel::ResolvedPath(dir.file("ab/../b/./new.pgn")), root + "/a/b/new.pgn");
    EXPECT_EQ(kernel::ResolvedPath(dir.file("loop")), "");
    ASSERT_EQ(chdir(dir.file("a").c_str()), 0);
    EXPECT_EQ(kernel::ResolvedPath("b/up.pgn"), root + "/a/b/g.pgn");
    ASSERT_EQ(chdir("/"), 0);
}
