// The three checks through the menu, on the built program folder and on a damaged copy of
// it, and what the window keeps in validate.ini and global.ini.
#include "programs/validate/tests/folder.h"

#include "programs/validate/fmain.h"
#include "programs/validate/versions.h"

#include "ui/app.h"
#include "ui/testing.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace validate::test {
namespace {

using Checks = ProgramFolder;
using Lines = std::vector<std::string>;

// Copies the rows out so that a whole list is compared at once and a mismatch prints both lists.
Lines list_of(fMain& window) {
    Lines lines;
    for (int32_t i = 0; i < window.kList.ListCount(); ++i)
        lines.push_back(window.kList.List(i));
    return lines;
}

// The rows stand in the order the check reports them. The damaged-folder test replaces index 4,
// the quillpad row, so a row added above it moves that index.
const Lines kComponentsOk = {"comdlg32 - ok", "csximage - ok",  "msflexgrid - ok", "treeview - ok",
                             "quillpad - ok", "quillview - ok", "[end of list]"};

TEST_F(Checks, EveryComponentAndVersionOfTheBuiltFolderIsListed) {
    fMain window;
    window.Show();
    ui::test::ChooseMenu(window.mnuCC);
    EXPECT_EQ(list_of(window), kComponentsOk);
    // Run again: the host windows stay loaded and report again.
    ui::test::ChooseMenu(window.mnuCC);
    // Rows left over from the first run would make the list longer than seven and fail here.
    EXPECT_EQ(list_of(window), kComponentsOk);

    ui::test::ChooseMenu(window.mnuCV);
    const Lines lines = list_of(window);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "----- PROGRAMS -------------------");
    EXPECT_EQ(lines[11], "----- ACTIVEX CONTROLS -----------");
    EXPECT_EQ(lines[18], "----- DYNAMIC LINK LIBRARIES -----");
    EXPECT_EQ(lines[23], "----- END OF LIST ----------------");
    for (const std::string& heading : {lines[0], lines[11], lines[18], lines[23]})
        EXPECT_EQ(heading.size(), 34u);
    // The third part is a fixed 0 and the last has four digits, as format_version writes them.
    // "not installed" passes too, so here a program may be absent from the built folder.
    const std::regex program(R"((.+) - (\d+\.\d+\.0\.\d{4}|not installed))");
    for (size_t i = 0; i < ProgramTable().size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[1 + i], m, program)) << lines[1 + i];
        EXPECT_EQ(m[1].str(), ProgramTable()[i].Title);
    }
    EXPECT_EQ(lines[10], "Validation Program - 1.0.0.0001");
    EXPECT_EQ(lines[12], "liborvanta_dialogs.so 1.0.0.1");
    EXPECT_EQ(lines[13], "liborvanta_picture.so 1.0.0.1");
    EXPECT_EQ(lines[14], "liborvanta_tree.so 1.0.0.1");
    EXPECT_EQ(lines[15], "liborvanta_grid.so 1.0.0.1");
    EXPECT_EQ(lines[16], "libquillpad.so 1.0.0.0001");
    EXPECT_EQ(lines[17], "libquillview.so 1.0.0.0001");
    // Every library of the suite carries the one version of the suite.
    const std::regex library(R"(lib\w+\.so 1\.0\.0\.1)");
    for (size_t i = 19; i < 23; ++i)
        EXPECT_TRUE(std::regex_match(lines[i], library)) << lines[i];
    EXPECT_EQ(lines[19].substr(0, 21), "liborvanta_kernel.so ");

    // The settings are read after the window is unloaded. The fixture's EndProgram only counts the
    // call, so the test goes on.
    window.Unload();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Ini("validate.ini", "Check", "Components"), "True");
    EXPECT_EQ(Ini("validate.ini", "Check", "Versions"), "True");
    EXPECT_EQ(Ini("validate.ini", "Check", "ChessFont"), "False");
    // Two of three checks ran, so All is absent rather than "False".
    EXPECT_EQ(Ini("validate.ini", "Check", "All"), "");
}

