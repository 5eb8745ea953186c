// Two programs on one file: a save never replaces, unasked, what the other wrote after
// this one read the file.
#include "gamefile_fixture.h"
#include "library/cgamefile.h"
#include "library/covb1.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using library::cgamefile;
using library::covb1;
using namespace gamefiletest;

namespace {

const std::string kOurs = "[Event \"Ours\"]\r\n\r\n1. e4 *\r\n\r\n";

// The other program: its own process, done before this one saves.
void other_program(const std::function<bool()>& work) {
    pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

std::string sixty_four_games() {
    std::string text;
    for (int i = 1; i <= 64; ++i)
        text += "[Event \"Theirs " + std::to_string(i) + "\"]\r\n\r\n1. d4 *\r\n\r\n";
    return text;
}

} // namespace

TEST(AnotherWriter, AGameFileSaveRefusesToReplaceTheOtherProgramsGames) {
    // Each way the editor writes a loaded file back: Save, Save As onto its own name, and
    // a game written through.
    const std::function<int32_t(cgamefile&, const std::string&)> saves[] = {
        [](cgamefile& f, const std::string&) { return f.Save(); },
        [](cgamefile& f, const std::string& path) { return f.SaveAs(path); },
        [](cgamefile& f, const std::string&) { return f.ReplaceGame(1, kOurs, true); },
    };
    for (const auto& save : saves) {
        TestFolder dir;
        const std::string path = dir.File("games.pgn");
        Write(path, Read(Fixture("many.pgn")));
        cgamefile ours;
        ASSERT_EQ(ours.LoadGDB(path), 0);
        ours.AddGameBuffer(kOurs);
        other_program([&] {
            cgamefile theirs;
            if (theirs.LoadGDB(path) != 0) return false;
            theirs.AddGameBuffer(sixty_four_games());
            return theirs.Save() == cgamefile::kSaved;
        });
        const std::string written = Read(path);
        EXPECT_TRUE(ours.Get_ChangedOnDisk());
        EXPECT_EQ(save(ours, path), cgamefile::kChangedOnDisk);
        EXPECT_NE(ours.Get_ErrorText().find("changed by another program"), std::string::npos);
        EXPECT_EQ(Read(path), written) << "the other program's 64 games stay";
        // Let go: the save replaces the other version, and the next one is plain again.
        ours.AcceptDiskChange();
        EXPECT_EQ(save(ours, path), cgamefile::kSaved);
        EXPECT_FALSE(ours.Get_ChangedOnDisk());
        EXPECT_EQ(ours.Save(), cgamefile::kSaved);
    }
}

TEST(AnotherWriter, ABookSaveRefusesToReplaceTheOtherProgramsBook) {
    TestFolder dir;
    const std::string path = dir.File("club.ovb");
    {
        covb1 first;
        first.NewBook();
        first.Let_BookTitle("Club");
        ASSERT_EQ(first.SaveBook(path), 0);
    }
    covb1 ours;
    ASSERT_EQ(ours.LoadBook(path), 0);
    ours.AddChapter(0);
    other_program([&] {
        covb1 theirs;
        if (theirs.LoadBook(path) != 0) return false;
        theirs.Let_ChapterGamesBuffer(theirs.AddChapter(0), sixty_four_games());
        return theirs.SaveBook("") == 0;
    });
    EXPECT_TRUE(ours.Get_ChangedOnDisk(""));
    EXPECT_EQ(ours.SaveBook(""), covb1::kChangedOnDisk);
    EXPECT_NE(ours.Get_ErrorText().find("changed by another program"), std::string::npos);
    covb1 reread;
    ASSERT_EQ(reread.LoadBook(path), 0);
    EXPECT_EQ(reread.Get_Chapters(), 1);
    EXPECT_NE(reread.Get_ChapterGamesBuffer(1).find("Theirs 64"), std::string::npos);
    ours.AcceptDiskChange();
    EXPECT_EQ(ours.SaveBook(""), 0);
    EXPECT_FALSE(ours.Get_ChangedOnDisk(""));
}
