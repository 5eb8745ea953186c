/*
 * Drives the diagram window's save command with scripted file-dialog answers, then checks the
 * messages shown, the picture files written and the folder remembered in the settings. A test
 * calls `open()` first, since the helpers work through `window`. Saved pictures are loaded back,
 * and single pixels are compared with the colours of the squares they should show.
 */
#include "diagramfixture.h"

#include "ui/picture.h"

#include <cmath>
#include <unistd.h>

using namespace diagramtest;

namespace {

class Pictures : public DiagramFixture {
protected:
    // Chooses File > Save diagram and answers the file dialog with the path (nullopt:
    // Cancel); returns the messages shown.
    std::vector<std::string> save(std::optional<std::string> path) {
        // The answer is queued before the menu is chosen, because the dialog takes it while
        // `ChooseMenu` runs.
        prompts.FileAnswers.push_back(path);
        // `prompts.Messages` grows over the whole test, so the messages of earlier saves are
        // skipped by index.
        size_t before = prompts.Messages.size();
        ui::test::ChooseMenu(*window->mnuFS);
        std::vector<std::string> shown;
        for (size_t i = before; i < prompts.Messages.size(); ++i)
            shown.push_back(prompts.Messages[i].Prompt);
        return shown;
    }
    // Rounds to the nearest pixel: at 15 twips per pixel, 100 twips are 6.67 pixels and give 7.
    // The horizontal scale serves heights too.
    static int px(float twips) { return int(std::lround(twips / Globals::TwipsPerPixelX)); }
    // The middle of a square's label in a picture of the board with the captured rows.
    std::pair<int, int> middle_of(const std::string& name) {
        ui::Label& l = square(name);
        // Square labels are placed relative to the board, while the picture starts at the top of
        // the table, so the board's own top is added.
        int top = px(window->kTableControls.kBoard.Top());
        return {px(l.Left() + l.Width() / 2), top + px(l.Top() + l.Height() / 2)};
    }
    // Compares the three colour bytes one by one and allows each a difference of 12, as JPEG does
    // not keep colours exactly. For 0xC0 (192), 180 to 204 passes.
    static bool near(int32_t colour, int32_t expected) {
        for (int shift : {0, 8, 16})
            if (std::abs(((colour >> shift) & 0xFF) - ((expected >> shift) & 0xFF)) > 12)
                return false;
        return true;
    }
    // Leaves a white pawn on d5 in place of the black one, a black knight on f6 and no queen on
    // d8. Ranks 3 and 6 are otherwise untouched.
    void set_up_position() {
        board().SetStartingPosition();
        drag(square("e2"), square("e4"));
        drag(square("d7"), square("d5"));
        drag(square("e4"), square("d5"));
        drag(square("g8"), square("f6"));
        drag(square("d8"), window->kBox);
    }
};

} // namespace

// Each of the four formats is written, read back at the board's size with its square
// colours, and "Diagram saved." follows.
TEST_F(Pictures, SavedInEveryFormatAndReadBack) {
    open();
    // The captured rows must show, as the expected height is the whole table's and `middle_of`
    // counts on them.
    window->Table().Captured()->Let_Visible(true);
    set_up_position();
    int width = px(window->kTableControls.kBoard.Width());
    int height = px(window->kTableControls.kTable.Height());
    // The mixed capitals check that the case of an extension does not matter.
    for (const char* name : {"board.bmp", "board.GIF", "board.jpg", "board.Png"}) {
        std::string path = folder + "/" + name;
        EXPECT_EQ(save(path), std::vector<std::string>{"Diagram saved."}) << name;
        ui::Picture p = ui::LoadPicture(path);
        EXPECT_EQ(p.PixelWidth(), width) << name;
        EXPECT_EQ(p.PixelHeight(), height) << name;
        // a3 and b3 are empty neighbours, so their middles show the bare dark and light square
        // colours.
        auto [ax, ay] = middle_of("a3");
        auto [bx, by] = middle_of("b3");
        EXPECT_TRUE(near(p.Pixel(ax, ay), 0xC0C0C0))
            << name << " a3 " << std::hex << p.Pixel(ax, ay);
        EXPECT_TRUE(near(p.Pixel(bx, by), 0xFFFFFF))
            << name << " b3 " << std::hex << p.Pixel(bx, by);
    }
    EXPECT_EQ(ini("Paths", "LastSavePath"), folder + "/");
    ASSERT_EQ(prompts.Files.size(), 4u);
    EXPECT_EQ(prompts.Files[0].DialogTitle, "Save Chess Diagram File");
    EXPECT_EQ(prompts.Files[0].Filter, "Must be BMP, GIF, JPG or PNG|*.bmp;*.gif;*.jpg;*.png");
    EXPECT_EQ(prompts.Files[0].FileName, "*.jpg");
    // The second dialog opens in the folder of the first save.
    EXPECT_EQ(prompts.Files[1].InitDir, folder + "/");
}

