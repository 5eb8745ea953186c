/*
 * Drives the whole program through its window, with menus chosen by code and dialogs answered from
 * queues in prompts. The first test follows a user from start-up through load, save, second
 * conversion and exit; the other one makes saves fail and loads a missing file. Answers must be
 * queued before the menu that asks for them, and the recorded messages are cleared between steps
 * so that each check sees only its own. The log list, the Save menu's state and the bytes on disk
 * show the result.
 */
#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/tests/file_size_limit.h"
#include "common/tests/test_folder.h"
#include "frame/tests/startupfixture.h"
#include "kernel/module.h"
#include "kernel/profile.h"
#include "kernel/prompt.h"
#include "programs/annotrim/fmain.h"
#include "programs/annotrim/start.h"
#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Copies the list, whose rows count from 0, so that whole logs can be compared and printed at
// once.
std::vector<std::string> log_lines(const annotrim::fMain& w) {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < w.kLog.ListCount(); ++i)
        lines.push_back(w.kLog.List(i));
    return lines;
}

// The game is copied into a new folder for each test, since Save writes over it. SetUp hides the
// base class's version and therefore has to call it itself.
class AnnotrimStart : public frametest::StartupFixture {
protected:
    AnnotrimStart() : StartupFixture({"annotrim.ini", "global.ini", "crashlog.txt"}) {}
    void SetUp() override {
        StartupFixture::SetUp();
        std::filesystem::copy_file("fixtures/analysed.pgn", dir.File("game.pgn"));
    }
    TestFolder dir;
};

// The program as a user meets it: start-up, a load that converts, Save, Save as, a second
// load that asks about unsaved changes, and a picture of the log.
TEST_F(AnnotrimStart, LoadConvertSaveAndSaveAs) {
    annotrim::fMain window;
    annotrim::Main(window);
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(window.Visible());
    EXPECT_EQ(window.Caption(), "Orvanta\x99 CM10 Post-Analysis Program");
    EXPECT_EQ(Globals::IniFile, kernel::ProgramFolder() + "/annotrim.ini");
    EXPECT_FALSE(Globals::TraceOn);
    // Save is available only while there are unsaved changes; here nothing is loaded yet.
    EXPECT_FALSE(window.mnuFS.Enabled());
    ASSERT_FALSE(prompts.Messages.empty());
    EXPECT_EQ(prompts.Messages.back().Title, "Check Your Version!");
    // The version notice is removed so that later checks on Messages[0] meet the first message of
    // their own step.
    prompts.Messages.clear();

    const std::string game = dir.File("game.pgn");
    prompts.FileAnswers = {game};
    ui::test::ChooseMenu(window.mnuFL);
    ASSERT_EQ(prompts.Files.size(), 1u);
    EXPECT_EQ(prompts.Files[0].DialogTitle, "Load PGN File");
    EXPECT_EQ(prompts.Files[0].Filter, "PGN Files (*.pgn)|*.pgn|All Files (*.*)|*.*");
    EXPECT_EQ(log_lines(window), (std::vector<std::string>{"Processing file " + game,
                                                           "Added ECO B00", "4 variations added"}));
    // The newest of the three lines is selected.
    EXPECT_EQ(window.kLog.ListIndex(), 2);
    EXPECT_TRUE(window.mnuFS.Enabled());
    // The folder of the chosen file is kept, with its closing slash.
    EXPECT_EQ(BGenUtil::IniRead("Paths", "PGNLoad", ""), dir.Path() + "/");

    // The picture goes to the test's temporary folder, or beside the path in the environment
    // variable when that is set. It is taken now, while the log shows a finished conversion.
    std::string path = (std::filesystem::path(::testing::TempDir()) / "annotrim.png").string();
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "annotrim.png").string();
    ASSERT_TRUE(ui::test::SavePng(window, path));

    ui::test::ChooseMenu(window.mnuFS);
    // The expected file carries the CM10PGN tag, so the window has to add it on its own.
    EXPECT_EQ(read(game), read("fixtures/analysed_converted.pgn"));
    EXPECT_EQ(log_lines(window).back(), game + " saved");
    EXPECT_FALSE(window.mnuFS.Enabled());

    // A processed file again: the warning, No cancels.
    prompts.FileAnswers = {game};
    prompts.MessageAnswers = {kernel::vbNo};
    ui::test::ChooseMenu(window.mnuFL);
    // The save cleared the changed state, so the warning about the second run is the only message,
    // with no question about unsaved changes before it.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Prompt, annotrim::RerunWarning());
    EXPECT_EQ(prompts.Messages[0].Title, "Orvanta CM10 Post-Analysis Program");
    auto lines = log_lines(window);
    EXPECT_EQ(lines[lines.size() - 2], "Process cancelled");
    EXPECT_EQ(lines.back(), "No changes made");

    // Yes: converted again, then saved under another name.
    prompts.Messages.clear();
    // Used up in order: Load takes the first path, Save as the second.
    prompts.FileAnswers = {game, dir.File("again.pgn")};
    prompts.MessageAnswers = {kernel::vbYes};
    ui::test::ChooseMenu(window.mnuFL);
    ui::test::ChooseMenu(window.mnuFA);
    EXPECT_EQ(prompts.Files.back().DialogTitle, "Save PGN File");
    EXPECT_EQ(log_lines(window).back(), game + " saved as " + dir.File("again.pgn"));
    // Save as leaves the loaded file alone. The new file differs from it because the variations
    // were added a second time.
    EXPECT_EQ(read(game), read("fixtures/analysed_converted.pgn"));
    EXPECT_NE(read(dir.File("again.pgn")), read(game));

    // Unsaved changes: a new Load asks, No keeps them.
    prompts.Messages.clear();
    prompts.FileAnswers = {game};
    prompts.MessageAnswers = {kernel::vbYes};
    ui::test::ChooseMenu(window.mnuFL);
    ASSERT_TRUE(window.Get_Changed());
    size_t before = log_lines(window).size();
    prompts.MessageAnswers = {kernel::vbNo};
    ui::test::ChooseMenu(window.mnuFL);
    EXPECT_EQ(prompts.Messages.back().Title, "PGN Editor");
    // The log has not grown, so the No ended the load before any file was processed.
    EXPECT_EQ(log_lines(window).size(), before);
    EXPECT_TRUE(window.Get_Changed());

    ui::test::ChooseMenu(window.mnuFX);
    EXPECT_FALSE(window.Loaded());
    EXPECT_NE(BGenUtil::IniRead("WindowStates", "fMain", ""), "");
}

