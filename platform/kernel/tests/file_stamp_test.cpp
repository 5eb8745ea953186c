// A file read by one program and written by another before the first saves it again.
#include "kernel/file_stamp.h"

#include "kernel/file_replace.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes in another process, as another program would.
void in_another_process(const std::function<void()>& work) {
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes buffers copied from the parent.
    pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    // Waiting here guarantees that the other program's write is finished before the caller
    // compares the file.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

// Each case reads games.pgn, lets a child process act and then asks whether a save to the given
// path would meet a change.
TEST(FileStamp, ASaveNoticesWhatAnotherProgramDidToTheFileItRead) {
    struct Case {
        const char* what;
        std::function<void(const TestFolder&)> meanwhile;
        // The path may differ from the one that was read: link.pgn leads to the same file, so its
        // change counts, while other.pgn is a different file and does not count even though it was
        // written.
        const char* saved_to;
        // A removed file counts as unchanged, since no contents of another program are left to
        // overwrite.
        bool changed;
    } cases[] = {
        {"nothing", [](const TestFolder&) {}, "games.pgn", false},
        {"replaced whole",
         [](const TestFolder& d) { kernel::ReplaceFileContents(d.file("games.pgn"), "theirs"); },
         "games.pgn", true},
        {"replaced, same size", [](const TestFolder& d) { d.write("games.pgn", "ours!"); },
         "games.pgn", true},
        {"appended in place",
         [](const TestFolder& d) { std::ofstream(d.file("games.pgn"), std::ios::app) << "more"; },
         "games.pgn", true},
        {"removed", [](const TestFolder& d) { unlink(d.file("games.pgn").c_str()); }, "games.pgn",
         false},
        {"replaced, saved through a link",
         [](const TestFolder& d) { kernel::ReplaceFileContents(d.file("games.pgn"), "theirs"); },
         "link.pgn", true},
        {"another file written", [](const TestFolder& d) { d.write("other.pgn", "theirs"); },
         "other.pgn", false},
    };
    for (const Case& c : cases) {
        TestFolder dir;
        dir.write("games.pgn", "ours");
        dir.write("other.pgn", "old");
        ASSERT_EQ(symlink("games.pgn", dir.file("link.pgn").c_str()), 0);
        kernel::ReadFile read;
        // Must come before the child runs, as this is the state that the later comparison starts
        // from.
        read.Take(dir.file("games.pgn"));
        in_another_process([&] { c.meanwhile(dir); });
        EXPECT_EQ(read.ChangedBy(dir.file(c.saved_to)), c.changed) << c.what;
    }
}

TEST(FileStamp, AFileNeverReadOrTakenAgainAfterTheSaveIsNotChanged) {
    TestFolder dir;
    dir.write("games.pgn", "ours");
    kernel::ReadFile read;
    // Without a Take there is nothing to compare with, so the answer is no.
    EXPECT_FALSE(read.ChangedBy(dir.file("games.pgn")));
    read.Take(dir.file("games.pgn"));
    ASSERT_TRUE(kernel::ReplaceFileContents(dir.file("games.pgn"), "ours, saved"));
    // The program's own save counts as a change too, so a Take has to follow each save; otherwise
    // the next one would be taken for a conflict.
    EXPECT_TRUE(read.ChangedBy(dir.file("games.pgn")));
    read.Take(dir.file("games.pgn"));
    EXPECT_FALSE(read.ChangedBy(dir.file("games.pgn")));
    // ESTALE is the error number that selects the text about a file changed on disk.
    EXPECT_EQ(kernel::WhyNotSaved(dir.file("games.pgn"), ESTALE),
              kernel::ChangedOnDiskReason(dir.file("games.pgn")));
}

TEST(FileReplace, ASaveByRootKeepsTheOwnerAndGroupOfTheFile) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TestFolder dir;
    dir.write("theirs.pgn", "old");
    ASSERT_EQ(chown(dir.file("theirs.pgn").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(dir.file("theirs.pgn").c_str(), 0600), 0);
    ASSERT_TRUE(kernel::ReplaceFileContents(dir.file("theirs.pgn"), "new"));
    // Root's new file would otherwise belong to root, so owner, group and mode must all be carried
    // over to it.
    struct stat st {};
    ASSERT_EQ(stat(dir.file("theirs.pgn").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(dir.read("theirs.pgn"), "new");
}
