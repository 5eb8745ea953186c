// The hosted control as the screen shows it with a locked game: the board keeps its look
// (its disabled picture box only blocks the mouse), a man on a dark square stands out from
// it, and the window has its designed size. The picture is saved for a person to look at.
#include "controls/quillpad/tests/fixture.h"

#include "ui/app.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>

namespace quillpad::test {
namespace {

namespace fs = std::filesystem;

int Luminance(int32_t color) {
    return (299 * (color & 0xFF) + 587 * ((color >> 8) & 0xFF) + 114 * ((color >> 16) & 0xFF)) /
           1000;
}

// The pixels of a square's picture that differ from its colour by more than half the range.
int InkAgainstTheSquare(const ui::Picture& square) {
    const int back = Luminance(ui::test::PixelColor(square, 2, 2)); // inside the border
    int ink = 0;
    for (int32_t y = 0; y < square.PixelHeight(); ++y)
        for (int32_t x = 0; x < square.PixelWidth(); ++x)
            if (std::abs(Luminance(ui::test::PixelColor(square, x, y)) - back) > 128) ++ink;
    return ink;
}

TEST_F(PadHost, ALockedGameKeepsTheBoardsLook) {
    ASSERT_TRUE(Load(kVariationGame));
    // a1 and h8 are dark squares: a white rook and a black rook.
    const ui::Picture a1 = ui::test::ControlPicture(Square("a1"));
    const ui::Picture h8 = ui::test::ControlPicture(Square("h8"));
    game().Let_Locked(true);
    ui::DoEvents();
    EXPECT_FALSE(pad->kBoard.Enabled()) << "a locked game disables the board";
    for (const char* name : {"a1", "h8"}) {
        ui::Picture now = ui::test::ControlPicture(Square(name));
        const ui::Picture& before = std::string(name) == "a1" ? a1 : h8;
        int differing = 0;
        for (int32_t y = 0; y < now.PixelHeight(); ++y)
            for (int32_t x = 0; x < now.PixelWidth(); ++x)
                differing += ui::test::PixelColor(now, x, y) != ui::test::PixelColor(before, x, y);
        EXPECT_EQ(differing, 0) << name << " looks different on a locked board";
        EXPECT_GT(InkAgainstTheSquare(now), 30) << "the man on " << name << " does not stand out";
    }
    // The window as the user sees it.
    ui::Picture shot = ui::test::WindowPicture(*form);
    const float tpp = ui::Screen().TwipsPerPixelX();
    const bool real = ui::test::OnRealDisplay();
    const ui::test::FramePixels frame = ui::test::WindowFrame(*form);
    EXPECT_NEAR(shot.Width() - (frame.left + frame.right) * tpp, form->ScaleWidth(), tpp);
    EXPECT_NEAR(shot.Height() - (frame.top + frame.bottom) * tpp, form->ScaleHeight(), tpp);
    fs::path dir = ::testing::TempDir();
    if (const char* bin = std::getenv("ORVANTA_BIN")) dir = fs::path(bin).parent_path();
    std::string file = std::string("quillpad_locked") + (real ? "_x11" : "_offscreen") + ".png";
    EXPECT_TRUE(ui::test::SavePng(shot, (dir / file).string()));
}

} // namespace
} // namespace quillpad::test