TEST_F(Pictures, WithoutTheCapturedRowsOnlyTheBoard) {
    open();
    window->Table().Captured()->Let_Visible(false);
    save(folder + "/alone.png");
    ui::Picture p = ui::LoadPicture(folder + "/alone.png");
    EXPECT_EQ(p.PixelHeight(), px(window->kTableControls.kBoard.Height()));
}

TEST_F(Pictures, AFailedWriteSaysSoAndWritesNothing) {
    open();
    std::string locked = folder + "/locked";
    std::filesystem::create_directory(locked);
    // Without the write permission the folder can be entered and listed, but takes no new file.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    // The super-user writes into any folder of mode 0555; /proc refuses it new files too.
    if (geteuid() == 0) locked = "/proc";
    for (const char* name : {"d.bmp", "d.png", "d.jpg", "d.gif"}) {
        std::string path = locked + "/" + name;
        std::vector<std::string> shown = save(path);
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_NE(shown[0].find("could not be saved"), std::string::npos) << shown[0];
        EXPECT_FALSE(std::filesystem::exists(path)) << name;
    }
    EXPECT_TRUE(window->Loaded());
    // The folder is named in full here, because `locked` may have become "/proc".
    std::filesystem::permissions(folder + "/locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(save(folder + "/after.png"), std::vector<std::string>{"Diagram saved."});
}

TEST_F(Pictures, OtherExtensionsAndCancel) {
    open();
    std::string refused = "File extension must be either 'BMP', 'GIF', 'JPG' or 'PNG'.";
    EXPECT_EQ(save(folder + "/d.jpeg"), std::vector<std::string>{refused});
    EXPECT_EQ(save(folder + "/noextension"), std::vector<std::string>{refused});
    EXPECT_FALSE(std::filesystem::exists(folder + "/d.jpeg"));
    // A refused extension still stores the folder chosen in the dialog.
    EXPECT_EQ(ini("Paths", "LastSavePath"), folder + "/");
    // This folder is never created, so the next dialog cannot open in it.
    set_ini("Paths", "LastSavePath", folder + "/gone/");
    EXPECT_TRUE(save(std::nullopt).empty());
    EXPECT_EQ(ini("Paths", "LastSavePath"), folder + "/gone/");
    EXPECT_EQ(prompts.Files.back().InitDir, folder) << "a deleted folder opens the program's";
}

// The window with a position set up by dragging, for a person to look at.
TEST_F(Pictures, WindowWithASetUpPosition) {
    open();
    window->Table().Captured()->Let_Visible(true);
    set_up_position();
    ui::test::Click(box("n"));
    right_click(square("f6"), window->popSG.get());
    ui::DoEvents();
    std::string path = folder + "/diagram_window.png";
    // With the variable set, the picture goes beside the folder that holds the named path, or
    // beside the file's own folder level; otherwise it stays in the test folder.
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        path = (std::filesystem::path(bin).parent_path() / "diagram_window.png").string();
    ASSERT_TRUE(ui::test::SavePng(*window, path));
    ui::Picture p = ui::LoadPicture(path);
    EXPECT_EQ(p.PixelWidth(), px(window->ScaleWidth()));
}
