// The opinion dialog, the PGN move error dialog and the promotion picker, driven by keys and
// clicks.
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/fpgnretry.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"

namespace quillpad {
namespace {

using namespace quillpad::testing;

using Dialogs = testing::DialogTest;

// Opens each dialog through its own asking method while a scripted set of steps acts on the shown
// window, then compares the string that comes back. The asking call returns only when the dialog
// has closed, so a script has to end with something that closes it: a button, a key, a clicked man
// or an unload. The Ask helpers tie a script to its call, and their onTop argument is passed on so
// that tests can check the stacking order. Window positions are compared within 15 twips.
void ExpectCentred(const ui::Form& f) {
    EXPECT_NEAR(f.Left(), (ui::Screen().Width() - f.Width()) / 2, 15) << f.Name();
    EXPECT_NEAR(f.Top(), (ui::Screen().Height() - f.Height()) / 2, 15) << f.Name();
}

// ---- opinion

std::string AskOpinion(const std::string& opinion, std::function<void(fopinion&)> steps,
                       bool onTop = false) {
    return Run<fopinion>(steps, [&](fopinion& d) { return d.GetOpinionString(opinion, onTop); });
}

TEST_F(Dialogs, OpinionTakesOnlyTheReadersCharacters) {
    // One row is one opening of the dialog: the opinion passed in, the keys typed behind it, the
    // key that closes it and the expected answer. In the second row the box opens with "!", only
    // the last typed "!" gets through, and Enter answers "!!".
    struct Case {
        std::string opinion, typed;
        int16_t closeKey;
        std::string result;
    } cases[] = {
        {"", "!?", ui::vbKeyReturn, "!?"},
        {"!", "abc 12.!", ui::vbKeyReturn, "!!"},  // letters, digits, blanks, "." dropped
        {"", "!!!!!!!", ui::vbKeyReturn, "!!!!!"}, // a sixth character is not taken
        {"?", "\b\b=", ui::vbKeyReturn, "="},      // Backspace works
        {"!?", "\b\b", ui::vbKeyReturn, ""},       // emptied: the opinion goes
        {"!?", "??", ui::vbKeyEscape, "!?"},       // Cancel keeps the opinion
        {"!!!???", "", ui::vbKeyEscape, "!!!??"},  // cut to five, also on Cancel
    };
    for (const Case& c : cases) {
        std::string r = AskOpinion(c.opinion, [&c](fopinion& d) {
            EXPECT_EQ(d.kOpinion.Text(), c.opinion.substr(0, 5));
            // With the caret at the end, typed characters are appended and Backspace removes from
            // the tail, so a row's result does not depend on where the caret stands on opening.
            d.kOpinion.SetSelStart(static_cast<int32_t>(d.kOpinion.Text().size()));
            Type(d.kOpinion, c.typed);
            // The closing key goes to the text box, not to a button, so this also checks that
            // Enter and Escape work while the user is typing.
            PressKey(d.kOpinion, c.closeKey);
        });
        EXPECT_EQ(r, c.result) << c.opinion << " + " << c.typed;
    }
}

TEST_F(Dialogs, OpinionWindowAndButtons) {
    std::string r = AskOpinion(
        "=",
        [](fopinion& d) {
            EXPECT_EQ(d.kTitleLabel.Caption(),
                      "Enter '!', '?' and/or '=' characters below (max 5).");
            EXPECT_EQ(d.kTitleLabel.BorderStyle(), 0);
            EXPECT_EQ(d.kTitleLabel.Alignment(), ui::vbCenter);
            EXPECT_EQ(d.kOKButton.Caption(), "OK");
            EXPECT_EQ(d.kCancelButton.Caption(), "Cancel");
            EXPECT_EQ(d.kOpinion.MaxLength(), 5);
            EXPECT_FALSE(d.ControlBox());
            EXPECT_EQ(d.Caption(), "");
            EXPECT_FALSE(d.ShowInTaskbar());
            EXPECT_TRUE(d.AlwaysOnTop());
            ExpectCentred(d);
            // The caret is not moved here, and the answer "=!" shows that typing lands behind the
            // opinion passed in, neither before it nor in place of it.
            Type(d.kOpinion, "!");
            Click(d.kOKButton);
        },
        true);
    EXPECT_EQ(r, "=!");
    // A text put into the box other than by typing keeps only the opinion characters.
    r = AskOpinion("", [](fopinion& d) {
        EXPECT_FALSE(d.AlwaysOnTop());
        d.kOpinion.SetText("!.x?");
        Click(d.kOKButton);
    });
    EXPECT_EQ(r, "!?");
    r = AskOpinion("?", [](fopinion& d) { Click(d.kCancelButton); });
    EXPECT_EQ(r, "?");
}

// ---- move retry

std::string AskRetry(const std::string& message, std::function<void(fpgnretry&)> steps,
                     bool onTop = false) {
    return Run<fpgnretry>(steps, [&](fpgnretry& d) { return d.RetryMove(message, onTop); });
}

TEST_F(Dialogs, RetryDialogTakesTheTypedMove) {
    const std::string message = "Illegal move: Nf9 (white move 12) in line MAIN";
    std::string r = AskRetry(
        message,
        [&](fpgnretry& d) {
            EXPECT_EQ(d.Caption(), "PGN Move Error");
            EXPECT_EQ(d.kErrorMessageLabel.Caption(), message);
            EXPECT_EQ(d.kErrorMessageLabel.BorderStyle(), 0);
            EXPECT_TRUE(d.kErrorMessageLabel.WordWrap());
            EXPECT_EQ(d.kRetryLabel.Caption(), "Retry with this move...");
            EXPECT_EQ(d.kRetryLabel.BorderStyle(), 0);
            EXPECT_EQ(d.kRetryButton.Caption(), "Retry Move");
            EXPECT_EQ(d.kAbortButton.Caption(), "Abort Load");
            EXPECT_TRUE(d.ControlBox());
            EXPECT_TRUE(d.AlwaysOnTop());
            ExpectCentred(d);
            EXPECT_EQ(d.kRetryText.Text(), "");
            // The button follows the text: disabled while the box is empty, enabled by "N", and
            // disabled again once Backspace has emptied it.
            EXPECT_FALSE(d.kRetryButton.Enabled());
            PressKey(d.kRetryText, ui::vbKeyReturn); // Enter does nothing while disabled
            EXPECT_TRUE(d.Visible());
            Type(d.kRetryText, "N");
            EXPECT_TRUE(d.kRetryButton.Enabled());
            PressKey(d.kRetryText, ui::vbKeyBack);
            EXPECT_FALSE(d.kRetryButton.Enabled());
            Type(d.kRetryText, "Nf3");
            // The same key that did nothing above now accepts the move, because the button is
            // enabled.
            PressKey(d.kRetryText, ui::vbKeyReturn);
        },
        true);
    EXPECT_EQ(r, "Nf3");
    // Blanks are neither trimmed nor refused.
    r = AskRetry("x", [](fpgnretry& d) {
        EXPECT_FALSE(d.AlwaysOnTop());
        Type(d.kRetryText, "  ");
        Click(d.kRetryButton);
    });
    EXPECT_EQ(r, "  ");
}

TEST_F(Dialogs, RetryDialogGivenUpAnswersEmpty) {
    // Each way types a move before giving up, so the empty answer shows that the text is thrown
    // away and not merely that nothing was entered.
    std::function<void(fpgnretry&)> ways[] = {
        [](fpgnretry& d) {
            Type(d.kRetryText, "e4");
            Click(d.kAbortButton);
        },
        [](fpgnretry& d) {
            Type(d.kRetryText, "e4");
            PressKey(d.kRetryText, ui::vbKeyEscape);
        },
        [](fpgnretry& d) {
            Type(d.kRetryText, "e4");
            // Closing the window counts as giving up here, whereas the promotion picker refuses
            // it.
            ui::test::CloseWindow(d);
        },
    };
    for (auto& way : ways)
        EXPECT_EQ(AskRetry("m", way), "");
    // The viewer's form leaves the stacking order alone.
    fpgnretry d;
    // The flag is set before opening and RetryMove is then called without its second argument; the
    // flag must still be set when the dialog is up. Passing true or false there is what the other
    // tests do.
    d.SetAlwaysOnTop(true);
    WhenShown<fpgnretry>(d, [](fpgnretry& f) {
        EXPECT_TRUE(f.AlwaysOnTop());
        Click(f.kAbortButton);
    });
    EXPECT_EQ(d.RetryMove("m"), "");
}

// ---- promotion picker

std::string AskPromotion(bool white, std::function<void(fpromote&)> steps, bool onTop = false,
                         const std::string& font = "Courier New") {
    // The dialog is made here and not by Run, because the font and position have to be set before
    // it opens. The steps must be registered before the Ask call too, since that call does not
    // return until a man is chosen or the form is unloaded.
    fpromote d;
    d.SetChessFont(font);
    d.SetLeftAndTop(0, 0);
    WhenShown<fpromote>(d, steps);
    return white ? d.AskWhitePiece(onTop) : d.AskBlackPiece(onTop);
}

// Joins the captions from left to right, so one comparison checks the letters and the order of the
// men.
std::string Captions(fpromote& d) {
    std::string s;
    for (int16_t i = 0; i < 4; ++i)
        s += d.kBoxSquare[i].Caption();
    return s;
}

TEST_F(Dialogs, PromotionPickerAnswersTheClickedMan) {
    // Captions are the letters that the chess font draws as men, and they differ by colour; the
    // answer is a piece letter, upper case for White and lower case for Black. In the last row the
    // fourth label shows "m" but answers "n", so a caption must not be taken for the answer.
    struct Case {
        bool white;
        int16_t label;
        std::string captions, result;
    } cases[] = {
        {true, 0, "qrbn", "Q"}, {true, 1, "qrbn", "R"},  {true, 2, "qrbn", "B"},
        {true, 3, "qrbn", "N"}, {false, 0, "wtvm", "q"}, {false, 3, "wtvm", "n"},
    };
    for (const Case& c : cases) {
        std::string r = AskPromotion(c.white, [&c](fpromote& d) {
            EXPECT_EQ(Captions(d), c.captions);
            Click(d.kBoxSquare[c.label]);
        });
        EXPECT_EQ(r, c.result);
    }
}

TEST_F(Dialogs, PromotionPickerLayout) {
    std::string r = AskPromotion(
        true,
        [](fpromote& d) {
            EXPECT_FALSE(d.ControlBox());
            EXPECT_EQ(d.Caption(), "");
            EXPECT_FALSE(d.ShowInTaskbar());
            EXPECT_TRUE(d.AlwaysOnTop());
            ExpectCentred(d);
            // x adds up the widths, so each label has to start exactly where the one before it
            // ends. After the loop it is the width of the whole row, which the box must match and
            // the window exceed by 10 pixels.
            float x = 0;
            for (int16_t i = 0; i < 4; ++i) {
                ui::Label& l = d.kBoxSquare[i];
                EXPECT_EQ(l.FontName(), "Courier New");
                EXPECT_FLOAT_EQ(l.FontSize(), 24);
                EXPECT_FLOAT_EQ(l.Left(), x);
                EXPECT_FLOAT_EQ(l.Top(), 0);
                EXPECT_TRUE(l.Visible());
                x += l.Width();
            }
            EXPECT_FLOAT_EQ(d.kBox.Width(), x);
            EXPECT_FLOAT_EQ(d.Width(), x + 10 * ui::Screen().TwipsPerPixelX());
            EXPECT_FLOAT_EQ(d.Height(),
                            d.kBoxSquare[3].Height() + 10 * ui::Screen().TwipsPerPixelY());
            Click(d.kBoxSquare[2]);
        },
        true);
    EXPECT_EQ(r, "B");
    r = AskPromotion(false, [](fpromote& d) {
        EXPECT_FALSE(d.AlwaysOnTop());
        Click(d.kBoxSquare[1]);
    });
    EXPECT_EQ(r, "r");
}

TEST_F(Dialogs, PromotionPickerCannotBeLeftWithoutAChoice) {
    std::string r = AskPromotion(true, [](fpromote& d) {
        ui::test::CloseWindow(d); // refused
        PressKey(d.kBoxSquare[0], ui::vbKeyEscape);
        PressKey(d.kBoxSquare[0], ui::vbKeyReturn);
        // Checked after all three attempts, so neither the window's close nor Escape nor Enter may
        // have hidden the picker.
        EXPECT_TRUE(d.Visible());
        // The answer is the man clicked now, so the refused attempts left no choice behind, even
        // though the keys went to the first label.
        Click(d.kBoxSquare[3]);
    });
    EXPECT_EQ(r, "N");
    // Closed anyway (the session ends): no choice, never a man.
    r = AskPromotion(false, [](fpromote& d) { d.Unload(ui::vbAppWindows); });
    // The reason for the unload decides: an ordinary close is refused, but vbAppWindows goes
    // through. A caller can therefore get an empty string as well as a piece letter.
    EXPECT_EQ(r, "");
}

} // namespace
} // namespace quillpad