TEST_F(Checks, AMissingOrDamagedFileGivesItsFailedLineAndTheCheckGoesOn) {
    // Removing a link leaves the built file alone. The cases are a missing control, a missing
    // program, a library with foreign content and an empty program file.
    std::filesystem::remove(Path("libquillpad.so"));
    std::filesystem::remove(Path("validate"));
    std::filesystem::remove(Path("libsegstore.so"));
    std::ofstream(Path("libsegstore.so"), std::ios::binary) << "not a library";
    // The folder's files are links to the built ones: unlink before writing, so the built
    // program is left alone.
    std::filesystem::remove(Path("hoardex"));
    std::ofstream(Path("hoardex"), std::ios::binary); // a program file of length 0

    fMain window;
    window.Show();
    ui::test::ChooseMenu(window.mnuCC);
    Lines expected = kComponentsOk;
    // Only quillpad changes: quillview has its own file and still loads.
    expected[4] = "quillpad - failed";
    EXPECT_EQ(list_of(window), expected);

    ui::test::ChooseMenu(window.mnuCV);
    const Lines lines = list_of(window);
    ASSERT_EQ(lines.size(), 24u);
    // Row 6 is entry 5 of the program table. A file of length 0 reads the same as a missing one.
    EXPECT_EQ(lines[6], "Personal Game Library - not installed");
    EXPECT_EQ(lines[10], "Validation Program - not installed");
    EXPECT_EQ(lines[16].substr(0, 24), "libquillpad.so Error 429");
    // The search starts at 24, just past "libquillpad.so Error 429", so the name has to occur
    // again in the error text itself.
    EXPECT_NE(lines[16].find("libquillpad.so", 24), std::string::npos) << lines[16];
    EXPECT_EQ(lines[17], "libquillview.so 1.0.0.0001");
    // A file that is present but unreadable as a library keeps its row, with nothing after the
    // space.
    EXPECT_EQ(lines[21], "libsegstore.so ");
    EXPECT_EQ(lines[23], "----- END OF LIST ----------------");
    window.Unload();
}

TEST_F(Checks, TheChessFontAnswerGoesToGlobalIniAndAllIsKeptOnceEveryCheckRan) {
    {
        fMain window;
        window.Show();
        ui::test::ChooseMenu(window.mnuCC);
        fontAnswer = 2; // "No, but keep going anyway."
        // Started before the menu choice, because the font window is modal and needs an answer
        // while the choice is still being handled.
        AnswerWindows();
        ui::test::ChooseMenu(window.mnuCF);
        EXPECT_EQ(Ini("global.ini", "ChessFont", "SeeTheQueen"), "0");
        // A "No" is stored as 0 and does not count as a check that ran.
        EXPECT_FALSE(window.Get_ChessFont());
        EXPECT_EQ(window.kList.List(0), "comdlg32 - ok"); // the list stays
        window.Unload();
    }
    EXPECT_EQ(Ini("validate.ini", "Check", "All"), "");
    {
        fMain window;
        window.Show();
        // This is a new window object, so the flag can only come from what the first window saved.
        EXPECT_TRUE(window.Get_Components());
        ui::test::ChooseMenu(window.mnuCV);
        // The answerer from the first block is still running and reads fontAnswer at each click,
        // so changing the value is enough.
        fontAnswer = 0; // "Yes, I see the queen. Keep going."
        ui::test::ChooseMenu(window.mnuCF);
        EXPECT_EQ(Ini("global.ini", "ChessFont", "SeeTheQueen"), "1");
        window.Unload();
    }
    EXPECT_EQ(Ini("validate.ini", "Check", "ChessFont"), "True");
    // Components ran in the first window, Versions and Chess Font in the second: All gathers them
    // across runs.
    EXPECT_EQ(Ini("validate.ini", "Check", "All"), "True");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ffont"), shown.end());
}

// The picture of the window after the Versions check, for a person to look at.
TEST_F(Checks, PictureOfTheVersionsCheck) {
    fMain window;
    window.Show();
    // A fixed size, so the picture does not depend on the screen's width.
    window.Move(0, 0, 9000, 7000);
    ui::test::ChooseMenu(window.mnuCV);
    ui::DoEvents();
    std::string path =
        (std::filesystem::path(::testing::TempDir()) / "validate_versions.png").string();
    // The picture goes beside the program folder: with /b/bin it becomes /b/validate_versions.png.
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "validate_versions.png").string();
    ASSERT_TRUE(ui::test::SavePng(window, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    window.Unload();
}

} // namespace
} // namespace validate::test