TEST_F(AnnotrimStart, AFailedSaveKeepsTheOldFileAndSaysSo) {
    // Has to be written before Main, as the version notice belongs to start-up.
    kernel::WritePrivateProfileString("License", "NoShowVersionWarning", "True",
                                      kernel::ProgramFolder() + "/global.ini");
    annotrim::fMain window;
    annotrim::Main(window);
    // Called directly, so no file dialog needs an answer.
    window.LoadFile(dir.File("game.pgn"));
    ASSERT_TRUE(window.Get_Changed());
    const std::string old = read(dir.File("game.pgn"));
    {
        FileSizeLimit limit(100);
        ui::test::ChooseMenu(window.mnuFS);
    }
    EXPECT_NE(log_lines(window).back().find("could not be saved"), std::string::npos);
    // The changes still count as unsaved after a failure, so the user can try again.
    EXPECT_TRUE(window.Get_Changed());
    EXPECT_EQ(read(dir.File("game.pgn")), old);
    // Root is not bound by the permission bits, so the save would succeed and the check would be
    // wrong.
    if (geteuid() != 0) {
        // In a read-only folder no file can be created or renamed, though game.pgn itself could
        // still be written. The save must fail all the same, which holds only while it goes
        // through a new file.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
        ui::test::ChooseMenu(window.mnuFS);
        // Restored before the checks, so that a failing one cannot leave a folder that is
        // impossible to empty.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
        EXPECT_TRUE(window.Get_Changed());
        EXPECT_EQ(read(dir.File("game.pgn")), old);
    }
    // A missing file changes nothing.
    window.Let_Changed(false);
    window.LoadFile(dir.File("missing.pgn"));
    EXPECT_EQ(log_lines(window).back(), "No changes made");
    EXPECT_FALSE(window.mnuFS.Enabled());
    window.Unload();
}

} // namespace
