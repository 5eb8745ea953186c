#include "stores/gamestore/prl_file.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

using namespace gamestore;

namespace {

class GamestoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        char templ[] = "/tmp/gamestore_file_XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir_ = templ;
        path_ = dir_ + "/lib.cgl";
        write("0123456789");
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    void write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
    std::string contents() {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int entries() {
        int n = 0;
        DIR* d = opendir(dir_.c_str());
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            // The lock file of an open library is no working copy.
            bool lock = name.size() > 6 && name[0] == '.' && name.ends_with(".lock");
            n += (name != "." && name != "..") && !lock;
        }
        closedir(d);
        return n;
    }
    // Whether another process can open the file in the mode.
    bool other_process_opens(int mode) {
        pid_t pid = fork();
        if (pid == 0) {
            PrlFile f;
            _exit(f.open(path_, mode) ? 0 : 1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string dir_, path_;
};

} // namespace

// Mode 0 lets others read, mode 1 lets others read and write, mode 2 lets no one in.
TEST_F(GamestoreFile, SharingModesHoldAcrossProcesses) {
    const bool allowed[3][3] = {
        // asked: 0      1      2
        {false, true, false},  // held 0
        {true, true, false},   // held 1
        {false, false, false}, // held 2
    };
    for (int held = 0; held < 3; ++held) {
        PrlFile f;
        ASSERT_TRUE(f.open(path_, held));
        for (int asked = 0; asked < 3; ++asked)
            EXPECT_EQ(other_process_opens(asked), allowed[held][asked])
                << "held " << held << " asked " << asked;
        f.close();
        EXPECT_TRUE(other_process_opens(2)) << "after closing mode " << held;
    }
}

TEST_F(GamestoreFile, SharingModesHoldBetweenOpensOfOneProcess) {
    PrlFile a, b;
    ASSERT_TRUE(a.open(path_, 0));
    EXPECT_FALSE(b.open(path_, 0));
    EXPECT_TRUE(b.open(path_, 1));
}

TEST_F(GamestoreFile, ChangesReachTheFileOnlyWhenPublished) {
    PrlFile f;
    ASSERT_TRUE(f.open(path_, 0));
    ASSERT_TRUE(f.write_at(2, "ab", 2));
    ASSERT_TRUE(f.write_at(12, "Z", 1));
    char buf[13];
    ASSERT_TRUE(f.read_at(0, buf, 13));
    EXPECT_EQ(std::string(buf, 13), std::string("01ab456789\0\0Z", 13));
    EXPECT_EQ(contents(), "0123456789");
    ASSERT_TRUE(f.truncate(11));
    ASSERT_TRUE(f.publish());
    EXPECT_EQ(contents(), std::string("01ab456789\0", 11));
    EXPECT_EQ(entries(), 1); // no working copy left behind
    // The published file keeps the lock of the mode.
    EXPECT_FALSE(other_process_opens(0));
    EXPECT_TRUE(other_process_opens(1));
}

TEST_F(GamestoreFile, AFileThatAnotherProgramPutInPlaceIsNotReplaced) {
    PrlFile f;
    ASSERT_TRUE(f.open(path_, 0));
    ASSERT_TRUE(f.write_at(0, "ours", 4));
    // Another program saves the file its own way: a new file renamed over the old one.
    pid_t child = fork();
    if (child == 0) {
        std::string theirs = dir_ + "/theirs";
        std::ofstream(theirs, std::ios::binary) << "theirs, newer";
        _exit(rename(theirs.c_str(), path_.c_str()) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    errno = 0;
    EXPECT_FALSE(f.publish());
    EXPECT_EQ(errno, ESTALE);
    EXPECT_EQ(contents(), "theirs, newer");
}

TEST_F(GamestoreFile, UnpublishedChangesAreDroppedAtClose) {
    {
        PrlFile f;
        ASSERT_TRUE(f.open(path_, 2));
        ASSERT_TRUE(f.write_at(0, "xx", 2));
    }
    EXPECT_EQ(contents(), "0123456789");
    EXPECT_EQ(entries(), 1);
}

TEST_F(GamestoreFile, ReadOnlyModeRefusesWritesAndShortReadsFail) {
    PrlFile f;
    ASSERT_TRUE(f.open(path_, 1));
    EXPECT_FALSE(f.write_at(0, "x", 1));
    char buf[20];
    EXPECT_FALSE(f.read_at(5, buf, 20));
    EXPECT_FALSE(f.read_at(-1, buf, 1));
    EXPECT_TRUE(f.read_at(5, buf, 5));
    EXPECT_FALSE(PrlFile().open(dir_ + "/missing", 1));
    EXPECT_FALSE(PrlFile().open(dir_, 1)); // a folder is no library file
}

// The sharing table holds the same after a save, whoever saved: the locks of every open
// stay in force on the file that replaced the one they were taken on.
TEST_F(GamestoreFile, SharingModesHoldAfterAnotherProcessSaves) {
    const bool allowed[3][3] = {
        // asked: 0      1      2
        {false, true, false},  // held 0
        {true, true, false},   // held 1
        {false, false, false}, // held 2
    };
    for (int held = 0; held < 3; ++held) {
        write("0123456789");
        PrlFile f;
        ASSERT_TRUE(f.open(path_, held));
        if (held == 1) {
            // Another process changes and saves the library, then closes it.
            pid_t pid = fork();
            if (pid == 0) {
                PrlFile saver;
                _exit(saver.open(path_, 0) && saver.write_at(0, "saved", 5) && saver.publish() ? 0
                                                                                               : 1);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            ASSERT_TRUE(f.write_at(0, "saved", 5));
            ASSERT_TRUE(f.publish());
        }
        EXPECT_EQ(contents().substr(0, 5), "saved");
        for (int asked = 0; asked < 3; ++asked)
            EXPECT_EQ(other_process_opens(asked), allowed[held][asked])
                << "held " << held << " asked " << asked << " after a save";
        f.close();
        EXPECT_NE(access((dir_ + "/.lib.cgl.lock").c_str(), F_OK), 0)
            << "the lock file goes with the last open";
        EXPECT_TRUE(other_process_opens(2)) << "after closing mode " << held;
    }
}

// Saves killed at random points: the library holds the old or the new contents, and what a
// kill left behind goes when the library is next opened for writing.
TEST_F(GamestoreFile, KilledSavesLeaveTheOldOrTheNewFile) {
    const std::string old_bytes(400000, 'o'), new_bytes(400000, 'n');
    write(old_bytes);
    std::mt19937 random(20261231);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    int kills = 0;
    for (; kills < 200 && std::chrono::steady_clock::now() < until; ++kills) {
        pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                PrlFile saver;
                const std::string& bytes = i % 2 ? old_bytes : new_bytes;
                if (saver.open(path_, 0) && saver.write_at(0, bytes.data(), int64_t(bytes.size())))
                    saver.publish();
            }
        }
        usleep(useconds_t(random() % 3000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::string now = contents();
        ASSERT_TRUE(now == old_bytes || now == new_bytes) << "after kill " << kills;
        PrlFile next;
        ASSERT_TRUE(next.open(path_, 0));
        EXPECT_EQ(entries(), 1) << "after kill " << kills;
    }
    EXPECT_GE(kills, 50) << "too few kills in the time allowed";
}

// A lock file another user made (or one that is no plain file) is not trusted: a lock held
// on it does not keep the library's owner out, and it is left as it is.
TEST_F(GamestoreFile, ALockFileOfAnotherUserDeniesNoOne) {
    const std::string lock = dir_ + "/.lib.cgl.lock";
    struct Plant {
        const char* what;
        std::function<void()> make;
    } plants[] = {
        {"another user's file",
         [&] {
             std::ofstream(lock) << "";
             ASSERT_EQ(chown(lock.c_str(), 4242, 4242), 0);
         }},
        {"a link to another file",
         [&] {
             std::ofstream(dir_ + "/elsewhere") << "";
             ASSERT_EQ(symlink((dir_ + "/elsewhere").c_str(), lock.c_str()), 0);
         }},
        {"a folder", [&] { ASSERT_EQ(mkdir(lock.c_str(), 0755), 0); }},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        p.make();
        // The planter holds every lock it can on what it planted.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        if (pid == 0) {
            int fd = ::open(lock.c_str(), O_RDWR);
            if (fd >= 0) lock_for_mode(fd, 2);
            (void)!::write(ready[1], "x", 1);
            pause();
            _exit(0);
        }
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        for (int mode = 0; mode < 3; ++mode) {
            PrlFile f;
            EXPECT_TRUE(f.open(path_, mode)) << "mode " << mode;
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        struct stat st {};
        EXPECT_EQ(lstat(lock.c_str(), &st), 0) << "the planted file stays";
        std::system(("rm -rf '" + lock + "' '" + dir_ + "/elsewhere'").c_str());
    }
}

// A file without write bits is refused for writing also to root, who may write anything.
TEST_F(GamestoreFile, AWriteProtectedLibraryOpensForReadingOnly) {
    ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
    for (int mode : {0, 2}) {
        PrlFile f;
        EXPECT_FALSE(f.open(path_, mode)) << "mode " << mode;
    }
    PrlFile reader;
    EXPECT_TRUE(reader.open(path_, 1));
    EXPECT_EQ(contents(), "0123456789");
}
