// The dialogs as the screen shows them: every caption fits the box its layout gives it, and
// pictures of the promotion picker, the New Game and the opinion dialogs (with the window
// manager's frame on a real display) have their designed sizes. The pictures are saved for a
// person to look at.
#include "chess/cfen.h"
#include "controls/quillpad/dialogs/faddtag.h"
#include "controls/quillpad/dialogs/feditresult.h"
#include "controls/quillpad/dialogs/fedittag.h"
#include "controls/quillpad/dialogs/fnewgame.h"
#include "controls/quillpad/dialogs/fopinion.h"
#include "controls/quillpad/dialogs/fpgnretry.h"
#include "controls/quillpad/dialogs/fpromote.h"
#include "controls/quillpad/dialogs/tests/dialog_fixture.h"
#include "pgn/cpgntags.h"
#include "ui/font.h"

#include <cstdlib>
#include <filesystem>

namespace quillpad {
namespace {

namespace fs = std::filesystem;
using namespace quillpad::testing;
using OnScreen = testing::DialogTest;

// Every shown caption of the form fits its control.
void ExpectCaptionsFit(const ui::Form& form) {
    int measured = 0;
    for (const ui::Control* c : form.Controls()) {
        if (!c->Visible()) continue;
        const float needed = ui::test::CaptionWidth(*c);
        if (needed > 0) ++measured;
        EXPECT_LE(needed, c->Width())
            << form.Name() << "." << c->Name() << "(" << c->Index() << ") is cut";
    }
    EXPECT_GT(measured, 0) << form.Name();
}

// Where pictures go: beside the program folder (the build folder), one set per platform.
std::string PicturePath(const std::string& name) {
    fs::path dir = ::testing::TempDir();
    if (const char* bin = std::getenv("ORVANTA_BIN")) dir = fs::path(bin).parent_path();
    const char* platform = ui::test::OnRealDisplay() ? "_x11" : "_offscreen";
    return (dir / (name + platform + ".png")).string();
}

// The picture of the window (with the window manager's frame on a real display) holds the
// form's client area whole.
ui::Picture ExpectDesignedPicture(const ui::Form& form, const std::string& name) {
    ui::Picture shot = ui::test::WindowPicture(form);
    const float tpp = ui::Screen().TwipsPerPixelX();
    const ui::test::FramePixels frame = ui::test::WindowFrame(form);
    EXPECT_NEAR(shot.Width() - (frame.left + frame.right) * tpp, form.ScaleWidth(), tpp) << name;
    EXPECT_NEAR(shot.Height() - (frame.top + frame.bottom) * tpp, form.ScaleHeight(), tpp) << name;
    EXPECT_TRUE(ui::test::SavePng(shot, PicturePath(name))) << name;
    return shot;
}

// Opens the dialog through ask and checks its captions once it is up.
template <class D, class Ask> void CheckCaptions(Ask ask) {
    testing::Run<D>(
        [](D& d) {
            ExpectCaptionsFit(d);
            d.Hide();
        },
        ask);
}

TEST_F(OnScreen, TheCaptionsOfEveryDialogFitTheirBoxes) {
    chess::cfen fen;
    fen.Let_BoardSetup(1);
    fnewgame newGame;
    WhenShown<fnewgame>(newGame, [](fnewgame& d) {
        ExpectCaptionsFit(d); // "White Can O-O-O", "Black Can O-O-O" among them
        d.Hide();
    });
    newGame.Edit(fen, false);

    CheckCaptions<fopinion>([](fopinion& d) { return d.GetOpinionString("!?", false); });
    CheckCaptions<fpgnretry>([](fpgnretry& d) {
        return d.RetryMove("Illegal move \"Nf9\" at move 12 of game 3", false);
    });
    CheckCaptions<fpromote>([](fpromote& d) { return d.AskBlackPiece(false); });
    CheckCaptions<feditresult>([](feditresult& d) {
        d.EditResult(nullptr, "Result", "1/2-1/2", false);
        return 0;
    });
    CheckCaptions<fedittag>([](fedittag& d) {
        d.EditTag(nullptr, "Annotator", "Someone", false);
        return 0;
    });
    pgn::cpgntags tags;
    CheckCaptions<faddtag>([&tags](faddtag& d) { return d.GetTagname(tags, false); });
}

TEST_F(OnScreen, PicturesOfTheDialogsHaveTheirDesignedSizes) {
    chess::cfen fen;
    fnewgame newGame;
    WhenShown<fnewgame>(newGame, [](fnewgame& d) {
        // The layout's inner size, as designed.
        EXPECT_FLOAT_EQ(d.ScaleWidth(), 4635);
        EXPECT_FLOAT_EQ(d.ScaleHeight(), 3360);
        ExpectDesignedPicture(d, "dialog_newgame");
        d.Hide();
    });
    newGame.Edit(fen, false);

    testing::Run<fopinion>(
        [](fopinion& d) {
            EXPECT_EQ(d.Caption(), "");
            ExpectDesignedPicture(d, "dialog_opinion");
            d.Hide();
        },
        [](fopinion& d) { return d.GetOpinionString("!?", false); });

    // The picker with the suite's chess font, as the editor shows it.
    if (const char* bin = std::getenv("ORVANTA_BIN"))
        ui::AddFontFile((fs::path(bin) / "casefont.ttf").string());
    const bool chessFont = ui::FontExists("Chess Cases");
    testing::Run<fpromote>(
        [chessFont](fpromote& d) {
            const float tpp = ui::Screen().TwipsPerPixelX();
            // Four men in a row, the picker 10 pixels larger than the row each way.
            const ui::Label& last = d.kBoxSquare[3];
            EXPECT_NEAR(d.Width(), last.Left() + last.Width() + 10 * tpp, 1);
            EXPECT_NEAR(d.Height(), last.Height() + 10 * tpp, 1);
            // The men take their font's height, at least the designed 510 twips.
            EXPECT_GE(d.kBoxSquare[0].Height(), 510) << "the men are cut";
            EXPECT_GE(d.ScaleHeight(), d.kBoxSquare[0].Height()) << "the men are cut";
            ui::Picture shot = ExpectDesignedPicture(d, "dialog_promotion");
            // Each man is drawn: dark ink in each quarter of the row.
            for (int16_t i = 0; i < 4 && chessFont; ++i) {
                const ui::Label& man = d.kBoxSquare[i];
                int ink = 0;
                for (float y = man.Top(); y < man.Top() + man.Height(); y += tpp)
                    for (float x = man.Left(); x < man.Left() + man.Width(); x += tpp) {
                        int32_t c = ui::test::PixelColor(shot, int32_t(x / tpp), int32_t(y / tpp));
                        if (c >= 0 && (c & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80) ++ink;
                    }
                EXPECT_GT(ink, 40) << "man " << i << " is not drawn";
            }
            // Each cell's border closes below and on the right, on the white as well.
            const ui::test::FramePixels frame = ui::test::WindowFrame(d);
            for (int16_t i = 0; i < 4; ++i) {
                const ui::Label& man = d.kBoxSquare[i];
                const int32_t bottom = frame.top + int32_t((man.Top() + man.Height()) / tpp) - 2;
                const int32_t right = frame.left + int32_t((man.Left() + man.Width()) / tpp) - 2;
                const int32_t midX = frame.left + int32_t((man.Left() + man.Width() / 2) / tpp);
                const int32_t midY = frame.top + int32_t((man.Top() + man.Height() / 2) / tpp);
                EXPECT_NE(ui::test::PixelColor(shot, midX, bottom) & 0xFFFFFF, 0xFFFFFF)
                    << "man " << i << " has no bottom border";
                EXPECT_NE(ui::test::PixelColor(shot, right, midY) & 0xFFFFFF, 0xFFFFFF)
                    << "man " << i << " has no right border";
            }
            d.Hide();
        },
        [chessFont](fpromote& d) {
            if (chessFont) d.SetChessFont("Chess Cases");
            return d.AskWhitePiece(false);
        });
}

} // namespace
} // namespace quillpad
