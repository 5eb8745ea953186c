/*
 * Drives the options dialog through the diagram window's menu and checks three things: the open
 * window changes at once, saving writes the settings file, and the next window loads the values
 * back. The dialog is modal, so the steps of a test are posted before the menu is chosen and run
 * while the dialog is up. Colour choices are answered by the fixture's scripted prompts. Both the
 * diagram's dialog and the scan copy with its own size lists are covered.
 */
#include "diagramfixture.h"

using namespace diagramtest;
using diagram::Variant;

namespace {

class Options : public DiagramFixture {
protected:
    // Opens the options dialog from the menu and runs the steps while it is up; the last
    // step closes it with Done.
    void with_options(const std::function<void(diagram::fOptions&)>& steps) {
        // Choosing the menu does not return until the dialog closes, so the work is queued first.
        // The dialog is looked up inside the posted call, when it is already up, and Done is
        // skipped if the steps have closed it.
        ui::test::Post([this, steps] {
            diagram::fOptions& o = *window->Options();
            steps(o);
            if (o.Loaded()) ui::test::Click(o.kDoneButton);
        });
        ui::test::ChooseMenu(*window->mnuO);
    }
    // Turns a size into its place in the list, which is what ChooseItem takes; -1 means the list
    // lacks it.
    static int32_t index_of(const std::vector<int>& sizes, int size) {
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] == size) return int32_t(i);
        return -1;
    }
};

} // namespace

TEST_F(Options, EveryOptionTakesEffectAtOnceAndIsSavedAsDefaults) {
    open();
    boarddisplay::ctable& table = window->Table();
    // Widths before any change, to compare with after the board men grow and the box men shrink.
    float side = window->kTableControls.kSquareLabel[0].Width();
    float cell = window->kBoxLabel[0].Width();
    // Used up in the order of the clicks below: table, board, label.
    prompts.ColorAnswers = {ui::RGB(10, 20, 30), ui::RGB(40, 50, 60), ui::RGB(70, 80, 90)};
    with_options([&](diagram::fOptions& o) {
        EXPECT_EQ(o.Caption(), "Diagram Options");
        // The lowest button and the rightmost frame must fit inside the dialog's client area.
        EXPECT_LE(o.kDoneButton.Top() + o.kDoneButton.Height(), o.ScaleHeight());
        EXPECT_LE(o.kColorsFrame.Left() + o.kColorsFrame.Width(), o.ScaleWidth());
        EXPECT_EQ(o.kBoardSize.ListCount(), 21);
        EXPECT_EQ(o.kCapturedSize.ListCount(), 13);
        EXPECT_EQ(o.kBoxSize.ListCount(), 10);
        // With no saved size, the board starts at the default of 18.
        EXPECT_EQ(o.kBoardSize.List(o.kBoardSize.ListIndex()), "18");
        ui::test::ChooseItem(o.kBoardSize, index_of(o.BoardSizes(), 28));
        EXPECT_EQ(table.Board()->Get_ManSize(), 28);
        EXPECT_GT(window->kTableControls.kSquareLabel[0].Width(), side);
        ui::test::ChooseItem(o.kCapturedSize, index_of(o.CapturedSizes(), 12));
        EXPECT_EQ(table.Captured()->Get_ManSize(), 12);
        ui::test::ChooseItem(o.kBoxSize, index_of(o.BoxSizes(), 10));
        EXPECT_EQ(window->BoxManSize(), 10);
        EXPECT_LT(window->kBoxLabel[0].Width(), cell);
        // The narrower box must still end at the window's right edge.
        EXPECT_EQ(window->kBox.Left() + window->kBox.Width(), window->ScaleWidth());
        ui::test::Click(o.kTableColorButton);
        ui::test::Click(o.kBoardColorButton);
        ui::test::Click(o.kLabelColorButton);
        EXPECT_EQ(table.Get_TableColor(), ui::RGB(10, 20, 30));
        EXPECT_EQ(table.Get_BoardColor(), ui::RGB(40, 50, 60));
        EXPECT_EQ(table.Get_LabelColor(), ui::RGB(70, 80, 90));
        ASSERT_EQ(prompts.Colors.size(), 3u);
        EXPECT_EQ(prompts.Colors[0].DialogTitle, "Table Color");
        EXPECT_EQ(prompts.Colors[1].DialogTitle, "Board Color");
        EXPECT_EQ(prompts.Colors[2].DialogTitle, "Label Color");
        ui::test::Click(o.kShowBoardLabels);
        EXPECT_FALSE(table.Board()->Get_ShowLabels());
        EXPECT_FALSE(window->kTableControls.kRankLabel[0].Visible());
        // With the labels hidden there is nothing for a label colour to act on, so its button is
        // disabled; the captured size list below goes the same way with the captured men.
        EXPECT_FALSE(o.kLabelColorButton.Enabled());
        EXPECT_EQ(o.kShowCapturedMen.Value(), ui::vbChecked) << "shown at first start";
        ui::test::Click(o.kShowCapturedMen);
        EXPECT_FALSE(table.Captured()->Get_Visible());
        EXPECT_FALSE(o.kCapturedSize.Enabled());
        // Switched back on, so that the two flags are saved with different values: "0" for the
        // labels and "1" for the captured men.
        ui::test::Click(o.kShowCapturedMen);
        EXPECT_TRUE(table.Captured()->Get_Visible());
        EXPECT_TRUE(o.kCapturedSize.Enabled());
        ui::test::Click(o.kSaveSettingsButton);
        std::string shot = folder + "/options.png";
        // With the variable set, the picture is put in the folder of the path it names and
        // outlives the test; otherwise it goes with the test's own folder.
        if (const char* bin = std::getenv("ORVANTA_BIN"))
            shot = (std::filesystem::path(bin).parent_path() / "diagram_options.png").string();
        EXPECT_TRUE(ui::test::SavePng(o, shot));
    });
    // Flags are stored as "0" or "1", and colours as decimal numbers.
    EXPECT_EQ(ini("Sizes", "Board"), "28");
    EXPECT_EQ(ini("Sizes", "Captured"), "12");
    EXPECT_EQ(ini("Sizes", "Box"), "10");
    EXPECT_EQ(ini("Colors", "Table"), std::to_string(ui::RGB(10, 20, 30)));
    EXPECT_EQ(ini("Colors", "Board"), std::to_string(ui::RGB(40, 50, 60)));
    EXPECT_EQ(ini("Colors", "Labels"), std::to_string(ui::RGB(70, 80, 90)));
    EXPECT_EQ(ini("Appearance", "ShowLabels"), "0");
    EXPECT_EQ(ini("Appearance", "ShowCaptured"), "1");
    EXPECT_NE(ini("WindowStates", "fOptions"), "");

    // The next start takes them all back.
    window->Unload();
    // A new window has just the settings file to go by, so these values prove the round trip.
    open();
    EXPECT_EQ(board().Get_ManSize(), 28);
    EXPECT_EQ(window->Table().Captured()->Get_ManSize(), 12);
    EXPECT_EQ(window->BoxManSize(), 10);
    EXPECT_EQ(window->Table().Get_BoardColor(), ui::RGB(40, 50, 60));
    EXPECT_EQ(window->Table().Get_TableColor(), ui::RGB(10, 20, 30));
    EXPECT_FALSE(board().Get_ShowLabels());
    EXPECT_TRUE(window->Table().Captured()->Get_Visible());
}

