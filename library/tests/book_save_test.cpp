// Book saves among killed saves, other processes' opens and damaged files.
#include "common/cdebug.h"
#include "gamefile_fixture.h"
#include "library/covb1.h"
#include "library/librarytrace.h"
#include "stores/gamestore/gamestore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <sys/wait.h>

using library::covb1;
using namespace gamefiletest;

namespace {

std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// A book whose save takes long enough for kills and opens to land inside it.
void make_book(covb1& b, const std::string& title) {
    b.NewBook();
    b.Let_BookTitle(title);
    std::string games;
    for (int i = 0; i < 6; ++i)
        games += Read(Fixture("many.pgn"));
    for (int i = 0; i < 4; ++i)
        b.Let_ChapterGamesBuffer(b.AddChapter(i), games + title + std::to_string(i));
}

class BookSave : public ::testing::Test {
protected:
    BookSave() {
        make_book(old_book, "Old");
        make_book(new_book, "New");
    }
    std::string book_path() const { return dir.File("club.ovb"); }

    TestFolder dir;
    covb1 old_book, new_book;
};

// Saves killed at random: the book is the old or the new one, and after the next writable
// open or the next save no file of ours is left beside it.
TEST_F(BookSave, AKilledSaveLeavesTheOldOrTheNewBookAndNothingElse) {
    ASSERT_EQ(old_book.SaveBook(book_path()), 0) << old_book.Get_ErrorText();
    std::mt19937 random(20270101);
    // At least 30 kills however slow the machine, and more while time allows.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int kills = 0;
    for (; kills < 120 && (kills < 30 || std::chrono::steady_clock::now() < until); ++kills) {
        pid_t pid = fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                // The two books take turns as the one writer.
                covb1& b = i % 2 ? old_book : new_book;
                b.AcceptDiskChange();
                b.SaveBook(book_path());
            }
        }
        usleep(useconds_t(random() % 40000));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        covb1 loaded;
        bool by_save = kills % 2 == 1;
        ASSERT_EQ(loaded.LoadBook(book_path(), by_save), 0) << "after kill " << kills;
        EXPECT_TRUE(loaded.Get_BookTitle() == "Old" || loaded.Get_BookTitle() == "New")
            << loaded.Get_BookTitle();
        EXPECT_EQ(loaded.Get_Chapters(), 4);
        if (by_save) ASSERT_EQ(loaded.SaveBook(""), 0) << loaded.Get_ErrorText();
        ASSERT_EQ(names_in(dir.Path()), std::set<std::string>{"club.ovb"})
            << "after kill " << kills << (by_save ? " and a save" : " and an open");
    }
}

// Another process opens the book for writing again and again, as the editor's load does:
// not one save fails, and every open sees a whole book.
TEST_F(BookSave, SavesSucceedWhileAnotherProcessOpensTheBook) {
    ASSERT_EQ(old_book.SaveBook(book_path()), 0);
    int stop[2];
    ASSERT_EQ(pipe(stop), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(stop[1]);
        fcntl(stop[0], F_SETFL, O_NONBLOCK);
        int torn = 0;
        for (int i = 0;; ++i) {
            char c;
            if (read(stop[0], &c, 1) == 0) break;
            if (i % 2) {
                covb1 b;
                int32_t r = b.LoadBook(book_path(), false);
                torn += r == 2;
            } else {
                int16_t id = 0;
                if (cgla_OpenPrl(book_path().c_str(), "", CGLA_MODE_SHARED_READ, &id) == 0)
                    cgla_ClosePrl(id);
            }
        }
        _exit(torn == 0 ? 0 : 1);
    }
    close(stop[0]);
    for (int save = 0; save < 24; ++save) {
        covb1& b = save % 2 ? old_book : new_book;
        // The two books take turns as the one writer: each lets its save replace the other's.
        b.AcceptDiskChange();
        ASSERT_EQ(b.SaveBook(book_path()), 0) << "save " << save << ": " << b.Get_ErrorText();
    }
    close(stop[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an open saw a torn book";
    EXPECT_EQ(names_in(dir.Path()), std::set<std::string>{"club.ovb"});
}

// A book saved through a link: the user's own link is followed (the book replaces its
// target, the link stays); a link another user planted in a shared sticky folder is not.
TEST_F(BookSave, ALinkIsFollowedOnlyWhereAPlainOpenWouldFollowIt) {
    const std::string shared = dir.File("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), 4242, 4242), 0);
    const std::string victim = dir.File("notes.txt");
    Write(victim, "the victim's notes");
    const std::string planted = shared + "/club.ovb";
    ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), 4343, 4343), 0);
    EXPECT_NE(new_book.SaveBook(planted), 0);
    EXPECT_NE(new_book.Get_ErrorText().find("not followed"), std::string::npos)
        << new_book.Get_ErrorText();
    EXPECT_EQ(Read(victim), "the victim's notes");
    EXPECT_EQ(names_in(shared), std::set<std::string>{"club.ovb"});

    const std::string mine = shared + "/mine.ovb";
    ASSERT_EQ(symlink(book_path().c_str(), mine.c_str()), 0);
    ASSERT_EQ(new_book.SaveBook(mine), 0) << new_book.Get_ErrorText();
    struct stat st {};
    ASSERT_EQ(lstat(mine.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    covb1 loaded;
    ASSERT_EQ(loaded.LoadBook(book_path(), true), 0);
    EXPECT_EQ(loaded.Get_BookTitle(), "New");
    EXPECT_EQ(names_in(shared), (std::set<std::string>{"club.ovb", "mine.ovb"}));
}

class Abends : public common::IPGNControlAbend {
public:
    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t,
                         int32_t number, const std::string& text) override {
        seen.push_back(module + "." + routine + " " + std::to_string(number) + " " + text);
    }
    std::vector<std::string> seen;
};

// Every other byte of a book damaged in turn: a load gives a whole book or result 2 with a
// text that names the file, and never raises an error to the error report.
TEST_F(BookSave, ADamagedBookIsResultTwoNeverAnError) {
    covb1 small;
    small.NewBook();
    small.Let_BookTitle("Small");
    small.Let_FileRemarks("remarks");
    small.Let_ChapterGamesBuffer(small.AddChapter(0), "[Event \"E\"]\r\n\r\n1. e4 e5 *\r\n");
    ASSERT_EQ(small.SaveBook(book_path()), 0);
    const std::string whole = Read(book_path());
    common::cdebug tracer;
    Abends abends;
    tracer.SetAbendNotify(&abends);
    library::SetLibraryTracer(&tracer);
    const std::string damaged = dir.File("damaged.ovb");
    for (size_t at = 0; at < whole.size(); at += 2) {
        std::string bytes = whole;
        bytes[at] = char(~bytes[at]);
        Write(damaged, bytes);
        covb1 b;
        int32_t result = b.LoadBook(damaged, true);
        ASSERT_TRUE(abends.seen.empty()) << "byte " << at << ": " << abends.seen[0];
        if (result == 0) continue;
        ASSERT_EQ(result, 2) << "byte " << at;
        EXPECT_NE(b.Get_ErrorText().find(damaged), std::string::npos) << b.Get_ErrorText();
    }
    library::SetLibraryTracer(nullptr);
}

} // namespace
