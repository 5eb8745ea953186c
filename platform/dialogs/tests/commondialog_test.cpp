/*
 * Drives the dialog control with scripted answers instead of a screen. Each Show call records its
 * request in the fixture's prompts and takes a queued answer; with none queued it counts as
 * cancelled. The tests compare the recorded request with the properties set before the call, and
 * the control's properties afterwards with the answer.
 */
#include "dialogs/commondialog.h"
#include "kernel/prompt.h"

#include <gtest/gtest.h>

using namespace ui;

// The order of the members matters: scope refers to prompts, so prompts must be built before it
// and destroyed after it.
struct ScriptedDialog : ::testing::Test {
    kernel::ScriptedPrompts prompts;
    kernel::ScopedPrompts scope{prompts};
    CommonDialog dlg{"kDlg"};
};

TEST_F(ScriptedDialog, SaveRequestCarriesTheProperties) {
    dlg.SetDialogTitle("Save Chess Diagram File");
    dlg.SetInitDir("/home/user/diagrams");
    dlg.SetFileName("*.jpg");
    dlg.SetFilter("Must be BMP, GIF, JPG or PNG|*.bmp;*.gif;*.jpg;*.png");
    dlg.SetCancelError(true);
    prompts.FileAnswers.push_back("/home/user/diagrams/mate.png");
    dlg.ShowSave();
    ASSERT_EQ(prompts.Files.size(), 1u);
    const auto& r = prompts.Files[0];
    EXPECT_TRUE(r.Save);
    EXPECT_EQ(r.DialogTitle, "Save Chess Diagram File");
    EXPECT_EQ(r.InitDir, "/home/user/diagrams");
    EXPECT_EQ(r.FileName, "*.jpg");
    EXPECT_EQ(r.Filter, "Must be BMP, GIF, JPG or PNG|*.bmp;*.gif;*.jpg;*.png");
    // The filter index was not set, so the control's 0 goes out as 1.
    EXPECT_EQ(r.FilterIndex, 1);
    EXPECT_EQ(dlg.FileName(), "/home/user/diagrams/mate.png");
    EXPECT_EQ(dlg.FileTitle(), "mate.png");

    // The name is kept for the next call.
    dlg.SetCancelError(false);
    // No answer is left in the queue, so this call is cancelled; with CancelError still on it
    // would raise. The request is recorded all the same.
    dlg.ShowOpen();
    EXPECT_FALSE(prompts.Files[1].Save);
    EXPECT_EQ(prompts.Files[1].FileName, "/home/user/diagrams/mate.png");
}

TEST_F(ScriptedDialog, CancelRaisesOnlyWithCancelError) {
    struct Case {
        bool cancelError;
        // A pointer to member lets one loop run the different Show methods.
        void (CommonDialog::*show)();
    };
    const Case cases[] = {{true, &CommonDialog::ShowOpen},  {true, &CommonDialog::ShowSave},
                          {true, &CommonDialog::ShowColor}, {true, &CommonDialog::ShowFont},
                          {false, &CommonDialog::ShowOpen}, {false, &CommonDialog::ShowColor}};
    for (const auto& c : cases) {
        dlg.SetCancelError(c.cancelError);
        // The name and colour are set again for each case, so a change made by one dialog cannot
        // hide in the next.
        dlg.SetFileName("/keep.pgn");
        dlg.SetColor(0x123456);
        // Stays 0 unless an error is caught, so 0 stands for a quiet cancel in the check below.
        int32_t number = 0;
        try {
            (dlg.*c.show)();
        } catch (const kernel::RuntimeError& e) {
            number = e.Number;
            EXPECT_EQ(e.Description, "Cancel was selected.");
        }
        EXPECT_EQ(number, c.cancelError ? cdlCancel : 0);
        EXPECT_EQ(dlg.FileName(), "/keep.pgn");
        EXPECT_EQ(dlg.Color(), 0x123456);
    }
}

TEST_F(ScriptedDialog, ColourAndFontAnswers) {
    dlg.SetColor(128);
    prompts.ColorAnswers.push_back(8454016);
    dlg.ShowColor();
    EXPECT_EQ(prompts.Colors[0].Color, 128);
    // 8454016 is 0x80FF80, which fits in 24 bits, so the control's mask leaves it unchanged.
    EXPECT_EQ(dlg.Color(), 8454016);

    dlg.SetFontName("Courier New");
    dlg.SetFontSize(9.75f);
    dlg.SetFlags(cdlCFScreenFonts);
    kernel::FontDialogRequest chosen;
    chosen.FontName = "Chess Cases";
    chosen.FontSize = 18;
    chosen.FontBold = true;
    prompts.FontAnswers.push_back(chosen);
    dlg.ShowFont();
    // The recorded request keeps what was sent, while the control now has the chosen font. The
    // answer's size of 18 is positive, so it replaces 9.75.
    EXPECT_EQ(prompts.Fonts[0].FontName, "Courier New");
    EXPECT_FLOAT_EQ(prompts.Fonts[0].FontSize, 9.75f);
    EXPECT_EQ(dlg.FontName(), "Chess Cases");
    EXPECT_FLOAT_EQ(dlg.FontSize(), 18);
    EXPECT_TRUE(dlg.FontBold());
}