// A saved 13 is not in the board list, so opening the dialog raises the board itself to 14. The
// box size 14.25 is read as the whole number 14, which is an entry.
TEST_F(Options, SizesBetweenEntriesRiseToTheNextOne) {
    set_ini("Sizes", "Board", "13");
    set_ini("Sizes", "Box", "14.25");
    set_ini("Appearance", "ShowCaptured", "False");
    open();
    with_options([&](diagram::fOptions& o) {
        EXPECT_EQ(board().Get_ManSize(), 14);
        EXPECT_EQ(o.kBoxSize.List(o.kBoxSize.ListIndex()), "14");
        EXPECT_FALSE(o.kCapturedSize.Enabled());
        ui::test::Click(o.kSaveSettingsButton);
    });
    EXPECT_EQ(ini("Sizes", "Board"), "14");
    // The word "False" is understood on reading, but saving writes it back as "0".
    EXPECT_EQ(ini("Appearance", "ShowCaptured"), "0");
    EXPECT_EQ(ini("Colors", "Table"), std::to_string(window->Table().Get_TableColor()));
    // No entry is as large as 41, so there is none to rise to: the list shows no selection and the
    // board keeps its size.
    board().Let_ManSize(41);
    with_options([&](diagram::fOptions& o) {
        EXPECT_EQ(o.kBoardSize.ListIndex(), -1);
        EXPECT_EQ(board().Get_ManSize(), 41);
    });
}

TEST_F(Options, CancellingAColourChangesNothing) {
    open();
    int32_t before = window->Table().Get_BoardColor();
    // An empty answer stands for Cancel in the colour dialog.
    prompts.ColorAnswers = {std::nullopt};
    with_options([&](diagram::fOptions& o) { ui::test::Click(o.kBoardColorButton); });
    EXPECT_EQ(window->Table().Get_BoardColor(), before);
    EXPECT_EQ(ini("Colors", "Board"), "");
}

// "huge" is no number and 0 is below the lower bound of 1, so both sizes fall back to 18. The
// label flag and the orientation, read after them, still take effect.
TEST_F(Options, SavedValuesThatAreNoNumbersKeepTheDefaults) {
    set_ini("Sizes", "Board", "huge");
    set_ini("Sizes", "Captured", "0");
    set_ini("Appearance", "ShowLabels", "False");
    set_ini("Appearance", "Orientation", "2");
    open();
    EXPECT_EQ(board().Get_ManSize(), 18);
    EXPECT_EQ(window->Table().Captured()->Get_ManSize(), 18);
    EXPECT_FALSE(board().Get_ShowLabels());
    EXPECT_EQ(board().Get_Orientation(), 2);
}

TEST_F(Options, TheScanCopyHasItsOwnLists) {
    open(Variant::BoardPosition);
    set_ini("Sizes", "Board", "22");
    set_ini("Sizes", "Captured", "20");
    // Sizes are read at load, so the values written above need a fresh window to count.
    window->Unload();
    open(Variant::BoardPosition);
    with_options([&](diagram::fOptions& o) {
        EXPECT_EQ(o.Name(), "fDiagOpts");
        EXPECT_EQ(o.kBoardSize.ListCount(), 13);
        EXPECT_EQ(o.kCapturedSize.ListCount(), 10);
        // This list has no 22, so the board rises to 24. The captured size of 20 finds no entry to
        // rise to, and its list stays without a selection.
        EXPECT_EQ(board().Get_ManSize(), 24);
        EXPECT_EQ(o.kCapturedSize.ListIndex(), -1);
        EXPECT_GE(o.Width(), 5670);
    });
    // The window state is stored under the dialog's own name, apart from that of fOptions.
    EXPECT_NE(ini("WindowStates", "fDiagOpts"), "");
}
